/*
 * Creates a grey sprite, turning the look on only once the picture has loaded, and shares one
 * cached program under the name "gray".
 */
#include "framework/effects/DQSpriteShaderGray.h"

#include "engine/render/Program.h"
#include "framework/effects/DQSpriteShader.h"

using namespace engine;

DQSpriteShaderGray* DQSpriteShaderGray::create(const std::string& file) {
    auto* sprite = make<DQSpriteShaderGray>();
    if (!sprite->initWithFile(file)) return nullptr;
    sprite->onInit();
    return sprite;
}

Program* DQSpriteShaderGray::getShader() { return DQSpriteShader::addShader("gray", Program::kGraySource); }
