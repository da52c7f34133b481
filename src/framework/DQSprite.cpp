/*
 * Manages a sprite's picture through a recorded name, a loaded flag and a flag that marks the name
 * as a sprite frame's. Loading by name resets the loaded flag and hands over to
 * loadSpriteTexture(bool), which sets it again before any work starts. A frame name is resolved on
 * the spot, while a file's texture reaches asyncLoadCallback, either at once or later from the
 * texture cache. The suffix methods and setEnabled only work out a name and then take the same
 * path. Because the init methods run again on a live sprite, Look carries the appearance across
 * such a swap.
 */
#include "framework/DQSprite.h"

#include "bridge/DQUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

using namespace engine;

// The header declares these instantiations extern, so they have to be emitted here for the program
// to link.
template class DQNode<Sprite>;
template class DQProtectedHost<Sprite>;

namespace {

/// What a new picture must not change.
struct Look {
    explicit Look(const Sprite& sprite)
        : anchor(sprite.getAnchorPoint()),
          color(sprite.getColor()),
          opacity(sprite.getOpacity()),
          flippedX(sprite.isFlippedX()),
          flippedY(sprite.isFlippedY()) {}

    void giveTo(Sprite& sprite) const {
        sprite.setAnchorPoint(anchor);
        sprite.setOpacity(opacity);
        sprite.setColor(color);
        sprite.setFlippedX(flippedX);
        sprite.setFlippedY(flippedY);
    }

    Vec2 anchor;
    Color3 color;
    std::uint8_t opacity;
    bool flippedX;
    bool flippedY;
};

}  // namespace

// The switch belongs to Image as a whole, so it affects other decoding done meanwhile. The
// destructor turns premultiplying on instead of restoring an earlier state, so two scopes that
// turn it off must not be nested.
DQSprite::DecodeScope::DecodeScope(bool premultiply) : premultiply_(premultiply) {
    if (!premultiply_) Image::setPremultiplyAlphaOff();
}

DQSprite::DecodeScope::~DecodeScope() {
    if (!premultiply_) Image::setPremultiplyAlphaOn();
}

// ---- Creating ----

DQSprite* DQSprite::create() { return makeAndInit<DQSprite>(); }

DQSprite* DQSprite::create(const std::string& file, bool premultiply) {
    auto* sprite = make<DQSprite>();
    return sprite->initWithFile(file, premultiply) ? sprite : nullptr;
}

DQSprite* DQSprite::spriteWithoutLoad(const std::string& file) {
    DQSprite* sprite = create();
    // create() leaves the sprite marked as loaded. This call clears the mark; without it a later
    // loadSpriteTexture would return at once.
    sprite->loadLazySpriteTexture();
    sprite->fileName_ = file;
    return sprite;
}

DQSprite* DQSprite::createWithTexture(Texture* texture, const char* file) {
    auto* sprite = make<DQSprite>();
    if (!sprite->initWithTexture(texture)) return nullptr;
    if (file) sprite->fileName_ = file;
    return sprite;
}

DQSprite* DQSprite::createWithSpriteFrame() {
    DQSprite* sprite = create();
    sprite->isFrameName_ = true;
    return sprite;
}

DQSprite* DQSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<DQSprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

DQSprite* DQSprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = make<DQSprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

bool DQSprite::initWithFile(const std::string& file, bool premultiply) {
    loaded_ = true;
    fileName_ = file;
    // The scope lasts until the return expression has been evaluated, so it covers the decoding in
    // the base class.
    const DecodeScope decoding(premultiply);
    return Sprite::initWithFile(file);
}

bool DQSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiply) {
    loaded_ = true;
    fileName_ = file;
    const DecodeScope decoding(premultiply);
    return Sprite::initWithFile(file, rect);
}

bool DQSprite::initWithSpriteFrameName(const std::string& name) {
    fileName_ = name;
    return Sprite::initWithSpriteFrameName(name);
}

bool DQSprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    loaded_ = true;
    isFrameName_ = true;
    return Sprite::initWithSpriteFrame(frame);
}

DQSprite* DQSprite::clone(bool withCallbacks, bool withPlainChildren) {
    DQSprite* copy = DQSprite::create();
    // The texture comes first, because initialising the copy again later would undo the look it is
    // given below. A sprite that is not loaded passes on its placeholder, name and flag, so the
    // copy can still load the picture.
    if (getTexture()) copy->initWithTexture(getTexture());
    copy->fileName_ = fileName_;
    copy->loaded_ = loaded_;
    copy->isFrameName_ = isFrameName_;

    copyProperties(this, copy, withCallbacks);
    Look(*this).giveTo(*copy);
    copy->setBlendFunc(getBlendFunc());
    cloneContentsTo(copy, withCallbacks, withPlainChildren);
    return copy;
}

// ---- Loading ----

void DQSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiply) {
    fileName_ = file;
    // Without this the overload below would take the new picture for one already loaded.
    loaded_ = false;
    // A background decode may run after this scope has ended, so the switch could not cover it and
    // is left alone.
    const DecodeScope decoding(premultiply || async);
    loadSpriteTexture(async);
}

void DQSprite::loadSpriteTexture(bool async) {
    if (loaded_) return;
    // Set before the load, so that a second call during a background load does not start another.
    loaded_ = true;

    if (isFrameName_) {
        const Look look(*this);
        initWithSpriteFrameName(fileName_);
        look.giveTo(*this);
    } else if (async) {
        loadInBackground();
    } else {
        asyncLoadCallback(TextureCache::instance().addImage(fileName_), false);
    }
}

void DQSprite::loadInBackground() {
    // The file name is captured by value. If a.png is requested and then b.png, the arrival of
    // a.png finds another name recorded and passes null, which only gives up its reference.
    const auto onLoaded = [this, file = fileName_](Texture* texture) {
        // The sprite may have been given another picture, or unloaded, while this one was on its way.
        const bool stillWanted = loaded_ && fileName_ == file;
        asyncLoadCallback(stillWanted ? texture : nullptr, true);
    };
    // Taken before the request, so the reference exists even if a callback runs within the call.
    // Both callbacks capture a bare this and rely on it.
    retain();
    TextureCache::instance().addImageAsync(fileName_, onLoaded, [this] { asyncLoadFailCallback(); });
}

// Null leaves the old picture in place. The release comes last, since it may destroy the sprite.
void DQSprite::asyncLoadCallback(Texture* texture, bool releaseSprite) {
    if (texture) {
        const Look look(*this);
        initWithTexture(texture);
        look.giveTo(*this);
    }
    if (releaseSprite) release();
}

void DQSprite::asyncLoadFailCallback() { release(); }

void DQSprite::loadLazySpriteTexture() {
    // The base version is called by name, because the override would record the placeholder as the
    // sprite's file and mark it as loaded.
    Sprite::initWithFile(kPlaceholderFile);
    loaded_ = false;
}

// The recorded name stays, so loadSpriteTexture(bool) can bring the picture back. A background
// load that arrives after this is turned down, as loaded_ is false.
void DQSprite::unloadSpriteTexture() {
    if (!loaded_) return;
    const Vec2 anchor = getAnchorPoint();
    loadLazySpriteTexture();
    setAnchorPoint(anchor);
}

// ---- Variants ----

void DQSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) {
    if (suffix.starts_with(kWholeFileName)) {
        loadSpriteTexture(fileName, async, true);
    } else if (!fileName_.empty()) {
        showVariant(DQUtils::addFileSuffix(fileName_, suffix, fileName), async);
    }
}

void DQSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (suffix.starts_with(kWholeFileName)) {
        // A clone has no normal file name, and would forget the one it shows.
        if (!getNormalFileName().empty()) loadSpriteTexture(getNormalFileName(), async, true);
    } else if (!fileName_.empty()) {
        showVariant(DQUtils::removeFileSuffix(fileName_, suffix), async);
    }
}

// A name that comes out unchanged costs no reload.
void DQSprite::showVariant(const std::string& file, bool async) {
    if (file != fileName_) loadSpriteTexture(file, async, true);
}

void DQSprite::setEnabled(bool enabled, bool recursive) {
    DQBase::setEnabled(enabled, recursive);

    const Variant& disabled = getDisabledVariant();
    // Without a disabled suffix only the state changes, not the picture.
    if (!disabled.suffix) return;
    if (enabled) {
        loadSpriteTextureRemoveSuffix(*disabled.suffix, false);
    } else {
        loadSpriteTextureAddSuffix(*disabled.suffix, disabled.fileName, false);
    }
}

// ---- Reading ----

Rect DQSprite::getContentRectInWorld() const { return getNodeToWorld().apply(getContentRectInNode()); }

void DQSprite::describe(NodeInfo& info) const {
    DQProtectedHost::describe(info);
    if (!fileName_.empty()) info.picture = fileName_;
}
