#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sound/SoundTemplate.h"
#include "engine/core/Object.h"

/// What became of the latest play of one key.
struct ConParam {
    enum class State {
        New,      ///< Preloaded; nothing started yet.
        Delayed,  ///< Waiting for `delay` to run out; `effectId` is still that of the play before.
        Timed,    ///< Sounding until `duration` runs out.
        Done,     ///< Nothing more to do: left to play out, cut off or cancelled.
    };

    int effectId = -1;
    float duration = 0;
    float delay = 0;
    std::string effectKey = "none";
    bool isHeld = false;  ///< The tick leaves a held record alone.
    bool isLoop = true;
    State state = State::New;
    float volume = 1;
};

/// Plays sounds by the keys of a sound table, with their rows' delays, time limits and exclusions. The game's one
/// controller is `Common::sound`. Muting and pausing happen below it, in DQUtils.
///
/// The row type has the fields of `SoundTemplate`; it must be instantiated at the end of KVAudioControllerT.cpp.
template <class T>
class KVAudioControllerT : public engine::Object {
public:
    static constexpr int kNotPlayed = -1;
    static constexpr float kRowVolume = -1;

    ~KVAudioControllerT() override;

    /// Answers the audio id; for a delayed sound that of the key's previous play. An unknown key, and one that must
    /// wait for another sound to end, answer `kNotPlayed`.
    int play(const std::string& key);
    /// The same with settings other than the row's. A null row is looked up.
    int play(const std::string& key, float duration, float delay, bool loop, const T* row, float volume);
    void playBackgroundMusic(const std::string& key, float volume = kRowVolume);

    /// Gets a key's files ready ahead of its first play.
    void preloadOne(const std::string& key);

    /// Stops the key's latest play, or cancels its delayed start.
    void stop(const std::string& key);
    /// Stops everything but the music and these keys. A list of arguments ends at a null, if it has one.
    template <class... More>
    void stopAllExcept(const char* first, More... more) {
        stopAllBut(keysBeforeNull({first, more...}));
    }

    /// Forgets all other keys and unloads their files.
    void clearAllExcept(const std::vector<std::string>& keys);
    template <class... More>
    void clearAllExcept(const char* first, More... more) {
        clearAllExcept(keysBeforeNull({first, more...}));
    }

    /// Chooses the file for one play. A null row is looked up.
    std::string getSoundFilePath(const std::string& key, const T* row);
    /// The key's record, made when it has none.
    ConParam* getFreeConParam(const std::string& key) { return &conParamMap[key]; }
    /// Appends the pieces between the separators, empty ones included.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);

    /// Starts delayed sounds and cuts off timed ones. It runs ten times a second from the first play on.
    void tick(float dt);

private:
    static std::vector<std::string> keysBeforeNull(std::initializer_list<const char*> keys);
    static std::vector<std::string> filesOf(const T& row);
    static void start(ConParam& record);
    static void cancel(ConParam& record);
    void startTicking();
    bool isExcluded(const T& row) const;
    int chooseFile(const std::string& key, const std::string& mode, int count);
    void stopAllBut(const std::vector<std::string>& keys);

    std::map<std::string, ConParam> conParamMap;
    std::set<std::string> preloadedFiles;
    std::map<std::string, int> fileIndexMap;  ///< Which of its files each key played last.
    bool isTickScheduled = false;
};

extern template class KVAudioControllerT<SoundTemplate>;
