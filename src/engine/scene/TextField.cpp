/*
 * Keeps the typed text apart from what the label shows, and turns keyboard input into edits of it.
 * Changes of text, placeholder or colour end in showTypedOrPlaceholder, which hands the matching
 * text and colour to the Label base. Keyboard edits pass the delegate first, if there is one, and
 * then go through setString.
 */
#include "engine/scene/TextField.h"

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr Color4 kPlaceholderColor = withAlpha(kGray);

// In UTF-8, each byte of a character after its first has the form 10xxxxxx.
bool continuesACharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    auto* field = makeAndInit<TextField>();
    field->setTrueTypeConfig({Files::instance().exists(fontName) ? fontName : "", fontSize});
    field->setPlaceholder(placeholder);
    return field;
}

void TextField::setString(const std::string& text) {
    typed_ = text;
    showTypedOrPlaceholder();
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    showTypedOrPlaceholder();
}

void TextField::setTextColor(Color4 color) {
    typedColor_ = color;
    showTypedOrPlaceholder();
}

void TextField::showTypedOrPlaceholder() {
    // The calls name Label because the overrides here would call this method again without end.
    Label::setString(typed_.empty() ? placeholder_ : typed_);
    Label::setTextColor(typed_.empty() ? kPlaceholderColor : typedColor_);
}

void TextField::openKeyboard() { TextInput::instance().attach(this); }

void TextField::closeKeyboard() { TextInput::instance().detach(this); }

void TextField::insertText(const std::string& text) {
    // The delegate may drop the last other reference to the field.
    const Ref<TextField> keepAlive(this);
    const auto accepts = [this](const std::string& input) {
        return !delegate_ || !delegate_->onTextFieldInsertText(this, input.c_str(), input.size());
    };

    const size_t lineFeed = text.find('\n');
    // "ab\ncd" adds "ab", offers the line feed and drops "cd"; without a line feed the whole text
    // is taken.
    const std::string line = text.substr(0, lineFeed);
    if (!line.empty() && accepts(line)) setString(typed_ + line);
    if (lineFeed != std::string::npos && accepts("\n")) closeKeyboard();
}

void TextField::deleteBackward() {
    if (typed_.empty()) return;

    const Ref<TextField> keepAlive(this);
    size_t last = typed_.size() - 1;
    while (last > 0 && continuesACharacter(typed_[last])) --last;

    const std::string deleted = typed_.substr(last);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    setString(typed_.substr(0, last));
}

}  // namespace engine
