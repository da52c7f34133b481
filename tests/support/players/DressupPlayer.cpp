/*
 * Dresses a bride through the tabs of the side bar, then goes on to the flowers and finishes. Both
 * ways to play share that path: grant takes its items from a wish, and compete looks up the free
 * item with the best score in each family. Items are indexed from 0, while wishes and flowers
 * count from 1, so numbers are converted where the two meet. Every step must succeed before the
 * next is tried.
 */
#include "support/players/DressupPlayer.h"

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"
#include "layout/DQLayerJson.h"
#include "support/players/Shopping.h"

using namespace engine;

namespace {

// Indexed by P007::Category, so the order must follow that enum.
constexpr const char* kTabs[] = {"dressTab", "shoeTab", "tiaraTab", "veilTab", "glovesTab", "designsTab"};
// In the same order as the tabs, for the five categories that compete dresses. The flowers have
// their own count, P007::kFlowerCount.
constexpr int kItemCounts[] = {36, 18, 14, 17, 12};

/// The index of the free item of a family that the judges like most.
int bestFreeItem(const std::string& family, int count, MatchStyle style) {
    // Item 0 is also the answer when no free item scores above 0, and the first of equal items
    // wins. Index 0 stands for the key that ends in "001".
    int best = 0;
    float bestScore = 0;
    for (int item = 0; item < count; ++item) {
        const std::string key = family + format("%03i", item + 1);
        const bool isFree = ConfigDataTemplateXml<ToolInitCountAndBuyGold>::require(key).buyWithGold == 0;
        if (const float score = MiniGameBase::getToolMatchScore(key, style); isFree && score > bestScore) {
            best = item;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

bool DressupPlayer::grant(const PlayerTask& wish) {
    // A wish counts from 1, and 0 asks for nothing.
    const auto fulfil = [this](P007::Category category, int number) {
        // A wish for dress 3 wears the item of index 2, and a wish of 0 counts as fulfilled
        // without opening the tab.
        return number < 1 || wear(category, number - 1);
    };
    return waitForSideBar() && fulfil(P007::kDresses, wish.dress) && fulfil(P007::kShoes, wish.shoe) &&
           fulfil(P007::kTiaras, wish.tiara) && fulfil(P007::kVeils, wish.veil) && fulfil(P007::kGloves, wish.glove) &&
           goToFlowers() && (wish.handFlowers < 1 || giveFlower(wish.handFlowers)) && finish();
}

bool DressupPlayer::compete(MatchStyle style) {
    if (!waitForSideBar()) return false;
    for (const P007::Category category : {P007::kDresses, P007::kShoes, P007::kTiaras, P007::kVeils, P007::kGloves})
        if (!wear(category, bestFreeItem(P007::Bottom_Keys[category], kItemCounts[category], style))) return false;
    // bestFreeItem answers an index, and giveFlower wants a number from 1.
    return goToFlowers() && giveFlower(bestFreeItem("handFlower", P007::kFlowerCount, style) + 1) && finish();
}

bool DressupPlayer::waitForSideBar() {
    if (!game_.waitUntil([this] { return game_.find("bottomBar") != nullptr; })) return false;
    // The bar is found before it has settled, so it gets a second before the first tap.
    game_.wait(1);
    return true;
}

bool DressupPlayer::open(P007::Category category) {
    game_.wait(0.6);
    // The tab that is not selected has the suffix "Plain", so success means that the plain one
    // could be tapped and the other one is now there.
    return game_.tap(std::string(kTabs[category]) + "Plain") && game_.find(kTabs[category]);
}

bool DressupPlayer::wear(P007::Category category, int item) {
    if (!open(category)) return false;
    const DQSprite* thumbnail = Shopping::itemAt(item);
    // A child with kLightTag marks the item as chosen already, and then it is not tapped again. A
    // missing thumbnail is a failure.
    return thumbnail && (thumbnail->getChildByTag(SelectUILayer::kLightTag) || Shopping::pickItem(game_, item));
}

bool DressupPlayer::goToFlowers() {
    if (!game_.tap("next")) return false;
    game_.wait(2.5);
    return game_.find("tray") != nullptr;
}

bool DressupPlayer::giveFlower(int number) {
    // The whole gesture is passed on as one action, and the flower is looked up inside it, so no
    // node is kept from one attempt to another.
    return Shopping::payingIfAsked(game_, [&] {
        const Node* flower = game_.find(format("flowerThum%03i", number));
        if (!flower) return false;

        const Rect box = Driver::boxOf(flower);
        // Aims 10 points above the middle of the thumbnail.
        const Vec2 blooms(box.midX(), box.midY() + 10);
        // The last one will not be carried.
        if (number == P007::kFlowerCount) {
            game_.tap(blooms);
        } else {
            const Rect bride = Driver::boxOf(PBase::current()->getSceneJson()->getSubNode("model"));
            // The target is taken from the bride's box at this moment, so it follows her if the
            // layout moves her.
            game_.drag(blooms, {bride.midX() + 40, bride.midY() + 90}, 0.8);
        }
        return true;
    });
}

bool DressupPlayer::finish() { return game_.tap("next"); }
