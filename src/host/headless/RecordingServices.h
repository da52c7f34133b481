#pragma once

#include <map>
#include <utility>

#include "bridge/BridgeCodes.h"
#include "host/LocalServices.h"

/// The headless platform layer: it notes every call, opens nothing, and keeps its albums inside the save folder.
///
/// Left alone it behaves as the desktop does for a patient player: a video plays to its end and is rewarded, and a
/// dialog gets its first button. A test may choose otherwise, and may send any report with PlatformLayer::report().
class RecordingServices : public LocalServices {
public:
    /// An action code and its text.
    using Call = std::pair<int, std::string>;

    void perform(int code, const std::string& text) override;
    std::string answer(int code, const std::string& text) override;
    void request(int code, int requestNumber, const std::string& text) override;

    /// The calls since the last take, oldest first.
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> takeCalls() { return std::exchange(calls_, {}); }
    /// The texts of those calls that have this code.
    std::vector<std::string> textsSent(int code) const;
    int lastRequestNumber() const { return lastRequestNumber_; }

    /// From now on a call with this code is only noted, and a question gets this answer.
    void setAnswer(int code, std::string answer = {}) { answers_[code] = std::move(answer); }
    /// The DialogButton that dialogs get from now on.
    void setDialogButton(int button) { dialogButton_ = button; }
    /// The texts of the dialogs shown since the last take, oldest first.
    const std::vector<std::string>& dialogs() const { return dialogs_; }
    std::vector<std::string> takeDialogs() { return std::exchange(dialogs_, {}); }

private:
    std::string picturesFolder() const override;
    void openLink(const std::string& /*link*/) override {}
    void writeMail(const Mail& /*mail*/) override {}
    void sharePicture(const std::string& /*path*/) override {}
    int showDialog(const Dialog& dialog) override;

    std::vector<Call> calls_;
    std::vector<std::string> dialogs_;
    std::map<int, std::string> answers_;
    int lastRequestNumber_ = 0;
    int dialogButton_ = DialogButton::kFirst;
};
