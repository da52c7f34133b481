// The things in the shop that move, or answer a tap, just for the fun of it.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "player/PlayerData.h"
#include "player/Stored.h"
#include "scenes/hub/HubGames.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr float kSignPulseScale = 1.2f;
constexpr float kSignPulseSeconds = 2;

// Dresses are numbered 1 to 3, and the same number serves as the sprite's tag and as the stored
// choice.
constexpr int kFirstWindowDress = 1;
constexpr int kWindowDresses = 3;
constexpr const char* kWindowSparkles[] = {"mainDressS", "mainDressB"};
constexpr std::int64_t kPauseBetweenDressesMs = 1500;

}  // namespace

void P002::showMiniGameSignAni() {
    for (const hub::Game& game : hub::kGames) {
        DQSprite* sign = sceneJson_->getSubSprite(game.sign);
        if (!sign) continue;

        // It stays where it is, and grows from its foot.
        sign->stopAllActions();
        // Moving the anchor to the foot would lift the picture by half its height, which the next
        // line takes back.
        sign->setAnchorPoint({0.5f, 0});
        // A sign 80 high, centred at y 200, has its foot at 160, and that is its new position. A
        // further call on the same layout would lower it again.
        sign->setPositionY(sign->getPositionY() - sign->getContentSize().height / 2);
        GRUtils::playAniWithBigSmallScale(sign, 1, kSignPulseScale, kSignPulseSeconds, -1);
    }
}

// A sign missing from the layout is passed over, so callers need not check for it.
void P002::setSignPlayed(const char* sign, bool played) {
    if (DQSprite* sprite = sceneJson_->getSubSprite(sign))
        sprite->loadSpriteTexture(played ? "game/p002_main/005_2.png" : "game/p002_main/005.png");
}

void P002::initShowWindowDressStyle() {
    DQSprite* dress = sceneJson_->getSubSprite("dress");
    if (!dress) return;

    // The dress lets its touches through, so they can also reach what lies beneath it.
    dress->setTouchSwallowsTouches(false);
    setOnQuietClick(dress, [this](Node* sender, DQTouchEvent* event) { showWindowDressOnClick(sender, event); });
    for (const char* name : kWindowSparkles) {
        if (ParticleEmitter* sparkles = sceneJson_->getSubParticle(name))
            sparkles->setPositionType(ParticleEmitter::PositionType::Relative);
    }
    // The stored number is checked against the dresses there are, with the first as the fallback,
    // because the picture's name is built from it.
    const int number = PlayerData::getInstance()->getShowDressNoInt();
    showWindowDress(dress, stored::among(number, kFirstWindowDress, kWindowDresses, kFirstWindowDress));
}

void P002::showWindowDress(DQSprite* dress, int number) {
    // The pictures are numbered one higher than the dresses: dress 1 is 003_2.png and dress 3 is
    // 003_4.png.
    dress->loadSpriteTexture(format("game/p002_main/003_%01i.png", number + 1));
    // showWindowDressOnClick reads the tag to know which dress comes next.
    dress->setTag(number);
    // The layout starts them, so the first call only silences them.
    for (const char* name : kWindowSparkles) GRUtils::autoPlayOrStopParticleWithScene(sceneJson_, name);
}

void P002::showWindowDressOnClick(Node* sender, DQTouchEvent* /*event*/) {
    if (!DQUtils::canClick("showWindowOnClick", kPauseBetweenDressesMs)) return;

    Common::sound.play("Main:004");
    // Taps go round in a circle: 1, 2, 3, and back to 1.
    const int next = sender->getTag() < kWindowDresses ? sender->getTag() + 1 : kFirstWindowDress;
    showWindowDress(static_cast<DQSprite*>(sender), next);
    PlayerData::getInstance()->setShowDressNoInt(next);
}

void P002::initLittleThingEvent() {
    if (DQSprite* billboard = sceneJson_->getSubSprite("billboard")) {
        // The resting place is saved before the first jump, so a tap in mid-jump starts again from
        // there and the billboard does not drift.
        billboard->saveCurrentProperties();
        setOnQuietClick(billboard, [billboard](Node*, DQTouchEvent*) {
            Common::sound.play("Main:002");
            GRUtils::playAniWithJump(billboard, billboard->getSavedPosition(), /*stopFirst=*/true, /*forever=*/false);
        });
    }
    for (const char* name : {"mainBookSpine", "mainRingSpine"}) {
        DQSkeletonAnimation* prop = sceneJson_->getSubSkeleton(name);
        // The prop is captured by value, so book and ring each play their own animation.
        setOnQuietClick(prop, [prop](Node*, DQTouchEvent*) {
            prop->playAnimation("aniClick");
            Common::sound.play("Main:002");
        });
    }
}
