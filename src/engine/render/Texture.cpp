#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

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

bool isAllOpaque(const Image& image) {
    const uint8_t* bytes = image.getData();
    for (size_t alpha = 3; alpha < image.getDataLength(); alpha += Image::kBytesPerPixel) {
        if (bytes[alpha] != kOpaque) return false;
    }
    return true;
}

PixelBox findInk(const Image& image) {
    const int width = image.getWidth();
    int left = width, right = 0, top = image.getHeight(), bottom = 0;
    const uint8_t* row = image.getData();
    const auto isBlank = [&row](ptrdiff_t x) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * Image::kBytesPerPixel, sizeof pixel);
        return pixel == 0;
    };
    for (int y = 0; y < image.getHeight(); ++y, row += static_cast<ptrdiff_t>(width) * Image::kBytesPerPixel) {
        int first = 0, end = width;
        while (first < end && isBlank(first)) ++first;
        if (first == end) continue;
        while (isBlank(end - 1)) --end;

        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

}  // namespace

Texture* Texture::create(const Image& image) {
    if (!fitsDevice(image.getWidth(), image.getHeight())) return nullptr;

    auto* texture = make<Texture>(image.getWidth(), image.getHeight());
    texture->allocate(image.getData());
    texture->opaque_ = isAllOpaque(image);
    texture->inkBounds_ = findInk(image);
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

Texture::Texture(int width, int height) : width_(width), height_(height) { forgetContents(); }

Texture::~Texture() { glDeleteTextures(1, &handle_); }

void Texture::allocate(const void* pixels) {
    glDeleteTextures(1, &handle_);
    glGenTextures(1, &handle_);
    setSmooth(true);
    setRepeating(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::forgetContents() {
    outdateMipmaps();
    opaque_ = false;
    inkBounds_ = {0, 0, width_, height_};
}

Rect Texture::toTextureCoordinates(const Rect& pixels) const {
    const Size size = getContentSize();
    return {pixels.origin.x / size.width, pixels.origin.y / size.height, pixels.size.width / size.width,
            pixels.size.height / size.height};
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    const bool needsMipmaps = shrunk && smooth_ && hasMipmapsOfAnySize();
    if (needsMipmaps && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (needsMipmaps != std::exchange(readsMipmaps_, needsMipmaps)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, needsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    readsMipmaps_ = false;
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
    }
}

void Texture::setRepeating(bool repeating) {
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
