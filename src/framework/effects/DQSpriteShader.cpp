/*
 * Attaches a shared effect program to a sprite and refreshes its values for each draw.
 * initWithTexture fetches or builds the program, and draw queues onDraw ahead of the quad. The
 * values must be written that late because another sprite with the same program may have
 * overwritten them.
 */
#include "framework/effects/DQSpriteShader.h"

#include <map>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

std::map<std::string, Ref<Program>>& programCache() {
    // Never destroyed: at exit there is no GL context left to delete programs in.
    static auto* s_glProgramCache = new std::map<std::string, Ref<Program>>;
    return *s_glProgramCache;
}

}  // namespace

Program* DQSpriteShader::addShader(const std::string& name, const std::string& fragmentSource) {
    // A known name wins, and the source passed with it is ignored, so different sources need
    // different names.
    if (Program* known = getShader(name)) return known;

    Program* program = Program::create(fragmentSource);
    // A failed build is not stored, so the next call tries again.
    if (program) programCache()[name] = program;
    return program;
}

Program* DQSpriteShader::getShader(const std::string& name) {
    const auto found = programCache().find(name);
    return found == programCache().end() ? nullptr : found->second.get();
}

bool DQSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!DQSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
    setProgram(addShader(getShaderName(), getShaderFrag()));
    maskLocation_ = getProgram() ? getProgram()->getUniformLocation("u_mask") : -1;
    onInitShaderEnded();
    return true;
}

void DQSpriteShader::draw(Renderer& renderer, const Affine& nodeToTarget) {
    renderer.addCustom([self = Ref(this)] { self->onDraw(); }, getGlobalZOrder());
    DQSpriteBlendEquation::draw(renderer, nodeToTarget);
}

void DQSpriteShader::onDraw() {
    // While the sprite is grey, the program is not the effect's.
    Program* program = getShader(getShaderName());
    // The program comes from the cache by name, because the attached one may be the grey program.
    if (!program || !getTexture()) return;
    if (mask_) program->setUniform(maskLocation_, mask_.get());
    onDrawBindParameters(*program);
}
