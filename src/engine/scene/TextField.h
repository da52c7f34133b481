#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/scene/Label.h"

namespace engine {

class TextField;

/// Is asked before each edit of a text field. Answering true refuses the edit.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onTextFieldInsertText(TextField* sender, const char* text, size_t length) = 0;
    virtual bool onTextFieldDeleteBackward(TextField* sender, const char* deletedText, size_t length) = 0;
};

/// One line of text that the player types. While it is empty it shows its placeholder, in grey.
class TextField : public Label, public TextReceiver {
public:
    /// `fontName` is a TrueType file on the search paths; any other name gives the system font.
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    /// The typed text, never the placeholder.
    const std::string& getString() const override { return typed_; }
    void setString(const std::string& text) override;
    /// In characters, not bytes.
    int getCharCount() const { return getStringLength(); }
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(const std::string& text);
    void setTextColor(Color4 color) override;

    /// Not owned.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    /// Opens the keyboard and takes what is typed, until it is detached or destroyed or another field is attached.
    void openKeyboard();
    void closeKeyboard();

    /// Input ends at its first line feed, which is offered to the delegate by itself and, unless it is refused,
    /// closes the keyboard.
    void insertText(const std::string& text) override;
    void deleteBackward() override;

private:
    void showTypedOrPlaceholder();

    std::string typed_;
    std::string placeholder_;
    Color4 typedColor_{255, 255, 255, 255};
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace engine
