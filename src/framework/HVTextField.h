#pragma once

#include <string>
#include <vector>

#include "engine/scene/TextField.h"
#include "framework/DQLayer.h"

namespace engine {
class Sprite;
}

/// One line of text input with a blinking cursor, placed by its middle. A tap opens the keyboard and the owner closes
/// it. A text longer than the field slides left, so that its end stays in view.
class HVTextField : public DQLayer, public engine::TextFieldDelegate {
public:
    /// Typing is refused once the text has this many characters.
    static constexpr int kMaxLength = 14;

    /// Null when the text field cannot be made.
    static HVTextField* textFieldWithPlaceHolder(engine::Size size, const std::string& placeholder,
                                                 const std::string& fontName, float fontSize);
    virtual bool initWithPlaceHolder(engine::Size size, const std::string& placeholder, const std::string& fontName,
                                     float fontSize);
    ~HVTextField() override;

    /// Holds the typed text, its character count and its colour.
    engine::TextField* getTextField() const { return textField_; }
    void setString(const std::string& text);

    /// Both of these empty the text and the placeholder.
    void openIME();
    void closeIME();

    void setBgColor(engine::Color4 color);
    void setBorderColor(engine::Color4 color, int width);
    void setCursor(int height, int width);
    /// Puts the cursor behind the text, sliding both into view.
    void resetCursorPosition();

    void onTextFieldClicked(engine::Node* node, DQTouchEvent* event);
    bool onTextFieldInsertText(engine::TextField* sender, const char* text, size_t length) override;
    bool onTextFieldDeleteBackward(engine::TextField* sender, const char* deletedText, size_t length) override;
    void describe(engine::NodeInfo& info) const override;

private:
    void clearText();
    void followEdit();
    engine::Node* addPanel(engine::Color4 color, const engine::Rect& rect, int z);

    engine::Size size_;
    engine::Ref<engine::TextField> textField_;
    engine::Ref<engine::Sprite> cursor_;
    engine::Ref<engine::Node> background_;
    std::vector<engine::Ref<engine::Node>> borders_;
};
