/*
 * Draws turned copies of one picture with plain OpenGL ES 2. Adding a copy only does arithmetic:
 * it appends four corners, already in clip space, and six indices to vectors. Drawing sends them
 * all in one call and empties the vectors, so each frame has to add its copies again.
 * Construction, drawing and destruction need a current GL context.
 */
#include "RawBatch.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

using namespace engine;

namespace {

enum Attribute { kPosition, kUv };

const char* const kVertexSource = R"(
attribute vec2 position, uv;
varying vec2 at;
void main() { gl_Position = vec4(position, 0.0, 1.0); at = uv; })";

const char* const kFragmentSource = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 at;
void main() { gl_FragColor = texture2D(picture, at); })";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexSource}, {GL_FRAGMENT_SHADER, kFragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on while attached and goes with the program.
        glDeleteShader(shader);
    }
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glLinkProgram(program);
    return program;
}

}  // namespace

Ref<Image> RawBatch::makePicture(int width, int height) {
    Ref<Image> image = Image::create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The bytes wrap: x = 31 gives 248 and x = 32 gives 0 again, so a large picture
            // repeats its gradient every 32 pixels.
            const Color3 color{static_cast<uint8_t>(8 * x), static_cast<uint8_t>(8 * y), 200};
            image->setPixel(x, y, premultiplied(color, 200));
        }
    }
    return image;
}

RawBatch::RawBatch(const Image& picture, Size window)
    : picture_(picture.getWidth(), picture.getHeight()), window_(window), program_(buildProgram()) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    // Clamping is what ES 2 demands for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.getWidth(), picture.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.getData());
}

RawBatch::~RawBatch() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void RawBatch::add(Vec2 middle, float degrees) {
    // Must come before the corners are added, since their count is the base: the second copy gets
    // 4, 5, 6, 7, 6, 5. Sixteen bits reach 16384 copies in a draw.
    for (int corner : {0, 1, 2, 3, 2, 1}) indices_.push_back(static_cast<uint16_t>(corners_.size() + corner));

    const float cosine = std::cos(toRadians(degrees)), sine = std::sin(toRadians(degrees));
    for (Vec2 uv : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)}) {
        const Vec2 arm((uv.x - 0.5f) * picture_.width, (0.5f - uv.y) * picture_.height);
        // With y pointing up this turns clockwise: at 90 degrees an arm of (10, 0) becomes (0,
        // -10).
        const Vec2 point = middle + Vec2(arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine);
        // Maps window points to clip space: in a window 800 wide, x = 0, 400 and 800 become -1, 0
        // and 1.
        corners_.push_back({{2 * point.x / window_.width - 1, 2 * point.y / window_.height - 1}, uv});
    }
}

void RawBatch::draw() {
    glViewport(0, 0, static_cast<GLsizei>(window_.width), static_cast<GLsizei>(window_.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // An empty batch still clears the window, but has no first corner to point at below.
    if (corners_.empty()) return;

    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Fits premultiplied colours, which already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint attribute : {kPosition, kUv}) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners_.front().position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners_.front().uv);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());

    // The attribute pointers lead straight into these vectors, so they may be emptied only after
    // the draw call.
    corners_.clear();
    indices_.clear();
}
