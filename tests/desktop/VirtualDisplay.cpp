#include "desktop/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/io/Files.h"

namespace {

constexpr size_t kWidth = 1600;
constexpr size_t kHeight = 900;
constexpr size_t kBytesPerPixel = 4;

}  // namespace

VirtualDisplay& VirtualDisplay::instance() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    int channel[2] = {};
    EXPECT_EQ(pipe(channel), 0);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    const std::string answerTo = std::to_string(channel[1]);
    const std::string folder = folder_.path();

    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // Even a test that crashes leaves no server behind.
        execlp("Xvfb", "Xvfb", "-displayfd", answerTo.c_str(), "-screen", "0", screen.c_str(), "-fbdir", folder.c_str(),
               "-nolisten", "tcp", "-nocursor", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(channel[1]);

    // The server picks a free number, and names it when it is ready.
    std::string name = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(channel[0]);
    EXPECT_NE(name, ":") << "Xvfb did not start";

    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

engine::Color3 VirtualDisplay::pixel(int x, int y) const {
    // The server's screen lives in this file: a header, then the rows from the top, blue first.
    const std::string file = engine::Files::instance().read(folder_.path("Xvfb_screen0")).value();
    const size_t at = file.size() - (kWidth * (kHeight - y) - x) * kBytesPerPixel;
    const auto channel = [&](size_t index) { return static_cast<std::uint8_t>(file.at(at + index)); };
    return {channel(2), channel(1), channel(0)};
}
