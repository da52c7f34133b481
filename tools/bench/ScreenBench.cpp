/*
 * Measures what the game's screens cost in time and memory and adds the results to the figures. A
 * bare GL process is measured first as the yardstick for memory; then the game runs on a temporary
 * save folder and the chosen screens are visited in turn. Each visit is recorded as arrival, rest
 * and play, and these recordings are reduced to a few costs by wall clock and by CPU clock. The
 * closing figures take the worst of each cost over the screens visited.
 */
#include "ScreenBench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "Figures.h"
#include "RawBatch.h"
#include "TimedDriver.h"
#include "Visits.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "host/Game.h"

using namespace engine;

namespace {

using Cost = TimedDriver::Cost;
using Frame = TimedDriver::Frame;
using Recording = TimedDriver::Recording;

constexpr double kRestSeconds = 3;
/// A screen's busiest action is the stretch of this many frames whose median is highest.
constexpr ptrdiff_t kActionFrames = 3 * HeadlessHost::kFramesPerSecond;

/// What a screen costs, in layers.
struct ScreenCost {
    double rest = 0;
    double busiest = 0;
    double p99 = 0;
    double longest = 0;
    // A sum over all loading frames, where the other costs are those of a single frame.
    double load = 0;

    // Goes figure by figure, so the result may mix screens: rest 2 and busiest 9 against rest 3
    // and busiest 5 gives 3 and 9.
    void takeWorse(const ScreenCost& other) {
        for (double ScreenCost::*figure :
             {&ScreenCost::rest, &ScreenCost::busiest, &ScreenCost::p99, &ScreenCost::longest, &ScreenCost::load}) {
            this->*figure = std::max(this->*figure, other.*figure);
        }
    }
};

struct VisitRecording {
    Recording arrival, rest, play;
};

// The member pointer chooses the clock. Samples keep the order of the frames, on which the search
// for the busiest stretch depends.
template <class Filter>
std::vector<double> samplesOf(const Recording& recording, double Cost::*clock, Filter isWanted) {
    std::vector<double> samples;
    for (const Frame& frame : recording.frames) {
        if (isWanted(frame)) samples.push_back(frame.cost.*clock);
    }
    return samples;
}

double busiestMedian(const std::vector<double>& samples) {
    double busiest = percentile(samples, 0.5);
    // The stretches overlap by half, so that an action astride two of them is not missed. Were a
    // stretch 180 frames, 400 samples would give starts at 0, 90 and 180. A recording shorter than
    // one stretch keeps the median of the whole.
    for (auto first = samples.begin(); samples.end() - first >= kActionFrames; first += kActionFrames / 2) {
        busiest = std::max(busiest, percentile({first, first + kActionFrames}, 0.5));
    }
    return busiest;
}

/// What loading adds to the frames of the loading screen, of which the cheapest does nothing but draw the curtain.
double beyondTheCurtain(const std::vector<double>& samples) {
    // Samples of 5, 2 and 3 give 10 - 3 * 2 = 4. No samples give 0.
    return std::accumulate(samples.begin(), samples.end(), 0.0) -
           percentile(samples, 0) * static_cast<double>(samples.size());
}

ScreenCost costOf(const VisitRecording& visit, double Cost::*clock) {
    const auto isShown = [](const Frame& frame) { return !frame.isLoading; };
    const auto load = samplesOf(visit.arrival, clock, [](const Frame& frame) { return frame.isLoading; });
    const auto touched = samplesOf(visit.play, clock, [](const Frame& frame) { return frame.isTouched; });
    const auto rest = samplesOf(visit.rest, clock, isShown);
    auto all = samplesOf(visit.play, clock, isShown);
    // The rest goes in front, as it came before the play, so that the stretches run in order of
    // time.
    all.insert(all.begin(), rest.begin(), rest.end());

    // Where she paints for long, the frames in which she only looks must not water down those of her strokes.
    const double touchedP99 = std::ssize(touched) >= 2 * kActionFrames ? percentile(touched, 0.99) : 0;
    // With too few touched frames their percentile was set to 0, and the maximum below then falls
    // back on that of all frames.
    return {.rest = percentile(rest, 0.5),
            .busiest = busiestMedian(all),
            .p99 = std::max(percentile(all, 0.99), touchedP99),
            .longest = percentile(all, 1),
            .load = beyondTheCurtain(load)};
}

// Linux reports this peak in kilobytes.
double megabytesOf(const rusage& usage) { return static_cast<double>(usage.ru_maxrss) / 1024; }

/// The game's peak so far: this process's, less the picture that a layer is timed with.
double peakMegabytes() {
    const auto [width, height] = Options().size;
    rusage usage{};
    // The peak belongs to the whole process and never falls, so a later screen's figure includes
    // the screens before it.
    getrusage(RUSAGE_SELF, &usage);
    return megabytesOf(usage) - width * height * Image::kBytesPerPixel / (1 << 20);
}

/// The peak of a process that opens a window and draws one small picture. 0 when it fails.
double bareGlMegabytes(Size size) {
    // A process of its own has a peak of its own. The child leaves through _exit on both paths, so
    // it never returns into the caller's code or runs the exit handlers it has inherited.
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        const auto window = Window::open(Window::Kind::Offscreen, size, {}, error);
        if (!window) _exit(EXIT_FAILURE);
        RawBatch batch(*RawBatch::makePicture(1, 1), size);
        batch.add(size.middle(), 0);
        millisecondsToDraw([&] { batch.draw(); });
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    rusage usage{};
    // The usage is that of this one child. A failed fork, a failed wait or a bad exit status all
    // give 0.
    return child > 0 && wait4(child, &status, 0, &usage) == child && status == 0 ? megabytesOf(usage) : 0;
}

bool arriveAt(Driver& game, GameNumber screen) {
    return game.waitUntil([screen] { return currentGameScene() == static_cast<int>(screen) && !isGameLoading(); });
}

bool record(TimedDriver& game, const Visit& visit, VisitRecording& recording) {
    // The screen before may be leaving by itself.
    game.waitUntil([] { return !isGameLoading(); });
    // The result is dropped on purpose: taking it here makes the arrival start with this visit and
    // not with what was left of the last one.
    game.takeRecording();
    if (!goToGameScene(static_cast<int>(visit.screen)) || !arriveAt(game, visit.screen)) return false;
    recording.arrival = game.takeRecording();
    game.wait(kRestSeconds);
    recording.rest = game.takeRecording();
    // The recording is taken before the answer is returned, so it is filled even when the play
    // fails.
    const bool played = visit.play(game);
    recording.play = game.takeRecording();
    return played;
}

void addScreen(Figures& figures, const std::string& name, const VisitRecording& recording) {
    const ScreenCost wall = costOf(recording, &Cost::wall), cpu = costOf(recording, &Cost::cpu);
    figures.add(name + "_layer_ms", recording.play.layer.wall);
    figures.add(name + "_rest_layers", wall.rest);
    figures.add(name + "_busiest_layers", wall.busiest);
    figures.add(name + "_busiest_cpu_layers", cpu.busiest);
    figures.add(name + "_p99_layers", wall.p99);
    figures.add(name + "_p99_cpu_layers", cpu.p99);
    figures.add(name + "_longest_layers", wall.longest);
    figures.add(name + "_load_layers", wall.load);
    figures.add(name + "_load_frames",
                static_cast<double>(std::ranges::count_if(recording.arrival.frames, &Frame::isLoading)));
    figures.add(name + "_peak_rss_so_far_mb", peakMegabytes());
}

bool visitScreens(const Options& options, Figures& figures, int onlyScreen, std::string& error) {
    TimedDriver game;
    if (!game.start(options, createGame(), error)) return false;
    game.startTiming();
    prepareForVisits();
    arriveAt(game, GameNumber::Welcome);

    ScreenCost wall, cpu;
    for (const Visit& visit : allVisits()) {
        // Zero stands for all screens.
        if (onlyScreen != 0 && onlyScreen != static_cast<int>(visit.screen)) continue;
        VisitRecording recording;
        // One failed screen ends the run. The figures of the screens before it stay, but the
        // closing ones below are not added.
        if (!record(game, visit, recording)) {
            error = std::string("could not play the screen \"") + visit.name + '"';
            return false;
        }
        addScreen(figures, visit.name, recording);
        wall.takeWorse(costOf(recording, &Cost::wall));
        cpu.takeWorse(costOf(recording, &Cost::cpu));
    }
    // The two maxima may come from different screens.
    figures.add("frame_median_cpu_layers", std::max(cpu.rest, cpu.busiest));
    figures.add("frame_p99_cpu_layers", cpu.p99);
    figures.add("frame_median_layers", std::max(wall.rest, wall.busiest));
    figures.add("frame_p99_layers", wall.p99);
    figures.add("scene_load_layers", wall.load);
    return true;
}

}  // namespace

bool measureScreens(Figures& figures, int onlyScreen, std::string& error) {
    std::string saveFolder = std::filesystem::temp_directory_path() / "velandra-bench-XXXXXX";
    Options options;
    // Holds a pointer into the folder's name before the name is final. That works because mkdtemp
    // replaces the six X in place and the string is not resized.
    const char* const arguments[] = {"velandra-bench", "--lang", "en", "--save-dir", saveFolder.c_str()};
    const double bareGl = bareGlMegabytes(options.size);
    // The folder is made only if the bare process succeeded, so the early return leaves none
    // behind.
    if (bareGl == 0 || !mkdtemp(saveFolder.data())) {
        error = bareGl == 0 ? "no OpenGL ES 2" : "cannot make " + saveFolder;
        return false;
    }

    // Set beforehand for the case that parsing stops the start, when nothing else would write a
    // message. Success does not clear it, so callers must go by the return value.
    error = "the game cannot start";
    const bool measured = !options.parse(Options::Program::Drive, std::size(arguments), arguments) &&
                          visitScreens(options, figures, onlyScreen, error);
    std::error_code ignored;
    // Runs after failure too, and with the error code it reports trouble there instead of
    // throwing.
    std::filesystem::remove_all(saveFolder, ignored);

    figures.add("bare_gl_rss_mb", bareGl);
    // A game peak of 150 against a bare 60 gives 2.5. Both memory figures are added even when a
    // screen failed.
    figures.add("peak_rss_vs_bare_gl", peakMegabytes() / bareGl);
    return measured;
}
