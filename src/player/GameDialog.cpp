/*
 * Puts a layout into a modal frame and gives question dialogs a common way to set texts and bind
 * buttons. create centres the layout and keeps it in layout_, where the later methods look up
 * their nodes by name. askToPayForReplay shows the whole sequence: check the gold, create, add to
 * the parent, fill in, bind, and show last.
 */
#include "player/GameDialog.h"

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"

using namespace engine;

GameDialog* GameDialog::create(const std::string& layoutFile) {
    DQLayerJson* layout = DQLayerJson::create(layoutFile);
    if (!layout) return nullptr;

    layout->setIgnoresAnchor(false);
    // With the anchor in the middle, the position below places the layout's centre, not its
    // corner, on the window's midpoint.
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(GRUtils::getWinSizeMidPos());

    auto* dialog = makeAndInit<GameDialog>(layout, true);
    if (dialog) dialog->layout_ = layout;
    return dialog;
}

void GameDialog::askToPayForReplay(Node* parent, int price, const Callback& onPaid, const Callback& onCancelled) {
    PlayerData* player = PlayerData::getInstance();
    if (player->getPlayerGoldCount() < price) return player->showNoEnoughGoldMessageDialog();

    GameDialog* dialog = create("game/json/tryAgain.json");
    if (!dialog) return;

    parent->addChild(dialog, kZOrder);
    dialog->setCaptions("goldBuyPlayGame");
    setLabelNumber(dialog->getLayout(), "numLabel", price);
    // Captures by value, callbacks included, since the answer comes after this function has
    // returned.
    dialog->setOnOk([=] {
        dialog->close();
        // The purchase can still fail after the check above; then the bar is not refreshed and
        // onPaid does not run.
        if (!player->goldBuyThing("", price)) return;
        PlayerMessageLayer::getInstance()->refreshPlayerGoldMessage(true);
        if (onPaid) onPaid();
    });
    dialog->setOnCancel([=] {
        dialog->close();
        if (onCancelled) onCancelled();
    });
    dialog->popIn();
}

void GameDialog::popIn(KVModalDialogAnimationType type) {
    show(type);
    Common::sound.play("Common:005");
}

void GameDialog::setCaptions(const std::string& messageGroup) {
    setLabelMessage(layout_, "titleLabel", messageGroup + ":title");
    setLabelMessage(layout_, "label", messageGroup + ":message");
    setButtonTexts(MessageTemplate::text(messageGroup + ":ok"), MessageTemplate::text(messageGroup + ":cancel"));
}

void GameDialog::setButtonTexts(const std::string& ok, const std::string& cancel) {
    // Number 01 is cancel and 02 is ok, for the texts here as for the buttons bound below.
    setLabelText(layout_, "bottomLaber01", cancel);
    setLabelText(layout_, "bottomLaber02", ok);
}

void GameDialog::setOnOk(const Callback& callback) { setNodeOnClick(layout_, "bottom02", callback); }

void GameDialog::setOnCancel(const Callback& callback) { setNodeOnClick(layout_, "bottom01", callback); }
