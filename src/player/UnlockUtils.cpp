/*
 * Hangs price tags on tools that cost gold, sells the tools and takes the tags away. Two lists
 * hold the tags: sprites created here, and sprites borrowed from a layout, which are hidden but
 * never removed. Each tag carries its tool's key as user string and its lock type as user tag, so
 * a tool is looked up by its tag. A use is checked first; that may open a question, whose ok buys
 * the tool and hides its tag. Hidden tags stay listed until removeNowLock empties both lists.
 */
#include "player/UnlockUtils.h"

#include <utility>
#include <vector>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "framework/DQSprite.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "player/ShowIsSureDialogLayer.h"

using namespace engine;

namespace {

using Tags = std::vector<Ref<DQSprite>>;

constexpr const char* kTagPicture = "game/ui/priceTag.png";
constexpr int kUntouchedLock = 0;
constexpr Vec2 kCreatedTagOffset{0, -5};
/// Leaves room for the coin at the tag's left.
constexpr Vec2 kPriceOffset{20, 0};
constexpr float kPopInSeconds = 0.3f;
constexpr float kBoughtDelay = 0.3f;
constexpr float kBoughtShrinkSeconds = 0.1f;
constexpr int kHideActionTag = 7540;

// Never destroyed: at exit, their sprites would outlive the GL context.
Tags& createdTags = *new Tags;
Tags& layoutTags = *new Tags;

int lockTypeOf(const DQSprite* tag) { return static_cast<int>(tag->getUserTag()); }

// Asks the player's data each time, so a purchase counts at once, before the tag has gone.
bool isPaidFor(const DQSprite* tag) { return UnlockUtils::isUnlockedWithThis(tag->getUserString(), lockTypeOf(tag)); }

void putOnSale(DQSprite* tag, int price, float scale, Tags& list) {
    // The price label has to be the tag's first child, because priceLabelOf reads the price back
    // from there.
    Label* label = GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "priceLabel", tag, std::to_string(price));
    if (label) label->setPosition(label->getPosition() + kPriceOffset);
    // Only a gold lock gets this far: both callers return early for each other type.
    tag->setUserTag(UnlockUtils::kGoldLock);
    list.emplace_back(tag);
    UnlockUtils::showToolLockAni(tag, scale);
}

// Null when the tag has no children, or when the first is no label.
const Label* priceLabelOf(const DQSprite* tag) {
    return tag->getChildren().empty() ? nullptr : dynamic_cast<const Label*>(tag->getChildren().front().get());
}

}  // namespace

// ---- Tagging ----

void UnlockUtils::addToolLockTagPic(const std::string& key, int lockType, int price, Node* parent, Vec2 position,
                                    int zOrder, float scale) {
    if (isUnlockedWithThis(key, lockType)) return;
    DQSprite* tag = createLockSprite(kTagPicture, key, parent, position + kCreatedTagOffset, zOrder);
    if (!tag) return;

    tag->noClickMoveEffect();
    // A plain pointer will do, as the handler belongs to the tag; a Ref would make the tag hold
    // itself. The answer is dropped, since the tap is only there to bring up the offer.
    tag->setOnClick([tag](Node*, DQTouchEvent*) { isCanUseThisTool(tag->getUserString()); });
    putOnSale(tag, price, scale, createdTags);
}

void UnlockUtils::addToolLockTagPic(const std::string& key, int lockType, int price, DQSprite* sprite) {
    if (!sprite || lockType == kUntouchedLock) return;
    // The hidden sprite is not listed, so it does not lock the tool.
    if (isUnlockedWithThis(key, lockType)) return sprite->setVisible(false);

    sprite->loadSpriteTexture(kTagPicture);
    sprite->setUserString(key);
    putOnSale(sprite, price, 1, layoutTags);
}

DQSprite* UnlockUtils::createLockSprite(const std::string& file, const std::string& key, Node* parent, Vec2 position,
                                        int zOrder) {
    DQSprite* tag = parent && GRUtils::isFileExists(file) ? DQSprite::create(file) : nullptr;
    if (!tag) return nullptr;

    // The tag stays invisible until showToolLockAni scales it up.
    tag->setScale(0);
    tag->setPosition(position);
    tag->setUserString(key);
    parent->addChild(tag, zOrder);
    return tag;
}

DQSprite* UnlockUtils::getLockSprite(const std::string& key) {
    for (const Tags* list : {&layoutTags, &createdTags})
        for (DQSprite* tag : *list)
            if (tag->getUserString() == key) return tag;
    return nullptr;
}

// ---- Buying ----

int UnlockUtils::getToolPrice(const std::string& key) {
    return ConfigDataTemplateXml<ToolInitCountAndBuyGold>::require(key).buyWithGold;
}

bool UnlockUtils::isUnlockedWithThis(const std::string& key, int lockType) {
    return lockType != kGoldLock || PlayerData::getInstance()->isGoldUnlock(key);
}

bool UnlockUtils::isCanUseThisTool(const std::string& key) {
    const DQSprite* tag = getLockSprite(key);
    // A bought tool's tag stays visible for 0.4 seconds while it waits and shrinks; the last test
    // lets the tool be used meanwhile.
    if (!tag || !tag->isVisible() || isPaidFor(tag)) return true;

    const Label* priceLabel = priceLabelOf(tag);
    if (!priceLabel) return false;

    PlayerData* player = PlayerData::getInstance();
    // The price is taken from the label, so the player is asked for what she sees. Gold equal to
    // the price is enough: 100 buys a tool for 100.
    if (const int price = shownNumber(priceLabel); player->getPlayerGoldCount() < price) {
        player->showNoEnoughGoldMessageDialog();
    } else {
        showBuyWithGoldMessageDialog(key, price);
    }
    // Also false after an offer, as the answer comes later; the use has to be tried again once the
    // tool is bought.
    return false;
}

void UnlockUtils::showBuyWithGoldMessageDialog(const std::string& key, int price) {
    auto* question = ShowIsSureDialogLayer::ask(Director::instance().getRunningScene(), "goldBuyThing:message",
                                                "goldBuyThing:ok", "goldBuyThing:cancel");
    if (!question) return;

    // The question holds this callback, so it is there whenever the callback runs. It closes
    // whether or not the purchase succeeded, but the tags and the gold display change only after a
    // success.
    question->setOkButtonClickCallBack([question, key, price] {
        const bool bought = PlayerData::getInstance()->goldBuyThing(key, price);
        Common::sound.play("Common:006");
        if (bought) {
            refreshLockState();
            PlayerMessageLayer::getInstance()->refreshPlayerGoldMessage(true);
        }
        question->closeDialog();
    });
}

// ---- Showing and hiding ----

void UnlockUtils::refreshLockState() {
    // Tags hidden by earlier purchases are still listed; the test for visibility keeps them from
    // bursting again.
    for (const Tags* list : {&createdTags, &layoutTags})
        for (DQSprite* tag : *list)
            if (tag->isVisible() && isPaidFor(tag))
                hideToolLockAni(tag, false, true, kBoughtDelay, kBoughtShrinkSeconds);
}

void UnlockUtils::removeNowLock(bool effect, float delay, float duration) {
    // Both lists are emptied before their animations start. A lookup then no longer finds a tag
    // that is on its way out, and the next screen can add one with the same key.
    for (DQSprite* tag : std::exchange(createdTags, {})) hideToolLockAni(tag, true, effect, delay, duration);
    for (DQSprite* tag : std::exchange(layoutTags, {})) {
        // The sprite stays in its layout and may be tagged again. An old label left on it would
        // remain the first child, and its price would be the one charged.
        tag->removeAllChildren();
        hideToolLockAni(tag, false, effect, delay, duration);
    }
}

void UnlockUtils::showToolLockAni(DQSprite* tag, float scale) {
    if (!tag) return;
    // A layout's sprite may be tagged again while it is still leaving; hidden, it would give its tool away.
    tag->stopActionByTag(kHideActionTag);
    // Starting from 0 makes the pop-in the same for a new tag and for a layout's sprite that was
    // shown at full size.
    tag->setScale(0);
    tag->setVisible(true);
    tag->runAction(backOut(scaleTo(kPopInSeconds, scale)));
}

void UnlockUtils::hideToolLockAni(DQSprite* tag, bool remove, bool effect, float delay, float duration) {
    if (!tag) return;
    const auto burstStars = [tag] { playParticleOver(tag, "particles/star.plist"); };
    // A pop-in that is still running would scale the tag up against the shrinking.
    tag->stopAllActions();
    // Steps that are not wanted are passed as null. The stars burst before the removal, while the
    // tag still has its place in the scene. With a delay of 0.3 and a duration of 0.1, the tag is
    // hidden after 0.4 seconds.
    tag->runAction(
        tagged(kHideActionTag, sequence(engine::delay(delay), scaleTo(duration, 0), hide(),
                                        effect ? call(burstStars) : nullptr, remove ? removeSelf() : nullptr)));
}
