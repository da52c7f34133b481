/*
 * Collects coloured line vertices in memory and draws them with OpenGL ES as lines in space.
 * drawLine and drawCube append to the array and clear rewinds it; the change is marked dirty, and
 * the next onDraw uploads the array to the buffer. draw only queues the work with the camera of
 * that moment, and the GL calls happen when the renderer runs it. The array does not depend on the
 * GL buffer, so the buffer can be made anew and refilled when the app returns to the foreground.
 */
#include "framework/model/DrawNode3D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/model/Camera.h"
#include "engine/platform/Application.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFirstCapacity = 512;
// Two rings of four corners, then the four edges between them. The rings run opposite ways, so 0
// joins 7 and not 4.
constexpr int kCubeEdges[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                 {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};

constexpr const char* kVertexSource = R"(
attribute vec3 a_position;
attribute vec4 a_color;
uniform mat4 u_toClip;
varying vec4 v_color;

void main() {
    gl_Position = u_toClip * vec4(a_position, 1.0);
    v_color = a_color;
})";

constexpr const char* kFragmentSource = "varying lowp vec4 v_color; void main() { gl_FragColor = v_color; }";

/// One program for every such node, kept for the life of the process.
Program* linesProgram() {
    static Program* const program = [] {
        Program* made = Program::create(kVertexSource, kFragmentSource);
        // This reference is not given back, which keeps the static pointer valid.
        if (made) made->retain();
        return made;
    }();
    return program;
}

Color4 toBytes(Color4F color) {
    // Clamped first, because converting a float outside the byte's range is undefined.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * kOpaque); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// GL takes an offset into the bound buffer as a pointer.
const void* offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

DrawNode3D* DrawNode3D::create() { return makeAndInit<DrawNode3D>(); }

bool DrawNode3D::init() {
    setProgram(linesProgram());
    ensureCapacity(kFirstCapacity);
    remakeBuffer();
    Director::instance().events().addCustomListener(
        kForegroundEvent, [this](const void*) { remakeBuffer(); }, this);
    return getProgram();
}

DrawNode3D::~DrawNode3D() { glDeleteBuffers(1, &buffer_); }

void DrawNode3D::remakeBuffer() {
    glDeleteBuffers(1, &buffer_);
    glGenBuffers(1, &buffer_);
    dirty_ = true;
}

void DrawNode3D::ensureCapacity(int more) {
    // With 512 vertices in use and room for 512, two more make it 512 + max(2, 512) = 1024.
    if (count_ + more > getCapacity()) vertices_.resize(getCapacity() + std::max(more, getCapacity()));
}

void DrawNode3D::drawLine(Vec3 from, Vec3 to, Color4F color) {
    ensureCapacity(2);
    vertices_[count_++] = {from, toBytes(color)};
    vertices_[count_++] = {to, toBytes(color)};
    dirty_ = true;
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, Color4F color) {
    for (const auto& [from, to] : kCubeEdges) drawLine(corners[from], corners[to], color);
}

void DrawNode3D::clear() {
    count_ = 0;
    dirty_ = true;
}

void DrawNode3D::draw(Renderer& renderer, const Affine& nodeToTarget) {
    const Ref<Camera> camera = Camera::drawing();
    if (!camera || !getProgram()) return;
    // The lambda runs later, so it holds counted references to the node and the camera, and a copy
    // of the transform.
    const auto drawNow = [&renderer, self = Ref(this), camera, toWorld = toSpace(nodeToTarget)] {
        renderer.drawInDepth(self->blend_,
                             [&] { self->onDraw(camera->getWorldToClip(renderer.getTargetArea()) * toWorld); });
    };
    renderer.addCustom(drawNow, getGlobalZOrder());
}

void DrawNode3D::onDraw(const Mat4& nodeToClip) {
    Program& program = *getProgram();
    program.setUniformMatrix(program.getUniformLocation("u_toClip"), glm::value_ptr(nodeToClip));
    program.use();

    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (std::exchange(dirty_, false)) {
        const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
    }
    glEnableVertexAttribArray(Program::kPosition);
    glEnableVertexAttribArray(Program::kColor);
    // These vertices have no texture coordinates, and an array left enabled would be read through
    // an old pointer.
    glDisableVertexAttribArray(Program::kTexCoord);
    glVertexAttribPointer(Program::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(0));
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(sizeof(Vec3)));
    glDrawArrays(GL_LINES, 0, count_);
    // With a buffer still bound, later code that passes client memory would have its pointers
    // taken as offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
