#pragma once

#include "framework/DQSprite.h"

namespace engine {
class NineSlice;
}

/// A sprite whose picture is stretched to its content size, evenly or with nine-slice caps.
///
/// The picture is a nine-slice sprite in the protected node, made anew by every load and always at once. Flips and
/// sprite frames do not reach it, and its blend function and grey look last until the next load.
class DQSpriteImageView : public DQSprite {
public:
    static DQSpriteImageView* create();
    /// Null when the picture cannot be loaded.
    static DQSpriteImageView* create(const std::string& file, bool premultiply = true);

    bool init() override;
    bool initWithFile(const std::string& file, bool premultiply = true) override;
    bool initWithFile(const std::string& file, const engine::Rect& rect, bool premultiply = true) override;
    using DQSprite::loadSpriteTexture;
    void loadSpriteTexture(bool async) override;

    void setContentSize(engine::Size size) override;
    /// On, the first size the view is given is final: later sizes and pictures do not change it.
    void keepContentSize(bool keeps) { keepsContentSize_ = keeps; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9Enabled_; }
    void setCapInsets(const engine::Rect& insets);
    const engine::Rect& getCapInsets() const { return capInsets_; }

    void setBlendFunc(const engine::BlendFunc& blend) override;
    void setGrayEnabled(bool gray, bool recursive = false) override;
    /// The copy is a plain DQSpriteImageView.
    DQSpriteImageView* clone(bool withCallbacks, bool withPlainChildren) override;

protected:
    void loadLazySpriteTexture() override;
    /// The view's own sprite never shows a texture.
    void asyncLoadCallback(engine::Texture* /*texture*/, bool /*releaseSprite*/) override {}
    /// The common end of every load.
    virtual bool loadTextureAfter(const std::string& file);

    /// Replaces the nine-slice sprite by an empty one.
    void initScale9Sprite();
    /// Fits it to the content size.
    void refreshScale9Sprite();

private:
    bool isSizeFinal() const { return keepsContentSize_ && givenSize_ != engine::Size(); }

    engine::Ref<engine::NineSlice> picture_;
    engine::Rect capInsets_;
    engine::Size givenSize_;
    bool scale9Enabled_ = false;
    bool keepsContentSize_ = false;
};
