/*
 * Builds a small tree of nodes once, in the constructor, and afterwards draws it by hand as a
 * frame of its own. root_ holds the tree, and the plain pointers to the present, sparkles, hearts
 * and button lead into it, so they are good only as long as root_ is. draw() works out the whole
 * picture from the time it is given and keeps nothing between calls, so frames may be skipped or
 * repeated. isWayBack() tests points against the button in that same tree.
 */
#include "host/WaitingCard.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "host/HostTexts.h"

using namespace engine;

namespace {

constexpr Color4 kBlush{255, 233, 240, 255};
constexpr Color4 kLilac{222, 200, 250, 255};
constexpr Color4 kRibbonEdge{146, 49, 89, 255};
constexpr Color4 kInk{107, 58, 82, 255};
constexpr float kTitleOutline = 3;
constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";

// Places are measured from the middle of the card, which is laid out for a screen this high.
constexpr float kLayoutHeight = 768;
constexpr Vec2 kTitlePlace{0, 271};  ///< On the card's ribbon.
constexpr Vec2 kPresentPlace{0, 15};
constexpr float kHintRow = -334;  ///< On the floor below the card, the way back and the words that say so.
constexpr float kHintGap = 16;
constexpr float kWayBackSize = 84;
// Upwards is positive: the title's ribbon is at 271, the hearts lie below the middle, and the hint
// is lower still.
constexpr float kHeartRow = -195;
constexpr float kHeartSpacing = 92;
constexpr int kHeartCount = 5;

constexpr float kWiggleDegrees = 5;
constexpr float kWigglesPerSecond = 1.2f;
constexpr float kHeartGrowth = 3;  ///< A heart is full after a third of its share of the wait.

// A picture that cannot be loaded is replaced by an empty node, so the result is never null and
// callers use it unchecked.
Node* addPicture(Node* parent, const std::string& file, Vec2 place) {
    Node* picture = Sprite::create(file);
    if (!picture) picture = Node::create();
    picture->setPosition(place);
    parent->addChild(picture);
    return picture;
}

// Unlike addPicture() this can return null, and callers have to test for it.
Label* addText(Node* parent, const char* key, float size, Color4 color, Vec2 place) {
    Label* label = Label::createWithTrueType(hostText(key), kFont, size);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setPosition(place);
    parent->addChild(label);
    return label;
}

}  // namespace

WaitingCard::WaitingCard() {
    const AutoreleaseScope scope;
    const Rect visible = Director::instance().getVisibleRect();
    root_ = GradientLayer::create(kBlush, kLilac);
    // Only the height counts: a visible height of 1536 gives a scale of 2, whatever the width.
    const float scale = visible.size.height / kLayoutHeight;

    addPicture(root_, "host/room.png", visible.middle())->setScale(scale);
    Node* card = addPicture(root_, "host/card.png", visible.middle());
    // An empty node in the middle of the card gives its children the origin that the places above
    // are measured from. As it hangs on the card, they are scaled along with it.
    Node* content = Node::create();
    content->setPosition(card->getContentSize().middle());
    card->addChild(content);
    card->setScale(scale);

    sparkles_ = addPicture(content, "host/sparkles.png", kPresentPlace);
    present_ = addPicture(content, "host/present.png", kPresentPlace);
    for (int i = 0; i < kHeartCount; ++i) {
        // Centres the row: five hearts stand at -184, -92, 0, 92 and 184. Dividing by 2.0 keeps
        // the half step that an even count would need.
        const Vec2 place{(i - (kHeartCount - 1) / 2.0) * kHeartSpacing, kHeartRow};
        // Both hearts share one place. The full one is added second, so that it grows over the
        // empty one, and only the full ones are kept for draw().
        addPicture(content, "host/heartEmpty.png", place);
        hearts_.push_back(addPicture(content, "host/heartFull.png", place));
    }
    if (Label* title = addText(content, "video_title", 42, withAlpha(kWhite), kTitlePlace))
        title->enableOutline(kRibbonEdge, kTitleOutline);
    addWayBack(content);
}

void WaitingCard::addWayBack(Node* content) {
    // The game's own back button, so that a child knows it.
    wayBack_ = addPicture(content, "button/back.png", {});
    // Scales the button to a fixed width whatever the picture's size. The lower bound of 1
    // prevents a division by zero when the picture is only an empty node.
    const float buttonScale = kWayBackSize / std::max(wayBack_->getContentSize().width, 1.0f);
    wayBack_->setScale(buttonScale);
    Label* hint = addText(content, "video_hint", 24, kInk, {});
    const float hintWidth = hint ? hint->getContentSize().width : 0;

    // Button, gap and hint are centred as one line. With a hint 200 wide the line is 84 + 16 + 200
    // = 300, so it starts at -150, with the button's middle at -108 and the hint's at 50.
    const float left = -(kWayBackSize + kHintGap + hintWidth) / 2;
    wayBack_->setPosition({left + kWayBackSize / 2, kHintRow});
    if (hint) hint->setPosition({left + kWayBackSize + kHintGap + hintWidth / 2, kHintRow});
}

bool WaitingCard::isWayBack(Vec2 worldPoint) const {
    // The point is brought into the button's own space, which undoes the scales of button and
    // card, so the unscaled content size is the right one to compare with.
    return Rect(Vec2{}, wayBack_->getContentSize()).contains(wayBack_->toNodeSpace(worldPoint));
}

void WaitingCard::draw(double seconds, double duration) {
    // Swings between -1 and 1, so the present tilts by up to 5 degrees either way, 1.2 times a
    // second.
    const float beat = std::sin(static_cast<float>(seconds) * kWigglesPerSecond * 2 * kPi);
    present_->setRotation(kWiggleDegrees * beat);
    // The square is never negative and peaks at both ends of the swing, so the sparkles go from
    // half to full brightness twice in each wiggle.
    sparkles_->setOpacity(mix<std::uint8_t>(kOpaque / 2, kOpaque, beat * beat));

    // Counts in hearts. At 2.2 of 5 seconds it is 2.2: the first two hearts are clamped to full
    // size, the third has 0.2 * 3 = 0.6 of it, and the last two fall below zero and stay at 0.
    auto heartsDue = static_cast<float>(seconds / duration * kHeartCount);
    for (Node* heart : hearts_) {
        heart->setScale(std::clamp(heartsDue * kHeartGrowth, 0.0f, 1.0f));
        heartsDue -= 1;
    }

    const AutoreleaseScope scope;
    // The card is not part of a running scene, so it opens and closes the renderer's frame itself.
    Renderer& renderer = Director::instance().renderer();
    renderer.beginFrame(Director::instance().view());
    root_->visit(renderer, Affine());
    renderer.endFrame();
}
