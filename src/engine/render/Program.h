#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Texture;

/// A shader program and the values of its uniforms, shared by every node drawn with it. Main thread only.
///
/// Uniforms take effect at once, while draws wait in the renderer's queue. For values of its own, a node sets them in
/// a custom command queued just before its draw.
class Program : public Object {
public:
    /// Where every program finds `a_position`, `a_color` and `a_texCoord`.
    enum Attribute { kPosition = 0, kColor = 1, kTexCoord = 2 };

    /// A program of the standard vertex shader and the given fragment shader (GLSL ES 1.00), which starts with the
    /// precision set and with `varying vec4 v_color`, `varying vec2 v_texCoord` and `uniform sampler2D u_texture`
    /// declared. Null, with the compiler's message logged, when it does not build.
    static Program* create(const std::string& fragmentSource);
    /// The same from two complete shaders, for nodes that make their own GL calls in a custom command.
    static Program* create(const std::string& vertexSource, const std::string& fragmentSource);

    /// Texture times vertex colour: what a node without a program is drawn with.
    static Program* standard();
    /// The standard program, in shades of grey.
    static Program* gray();
    /// The fragment shader of `gray()`.
    static const char* const kGraySource;

    explicit Program(unsigned handle);
    ~Program() override;

    /// -1 when the program has no such uniform; setting that location does nothing.
    int getUniformLocation(const std::string& name) const;
    void setUniform(int location, float value);
    void setUniform(int location, Vec2 value);
    void setUniform(int location, float x, float y, float z);
    void setUniform(int location, float x, float y, float z, float w);
    /// Binds a further sampler, and holds the texture until another replaces it.
    void setUniform(int location, Texture* texture);
    /// Sixteen floats, column by column.
    void setUniformMatrix(int location, const float* matrix);

    template <class... Values>
    void setUniform(const std::string& name, Values... values) {
        setUniform(getUniformLocation(name), values...);
    }

    /// Makes this GL's current program and binds its further samplers.
    void use() const;
    /// `use()`, telling the standard vertex shader which rectangle of points fills the viewport.
    void useShowing(const Rect& area);

private:
    struct Sampler {
        int location;
        Ref<Texture> texture;
    };

    unsigned handle_;
    int projectionLocation_;
    std::vector<Sampler> samplers_;
};

}  // namespace engine
