/*
 * Draws a loaded model's meshes with one unlit program and moves its parts by animation. Loading
 * fills model_, posing rewrites the poses of its parts, and both the boxes and the drawing read
 * those poses through partToModel, so they follow the latest one. draw makes no mesh GL calls
 * itself but queues a command that makes them when the renderer runs it. animateModel reads a file
 * for one animation and hands it to an action that poses its target sprite at each update.
 */
#include "engine/model/ModelSprite.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/action/Action.h"
#include "engine/model/Camera.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_toClip;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_toClip * vec4(a_position, 1.0);
    v_texCoord = a_texCoord;
})";

// With u_textured at 0 the mix yields plain white, so u_color alone shows; at 1 it yields the
// texel. u_color arrives premultiplied.
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_textured;
uniform vec4 u_color;
varying vec2 v_texCoord;

void main() { gl_FragColor = u_color * mix(vec4(1.0), texture2D(u_texture, v_texCoord), u_textured); })";

// The first call compiles the program, so it needs a current GL context. A failed creation is kept
// as null and not tried again, which is why draw checks the result.
Program* meshProgram() {
    // Never released: at exit there is no GL context left to delete it in.
    static const auto* program = new Ref<Program>(Program::create(kVertexSource, kFragmentSource));
    return *program;
}

// Holds its own copy of the animation, because the ModelData it was found in ends with
// animateModel.
class Animate : public TimedAction {
public:
    Animate(ModelData::Animation animation, float fromTime, float duration)
        : TimedAction(duration), animation_(std::move(animation)), fromTime_(fromTime) {}

    // From 2 s with a duration of 4 s, a progress of 0.5 poses the model at 4 s. A target that is
    // no ModelSprite is passed over.
    void update(float progress) override {
        if (auto* model = dynamic_cast<ModelSprite*>(getTarget()))
            model->pose(animation_, fromTime_ + progress * getDuration());
    }

private:
    ModelData::Animation animation_;
    float fromTime_;
};

}  // namespace

bool ModelSprite::initWithModel(const std::string& file) {
    std::optional<ModelData> model = ModelData::load(file);
    // A failed load leaves the former model in place.
    if (model) model_ = std::move(*model);
    return model.has_value();
}

void ModelSprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return;
    for (ModelData::Mesh& mesh : model_.meshes) mesh.texture = texture;
}

int ModelSprite::findMesh(const std::string& name) const {
    const auto mesh = std::ranges::find(model_.meshes, name, &ModelData::Mesh::name);
    return mesh == model_.meshes.end() ? -1 : static_cast<int>(mesh - model_.meshes.begin());
}

// A bad index, such as the -1 of findMesh, makes at() throw. The stored box is in the space of the
// mesh's part, hence the transform.
Box3D ModelSprite::getMeshBox(int mesh) const {
    const ModelData::Mesh& data = model_.meshes.at(mesh);
    return data.box.transformed(model_.partToModel(data.part));
}

Box3D ModelSprite::getModelBox() const {
    Box3D box;
    for (int mesh = 0; mesh < getMeshCount(); ++mesh)
        if (isMeshVisible(mesh)) box.include(getMeshBox(mesh));
    return box;
}

// Parts are matched by name. Channels for parts this model lacks are skipped, and parts without a
// channel keep the pose they had.
void ModelSprite::pose(const ModelData::Animation& animation, float time) {
    for (const ModelData::Channel& channel : animation.channels) {
        const auto part = std::ranges::find(model_.parts, channel.part, &ModelData::Part::name);
        if (part != model_.parts.end()) channel.apply(time, part->pose);
    }
}

void ModelSprite::draw(Renderer& renderer, const Affine& nodeToTarget) {
    const Ref<Camera> camera = Camera::drawing();
    if (!camera || !meshProgram()) return;
    // The command runs after draw has returned, so it holds the sprite and the camera by Ref and
    // the node's matrix by value. Pose, visibility and tint are read only when it runs.
    const auto drawNow = [&renderer, self = Ref(this), camera, toWorld = toSpace(nodeToTarget)] {
        renderer.drawInDepth(kBlendPremultiplied,
                             [&] { self->drawMeshes(camera->getWorldToClip(renderer.getTargetArea()) * toWorld); });
    };
    renderer.addCustom(drawNow, getGlobalZOrder());
}

void ModelSprite::drawMeshes(const Mat4& modelToClip) const {
    const Color4F tint = toFloats(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    Program& program = *meshProgram();
    // The vertices lie in client memory; with a buffer bound, GL would take the pointers below for
    // offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(Program::kPosition);
    // Batcher leaves this array enabled and pointing at its own vertices, which these meshes do
    // not have.
    glDisableVertexAttribArray(Program::kColor);
    glEnableVertexAttribArray(Program::kTexCoord);

    for (const ModelData::Mesh& mesh : model_.meshes) {
        // Must come before front(), which is undefined on an empty list.
        if (!mesh.visible || mesh.triangles.empty()) continue;
        // The mesh's colour is premultiplied before it meets the premultiplied tint: (1, 0.5, 0)
        // at alpha 0.5 becomes (0.5, 0.25, 0, 0.5), and a tint of 0.5 throughout halves that
        // again.
        const glm::vec4 color =
            glm::vec4(Vec3(mesh.color) * mesh.color.a, mesh.color.a) * glm::vec4(tint.r, tint.g, tint.b, tint.a);
        program.setUniformMatrix(program.getUniformLocation("u_toClip"),
                                 glm::value_ptr(modelToClip * model_.partToModel(mesh.part)));
        program.setUniform("u_color", color.r, color.g, color.b, color.a);
        program.setUniform("u_textured", mesh.texture ? 1.0f : 0.0f);
        program.use();

        const ModelData::Vertex& first = mesh.triangles.front();
        mesh.texture ? mesh.texture->bind() : glBindTexture(GL_TEXTURE_2D, 0);
        glVertexAttribPointer(Program::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
        glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.triangles.size()));
    }
}

Action* animateModel(const std::string& file, const std::string& name, float fromTime, float duration) {
    const std::optional<ModelData> model = ModelData::load(file);
    const ModelData::Animation* animation = model ? model->findAnimation(name) : nullptr;
    if (!animation) return nullptr;

    // For a 5 s animation from 2 s on, rest is 3: asking for 4 plays 3, asking for 2 plays 2, and
    // asking for 0 plays 3.
    const float rest = animation->duration - fromTime;
    return make<Animate>(*animation, fromTime, duration > 0 ? std::min(duration, rest) : rest);
}

}  // namespace engine
