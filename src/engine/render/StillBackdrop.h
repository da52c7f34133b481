#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/PixelBox.h"

namespace engine {

class Texture;

/// A picture of what the first shapes of the screen draw, kept while they stay the same from frame to frame.
///
/// Behind a dialog, or under the one thing that moves on a screen at rest, most of a frame repeats the last. On a
/// software renderer that is the dearest part: a dozen blended pictures over a full-screen background. So the screen's
/// commands are compared, in the order drawn, with those of the frames before; once a run at the start has stayed the
/// same for long enough, the screen is copied into a texture after it, and from then on that copy is drawn in its
/// place, one pixel for each pixel, until any of it changes. The copy holds exactly the pixels the run drew.
///
/// A command is compared by a print: a 64-bit hash of everything that decides what it draws, textures by the stamp of
/// their contents. Commands that run code of their own, or use a program whose uniforms could change, cannot be
/// compared, and end the run.
class StillBackdrop {
public:
    /// Frames in which a run must have been the same, the present one included, before it is copied.
    static constexpr int kFramesToSettle = 30;
    /// Copying takes as long as drawing a few layers, so where things come to rest one after another it waits this
    /// many frames after the last copy, and then copies them all.
    static constexpr int kFramesBetweenCopies = 60;
    /// Runs shorter than this are drawn as they are: a copy would cost as much.
    static constexpr size_t kFewestCommands = 2;

    StillBackdrop();
    ~StillBackdrop();

    /// Starts a frame of the screen. A change of viewport, or of the points that fill it, drops the copy and what was
    /// compared: the same commands would land on other pixels.
    void beginFrame(const PixelBox& viewport, const Rect& area);
    /// Takes the print of the next command in the run, or nullopt for one that ends it.
    /// False once the run has ended: the commands from there on are not compared.
    bool add(std::optional<uint64_t> print);

    /// What to do with the run once it has ended.
    struct Plan {
        size_t shown = 0;  ///< Commands that the copy stands for: draw it instead of them.
        size_t taken = 0;  ///< Commands after which to copy the screen, when more than `shown`; 0 for none.
    };
    /// Ends the frame's comparing and decides. Call it once, after `add` has answered false or the commands ran out.
    Plan plan();

    /// The copy, to be drawn over the whole viewport with its first row at the bottom.
    Texture* getPicture() const { return picture_; }
    /// Copies the viewport of the bound framebuffer, which now shows the first `count` commands of the run.
    void take(size_t count);
    /// Lets go of the copy and of its texture, which is otherwise kept for the next.
    void release();

private:
    size_t sameAsBefore() const;
    void forget();

    PixelBox viewport_;
    Rect area_;
    std::vector<uint64_t> prints_;    ///< Of this frame's run.
    std::vector<uint64_t> previous_;  ///< Of the last frame's.
    std::vector<int> framesTheSame_;  ///< For each command of the last run: in how many frames in a row it was.
    bool isOpen_ = false;
    Ref<Texture> picture_;
    int framesSinceCopy_ = kFramesBetweenCopies;
    size_t pictured_ = 0;  ///< Commands of the run that the copy shows: 0 when the texture holds none.
};

/// Builds a print out of the bytes of what a command draws with.
class Print {
public:
    void add(uint64_t word);
    void add(std::span<const std::byte> bytes);
    template <class T>
    void addEach(std::span<const T> items) {
        add(std::as_bytes(items));
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0x6a09e667f3bcc909;
};

}  // namespace engine
