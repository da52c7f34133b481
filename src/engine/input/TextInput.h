#pragma once

#include <string>

namespace engine {

/// Something the player can type into.
class TextReceiver {
public:
    /// Typed text, in UTF-8. Return arrives as a line feed.
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;

protected:
    /// Detaches the receiver.
    virtual ~TextReceiver();
};

/// Connects the keyboard to one receiver at a time. A host shows its keyboard while one is attached.
class TextInput {
public:
    static TextInput& instance();

    void attach(TextReceiver* receiver) { receiver_ = receiver; }
    /// Does nothing unless it is the attached one.
    void detach(const TextReceiver* receiver);
    bool isAttached(const TextReceiver* receiver) const { return receiver_ == receiver; }
    bool isActive() const { return receiver_ != nullptr; }

    // For hosts.

    void insertText(const std::string& text);
    void deleteBackward();

private:
    TextReceiver* receiver_ = nullptr;
};

}  // namespace engine
