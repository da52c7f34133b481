// What the carousel hangs on its items: backgrounds, price tags and the selection light.

#include <algorithm>
#include <span>

#include "app/GRUtils.h"
#include "engine/scene/Director.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"

using namespace engine;

namespace {

constexpr std::string_view kDesigns = "diyDressButtom";
/// These lie on round mats, and wear their price at the lower right, within the mat's width.
constexpr std::string_view kSmallThings[] = {"makeupEarrings", "makeupNecklace", "shoeButtom", "tiaraButtom",
                                             "glovesButtom"};
constexpr std::string_view kDresses[] = {"dressButtom", kDesigns, "dress01Buttom", "dress02Buttom", "dress03Buttom"};

constexpr int kBehindItem = -1;
constexpr int kPriceTagZ = 100;
constexpr float kPriceTagScale = 1;
constexpr float kPriceHeight = 10;
/// Below the mat's box, over the empty corner of its disc, so that the tag's coin clears a pendant at the middle.
constexpr float kSmallThingTagDrop = 12;
/// Less than a pixel at any of the window's sizes, so that a tag just touching an edge still shows.
constexpr float kEdgeSlack = 0.5f;
constexpr float kTwoRowBackgroundScale = 1.32f;
constexpr float kTwoRowLightScale = 1.2f;
constexpr float kDesignLightScale = 3;
constexpr float kDressLightRaise = 40;

bool isOneOf(std::span<const std::string_view> groups, std::string_view name) {
    return std::ranges::find(groups, name) != groups.end();
}

bool isSmallThing(std::string_view key) {
    return std::ranges::any_of(kSmallThings, [key](std::string_view group) { return key.starts_with(group); });
}

/// A tag that hung past its mat's side would be hidden at the list's edge where the item itself rests whole.
Vec2 smallThingTagPosition(const Node* item, const Node* mat, const Node* tag) {
    Rect box(Vec2(), item->getContentSize());
    if (mat) box = box.intersection(mat->getBoundingBox());
    const Size size = tag->getContentSize();
    return {box.maxX() - size.width / 2, box.minY() + size.height / 2 - kSmallThingTagDrop};
}

/// On the screen, as it stands once it has popped in.
Rect fullBoxOf(const Node* tag) {
    const Size size(tag->getContentSize().width * kPriceTagScale, tag->getContentSize().height * kPriceTagScale);
    const Vec2 anchor = tag->getAnchorPoint();
    const Vec2 corner = tag->getPosition() - Vec2(size.width * anchor.x, size.height * anchor.y);
    return tag->getParent()->getNodeToWorld().apply(Rect(corner, size));
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.minX() - kEdgeSlack <= inner.minX() && inner.maxX() <= outer.maxX() + kEdgeSlack &&
           outer.minY() - kEdgeSlack <= inner.minY() && inner.maxY() <= outer.maxY() + kEdgeSlack;
}

}  // namespace

bool SelectUILayer::showsDesigns() const { return group_ == kDesigns; }

std::string SelectUILayer::getBgSpritePath() const {
    return isOneOf(kSmallThings, group_) ? "game/p006_makeup/makeupChoose03.png" : "game/p004_hair/scrollBg003_01.png";
}

std::string SelectUILayer::getBgSpriteSelectedStatePath() const {
    if (isOneOf(kSmallThings, group_)) return "game/p006_makeup/makeupChoose03_s.png";
    return isOneOf(kDresses, group_) ? "game/p007_dressup/choose01.png" : "game/p004_hair/scrollBg003_02.png";
}

// ---- Price tags and backgrounds ----

void SelectUILayer::addItemPriceAndBgSprite(DQSprite* item, const std::string& key, int lockType, int price) {
    DQSprite* background = addBackground(item);
    if (background && rows_ == 2) background->setScale(kTwoRowBackgroundScale);

    const Vec2 underneath(item->getContentSize().width / 2, kPriceHeight);
    UnlockUtils::addToolLockTagPic(key, lockType, price, item, underneath, kPriceTagZ, kPriceTagScale);
    DQSprite* tag = UnlockUtils::getLockSprite(key);
    if (!tag || tag->getParent() != item) return;

    tag->setTag(kPriceTag);
    tag->setCascadesOpacity(true);
    if (isSmallThing(key)) tag->setPosition(smallThingTagPosition(item, background, tag));
    // Scrolled out of sight, or hidden at an edge, a tag must not take the taps meant for the rest of the screen.
    tag->setOnTouchAble([this](Node* self, DQTouchEvent* event) {
        return self->getOpacity() != 0 && strip_->containsTouchLocation(event->touch);
    });
}

void SelectUILayer::showWholePriceTagsOnly() {
    const Vec2 stripOnScreen = strip_->toWorldSpace(Vec2());
    if (tagsShownFor_ == stripOnScreen) return;
    tagsShownFor_ = stripOnScreen;

    const Rect view =
        getNodeToWorld().apply(strip_->getScrollRect()).intersection(Director::instance().getVisibleRect());
    for (DQSprite* item : getItemSprites())
        if (Node* tag = item->getChildByTag(kPriceTag)) tag->setOpacity(encloses(view, fullBoxOf(tag)) ? kOpaque : 0);
}

DQSprite* SelectUILayer::addBackground(DQSprite* item) const {
    const std::string file = getBgSpritePath();
    DQSprite* background = GRUtils::isFileExists(file) ? DQSprite::create(file) : nullptr;
    if (!background) return nullptr;

    background->setPosition(GRUtils::getNodeContentCenterPos(item));
    item->addChild(background, kBehindItem, kBackgroundTag);
    return background;
}

void SelectUILayer::setIsShowItemBgSprite(bool show, bool alsoFirst) {
    for (DQSprite* item : getItemSprites()) {
        if (!show || (!alsoFirst && item->getTag() == 0)) {
            item->removeChildByTag(kBackgroundTag);
        } else if (!item->getChildByTag(kBackgroundTag)) {
            addBackground(item);
        }
    }
}

void SelectUILayer::removeFirstItemBgSprite() {
    for (DQSprite* item : getItemSprites())
        if (item->getTag() == 0 && item->getChildByTag(kBackgroundTag)) return item->removeChildByTag(kBackgroundTag);
}

// ---- The selection light ----

void SelectUILayer::addSelectedStateLight(int index) {
    DQSprite* item = getItemSprite(index);
    if (!item) return;
    if (!light_) light_ = DQSprite::create(getBgSpriteSelectedStatePath());
    if (!light_) return;

    const float raise = light_->getSpriteFileName().ends_with("choose01.png") ? kDressLightRaise : 0;
    light_->removeFromParent();
    light_->setPosition(GRUtils::getNodeContentCenterPos(item) + Vec2(0, raise));
    item->addChild(light_, kBehindItem, kLightTag);
    if (rows_ == 2) light_->setScale(kTwoRowLightScale);
    if (showsDesigns()) light_->setScale(kDesignLightScale);
}

void SelectUILayer::removeSelectedStateLight() {
    if (light_) std::exchange(light_, nullptr)->removeFromParent();
}
