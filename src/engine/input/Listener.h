#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// What the event dispatcher calls. Make one with `make<...>()`, set the handlers you need and add it.
class Listener : public Object {
public:
    enum class Kind { Touch, MultiTouch, Key, Custom };

    bool isRegistered() const { return registration_ != 0; }

protected:
    explicit Listener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;

    Kind kind_;
    Node* node_ = nullptr;
    int priority_ = 0;
    unsigned registration_ = 0;
};

/// Hears touches one by one. It claims a touch by answering true to `began`, and then hears the rest of it.
class TouchListener : public Listener {
public:
    TouchListener() : Listener(Kind::Touch) {}

    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
    /// Whether a touch that it claims is kept from the listeners below.
    bool swallows = false;
};

/// Hears the touches that no one-by-one listener claimed.
class MultiTouchListener : public Listener {
public:
    MultiTouchListener() : Listener(Kind::MultiTouch) {}

    std::function<void(const std::vector<Touch>&)> began, moved, ended, cancelled;
};

enum class Key { Back = 6, Menu = 18 };

/// Hears every released key; no listener can keep one from the others.
class KeyListener : public Listener {
public:
    KeyListener() : Listener(Kind::Key) {}

    std::function<void(Key)> released;
};

/// Hears the custom events of one name. What the data points to depends on the event.
class CustomListener : public Listener {
public:
    CustomListener(std::string eventName, std::function<void(const void* data)> handler)
        : Listener(Kind::Custom), name(std::move(eventName)), received(std::move(handler)) {}

    const std::string name;
    std::function<void(const void* data)> received;
};

}  // namespace engine
