/*
 * Draws one picture as up to nine quads, so that its corners keep their size while the edges and
 * the middle stretch. The loading methods all end in initWithSprite, which stores the sprite and
 * takes over its size; the cuts are not cached. Each draw asks getMiddlePiece for the stretchable
 * part, lets cutSide turn it into four cuts per axis, and joins neighbouring cuts into quads.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where a cut lies along one side: in the node, in points, and in the picture, as a share of it.
struct Cut {
    float place;
    float share;
};

/// The edges of the three pieces along one side. Caps that do not fit shrink together.
std::array<Cut, 4> cutSide(float length, float pictureLength, float firstCap, float lastCap) {
    firstCap = std::clamp(firstCap, 0.0f, pictureLength);
    // The last cap gets only what the first leaves, so the shares never run backwards.
    lastCap = std::clamp(lastCap, 0.0f, pictureLength - firstCap);
    // A side of 30 with caps of 20 and 40 gives a shrink of 0.5, so the cuts lie at 0, 10, 10 and
    // 30, and draw skips the empty middle. The shares stay unshrunk, so caps are squeezed and not
    // cropped.
    const float shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {{{0, 0},
             {firstCap * shrink, firstCap / pictureLength},
             {length - lastCap * shrink, 1 - lastCap / pictureLength},
             {length, 1}}};
}

}  // namespace

NineSlice* NineSlice::create() { return makeAndInit<NineSlice>(); }

NineSlice* NineSlice::create(const std::string& file) {
    NineSlice* node = create();
    return node->initWithFile(file) ? node : nullptr;
}

NineSlice* NineSlice::createWithSprite(Sprite* sprite, const Rect& rect, const Rect& capInsets) {
    NineSlice* node = create();
    return node->initWithSprite(sprite, rect, capInsets) ? node : nullptr;
}

bool NineSlice::init() {
    setAnchorPoint(kAnchorMiddle);
    return true;
}

bool NineSlice::initWithFile(const std::string& file, const Rect& rect) {
    // Passes the present insets back in, so those set before loading survive.
    return initWithSprite(Sprite::create(file), rect, capInsets_);
}

bool NineSlice::initWithSpriteFrameName(const std::string& name) {
    return initWithSprite(Sprite::createWithSpriteFrameName(name), {}, capInsets_);
}

bool NineSlice::initWithSprite(Sprite* sprite, const Rect& rect, const Rect& capInsets) {
    if (!sprite) return false;

    // Has to precede setContentSize, since getOriginalSize reads the sprite's texture rectangle.
    if (rect != Rect()) sprite->setTextureRect(rect);
    sprite_ = sprite;
    capInsets_ = capInsets;
    setContentSize(getOriginalSize());
    return true;
}

Size NineSlice::getOriginalSize() const { return sprite_ ? sprite_->getTextureRect().size : Size(); }

void NineSlice::setGray(bool gray) { setProgram(gray ? Program::gray() : nullptr); }

/// In pixels from the picture's bottom left, as it is shown.
Rect NineSlice::getMiddlePiece() const {
    const Size picture = getOriginalSize();
    if (!sliced_) return {{}, picture};
    if (capInsets_ == Rect()) return {Vec2(picture.width, picture.height) / 3, picture * (1 / 3.0f)};

    const float left = sprite_->isFlippedX() ? picture.width - capInsets_.maxX() : capInsets_.minX();
    // Insets count from the top and this rectangle from the bottom: in a picture 90 high, insets
    // from 20 to 50 give a bottom of 40, or 20 when flipped.
    const float bottom = sprite_->isFlippedY() ? capInsets_.minY() : picture.height - capInsets_.maxY();
    return {{left, bottom}, capInsets_.size};
}

void NineSlice::draw(Renderer& renderer, const Affine& nodeToTarget) {
    const Size picture = getOriginalSize(), size = getContentSize();
    // Without a sprite the picture size is Size(), so the size test has to come before the sprite
    // is dereferenced.
    if (std::min({picture.width, picture.height, size.width, size.height}) <= 0 || !sprite_->getTexture()) return;

    const Rect middle = getMiddlePiece();
    const auto columns = cutSide(size.width, picture.width, middle.minX(), picture.width - middle.maxX());
    const auto rows = cutSide(size.height, picture.height, middle.minY(), picture.height - middle.maxY());

    const Quad whole = sprite_->getQuad();
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    const auto corner = [&](Cut x, Cut y) { return Vertex{{x.place, y.place}, color, whole.at(x.share, y.share).uv}; };
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Cut left = columns[column], right = columns[column + 1], bottom = rows[row], top = rows[row + 1];
            if (left.place >= right.place || bottom.place >= top.place) continue;

            renderer.addQuad({corner(left, bottom), corner(right, bottom), corner(left, top), corner(right, top)},
                             {sprite_->getTexture(), getProgram(), blend_}, nodeToTarget, getGlobalZOrder());
        }
    }
}

}  // namespace engine
