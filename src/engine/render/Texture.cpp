#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

namespace engine {
namespace {

/// Below this many screen pixels to a picture's pixel, linear filtering skips so many that thin lines break up.
constexpr float kShrunkBelow = 0.36f;

int texturesAlive = 0;

bool fitsDevice(int width, int height) {
    if (std::min(width, height) > 0 && std::max(width, height) <= Texture::getMaxSize()) return true;
    log("A texture cannot be %d x %d pixels", width, height);
    return false;
}

/// Few pictures have sides that are powers of two, and a device may have mipmaps for those alone.
bool hasMipmapsOfAnySize() {
    static const bool has = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions && std::strstr(extensions, "GL_OES_texture_npot");
    }();
    return has;
}

void setFilters(GLint shrinking, GLint enlarging) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
}

}  // namespace

Texture* Texture::create(const Image& image) {
    if (!fitsDevice(image.getWidth(), image.getHeight())) return nullptr;

    auto* texture = make<Texture>(image.getWidth(), image.getHeight());
    texture->allocate(image.getData());
    texture->ink_ = InkMap(image);
    return texture;
}

Texture* Texture::createTarget(int width, int height) {
    if (!fitsDevice(width, height)) return nullptr;

    auto* texture = make<Texture>(width, height);
    texture->allocate(nullptr);
    return texture;
}

int Texture::getMaxSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

int Texture::liveCount() { return texturesAlive; }

Texture::Texture(int width, int height) : width_(width), height_(height), ink_(width, height) { ++texturesAlive; }

Texture::~Texture() {
    glDeleteTextures(1, &handle_);
    --texturesAlive;
}

void Texture::allocate(const void* pixels) {
    glDeleteTextures(1, &handle_);
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    setFilters(GL_LINEAR, GL_LINEAR);
    reading_ = Reading::Filtered;
    smooth_ = true;
    setRepeating(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::noteCleared() {
    hasMipmaps_ = false;
    // A map tells nothing about the tiles beyond its edges.
    if (!repeating_) ink_.clear();
}

void Texture::noteDrawnIn(const Rect& pixels) {
    hasMipmaps_ = false;
    ink_.addInk(pixels);
}

void Texture::forgetContents() {
    hasMipmaps_ = false;
    ink_ = InkMap(width_, height_);
}

Rect Texture::toTextureCoordinates(const Rect& pixels) const {
    const Size size = getContentSize();
    return {pixels.origin.x / size.width, pixels.origin.y / size.height, pixels.size.width / size.width,
            pixels.size.height / size.height};
}

/// Only a whole picture counts: in a mipmap, the frames of a sheet would run into each other.
bool Texture::isShrunkOn(const Quad& quad, float pixelsPerPoint) const {
    const Vec2 span = quad.topRight.uv - quad.bottomLeft.uv;
    if (std::abs(span.x) != 1 || std::abs(span.y) != 1) return false;

    const Size limit = getContentSize() * (kShrunkBelow / pixelsPerPoint);
    return quad.bottomLeft.position.distanceTo(quad.bottomRight.position) < limit.width &&
           quad.bottomLeft.position.distanceTo(quad.topLeft.position) < limit.height;
}

void Texture::bind(Reading reading) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (!smooth_) reading = Reading::PixelForPixel;
    if (reading == Reading::Shrunk && !hasMipmapsOfAnySize()) reading = Reading::Filtered;
    if (reading == Reading::Shrunk && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (reading == std::exchange(reading_, reading)) return;

    switch (reading) {
        case Reading::Filtered: return setFilters(GL_LINEAR, GL_LINEAR);
        case Reading::PixelForPixel: return setFilters(GL_NEAREST, GL_NEAREST);
        case Reading::Shrunk: return setFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    }
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    bind();
}

void Texture::setRepeating(bool repeating) {
    repeating_ = repeating;
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (repeating) forgetContents();
}

bool Texture::updateRegion(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || image.getWidth() > width_ - x || image.getHeight() > height_ - y) return false;

    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getData());
    forgetContents();
    return true;
}

void Texture::dq_replaceTextureFromImage(const Image& image) {
    if (image.getWidth() != width_ || image.getHeight() != height_) {
        log("A %d x %d image cannot replace a %d x %d texture", image.getWidth(), image.getHeight(), width_, height_);
        return;
    }
    allocate(image.getData());
    forgetContents();
}

}  // namespace engine
