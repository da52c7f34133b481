#include "engine/render/Batcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr size_t kMaxVertices = 65536;
constexpr Color4 kUntinted = withAlpha(kWhite);
/// Below this many screen pixels to a picture's pixel, linear filtering skips so many that thin lines break up.
constexpr float kShrunkBelow = 0.36f;
/// Mipmaps alone blur; the bias leans towards the next larger one.
constexpr const char* kShrinkingSource =
    "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.7); }";

bool isStandard(const Material& material) { return !material.program || material.program == Program::standard(); }

bool isOneColor(const Quad& quad) {
    const Color4 color = quad.bottomLeft.color;
    return quad.bottomRight.color == color && quad.topLeft.color == color && quad.topRight.color == color;
}

/// The texture coordinates outside which a texture shows nothing; none when it is inked from edge to edge.
std::optional<Rect> inkCoordinates(const Texture& texture) {
    const PixelBox& ink = texture.getInkBounds();
    // Filtering spreads a pixel into its neighbours.
    const Rect reach(ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2);
    if (reach.size.width >= texture.getContentSize().width && reach.size.height >= texture.getContentSize().height) {
        return std::nullopt;
    }
    return texture.toTextureCoordinates(reach);
}

/// A share of one edge of a quad.
struct Stretch {
    float from = 0;
    float to = 1;

    /// Keeps the part where a coordinate running from `start` to `end` along the edge lies between `low` and `high`.
    void keepWithin(float start, float end, float low, float high) {
        if (start == end) return;
        const float atLow = (low - start) / (end - start), atHigh = (high - start) / (end - start);
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

Stretch inkedStretch(Vec2 start, Vec2 end, const Rect& ink) {
    Stretch stretch;
    stretch.keepWithin(start.x, end.x, ink.minX(), ink.maxX());
    stretch.keepWithin(start.y, end.y, ink.minY(), ink.maxY());
    return stretch;
}

std::optional<Quad> trimmed(const Quad& quad, const Rect& ink) {
    const Stretch across = inkedStretch(quad.bottomLeft.uv, quad.bottomRight.uv, ink);
    const Stretch up = inkedStretch(quad.bottomLeft.uv, quad.topLeft.uv, ink);
    if (across.from >= across.to || up.from >= up.to) return std::nullopt;
    // Slices of one picture must keep sharing their edges exactly.
    if (across.from == 0 && across.to == 1 && up.from == 0 && up.to == 1) return quad;
    return Quad{quad.at(across.from, up.from), quad.at(across.to, up.from), quad.at(across.from, up.to),
                quad.at(across.to, up.to)};
}

GLenum toGl(BlendEquation equation) {
    switch (equation) {
        case BlendEquation::Subtract: return GL_FUNC_SUBTRACT;
        case BlendEquation::ReverseSubtract: return GL_FUNC_REVERSE_SUBTRACT;
        default: return GL_FUNC_ADD;
    }
}

void applyBlending(BlendFunc blend, BlendEquation equation) {
    if (blend == kBlendReplace && equation == BlendEquation::Add) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(toGl(equation));
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
}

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

Batcher::Batcher()
    : untinted_(Program::create("void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }")),
      untextured_(Program::create("void main() { gl_FragColor = v_color; }")),
      shrinking_(Program::create(kShrinkingSource)) {}

Batcher::~Batcher() = default;

void Batcher::setTarget(const Rect& area, const PixelBox& viewport, BlendEquation equation) {
    area_ = area;
    pixelsPerPoint_ = area.size.width > 0 ? static_cast<float>(viewport.width) / area.size.width : 1;
    equation_ = equation;
}

bool Batcher::hidesTransparentPixels(const Material& material) const {
    const BlendFactor dst = material.blend.dst;
    return isStandard(material) && equation_ != BlendEquation::Subtract &&
           (dst == BlendFactor::OneMinusSrcAlpha || dst == BlendFactor::One || dst == BlendFactor::OneMinusSrcColor);
}

bool Batcher::coversWhenOpaque(const Material& material) const {
    return isStandard(material) && equation_ == BlendEquation::Add && material.blend == kBlendPremultiplied &&
           (!material.texture || material.texture->isOpaque());
}

bool Batcher::isOutsideTarget(const Quad& quad) const {
    const Vec2 a = quad.bottomLeft.position, b = quad.bottomRight.position;
    const Vec2 c = quad.topLeft.position, d = quad.topRight.position;
    return std::max({a.x, b.x, c.x, d.x}) <= area_.minX() || std::min({a.x, b.x, c.x, d.x}) >= area_.maxX() ||
           std::max({a.y, b.y, c.y, d.y}) <= area_.minY() || std::min({a.y, b.y, c.y, d.y}) >= area_.maxY();
}

/// Only a whole picture counts: in a mipmap, the frames of a sheet would run into each other.
bool Batcher::isShrunk(const Quad& quad, const Texture& texture) const {
    const Vec2 span = quad.topRight.uv - quad.bottomLeft.uv;
    if (std::abs(span.x) != 1 || std::abs(span.y) != 1) return false;

    const Size limit = texture.getContentSize() * (kShrunkBelow / pixelsPerPoint_);
    return quad.bottomLeft.position.distanceTo(quad.bottomRight.position) < limit.width &&
           quad.bottomLeft.position.distanceTo(quad.topLeft.position) < limit.height;
}

void Batcher::addQuads(std::span<const Quad> quads, const Material& material) {
    const bool mayTrim = hidesTransparentPixels(material);
    if (mayTrim && material.texture && material.texture->getInkBounds().isEmpty()) return;

    const std::optional<Rect> ink = mayTrim && material.texture ? inkCoordinates(*material.texture) : std::nullopt;
    const bool mayCover = coversWhenOpaque(material);
    const Material unblended{material.texture, material.program, kBlendReplace};

    for (const Quad& quad : quads) {
        const bool plain = isOneColor(quad);
        if (isOutsideTarget(quad) || (plain && mayTrim && quad.bottomLeft.color == Color4{})) continue;

        if (material.texture && isShrunk(quad, *material.texture)) {
            append(quad, material);
            hasShrunkQuad_ = true;
        } else if (plain && ink) {
            if (const std::optional<Quad> inked = trimmed(quad, *ink)) append(*inked, material);
        } else {
            append(quad, plain && mayCover && quad.bottomLeft.color.a == kOpaque ? unblended : material);
        }
    }
}

void Batcher::append(const Quad& quad, const Material& material) {
    const uint16_t first = makeRoom(4, material);
    vertices_.insert(vertices_.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight});
    for (int corner : {0, 1, 2, 3, 2, 1}) indices_.push_back(static_cast<uint16_t>(first + corner));
}

void Batcher::addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                           const Material& material) {
    const auto isClear = [](const Vertex& vertex) { return vertex.color == Color4{}; };
    if (hidesTransparentPixels(material) && std::ranges::all_of(vertices, isClear)) return;

    const uint16_t first = makeRoom(vertices.size(), material);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint16_t index : indices) indices_.push_back(static_cast<uint16_t>(first + index));
}

/// Starts a new batch unless the present one can take the vertices, and answers the index of the first.
uint16_t Batcher::makeRoom(size_t vertexCount, const Material& material) {
    if (material != material_ || vertices_.size() + vertexCount > kMaxVertices) {
        flush();
        material_ = material;
    }
    return static_cast<uint16_t>(vertices_.size());
}

Program* Batcher::chooseProgram() const {
    if (!material_.texture) return untextured_;
    if (!isStandard(material_)) return material_.program;
    if (hasShrunkQuad_) return shrinking_;

    const bool tinted = std::ranges::any_of(vertices_, [](const Vertex& vertex) { return vertex.color != kUntinted; });
    return tinted ? Program::standard() : untinted_.get();
}

void Batcher::beginOwnDraw(BlendFunc blend) {
    flush();
    applyBlending(blend, equation_);
    ++drawCalls_;
}

void Batcher::flush() {
    // Nothing about GL's state is remembered, so custom commands are free to change it.
    if (Program* program = indices_.empty() ? nullptr : chooseProgram()) {
        program->useShowing(area_);
        if (material_.texture) {
            material_.texture->bind(hasShrunkQuad_);
        } else {
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        applyBlending(material_.blend, equation_);
        pointAttributesAt(vertices_.front());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
    hasShrunkQuad_ = false;
}

}  // namespace engine
