/*
 * Divides an area into square cells and keeps a set of them as one word of bits per row.
 * Rectangles of pixels become blocks of cells in two ways: touched rounds outwards, for what may
 * be affected, and filled rounds inwards, for what is surely covered. Blocks are added and queried
 * by row, and takeBlock breaks the set up again into rectangles until it is empty.
 */
#include "engine/render/CellSet.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

/// A software renderer shades squares of this many pixels at once.
constexpr int kSideStep = 4;
/// An edge that falls this short of a pixel's edge still leaves the pixel's middle well inside.
constexpr float kSlack = 0.1f;

int divideUp(int length, int by) { return (length + by - 1) / by; }

/// Within 0 and `length`, whatever `value` is.
int confined(float value, int length) {
    // The limit comes before the cast, because casting a float beyond int's range is undefined.
    // NaN fails the comparison and gives 0.
    return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(length))) : 0;
}

}  // namespace

// The longer side decides: 1280 by 720 gives cells of 20 pixels, 64 columns and 36 rows. The 1
// keeps the side above zero for an empty area.
CellSet::CellSet(int width, int height)
    : width_(width),
      height_(height),
      side_(kSideStep * divideUp(std::max({width, height, 1}), kSideStep * kMostCells)) {}

CellSet::Span CellSet::touched(float from, float to, int length) const {
    const int first = confined(from, length), end = confined(std::ceil(to), length);
    return first < end ? Span{first / side_, divideUp(end, side_)} : Span{};
}

// With cells of 20, pixels 10 to 45 touch cells 0 to 2 but fill only cell 1. The result may end
// before it starts, which counts as empty.
CellSet::Span CellSet::filled(float from, float to, int length) const {
    const int first = confined(std::ceil(from - kSlack), length), end = confined(to + kSlack, length);
    // The last cell may stick out of the area, so reaching the area's end is enough to fill it.
    return {divideUp(first, side_), end == length ? divideUp(length, side_) : end / side_};
}

CellSet::Block CellSet::touchedBy(const Rect& pixels) const {
    return {touched(pixels.minX(), pixels.maxX(), width_), touched(pixels.minY(), pixels.maxY(), height_)};
}

CellSet::Block CellSet::filledBy(const Rect& pixels) const {
    return {filled(pixels.minX(), pixels.maxX(), width_), filled(pixels.minY(), pixels.maxY(), height_)};
}

Rect CellSet::pixelsOf(const Block& block) const {
    const auto [columns, rows] = block;
    return {columns.first * side_, rows.first * side_, (columns.end - columns.first) * side_,
            (rows.end - rows.first) * side_};
}

CellSet::Row CellSet::inAny(Span rows) const {
    Row columns = 0;
    for (int row = rows.first; row < rows.end; ++row) columns |= rows_[row];
    return columns;
}

// No rows give every column, so contains is true for an empty block.
CellSet::Row CellSet::inAll(Span rows) const {
    Row columns = ~Row{0};
    for (int row = rows.first; row < rows.end; ++row) columns &= rows_[row];
    return columns;
}

void CellSet::add(const Block& block) {
    for (int row = block.rows.first; row < block.rows.end; ++row) rows_[row] |= block.columns.bits();
}

std::optional<CellSet::Block> CellSet::takeBlock() {
    int row = 0;
    while (row < kMostCells && rows_[row] == 0) ++row;
    if (row == kMostCells) return std::nullopt;

    const int column = std::countr_zero(rows_[row]);
    Block block{{column, column + std::countr_one(rows_[row] >> column)}, {row, row}};
    // The first pass takes the starting row itself. Rows 0110 and 1110 give columns 1 and 2 of
    // both rows, and leave 1000 in the second.
    const Row run = block.columns.bits();
    while (block.rows.end < kMostCells && (rows_[block.rows.end] & run) == run) rows_[block.rows.end++] &= ~run;
    return block;
}

}  // namespace engine
