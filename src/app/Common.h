#pragma once

#include <map>
#include <string>

#include "app/GameNumber.h"
#include "app/sound/KVAudioControllerT.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The size, in points, that the screens are drawn for.
inline constexpr engine::Size kDesignSize{1363, 768};

/// The visible size as a share of the design size. Set at launch.
inline float TO_SCALE_WIDTH = 1;
inline float TO_SCALE_HEIGHT = 1;

/// What the shell and every scene share: the sound controller, the usable part of the screen, the scenes' names.
class Common {
public:
    Common() = delete;

    /// The key of the store that says the rating was offered, a number.
    static constexpr const char* kRatingOfferedKey = "first_rate_show";

    /// Plays by key: `Common::sound.play("Common:002")`.
    static KVAudioControllerT<SoundTemplate> sound;
    /// Preloads every "Common:" sound.
    static void loadCommonEffect();

    /// Whether the window is longer than 16:9.
    static bool isWideScreenDevice();
    /// The engine's visible area, less the notch and the home bar of the phones that have them.
    static engine::Rect getVisibleRect();
    static engine::Vec2 getVisibleOrigin() { return getVisibleRect().origin; }
    static engine::Size getVisibleSize() { return getVisibleRect().size; }

    /// A scene's name in analytics events, such as "P004Hair"; "P004" for a number without a name.
    static std::string getGameName(GameNumber number);
    static GameNumber getGameNumber(const std::string& name);

    /// Asks for a rating, once per installation.
    static void showFirstTimeRate();
    /// Opens the game's page in the store.
    static void directJumpRate();

    static void showHuaweiSignInButton();
    static void hideHuaweiSignInButton();

    /// Adds the three lines of the audit notice, near the bottom of the screen.
    static void showChinaAuditLabel(engine::Node* node, engine::Vec2 offset);

private:
    static const std::map<GameNumber, std::string> s_gameNamesMap;
};
