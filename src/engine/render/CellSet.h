#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// Some of the square cells into which a picture or a target is divided. There are at most 64 each way, so that a row
/// is one word with a bit for each column.
class CellSet {
public:
    using Row = uint64_t;
    static constexpr int kMostCells = 64;

    /// The columns or rows from `first` up to, but not including, `end`.
    struct Span {
        int first = 0;
        int end = 0;

        Row bits() const { return first < end ? ~Row{0} >> (kMostCells - (end - first)) << first : 0; }
    };
    struct Block {
        Span columns;
        Span rows;
    };

    /// None of the cells of an area of that many pixels.
    CellSet(int width, int height);

    /// In pixels.
    int getCellSide() const { return side_; }
    /// The cells that hold any part of a rectangle of pixels.
    Block touchedBy(const Rect& pixels) const;
    /// The cells that it fills, as far as they lie in the area.
    Block filledBy(const Rect& pixels) const;
    Rect pixelsOf(const Block& block) const;

    Row& operator[](int row) { return rows_[row]; }
    Row operator[](int row) const { return rows_[row]; }
    /// The columns that are in the set in any of those rows, and in all of them.
    Row inAny(Span rows) const;
    Row inAll(Span rows) const;
    bool contains(const Block& block) const { return (block.columns.bits() & ~inAll(block.rows)) == 0; }

    void add(const Block& block);
    void clear() { rows_ = {}; }
    /// Takes a rectangle of cells out of the set: the first run of a row, as far on as the next rows share it.
    std::optional<Block> takeBlock();

private:
    Span touched(float from, float to, int length) const;
    Span filled(float from, float to, int length) const;

    int width_;
    int height_;
    int side_;
    std::array<Row, kMostCells> rows_{};
};

}  // namespace engine
