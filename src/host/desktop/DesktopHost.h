#pragma once

#include <SDL_events.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Host.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/DesktopServices.h"

/// Runs the game in a window, in real time and with sound. Minimising the window is going to the background; closing
/// it, SIGTERM, SIGINT and SIGHUP all end the game cleanly.
class DesktopHost : public Host {
public:
    /// Holds the log back until `start`, so that a refusal to start is not buried among debug lines.
    DesktopHost();
    ~DesktopHost();

    /// Opens the window and launches the application. On failure `error` is a line for the player.
    bool start(const Options& options, std::unique_ptr<engine::Application> application, std::string& error);

    /// Runs frames until the game or the player ends it.
    void run();
    /// One turn of that loop: the events that have come in, then a frame.
    void runOnce();

private:
    void releaseLog(bool withDebugLines);
    void decorateWindow();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void showFrame();
    void waitForNextFrame();

    std::vector<std::pair<std::string, std::string>> heldLog_;  ///< Tags and lines.
    std::optional<DesktopInput> input_;
    std::optional<DesktopServices> platform_;
    double nextFrameTime_ = 0;
    bool needsRedraw_ = false;
};
