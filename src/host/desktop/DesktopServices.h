#pragma once

#include "host/LocalServices.h"
#include "host/desktop/ProgramLauncher.h"

struct SDL_Window;

/// The platform layer of a Linux desktop. Links, mail and shared pictures go to the desktop's own programs, albums into
/// the player's Pictures folder, and analytics events to the log and nowhere else.
class DesktopServices : public LocalServices {
public:
    /// Message boxes belong to `window`, which may be null.
    explicit DesktopServices(SDL_Window* window) : window_(window) {}

    void perform(int code, const std::string& text) override;
    void pump() override;

private:
    std::string picturesFolder() const override;
    void openLink(const std::string& link) override;
    void writeMail(const Mail& mail) override;
    void sharePicture(const std::string& path) override;
    int showDialog(const Dialog& dialog) override;

    SDL_Window* window_;
    ProgramLauncher launcher_;
};
