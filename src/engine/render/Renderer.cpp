/*
 * Queues shapes and callbacks for each target, then sorts, culls and draws them through the
 * batcher. A frame goes from `beginFrame`, which sets up the screen's pass, through the add, push
 * and pop calls to `endFrame`, which runs the closed passes before the open ones. `openPasses_` is
 * a stack with the screen at the bottom, and new commands go to its top; `current_` is the pass
 * that GL is set up for, and the two may differ. An immediate pass runs after each command instead
 * of waiting.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/Culler.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/View.h"

namespace engine {

struct Renderer::Command {
    enum class Kind { Quads, Triangles, ScissorChange, Custom, Pass };

    Kind kind;
    float z = 0;
    Material material;
    // The material has bare pointers, so these references keep its texture and program alive until
    // the command has run.
    Ref<Texture> heldTexture;
    Ref<Program> heldProgram;
    // For quads, `cull` later points these into `pieces_` instead.
    size_t first = 0, count = 0;  ///< Of the queue's quads or vertices.
    size_t firstIndex = 0, indexCount = 0;
    std::function<void()> custom;
    std::unique_ptr<Pass> pass;
    std::optional<PixelBox> clip;  ///< The scissor box that its shapes are drawn with, if any.
};

struct Renderer::Queue {
    std::vector<Command> commands;
    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

/// What is to be drawn into one target, and the state it is being drawn in.
struct Renderer::Pass {
    Ref<RenderTarget> target;  ///< Null for the screen.
    std::optional<Color4F> clearColor;
    bool immediate = false;
    PixelBox viewport;
    Rect area;  ///< The points that fill the viewport.

    Queue queue;
    bool scissorEnabled = false;
    PixelBox scissorBox;
    BlendEquation equation = BlendEquation::Add;
    bool depthIsCleared = false;

    Texture* getTexture() const { return target ? target->getTexture() : nullptr; }
};

namespace {

// Rounds the edges, not the size, so that boxes that touch still do. From 0.4 to 10.6 gives 0 to
// 11, a width of 11, although 10.2 alone would round to 10.
PixelBox rounded(const Rect& box) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = nearest(box.minX()), y = nearest(box.minY());
    return {x, y, nearest(box.maxX()) - x, nearest(box.maxY()) - y};
}

Rect toRect(const PixelBox& box) { return {box.x, box.y, box.width, box.height}; }

Vertex transformed(const Vertex& vertex, const Affine& transform) {
    return {transform.apply(vertex.position), vertex.color, vertex.uv};
}

// Leaves the scissor test off, so callers follow it with `applyScissor()`.
void clearWhole(Color4F color, GLbitfield buffers) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

void applyClip(const std::optional<PixelBox>& box) {
    // GL rejects a negative size and would keep the earlier box; zero clips everything away
    // instead.
    if (box) glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
    (box ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

}  // namespace

Renderer::Renderer() : batcher_(std::make_unique<Batcher>()) {
    // This first pass is the screen's. `popTarget` never removes it, so `openPasses_.front()` can
    // be counted on.
    current_ = openPasses_.emplace_back(std::make_unique<Pass>()).get();
}

Renderer::~Renderer() = default;

/// The command that new shapes join: the last one when they can simply extend it, else a new one.
Renderer::Command& Renderer::commandFor(const Material& material, float globalZ, bool ofQuads) {
    Queue& queue = openPasses_.back()->queue;
    // Only the last command is tried, which keeps the order of drawing. Triangles never join,
    // because their indices count from their own command's first vertex.
    if (ofQuads && !queue.commands.empty()) {
        Command& last = queue.commands.back();
        if (last.kind == Command::Kind::Quads && last.z == globalZ && last.material == material) return last;
    }
    return queue.commands.emplace_back(Command{.kind = ofQuads ? Command::Kind::Quads : Command::Kind::Triangles,
                                               .z = globalZ,
                                               .material = material,
                                               .heldTexture = material.texture,
                                               .heldProgram = material.program,
                                               .first = ofQuads ? queue.quads.size() : queue.vertices.size(),
                                               .firstIndex = queue.indices.size()});
}

void Renderer::addQuads(std::span<const Quad> quads, const Material& material, const Affine& toTarget, float globalZ) {
    // Has to come before the quads are stored, as a new command takes its `first` from the queue's
    // size. With 10 quads queued, 4 of another material give first 10 and count 4; 2 more of that
    // material make the count 6.
    commandFor(material, globalZ, true).count += quads.size();
    std::vector<Quad>& queued = openPasses_.back()->queue.quads;
    for (const Quad& quad : quads) {
        queued.push_back({transformed(quad.bottomLeft, toTarget), transformed(quad.bottomRight, toTarget),
                          transformed(quad.topLeft, toTarget), transformed(quad.topRight, toTarget)});
    }
    runIfImmediate();
}

void Renderer::addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                            const Material& material, const Affine& toTarget, float globalZ) {
    Command& command = commandFor(material, globalZ, false);
    // Set, not added to, since triangles get a new command each time.
    command.count = vertices.size();
    command.indexCount = indices.size();

    Queue& queue = openPasses_.back()->queue;
    for (const Vertex& vertex : vertices) queue.vertices.push_back(transformed(vertex, toTarget));
    queue.indices.insert(queue.indices.end(), indices.begin(), indices.end());
    runIfImmediate();
}

void Renderer::addCustom(std::function<void()> command, float globalZ) {
    // An empty function would throw when called, and `runCommands` knows a custom command by its
    // function being there.
    if (!command) return;
    openPasses_.back()->queue.commands.push_back(
        {.kind = Command::Kind::Custom, .z = globalZ, .custom = std::move(command)});
    runIfImmediate();
}

// Takes its place in the z order like a shape. It does not force out the shapes waiting before it,
// because `runCommands` notes for each the clip that holds at its place.
void Renderer::addScissorChange(std::function<void()> command, float globalZ) {
    openPasses_.back()->queue.commands.push_back(
        {.kind = Command::Kind::ScissorChange, .z = globalZ, .custom = std::move(command)});
    runIfImmediate();
}

void Renderer::pushTarget(RenderTarget* target, std::optional<Color4F> clearColor, bool immediate) {
    // What was queued earlier must not land on top of what is drawn now.
    if (immediate) render();

    const PixelBox whole{0, 0, target->getTexture()->getWidth(), target->getTexture()->getHeight()};
    Pass& pass =
        *openPasses_.emplace_back(std::make_unique<Pass>(Pass{target, clearColor, immediate, whole, toRect(whole)}));
    // Aimed at before anything is drawn, so that state set next, such as the scissor box, belongs
    // to this pass. The call below then carries out the clear even if no shape follows.
    if (immediate) aimAt(pass);
    runIfImmediate();
}

void Renderer::popTarget() {
    if (openPasses_.size() == 1) {
        log("A render texture was ended without having been begun");
        return;
    }
    std::unique_ptr<Pass> pass = std::move(openPasses_.back());
    openPasses_.pop_back();

    if (pass->immediate) {
        // Goes back to the pass below only when that one is immediate too; a queued pass is aimed
        // at when it runs, so until then the screen is current.
        aimAt(openPasses_.back()->immediate ? *openPasses_.back() : *openPasses_.front());
    } else if (openPasses_.size() == 1) {
        // Runs before the whole of the screen's queue, so its texture is finished whatever the z
        // of the shapes that show it.
        closedPasses_.push_back(std::move(pass));
    } else {
        // A pass inside another queued one becomes a command of the outer queue, with z 0, and
        // runs when its turn comes there.
        openPasses_.back()->queue.commands.push_back({.kind = Command::Kind::Pass, .pass = std::move(pass)});
        runIfImmediate();
    }
}

void Renderer::runIfImmediate() {
    if (openPasses_.back()->immediate) run(*openPasses_.back());
}

void Renderer::render() {
    // The list is emptied before the loop, so a pass that a custom command closes meanwhile waits
    // for the next call and does not disturb this one.
    for (const std::unique_ptr<Pass>& pass : std::exchange(closedPasses_, {})) run(*pass);
    // By index, because a custom command may open and close passes of its own.
    for (size_t depth = 0; depth < openPasses_.size(); ++depth) run(*openPasses_[depth]);
}

void Renderer::run(Pass& pass) {
    if (!pass.clearColor && pass.queue.commands.empty()) return;

    // Runs nest, through passes in the queue and through custom commands, so the pass that was
    // current is aimed at again at the end.
    Pass& outer = *current_;
    aimAt(pass);
    // The colour is taken out, so that running the same pass again, after an early `render()` for
    // instance, does not wipe what it has drawn.
    if (const std::optional<Color4F> color = std::exchange(pass.clearColor, std::nullopt)) {
        // The window's depth buffer is left to the few nodes that use it: clearing it would cost every frame.
        clearWhole(*color, GL_COLOR_BUFFER_BIT | (pass.target ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
        applyScissor();
        if (Texture* texture = pass.getTexture()) {
            // All four components have to be zero: opaque black, with alpha 1, does not count as
            // blank.
            const bool isBlank = color->r == 0 && color->g == 0 && color->b == 0 && color->a == 0;
            isBlank ? texture->noteCleared() : texture->forgetContents();
        }
    }
    runCommands(pass);
    aimAt(outer);
}

void Renderer::runCommands(Pass& pass) {
    // The queue is taken away first, so that a custom command may queue more.
    Queue queue = std::exchange(pass.queue, {});
    if (!std::ranges::is_sorted(queue.commands, {}, &Command::z)) {
        // Stable, so that commands of equal z keep the order they were queued in.
        std::ranges::stable_sort(queue.commands, {}, &Command::z);
    }

    // Shapes wait for as long as they can, so that those in front may spare drawing those behind.
    auto waiting = queue.commands.begin();
    const bool isScreen = &pass == openPasses_.front().get();
    // Only the screen's first run in a frame is compared with the backdrop. The flag is used up
    // only when `isScreen` holds, so passes for textures that run earlier leave it alone.
    bool comparing = isScreen && std::exchange(isFirstScreenRun_, false) && screenRasterising_;
    for (auto command = waiting; command != queue.commands.end(); ++command) {
        // Scissor changes act on `current_` as the loop meets them. Noting the box here lets a
        // shape that is drawn later still be clipped by the one that held at its place.
        command->clip = getClip();
        // The first command that `add` turns down ends the comparing. Those before it are settled,
        // and `waiting` moves past the ones that are already on the target.
        if (comparing && !backdrop_.add(printOf(*command, queue))) {
            comparing = false;
            waiting += static_cast<ptrdiff_t>(settleBackdrop({waiting, command}, queue));
        }
        if (command->kind == Command::Kind::ScissorChange) {
            command->custom();
        } else if (command->custom || command->pass) {
            // What is queued before a custom command or pass has to be drawn before it. With
            // shapes at 0 to 4 and a custom command at 5, shapes 0 to 4 are drawn and `waiting`
            // becomes 6.
            drawShapes({std::exchange(waiting, command + 1), command}, queue);
            command->pass ? run(*command->pass) : command->custom();
            // Nothing tells which pixels a custom command touched, so what was known of the
            // texture no longer holds.
            if (command->custom && pass.target) pass.getTexture()->forgetContents();
        }
    }
    if (comparing) waiting += static_cast<ptrdiff_t>(settleBackdrop({waiting, queue.commands.end()}, queue));
    drawShapes({waiting, queue.commands.end()}, queue);

    // The storage goes back to the pass, which saves growing it again in every frame.
    queue.commands.clear();
    queue.quads.clear();
    queue.vertices.clear();
    queue.indices.clear();
    // Commands queued by a custom command during the run would be lost if this overwrote them.
    if (pass.queue.commands.empty()) pass.queue = std::move(queue);
}

std::optional<uint64_t> Renderer::printOf(const Command& command, const Queue& queue) const {
    using enum Command::Kind;
    // What another program, a callback or a nested pass draws cannot be told from the command, so
    // these have no print. For the rest, all that decides the pixels goes in: contents, blending,
    // clip and shapes.
    if (command.kind == Custom || command.kind == Pass || !command.material.isStandard()) return std::nullopt;

    Print print;
    print.add(static_cast<uint64_t>(command.kind));
    print.add(command.material.texture ? command.material.texture->getContentsStamp() : 0);
    // Both factors share one number, the source in the upper 32 bits and the target in the lower.
    print.add(static_cast<uint64_t>(command.material.blend.src) << 32 |
              static_cast<uint64_t>(command.material.blend.dst));
    print.add(static_cast<uint64_t>(current_->equation));
    // Having no clip must differ from an empty box at the origin, hence -1 instead of 0.
    const PixelBox clip = command.clip.value_or(PixelBox{-1, -1, -1, -1});
    print.addEach(std::span(&clip, 1));
    // A scissor change adds no shapes; its effect shows in the clips of the commands after it.
    if (command.kind == Quads) {
        print.addEach(std::span(queue.quads).subspan(command.first, command.count));
    } else if (command.kind == Triangles) {
        print.addEach(std::span(queue.vertices).subspan(command.first, command.count));
        print.addEach(std::span(queue.indices).subspan(command.firstIndex, command.indexCount));
    }
    return print.value();
}

// Lets the stored picture stand for the first commands, draws those up to `taken`, and returns how
// many need no more drawing. With shown 5 and taken 8, the picture covers 0 to 4, 5 to 7 are drawn
// over it, and the answer is 8.
size_t Renderer::settleBackdrop(std::span<Command> commands, const Queue& queue) {
    auto [shown, taken] = backdrop_.plan();
    // Drawing one batch in two parts can change its look, as the choice of mipmaps is made for a
    // whole batch. The picture cannot be shortened, so it is given up entirely, while `taken` can
    // step back to a place between batches.
    if (splitsABatch(commands, shown)) shown = 0;
    while (taken > shown && splitsABatch(commands, taken)) --taken;
    if (shown > 0) drawBackdrop();
    if (taken > shown) {
        drawShapes(commands.subspan(shown, taken - shown), queue);
        backdrop_.take(taken);
    }
    return std::max(shown, taken);
}

bool Renderer::splitsABatch(std::span<const Command> commands, size_t at) {
    // A cut before the first command or after the last divides nothing.
    return at > 0 && at < commands.size() && commands[at - 1].material == commands[at].material &&
           commands[at - 1].clip == commands[at].clip;
}

void Renderer::drawBackdrop() {
    // The copy's first row is the bottom of the screen.
    const Rect& area = current_->area;
    const Color4 white = withAlpha(kWhite);
    const Quad quad{{{area.minX(), area.minY()}, white, {0, 0}},
                    {{area.maxX(), area.minY()}, white, {1, 0}},
                    {{area.minX(), area.maxY()}, white, {0, 1}},
                    {{area.maxX(), area.maxY()}, white, {1, 1}}};
    // The picture covers the whole area, whatever the pass's box. It is flushed before that box
    // returns, or it would be clipped by it.
    applyClip(std::nullopt);
    batcher_->addQuads({&quad, 1}, {backdrop_.getPicture(), nullptr, kBlendReplace});
    batcher_->flush();
    applyScissor();
}

void Renderer::drawShapes(std::span<Command> commands, const Queue& queue) {
    // Only the screen can be switched off; render textures are drawn regardless.
    if (commands.empty() || current_->viewport.isEmpty() || !(current_->target || screenRasterising_)) return;

    // Everything below reads the quads from `pieces_`, where this points them. It may happen only
    // once for each command, since `first` would afterwards be taken for a place in the queue.
    cull(commands, queue);
    std::optional<PixelBox> clip = getClip();
    for (const auto [drawn, startsBatch] : inBatchOrder(commands, queue)) {
        const Command& command = *drawn;
        if (startsBatch) batcher_->flush();
        if (command.clip != clip) {
            // The shapes gathered so far belong to the old box, so they go out before GL gets the
            // new one.
            batcher_->flush();
            applyClip(clip = command.clip);
        }
        if (command.kind == Command::Kind::Quads) {
            batcher_->addQuads(std::span(pieces_).subspan(command.first, command.count), command.material);
        } else {
            batcher_->addTriangles(std::span(queue.vertices).subspan(command.first, command.count),
                                   std::span(queue.indices).subspan(command.firstIndex, command.indexCount),
                                   command.material);
        }
    }
    batcher_->flush();
    // Puts the pass's own box back for whatever draws next, such as a custom command.
    applyScissor();
}

Rect Renderer::boundsOf(const Command& command, const Queue& queue) const {
    if (command.kind != Command::Kind::Quads) {
        return engine::boundsOf(std::span(queue.vertices).subspan(command.first, command.count));
    }
    const auto quads = std::span(pieces_).subspan(command.first, command.count);
    // Needs at least one quad; `inBatchOrder` drops the commands that culling has emptied before
    // it asks.
    Rect bounds = quads.front().bounds();
    for (const Quad& quad : quads.subspan(1)) bounds = bounds.unitedWith(quad.bounds());
    return bounds;
}

std::vector<Renderer::Drawn> Renderer::inBatchOrder(std::span<const Command> commands, const Queue& queue) {
    std::vector<const Command*> drawing;
    for (const Command& command : commands) {
        if (command.count == 0) continue;
        drawing.push_back(&command);
    }

    // A batch reads its texture through mipmaps when one of its quads shows it shrunk, which changes how the others
    // look. So the shapes of such a texture keep the batches of the order given: they join none, and start a batch
    // wherever they no longer follow what they followed.
    const std::vector<const Texture*> shrunk = shownShrunk(drawing);
    shapes_.clear();
    for (const Command* command : drawing) {
        const bool keepsItsBatch = std::ranges::find(shrunk, command->material.texture) != shrunk.end();
        // `shapes_` runs parallel to `drawing`, so an index from the batch order serves for both.
        shapes_.push_back({command->material, command->clip, boundsOf(*command, queue), keepsItsBatch});
    }

    std::vector<Drawn> ordered;
    ordered.reserve(drawing.size());
    size_t previous = 0;
    for (size_t index : batchOrder_.of(shapes_)) {
        // In the order 0, 2, 1, shape 2 follows 0 instead of 1, and 0 + 1 is not 2, so it starts a
        // batch if it keeps its own. The very first shape has no batch before it to end.
        const bool cameAfterAnother = !ordered.empty() && previous + 1 != index;
        ordered.push_back({drawing[index], cameAfterAnother && shapes_[index].keepsItsBatch});
        previous = index;
    }
    return ordered;
}

std::vector<const Texture*> Renderer::shownShrunk(std::span<const Command* const> commands) const {
    // A viewport 1280 pixels wide that shows 640 points gives 2.
    const float pixelsPerPoint = static_cast<float>(current_->viewport.width) / current_->area.size.width;
    std::vector<const Texture*> shrunk;
    for (const Command* command : commands) {
        const Texture* texture = command->material.texture;
        if (command->kind != Command::Kind::Quads || !texture) continue;
        // One shrunk quad is enough to list a texture, so the quads of a listed one are not looked
        // at again.
        if (std::ranges::find(shrunk, texture) != shrunk.end()) continue;
        const auto isShrunk = [&](const Quad& quad) { return texture->isShrunkOn(quad, pixelsPerPoint); };
        if (std::ranges::any_of(std::span(pieces_).subspan(command->first, command->count), isShrunk)) {
            shrunk.push_back(texture);
        }
    }
    return shrunk;
}

/// Points each command of quads at what is left of them in `pieces_`, and empties those of triangles that cannot show.
void Renderer::cull(std::span<Command> commands, const Queue& queue) {
    Culler culler(current_->area, current_->viewport, current_->equation);
    pieces_.clear();
    // Goes from front to back, so that the culler has met what lies in front before it cuts what
    // lies behind. The last command's pieces therefore come first: with 2 pieces for it and 3 for
    // the one before, they fill 0 to 1 and 2 to 4.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        if (command->kind == Command::Kind::Quads) {
            const auto quads = std::span(queue.quads).subspan(command->first, command->count);
            // Changed only after `quads` was taken, which still needs the place in the queue.
            command->first = pieces_.size();
            culler.cut(quads, command->material, command->clip, pieces_);
            command->count = pieces_.size() - command->first;
            // Turns round this command's pieces alone; those of the commands in front of it stay
            // where they are.
            std::ranges::reverse(std::span(pieces_).last(command->count));
        } else if (!culler.canShow(std::span(queue.vertices).subspan(command->first, command->count),
                                   command->material)) {
            command->count = 0;
        }
    }
}

// After construction, `current_` changes only here, so that the batcher, frame buffer, viewport
// and scissor move together. The scissor is applied after the change because it is read from the
// new pass.
void Renderer::aimAt(Pass& pass) {
    current_ = &pass;
    aimBatcher();
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target ? pass.target->getHandle() : 0);
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    applyScissor();
}

void Renderer::aimBatcher() {
    batcher_->setTarget(current_->getTexture(), current_->area, current_->viewport, current_->equation);
}

std::optional<PixelBox> Renderer::getClip() const {
    return current_->scissorEnabled ? std::optional(current_->scissorBox) : std::nullopt;
}

void Renderer::applyScissor() const { applyClip(getClip()); }

bool Renderer::isScissorEnabled() const { return current_->scissorEnabled; }

// Acts on the pass being drawn, not on the top of the stack. Called from a queued command, it
// holds for the commands after that one.
void Renderer::setScissorEnabled(bool enabled) {
    current_->scissorEnabled = enabled;
    applyScissor();
}

const PixelBox& Renderer::getScissorBox() const { return current_->scissorBox; }

void Renderer::setScissorBox(const PixelBox& box) {
    current_->scissorBox = box;
    applyScissor();
}

Rect Renderer::toTargetPixels(const Rect& points) const {
    // Without a viewport there is nothing to scale to, so the answer is an empty rectangle.
    if (current_->viewport.isEmpty()) return {};

    const Rect pixels = toRect(current_->viewport);
    const Rect& area = current_->area;
    const Affine scale = Affine::scaling(pixels.size.width / area.size.width, pixels.size.height / area.size.height);
    // Read from the right: take off the area's origin, scale, then move to the viewport's corner.
    // With 200 points from x = 100 shown on 800 pixels from x = 40, point 150 becomes 50 * 4 + 40
    // = 240.
    return (Affine::translation(pixels.origin) * scale * Affine::translation(-area.origin)).apply(points);
}

void Renderer::setBlendEquation(BlendEquation equation) {
    // Culling and prints read this when commands run, not when they are queued.
    current_->equation = equation;
    aimBatcher();
}

Rect Renderer::getTargetArea() const { return current_->area; }

void Renderer::drawInDepth(BlendFunc blend, const std::function<void()>& draw) {
    if (!current_->target && !screenRasterising_) return;
    // Clears depth at the first such draw only, and `beginFrame` resets the flag for the screen,
    // so frames without one skip the clear.
    if (!std::exchange(current_->depthIsCleared, true)) {
        clearWhole({}, GL_DEPTH_BUFFER_BIT);
        applyScissor();
    }
    batcher_->beginOwnDraw(blend);
    glEnable(GL_DEPTH_TEST);
    // Lets a later surface win over an earlier one at the same depth.
    glDepthFunc(GL_LEQUAL);
    draw();
    // Flat shapes rely on the order they are drawn in, so the test must not stay on.
    glDisable(GL_DEPTH_TEST);
}

void Renderer::beginFrame(const View& view) {
    window_ = rounded({{}, view.getFrameSize()});
    screenScale_ = view.getScale();
    batcher_->resetDrawCallCount();

    Pass& screen = *openPasses_.front();
    screen.viewport = rounded(view.getVisibleFrame());
    // Worked back from the rounded viewport, not from the view's exact frame, so that the points
    // shown fit the whole pixels they fill.
    screen.area = view.getWorldToFrame().inverse().apply(toRect(screen.viewport));
    screen.scissorEnabled = false;
    screen.equation = BlendEquation::Add;
    screen.depthIsCleared = false;
    if (screenRasterising_) screen.clearColor = Color4F{0, 0, 0, 1};
    // Needs this frame's viewport and area, so it follows them.
    backdrop_.beginFrame(screen.viewport, screen.area);
    isFirstScreenRun_ = true;
}

void Renderer::endFrame() { render(); }

void Renderer::flush() { glFlush(); }

void Renderer::purgeUnusedResources() {
    // Frames and fonts hold textures, so they go first.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    Font::purgeUnused();
    TextureCache::instance().removeUnusedTextures();
}

void Renderer::releaseDeviceHolds() {
    // Goes before the recycling, so that a frame still holding the backdrop's picture can let go
    // of it as well.
    backdrop_.release();
    recycleDeviceFrames();
}

/// A software device records each pass it is given into one of a few frames of its own, and keeps every texture that a
/// frame drew until it records into that frame again. It takes the first free one, so the others, used only when a
/// frame with several passes kept the first busy, can keep deleted pictures for minutes: tens of megabytes, by the
/// end of a day. Passes that clear two pictures of one pixel by turns, each sent off before the next, have it record
/// into each of its frames again.
void Renderer::recycleDeviceFrames() {
    constexpr int kTargets = 2;
    // With two targets, each is cleared four times: passes 0, 2, 4 and 6 go to the first, the
    // others to the second.
    constexpr int kPasses = 8;
    GLint previousFrameBuffer = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFrameBuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);

    GLuint textures[kTargets] = {}, frameBuffers[kTargets] = {};
    glGenTextures(kTargets, textures);
    glGenFramebuffers(kTargets, frameBuffers);
    for (int target = 0; target < kTargets; ++target) {
        glBindTexture(GL_TEXTURE_2D, textures[target]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffers[target]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[target], 0);
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffers[pass % kTargets]);
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFrameBuffer));
    glDeleteFramebuffers(kTargets, frameBuffers);
    glDeleteTextures(kTargets, textures);
    // Deleting a bound texture resets the binding to 0, so the previous one is bound after that.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (clipped) glEnable(GL_SCISSOR_TEST);
    // Waits until the device has carried out all of it, so the work is done when this returns.
    glFinish();
}

Ref<Image> Renderer::readScreen() const {
    Ref<Image> image = Image::create(window_.width, window_.height);
    uint8_t* bytes = image->getData();
    // Reads whichever frame buffer is bound, so the screen's has to be. Rows of four-byte pixels
    // have no padding at a pack alignment of 1 or 4.
    glReadPixels(0, 0, window_.width, window_.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    // Alpha sits at bytes 3, 7, 11 and so on. Blending may have left it below full, which would
    // make the picture see-through.
    for (size_t alpha = 3; alpha < image->getDataLength(); alpha += Image::kBytesPerPixel) bytes[alpha] = kOpaque;
    // GL delivers the bottom row first.
    image->flipVertically();
    return image;
}

int Renderer::getDrawCallCount() const { return batcher_->getDrawCallCount(); }

}  // namespace engine
