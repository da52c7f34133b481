#include "support/players/HairPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"

using namespace engine;

namespace {

constexpr double kPointsPerSecond = 800;
/// A zig and a zag together go down about twice the brush's width, so one scribble leaves gaps.
constexpr float kZigZagDrop = 70;
constexpr int kMostScribbles = 8;
constexpr double kToolReturnSeconds = 0.5;
constexpr double kGlideSeconds = 0.5;
constexpr int kMostGlides = 12;

/// Among what is visible below `node`.
DQSprite* findSprite(Node* node, const std::function<bool(const DQSprite&)>& isWanted) {
    if (!node || !node->isVisible()) return nullptr;
    auto* sprite = dynamic_cast<DQSprite*>(node);
    if (sprite && isWanted(*sprite)) return sprite;
    for (Node* child : node->getChildren())
        if (DQSprite* found = findSprite(child, isWanted)) return found;
    return nullptr;
}

/// The customer's, and not that of the doll in the task picture.
const DQSprite* styledHair(const Driver& game) {
    return findSprite(game.find("modelAllThingLayer"),
                      [](const DQSprite& part) { return part.getName() == "modelHair"; });
}

}  // namespace

bool HairPlayer::play(int style, int color) {
    return wash() && pickStyle(style) && press("next") && pickColor(color) && paint() && game_.tap("next");
}

// ---- The wash ----

bool HairPlayer::wash() {
    return turnHer() && shampoo() && rub() && rinseFoam() && condition() && rinseConditioner() && dry() && comb() &&
           turnHer();
}

bool HairPlayer::turnHer() {
    if (!waitToUse("arrow") || !game_.tap("arrow")) return false;
    game_.wait(1.2);
    return !shows("arrow");
}

bool HairPlayer::shampoo() {
    return scribble("shampoo", {-100, 80}, hair(), [&] { return shows("useButton01"); });
}

bool HairPlayer::rub() {
    return scribble("hairTouchLayer", {}, hair(), [&] { return isUsable("shower"); });
}

bool HairPlayer::rinseFoam() {
    return scribble("shower", {-130, 40}, hair(), [&] { return isUsable("conditionerApplie"); });
}

bool HairPlayer::condition() {
    return scribble("conditionerApplie", {-60, 70}, hair(), [&] { return shows("useButton02"); });
}

bool HairPlayer::rinseConditioner() {
    return scribble("shower", {-130, 40}, hair(), [&] { return shows("dryer"); });
}

bool HairPlayer::dry() {
    return scribble("dryer", {-140, 110}, hair(), [&] { return shows("comb"); });
}

bool HairPlayer::comb() {
    return scribble("comb", {-70, 30}, hair(), [&] { return shows("arrow"); });
}

// ---- Style and colour ----

bool HairPlayer::pickStyle(int style) { return pick(format("hairthum%03i.png", style)) && shows("next"); }

bool HairPlayer::pickColor(int color) {
    const DQSprite* hair = styledHair(game_);
    if (!hair) return false;
    const std::string& worn = hair->getSpriteFileName();
    const std::string style = worn.substr(worn.size() - std::string("001.png").size(), 3);
    return pick(format("hairthum%s_%03i.png", style.c_str(), color));
}

bool HairPlayer::press(const std::string& button) {
    if (!waitToUse(button) || !game_.tap(button)) return false;
    game_.wait(1.2);
    return true;
}

bool HairPlayer::paint() {
    const auto chimes = [&] { return std::ranges::count(game_.events().sounds, "sound/hair_006.mp3"); };
    const auto before = chimes();
    const Node* hair = styledHair(game_);
    if (!hair) return false;
    // Hair keeps well inside its picture, and its lowest ends lie behind the cape.
    const Rect box = Driver::boxOf(hair);
    const Rect area{box.minX() + 20, box.minY() + 200, box.size.width - 40, box.size.height - 240};
    return scribble("applie02", {-140, 70}, area, [&] { return chimes() > before; });
}

bool HairPlayer::pick(const std::string& thumbnail) {
    const Node* window = game_.find(shows("scrollBg007") ? "drawnHairShowLayer" : "selectHairShowLayer");
    const DQSprite* item = findSprite(Director::instance().getRunningScene(), [&](const DQSprite& sprite) {
        return sprite.getSpriteFileName().ends_with(thumbnail);
    });
    if (!window || !item) return false;

    const Vec2 middle = window->toWorldSpace(window->getContentSize().middle());
    const auto offset = [&] { return item->getPositionWorld().x - middle.x; };
    const float neighbour = window->getContentSize().width * 0.42f;
    for (int glides = 0; std::abs(offset()) > 40; ++glides) {
        if (glides == kMostGlides) return false;
        game_.tap(middle + Vec2(std::copysign(neighbour, offset()), 0));
        game_.wait(kGlideSeconds);
    }

    game_.tap(middle);
    game_.wait(0.7);
    if (game_.tap("bottom02")) {
        game_.wait(1.5);
        game_.tap(middle);
        game_.wait(0.7);
    }
    return true;
}

// ---- Looking and scribbling ----

bool HairPlayer::shows(const std::string& name) const { return game_.find(name) != nullptr; }

bool HairPlayer::isUsable(const std::string& name) const {
    const DQBase* node = DQBase::convertToDQBase(game_.find(name));
    return node && node->isEnabled() && (node->isMoveAble() || node->isClickAble());
}

bool HairPlayer::waitToUse(const std::string& name) {
    return game_.waitUntil([&] { return isUsable(name); }, 10);
}

Rect HairPlayer::hair() const {
    const Node* layer = game_.find("hairTouchLayer");
    return layer ? Rect{layer->toWorldSpace({}), layer->getContentSize()} : Rect{};
}

bool HairPlayer::scribble(const std::string& tool, Vec2 reach, Rect area, const std::function<bool()>& isDone) {
    for (int tries = 0; tries < kMostScribbles; ++tries) {
        if (!waitToUse(tool)) return false;
        Vec2 finger = Driver::boxOf(game_.find(tool)).middle();
        const auto slideTo = [&](Vec2 to) {
            const Vec2 from = std::exchange(finger, to);
            const int frames = 1 + static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / kPointsPerSecond * 60);
            for (int frame = 1; frame <= frames; ++frame)
                game_.move(mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        };

        game_.down(finger);
        const int turns = static_cast<int>(area.size.height / kZigZagDrop) + 1;
        const auto slip = static_cast<float>(scribbles_++ * 17 % 40);
        for (int turn = 0; turn < turns; ++turn) {
            const auto wobble = static_cast<float>((turn * 23 + scribbles_ * 11) % 30);
            const float x = (turn + scribbles_) % 2 ? area.minX() + wobble : area.maxX() - wobble;
            slideTo(Vec2(x, area.maxY() - slip - kZigZagDrop * static_cast<float>(turn)) - reach);
            if (turn == turns / 2 && onScribble) onScribble(tool);
        }
        game_.up();
        game_.wait(kToolReturnSeconds);
        if (isDone()) return true;
    }
    return false;
}
