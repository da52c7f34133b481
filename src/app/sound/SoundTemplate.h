#pragma once

#include <string>

#include "app/config/ConfigDataTemplate.h"

/// A row of the compiled-in sound table: the files behind a key such as "Spa:013", and how they are played. No sound
/// file is named anywhere else.
struct SoundTemplate {
    /// How one of several files is chosen. Any other mode is a free draw.
    static constexpr const char* kOrder = "Order";
    static constexpr const char* kNoRepetitionRandom = "NoRepetitionRandom";

    static void InitData();

    std::string Key;
    std::string files;  ///< Joined by ":".
    std::string playMode;
    float duration = 0;  ///< Seconds after which it is cut off; 0 lets it play out.
    float delay = 0;
    bool loop = false;
    std::string exclusiveKeys;  ///< Joined by ",". It is refused while any of them sounds.
    float volume = 1;
};

inline bool hasSoundTemplateKey(const std::string& key) { return ConfigDataTemplate<SoundTemplate>::get(key); }
