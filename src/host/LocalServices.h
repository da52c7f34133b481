#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bridge/PlatformLayer.h"

/// The platform layer of the hosts that live in the game's own process. It reads the bridge's texts, keeps the order
/// of reports, and leaves to a subclass only what reaches outside the game.
///
/// There is no store, more-games service, advertiser, camera or recorder here. A rewarded video is a short wait.
class LocalServices : public PlatformLayer {
public:
    static constexpr double kVideoSeconds = 5;

    void perform(int code, const std::string& text) override;
    std::string answer(int code, const std::string& text) override;
    void request(int code, int requestNumber, const std::string& text) override;

    /// Delivers the reports that are due. The host calls it before each frame, also while the frame loop is stopped.
    virtual void pump();
    /// Forgets what is under way, because the game that asked for it has ended.
    void abandon();

    /// While this is true the frame loop is stopped, and no new touch or key reaches the game.
    bool isVideoPlaying() const { return videoStartedAt_.has_value(); }
    /// For how long the video has been playing.
    double getVideoSeconds() const;
    /// Ends a playing video ahead of its time.
    void closeVideo(bool rewarded);
    /// Shows the player a message of the host's own, with an OK button, at the next pump().
    void tell(const std::string& title, const std::string& text);

    struct Mail {
        std::string recipient;
        std::string subject;
        std::string body;
        std::string attachment;
    };

    struct Dialog {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;
    };

protected:
    /// The folder that holds the albums, ending in "/"; empty when there is none.
    virtual std::string picturesFolder() const = 0;

    /// These return at once. Their texts are as the game sent them: nothing is escaped.
    virtual void openLink(const std::string& link) = 0;
    virtual void writeMail(const Mail& mail) = 0;
    virtual void sharePicture(const std::string& path) = 0;

    /// Called from pump(), so it may wait for the player. Answers a DialogButton.
    virtual int showDialog(const Dialog& dialog) = 0;

private:
    std::string makeAlbumFolder(const std::string& album) const;
    void reportLater(int result, const std::string& text, int type);
    void showDialogLater(Dialog dialog, std::optional<int> answeredCode = {});
    void startVideo();

    /// What the next pump() does. A report must never reach the game inside the call that caused it.
    std::deque<std::function<void()>> later_;
    std::optional<double> videoStartedAt_;
};
