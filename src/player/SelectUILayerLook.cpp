// What the carousel hangs on its items: backgrounds, price tags and the selection light.

#include <algorithm>
#include <span>

#include "app/GRUtils.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"

using namespace engine;

namespace {

// It is listed among the dresses below as well, so a design takes the dress light, only larger.
constexpr std::string_view kDesigns = "diyDressButtom";
/// These lie on round mats, and wear their price at the lower right.
constexpr std::string_view kSmallThings[] = {"makeupEarrings", "makeupNecklace", "shoeButtom", "tiaraButtom",
                                             "glovesButtom"};
// These share their plain background with the remaining groups; it is the selection light that
// sets them apart.
constexpr std::string_view kDresses[] = {"dressButtom", kDesigns, "dress01Buttom", "dress02Buttom", "dress03Buttom"};

constexpr int kBehindItem = -1;
constexpr int kPriceTagZ = 100;
constexpr Vec2 kSmallThingPriceInset{20, 30};
constexpr float kPriceHeight = 10;
constexpr float kTwoRowBackgroundScale = 1.32f;
constexpr float kTwoRowLightScale = 1.2f;
constexpr float kDesignLightScale = 3;
constexpr float kDressLightRaise = 40;

bool isOneOf(std::span<const std::string_view> groups, std::string_view name) {
    return std::ranges::find(groups, name) != groups.end();
}

// The test is on the prefix, since a key is a group's name followed by an item number. On an item
// 200 wide, "shoeButtom001" gets (180, 30) and "dress01Buttom001" gets (100, 10).
Vec2 priceTagPosition(const Node* item, std::string_view key) {
    const float width = item->getContentSize().width;
    const bool small =
        std::ranges::any_of(kSmallThings, [key](std::string_view group) { return key.starts_with(group); });
    return small ? Vec2(width - kSmallThingPriceInset.x, kSmallThingPriceInset.y) : Vec2(width / 2, kPriceHeight);
}

}  // namespace

bool SelectUILayer::showsDesigns() const { return group_ == kDesigns; }

std::string SelectUILayer::getBgSpritePath() const {
    return isOneOf(kSmallThings, group_) ? "game/p006_makeup/makeupChoose03.png" : "game/p004_hair/scrollBg003_01.png";
}

// The dress picture's file name is also what addSelectedStateLight looks for when it decides to
// raise the light, so rename the two together.
std::string SelectUILayer::getBgSpriteSelectedStatePath() const {
    if (isOneOf(kSmallThings, group_)) return "game/p006_makeup/makeupChoose03_s.png";
    return isOneOf(kDresses, group_) ? "game/p007_dressup/choose01.png" : "game/p004_hair/scrollBg003_02.png";
}

// ---- Price tags and backgrounds ----

void SelectUILayer::addItemPriceAndBgSprite(DQSprite* item, const std::string& key, int lockType, int price) {
    // A free or bought item gets no tag here. The lookup below may then find nothing, or a tag of
    // the same key on another node, as the lists of tags are shared; hence the test of the parent.
    UnlockUtils::addToolLockTagPic(key, lockType, price, item, priceTagPosition(item, key), kPriceTagZ, 1);
    // Scrolled out of sight, a tag lies over the rest of the screen, where it must not take taps.
    if (DQSprite* tag = UnlockUtils::getLockSprite(key); tag && tag->getParent() == item)
        tag->setOnTouchAble([this](Node*, DQTouchEvent* event) { return strip_->containsTouchLocation(event->touch); });

    DQSprite* background = addBackground(item);
    if (background && rows_ == 2) background->setScale(kTwoRowBackgroundScale);
}

// Answers null, and adds nothing, when the picture is missing. The child's tag is how the removal
// below and the alpha test for taps find it again.
DQSprite* SelectUILayer::addBackground(DQSprite* item) const {
    const std::string file = getBgSpritePath();
    DQSprite* background = GRUtils::isFileExists(file) ? DQSprite::create(file) : nullptr;
    if (!background) return nullptr;

    background->setPosition(GRUtils::getNodeContentCenterPos(item));
    item->addChild(background, kBehindItem, kBackgroundTag);
    return background;
}

// With `show` true and `alsoFirst` false, the item tagged 0 loses its background, and each other
// item gets one if it has none. Repeating a call changes nothing.
void SelectUILayer::setIsShowItemBgSprite(bool show, bool alsoFirst) {
    for (DQSprite* item : getItemSprites()) {
        if (!show || (!alsoFirst && item->getTag() == 0)) {
            item->removeChildByTag(kBackgroundTag);
        } else if (!item->getChildByTag(kBackgroundTag)) {
            addBackground(item);
        }
    }
}

// One call takes away at most one background, then returns.
void SelectUILayer::removeFirstItemBgSprite() {
    for (DQSprite* item : getItemSprites())
        if (item->getTag() == 0 && item->getChildByTag(kBackgroundTag)) return item->removeChildByTag(kBackgroundTag);
}

// ---- The selection light ----

void SelectUILayer::addSelectedStateLight(int index) {
    // Without an item at `index`, the light stays where it was.
    DQSprite* item = getItemSprite(index);
    if (!item) return;
    // The picture is chosen only while there is no light; later calls move the same sprite from
    // item to item.
    if (!light_) light_ = DQSprite::create(getBgSpriteSelectedStatePath());
    if (!light_) return;

    const float raise = light_->getSpriteFileName().ends_with("choose01.png") ? kDressLightRaise : 0;
    // The light may still hang on the item picked before, and has to leave that parent before it
    // gets a new one.
    light_->removeFromParent();
    light_->setPosition(GRUtils::getNodeContentCenterPos(item) + Vec2(0, raise));
    item->addChild(light_, kBehindItem, kLightTag);
    if (rows_ == 2) light_->setScale(kTwoRowLightScale);
    // This comes after the scale for two rows, so that designs end at 3 even when both conditions
    // hold.
    if (showsDesigns()) light_->setScale(kDesignLightScale);
}

// Clearing `light_` makes the next addSelectedStateLight choose its picture afresh. A second call
// in a row does nothing.
void SelectUILayer::removeSelectedStateLight() {
    if (light_) std::exchange(light_, nullptr)->removeFromParent();
}
