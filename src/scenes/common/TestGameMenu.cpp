/*
 * Builds the developer menu: a grid of scene buttons, a row of cheats, a way back and two progress
 * labels. init places everything relative to the middle of the window. A scene button leaves
 * through Loading, while a cheat button is matched to its row of kCheats by its text, and that
 * row's function changes the player and refreshes the bar. The back button looks for the dialog as
 * the menu's direct parent, which is how show nests them.
 */
#include "scenes/common/TestGameMenu.h"

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/Upcalls.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextMenu.h"
#include "layout/KVModalDialog.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

// The order here is the order in the grid, row by row. Nine scenes leave three of the 4 by 3 cells
// free; beyond twelve, kRows has to grow, as the cheats and the footer are placed below the last
// row it counts.
constexpr GameNumber kScenes[] = {GameNumber::Welcome, GameNumber::Hub,      GameNumber::SpaSelection,
                                  GameNumber::Hair,    GameNumber::Nail,     GameNumber::Makeup,
                                  GameNumber::Dressup, GameNumber::Designer, GameNumber::Competition};

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr Size kCell{250, 60};
constexpr float kTitleRise = 100;
constexpr float kSeparatorDrop = 75;
constexpr float kCheatsDrop = 150;
constexpr float kFooterDrop = 250;
constexpr float kSideMargin = 10;

constexpr float kTitleSize = 28;
constexpr float kSeparatorSize = 60;
constexpr float kInfoSize = 30;
constexpr Color4 kSeparatorColor{255, 125, 255, 255};
constexpr int kSeparatorZ = 100;

constexpr int kCheatIntervalMs = 1500;

// A tap finds its cheat by the caption at the start of the button's text, and the search does not
// stop at the first match. No caption may therefore be the beginning of another.
struct Cheat {
    const char* caption;
    const char* loggedAs;
    int amount;
    // A plain function pointer, so the functions in the table can capture nothing and are handed
    // the player and the bar.
    void (*give)(PlayerData& player, PlayerMessageLayer& bar, int amount);
};

constexpr Cheat kCheats[] = {
    {"AddGold", "Gold", 100,
     [](PlayerData& player, PlayerMessageLayer& bar, int amount) {
         player.addPlayerGoldCount(amount);
         bar.refreshPlayerGoldMessage(true);
     }},
    {"AddEXP", "EXP", 10,
     [](PlayerData& player, PlayerMessageLayer& bar, int amount) {
         // The setters for experience and level take the new total, so the amount is added to the
         // present count first. Gold is given as a difference.
         player.setPlayerExpCount(player.getPlayerExpCount() + amount, true);
         bar.refreshPlayerEXPMessage(true);
     }},
    {"AddLevel", "Level", 1,
     [](PlayerData& player, PlayerMessageLayer& bar, int amount) {
         player.setPlayerLevelCount(player.getPlayerLevelCount() + amount, true);
         bar.refreshPlayerLevelMessage(true);
     }},
};

TextMenuItem* makeItem(const std::string& text, Vec2 position, TextMenuItem::Callback onClick) {
    TextMenuItem* item = TextMenuItem::create(text, std::move(onClick));
    item->setName(text);
    item->setPosition(position);
    return item;
}

}  // namespace

void showDeveloperMenu() { TestGameMenu::show(); }

void TestGameMenu::show() {
    auto* menu = make<TestGameMenu>();
    menu->init();
    KVModalDialog* dialog = KVModalDialog::create(menu, true);
    Director::instance().getRunningScene()->addChild(dialog);
    dialog->show(KVModalDialogAnimationType::Grow);
}

bool TestGameMenu::init() {
    if (!DQLayer::init()) return false;
    const Vec2 middle = Director::instance().getWindowSize().middle();
    // The middle of the first cell. Four columns of 250 stand at -375, -125, 125 and 375 from the
    // window's middle, and three rows of 60 at 90, 30 and -30.
    const Vec2 first = middle + Vec2{-kCell.width * (kColumns - 1) / 2, kCell.height * kRows / 2};
    const float lastRow = first.y - kCell.height * (kRows - 1);

    std::vector<TextMenuItem*> items;
    for (const GameNumber scene : kScenes) {
        // The count of items so far is the number of the next cell, so the scenes must be the
        // first to go in. Cell 6 falls in row 1, column 2, which is 125 to the right of the middle
        // and 30 above it.
        const auto cell = static_cast<int>(items.size());
        const int row = cell / kColumns;
        items.push_back(makeItem(Common::getGameName(scene),
                                 first + Vec2{cell % kColumns * kCell.width, -row * kCell.height},
                                 [this, scene](Node* sender) { onMenuItemClick(sender, scene); }));
    }
    Vec2 place{first.x, lastRow - kCheatsDrop};
    for (const Cheat& cheat : kCheats) {
        // The text has to begin with the caption, because addGoldfingerMenuItemOnClick recognises
        // the cheat by it.
        items.push_back(makeItem(format("%s : %i", cheat.caption, cheat.amount), place,
                                 [this](TextMenuItem* sender) { addGoldfingerMenuItemOnClick(sender); }));
        place.x += kCell.width;
    }
    items.push_back(
        makeItem("Back", {middle.x, lastRow - kFooterDrop}, [this](Node* sender) { onMenuItemBackClick(sender); }));
    addChild(TextMenu::create(items));

    addLabel("Test Menu", kTitleSize, {middle.x, first.y + kTitleRise});
    addLabel("----------------show me the money----------------", kSeparatorSize, {middle.x, lastRow - kSeparatorDrop},
             kSeparatorZ)
        ->setTextColor(kSeparatorColor);
    addProgressLabels(lastRow - kFooterDrop);
    return true;
}

Label* TestGameMenu::addLabel(const std::string& text, float fontSize, Vec2 position, int z) {
    Label* label = Label::createWithSystemFont(text, "", fontSize);
    label->setPosition(position);
    addChild(label, z);
    return label;
}

void TestGameMenu::addProgressLabels(float y) {
    PlayerData& player = *PlayerData::getInstance();
    const Rect visible = Common::getVisibleRect();
    // Each label is anchored at its outer edge, so a longer number grows towards the middle and
    // not off the screen.
    addLabel(format("task No : %i", player.getPlayerTaskModelNoInt()), kInfoSize, {visible.minX() + kSideMargin, y})
        ->setAnchorPoint({0, 0.5f});
    addLabel(format("model No : %i", player.getCustomerModelNoInt()), kInfoSize, {visible.maxX() - kSideMargin, y})
        ->setAnchorPoint({1, 0.5f});
}

void TestGameMenu::onMenuItemClick(Node* /*sender*/, GameNumber number) {
    // A scene that has no loader is not entered, and the menu stays as it is.
    if (!PLoader::getLoader(number)) return;
    if (number == GameNumber::SpaSelection) {
        // Set before the change of scene, so that the treatment does not take up the style of an
        // earlier one.
        g_randomSpaStyleInt = -1;
        number = GameNumber::SpaTreatment;
    }
    Loading::gotoScene(number);
}

void TestGameMenu::addGoldfingerMenuItemOnClick(TextMenuItem* sender) {
    // All cheats share one key, so a tap on one also holds up the others.
    if (!DQUtils::canClick("testMenuAddThing", kCheatIntervalMs)) return;
    for (const Cheat& cheat : kCheats) {
        // The text reads like "AddGold : 100", so only its beginning can be compared with the
        // caption.
        if (!DQUtils::startWith(sender->getString(), cheat.caption)) continue;
        log("show me the money, add %s : %i", cheat.loggedAs, cheat.amount);
        cheat.give(*PlayerData::getInstance(), *PlayerMessageLayer::getInstance(), cheat.amount);
    }
}

void TestGameMenu::onMenuItemBackClick(Node* /*sender*/) {
    // In any other parent than the dialog, the button does nothing.
    if (auto* dialog = dynamic_cast<KVModalDialog*>(getParent())) dialog->close();
}
