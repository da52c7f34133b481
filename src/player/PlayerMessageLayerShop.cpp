// The dialog in which the player names her shop and picks its host. Nothing is stored before its ok.

#include <algorithm>

#include "app/BuildOptions.h"
#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "framework/HVTextField.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "player/Stored.h"

using namespace engine;

namespace {

// Text key of the default name: shown while no name is stored, and written to the store by
// translateDefaultShopName.
constexpr const char* kDefaultNameKey = "mallInfo:defaultMallName";
// translateDefaultShopName knows the game's own name by exact equality with one of these two
// titles.
constexpr const char* kEnglishTitle = "Velandra";
constexpr const char* kChineseTitle = "薇兰朵";

constexpr int kDialogZ = 10;
/// A host's portrait is numbered this much higher than her badge.
constexpr int kPortraitOffset = 4;
constexpr const char* kSelected = "selected";
constexpr const char* kNotSelected = "noSelected";

constexpr int kSignZ = 100;
// From the middle of the dialog, which is the middle of the window however wide that is.
constexpr Vec2 kSignAway{0, -700};
// The sign hangs from its top edge, so this puts that edge 200 above the middle of the dialog.
constexpr Vec2 kSignShown{0, 200};
constexpr float kSignSeconds = 0.1f;
constexpr float kSignOkFromRight = 60;
constexpr int kFieldTag = 100;
constexpr Size kFieldSize{300, 50};
constexpr Vec2 kFieldOffset{-50, 0};
constexpr float kFieldFontSize = 40;
/// How much of the name area a name may fill.
constexpr float kNameFill = 0.95f;

std::string hostNode(int host) { return format("model%03i", host); }

// Cuts UTF-8 text without splitting a character. Continuation bytes (10xxxxxx) are passed over,
// and the cut falls on the byte that starts character number `count`, counted from 0. For "é1" (C3
// A9 31) and a count of 1, C3 lowers the count to 0, A9 is skipped, and 31 ends the search, which
// leaves "é". A count of 0 gives an empty string, and a text with no more than `count` characters
// comes back whole.
std::string firstCharacters(const std::string& text, int count) {
    const auto end = std::ranges::find_if(text, [&count](char byte) {
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        // The order matters: `count` may go down only on a byte that starts a character.
        return startsCharacter && count-- == 0;
    });
    return {text.begin(), end};
}

// Null until addNameField has put a field on the sign, which is how mallNameLayerOnClick tells a
// new sign from a used one.
HVTextField* nameFieldOf(const Node* sign) { return dynamic_cast<HVTextField*>(sign->getChildByTag(kFieldTag)); }

HVTextField* addNameField(Node* sign) {
    HVTextField* field = HVTextField::textFieldWithPlaceHolder(kFieldSize, "", "Snell Roundhand", kFieldFontSize);
    if (!field) return nullptr;

    field->setAnchorPoint({0.5f, 0.5f});
    field->getTextField()->setTextColor(withAlpha(kWhite));
    field->setPosition(GRUtils::getNodeContentCenterPos(sign) + kFieldOffset);
    sign->addChild(field, 0, kFieldTag);
    return field;
}

}  // namespace

// ---- The stored name ----

std::string PlayerMessageLayer::getShownShopName() {
    // The default is only shown here, not stored. It reaches the store when ok saves the label's
    // text, so a stored name may well be the default.
    const std::string name = PlayerData::getInstance()->getPlayerMallName();
    return name.empty() ? MessageTemplate::text(kDefaultNameKey) : name;
}

/// A shop that still has the game's own name follows the player between English and Chinese.
void PlayerMessageLayer::translateDefaultShopName() {
    PlayerData* player = PlayerData::getInstance();
    const std::string name = player->getPlayerMallName();
    const std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
    // A name that equals neither title is left alone, and so is an empty one, which
    // getShownShopName already answers in the current language.
    if ((language == ConfigLanguageSetting::kChinese && name == kEnglishTitle) ||
        (language == "English" && name == kChineseTitle)) {
        player->setPlayerMallName(MessageTemplate::text(kDefaultNameKey), true);
    }
}

// ---- Opening and closing ----

DQLayerJson* PlayerMessageLayer::shopLayout() const { return shopDialog_ ? shopDialog_->getLayout() : nullptr; }

void PlayerMessageLayer::showChangeModelInfoDialog() {
    // Takes away a dialog that is still open, together with its sign, so that there is one at most
    // and both pointers start from null.
    clearModelInfoDialog();
    Common::sound.play("Main:007");
    shopDialog_ = GameDialog::create("game/json/changePlayerInfo.json");
    if (!shopDialog_) return;

    addChild(shopDialog_, kDialogZ);
    // Once the dialog has closed, the null pointer turns later calls such as a late
    // keyboardWillHide into no-ops.
    shopDialog_->setOnDialogClose([this](KVModalDialog*) { forgetShopDialog(); });
    // A new player's first visit goes on only from the ok.
    if (stored::read(stored::kIsFirstHubVisit)) shopDialog_->setKeyEscapeClose(false);

    DQLayerJson* layout = shopLayout();
    setLabelMessage(layout, "titleLabel", "mallInfo:title");
    setLabelMessage(layout, "okLabel", "mallInfo:ok");
    // From here on the label holds the unsaved name: showShopName changes it, and ok reads it
    // back.
    setLabelText(layout, "shopNameLabel", getShownShopName());
    setVisibleWithChangeModelLight(PlayerData::getInstance()->getMallModelNoInt());
    setNodeOnClick(layout, "okButton", [this] { changeModelOkButtonOnClick(nullptr, nullptr); });
    bindShopName();
    bindHosts();
    GRUtils::stopParticleWithScene(layout, "changeName");
    shopDialog_->show(KVModalDialogAnimationType::Grow);
}

// Works from the dialog's nodes, so it must read the host and the name before it closes the
// dialog. Neither argument is used, and the ok button passes nulls.
void PlayerMessageLayer::changeModelOkButtonOnClick(Node*, DQTouchEvent*) {
    if (!shopDialog_) return;
    // The pointer is cleared before the sign goes, so a keyboardWillHide set off by the removal
    // finds no sign and returns. Text that is still only in the field is dropped: the label
    // decides what is stored.
    if (nameSign_) std::exchange(nameSign_, nullptr)->removeFromParent();

    PlayerData* player = PlayerData::getInstance();
    player->setMallModelNoInt(getSelectMallModelNoInt(), true);
    if (const Label* name = shopLayout()->getSubLabel("shopNameLabel"))
        player->setPlayerMallName(name->getString(), true);
    shopDialog_->close();
    refreshMallState();
    // Works on a copy, so the handler may replace onShopDialogClosed_ while it runs. It comes
    // last, when the choices are stored and the dialog has been told to close.
    if (const Callback callback = onShopDialogClosed_) callback();
}

// Also works with no dialog open. It drops the pointers itself and does not count on the close
// handler being run by a plain removal.
void PlayerMessageLayer::clearModelInfoDialog() {
    if (shopDialog_) shopDialog_->removeFromParent();
    forgetShopDialog();
}

// The sign is a child of the dialog's layout and goes with it, so the two pointers have to be
// dropped together. Nothing is removed here, because this also runs while the dialog is closing by
// itself.
void PlayerMessageLayer::forgetShopDialog() {
    nameSign_ = nullptr;
    shopDialog_ = nullptr;
}

// ---- The host ----

void PlayerMessageLayer::bindHosts() {
    for (int host = 1; host <= PlayerData::kShopHosts; ++host) {
        // The sound belongs to the tap and not to setVisibleWithChangeModelLight, which also runs
        // silently when the dialog opens.
        DQBase* portrait = setNodeOnClick(shopLayout(), hostNode(host), [this, host] {
            setVisibleWithChangeModelLight(host);
            Common::sound.play("Main:008");
        });
        if (portrait) portrait->noClickMoveEffect()->nodeInstance()->setTag(host);
    }
}

// Visits every host and not just the chosen one, so the previous choice is cleared in the same
// pass. Choosing 2 marks node "model002", gives it "infor006_s.png" and starts "chooseParticle02",
// while host 1 goes back to "infor005.png". A number outside 1 to kShopHosts leaves all of them
// unselected.
void PlayerMessageLayer::setVisibleWithChangeModelLight(int chosen) {
    DQLayerJson* layout = shopLayout();
    if (!layout) return;

    for (int host = 1; host <= PlayerData::kShopHosts; ++host) {
        const bool selected = host == chosen;
        if (DQSprite* portrait = layout->getSubSprite(hostNode(host))) {
            // This string is the only record of the choice until ok; getSelectMallModelNoInt
            // searches for it.
            portrait->setUserString(selected ? kSelected : kNotSelected);
            portrait->loadSpriteTexture(
                format("game/ui/infor%03i%s.png", host + kPortraitOffset, selected ? "_s" : ""));
        }
        const std::string light = format("chooseParticle%02i", host);
        selected ? GRUtils::playParticleWithScene(layout, light) : GRUtils::stopParticleWithScene(layout, light);
    }
}

// With no dialog the loop does not start, and the answer is kNone, as it is when no portrait is
// marked.
int PlayerMessageLayer::getSelectMallModelNoInt() const {
    for (int host = 1; shopDialog_ && host <= PlayerData::kShopHosts; ++host) {
        const DQSprite* portrait = shopLayout()->getSubSprite(hostNode(host));
        if (portrait && portrait->getUserString() == kSelected) return host;
    }
    return PlayerData::kNone;
}

// ---- The name ----

void PlayerMessageLayer::bindShopName() {
    DQLayerJson* layout = shopLayout();
    // With the name hidden nothing is bound to edit it, but the hidden label keeps its text, which
    // ok still stores.
    if (IS_CHINA_AUDIT) {
        for (const char* name : {"shopNameLabel", "shopNameButton", "shopNameTouchLayer"})
            setNodeVisible(layout, name, false);
        return;
    }
    const auto edit = [this] { mallNameLayerOnClick(nullptr, nullptr); };
    if (DQBase* area = setNodeOnClick(layout, "shopNameTouchLayer", edit)) area->setTouchSwallowsTouches(false);
    setNodeOnClick(layout, "shopNameButton", edit);
    GRUtils::changeSpriteToButtonClickQBreathingAniStyle(layout->findSubNode<DQSprite>("shopNameButton"), {});
}

// The sign and its field are made on the first tap and kept. Later taps only empty the field and
// bring the sign back. If either cannot be made, the next tap tries again.
void PlayerMessageLayer::mallNameLayerOnClick(Node*, DQTouchEvent*) {
    if (shopDialog_ && !nameSign_) nameSign_ = createNameSign();
    if (!nameSign_) return;

    HVTextField* field = nameFieldOf(nameSign_);
    if (!field) field = addNameField(nameSign_);
    if (!field) return;

    // Starts empty, so that closing the keyboard without typing leaves the shown name as it was.
    field->setString("");
    field->openIME();
    // A move that is still running would compete with the new one for the position.
    nameSign_->stopAllActions();
    nameSign_->runAction(moveTo(kSignSeconds, GRUtils::getNodeContentCenterPos(shopLayout()) + kSignShown));
}

DQSprite* PlayerMessageLayer::createNameSign() {
    DQSprite* sign = DQSprite::create("game/ui/sign.png");
    DQSprite* ok = DQSprite::create("game/ui/ok.png");
    if (!sign || !ok) return nullptr;

    sign->setAnchorPoint({0.5f, 1});
    sign->setPosition(GRUtils::getNodeContentCenterPos(shopLayout()) + kSignAway);
    // Must follow setPosition: keyboardWillHide sends the sign back to the position saved here.
    sign->saveCurrentProperties();
    shopLayout()->addChild(sign, kSignZ);

    const Size size = sign->getContentSize();
    ok->setName("signOkButton");
    ok->setPosition(size.width - kSignOkFromRight, size.height / 2);
    // Takes the same path as a keyboard that hides by itself, so the typed name is handled in one
    // place.
    ok->setOnClick([this](Node*, DQTouchEvent*) {
        Common::sound.play("Common:button");
        keyboardWillHide();
    });
    sign->addChild(ok);
    GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "inputOkLabel", ok, MessageTemplate::text("input:ok"));
    return sign;
}

// Ends an edit: the typed text goes to the label, and the sign leaves the view. Without a sign or
// a field there is no edit to end. The stored name does not change here.
void PlayerMessageLayer::keyboardWillHide() {
    HVTextField* field = nameSign_ ? nameFieldOf(nameSign_) : nullptr;
    if (!field) return;

    if (const std::string& typed = field->getTextField()->getString(); !typed.empty()) showShopName(typed);
    field->closeIME();
    nameSign_->stopAllActions();
    nameSign_->restoreSavedPosition();
}

void PlayerMessageLayer::showShopName(const std::string& typed) {
    Label* label = shopLayout()->getSubLabel("shopNameLabel");
    const DQLayer* area = shopLayout()->getSubLayer("shopNameTouchLayer");
    if (!label || !area) return;

    GRUtils::playParticleWithScene(shopLayout(), "changeName");
    const float room = kNameFill * area->getContentSize().width;
    // Tries the longest prefix first and measures the label each time, since widths differ between
    // characters. With an area 300 wide the room is 285: if each character took 30, ten would need
    // 300 and nine, at 270, would be kept. If nothing fits, the label ends up empty at count 0.
    for (int count = HVTextField::kMaxLength; count >= 0; --count) {
        label->setString(firstCharacters(typed, count));
        if (label->getContentSize().width <= room) break;
    }
}
