/*
 * Runs an Xvfb server for the whole test process and reads what it shows from the file in which it
 * keeps its screen. The constructor starts the server, learns its display number through a pipe
 * and publishes it in the environment, so the instance must exist before SDL or xdotool looks for
 * a display. The free functions send pointer, key and window commands to that same display.
 */
#include "desktop/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "support/Matchers.h"
#include "support/Shell.h"

namespace {

// The server's screen setting and the offsets in pixelOf both come from these numbers.
constexpr size_t kWidth = 1600;
constexpr size_t kHeight = 900;
constexpr size_t kBytesPerPixel = 4;
// Comparing one pixel in 16 each way looks at 1 of 256, which keeps repeated comparisons quick.
constexpr int kSamplePitch = 16;

/// The server's screen lives in a file: a header, then the rows from the top, blue first.
engine::Color3 pixelOf(const std::string& screen, int x, int y) {
    // Counted back from the end, so the header's length does not matter. The last pixel, 1599,
    // 899, starts 4 bytes before the end.
    const size_t at = screen.size() - (kWidth * (kHeight - y) - x) * kBytesPerPixel;
    const auto channel = [&](size_t index) { return static_cast<std::uint8_t>(screen.at(at + index)); };
    return {channel(2), channel(1), channel(0)};
}

}  // namespace

VirtualDisplay& VirtualDisplay::instance() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    int channel[2] = {};
    EXPECT_EQ(pipe(channel), 0);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    // The strings are made before the fork, so the child need not allocate memory, which can hang
    // if another thread held the heap's lock.
    const std::string answerTo = std::to_string(channel[1]);
    const std::string folder = folder_.path();

    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // Even a test that crashes leaves no server behind.
        execlp("Xvfb", "Xvfb", "-displayfd", answerTo.c_str(), "-screen", "0", screen.c_str(), "-fbdir", folder.c_str(),
               "-nolisten", "tcp", "-nocursor", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open, the read below would wait forever for a server that had died.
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
    // After a failed fork server_ is -1, and kill with -1 would signal every process it may reach.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    // The server must be gone before folder_, which holds its screen file, is destroyed after this
    // body.
    waitpid(server_, nullptr, 0);
}

std::string VirtualDisplay::readScreen() const {
    return engine::Files::instance().read(folder_.path("Xvfb_screen0"), engine::Files::kMostPictureBytes).value();
}

engine::Color3 VirtualDisplay::pixel(int x, int y) const { return pixelOf(readScreen(), x, y); }

double VirtualDisplay::likenessTo(const engine::Image& picture) const {
    // Read once, so that the samples need not load the whole screen again each time.
    const std::string screen = readScreen();
    int alike = 0, samples = 0;
    for (int y = 0; y < picture.getHeight(); y += kSamplePitch) {
        for (int x = 0; x < picture.getWidth(); x += kSamplePitch, ++samples) {
            const auto shown = engine::withAlpha(pixelOf(screen, x, y));
            alike += testing::Value(shown, IsColor(picture.getPixel(x, y)));
        }
    }
    return static_cast<double>(alike) / samples;
}

std::string xdotool(const std::string& commands) {
    // Commands with --sync may wait without end; the time limit turns that into a failed status.
    const ShellResult result = shell("timeout 60 xdotool " + commands);
    EXPECT_EQ(result.status, 0) << commands;
    return result.lines.empty() ? "" : result.lines.front();
}

std::string focusGameWindow() {
    std::string window = xdotool("search --sync --name '^Velandra$'");
    xdotool("windowmove --sync " + window + " 0 0 windowfocus --sync " + window);
    return window;
}
