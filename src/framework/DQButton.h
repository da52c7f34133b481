#pragma once

#include <string>

#include "framework/DQSpriteImageView.h"

namespace engine {
class Label;
}

/// An image button: a picture with an optional title, a click sound and a few ways of moving.
///
/// Its animations are relative to the saved scale, which is taken when the button comes on screen. Whoever scales a
/// button after that calls `saveCurrentScale()`.
class DQButton : public DQSpriteImageView {
public:
    enum class ClickAniType {
        None = 0,
        Pulse = 1,        ///< Throbs after a click, and drops further clicks meanwhile.
        PressSquash = 2,  ///< Squashes under the finger and bounces back.
    };
    /// What the button does while nobody touches it.
    enum class NormalAniType { None = 0, Pulse = 1, Breathe = 2, Squash = 3 };

    static DQButton* create();
    /// Null when the picture cannot be loaded.
    static DQButton* create(const std::string& file);
    DQButton();

    /// What buttons made from now on start with.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& name) { s_defaultClickSoundName = name; }

    void setClickAniType(ClickAniType type);
    virtual ClickAniType getClickAniType() const { return clickAniType_; }
    void setNormalAniType(NormalAniType type);
    virtual NormalAniType getNormalAniType() const { return normalAniType_; }
    /// An effect key; empty plays nothing.
    virtual void setClickSoundName(const std::string& name) { clickSoundName_ = name; }
    virtual const std::string& getClickSoundName() const { return clickSoundName_; }

    /// Starts the click pulse; false while one is running.
    bool playClickAniScale();
    /// Starts the idle animation anew.
    void playNormalAni();
    /// Bobs up and down for attention, until the next click pulse.
    void playJumpAni();

    /// An empty title is hidden.
    void setTitle(const std::string& text);
    /// These two make the title, and do nothing when there is one already.
    void setTitle(const std::string& text, const std::string& fontFile, float fontSize, engine::Color3 color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize, engine::Color3 color);
    void setTitleFont(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(engine::Color3 color);
    /// Null until a title has been set.
    engine::Label* getTitleControl() const { return title_; }

    bool doEventTouchAble(engine::Node* node, DQTouchEvent* event) override;
    bool doEventWillMoveTo(engine::Node* node, DQTouchEvent* event) override;
    void doEventClick(engine::Node* node, DQTouchEvent* event) override;
    void doEventTouchEnded(engine::Node* node, DQTouchEvent* event) override;
    void onEnterTransitionDidFinish() override;
    void describe(engine::NodeInfo& info) const override;

private:
    engine::Action* swell(float duration, float factor) const;
    engine::Action* throb(float second, float third) const;
    engine::Action* makeIdleAnimation() const;
    void squash();
    void unsquash();
    void bounce(engine::Action* animation);

    /// The title, made empty and hidden when there is none.
    engine::Label* checkLabelControl();
    void adoptTitle(engine::Label* label, engine::Color3 textColor);

    static inline ClickAniType s_defaultClickAniType = ClickAniType::None;
    static inline NormalAniType s_defaultNormalAniType = NormalAniType::None;
    static inline std::string s_defaultClickSoundName;

    engine::Ref<engine::Label> title_;
    ClickAniType clickAniType_ = s_defaultClickAniType;
    NormalAniType normalAniType_ = s_defaultNormalAniType;
    std::string clickSoundName_ = s_defaultClickSoundName;
    bool pressed_ = false;
};
