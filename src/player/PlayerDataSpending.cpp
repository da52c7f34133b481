// Paying with gold, and remembering what was bought.

#include <algorithm>

#include "app/BuildOptions.h"
#include "app/Common.h"
#include "bridge/DQUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "player/GameDialog.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "player/Stored.h"

using namespace engine;

// The balance is compared before anything is written, so false means that neither the gold nor the
// list of purchases changed. A price equal to the balance passes: 50 gold pays for 50 and leaves
// 0.
bool PlayerData::goldBuyThing(const std::string& key, int price) {
    if (getPlayerGoldCount() < price) {
        showNoEnoughGoldMessageDialog();
        return false;
    }
    addPlayerGoldCount(-price);
    setGoldUnlock(key);
    return true;
}

void PlayerData::setGoldUnlock(const std::string& key) {
    // Purchases share one stored string, each key followed by the end mark that isGoldUnlock
    // splits on. An empty key adds nothing.
    if (!key.empty()) stored::write(stored::kBoughtKeys, stored::read(stored::kBoughtKeys) + key + stored::kItemEnd);
}

bool PlayerData::isGoldUnlock(const std::string& key) const {
    if (DEBUG_NO_GOLD_LOCK) return true;

    std::vector<std::string> bought;
    // Whole items are compared, so owning a key does not unlock a longer one that begins with it.
    DQUtils::split(stored::read(stored::kBoughtKeys), stored::kItemEnd, bought);
    return std::ranges::find(bought, key) != bought.end();
}

void PlayerData::showNoEnoughGoldMessageDialog() {
    Scene* scene = Director::instance().getRunningScene();
    // Without a running scene no dialog is created, so the one null check below covers both cases.
    GameDialog* dialog = scene ? GameDialog::create("game/json/noGold.json") : nullptr;
    if (!dialog) return;

    scene->addChild(dialog, GameDialog::kZOrder);
    dialog->setCaptions("noEnoughGold");
    dialog->setOnOk([dialog] {
        Common::sound.play("Common:004");
        PlayerMessageLayer::getInstance()->showBuyAddGoldDialog();
        dialog->close();
    });
    dialog->setOnCancel([dialog] {
        Common::sound.play("Common:004");
        dialog->close();
    });
    dialog->popIn();
}
