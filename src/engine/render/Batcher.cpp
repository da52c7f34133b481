/*
 * Gathers quads and triangles into one vertex and one index list and draws them with a single GL
 * call for as long as their material stays the same. A new material, a full list or beginOwnDraw
 * causes a flush, which picks the program and the texture reading for the whole batch and then
 * empties it. While quads are added, two flags record whether one of them is shrunk or needs
 * filtering, and the target texture, if there is one, is told which area was drawn on.
 */
#include "engine/render/Batcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Indices are 16 bits wide, so they reach vertices 0 to 65535.
constexpr size_t kMaxVertices = 65536;
constexpr Color4 kUntinted = withAlpha(kWhite);
/// In pixels. Filtering works in 256ths of one.
constexpr float kUnseenOffset = 1.0f / 512;
/// Mipmaps alone blur; the bias leans towards the next larger one.
constexpr const char* kShrinkingSource =
    "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.7); }";

// The limit is about 0.00195, so 2.001 counts as whole and 2.01 does not.
bool isWhole(float value) { return std::abs(value - std::round(value)) < kUnseenOffset; }

/// Along one axis: whether two ends of a quad, in the target's pixels and in its texture's, differ by a whole shift.
bool isWholeShift(float fromPixel, float toPixel, float fromTexel, float toTexel) {
    // The sign is -1 when the texture runs backwards along the axis. Pixels 10 to 42 over texels 0
    // to 32 give shift 10 and match; over texels 32 to 0 they give shift 42 and match too. Pixels
    // 10 to 74 over 0 to 32 miss by 32, being scaled.
    const float sign = (fromPixel < toPixel) == (fromTexel < toTexel) ? 1 : -1;
    const float shift = fromPixel - sign * fromTexel;
    return isWhole(shift) && std::abs(toPixel - sign * toTexel - shift) < kUnseenOffset;
}

GLenum toGl(BlendEquation equation) {
    switch (equation) {
        case BlendEquation::Subtract: return GL_FUNC_SUBTRACT;
        case BlendEquation::ReverseSubtract: return GL_FUNC_REVERSE_SUBTRACT;
        default: return GL_FUNC_ADD;
    }
}

void applyBlending(BlendFunc blend, BlendEquation equation) {
    // Replacing under Add writes the source unchanged, so GL need not read the target at all.
    if (blend == kBlendReplace && equation == BlendEquation::Add) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(toGl(equation));
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
}

// Vertices and indices stay in client memory, hence no buffers. The pointers hold only until the
// vertex list changes, so the draw must come before that.
void pointAttributesAt(const Vertex& first) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
}

}  // namespace

// Compiles three programs, so a GL context must be current.
Batcher::Batcher()
    : untinted_(Program::create("void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }")),
      untextured_(Program::create("void main() { gl_FragColor = v_color; }")),
      shrinking_(Program::create(kShrinkingSource)) {}

Batcher::~Batcher() = default;

// Does not flush. Whatever is pending would be drawn with the new area and equation, so flush
// before calling this.
void Batcher::setTarget(Texture* texture, const Rect& area, const PixelBox& viewport, BlendEquation equation) {
    target_ = texture;
    area_ = area;
    equation_ = equation;
    // Keeps the former scale for an empty viewport. Otherwise 960 pixels over 480 points give 2
    // pixels per point.
    if (viewport.isEmpty()) return;
    pixelsPerPoint_ = {static_cast<float>(viewport.width) / area.size.width,
                       static_cast<float>(viewport.height) / area.size.height};
}

bool Batcher::isPixelForPixel(const Quad& quad, const Texture& texture) const {
    if (!quad.isUpright()) return false;

    // Positions are taken from the area's origin, since that is where the target's pixel grid
    // begins.
    const Vec2 from = quad.bottomLeft.position - area_.origin, to = quad.topRight.position - area_.origin;
    const Vec2 fromUv = quad.bottomLeft.uv, toUv = quad.topRight.uv;
    const auto [width, height] = texture.getContentSize();
    return isWholeShift(from.x * pixelsPerPoint_.x, to.x * pixelsPerPoint_.x, fromUv.x * width, toUv.x * width) &&
           isWholeShift(from.y * pixelsPerPoint_.y, to.y * pixelsPerPoint_.y, fromUv.y * height, toUv.y * height);
}

void Batcher::addQuads(std::span<const Quad> quads, const Material& material) {
    Texture* texture = material.texture;
    // Where texture and colour are both opaque, blending would give the source itself, so such
    // quads can be drawn with blending off. This makes them a different material: a translucent
    // quad after an opaque one starts a new batch.
    const bool mayCover = material.coversWhereOpaque(equation_) && (!texture || texture->getInk().isAllOpaque());
    const Material unblended{texture, material.program, kBlendReplace};

    for (const Quad& quad : quads) {
        // One corner's alpha is enough, as isOneColor comes first.
        const bool covers = mayCover && quad.isOneColor() && quad.bottomLeft.color.a == kOpaque;
        append(quad, covers ? unblended : material);
        if (target_) noteDrawn(quad.bounds(), material);
        if (!texture) continue;

        // Both flags are set after append on purpose: append may flush the former batch, which
        // resets them. One quad decides for its whole batch, because the texture is read in one
        // way per draw call.
        hasShrunkQuad_ = hasShrunkQuad_ || texture->isShrunkOn(quad, pixelsPerPoint_.x);
        needsFiltering_ = needsFiltering_ || !material.isStandard() || !isPixelForPixel(quad, *texture);
    }
}

// Call only with a target set.
void Batcher::noteDrawn(const Rect& points, const Material& material) {
    // Erasing and masking bring no ink to where there was none.
    target_->noteDrawnIn(material.blend.src == BlendFactor::Zero ? Rect() : points);
}

void Batcher::append(const Quad& quad, const Material& material) {
    const uint16_t first = makeRoom(4, material);
    vertices_.insert(vertices_.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight});
    // Corners 0 to 3 are bottom left, bottom right, top left and top right. With first at 8 the
    // triangles are 8, 9, 10 and 11, 10, 9, sharing a diagonal and both winding counter-clockwise.
    for (int corner : {0, 1, 2, 3, 2, 1}) indices_.push_back(static_cast<uint16_t>(first + corner));
}

// The indices count from the first of the given vertices and are shifted to their place in the
// batch. One call is not split, so it must bring no more than kMaxVertices.
void Batcher::addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                           const Material& material) {
    const uint16_t first = makeRoom(vertices.size(), material);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint16_t index : indices) indices_.push_back(static_cast<uint16_t>(first + index));
    // Triangles are not tested for a pixel-for-pixel fit, so filtering is assumed.
    needsFiltering_ = true;
    if (target_) noteDrawn(boundsOf(vertices), material);
}

/// Starts a new batch unless the present one can take the vertices, and answers the index of the first.
uint16_t Batcher::makeRoom(size_t vertexCount, const Material& material) {
    // With 65532 vertices a quad still fits and ends at index 65535; with 65533 it starts a new
    // batch at 0. The flush must precede the new material, since it draws with the old one.
    if (material != material_ || vertices_.size() + vertexCount > kMaxVertices) {
        flush();
        material_ = material;
    }
    return static_cast<uint16_t>(vertices_.size());
}

Program* Batcher::chooseProgram() const {
    if (!material_.texture) return untextured_;
    if (!material_.isStandard()) return material_.program;
    // Comes after the test for a program of the material's own, which shrinking must not displace.
    if (hasShrunkQuad_) return shrinking_;

    const bool tinted = std::ranges::any_of(vertices_, [](const Vertex& vertex) { return vertex.color != kUntinted; });
    return tinted ? Program::standard() : untinted_.get();
}

// Draws what is pending first, so that the caller's own draw lands on top of it, and counts that
// draw in advance.
void Batcher::beginOwnDraw(BlendFunc blend) {
    flush();
    applyBlending(blend, equation_);
    ++drawCalls_;
}

void Batcher::bindTexture() {
    Texture& texture = *material_.texture;
    // The mipmaps of a part would not be those of the whole, and another program may use its coordinates otherwise.
    if (hasShrunkQuad_ || !material_.isStandard()) texture.storeWhole();
    // Must follow storeWhole, which can make this needless, and precede the draw. The coordinates
    // are changed in place, which is fine because flush discards the vertices afterwards.
    if (texture.isPartlyStored()) {
        for (Vertex& vertex : vertices_) vertex.uv = texture.toStored(vertex.uv);
    }
    using enum Texture::Reading;
    texture.bindStored(hasShrunkQuad_ ? Shrunk : needsFiltering_ ? Filtered : PixelForPixel);
}

void Batcher::flush() {
    // Nothing about GL's state is remembered, so custom commands are free to change it.
    if (Program* program = indices_.empty() ? nullptr : chooseProgram()) {
        program->useShowing(area_);
        if (material_.texture) {
            bindTexture();
        } else {
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        applyBlending(material_.blend, equation_);
        pointAttributesAt(vertices_.front());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
        ++drawCalls_;
    }
    // Emptied even when no program was found, so a batch that cannot be drawn is dropped. GL has
    // read the client arrays by the time glDrawElements returns.
    vertices_.clear();
    indices_.clear();
    hasShrunkQuad_ = needsFiltering_ = false;
}

}  // namespace engine
