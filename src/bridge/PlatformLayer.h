#pragma once

#include <string>

/// The other side of the bridge: all that the game knows of the device it runs on.
///
/// A host installs one before the game launches. Every call, in either direction, is made on the main thread, and
/// texts are UTF-8. BridgeCodes.h says what each code means.
class PlatformLayer {
public:
    /// Uninstalls the layer if it is the current one.
    virtual ~PlatformLayer();

    /// Called when the game wants something done and needs no answer.
    virtual void perform(int code, const std::string& text) = 0;

    /// Called when the game needs an answer at once. An empty text means "I don't know".
    virtual std::string answer(int code, const std::string& text) = 0;

    /// Called when the game wants something done whose result comes later, as a report.
    virtual void request(int code, int requestNumber, const std::string& text) = 0;

    /// The host calls this with a result or an event, between frames and also while the frame loop is stopped.
    /// Never from inside one of the three calls above.
    static void report(int result, const std::string& text, int type);

    /// Makes `layer`, which stays the caller's, the one the game talks to. With none, calls go nowhere.
    static void install(PlatformLayer* layer);
    static PlatformLayer* current();
};
