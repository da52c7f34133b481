// What the customer says when she arrives, and what she thinks when she is tapped.

#include <algorithm>
#include <span>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hub/HubGames.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr int kTalkZ = 990;
constexpr const char* kCustomerFrame = "task001";
constexpr const char* kHostFrame = "task002";
constexpr Vec2 kFrameFromCustomer{100, 400};
constexpr Vec2 kFrameFromHost{-50, 300};
// In a narrow window the host stands close to the customer, and the customer's frame drops below the host's head.
constexpr float kHostHeadHalfWidth = 70;
constexpr float kFrameBelowHostHead = 150;
constexpr float kCustomerSpeaksAt = 0.5f;
// The customer's frame opens at 0.5 s, takes 0.3 s to grow, stays 5 s and is gone at 6.1 s, so the
// host begins just as she ends. Change one of these times and the others must follow.
constexpr float kHostSpeaksAt = 6;
constexpr float kReadingSeconds = 5;
constexpr float kFrameSeconds = 0.3f;
constexpr float kCardAfterTalk = 2;
constexpr std::int64_t kPauseBetweenTalkTapsMs = 1000;
// The sign that says a tap goes on, on each frame and beside the customer's shoulder while the talk waits with both
// frames gone: down and back, so that a child's eye finds it. Beside her face it would lie on a stall's sign.
constexpr const char* kWaitingMark = "talkNext003";
constexpr const char* kTapMarks[] = {"talkNext001", "talkNext002", kWaitingMark};
constexpr Vec2 kWaitingMarkFromCustomer{105, 115};
// Where a stall stands beside her shoulder, as in a narrow window, the floor beside her shoes is still clear.
constexpr Vec2 kWaitingMarkOnFloor{80, -205};
constexpr float kTapMarkSeconds = 0.45f;
constexpr float kTapMarkDrop = -9;

constexpr int kBubbleTimerTag = 1345;
constexpr int kBubbleZ = 10;
constexpr int kEmojiZ = 100;
constexpr Vec2 kBubbleFromCorner{-40, 0};
constexpr Vec2 kEmojiFromMiddle{0, 10};
constexpr float kBubbleFadeSeconds = 0.3f;
constexpr std::int64_t kPauseBetweenBubblesMs = 7000;
constexpr int kHappyEmojis[] = {1, 2, 6, 7, 8};
// Both lists need at least two different numbers, or the redraw loop in getBubbleEmojiNo could not
// end.
constexpr int kUnhappyEmojis[] = {3, 5};

DQSprite* prepareFrame(DQLayerJson* talk, const char* name, Vec2 worldPosition) {
    DQSprite* frame = talk->getSubSprite(name);
    if (!frame) return nullptr;
    frame->setPositionWorld(worldPosition);
    // The frame starts hidden at scale 0, from which playPeopleTalkFrameAni makes it grow.
    frame->setScale(0);
    frame->setVisible(false);
    return frame;
}

/// Beside the customer's face, unless it would reach over the host's head.
Vec2 customerFramePlace(const DQSprite* frame, Vec2 customer, Vec2 host) {
    Vec2 place = customer + kFrameFromCustomer;
    if (!frame) return place;
    // This is how far the frame extends to the right of its anchor: a width of 300 with the anchor
    // at 0.5 gives 150. The content size leaves out the scale, so the full-grown frame is
    // measured.
    const float reach = frame->getContentSize().width * (1 - frame->getAnchorPoint().x);
    // With the customer at x 200, the host at x 500 and a reach of 150, the frame would end at
    // 450, past the head's edge at 430, and so it drops by 150.
    if (place.x + reach > host.x - kHostHeadHalfWidth) place.y -= kFrameBelowHostHead;
    return place;
}

// The node's own box, from its origin to its content size, is carried into world coordinates, so
// nodes with different parents can be compared.
Rect worldBoxOf(const Node& node) { return node.getNodeToWorld().apply(Rect{{}, node.getContentSize()}); }

/// A mark on a stall, whose wares are painted into the wall, would read as that stall's.
bool liesOnAStall(const Node& mark, DQLayerJson* shop) {
    const Rect box = worldBoxOf(mark);
    return std::ranges::any_of(hub::kGames, [&](const hub::Game& game) {
        // A game without a stall layer in the shop cannot be in the way and is passed over.
        const Node* stall = shop->getSubLayer(game.node("Layer"));
        return stall && worldBoxOf(*stall).intersects(box);
    });
}

void placeWaitingMark(DQLayerJson* talk, DQLayerJson* shop, Vec2 customer) {
    DQSprite* mark = talk->getSubSprite(kWaitingMark);
    if (!mark) return;
    // The mark is put beside the shoulder before the test, because liesOnAStall measures it where
    // it stands.
    mark->setPositionWorld(customer + kWaitingMarkFromCustomer);
    if (shop && liesOnAStall(*mark, shop)) mark->setPositionWorld(customer + kWaitingMarkOnFloor);
}

void showWaitingMark(DQLayerJson* talk, bool showing) {
    if (DQSprite* mark = talk->getSubSprite(kWaitingMark)) mark->setVisible(showing);
}

void bobTapMarks(DQLayerJson* talk) {
    for (const char* name : kTapMarks)
        GRUtils::playAniWithFloating(talk->getSubSprite(name), /*forever=*/true, kTapMarkSeconds, kTapMarkDrop);
}

DQSprite* addBubble(Node* body) {
    DQSprite* bubble = DQSprite::create("game/expression/bubble.png");
    if (!bubble) return nullptr;
    const Size size = body->getContentSize();
    bubble->setName("moodBubble");
    // The emoji is added as a child, and with cascading opacity it fades in and out together with
    // the bubble.
    bubble->setCascadesOpacity(true);
    // The bubble hangs from the body's far corner: a body of 200 by 400 puts it at (160, 400).
    bubble->setPosition(Vec2(size.width, size.height) + kBubbleFromCorner);
    body->addChild(bubble, kBubbleZ);
    return bubble;
}

}  // namespace

// ---- The talk ----

void P002::greetCustomer() {
    Common::sound.play("Main:010");
    // Without a customer there is nothing to show, and the talk below goes straight on to the task
    // card.
    if (customerModel_) {
        for (const char* file : kEntranceParticles) {
            GRUtils::playPartilce(file, customerModel_->getBodySprite()->getParent(), nullptr, 0, /*autoRemove=*/true,
                                  /*atCentre=*/true);
        }
        customerModel_->setVisible(true);
    }
    showCustomerAndMallPeopleTalkLayer();
}

void P002::showCustomerAndMallPeopleTalkLayer() {
    DQLayerJson* talk = customerModel_ ? DQLayerJson::create("game/json/talk.json") : nullptr;
    // When the talk cannot be shown, the task card comes at once, so the customer's task is still
    // offered.
    if (!talk) return createNewTaskMenu();

    talk->setIgnoresAnchor(false);
    talk->setAnchorPoint(kAnchorMiddle);
    talk->setPosition(winSize_.middle());
    addChild(talk, kTalkZ);
    // Her body takes no taps during the talk; peopleTalkFinished turns them on again.
    customerModel_->getBodySprite()->setEnabled(false, true);

    // The lines are looked up by the stored customer number, so number 7 reads "customer007".
    const InitModelState& lines = ConfigDataTemplateXml<InitModelState>::require(
        format("customer%03i", PlayerData::getInstance()->getCustomerModelNoInt()));
    setLabelText(talk, "talkLabel001", lines.customerTalk);
    setLabelText(talk, "talkLabel002", lines.mallPeopleTalk);

    const Vec2 byCustomer = customerFramePlace(talk->getSubSprite(kCustomerFrame),
                                               customerModel_->getModelSpriteWorldPos(), host_->getPositionWorld());
    // The customer's frame has nothing to do at its end; it is the end of the host's frame that
    // moves the talk on.
    playPeopleTalkFrameAni(prepareFrame(talk, kCustomerFrame, byCustomer), true, kCustomerSpeaksAt, {});
    playPeopleTalkFrameAni(prepareFrame(talk, kHostFrame, host_->getPositionWorld() + kFrameFromHost), true,
                           kHostSpeaksAt, [this, talk] { peopleTalkFinished(talk); });
    placeWaitingMark(talk, sceneJson_, customerModel_->getModelSpriteWorldPos());
    bobTapMarks(talk);
    setOnQuietClick(
        talk, [this](Node* sender, DQTouchEvent* event) { customerAndMallPeopleTalkLayerOnClick(sender, event); });
}

void P002::playPeopleTalkFrameAni(DQSprite* frame, bool showing, float delay, const Callback& then) {
    // Without a frame nothing is played, and then is not called either.
    if (!frame) return;

    // The parameter hides the function of the same name, hence engine::delay. When showing is
    // false there is no speaking part, and the frame just shrinks away.
    Action* speak = showing ? sequence(engine::delay(delay), show(), backOut(scaleTo(kFrameSeconds, 1)),
                                       engine::delay(kReadingSeconds))
                            : nullptr;
    // Stopping the old actions also drops the callback waiting at their end, so a tap that
    // restarts the host's frame does not finish the talk twice.
    frame->stopAllActions();
    frame->runAction(sequence(speak, scaleTo(kFrameSeconds, 0), hide(), call(then)));
}

void P002::customerAndMallPeopleTalkLayerOnClick(Node* sender, DQTouchEvent* /*event*/) {
    if (!DQUtils::canClick("peopleTalkLayer", kPauseBetweenTalkTapsMs)) return;

    auto* talk = static_cast<DQLayerJson*>(sender);
    // The first tap finds 0 and leaves 1: the customer's frame closes and the host speaks now. The
    // second finds 1, and closes the host's frame as well.
    const bool isFirstTap = talkTapCount_++ == 0;
    if (isFirstTap) {
        showWaitingMark(talk, false);
        playPeopleTalkFrameAni(talk->getSubSprite(kCustomerFrame), false, 0, {});
    }
    // After a first tap the talk ends by itself in 5.6 s, after a second one in 0.3 s.
    playPeopleTalkFrameAni(talk->getSubSprite(kHostFrame), isFirstTap, 0, [this, talk] { peopleTalkFinished(talk); });
}

void P002::peopleTalkFinished(DQLayerJson* talk) {
    // Both have had their say, and the talk waits for a first tap.
    if (talkTapCount_ == 0) return showWaitingMark(talk, true);

    // The count goes back to 0 so that the next customer's talk starts with a first tap again.
    talkTapCount_ = 0;
    customerModel_->getBodySprite()->setEnabled(true, true);
    showModelBubble(-1, kBubbleSeconds);
    // The timer runs on the scene and not on the talk, which is removed on the next line and would
    // take it along.
    runAction(after(kCardAfterTalk, [this] { createNewTaskMenu(); }));
    // This runs from an action on a frame inside the talk, so the removal comes last and nothing
    // is touched after it.
    talk->removeFromParent();
}

// ---- The mood bubble ----

void P002::customerModelOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) { showModelBubble(-1, kBubbleSeconds); }

void P002::showModelBubble(int /*unused*/, float seconds) {
    if (!customerModel_ || !DQUtils::canClick("showModelBuble", kPauseBetweenBubblesMs)) return;
    // The bubble is made when first needed and then used again until this customer leaves.
    if (!modelBubble_) modelBubble_ = addBubble(customerModel_->getBodySprite());
    if (!modelBubble_) return;

    const int number = getBubbleEmojiNo();
    // The bubble still holds the emoji from last time. If the new picture cannot be made, it is
    // shown empty.
    modelBubble_->removeAllChildren();
    if (DQSprite* emoji = DQSprite::create(format("game/expression/brow%03i.png", number))) {
        emoji->setPosition(GRUtils::getNodeContentCenterPos(modelBubble_) + kEmojiFromMiddle);
        modelBubble_->addChild(emoji, kEmojiZ);
    }
    log("GR : bubble emoji No %i", number);
    Common::sound.play("Main:001");

    modelBubble_->setOpacity(0);
    modelBubble_->setVisible(true);
    modelBubble_->runAction(fadeIn(kBubbleFadeSeconds));
    // The tag lets stopModelBubbleWithRandom find this timer among the bubble's actions.
    modelBubble_->runAction(tagged(kBubbleTimerTag, after(seconds, [this] { hideModelBubble(); })));
}

int P002::getBubbleEmojiNo() {
    const auto emojis = g_isMiniGameFaild ? std::span<const int>(kUnhappyEmojis) : std::span<const int>(kHappyEmojis);
    const int last = lastBubbleEmoji_;
    // The draw is repeated until the number differs from the last one, so no emoji comes twice
    // running. After 3, the unhappy list can give just 5.
    while (lastBubbleEmoji_ == last)
        lastBubbleEmoji_ = emojis[static_cast<std::size_t>(DQUtils::randomInt(static_cast<int>(emojis.size())))];
    return lastBubbleEmoji_;
}

void P002::hideModelBubble() {
    if (!modelBubble_) return;
    // A fade-in still running would work against the fade-out, and a waiting timer would hide the
    // bubble a second time.
    modelBubble_->stopAllActions();
    modelBubble_->runAction(sequence(fadeOut(kBubbleFadeSeconds), hide()));
}

void P002::stopModelBubbleWithRandom() {
    if (modelBubble_) modelBubble_->stopActionByTag(kBubbleTimerTag);
    hideModelBubble();
}
