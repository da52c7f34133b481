// Building the designer's workshop, and saving a design.

#include "scenes/designer/P008.h"

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/ShowIsSureDialogLayer.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;

namespace {

// Nothing else here refers to this object: constructing it is what ties the game number to the
// functions that build the screen and load ahead for it.
const PLoader loader(GameNumber::Designer, &P008::createSceneNode, &P008::asyncLoadSceneResource,
                     &P008::picturesOfDolls<GameNumber::Designer, ModelStyle::Whole>);

constexpr float kStartDelay = 1;
constexpr float kLeaveDelay = 2;
// Sorts the lower drape behind siblings of order zero and above.
constexpr int kBehindForm = -1;

}  // namespace

Node* P008::createSceneNode(void* sceneData) { return createScreen<P008>(sceneData); }

void P008::asyncLoadSceneResource() { preloadLayouts({DressDesign::kLayout, ModelLayer::kLayout}); }

// The order matters: the design gets its slots first, and the steps after initSceneJson use
// sceneJson_ unchecked. Without the layout or the doll the screen fails to build, before tabs are
// bound or thumbnails asked for.
bool P008::init() {
    if (!PBase::init()) return false;

    initWithVariable();
    initSceneJson(DressDesign::kLayout);
    if (!sceneJson_) return false;
    initWithSceneThing();
    if (!initWithModel()) return false;
    initWithUILayer();
    keepThumbnailsAhead();
    return true;
}

// One code for each part, none chosen yet. getCodeOf indexes the vector without looking at its
// size, so it must be filled before any part is read.
void P008::initWithVariable() { diyDress_.assign(DressDesign::kPartCount, DressDesign::kNone); }

void P008::initWithSceneThing() {
    // All start hidden and disabled. "next", for one, comes back in colorItemOnClick once the
    // design can be saved.
    for (const char* name : {"sizeBar", "tapeBar", "bottomBar", "colorBar", "gesture", "next"}) {
        DQSprite* sprite = sceneJson_->getSubSprite(name);
        savedSpritePropertiesAndVisible(sprite, false);
        setEnabledWithSprite(sprite, false);
    }
    initMeasuring();
    setOkButtonState(true);
    for (const char* bar : {"bottomBar", "colorBar"}) SideBar::dock(sceneJson_->getSubSprite(bar));
    for (const char* emitter : {"changeDressParticle01", "changeDressParticle02", "changeCoatParticle"})
        GRUtils::stopParticleWithScene(sceneJson_, emitter);
}

bool P008::initWithModel() {
    if (Node* train = sceneJson_->getSubNode(ModelPart::kDesignLowerDrape)) train->setLocalZOrder(kBehindForm);
    // The form starts bare: changeDIYDress shows a part's pieces when it loads their pictures.
    for (const DressDesign::Piece& piece : DressDesign::kPieces) setNodeVisible(sceneJson_, piece.node, false);
    savedSpritePropertiesAndVisible(sceneJson_->getSubSprite("model_01"), false);

    surveyModelLayer_ = addDoll(ModelStyle::Whole);
    if (!surveyModelLayer_) return false;

    surveyModelLayer_->changeModelHairToMatchDefault();
    return true;
}

void P008::initWithUILayer() {
    SideBar::bindTabs(sceneJson_->getSubNode("diyBottomLayer"), std::bind_front(&P008::diyBottomOnClick, this));
}

void P008::onEnterTransitionDidFinish() {
    // Not the frame's hook: entering the designer is no analytics event.
    PBase::onEnterTransitionDidFinish();  // NOLINT(bugprone-parent-virtual-call)
    // The measuring starts a second after the transition. The tag lets the waiting start be found
    // again.
    runAction(tagged(kPendingStartTag, after(kStartDelay, [this] { startDIYGame(); })));
}

void P008::startDIYGame() { showSurveyModelLayer(); }

void P008::onSnapshotBefore() {
    MiniGameBase::onSnapshotBefore();
    hideForSnapshot(skipButton_);
    // Only a bar in use is hidden. One that is sliding out has already been disabled and is passed
    // over.
    for (const char* name : {"bottomBar", "colorBar"})
        if (DQSprite* bar = sceneJson_->getSubSprite(name); bar && bar->isEnabled()) hideForSnapshot(bar);
}

// ---- Saving ----

void P008::nextButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    Common::sound.play("Common:002");
    // With a free slot the design is saved at once. With kMaxDesigns saved already, the player is
    // asked, and only the ok button goes on to save.
    if (PlayerData::getInstance()->getSavedDIYDressCount() < PlayerData::kMaxDesigns) return sureSavedDIYDress();

    auto* dialog =
        ShowIsSureDialogLayer::ask(this, "diyNoEnoughSpace:title", "diyNoEnoughSpace:ok", "diyNoEnoughSpace:cancel");
    if (dialog) dialog->setOkButtonClickCallBack([this] { sureSavedDIYDress(); });
}

void P008::sureSavedDIYDress() {
    // Comes first, so that further taps in the two seconds before leaving can't save the design
    // twice.
    setEnabled(false, true);
    g_isSavedDIYDress = true;
    // Holds a code for each part. The drape's may still be kNone, since isCanSavedDIYDress asks
    // only for coat and dress.
    PlayerData::getInstance()->setDIYDressString(diyDress_, true);
    GRUtils::playPartilce("particles/diyfinish.plist", this, GRUtils::getWinSizeMidPos(), kOverlayZ);
    // The destination is chosen when the delay ends: back to dressing up if the player came from
    // there, else to the hub.
    runActionDelay(kLeaveDelay,
                   [] { Loading::gotoScene(g_isFromDressSceneToDIY ? GameNumber::Dressup : GameNumber::Hub); });
}
