/*
 * Draws nodes into off-screen pictures, as a snapshot or as a blurred layer. The snapshot is as
 * large as the node and goes to the caller without a parent. The blur works at window size in two
 * passes, a plain copy and then that copy drawn through the shader, and only the second picture
 * joins the parent.
 */
#include "app/GRUtils.h"
#include "engine/render/Program.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "framework/effects/DQSpriteShaderBlur.h"

using namespace engine;

namespace {

/// A transparent picture that covers (0, 0) to `size` in its parent.
RenderTexture* makePicture(Size size, RenderTexture::DepthStencil depthStencil = RenderTexture::DepthStencil::None) {
    auto* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height), depthStencil);
    if (picture) picture->setPosition(size.middle());
    return picture;
}

/// Draws the node into the picture now, as if it stood at the picture's middle.
void drawCentred(Node* node, RenderTexture* picture) {
    // A node at (10, 20) and a picture with its middle at (50, 50) give a shift of (40, 30).
    picture->drawNode(node, Affine::translation(picture->getPosition() - node->getPosition()));
}

}  // namespace

RenderTexture* GRUtils::getRenderTextureByNode(Node* node) {
    if (!node) return nullptr;
    RenderTexture* picture = makePicture(node->getContentSize(), RenderTexture::DepthStencil::Depth24Stencil8);
    if (!picture) return nullptr;
    picture->setAnchorPoint(kAnchorMiddle);
    drawCentred(node, picture);
    return picture;
}

RenderTexture* GRUtils::shaderBlurQuickWithNode(Node* parent, Node* node, int zOrder) {
    const Size window = Director::instance().getWindowSize();
    RenderTexture* sharp = makePicture(window);
    RenderTexture* blurred = makePicture(window);
    Program* blur = DQSpriteShaderBlurQuick::getShader();
    // Tested before anything is drawn or added, so a failure leaves the parent unchanged.
    if (!parent || !node || !sharp || !blurred || !blur) return nullptr;

    drawCentred(node, sharp);
    // The size of one unit as a fraction of the picture: a window 1000 wide gives 0.001.
    blur->setUniform("resolution", Vec2{1 / window.width, 1 / window.height});
    // Set after the first pass, so the blur acts when the copy is drawn into the second picture.
    sharp->getSprite()->setProgram(blur);
    drawCentred(sharp, blurred);
    blurred->getSprite()->setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
    parent->addChild(blurred, zOrder);
    return blurred;
}
