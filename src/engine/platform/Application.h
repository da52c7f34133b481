#pragma once

#include "engine/io/Store.h"

namespace engine {

/// The bits per pixel a game wants of its drawing surface.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

/// The custom event that follows `willEnterForeground`, for nodes that must make their GL objects anew.
inline constexpr const char* kForegroundEvent = "event_come_to_foreground";

/// A game, as its host sees it. The base class is a game that shows nothing.
class Application {
public:
    virtual ~Application() = default;

    /// Asked once, before the drawing surface exists.
    virtual ContextAttributes contextAttributes() const { return {}; }

    /// What the game writes under each key of the store, asked once before the store opens. The base class names no
    /// key, so that every row is read as far as the bound of rows that the game does not write.
    virtual Store::Budget storeBudget() const { return {}; }

    /// Called once, when the surface, the view's frame size, the files, the store and the mixer are ready and before
    /// the first frame. Answering false ends the program.
    virtual bool didFinishLaunching() { return true; }

    /// Called when the game goes out of sight. It may be killed from here on without further notice.
    virtual void didEnterBackground() {}

    /// Called when the game comes back into sight; never without a `didEnterBackground` before it.
    virtual void willEnterForeground() {}
};

}  // namespace engine
