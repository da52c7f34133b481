/*
 * Scores a hairdo against a wish, picks a wash shade, tests what the shower reaches and builds
 * tool keys, all from the arguments alone.
 */
#include "scenes/hair/HairRules.h"

#include "engine/core/Text.h"

using namespace engine;

int HairRules::starsForWish(int style, int color, int wishedStyle, int wishedColor) {
    // Wishes count from 1. Style 2 with colour 4 earns 2 for a wish of 3 and 5; a wrong style
    // makes the colour irrelevant.
    if (style + 1 != wishedStyle) return 0;
    return color + 1 == wishedColor ? 2 : 1;
}

int HairRules::washShadeOf(int ownHair) {
    constexpr int kBrown = 1, kBlonde = 2, kBlack = 3;
    switch (ownHair) {
        case 1:
        case 3:
        case 5:
        case 8: return kBlack;
        case 4: return kBlonde;
        default: return kBrown;
    }
}

bool HairRules::isUnderShower(Vec2 finger, Vec2 point) {
    // A finger at (600, 400) gives x 350 to 600, y 300 to 522.
    const Rect jet{finger.x - 250, finger.y - 100, 250, 222};
    const Rect spray{finger.x - 440, finger.y - 230, 300, 150};
    // Down to the foot of the screen. Under a low finger its height is negative, and it holds nothing.
    const Rect runOff{finger.x - 550, 0, 300, finger.y - 200};
    return jet.contains(point) || spray.contains(point) || runOff.contains(point);
}

std::string HairRules::styleKey(int style) { return format("hairStyle%03i", style + 1); }

// Style 0 with colour 2 gives "hairColor001_003".
std::string HairRules::colorKey(int style, int color) { return colorGroup(style) + format("%03i", color + 1); }

std::string HairRules::colorGroup(int style) { return format("hairColor%03i_", style + 1); }
