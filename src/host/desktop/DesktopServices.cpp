#include "host/desktop/DesktopServices.h"

#include <SDL.h>

#include <cstdlib>

#include "bridge/BridgeCodes.h"
#include "bridge/WireText.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

/// Background, text, button border, button, and the text of the button under the pointer.
constexpr SDL_MessageBoxColorScheme kBoxColors{
    {{255, 233, 240}, {107, 58, 82}, {236, 79, 143}, {255, 255, 255}, {236, 79, 143}}};

std::string environmentText(const char* name) { return wire::orEmpty(std::getenv(name)); }

/// What the desktop's "user-dirs.dirs" says, in a line such as XDG_PICTURES_DIR="$HOME/Bilder". Empty if nothing.
std::string configuredPicturesFolder(const std::string& home) {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";

    std::string configFolder = environmentText("XDG_CONFIG_HOME");
    if (!Files::isAbsolute(configFolder)) configFolder = home + "/.config";
    const std::string config =
        Files::instance().read(configFolder + "/user-dirs.dirs", Files::kMostDesktopSettingBytes).value_or("");

    for (const std::string& line : wire::fields(config, '\n')) {
        if (!line.starts_with(kStart)) continue;
        std::string folder = line.substr(kStart.size(), line.rfind('"') - kStart.size());
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home);
        return folder;
    }
    return {};
}

bool isPictureFile(const std::string& path) {
    return Files::isAbsolute(path) && (path.ends_with(".png") || path.ends_with(".jpg")) &&
           Files::instance().exists(path);
}

/// The box takes its fonts from the environment's locale, and draws no Korean if that is plain "C" or not installed.
bool showInUtf8Locale(const SDL_MessageBoxData& box, int& button) {
    const std::string before = environmentText("LC_ALL");
    setenv("LC_ALL", "C.UTF-8", 1);
    const bool shown = SDL_ShowMessageBox(&box, &button) == 0;
    if (before.empty()) {
        unsetenv("LC_ALL");
    } else {
        setenv("LC_ALL", before.c_str(), 1);
    }
    return shown;
}

/// Taps and keys aimed at the game behind a box would all arrive once it closes. Lifts stay, to end earlier touches.
void dropWaitingInput() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
    SDL_FlushEvent(SDL_FINGERDOWN);
}

}  // namespace

void DesktopServices::perform(int code, const std::string& text) {
    if (code == ActionCode::kAnalyticsEvent) logTagged("Analytics", "%s", text.c_str());
    if (code == ActionCode::kPictureSaved) log("Saved %s", text.c_str());
    LocalServices::perform(code, text);
}

void DesktopServices::pump() {
    launcher_.collectEnded();
    LocalServices::pump();
}

std::string DesktopServices::picturesFolder() const {
    const std::string home = environmentText("HOME");
    const std::string configured = configuredPicturesFolder(home);
    if (Files::isAbsolute(configured)) return configured.ends_with('/') ? configured : configured + '/';
    return Files::isAbsolute(home) ? home + "/Pictures/" : "";
}

void DesktopServices::openLink(const std::string& link) {
    // The opener would just as readily take an option or run a local file.
    if (link.starts_with("https://") || link.starts_with("http://")) {
        launcher_.launch({"xdg-open", link});
    } else {
        log("Not a web link, so not opened: %s", link.c_str());
    }
}

void DesktopServices::writeMail(const Mail& mail) {
    std::vector<std::string> arguments{"xdg-email", "--utf8"};
    if (!mail.subject.empty()) arguments.insert(arguments.end(), {"--subject", mail.subject});
    if (!mail.body.empty()) arguments.insert(arguments.end(), {"--body", mail.body});
    if (isPictureFile(mail.attachment)) arguments.insert(arguments.end(), {"--attach", mail.attachment});
    if (!mail.recipient.empty() && !mail.recipient.starts_with('-')) arguments.push_back(mail.recipient);
    launcher_.launch(std::move(arguments));
}

void DesktopServices::sharePicture(const std::string& path) {
    // A desktop has no share sheet; its picture viewer is the nearest thing.
    if (isPictureFile(path)) {
        launcher_.launch({"xdg-open", path});
    } else {
        log("No picture to share at \"%s\"", path.c_str());
    }
}

int DesktopServices::showDialog(const Dialog& dialog) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& caption : dialog.buttons) {
        const Uint32 flags = buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        buttons.push_back({flags, DialogButton::kFirst + static_cast<int>(buttons.size()), caption.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = window_,
                                 .title = dialog.title.c_str(),
                                 .message = dialog.text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data(),
                                 .colorScheme = &kBoxColors};

    int button = DialogButton::kDismissed;
    if (!showInUtf8Locale(box, button)) log("Could not show \"%s\": %s", dialog.text.c_str(), SDL_GetError());
    dropWaitingInput();
    return button;
}
