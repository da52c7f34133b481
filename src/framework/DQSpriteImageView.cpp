/*
 * Draws through a nine-slice child in the protected node, while the view itself carries the size,
 * the tint and the file name. init builds the child, and a load fills a fresh one and ends in
 * loadTextureAfter, which decides whether the picture or the caller's size counts.
 * refreshScale9Sprite then fits the child to the view whenever the size or the scaling mode
 * changes. Cap insets and mode are also stored in the view, because a new child has to be given
 * them again.
 */
#include "framework/DQSpriteImageView.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/NineSlice.h"

using namespace engine;

DQSpriteImageView* DQSpriteImageView::create() { return makeAndInit<DQSpriteImageView>(); }

DQSpriteImageView* DQSpriteImageView::create(const std::string& file, bool premultiply) {
    auto* view = make<DQSpriteImageView>();
    return view->initWithFile(file, premultiply) ? view : nullptr;
}

bool DQSpriteImageView::init() {
    if (!DQSprite::init()) return false;
    initScale9Sprite();
    // Colour and opacity are set on the view but drawn by the child, which they reach only by
    // cascading.
    setCascadesColor(true);
    setCascadesOpacity(true);
    return true;
}

DQSpriteImageView* DQSpriteImageView::clone(bool withCallbacks, bool withPlainChildren) {
    DQSpriteImageView* copy = DQSpriteImageView::create();
    const std::string& file = getSpriteFileName();
    if (!file.empty() && isSpriteLoaded()) {
        copy->initWithFile(file);
        // A view that was never given a size has its picture's.
        if (givenSize_ != Size()) copy->setContentSize(givenSize_);
    } else {
        copy->setSpriteFileName(file);
        // A view with a name stays open for loading; one without has nothing to load and counts as
        // loaded.
        copy->setSpriteLoaded(file.empty());
        copy->givenSize_ = givenSize_;
    }

    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(picture_->getBlendFunc());
    copy->keepContentSize(keepsContentSize_);
    copy->setCapInsets(capInsets_);
    copy->setScale9Enabled(scale9Enabled_);
    cloneSubNodes(this, copy, withCallbacks, withPlainChildren);
    return copy;
}

// ---- Loading ----

bool DQSpriteImageView::initWithFile(const std::string& file, bool premultiply) {
    return initWithFile(file, Rect(), premultiply);
}

bool DQSpriteImageView::initWithFile(const std::string& file, const Rect& rect, bool premultiply) {
    if (!init()) return false;
    const DecodeScope decoding(premultiply);
    const bool found = picture_->initWithFile(file, rect);
    // loadTextureAfter stands first so that name, flag and size are set even when the picture was
    // not found.
    return loadTextureAfter(file) && found;
}

void DQSpriteImageView::loadSpriteTexture(bool /*async*/) {
    if (isSpriteLoaded()) return;
    setSpriteLoaded(true);

    // The old picture goes only once the new one is there.
    const std::string& file = getSpriteFileName();
    // Called from the overload that takes a file, this decodes while that method's DecodeScope is
    // still open. On failure the old child stays.
    if (!TextureCache::instance().addImage(file)) return;
    initScale9Sprite();
    picture_->initWithFile(file);
    loadTextureAfter(file);
}

bool DQSpriteImageView::loadTextureAfter(const std::string& file) {
    setSpriteLoaded(true);
    setSpriteFileName(file);
    // The base setContentSize is called by name: the override would record the picture's size as
    // one given by the caller, and keepContentSize would then make it final.
    if (isSizeFinal()) {
        DQSprite::setContentSize(givenSize_);
        refreshScale9Sprite();
    } else {
        DQSprite::setContentSize(picture_->getContentSize());
    }
    picture_->setColor(kWhite);
    picture_->setOpacity(kOpaque);
    return true;
}

// givenSize_ is left alone, so a final size comes back with the next load.
void DQSpriteImageView::loadLazySpriteTexture() {
    picture_->initWithFile(kPlaceholderFile);
    DQSprite::setContentSize(picture_->getContentSize());
    setSpriteLoaded(false);
}

// ---- The nine-slice sprite ----

void DQSpriteImageView::initScale9Sprite() {
    if (picture_) picture_->removeFromParent();
    picture_ = NineSlice::create();
    // With its anchor in the corner, the child covers the view from the origin whatever its size.
    picture_->setAnchorPoint({0, 0});
    picture_->setScale9Enabled(scale9Enabled_);
    picture_->setCapInsets(capInsets_);
    picture_->setCascadesColor(true);
    picture_->setCascadesOpacity(true);
    getProtectedNode()->addChild(picture_);
}

// With nine-slice on, the child takes the view's size at scale 1, so its caps are not stretched.
// Otherwise it keeps its original size and is scaled: 50 x 20 in a view of 100 x 60 gives 2 and 3.
// An empty picture is not scaled, which avoids dividing by zero.
void DQSpriteImageView::refreshScale9Sprite() {
    if (!picture_) return;

    const Size size = getContentSize();
    if (scale9Enabled_) {
        picture_->setScale(1);
        picture_->setContentSize(size);
        return;
    }
    const Size original = picture_->getOriginalSize();
    picture_->setContentSize(original);
    if (original.width > 0 && original.height > 0) {
        picture_->setScale(size.width / original.width, size.height / original.height);
    }
}

// With keepContentSize on, 100 x 60 followed by 80 x 80 stays 100 x 60. An empty size does not
// count as given, so the next one is still accepted.
void DQSpriteImageView::setContentSize(Size size) {
    if (!isSizeFinal()) {
        givenSize_ = size;
        DQSprite::setContentSize(size);
    }
    refreshScale9Sprite();
}

void DQSpriteImageView::setScale9Enabled(bool enabled) {
    scale9Enabled_ = enabled;
    picture_->setScale9Enabled(enabled);
    refreshScale9Sprite();
}

void DQSpriteImageView::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    picture_->setCapInsets(insets);
}

void DQSpriteImageView::setBlendFunc(const BlendFunc& blend) {
    if (picture_) picture_->setBlendFunc(blend);
}

void DQSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
    picture_->setGray(gray);
    DQSprite::setGrayEnabled(gray, recursive);
}
