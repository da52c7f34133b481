/*
 * Keeps the game's sounds as a constant table and turns each entry into a full `SoundTemplate` row
 * when `InitData()` runs. An entry names a key and its files and spells out only the settings that
 * differ from the defaults in `Manner`. `InitData()` adds what the table leaves unsaid, the play
 * mode and the list of excluding keys, and hands the rows to `ConfigDataTemplate`.
 */
#include "app/sound/SoundTemplate.h"

namespace {

// The entries set these fields by name, and C++ accepts such names only in the order of
// declaration. Moving `alone` above `duration` would stop {.duration = 0.5f, .alone = true} from
// compiling.
struct Manner {
    float duration = 0;
    float delay = 0;
    // With a `duration` of 0 a looping sound has no time limit and goes on until something stops
    // it, as "Hair:003" does.
    bool loop = false;
    bool alone = false;  ///< It is not started again while it sounds.
};

// Plain pointers to literals let the whole table be a compile-time constant; the strings are made
// only when `InitData()` builds the rows.
struct Sound {
    const char* key;
    const char* files;
    // The default lets an entry end after its files: "Spa:001" then has no delay, no time limit,
    // no loop and no exclusion.
    Manner manner{};
};

// Settings belong to the key, not to the file. "Dressup:001" and "Makeup:001" name the same file,
// but only the first waits 0.2 s. Replacing a shared file such as common_011.mp3 therefore changes
// the sound of several keys at once. Two files in one entry are joined by ":", as in "Spa:013".
constexpr Sound kSounds[] = {
    {"BGM:001", "sound/bgm_001.mp3", {.loop = true}},
    {"BGM:002", "sound/bgm_002.mp3", {.loop = true}},
    {"BGM:003", "sound/bgm_003.mp3", {.loop = true}},
    {"BGM:004", "sound/bgm_002.mp3", {.loop = true}},
    {"BGM:005", "sound/bgm_002.mp3", {.loop = true}},
    {"BGM:006", "sound/bgm_003.mp3", {.loop = true}},
    {"BGM:007", "sound/bgm_003.mp3", {.loop = true}},
    {"BGM:008", "sound/bgm_008.mp3", {.loop = true}},

    {"Spa:001", "sound/spa_001.mp3"},
    {"Spa:002", "sound/spa_002.mp3"},
    {"Spa:003", "sound/spa_003.mp3"},
    {"Spa:004", "sound/spa_004.mp3"},
    {"Spa:005", "sound/spa_005.mp3"},
    {"Spa:006", "sound/spa_006.mp3"},
    {"Spa:007", "sound/spa_007.mp3"},
    {"Spa:008", "sound/spa_008.mp3", {.duration = 0.5f, .alone = true}},
    {"Spa:009", "sound/spa_009.mp3"},
    {"Spa:010", "sound/spa_010.mp3"},
    {"Spa:011", "sound/spa_011.mp3"},
    {"Spa:012", "sound/spa_012.mp3", {.delay = 0.6f}},
    {"Spa:013", "sound/spa_013_1.mp3:sound/spa_013_2.mp3", {.duration = 0.6f, .alone = true}},
    {"Spa:014", "sound/spa_014.mp3"},
    {"Spa:015", "sound/spa_015.mp3"},

    {"Nail:001", "sound/nail_001.mp3"},
    {"Nail:002", "sound/nail_002.mp3"},
    {"Nail:003", "sound/common_011.mp3"},
    {"Nail:004", "sound/nail_004.mp3"},
    {"Nail:005", "sound/common_011.mp3"},
    {"Nail:006", "sound/nail_006.mp3", {.alone = true}},
    {"Nail:008", "sound/nail_008.mp3", {.alone = true}},

    {"Dressup:001", "sound/dressup_001.mp3", {.delay = 0.2f}},
    {"Dressup:003", "sound/dressup_003.mp3"},
    {"Dressup:004", "sound/dressup_004.mp3"},
    {"Dressup:005", "sound/dressup_005.mp3", {.alone = true}},

    {"Makeup:001", "sound/dressup_001.mp3"},
    {"Makeup:002", "sound/common_011.mp3"},
    {"Makeup:003", "sound/makeup_003.mp3", {.duration = 0.6f, .alone = true}},
    {"Makeup:004", "sound/makeup_004.mp3"},
    {"Makeup:005", "sound/makeup_005.mp3"},

    {"Hair:001", "sound/hair_001.mp3"},
    {"Hair:002", "sound/hair_002.mp3", {.duration = 0.8f, .alone = true}},
    {"Hair:003", "sound/hair_003.mp3", {.loop = true}},
    {"Hair:004", "sound/hair_004.mp3", {.loop = true}},
    {"Hair:005", "sound/hair_005.mp3", {.duration = 0.5f, .alone = true}},
    {"Hair:006", "sound/hair_006.mp3"},
    {"Hair:007", "sound/common_011.mp3"},

    {"DIY:001", "sound/common_011.mp3"},
    {"DIY:002", "sound/diy_002.mp3", {.delay = 0.4f}},
    {"DIY:003", "sound/nail_006.mp3"},
    {"DIY:004", "sound/diy_004.mp3"},

    {"Task:001", "sound/task_001.mp3"},
    {"Task:002", "sound/common_011.mp3"},
    {"Task:005", "sound/common_011.mp3"},
    {"Task:006", "sound/task_006.mp3"},
    {"Task:007", "sound/task_007.mp3", {.alone = true}},
    {"Task:008", "sound/task_008.mp3"},

    {"Match:002", "sound/popup.mp3"},
    {"Match:007", "sound/match_007.mp3", {.alone = true}},
    {"Match:008", "sound/match_008.mp3"},
    {"Match:009", "sound/match_009.mp3"},
    {"Match:010", "sound/match_010.mp3", {.alone = true}},
    {"Match:013", "sound/match_013.mp3"},
    {"Match:014", "sound/match_014.mp3", {.alone = true}},
    {"Match:015", "sound/match_015.mp3", {.delay = 0.3f}},

    {"Postcard:001", "sound/postcard_001.mp3"},
    {"Postcard:004", "sound/popup.mp3"},

    {"Main:001", "sound/main_001.mp3"},
    {"Main:002", "sound/common_011.mp3"},
    {"Main:004", "sound/main_004.mp3"},
    {"Main:007", "sound/common_011.mp3"},
    {"Main:008", "sound/common_011.mp3"},
    {"Main:010", "sound/main_010.mp3"},
    {"Main:011", "sound/main_011.mp3"},
    {"Main:013", "sound/main_013.mp3"},

    {"Common:001", "sound/Common_001.mp3"},
    {"Common:002", "sound/button.mp3"},
    {"Common:003", "sound/camera.mp3"},
    {"Common:004", "sound/close.mp3"},
    {"Common:005", "sound/popup.mp3"},
    {"Common:006", "sound/common_006.mp3"},
    {"Common:007", "sound/common_007.mp3"},
    {"Common:009", "sound/common_009.mp3"},
    {"Common:010", "sound/common_010.mp3"},
    {"Common:011", "sound/common_011.mp3"},
    {"Common:012", "sound/getfree.mp3"},
    {"Common:013", "sound/common_013.mp3"},
    {"Common:014", "sound/common_014.mp3"},
    {"Common:close", "sound/close.mp3"},
    {"Common:popup", "sound/popup.mp3"},
    {"Common:018", "sound/common_018.mp3"},
};

}  // namespace

void SoundTemplate::InitData() {
    using Table = ConfigDataTemplate<SoundTemplate>;
    // A false answer ends the call before any row is inserted.
    if (!Table::beginLoad()) return;
    // The names are bound by position, so they must follow the order of the fields in `Sound`; a
    // new field there needs a name here too.
    for (const auto& [key, files, manner] : kSounds) {
        // `alone` becomes an exclusion list holding just the row's own key: "Spa:013" gets
        // exclusiveKeys "Spa:013", duration 0.6 and delay 0, while "Spa:014" gets an empty list.
        // The list is split at commas, so a key must not contain one. `volume` is not set and
        // stays at the row's default of 1.
        Table::insert({.Key = key,
                       .files = files,
                       .playMode = kNoRepetitionRandom,
                       .duration = manner.duration,
                       .delay = manner.delay,
                       .loop = manner.loop,
                       .exclusiveKeys = manner.alone ? key : ""});
    }
}
