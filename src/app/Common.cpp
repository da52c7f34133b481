/*
 * Works out the usable screen area from the director's sizes, translates between scene numbers and
 * names through one map, and passes rating and sign-in requests to the platform bridge. Whether
 * the rating was offered is kept in the store, not in memory, so the answer outlasts the process.
 * Texts and the store link are looked up in the configuration templates on each call.
 */
#include "app/Common.h"

#include <algorithm>
#include <cstdlib>

#include "app/config/CommonTemplate.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr float kWideRatio = 1.7777778f;

// A phone with a notch is known by the length of its visible area, in points.
constexpr float kNotchedLongerThan = 1660;
constexpr float kNotchedShorterThan = 1665;
constexpr float kNotchInset = 90.113304f;
constexpr float kBothNotchInsets = 180.22661f;
constexpr float kLandscapeHomeBar = 43.008003f;
constexpr float kPortraitHomeBar = 70.99836f;

struct AuditLine {
    const char* key;
    float height;
    float fontSize;
};
constexpr AuditLine kAuditLines[] = {
    {"chinaAudit:title", 100, 26}, {"chinaAudit:message001", 60, 22}, {"chinaAudit:message002", 30, 22}};
constexpr Color4 kAuditColor{125, 0, 0, 255};
constexpr int kAuditZ = 1000;

}  // namespace

KVAudioControllerT<SoundTemplate> Common::sound;

const std::map<GameNumber, std::string> Common::s_gameNamesMap{
    {GameNumber::Welcome, "P001Welcome"}, {GameNumber::Hub, "P002Main"},     {GameNumber::SpaSelection, "P003Spa"},
    {GameNumber::Hair, "P004Hair"},       {GameNumber::Nail, "P005Nail"},    {GameNumber::Makeup, "P006Makeup"},
    {GameNumber::Dressup, "P007Dressup"}, {GameNumber::Designer, "P008DIY"}, {GameNumber::Competition, "P009Match"},
};

void Common::loadCommonEffect() {
    for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis("Common")) sound.preloadOne(row->Key);
}

bool Common::isWideScreenDevice() {
    const auto [width, height] = Director::instance().getWindowSize();
    // Dividing the longer side by the shorter gives the same answer in portrait and landscape. A
    // 1920 by 1080 window is exactly at the limit and does not count as wide; 2340 by 1080 does.
    return std::max(width, height) / std::min(width, height) > kWideRatio;
}

Rect Common::getVisibleRect() {
    const Rect visible = Director::instance().getVisibleRect();
    const auto [x, y] = visible.origin;
    const auto [width, height] = visible.size;
    const float length = std::max(width, height);
    // Both limits are exclusive, so a length of 1660 or 1665 keeps the full area.
    if (length <= kNotchedLongerThan || length >= kNotchedShorterThan) return visible;

    // Upright, the origin rises by the home bar alone, while the height loses the home bar below
    // and the notch above.
    if (height >= width) return {x, y + kPortraitHomeBar, width, height - kNotchInset - kPortraitHomeBar};
    // Sideways, the notch may be at either end, so both ends give way: a visible area of 1663 by
    // 768 leaves about 1482.8 by 725.
    return {x + kNotchInset, y + kLandscapeHomeBar, width - kBothNotchInsets, height - kLandscapeHomeBar};
}

std::string Common::getGameName(GameNumber number) {
    const auto named = s_gameNamesMap.find(number);
    return named != s_gameNamesMap.end() ? named->second : DQUtils::stringAddInt("P", static_cast<int>(number), 3);
}

GameNumber Common::getGameNumber(const std::string& name) {
    for (const auto& [number, itsName] : s_gameNamesMap)
        if (itsName == name) return number;
    // A name outside the map is read as one letter and a number: "P012" gives 12, and text after
    // the digits is ignored. The result is not checked against the known scenes. The empty name is
    // caught first, since skipping a letter would step past its end.
    return name.empty() ? GameNumber::None : static_cast<GameNumber>(std::atoi(name.c_str() + 1));
}

void Common::showFirstTimeRate() {
    Store& store = Store::instance();
    if (store.getInt(kRatingOfferedKey) != 0) return;
    DQUtils::firstTimeRating(nullptr, "", CommonTemplate::valueOf(CommonTemplate::kStoreLink));
    // Written once the request has been made, whatever the player answers, and flushed at once so
    // that the next launch finds it.
    store.setInt(kRatingOfferedKey, 1);
    store.flush();
}

void Common::directJumpRate() { DQUtils::openURL(CommonTemplate::valueOf(CommonTemplate::kStoreLink)); }

void Common::showHuaweiSignInButton() { DQUtils::callaction_void(ActionCode::kShowSignInButton); }

void Common::hideHuaweiSignInButton() { DQUtils::callaction_void(ActionCode::kHideSignInButton); }

void Common::showChinaAuditLabel(Node* node, Vec2 offset) {
    const Director& director = Director::instance();
    // Halfway across the window and at the bottom of the visible area. The labels use this as a
    // position inside the node, so it matches the screen only if the node sits unscaled at the
    // origin.
    const Vec2 foot = Vec2{director.getWindowSize().width / 2, director.getVisibleOrigin().y} + offset;
    for (const AuditLine& line : kAuditLines) {
        Label* label = Label::createWithSystemFont(MessageTemplate::text(line.key), "", line.fontSize);
        label->setPosition(foot + Vec2{0, line.height});
        label->setTextColor(kAuditColor);
        node->addChild(label, kAuditZ);
    }
}
