#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBox.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Turns shapes, in their final order, into as few GL draw calls as it can.
///
/// On a software renderer every pixel costs, so it draws each batch in the cheapest way that gives the same picture:
/// without blending when it is opaque, without tinting by white, without filtering when it lies pixel for pixel on the
/// target. For the same reason only pictures that are drawn much smaller than they are get mipmaps.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// `area` is the rectangle of points that fills the viewport. `texture` is told what is drawn into it, and is null
    /// for the screen. Flush first.
    void setTarget(Texture* texture, const Rect& area, const PixelBox& viewport, BlendEquation equation);

    /// The material's texture and program must live until the next flush.
    void addQuads(std::span<const Quad> quads, const Material& material);
    void addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Material& material);
    void flush();
    /// Sets the blending for a draw that somebody else makes, and counts it.
    void beginOwnDraw(BlendFunc blend);

    int getDrawCallCount() const { return drawCalls_; }
    void resetDrawCallCount() { drawCalls_ = 0; }

private:
    bool isPixelForPixel(const Quad& quad, const Texture& texture) const;
    void append(const Quad& quad, const Material& material);
    void noteDrawn(const Rect& points, const Material& material);
    uint16_t makeRoom(size_t vertexCount, const Material& material);
    Program* chooseProgram() const;
    void bindTexture();

    Ref<Program> untinted_;
    Ref<Program> untextured_;
    Ref<Program> shrinking_;
    Texture* target_ = nullptr;
    Rect area_;
    Vec2 pixelsPerPoint_{1, 1};
    BlendEquation equation_ = BlendEquation::Add;

    Material material_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    bool hasShrunkQuad_ = false;
    bool needsFiltering_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
