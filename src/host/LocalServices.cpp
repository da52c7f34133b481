/*
 * Turns the bridge's action codes, each with its fields packed into one text, into work that a
 * desktop can do itself. perform() starts something, answer() returns a text at once, and
 * request() leads to a dialog or a failure report. Dialogs and reports asked for through these
 * calls wait in later_ until pump() runs them, while links, mail and pictures go straight to the
 * subclass. A video is no more than a start time: pump() compares it with the clock and ends the
 * wait through closeVideo(), which the host can also call earlier.
 */
#include "host/LocalServices.h"

#include <utility>

#include "bridge/BridgeCodes.h"
#include "bridge/FolderListing.h"
#include "bridge/Settings.h"
#include "bridge/WireText.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/HostTexts.h"

using namespace engine;

namespace {

/// As device, store and channel. The game has no special rule for the name.
constexpr const char* kPlatformName = "Desktop";
constexpr const char* kGameName = "Velandra";

constexpr int kFailed = 0;
constexpr int kSucceeded = 1;

/// At least `count` fields; the missing ones are empty.
std::vector<std::string> fieldsOf(const std::string& text, char separator, size_t count) {
    // Grows the list only, so surplus fields are kept and callers may index up to count - 1
    // without a check.
    std::vector<std::string> fields = wire::fields(text, separator);
    if (fields.size() < count) fields.resize(count);
    return fields;
}

/// Reads "text" or "title|text", and buttons after them if there are any.
LocalServices::Dialog parseDialog(const std::string& text, std::vector<std::string> usualButtons) {
    // "Shop|Open now?|Sure|Later" gives the title "Shop" and the buttons "Sure" and "Later". With
    // "|Hello" the title is empty, so the game's name takes its place.
    const std::vector<std::string> fields = wire::fields(text, '|');
    if (fields.size() == 1) return {kGameName, text, std::move(usualButtons)};

    // Buttons in the text replace the usual ones as a whole; they are not added to them.
    if (fields.size() > 2) usualButtons.assign(fields.begin() + 2, fields.end());
    return {fields[0].empty() ? kGameName : fields[0], fields[1], std::move(usualButtons)};
}

/// The link of "title,message,link,flag". It is counted from the end, as a message may hold commas.
std::string ratingLink(const std::string& text) {
    // "Rate us,Nice, is it not,LINK,1" splits into five fields, and index 5 - 2 = 3 is the link.
    // The minimum of two fields keeps the index in range for a text without commas, which is then
    // taken as the link itself.
    const std::vector<std::string> fields = fieldsOf(text, ',', 2);
    return fields[fields.size() - 2];
}

// Each name is followed by a bar, the last one too: "a.png|b.png|". A folder that cannot be listed
// gives the same empty text as an empty one.
std::string listFolderText(const std::string& question) {
    const std::vector<std::string> fields = fieldsOf(question, '|', 2);
    std::string text;
    for (const std::string& name : listFolder(fields[0], fields[1]).value_or(std::vector<std::string>{})) {
        text += name + '|';
    }
    return text;
}

}  // namespace

// The text is split before the code is looked at, with at least four fields, so the cases index
// without checking. A code that is not listed does nothing and sends no report.
void LocalServices::perform(int code, const std::string& text) {
    const std::vector<std::string> fields = fieldsOf(text, '|', 4);
    switch (code) {
        // Takes the whole text, so a bar inside the link does not cut it short.
        case ActionCode::kOpenLink: openLink(text); break;
        case ActionCode::kShowForParents: openLink(fields[1]); break;
        case ActionCode::kPromptForRating: openLink(ratingLink(text)); break;
        case ActionCode::kSendMail: writeMail({fields[0], fields[1], fields[2], fields[3]}); break;
        case ActionCode::kSharePhoto: sharePicture(fields[1]); break;
        case ActionCode::kShowAward: showDialogLater(parseDialog(text, {hostText("ok")})); break;
        // Queued, because startVideo() reports at once and that report must not arrive inside this
        // call.
        case ActionCode::kPlayRewardVideo: later_.emplace_back([this] { startVideo(); }); break;
        case ActionCode::kRequestPermissions: reportLater(kSucceeded, "Y", ReportType::kPermissionsAnswered); break;
        case ActionCode::kLeave: reportLater(kSucceeded, "", ReportType::kQuit); break;
        default: break;
    }
}

// The caller gets its text on return, so nothing here goes through the queue. An unlisted code
// gives an empty text.
std::string LocalServices::answer(int code, const std::string& text) {
    switch (code) {
        case ActionCode::kTemporaryFolder: return Files::instance().writablePath();
        case ActionCode::kAlbumFolder: return makeAlbumFolder(text);
        case ActionCode::kListFolder: return listFolderText(text);
        case ActionCode::kLocalizedText: return hostText(text);
        case ActionCode::kFeedbackDetails: return Settings::kVersion;
        case ActionCode::kDeviceType:
        case ActionCode::kStoreName:
        case ActionCode::kChannel: return kPlatformName;
        case ActionCode::kAnnounceNativeVersion:
        case ActionCode::kHasPermissions: return "Y";
        case ActionCode::kIsRewardVideoReady: return "1";
        case ActionCode::kIsMoreGamesEnabled: return "0";
        default: return {};
    }
}

// The code itself is the type of the report that follows, so the request number is not needed. A
// plain message passes no code to its dialog, and no report follows it.
void LocalServices::request(int code, int /*requestNumber*/, const std::string& text) {
    switch (code) {
        case ActionCode::kShowMessage: showDialogLater(parseDialog(text, {hostText("ok")})); break;
        case ActionCode::kAskYesNo: showDialogLater(parseDialog(text, {hostText("yes"), hostText("no")}), code); break;
        case ActionCode::kAskThreeButtons:
            showDialogLater(parseDialog(text, {hostText("yes"), hostText("no"), hostText("cancel")}), code);
            break;
        // Whatever cannot be done here ends at once, so that nobody waits for it.
        default: reportLater(kFailed, "", code); break;
    }
}

void LocalServices::pump() {
    // The queue is emptied into a temporary before anything runs. Work that queues more, as a game
    // answering a report may, therefore neither disturbs this loop nor runs before the next
    // pump().
    for (const std::function<void()>& work : std::exchange(later_, {})) work();
    // Without a video the time is 0, which stays below the limit, so no separate test is needed.
    if (getVideoSeconds() >= kVideoSeconds) closeVideo(true);
}

// Both are dropped silently: unlike closeVideo(), this sends no report.
void LocalServices::abandon() {
    later_.clear();
    videoStartedAt_.reset();
}

double LocalServices::getVideoSeconds() const { return videoStartedAt_ ? Clock::seconds() - *videoStartedAt_ : 0; }

void LocalServices::closeVideo(bool rewarded) {
    // Tests and clears in one step. A second call does nothing, and isVideoPlaying() is already
    // false when the game handles the reports below.
    if (!std::exchange(videoStartedAt_, std::nullopt)) return;
    Director::instance().events().setInputEnabled(true);
    // The reward is reported before the closing. A video that was broken off sends only the
    // closing, marked as failed.
    if (rewarded) report(kSucceeded, "", ReportType::kVideoRewarded);
    report(rewarded ? kSucceeded : kFailed, "", ReportType::kVideoClosed);
}

void LocalServices::startVideo() {
    // A request during a running video is dropped and does not restart the wait.
    if (isVideoPlaying()) return;
    videoStartedAt_ = Clock::seconds();
    Director::instance().events().setInputEnabled(false);
    report(kSucceeded, "", ReportType::kVideoStarted);
}

std::string LocalServices::makeAlbumFolder(const std::string& album) const {
    // An album is one folder inside the pictures folder, whatever it is called.
    std::string name = album;
    // Without slashes the name is a single path component: "a/b" becomes "ab". The names "." and
    // ".." would still lead to the pictures folder or its parent, so they are replaced along with
    // the empty one.
    std::erase(name, '/');
    if (name.empty() || name == "." || name == "..") name = kGameName;

    const std::string pictures = picturesFolder();
    // The pictures folder ends in a slash, so the name is simply appended. An empty result means
    // that there is no such folder or that it could not be made.
    return !pictures.empty() && Files::createFolder(pictures + name) ? pictures + name : "";
}

void LocalServices::reportLater(int result, const std::string& text, int type) {
    // Captures copies, since the caller's text may be gone by the time pump() runs this.
    later_.emplace_back([=] { report(result, text, type); });
}

void LocalServices::tell(const std::string& title, const std::string& text) {
    showDialogLater({title, text, {hostText("ok")}});
}

// With an answeredCode the chosen button becomes the result of a report of that type; without one
// the choice is dropped. showDialog() may block until the player answers, which is why it runs
// from pump() and not inside the game's call.
void LocalServices::showDialogLater(Dialog dialog, std::optional<int> answeredCode) {
    later_.emplace_back([this, dialog = std::move(dialog), answeredCode] {
        const int button = showDialog(dialog);
        if (answeredCode) report(button, "", *answeredCode);
    });
}
