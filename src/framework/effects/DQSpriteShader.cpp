#include "framework/effects/DQSpriteShader.h"

#include <map>

#include "engine/render/Program.h"

using namespace engine;

namespace {

std::map<std::string, Ref<Program>>& programCache() {
    // Never destroyed: at exit there is no GL context left to delete programs in.
    static auto* s_glProgramCache = new std::map<std::string, Ref<Program>>;
    return *s_glProgramCache;
}

}  // namespace

Program* DQSpriteShader::addShader(const std::string& name, const std::string& fragmentSource) {
    if (Program* known = getShader(name)) return known;

    Program* program = Program::create(fragmentSource);
    if (program) programCache()[name] = program;
    return program;
}

Program* DQSpriteShader::getShader(const std::string& name) {
    const auto found = programCache().find(name);
    return found == programCache().end() ? nullptr : found->second.get();
}
