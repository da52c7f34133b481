#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "host/Options.h"
#include "host/WaitingCard.h"

class LocalServices;

/// What every host does: it prepares the engine, launches an application, tells it when it goes out of sight, and
/// leaves the store committed. One host runs at a time.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Each does nothing when the game is there already. Going to the background cancels the touches that are down.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Ends the game and commits the store. The engine is then ready for another launch.
    void stop();

    /// What stands in for a rewarded video, made when first needed.
    WaitingCard& waitingCard();

protected:
    Host() = default;
    ~Host() { stop(); }

    /// Opens the save folder and the window. Like `launch`, it leaves a line for the player in `error` on failure.
    bool prepare(const Options& options, engine::Window::Kind kind, std::unique_ptr<engine::Application> application,
                 std::string& error);
    /// `services` is the game's platform layer until `stop`.
    bool launch(LocalServices& services, std::string& error);

    /// Hands the game the platform's reports. Called before each frame, whether or not the loop is running.
    void deliverReports();
    /// Draws what the player sees while the loop is stopped: the scene as it stands, or the waiting card.
    void drawStill();
    /// A finger lifted at a world point while the waiting card shows: on its way back, the video closes unrewarded.
    /// The game behind the card takes no touches meanwhile.
    void tapWaitingCard(engine::Vec2 point);

    engine::Window& window() { return *window_; }

private:
    void wakeApplicationIfDue();
    /// When progress stops being saved, the player hears of it and why, once until it is saved again; the log names
    /// each failed commit.
    void tellOfUnsavedProgress();

    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::Window> window_;
    LocalServices* services_ = nullptr;
    std::optional<WaitingCard> waitingCard_;
    bool inBackground_ = false;
    bool applicationIsAsleep_ = false;  ///< It was told of the background, and not yet of the return.
    bool toldOfUnsavedProgress_ = false;
};
