#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/BatchOrder.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBox.h"
#include "engine/render/StillBackdrop.h"
#include "engine/render/Vertex.h"

namespace engine {

class Batcher;
class Image;
class RenderTarget;
class View;

/// Collects what nodes draw while they are visited, and draws it in few GL calls when `render()` is called.
///
/// Commands run in order of global z, and in order of arrival within one z. Shapes are copied and their textures and
/// programs held, so a node may change or die as soon as it has been visited. Main thread only.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Queueing: at any time, inside or outside a frame.

    void addQuad(const Quad& quad, const Material& material, const Affine& toTarget, float globalZ = 0) {
        addQuads({&quad, 1}, material, toTarget, globalZ);
    }
    void addQuads(std::span<const Quad> quads, const Material& material, const Affine& toTarget, float globalZ = 0);
    /// Every three indices name the vertices of one triangle.
    void addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Material& material,
                      const Affine& toTarget, float globalZ = 0);
    /// Calls `command` after everything before it has been drawn. It must hold whatever it touches (capture a Ref).
    void addCustom(std::function<void()> command, float globalZ = 0);
    /// A custom command that does nothing but read and set the scissor. Shapes are culled across it, which they cannot
    /// be across any other.
    void addScissorChange(std::function<void()> command, float globalZ = 0);

    /// Sends what is queued from now until `popTarget()` into `target`, one pixel a point, unclipped, and sorted by
    /// itself. Passes nest. They run in order of arrival, before anything is drawn on the screen. An `immediate` pass
    /// does not wait for `render()`: its clear and each of its commands take effect at once.
    void pushTarget(RenderTarget* target, std::optional<Color4F> clearColor = {}, bool immediate = false);
    void popTarget();

    /// Draws and empties the queue now. Passes that are still open stay open.
    void render();

    // Drawing state: for custom commands, which run while their target is being drawn.

    bool isScissorEnabled() const;
    void setScissorEnabled(bool enabled);
    const PixelBox& getScissorBox() const;
    /// In pixels of the target being drawn, from its lower left corner.
    void setScissorBox(const PixelBox& box);
    /// Carries a rectangle from the points that nodes are drawn in to the pixels of the target being drawn.
    Rect toTargetPixels(const Rect& points) const;
    /// Stays in force until it is set again or the pass ends.
    void setBlendEquation(BlendEquation equation);
    /// The points that fill the viewport.
    Rect getTargetArea() const;
    /// Runs a node's own GL drawing, counted as one call, with that blend and the depth test on.
    void drawInDepth(BlendFunc blend, const std::function<void()>& draw);

    // The frame: called by the director.

    /// Aims at the window as `view` fits it, and clears it to black.
    void beginFrame(const View& view);
    /// Draws what is left in the queue.
    void endFrame();
    /// Sends what was drawn off to the device, as a swap of buffers does; until then the device holds on to the work of
    /// every frame, and to what it drew with. For a host that never swaps them.
    void flush();
    /// Off, nothing is drawn on the screen; custom commands and off-screen passes still run.
    void setScreenRasterising(bool rasterising) { screenRasterising_ = rasterising; }
    bool isScreenRasterising() const { return screenRasterising_; }
    /// Lets go of the sprite frames, fonts and textures that nobody uses.
    void purgeUnusedResources();
    /// Lets go of the screen's copy, and of the device's own hold on deleted textures. It waits for the device.
    void releaseDeviceHolds();

    /// What the window shows, upright and opaque. Call it between `endFrame()` and the swap of buffers.
    Ref<Image> readScreen() const;
    /// Window pixels to a point, as of the last frame. Text is rasterised to suit it.
    float getScreenScale() const { return screenScale_; }
    /// GL draw calls since the frame began.
    int getDrawCallCount() const;

private:
    struct Command;
    struct Queue;
    struct Pass;

    Command& commandFor(const Material& material, float globalZ, bool ofQuads);
    void recycleDeviceFrames();
    void runIfImmediate();
    void run(Pass& pass);
    void runCommands(Pass& pass);
    /// What decides how a command draws, for comparing it with the last frame's; nullopt when that cannot be known.
    std::optional<uint64_t> printOf(const Command& command, const Queue& queue) const;
    /// Once the run of commands that the still backdrop compares has ended: draws its copy, or the commands and then a
    /// copy of them, as it plans. Answers the first command that is left to draw.
    size_t settleBackdrop(std::span<Command> commands, const Queue& queue);
    /// Whether the commands on either side of `at` may share a batch, which changes how both read a texture that one
    /// of them shows shrunk: a copy must not stand for one of them alone.
    static bool splitsABatch(std::span<const Command> commands, size_t at);
    void drawBackdrop();
    void drawShapes(std::span<Command> commands, const Queue& queue);
    void cull(std::span<Command> commands, const Queue& queue);
    /// In the target's points, of what a command still draws after culling.
    Rect boundsOf(const Command& command, const Queue& queue) const;
    /// A command that still draws something, and whether the batch it goes to must start with it.
    struct Drawn {
        const Command* command;
        bool startsBatch;
    };
    /// The commands that still draw something, in the order that batches them best.
    std::vector<Drawn> inBatchOrder(std::span<const Command> commands, const Queue& queue);
    /// Of the textures of these commands, those that some quad shows shrunk, which its whole batch then reads through
    /// mipmaps.
    std::vector<const Texture*> shownShrunk(std::span<const Command* const> commands) const;
    void aimAt(Pass& pass);
    void aimBatcher();
    std::optional<PixelBox> getClip() const;
    void applyScissor() const;

    std::unique_ptr<Batcher> batcher_;
    std::vector<std::unique_ptr<Pass>> openPasses_;    ///< The screen's pass, then each pass pushed on it.
    std::vector<std::unique_ptr<Pass>> closedPasses_;  ///< Off-screen passes that wait for `render()`.
    Pass* current_;                                    ///< The pass that the device is aimed at.
    std::vector<Quad> pieces_;                         ///< What culling leaves of the quads being drawn.
    BatchOrder batchOrder_;
    StillBackdrop backdrop_;
    bool isFirstScreenRun_ = false;  ///< Of the frame: the only one whose start the backdrop may stand for.
    std::vector<BatchOrder::Shape> shapes_;
    PixelBox window_;
    float screenScale_ = 1;
    bool screenRasterising_ = true;
};

}  // namespace engine
