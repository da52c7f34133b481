#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "framework/DQProtectedHost.h"

extern template class DQNode<engine::Sprite>;
extern template class DQProtectedHost<engine::Sprite>;

/// The touchable sprite. It remembers which file its picture comes from, so the picture can be swapped, loaded late
/// or in the background, and unloaded again.
///
/// `premultiply` is true for ordinary pictures, and false for those saved from a render texture, whose colours are
/// multiplied by alpha already.
class DQSprite : public DQProtectedHost<engine::Sprite> {
public:
    /// The creators answer null when the picture cannot be loaded.
    static DQSprite* create();
    static DQSprite* create(const std::string& file, bool premultiply = true);
    static DQSprite* spriteWithFile(const std::string& file) { return create(file); }
    /// Shows the placeholder until `loadSpriteTexture` is called.
    static DQSprite* spriteWithoutLoad(const std::string& file);
    /// The file name is only recorded.
    static DQSprite* createWithTexture(engine::Texture* texture, const char* file = nullptr);
    /// Empty; the names it is given later are those of sprite frames.
    static DQSprite* createWithSpriteFrame();
    static DQSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static DQSprite* createWithSpriteFrameName(const std::string& name);

    virtual bool initWithFile(const std::string& file, bool premultiply = true);
    virtual bool initWithFile(const std::string& file, const engine::Rect& rect, bool premultiply = true);
    virtual bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(engine::SpriteFrame* frame) override;

    /// Swaps the picture. The sprite takes the new picture's size and the standard program, and keeps the rest. When
    /// the file cannot be loaded the old picture stays. A background load always premultiplies.
    virtual void loadSpriteTexture(const std::string& file, bool async = false, bool premultiply = true);
    /// Keeps a literal file name from being taken for the flag of the form below.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string(file)); }
    /// Loads the recorded picture, unless that was done or asked for already.
    void loadSpriteTexture(bool async) override;
    /// Goes back to the placeholder.
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    const std::string& getSpriteFileName() const { return fileName_; }
    /// Only records the name.
    void setSpriteFileName(const std::string& file) { fileName_ = file; }
    bool isSpriteLoaded() const { return loaded_; }

    engine::Size getContentScaleSize() const override { return getContentSize() * getScale(); }
    engine::Rect getContentRectInNode() const override { return {{}, getContentSize()}; }
    engine::Rect getContentRectInWorld() const override;

    /// Also shows the disabled picture, when there is one.
    void setEnabled(bool enabled, bool recursive = false) override;
    /// The copy is a plain DQSprite of the whole texture.
    DQSprite* clone(bool withCallbacks, bool withPlainChildren) override;
    DQInstanceType getDQInstanceType() const override { return DQInstanceType::Sprite; }
    void describe(engine::NodeInfo& info) const override;

protected:
    static constexpr const char* kPlaceholderFile = "base/none.png";

    /// While it lives, files are decoded as stored unless `premultiply` is set.
    class DecodeScope {
    public:
        explicit DecodeScope(bool premultiply);
        ~DecodeScope();
        DecodeScope(const DecodeScope&) = delete;
        DecodeScope& operator=(const DecodeScope&) = delete;

    private:
        bool premultiply_;
    };

    /// Shows the placeholder and marks the sprite as not loaded.
    virtual void loadLazySpriteTexture();
    /// The two ends of a load. A background load holds a reference to the sprite, which they give up.
    virtual void asyncLoadCallback(engine::Texture* texture, bool releaseSprite);
    virtual void asyncLoadFailCallback();

    void setSpriteLoaded(bool loaded) { loaded_ = loaded; }

private:
    void loadInBackground();
    void showVariant(const std::string& file, bool async);

    std::string fileName_;
    bool loaded_ = true;
    bool isFrameName_ = false;
};
