/*
 * Puts a yes/no question on screen and passes the answer to one of two callbacks. The layer wraps
 * a GameDialog, whose ok and cancel events lead to the two click handlers here. Closing goes
 * through the GameDialog as well: its close event drops the reference to it and starts the layer's
 * delayed removal. From then on an empty `dialog_` marks the question as closed.
 */
#include "player/ShowIsSureDialogLayer.h"

#include "app/Common.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"

using namespace engine;

namespace {

/// By then the dialog has played its closing animation, and removed itself.
constexpr float kSecondsToClose = 1;

}  // namespace

ShowIsSureDialogLayer* ShowIsSureDialogLayer::showDialog() { return makeAndInit<ShowIsSureDialogLayer>(); }

ShowIsSureDialogLayer* ShowIsSureDialogLayer::ask(Node* parent, const std::string& messageKey, const std::string& okKey,
                                                  const std::string& cancelKey) {
    // Without a parent no dialog is made, as nothing would show it.
    ShowIsSureDialogLayer* question = parent ? showDialog() : nullptr;
    if (!question) return nullptr;

    parent->addChild(question, GameDialog::kZOrder);
    question->setShowLabelMessage(MessageTemplate::text(messageKey), MessageTemplate::text(okKey),
                                  MessageTemplate::text(cancelKey));
    return question;
}

bool ShowIsSureDialogLayer::init() {
    dialog_ = GameDialog::create("game/json/p102_noEntoughLevel.json");
    if (!dialog_ || !DQLayer::init()) return false;

    addChild(dialog_);
    dialog_->setOnOk([this] { okButtonOnClick(nullptr, nullptr); });
    dialog_->setOnCancel([this] { cancelButtonOnClick(nullptr, nullptr); });
    dialog_->setOnDialogClose([this](KVModalDialog*) {
        // A later closeDialog then only plays its sound, and new texts are ignored.
        dialog_ = nullptr;
        runAction(sequence(delay(kSecondsToClose), removeSelf()));
    });
    dialog_->popIn();
    return true;
}

void ShowIsSureDialogLayer::setShowLabelMessage(const std::string& message, const std::string& ok,
                                                const std::string& cancel) {
    if (!dialog_) return;
    setLabelText(dialog_->getLayout(), "laber", message);
    dialog_->setButtonTexts(ok, cancel);
}

void ShowIsSureDialogLayer::okButtonOnClick(Node*, DQTouchEvent*) {
    Common::sound.play("Common:002");
    // The copy keeps the function alive while it runs, even if it sets another callback or brings
    // down this layer.
    if (const Callback callback = onOk_) callback();
}

void ShowIsSureDialogLayer::cancelButtonOnClick(Node*, DQTouchEvent*) {
    closeDialog();
    if (const Callback callback = onCancel_) callback();
}

void ShowIsSureDialogLayer::closeDialog() {
    Common::sound.play("Common:004");
    if (dialog_) dialog_->close();
}
