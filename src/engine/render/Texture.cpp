/*
 * Keeps pictures in GL textures, made from an image or blank for drawing into, each with a map of
 * where its ink lies. A picture with wide transparent margins may be stored as just the box around
 * its ink. bindStored works with that box, for coordinates that went through toStored, while bind,
 * updateRegion and copyFromFramebuffer first bring back the full size with storeWhole. A change of
 * contents brings a new stamp and makes the mipmaps stale, and bindStored generates them again
 * when a shrunk reading needs them.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

namespace engine {
namespace {

/// Below this many screen pixels to a picture's pixel, linear filtering skips so many that thin lines break up.
constexpr float kShrunkBelow = 0.36f;

/// A picture's ink is stored apart only when that leaves out at least this share of its pixels.
constexpr int kLeastSavingPercent = 25;
/// Transparent black around the stored ink: clamped at its edges, filtering reads it for everything further out.
constexpr int kBorder = 1;

int texturesAlive = 0;

bool fitsDevice(int width, int height) {
    if (std::min(width, height) > 0 && std::max(width, height) <= Texture::getMaxSize()) return true;
    log("A texture cannot be %d x %d pixels", width, height);
    return false;
}

/// Few pictures have sides that are powers of two, and a device may have mipmaps for those alone.
bool hasMipmapsOfAnySize() {
    // Asked once and remembered for good, so the GL context must be current at the first call:
    // without one glGetString answers null, and the answer stays no.
    static const bool has = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions && std::strstr(extensions, "GL_OES_texture_npot");
    }();
    return has;
}

int64_t areaOf(const PixelBox& box) { return static_cast<int64_t>(box.width) * box.height; }

/// What the device holds of a picture of `whole` whose ink lies in `ink`.
PixelBox storedPart(const PixelBox& ink, const PixelBox& whole) {
    // Transparent black throughout: one pixel of it is as good as all.
    if (ink.isEmpty()) return {0, 0, 1, 1};

    const int left = std::max(ink.x - kBorder, 0), top = std::max(ink.y - kBorder, 0);
    const int right = std::min(ink.x + ink.width + kBorder, whole.width);
    const int bottom = std::min(ink.y + ink.height + kBorder, whole.height);
    const PixelBox part{left, top, right - left, bottom - top};
    // In a 100 x 100 picture, centred ink of 80 x 80 makes a part of 82 x 82, 6724 pixels against
    // a limit of 7500, and is stored alone. Ink of 86 x 86 makes 7744, and the whole is stored.
    return areaOf(part) * 100 <= areaOf(whole) * (100 - kLeastSavingPercent) ? part : whole;
}

/// The pixels of `image` inside `box`, row by row.
std::vector<uint8_t> pixelsIn(const Image& image, const PixelBox& box) {
    const size_t rowBytes = static_cast<size_t>(box.width) * Image::kBytesPerPixel;
    const size_t imageRowBytes = static_cast<size_t>(image.getWidth()) * Image::kBytesPerPixel;
    std::vector<uint8_t> pixels(rowBytes * box.height);
    for (int row = 0; row < box.height; ++row) {
        const uint8_t* from = image.getData() + static_cast<size_t>(box.y + row) * imageRowBytes +
                              static_cast<size_t>(box.x) * Image::kBytesPerPixel;
        std::copy_n(from, rowBytes, pixels.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(row) * rowBytes));
    }
    return pixels;
}

/// Clears `whole`, the bound texture, to transparent black, and copies into it at the box's corner the pixels of
/// `part`, a texture of the box's size.
void fillFrom(GLuint whole, const PixelBox& box, GLuint part) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);

    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, whole, 0);
    // A clear obeys the scissor test, which would leave undefined pixels outside its box.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The part replaces the whole as the attachment before the copy, since reading a texture while
    // writing to it is undefined.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, part, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, 0, 0, box.width, box.height);

    if (clipped) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &frameBuffer);
}

void setFilters(GLint shrinking, GLint enlarging) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
}

}  // namespace

Texture* Texture::create(const Image& image, Storage storage) {
    if (!fitsDevice(image.getWidth(), image.getHeight())) return nullptr;

    auto* texture = make<Texture>(image.getWidth(), image.getHeight());
    texture->upload(image, storage);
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

// Generates mipmaps for one small blank texture of each pairing and deletes it, so that whatever a
// driver sets up on first use is ready before bindStored needs it. The buffer fits the largest,
// and the others read only its start.
void Texture::prepareMipmapping() {
    if (!hasMipmapsOfAnySize()) return;

    // Each side a power of two or not, in the four pairings.
    constexpr int kLongest = 6;
    constexpr int kSides[][2] = {{4, 4}, {kLongest, kLongest}, {4, kLongest}, {kLongest, 4}};
    const std::vector<uint8_t> blank(static_cast<size_t>(kLongest * kLongest) * Image::kBytesPerPixel);
    for (const auto [width, height] : kSides) {
        GLuint handle = 0;
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glDeleteTextures(1, &handle);
    }
}

Texture::Texture(int width, int height)
    : width_(width), height_(height), stored_{0, 0, width, height}, ink_(width, height) {
    ++texturesAlive;
    stampContents();
}

// One counter serves all textures, so no two states of any of them share a stamp. Changes of
// filter and wrapping take a new one too, because they alter what the same pixels draw.
void Texture::stampContents() {
    static uint64_t lastStamp = 0;
    contentsStamp_ = ++lastStamp;
}

Texture::~Texture() {
    glDeleteTextures(1, &handle_);
    --texturesAlive;
}

// Makes a new GL texture of the size in stored_, which must be set beforehand, and leaves it
// bound. Filters and wrapping are set at once because GL starts with mipmapped shrinking and
// repeating, which a texture without mipmaps cannot be read with. Null pixels stay undefined until
// something fills them. Resetting hasMipmaps_ is left to the callers.
void Texture::allocate(const void* pixels) {
    glDeleteTextures(1, &handle_);
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    setFilters(GL_LINEAR, GL_LINEAR);
    reading_ = Reading::Filtered;
    smooth_ = true;
    setRepeating(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, stored_.width, stored_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stampContents();
}

void Texture::upload(const Image& image, Storage storage) {
    ink_ = InkMap(image);
    const PixelBox whole{0, 0, width_, height_};
    stored_ = storage == Storage::InkOnly ? storedPart(ink_.getBounds(), whole) : whole;
    if (stored_ == whole) return allocate(image.getData());
    allocate(pixelsIn(image, stored_).data());
}

bool Texture::isPartlyStored() const { return stored_ != PixelBox{0, 0, width_, height_}; }

// With a width of 100 and a part that starts at 20 and is 50 wide, u = 0.5 becomes (50 - 20) / 50
// = 0.6. u = 0 becomes -0.4, which clamping turns into the part's transparent edge.
Vec2 Texture::toStored(Vec2 uv) const {
    return {(uv.x * static_cast<float>(width_) - static_cast<float>(stored_.x)) / static_cast<float>(stored_.width),
            (uv.y * static_cast<float>(height_) - static_cast<float>(stored_.y)) / static_cast<float>(stored_.height)};
}

void Texture::storeWhole() {
    if (!isPartlyStored()) return;

    const PixelBox part = std::exchange(stored_, PixelBox{0, 0, width_, height_});
    // Taken out of handle_ because allocate deletes the texture named there, and fillFrom still
    // has to read this one.
    const GLuint partHandle = std::exchange(handle_, 0);
    // allocate resets this flag, so it is carried over, and the next bindStored sets the filters
    // to match. Wrapping needs no such care: a texture that repeats is already stored whole.
    const bool smooth = smooth_;
    allocate(nullptr);
    fillFrom(handle_, part, partHandle);
    glDeleteTextures(1, &partHandle);
    hasMipmaps_ = false;
    smooth_ = smooth;
}

void Texture::noteCleared() {
    hasMipmaps_ = false;
    stampContents();
    // A map tells nothing about the tiles beyond its edges.
    if (!repeating_) ink_.clear();
}

void Texture::noteDrawnIn(const Rect& pixels) {
    hasMipmaps_ = false;
    stampContents();
    ink_.addInk(pixels);
}

void Texture::forgetContents() {
    hasMipmaps_ = false;
    stampContents();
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

    // The limit is in points: a picture 100 wide, at 2 pixels to a point, counts as shrunk below
    // 100 * 0.36 / 2 = 18 points. Both sides must be under their limits.
    const Size limit = getContentSize() * (kShrunkBelow / pixelsPerPoint);
    return quad.bottomLeft.position.distanceTo(quad.bottomRight.position) < limit.width &&
           quad.bottomLeft.position.distanceTo(quad.topLeft.position) < limit.height;
}

void Texture::bind(Reading reading) {
    storeWhole();
    bindStored(reading);
}

void Texture::bindStored(Reading reading) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    // This comes before the mipmap steps, so a texture that is not smooth never has mipmaps
    // generated, even when a shrunk reading is asked for.
    if (!smooth_) reading = Reading::PixelForPixel;
    if (reading == Reading::Shrunk && !hasMipmapsOfAnySize()) reading = Reading::Filtered;
    if (reading == Reading::Shrunk && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    // GL keeps filters with the texture, so they are set only when the reading changes. Code that
    // sets them elsewhere must update reading_ too, as allocate does.
    if (reading == std::exchange(reading_, reading)) return;

    switch (reading) {
        case Reading::Filtered: return setFilters(GL_LINEAR, GL_LINEAR);
        case Reading::PixelForPixel: return setFilters(GL_NEAREST, GL_NEAREST);
        case Reading::Shrunk: return setFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    }
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    stampContents();
    bindStored(Reading::Filtered);
}

void Texture::setRepeating(bool repeating) {
    // Repeating a part would tile only the ink's box. It must come before repeating_ is set,
    // because storeWhole calls allocate, which calls this method again with false.
    if (repeating) storeWhole();
    repeating_ = repeating;
    stampContents();
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (repeating) forgetContents();
}

bool Texture::updateRegion(const Image& image, int x, int y) {
    // Subtracting from the texture's side avoids an overflow in x + width; an x past the right
    // edge leaves negative room and is refused.
    if (x < 0 || y < 0 || image.getWidth() > width_ - x || image.getHeight() > height_ - y) return false;

    storeWhole();
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getData());
    forgetContents();
    return true;
}

bool Texture::copyFromFramebuffer(const PixelBox& box) {
    if (box.width != width_ || box.height != height_) return false;

    storeWhole();
    glBindTexture(GL_TEXTURE_2D, handle_);
    // GL counts rows from the bottom, so the box's lowest row becomes the texture's first.
    // storeWhole has restored the framebuffer binding, so this still reads the caller's.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, box.x, box.y, box.width, box.height);
    forgetContents();
    return true;
}

void Texture::dq_replaceTextureFromImage(const Image& image) {
    if (image.getWidth() != width_ || image.getHeight() != height_) {
        log("A %d x %d image cannot replace a %d x %d texture", image.getWidth(), image.getHeight(), width_, height_);
        return;
    }
    // Set before allocate, which takes its size from here. storeWhole is not needed, as the old
    // pixels are dropped; smoothing and wrapping return to their defaults with them.
    stored_ = {0, 0, width_, height_};
    allocate(image.getData());
    forgetContents();
}

}  // namespace engine
