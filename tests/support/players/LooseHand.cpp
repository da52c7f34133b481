#include "support/players/LooseHand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"

using namespace engine;

namespace {

constexpr float kFramesPerSecond = 60;
constexpr double kFrame = 1.0 / kFramesPerSecond;
/// Her wobble turns to a new direction this often.
constexpr int kWobbleFrames = 20;
/// Longer than a tool's glide to the finger.
constexpr double kPickUp = 0.2;
constexpr double kTapHold = 0.1;
constexpr double kAfterTap = 0.4;
constexpr double kAfterLettingGo = 0.45;
constexpr double kRestBeforeLifting = 0.2;
constexpr int kMostAttempts = 3;
/// How far she slides her finger to see what comes along with it.
constexpr Vec2 kNudge{6, 0};
constexpr float kFollowed = 1;
constexpr int kSolidAlpha = 128;

/// The visible sprites under the node with their places in the world, in the order of the tree, so that a choice
/// among them repeats from run to run.
void visibleSprites(Node* node, std::vector<std::pair<Sprite*, Vec2>>& places) {
    if (!node->isVisible()) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) places.emplace_back(sprite, sprite->toWorldSpace({}));
    for (Node* child : node->getChildren()) visibleSprites(child, places);
}

const Image* pictureOf(const std::string& file) {
    static std::map<std::string, Ref<Image>> pictures;
    auto [place, isNew] = pictures.try_emplace(file);
    if (isNew) place->second = Image::load(file);
    return place->second.get();
}

}  // namespace

static_assert(LooseHand::kFastest - 2 * LooseHand::kWildest / kWobbleFrames * kFramesPerSecond == 0,
              "the wildest aim is the one whose wobble takes up her whole pace");

// Her wobble moves her finger by up to twice her aim each time it turns, which her pace along the way leaves room for.
LooseHand::LooseHand(Driver& game, unsigned seed, float aim)
    : game_(game), random_(seed), aim_(aim), waySpeed_(kFastest - 2 * aim / kWobbleFrames * kFramesPerSecond) {}

Vec2 LooseHand::miss(Vec2 point) {
    std::uniform_real_distribution<float> unit(0, 1);
    const float reach = aim_ * std::sqrt(unit(random_));
    const float angle = 2 * std::numbers::pi_v<float> * unit(random_);
    return point + Vec2(std::cos(angle), std::sin(angle)) * reach;
}

void LooseHand::putFingerDown(Vec2 point) {
    if (liftedAt_) game_.wait(liftedAt_->distanceTo(point) / kFastest);
    game_.down(point);
}

Rect LooseHand::boxOf(const Node* node) {
    const Rect box = node->getBoundingBox();
    return node->getParent() ? node->getParent()->getNodeToWorld().apply(box) : box;
}

void LooseHand::tap(Vec2 point) {
    finger_ = miss(point);
    putFingerDown(finger_);
    game_.wait(kTapHold);
    game_.up();
    liftedAt_ = finger_;
    game_.wait(kAfterTap);
}

bool LooseHand::tap(const std::string& name) { return tap(game_.find(name)); }

bool LooseHand::tap(const Node* node) {
    if (!node) return false;
    tap(boxOf(node).middle());
    return true;
}

bool LooseHand::take(const std::string& name, Watch watch) {
    if (name != lastTool_) game_.wait(kLookAtNewTool);
    lastTool_ = name;
    // A tool that is still on its way back to the tray may not come along the first time.
    for (int attempt = 1; attempt < kMostAttempts; ++attempt) {
        if (take(game_.find(name), watch)) return true;
        game_.wait(kAfterLettingGo);
    }
    return take(game_.find(name), watch);
}

bool LooseHand::take(const Node* node, Watch watch) {
    if (!node) return false;
    const Vec2 middle = boxOf(node).middle();
    finger_ = miss(middle);
    wobbleFrom_ = wobbleTo_ = finger_ - middle;
    wobbleFrame_ = 0;
    putFingerDown(finger_);
    game_.wait(kPickUp);
    watched_ = {};
    if (watch == Watch::Finger) return true;

    const Sprite* held = heldSprite(kNudge);
    if (!held) {
        // Left down, her finger would keep the touch of the next thing she means to take.
        lift();
        return false;
    }
    const std::optional<WorkingEnd> end = watch == Watch::Tip ? workingEndOf(node->getName()) : std::nullopt;
    watched_ = (end ? drawnTip(held, *end) : boxOf(held).middle()) - finger_;
    return true;
}

Sprite* LooseHand::heldSprite(Vec2 nudge) {
    std::vector<std::pair<Sprite*, Vec2>> after, seen;
    // The first step may only lift it: some things are copied, or come loose, once the finger moves.
    game_.move(finger_ += nudge);
    game_.wait(kFrame);
    visibleSprites(Director::instance().getRunningScene(), seen);
    const std::map<Sprite*, Vec2> before(seen.begin(), seen.end());
    game_.move(finger_ += nudge);
    game_.wait(kFrame);
    visibleSprites(Director::instance().getRunningScene(), after);
    const std::map<Sprite*, Vec2> now(after.begin(), after.end());

    const auto followed = [&](Sprite* sprite) {
        const auto old = before.find(sprite), moved = now.find(sprite);
        return old != before.end() && moved != now.end() && moved->second.distanceTo(old->second + nudge) <= kFollowed;
    };
    // The largest of those that followed her finger, leaving out their children.
    Sprite* held = nullptr;
    float largest = 0;
    for (const auto& [sprite, place] : after) {
        if (!followed(sprite) || followed(dynamic_cast<Sprite*>(sprite->getParent()))) continue;
        const Rect box = boxOf(sprite);
        if (const float area = box.size.width * box.size.height; area > largest) {
            held = sprite;
            largest = area;
        }
    }
    return held;
}

std::optional<LooseHand::WorkingEnd> LooseHand::workingEndOf(const std::string& tool) {
    // Which way the working end of each tool's picture points, y down, and how long it is along that way, in
    // pixels, as a glance at the picture shows: a point, bristles, a sponge, the teeth of a comb.
    struct Named {
        const char* tool;
        WorkingEnd end;
    };
    static constexpr Named kEnds[] = {
        {"linerApplier", {{-1, -1}, 4}},
        {"lashApplier", {{-0.4f, -1}, 52}},
        {"blusherApplier", {{-0.5f, -1}, 56}},
        {"lipStick", {{0, -1}, 20}},
        {"nailApplier", {{0, 1}, 4}},
        {"clippersSprite", {{-0.96f, 0.29f}, 12}},
        {"needle", {{-1, 0}, 4}},
        {"pimpleOil", {{-1, 0.35f}, 4}},
        {"oil", {{-1, 0.8f}, 40}},
        {"shampoo", {{-1, -0.2f}, 4}},
        {"shower", {{-0.4f, -1}, 30}},
        {"conditionerApplie", {{0, -1}, 50}},
        {"dryer", {{0.4f, 1}, 10}},
        {"comb", {{0, 1}, 30}},
        {"applie02", {{-1, 0}, 44}},
    };
    // The sponge of an odd shadow lies to the right of its stick, an even one's to the left.
    if (tool.starts_with("shadowApplier")) return WorkingEnd{{tool.back() % 2 ? 0.5f : -0.5f, 1}, 24};
    for (const auto& [name, end] : kEnds)
        if (tool == name || (tool.starts_with(name) && std::isdigit(static_cast<unsigned char>(tool[strlen(name)]))))
            return end;
    return std::nullopt;
}

namespace {

/// Each solid pixel of the part of the sprite's picture that lies furthest that way, in the world.
template <typename Use>
bool forEachWorkingPixel(const Sprite* sprite, LooseHand::WorkingEnd end, const Use& use) {
    const auto* dq = dynamic_cast<const DQSprite*>(sprite);
    const Image* picture = dq ? pictureOf(dq->getSpriteFileName()) : nullptr;
    if (!picture) return false;

    const Size size = sprite->getContentSize();
    const float across = size.width / static_cast<float>(picture->getWidth());
    const float down = size.height / static_cast<float>(picture->getHeight());
    const auto forEachSolidPixel = [picture](const auto& useSolid) {
        for (int y = 0; y < picture->getHeight(); ++y)
            for (int x = 0; x < picture->getWidth(); ++x)
                if (picture->getPixel(x, y).a >= kSolidAlpha)
                    useSolid(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    };
    const Vec2 way = end.way * (1 / end.way.length());
    const auto along = [way](Vec2 pixel) { return pixel.x * way.x + pixel.y * way.y; };
    float furthest = -std::numeric_limits<float>::max();
    forEachSolidPixel([&](Vec2 pixel) { furthest = std::max(furthest, along(pixel)); });
    forEachSolidPixel([&](Vec2 pixel) {
        if (along(pixel) >= furthest - end.length)
            use(sprite->toWorldSpace({pixel.x * across, size.height - pixel.y * down}));
    });
    return true;
}

}  // namespace

Rect LooseHand::drawnBoxOf(const Sprite* sprite) {
    // Every solid pixel lies furthest down when the working end is the whole picture.
    const WorkingEnd whole{{0, 1}, std::numeric_limits<float>::max()};
    float left = std::numeric_limits<float>::max(), bottom = left, right = -left, top = -left;
    forEachWorkingPixel(sprite, whole, [&](Vec2 pixel) {
        left = std::min(left, pixel.x);
        right = std::max(right, pixel.x);
        bottom = std::min(bottom, pixel.y);
        top = std::max(top, pixel.y);
    });
    return left > right ? Rect{} : Rect{{left, bottom}, {right - left, top - bottom}};
}

Vec2 LooseHand::drawnTip(const Sprite* sprite, WorkingEnd end) {
    Vec2 sum;
    int count = 0;
    forEachWorkingPixel(sprite, end, [&](Vec2 pixel) {
        sum = sum + pixel;
        ++count;
    });
    if (count == 0) return sprite->toWorldSpace(sprite->getContentSize().middle());
    return sum * (1 / static_cast<float>(count));
}

float LooseHand::distanceToWorkingEnd(const Sprite* sprite, WorkingEnd end, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    forEachWorkingPixel(sprite, end, [&](Vec2 pixel) { nearest = std::min(nearest, pixel.distanceTo(point)); });
    return nearest;
}

Vec2 LooseHand::wobble() {
    if (++wobbleFrame_ >= kWobbleFrames) {
        wobbleFrame_ = 0;
        wobbleFrom_ = wobbleTo_;
        wobbleTo_ = miss({});
    }
    return mix(wobbleFrom_, wobbleTo_, static_cast<float>(wobbleFrame_) / kWobbleFrames);
}

void LooseHand::moveFingerTo(Vec2 point, const std::function<bool()>& isDone) {
    const Vec2 start = finger_ - mix(wobbleFrom_, wobbleTo_, static_cast<float>(wobbleFrame_) / kWobbleFrames);
    const int frames = std::max(1, static_cast<int>(std::ceil(start.distanceTo(point) / waySpeed_ * kFramesPerSecond)));
    for (int frame = 1; frame <= frames && !(isDone && isDone()); ++frame)
        game_.move(finger_ = mix(start, point, static_cast<float>(frame) / static_cast<float>(frames)) + wobble());
}

void LooseHand::guide(const std::vector<Vec2>& points, const std::function<bool()>& isDone) {
    for (const Vec2 point : points) {
        if (isDone && isDone()) return;
        moveFingerTo(point - watched_, isDone);
    }
}

void LooseHand::scribble(Rect area, int rows, const std::function<bool()>& isDone) {
    std::vector<Vec2> turns;
    for (int row = 0; row <= rows; ++row) {
        const float height = area.maxY() - area.size.height * static_cast<float>(row) / static_cast<float>(rows);
        turns.emplace_back(row % 2 ? area.minX() : area.maxX(), height);
    }
    // And back up by the same turns: a copy, since a vector may not take its own elements.
    const std::vector<Vec2> back(turns.rbegin() + 1, turns.rend());
    turns.insert(turns.end(), back.begin(), back.end());
    guide(turns, isDone);
}

void LooseHand::swipe(Vec2 from, Vec2 to) {
    finger_ = miss(from);
    wobbleFrom_ = wobbleTo_ = {};
    wobbleFrame_ = 0;
    watched_ = {};
    putFingerDown(finger_);
    moveFingerTo(miss(to), {});
    // So that the stroke does not fling what it moves.
    game_.wait(kRestBeforeLifting);
    letGo();
}

void LooseHand::lift() {
    game_.up();
    liftedAt_ = finger_;
}

void LooseHand::letGo() {
    lift();
    game_.wait(kAfterLettingGo);
}

bool LooseHand::carry(const std::string& piece, Vec2 place) {
    if (!take(piece, Watch::Middle)) return false;
    guide({place});
    letGo();
    return true;
}
