#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "bridge/WireText.h"

using namespace engine;
using std::to_string;
using wire::join;
using wire::orEmpty;

namespace {

constexpr int kNoRequest = -1;

std::string withTitle(const char* title, std::string_view text) {
    return title ? join('|', {title, text}) : std::string(text);
}

std::string screenRectText(const Rect& rect) {
    return join(',', {to_string(DQUtils::design2RuntimeX(static_cast<int>(rect.origin.x), DQAlignment::NoOffset)),
                      to_string(DQUtils::design2RuntimeY(static_cast<int>(rect.origin.y), DQAlignment::NoOffset)),
                      to_string(DQUtils::design2RuntimeW(static_cast<int>(rect.size.width))),
                      to_string(DQUtils::design2RuntimeH(static_cast<int>(rect.size.height)))});
}

void selectPhoto(std::string_view source, int request, DQUtils::ActionCallback callback, bool flag) {
    const std::string extra = join(',', {source, wire::flag(flag)});
    DQUtils::showARCamera(request, "", false, false, false, false, std::move(callback), false, extra.c_str());
}

}  // namespace

// ---- Messages ----

void DQUtils::showMessage(std::string_view text) {
    callaction_void_callback(ActionCode::kShowMessage, kNoRequest, text, {});
}

void DQUtils::showMessage(const char* title, std::string_view text) { showMessage(withTitle(title, text)); }

void DQUtils::showMessageYesNo(std::string_view text, int request, ActionCallback callback) {
    callaction_void_callback(ActionCode::kAskYesNo, request, text, std::move(callback));
}

void DQUtils::showMessageYesNo(const char* title, std::string_view text, int request, ActionCallback callback) {
    showMessageYesNo(withTitle(title, text), request, std::move(callback));
}

void DQUtils::showMessage3Button(std::string_view text, int request, ActionCallback callback) {
    callaction_void_callback(ActionCode::kAskThreeButtons, request, text, std::move(callback));
}

void DQUtils::showMessage3Button(const char* title, std::string_view text, std::string_view button1,
                                 const char* button2, const char* button3, int request, ActionCallback callback) {
    std::string fields = join('|', {orEmpty(title), text, button1});
    for (const char* button : {button2, button3}) {
        if (button) fields = join('|', {fields, button});
    }
    showMessage3Button(fields, request, std::move(callback));
}

void DQUtils::showAwardDialog(std::string_view title, std::string_view text) {
    callaction_void(ActionCode::kShowAward, join('|', {title, text}));
}

void DQUtils::showForParentDialog(std::string_view appId, std::string_view link) {
    callaction_void(ActionCode::kShowForParents, join('|', {appId, link}));
}

// ---- Rating ----

void DQUtils::callRating(bool prompt, const char* title, std::string_view message, std::string_view link, bool flag) {
    callaction_void(prompt ? ActionCode::kPromptForRating : ActionCode::kCheckRating,
                    join(',', {orEmpty(title), message, link, wire::flag(flag)}));
}

void DQUtils::checkRatingOnStartup(const char* title, std::string_view message, std::string_view link, bool flag) {
    callRating(false, title, message, link, flag);
}

void DQUtils::firstTimeRating(const char* title, std::string_view message, std::string_view link) {
    callRating(false, title, message, link, false);
}

void DQUtils::promptForRating(const char* title, std::string_view message, std::string_view link, bool flag) {
    callRating(true, title, message, link, flag);
    umengEvent0("initiativeRate");
}

void DQUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(ActionCode::kReportRateClicks, wire::flag(enabled));
}

// ---- More games ----

void DQUtils::showMoreGameButton(int x, int y, int width, int height, std::string_view appId, std::string_view link,
                                 DQAlignment alignment, char kind) {
    const int left = x < 0 ? x : design2RuntimeX(x, alignment);
    const int top = y < 0 ? y : design2RuntimeY(y, alignment);
    callaction_void(ActionCode::kShowMoreGamesButton,
                    join(',', {to_string(left), to_string(top), to_string(design2RuntimeW(width)),
                               to_string(design2RuntimeH(height)), std::string(1, kind), appId, link}));
}

void DQUtils::hideMoreGameButton() { callaction_void(ActionCode::kHideMoreGamesButton); }

void DQUtils::updateMoreGameData(std::string_view folder, bool flag, const char* appId) {
    const std::string_view id = orEmpty(appId);
    if (id.empty() || id == "debug_appid") showMessage("ERROR", "please set APPID");
    callaction_void(ActionCode::kUpdateMoreGames, join(',', {folder, wire::flag(flag), id}));
}

void DQUtils::setMoreGameFolder(std::string_view folder) { callaction_void(ActionCode::kSetMoreGamesFolder, folder); }

void DQUtils::showMoreGameDialog(std::string_view appId, std::string_view link) {
    callaction_void(ActionCode::kShowMoreGames, join(',', {appId, link}));
}

void DQUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    callaction_void(ActionCode::kReportMoreGamesClicks, wire::flag(enabled));
}

void DQUtils::setMoreGameEventCallbackEnabled() { callaction_void(ActionCode::kReportMoreGamesEvents); }

bool DQUtils::isMoreGameEnabled() { return callaction_retstr(ActionCode::kIsMoreGamesEnabled) != "0"; }

// ---- Links, mail and sharing ----

void DQUtils::openURL(std::string_view link) { callaction_void(ActionCode::kOpenLink, link); }

void DQUtils::openMarbleGrove(const char* link) { openURL(link ? link : Settings::kMakerLink); }

void DQUtils::sendEMail(const char* recipient, const char* subject, const char* body, const char* attachment) {
    callaction_void(ActionCode::kSendMail,
                    join('|', {orEmpty(recipient), orEmpty(subject), orEmpty(body), orEmpty(attachment)}));
}

void DQUtils::facebookUploadPhoto(std::string_view picture, const char* message, const char* pageId) {
    sharePhoto(picture, message, pageId);
}

void DQUtils::sharePhoto(std::string_view picture, const char* message, const char* pageId) {
    callaction_void(ActionCode::kSharePhoto, join('|', {orEmpty(pageId), picture, orEmpty(message)}));
}

void DQUtils::richSharePhoto(std::string_view picture, const char* message, const char* /*title*/,
                             const char* /*link*/) {
    sharePhoto(picture, message, nullptr);
}

// ---- Analytics ----

void DQUtils::sendAnalyticsEvent(std::string_view name, const std::vector<std::string>& values) {
    std::string text(name);
    for (const std::string& value : values) text += ',' + value;
    callaction_void(ActionCode::kAnalyticsEvent, text);
}

void DQUtils::umengEvent0(std::string_view name) { sendAnalyticsEvent(name, {}); }

void DQUtils::umengEvent1(std::string_view name, std::string_view value) {
    sendAnalyticsEvent(name, {std::string(value)});
}

// ---- Camera, recorder and video ----

void DQUtils::showARCamera(int request, std::string_view text, bool flag1, bool flag2, bool flag3, bool flag4,
                           ActionCallback callback, bool flag5, const char* extra) {
    using wire::flag;
    callaction_void_callback(
        ActionCode::kPickPicture, request,
        join('|', {text, flag(flag1), flag(flag2), flag(flag3), flag(flag4), flag(flag5), orEmpty(extra)}),
        std::move(callback));
}

void DQUtils::selectPhotoFromDeviceAlbum(int request, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_ALBUM", request, std::move(callback), flag);
}

void DQUtils::selectPhotoFromDeviceCamera(int request, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_CAMERA", request, std::move(callback), flag);
}

void DQUtils::talkingStartRecord(float a, float b, float c, bool flag, float e, int request, ActionCallback callback) {
    using wire::decimal;
    callaction_void_callback(ActionCode::kStartRecording, request,
                             join(',', {decimal(a), decimal(b), decimal(c), wire::flag(flag), decimal(e)}),
                             std::move(callback));
}

void DQUtils::talkingStopRecord() { callaction_void(ActionCode::kStopRecording); }

void DQUtils::talkingStartPlayLast(float value, int request, ActionCallback callback) {
    callaction_void_callback(ActionCode::kPlayRecording, request, wire::decimal(value), std::move(callback));
}

void DQUtils::talkingStopPlaying(bool flag) { callaction_void(ActionCode::kStopPlayingRecording, wire::flag(flag)); }

void DQUtils::playVideo(std::string_view file, ActionCallback callback, const char* buttonPicture,
                        const Rect& buttonRect, const Rect& secondRect) {
    callaction_void_callback(
        ActionCode::kPlayVideo, 0,
        join('|', {file, orEmpty(buttonPicture), screenRectText(buttonRect), screenRectText(secondRect)}),
        std::move(callback));
}

// ---- Feedback and notifications ----

void DQUtils::playVibrateEffect() { callaction_void(ActionCode::kVibrate); }

void DQUtils::playUIImpactFeedback(int strength) { callaction_void(ActionCode::kImpactFeedback, to_string(strength)); }

void DQUtils::clearAllLocalNotifications() { callaction_void(ActionCode::kClearNotifications); }

void DQUtils::addLocalNotification(std::string_view message, float delay, bool flag, const char* extra) {
    callaction_void(ActionCode::kAddNotification,
                    join('|', {message, wire::decimal(delay), wire::flag(flag), orEmpty(extra)}));
}
