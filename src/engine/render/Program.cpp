/*
 * Builds GL programs from shader text, sets their uniforms and makes them current. Each shader is
 * compiled and attached, the attribute locations are bound, and the linked handle then belongs to
 * one object, which deletes it. The setters make the program current first, because GLES2 uniform
 * calls act on the current program, and they leave it so. Further textures are only recorded with
 * their unit, and `use()` binds them, so it has to run between setting them and drawing.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Vertices arrive in the target's points; u_projection holds the scale and the offset that take them to clip space.
const char* const kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address the pixels of a large texture.
const char* const kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

using Message = std::array<char, 1024>;

void compileInto(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is logged here and the shader attached all the same; the link then fails, and
    // `create` handles both cases there.
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log("A shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

/// Keeps a program for the life of the process.
Program* kept(Program* program) {
    if (program) program->retain();
    return program;
}

}  // namespace

const char* const Program::kGraySource = R"(
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

Program* Program::create(const std::string& fragmentSource) {
    return create(kVertexSource, kFragmentPreamble + fragmentSource);
}

Program* Program::create(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint handle = glCreateProgram();
    compileInto(handle, GL_VERTEX_SHADER, vertexSource);
    compileInto(handle, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(handle, kPosition, "a_position");
    glBindAttribLocation(handle, kColor, "a_color");
    glBindAttribLocation(handle, kTexCoord, "a_texCoord");
    glLinkProgram(handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked) return make<Program>(handle);

    Message message{};
    glGetProgramInfoLog(handle, message.size(), nullptr, message.data());
    log("A shader program does not link: %s", message.data());
    glDeleteProgram(handle);
    return nullptr;
}

Program* Program::standard() {
    // Built on the first call, which needs a current GL context. A build that fails leaves null
    // for good, as it is not tried again.
    static Program* const program =
        kept(create("void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }"));
    return program;
}

Program* Program::gray() {
    static Program* const program = kept(create(kGraySource));
    return program;
}

Program::Program(unsigned handle) : handle_(handle), projectionLocation_(getUniformLocation("u_projection")) {}

Program::~Program() { glDeleteProgram(handle_); }

int Program::getUniformLocation(const std::string& name) const { return glGetUniformLocation(handle_, name.c_str()); }

void Program::setUniform(int location, float value) {
    glUseProgram(handle_);
    glUniform1f(location, value);
}

void Program::setUniform(int location, Vec2 value) {
    glUseProgram(handle_);
    glUniform2f(location, value.x, value.y);
}

void Program::setUniform(int location, float x, float y, float z) {
    glUseProgram(handle_);
    glUniform3f(location, x, y, z);
}

void Program::setUniform(int location, float x, float y, float z, float w) {
    glUseProgram(handle_);
    glUniform4f(location, x, y, z, w);
}

void Program::setUniform(int location, Texture* texture) {
    // A missing uniform must not take up an entry, since each entry costs a texture unit.
    if (location < 0) return;

    const auto known = std::ranges::find(samplers_, location, &Sampler::location);
    if (known != samplers_.end()) {
        known->texture = texture;
        return;
    }
    samplers_.push_back({location, texture});
    glUseProgram(handle_);
    // The size after the push is the unit: 1 for the first sampler, 2 for the second. Entries are
    // never removed, so the number is sent just once, and `use()` counts up in the same order.
    glUniform1i(location, static_cast<GLint>(samplers_.size()));  // Unit 0 is the picture's.
}

void Program::setUniformMatrix(int location, const float* matrix) {
    glUseProgram(handle_);
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
}

void Program::use() const {
    glUseProgram(handle_);
    GLenum unit = GL_TEXTURE0;
    for (const Sampler& sampler : samplers_) {
        glActiveTexture(++unit);
        // A null texture empties its unit, or the sampler would read what another program left
        // there.
        sampler.texture ? sampler.texture->bind() : glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

void Program::useShowing(const Rect& area) {
    use();
    // Maps the area to -1 to 1. With 200 points from x = 100, the scale is 0.01 and the offset -1
    // - 1 = -2, so 100 lands on -1 and 300 on 1. The area needs a width and height other than
    // zero.
    const Vec2 scale{2 / area.size.width, 2 / area.size.height};
    glUniform4f(projectionLocation_, scale.x, scale.y, -1 - area.minX() * scale.x, -1 - area.minY() * scale.y);
}

}  // namespace engine
