#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

/// Plays MP3 files, each playing under an id that is never used again. Main thread only; no call waits for a decoder.
///
/// The mixer alone knows what is playing: a sound ends when the engine clock has run for the length of its file. So
/// ids, states and finish callbacks are the same with a sound device and without. Unknown ids are ignored everywhere.
class Mixer {
public:
    static constexpr int kNoSound = -1;

    /// `Error` is the state of every id the mixer does not know, such as one that has finished or was stopped.
    enum class State { Error = -1, Playing = 1, Paused = 2 };
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    static Mixer& instance();

    /// Has a file decoded in the background, so that its first play is prompt. False when it is missing or damaged.
    bool preload(const std::string& file);
    /// Stops a file's sounds and drops what was decoded of it.
    void uncache(const std::string& file);
    /// A file's length in seconds; 0 when it is missing or damaged.
    float duration(const std::string& file);

    /// Starts a sound and answers its id; `kNoSound`, reported, when the file is missing or damaged. The volume is
    /// clamped to 0..1 and, unless `ignoreMaster`, multiplied by the master volume.
    int play(const std::string& file, bool loop = false, float volume = 1, bool ignoreMaster = false);
    /// Called once when the sound plays to its end, by which time its id is unknown. Not called when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    void stop(int id);
    void stopAll() { stopAllExcept(std::vector<int>{}); }
    void stopAllExcept(int id) { stopAllExcept(std::vector<int>{id}); }
    void stopAllExcept(const std::vector<int>& ids);

    void pause(int id);
    void pauseAll() { pauseAllExcept(kNoSound); }
    void pauseAllExcept(int id);

    void resume(int id);
    void resumeAll() { resumeAllExcept(kNoSound); }
    void resumeAllExcept(int id);

    State state(int id) const;
    /// The ids that are playing or paused, oldest first.
    std::vector<int> ids() const;
    /// The file a sound was played from, as it was named; "" for an unknown id.
    std::string file(int id) const;
    bool isLooping(int id) const;

    /// A sound's own volume, as last given; 0 for an unknown id.
    float volume(int id) const;
    /// How loud it really is, after the master volume.
    float appliedVolume(int id) const;
    void setVolume(int id, float volume, bool ignoreMaster = false);

    float masterVolume() const { return masterVolume_; }
    /// Clamps and stores the master volume and applies it to every sound but one, even to those that were played
    /// ignoring it. Does nothing at all before the first play or preload.
    void setMasterVolume(float volume, int exceptId = kNoSound);
    /// Stores the master volume as it is, for sounds to come.
    void storeMasterVolume(float volume) { masterVolume_ = volume; }

    // For the director and the hosts.

    /// Ends the sounds whose time is up. Called once a frame.
    void update();
    /// Sends sound to the system's sound device from now on. False, and still silent, when there is none.
    bool openDevice();
    /// Stops everything, closes the device and returns to the state at load, except that ids stay used.
    void reset();
    /// Told the file of every sound that starts.
    void setPlayObserver(std::function<void(const std::string& file)> observer) { playObserver_ = std::move(observer); }

private:
    struct Clip {
        std::string fullPath;
        double seconds = 0;
    };

    struct Sound {
        std::string file;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        float appliedVolume = 1;
        double endsAt = 0;    ///< Clock seconds.
        double pausedAt = 0;  ///< Clock seconds.
        FinishCallback onFinish;
    };

    Mixer();
    ~Mixer();

    const Clip* clip(const std::string& file);
    const Sound* find(int id) const;
    Sound* find(int id);
    float mixedVolume(const Sound& sound, bool ignoreMaster) const;

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, Clip> clips_;
    std::map<int, Sound> sounds_;
    std::function<void(const std::string&)> playObserver_;
    float masterVolume_ = 1;
    int nextId_ = 1;  // Callers end lists of ids with 0.
    bool used_ = false;
};

}  // namespace engine
