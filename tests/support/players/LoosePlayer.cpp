#include "support/players/LoosePlayer.h"

#include <algorithm>

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"
#include "layout/DQLayerJson.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"
#include "scenes/common/PBase.h"
#include "scenes/makeup/MakeupBrush.h"
#include "scenes/nail/P005.h"
#include "scenes/spa/SpaTreatment.h"
#include "support/players/MakeupPlayer.h"
#include "support/players/Shopping.h"
#include "support/players/SpaPlayer.h"

using namespace engine;

namespace {

using Watch = LooseHand::Watch;

constexpr int kMostTries = 8;
constexpr int kMostPieces = 40;
/// More than any style has tools, with a few goes again at one that was not finished.
constexpr int kMostSpaToolUses = 20;
/// Between the rows of her scribble, about a brush's width.
constexpr float kRowPitch = 60;
/// Long enough for a step's tools to come in.
constexpr double kStepChange = 2.2;
constexpr double kPause = 0.7;
/// Enough to go to the end of the longest list and back.
constexpr int kMostSwipes = 60;
/// How much of the list's window one of her strokes across it covers: short enough that no item goes by unseen.
constexpr float kSwipeShare = 0.5f;
/// She knows the item she wants when this much of its width shows.
constexpr float kMostlyShown = 2.0f / 3;
/// Near enough the middle of the bar that her tap lands on it.
constexpr float kCentred = 40;
/// Long enough to see which tool jumps.
constexpr double kGlanceAtTools = 0.3;
/// More than the wash has steps, with goes again at each and at those that she tried out of turn.
constexpr int kMostWashGoes = 40;
/// The button of an offer to buy.
constexpr const char* kBuy = "bottom02";
/// The end of the picture of a bouquet that she holds.
constexpr const char* kChosenLook = "_s.png";
/// Longer than an offer to buy takes to open or close.
constexpr double kOffer = 1.1;
/// Longer than what blinks stays wholly faded.
constexpr double kGlance = 0.1;
/// She turns the customer round.
constexpr double kTurn = 1.2;
/// She holds a pointed tool on a spot for a moment.
constexpr double kDwell = 0.3;
constexpr double kShapesArrival = 5;
constexpr double kShapesSettle = 1.2;
/// Longer than any tray takes to slide in.
constexpr double kLongestSlide = 5;
/// Longer than the jewellery's list takes to change with its tab.
constexpr double kJewelleryTab = 1.2;

std::string pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const DQSprite*>(node);
    return sprite ? sprite->getSpriteFileName() : "";
}

int rowsOver(Rect area) { return std::max(2, static_cast<int>(area.size.height / kRowPitch)); }

Rect around(Vec2 middle, float halfWidth, float halfHeight) {
    return {{middle.x - halfWidth, middle.y - halfHeight}, {2 * halfWidth, 2 * halfHeight}};
}

Rect shrunk(Rect box, float by) {
    return {{box.minX() + by, box.minY() + by}, {box.size.width - 2 * by, box.size.height - 2 * by}};
}

/// Whether neither the node nor any of those it lies in is hidden.
bool isShown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

/// Whether she can see the node: nothing hides it, it is not wholly transparent, and some of it is on the screen.
bool isSeen(const Node* node) {
    return node && isShown(node) && node->getDisplayedOpacity() > 0 &&
           Director::instance().getVisibleRect().intersects(LooseHand::boxOf(node));
}

/// The largest sprite of that name under the node that she sees; null when she sees none.
const Sprite* largestSeen(const Node* node, const std::string& name) {
    if (!node->isVisible()) return nullptr;
    const auto area = [](const Node* one) {
        const Rect box = LooseHand::boxOf(one);
        return box.size.width * box.size.height;
    };
    const auto* largest = dynamic_cast<const Sprite*>(node);
    if (!largest || node->getName() != name || !isSeen(node)) largest = nullptr;
    for (const Node* child : node->getChildren())
        if (const Sprite* found = largestSeen(child, name); found && (!largest || area(found) > area(largest)))
            largest = found;
    return largest;
}

/// Whether the item shows the light of what she wears.
bool isLit(const DQSprite* item) { return item && isSeen(item->getChildByTag(SelectUILayer::kLightTag)); }

/// Whether the item shows its price tag.
bool isPriced(const std::string& item) { return isSeen(UnlockUtils::getLockSprite(item)); }

}  // namespace

bool LoosePlayer::play(MiniGame miniGame, const PlayerTask& wish) {
    switch (miniGame) {
        case MiniGame::Spa: return playSpa();
        case MiniGame::Hair: return playHair(wish);
        case MiniGame::Nail: return playNail(wish);
        case MiniGame::Makeup: return playMakeup(wish);
        case MiniGame::Dressup: return playDressup(wish);
        default: return false;
    }
}

// ---- The spa ----

bool LoosePlayer::playSpa() {
    SpaPlayer eyes(game_);
    const auto isOver = [this] { return shows("spaEnd") || shows("faildedEnd"); };
    std::string tool;
    for (int uses = 0; uses < kMostSpaToolUses && tool != SpaTool::kMilk && !(tool = eyes.waitForTool()).empty();
         ++uses) {
        game_.wait(LooseHand::kLookAtNewTool);
        useSpaTool(tool);
    }
    return game_.waitUntil(isOver, 80);
}

void LoosePlayer::useSpaTool(const std::string& tool) {
    if (tool == SpaTool::kIce || tool == SpaTool::kStone) return placePieces(tool);
    if (tool == SpaTool::kNeedle || tool == SpaTool::kPimpleOil) return treatSpots(tool);

    const Rect body = boxOf("theBackLayer");
    if (tool == SpaTool::kOil || tool == SpaTool::kClean) {
        for (int tries = 0; tries < kMostTries && shows(tool); ++tries) {
            if (!hand_.take(tool)) break;
            hand_.scribble(shrunk(body, 50), rowsOver(body), [&] { return !shows(tool); });
            hand_.letGo();
        }
        return;
    }
    // One that does not come along is offered again.
    if (!hand_.take(tool, Watch::Middle)) return;
    hand_.guide({body.middle()});
    hand_.letGo();
    rubIn(tool);
}

/// The towel, the attar or the milk, once it lies on her: rubbed to and fro until it has done its work.
void LoosePlayer::rubIn(const std::string& tool) {
    const bool isTowel = tool == SpaTool::kTowel;
    const std::string spread = isTowel ? "towel001" : tool + "001";
    if (!game_.waitUntil([&] { return shows(spread); }, 2)) return;

    bool hasSpread = false;
    const auto isDone = [&] {
        if (isTowel) return isGone("towelUp");
        hasSpread = hasSpread || shows(tool + "003");
        return hasSpread && !shows(tool + "003");
    };
    const Vec2 middle = boxOf(isTowel ? spread : "theBackLayer").middle();
    hand_.take(isTowel ? spread : "theBackLayer", Watch::Finger);
    for (int swipe = 0; swipe < 6 * kMostTries && !isDone(); ++swipe)
        hand_.guide({middle + Vec2(swipe % 2 ? 100.0f : -100.0f, 0)}, isDone);
    hand_.letGo();
}

void LoosePlayer::placePieces(const std::string& tool) {
    const auto freeSlot = [&] {
        for (int slot = 1; slot <= 8; ++slot)
            if (const std::string name = tool + format("Choose%03i", slot); shows(name)) return name;
        return std::string();
    };
    for (int piece = 0; piece < kMostPieces && !freeSlot().empty() && shows(tool); ++piece)
        hand_.carry(tool, boxOf(freeSlot()).middle());
    game_.waitUntil([&] { return !shows(tool + "Image"); }, 5);
}

void LoosePlayer::treatSpots(const std::string& tool) {
    const auto needsWork = [&](const std::string& spot) {
        return shows(spot) && (tool == SpaTool::kPimpleOil || !pictureOf(game_.find(spot)).ends_with("india002.png"));
    };
    for (int tries = 0; tries < kMostTries && shows(tool); ++tries) {
        if (!hand_.take(tool)) break;
        for (int number = 1; number <= 5; ++number) {
            const std::string spot = format("india%03i", number);
            if (!needsWork(spot)) continue;
            hand_.guide({boxOf(spot).middle()});
            game_.wait(kDwell);
        }
        hand_.letGo();
    }
}

// ---- The hair salon ----

bool LoosePlayer::playHair(const PlayerTask& wish) {
    if (!washHair() || !pickItem(wish.hair - 1) || !tapNext() || !pickItem(wish.hairColor - 1)) return false;

    const auto chimes = [&] { return std::ranges::count(game_.events().sounds, "sound/hair_006.mp3"); };
    const auto before = chimes();
    // She colours all the hair that she sees on the customer, in front and behind; the wish's picture shows a small
    // one of the same.
    Rect styled;
    for (const char* part : {"modelHair", "modelBackHair"}) {
        const Sprite* hair = largestSeen(Director::instance().getRunningScene(), part);
        const Rect drawn = hair ? LooseHand::drawnBoxOf(hair) : Rect{};
        if (drawn.size.width > 0) styled = styled.size.width > 0 ? styled.unitedWith(drawn) : drawn;
    }
    if (styled.size.width <= 0) return false;
    for (int tries = 0; tries < kMostTries && chimes() == before; ++tries) scribbleHair("applie02", styled);
    return chimes() > before && tapNext();
}

bool LoosePlayer::washHair() {
    const auto turnHer = [&] {
        if (!waitToSee("arrow")) return false;
        for (int tries = 0; tries < kMostTries && !isGone("arrow"); ++tries) {
            hand_.tap("arrow");
            game_.wait(kTurn);
        }
        return isGone("arrow");
    };
    if (!turnHer()) return false;
    // Only the tool whose turn it is comes along with her finger. She tries first one that she sees jump, then the one
    // that came along last, and then those in sight from left to right; while none comes along, she rubs the hair
    // with her fingers.
    constexpr const char* kWashTools[] = {"shampoo", "shower", "conditionerApplie", "dryer", "comb"};
    std::string last;
    for (int goes = 0; goes < kMostWashGoes && isGone("arrow"); ++goes) {
        std::vector<std::pair<std::string, Rect>> inSight;
        for (const char* tool : kWashTools)
            if (shows(tool)) inSight.emplace_back(tool, boxOf(tool));
        game_.wait(kGlanceAtTools);
        // One that moved while she looked is jumping.
        const auto rank = [&](const std::pair<std::string, Rect>& seen) {
            if (boxOf(seen.first) != seen.second) return 0;
            return seen.first == last ? 1 : 2;
        };
        std::ranges::stable_sort(inSight, [&](const auto& one, const auto& other) {
            if (rank(one) != rank(other)) return rank(one) < rank(other);
            return one.second.minX() < other.second.minX();
        });
        const auto came = std::ranges::find_if(inSight, [&](const auto& seen) {
            const bool isLast = seen.first == last;
            return scribbleHair(seen.first, boxOf("hairTouchLayer"), isLast ? Tries::Some : Tries::One);
        });
        if (came != inSight.end()) {
            last = came->first;
        } else {
            scribbleHair("hairTouchLayer", boxOf("hairTouchLayer"));
        }
    }
    return turnHer();
}

bool LoosePlayer::scribbleHair(const std::string& tool, Rect area, Tries tries) {
    const Watch watch = tool == "hairTouchLayer" ? Watch::Finger : Watch::Tip;
    if (!game_.waitUntil([&] { return shows(tool); }, 5)) return false;
    const bool isHeld = tries == Tries::Some ? hand_.take(tool, watch) : hand_.take(game_.find(tool), watch);
    // From one that did not come along she has lifted her finger already.
    if (!isHeld) return false;
    hand_.scribble(area, rowsOver(area));
    hand_.letGo();
    game_.wait(kPause);
    return true;
}

// ---- The nail salon ----

bool LoosePlayer::playNail(const PlayerTask& wish) {
    if (!waitToSee("clippersSprite") || !clipNails()) return false;
    hand_.tap(wish.nailStyle == NailRules::kSquare    ? "thumsquare"
              : wish.nailStyle == NailRules::kPointed ? "thumpointed"
                                                      : "thumcircular");
    game_.wait(kPause);
    if (!tapNext() || (wish.nailPolish >= 0 && !polishNails(wish.nailPolish)) || !tapNext()) return false;

    if (wish.nailDecorate >= 0) {
        const std::string tray = format("decorateTray%02i", wish.nailDecorate);
        const Vec2 nail = boxOf("nailCheckLayer002").middle();
        if (!buyIfPriced(tray) || !carryUntil(tray, nail, [this] { return shows("decorateSprite"); })) return false;
    }
    if (!tapNext()) return false;

    if (wish.nailRing >= 0) {
        const std::string ring = format("ring%02i", wish.nailRing);
        const Node* sprite = game_.find(ring);
        if (!sprite) return false;
        if (sprite->getParent()->getScale() < 1) hand_.tap(sprite);
        game_.wait(kPause);
        const Vec2 finger = boxOf(format("ringCheckLayer%02i", P005::kRingFinger)).middle();
        const std::string worn = format("handRingPos%02i", P005::kRingFinger);
        if (!buyIfPriced(ring) || !carryUntil(ring, finger, [&] { return shows(worn); })) return false;
    }
    return hand_.tap("next");
}

bool LoosePlayer::clipNails() {
    const auto shapesShow = [this](double seconds) {
        return game_.waitUntil([this] { return shows("thumsquare"); }, seconds);
    };
    for (int tries = 0; tries < kMostTries && !shows("thumsquare"); ++tries) {
        // Once every nail is clipped, the clippers go away and the shapes come in.
        if (!hand_.take("clippersSprite")) return shapesShow(kShapesArrival) && waitToSee("thumsquare", 1);
        // She goes to each rough nail that still shows.
        std::vector<Vec2> nails;
        for (int finger = 1; finger <= P005::kFingerCount; ++finger)
            if (const std::string rough = format("agnail%02i", finger); shows(rough))
                nails.push_back(boxOf(rough).middle());
        hand_.guide(nails);
        hand_.letGo();
        shapesShow(kShapesArrival);
    }
    // They slide in before they take taps.
    game_.wait(kShapesSettle);
    return waitToSee("thumsquare", 1);
}

bool LoosePlayer::polishNails(int polish) {
    const std::string applier = format("nailApplier%02i", polish);
    // The second page's bottles glimpse by first; the first page comes with the button down to the second.
    if (!waitToSee("pgDown") || !waitToSettle("nailPolishTray01")) return false;
    // The other page's bottles wait off the screen.
    for (int page = 0; page < 3 && !shows(applier); ++page) {
        hand_.tap(shows("pgDown") ? "pgDown" : "pgUp");
        game_.wait(kStepChange);
    }
    // Each bottle shows its price once it has come to rest.
    if (!waitToSettle(applier)) return false;
    game_.wait(kPause);
    if (!buyIfPriced(applier)) return false;
    // The nails sparkle, with a chime, once the coat is whole; until then she paints them all again.
    const auto chimes = [&] { return std::ranges::count(game_.events().sounds, "sound/nail_002.mp3"); };
    const auto before = chimes();
    for (int goes = 0; goes < kMostTries / 2 && chimes() == before; ++goes) {
        if (!hand_.take(applier)) return false;
        for (int finger = 1; finger <= P005::kFingerCount; ++finger) {
            const Rect nail = boxOf(format("nailCheckLayer%03i", finger));
            hand_.scribble(nail, rowsOver(nail) + 2);
        }
        hand_.letGo();
        game_.wait(kPause);
    }
    return true;
}

// ---- The make-up table ----

bool LoosePlayer::playMakeup(const PlayerTask& wish) {
    MakeupPlayer eyes(game_);
    const MakeupPlayer::Look look = MakeupPlayer::wishOf(wish);
    const auto patch = [&](MakeupPlayer::Feature feature, float halfWidth, float halfHeight) {
        return around(eyes.placeOf(feature), halfWidth, halfHeight);
    };
    const Rect lids = patch(MakeupPlayer::Feature::Eyes, 110, 25);
    const Rect cheeks = patch(MakeupPlayer::Feature::Cheeks, 100, 25);
    const Rect lips = patch(MakeupPlayer::Feature::Lips, 40, 12);
    const auto finished = [this](const char* tool) {
        return [this, tool] { return shows(MakeupBrush::find(tool)->finishedMark); };
    };
    const auto once = [] { return false; };

    const std::string eye = format("eyeThum%02i", look.eye);
    if (!eyes.waitForEyes() || !buyIfPriced(eye) || !hand_.carry(eye, boxOf("eyeCheckLayer").middle()) || !tapNext())
        return false;
    if (!paintOn("linerApplier", lids, finished("linerApplier")) ||
        !paintOn("lashApplier", lids, finished("lashApplier")) ||
        !paintOn("blusherApplier", cheeks, finished("blusherApplier")) || !tapNext())
        return false;
    paintOn(format("shadowApplier%02i", look.shadow), lids, once);
    if (!tapNext()) return false;
    paintOn(format("lipStick%02i", look.lip), lips, once);
    if (!tapNext()) return false;

    for (const auto& [tab, item] : {std::pair("earringsButton", look.earrings), {"necklaceButton", look.necklace}}) {
        // The first item, "none", is never lit: she leaves it.
        if (!openTab(tab, kJewelleryTab) || !Shopping::itemAt(item - 1) || (item > 1 && !pickItem(item - 1)))
            return false;
    }
    return hand_.tap("next");
}

/// Scribbles over the patch with the tool until it is done, or once when `isDone` never says so.
bool LoosePlayer::paintOn(const std::string& tool, Rect patch, const std::function<bool()>& isDone) {
    if (!buyIfPriced(tool)) return false;
    for (int tries = 0; tries < kMostTries / 2 && !isDone(); ++tries) {
        if (!hand_.take(tool)) return false;
        hand_.scribble(patch, 3);
        hand_.letGo();
        game_.wait(kPause);
    }
    return true;
}

// ---- Dress-up ----

bool LoosePlayer::playDressup(const PlayerTask& wish) {
    constexpr const char* kTabs[] = {"dressTab", "shoeTab", "tiaraTab", "veilTab", "glovesTab"};
    const int wanted[] = {wish.dress, wish.shoe, wish.tiara, wish.veil, wish.glove};
    if (!waitToSee("bottomBar")) return false;
    for (int category = 0; category < 5; ++category) {
        // A wish counts from 1, and 0 asks for nothing.
        if (wanted[category] < 1) continue;
        game_.wait(kPause);
        if (!openTab(kTabs[category], kPause) || !pickItem(wanted[category] - 1)) return false;
    }
    if (!hand_.tap("next") || !waitToSee("tray", 4)) return false;

    if (wish.handFlowers >= 1) {
        const std::string flower = format("flowerThum%03i", wish.handFlowers);
        // The bouquet that she holds shows its chosen look.
        const auto isGiven = [&] { return pictureOf(game_.find(flower)).ends_with(kChosenLook); };
        const bool given = payingIfOffered([&] {
            const Vec2 model = LooseHand::boxOf(PBase::current()->getSceneJson()->getSubNode("model")).middle();
            // One that does not come along with her finger she taps.
            if (!hand_.carry(flower, model) && !isGiven()) hand_.tap(flower);
            return game_.waitUntil([&] { return isGiven() || shows(kBuy); }, kOffer);
        });
        if (!given) return false;
    }
    return hand_.tap("next");
}

// ---- Her eyes ----

bool LoosePlayer::carryUntil(const std::string& piece, Vec2 place, const std::function<bool()>& isThere) {
    for (int tries = 0; tries < kMostTries / 2 && !isThere(); ++tries) {
        hand_.carry(piece, place);
        game_.wait(kPause);
    }
    return isThere();
}

bool LoosePlayer::openTab(const std::string& tab, double change) {
    // Her tap may land on the tab next to it; she sees which one lit up, and taps again.
    for (int tries = 0; tries < kMostTries / 2 && !shows(tab); ++tries) {
        hand_.tap(tab + "Plain");
        game_.wait(change);
    }
    return shows(tab);
}

bool LoosePlayer::pickItem(int index) {
    return payingIfOffered([&] {
        for (int tries = 0; tries < kMostTries / 2; ++tries) {
            const std::optional<Rect> seen = swipeUntilSeen(index);
            if (!seen) return false;
            // Tapping what she wears would take it off.
            if (isLit(Shopping::itemAt(index))) return true;
            const std::optional<int> litBefore = litItem();
            hand_.tap(seen->middle());
            // A tap beside what the item draws does nothing, and then she taps again.
            const auto answered = [&] {
                return isLit(Shopping::itemAt(index)) || shows(kBuy) || litItem() != litBefore;
            };
            if (game_.waitUntil(answered, kOffer)) return true;
        }
        // Some items, as "nothing to wear", show no light of their own.
        return true;
    });
}

std::optional<int> LoosePlayer::litItem() const {
    for (int index = 0; const DQSprite* item = Shopping::itemAt(index); ++index)
        if (isLit(item)) return index;
    return std::nullopt;
}

std::optional<Rect> LoosePlayer::swipeUntilSeen(int index) {
    const SelectUILayer* carousel = Shopping::carousel();
    if (!carousel) return std::nullopt;
    const Rect window = carousel->getNodeToWorld().apply(carousel->getScrollLayer()->getScrollRect());
    const float step = window.size.width * kSwipeShare;
    // Her first strokes bring in the items further on; where the list will go no further, she turns back.
    float way = 1;
    for (int swipes = 0; swipes <= kMostSwipes; ++swipes) {
        const DQSprite* item = Shopping::itemAt(index);
        if (!item) return std::nullopt;
        const Rect box = LooseHand::boxOf(item);
        const Rect shown = box.intersection(window);
        const bool isSeen = isShown(item) && shown.size.width >= kMostlyShown * box.size.width;
        // Only the item in the middle takes a tap; she strokes the one she sees there.
        const float offCentre = box.midX() - window.midX();
        if (isSeen && (isLit(item) || std::abs(offCentre) < kCentred)) return shown;
        if (swipes == kMostSwipes) break;

        const Vec2 reach(isSeen ? offCentre / 2 : way * step / 2, 0);
        const std::vector<Seen> before = itemsInSight(window);
        hand_.swipe(window.middle() + reach, window.middle() - reach);
        waitForItemsToSettle(window);
        if (!isSeen && itemsInSight(window) == before) way = -way;
    }
    return std::nullopt;
}

std::vector<LoosePlayer::Seen> LoosePlayer::itemsInSight(Rect window) const {
    std::vector<Seen> seen;
    for (int index = 0; const DQSprite* item = Shopping::itemAt(index); ++index)
        if (const Rect box = LooseHand::boxOf(item); isShown(item) && box.intersects(window))
            seen.push_back({index, box});
    return seen;
}

void LoosePlayer::waitForItemsToSettle(Rect window) {
    std::vector<Seen> last = itemsInSight(window);
    game_.waitUntil(
        [&] {
            const std::vector<Seen> now = itemsInSight(window);
            const bool isStill = now == last;
            last = now;
            return isStill;
        },
        kLongestSlide);
}

bool LoosePlayer::payingIfOffered(const std::function<bool()>& attempt) {
    for (int tries = 0; tries < kMostTries / 2; ++tries) {
        // A tap that missed the button leaves the offer open.
        if (shows(kBuy)) {
            hand_.tap(kBuy);
            game_.wait(kOffer);
            continue;
        }
        // The first touch of a priced item only brings the offer, so nothing may have come of the attempt; and a
        // touch that falls on the offer may have paid already.
        const bool wentOn = attempt();
        game_.wait(kOffer);
        if (wentOn && !shows(kBuy)) return true;
    }
    return false;
}

bool LoosePlayer::buyIfPriced(const std::string& item) {
    for (int tries = 0; tries < kMostTries / 2 && isPriced(item); ++tries) {
        if (!shows(kBuy)) hand_.tap(item);
        game_.wait(kOffer);
        if (!shows(kBuy)) continue;
        hand_.tap(kBuy);
        game_.wait(kOffer);
    }
    return !isPriced(item);
}

bool LoosePlayer::waitToSee(const std::string& name, double seconds) {
    if (!game_.waitUntil([&] { return shows(name); }, seconds)) return false;
    game_.wait(kPause);
    return true;
}

bool LoosePlayer::waitToSettle(const std::string& name) {
    Rect last = boxOf(name);
    return game_.waitUntil(
        [&] {
            const Rect now = boxOf(name);
            const bool isStill = now == last;
            last = now;
            return isStill && shows(name);
        },
        kLongestSlide);
}

bool LoosePlayer::isGone(const std::string& name) {
    return !game_.waitUntil([&] { return shows(name); }, kGlance);
}

bool LoosePlayer::tapNext() {
    if (!waitToSee("next") || !hand_.tap("next")) return false;
    game_.wait(kStepChange);
    return true;
}

bool LoosePlayer::shows(const std::string& name) const { return isSeen(game_.find(name)); }

Rect LoosePlayer::boxOf(const std::string& name) const {
    const Node* node = game_.find(name);
    return node ? LooseHand::boxOf(node) : Rect{};
}
