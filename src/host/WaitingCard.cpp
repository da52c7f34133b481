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
constexpr Vec2 kHintPlace{0, -340};
constexpr float kHeartRow = -195;
constexpr float kHeartSpacing = 92;
constexpr int kHeartCount = 5;

constexpr float kWiggleDegrees = 5;
constexpr float kWigglesPerSecond = 1.2f;
constexpr float kHeartGrowth = 3;  ///< A heart is full after a third of its share of the wait.

Node* addPicture(Node* parent, const std::string& name, Vec2 place) {
    Node* picture = Sprite::create("host/" + name + ".png");
    if (!picture) picture = Node::create();
    picture->setPosition(place);
    parent->addChild(picture);
    return picture;
}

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
    const float scale = visible.size.height / kLayoutHeight;

    addPicture(root_, "room", visible.middle())->setScale(scale);
    Node* card = addPicture(root_, "card", visible.middle());
    Node* content = Node::create();
    content->setPosition(card->getContentSize().middle());
    card->addChild(content);
    card->setScale(scale);

    sparkles_ = addPicture(content, "sparkles", kPresentPlace);
    present_ = addPicture(content, "present", kPresentPlace);
    for (int i = 0; i < kHeartCount; ++i) {
        const Vec2 place{(i - (kHeartCount - 1) / 2.0) * kHeartSpacing, kHeartRow};
        addPicture(content, "heartEmpty", place);
        hearts_.push_back(addPicture(content, "heartFull", place));
    }
    if (Label* title = addText(content, "video_title", 42, withAlpha(kWhite), kTitlePlace))
        title->enableOutline(kRibbonEdge, kTitleOutline);
    addText(content, "video_hint", 24, kInk, kHintPlace);
}

void WaitingCard::draw(double seconds, double duration) {
    const float beat = std::sin(static_cast<float>(seconds) * kWigglesPerSecond * 2 * kPi);
    present_->setRotation(kWiggleDegrees * beat);
    sparkles_->setOpacity(mix<std::uint8_t>(kOpaque / 2, kOpaque, beat * beat));

    auto heartsDue = static_cast<float>(seconds / duration * kHeartCount);
    for (Node* heart : hearts_) {
        heart->setScale(std::clamp(heartsDue * kHeartGrowth, 0.0f, 1.0f));
        heartsDue -= 1;
    }

    const AutoreleaseScope scope;
    Renderer& renderer = Director::instance().renderer();
    renderer.beginFrame(Director::instance().view());
    root_->visit(renderer, Affine());
    renderer.endFrame();
}
