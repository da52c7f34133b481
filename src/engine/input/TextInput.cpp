/*
 * Passes typed text and deletions to the one attached receiver and drops them while there is none;
 * a receiver detaches itself on destruction, so `receiver_` is not left pointing at it.
 */
#include "engine/input/TextInput.h"

#include "engine/core/Object.h"

namespace engine {

TextReceiver::~TextReceiver() { TextInput::instance().detach(this); }

TextInput& TextInput::instance() {
    static TextInput input;
    return input;
}

void TextInput::detach(const TextReceiver* receiver) {
    if (isAttached(receiver)) receiver_ = nullptr;
}

void TextInput::insertText(const std::string& text) {
    const AutoreleaseScope scope;
    if (receiver_ && !text.empty()) receiver_->insertText(text);
}

void TextInput::deleteBackward() {
    const AutoreleaseScope scope;
    if (receiver_) receiver_->deleteBackward();
}

}  // namespace engine
