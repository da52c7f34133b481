/*
 * Pairs a render target with a sprite that shows the target's texture. A pass pushes the target
 * onto the renderer and pops it again, and what is visited in between goes into the picture.
 * Anything that needs the finished pixels has the renderer work off its queue first.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Renderer& theRenderer() { return Director::instance().renderer(); }

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, DepthStencil depthStencil) {
    RenderTarget* target =
        RenderTarget::create(std::max(width, 1), std::max(height, 1), depthStencil != DepthStencil::None);
    return target ? make<RenderTexture>(target) : nullptr;
}

RenderTexture::RenderTexture(RenderTarget* target)
    : target_(target), sprite_(Sprite::createWithTexture(target->getTexture())) {
    // The texture holds its bottom row first, so the sprite is flipped to show it upright.
    sprite_->setFlippedY(true);
}

// Defined here, where `RenderTarget` is a complete type; the header only declares it.
RenderTexture::~RenderTexture() = default;

Texture* RenderTexture::getTexture() const { return target_->getTexture(); }

// Without a clear colour the earlier picture stays. The queue mode is read here and not in `end`,
// so set it before the pass begins.
void RenderTexture::begin() { theRenderer().pushTarget(target_, std::nullopt, !queued_); }

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    theRenderer().pushTarget(target_, Color4F{red, green, blue, alpha}, !queued_);
}

void RenderTexture::end() { theRenderer().popTarget(); }

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    beginWithClear(red, green, blue, alpha);
    end();
}

void RenderTexture::drawNode(Node* node, const Affine& parentToPicture) {
    begin();
    node->visit(theRenderer(), parentToPicture);
    end();
    // Even in queue mode the node is drawn before this returns, along with whatever else was
    // queued.
    theRenderer().render();
}

Ref<Image> RenderTexture::newImage(bool upright) {
    Ref<Image> image = Image::create(getTexture()->getWidth(), getTexture()->getHeight());
    readImage(*image);
    if (upright) image->flipVertically();
    return image;
}

void RenderTexture::readImage(Image& image) {
    theRenderer().render();
    target_->read(image);
}

bool RenderTexture::saveToFile(const std::string& fileName, bool dropAlpha) {
    // The name is appended to the path as it is.
    return newImage()->saveToFile(Files::instance().writablePath() + fileName, dropAlpha);
}

void RenderTexture::dq_renderTextureChanged() {
    // What is still queued was meant for the picture that has been replaced.
    theRenderer().render();
    target_->rebuild();
}

void RenderTexture::draw(Renderer& renderer, const Affine& nodeToTarget) {
    // The sprite is not a child, so opacity, colour and global order are handed down at each draw.
    // With cascading off it gets neutral values and shows its own.
    sprite_->inheritOpacity(cascadesOpacity() ? getDisplayedOpacity() : kOpaque);
    sprite_->inheritColor(cascadesColor() ? getDisplayedColor() : kWhite);
    sprite_->setGlobalZOrder(getGlobalZOrder());
    sprite_->visit(renderer, nodeToTarget);
}

}  // namespace engine
