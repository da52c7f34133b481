#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"

namespace engine {
class Listener;
class ProgressNode;
}  // namespace engine
class BuyAddGoldLayer;
class DQLayerJson;
class DQSprite;
class GameDialog;

/// The bar over every screen: the player's gold and level and, in the hub, her shop's badge. It shows what PlayerData
/// holds, so change the store first and then refresh.
///
/// There is one bar for the whole run, handed from screen to screen. The level-up, shop and top-up dialogs are its
/// children, and they and their timers outlast a change of screen.
class PlayerMessageLayer : public DQLayer {
public:
    using Callback = std::function<void()>;

    static constexpr int kZOrder = 1000;

    static PlayerMessageLayer* getInstance();
    /// Lets go of the bar, for a process that runs one game after another. The next `getInstance` builds a new one.
    static void releaseInstance();

    /// Takes the bar from the screen that had it, if any, and lays it over this one.
    void moveOnto(engine::Node* screen);

    // ---- Badges ----

    /// Moves the gold and level badges to where that scene has room for them.
    void setExpAndGoldPos(GameNumber scene);
    /// Pops both badges in, or shrinks them away.
    void setVisibleWithGoldAndExpFrame(bool visible);
    /// The shop's badge.
    void setVisibleWithModelInfoPic(bool visible);

    /// Where flying rewards should land; (0, 0) when the bar has no layout.
    engine::Vec2 getGoldPicWorldPos() const;
    engine::Vec2 getEXPPicWorldPos() const;
    /// Half the shop badge's width to the right of its position.
    engine::Vec2 getMallInfoPicWorldPos() const;

    void refreshPlayerGoldMessage(bool animated);
    void refreshPlayerLevelMessage(bool animated);
    /// Turns enough experience into levels at once, and then answers true: the level-up dialog follows in a second.
    bool refreshPlayerEXPMessage(bool animated);
    /// The host's picture and the shop's name.
    void refreshMallState();

    /// Runs just before a tap opens the shop dialog, and before the top-up dialog opens.
    void setPlayerMessageThingDialogShowCallBack(Callback callback) { onDialogShow_ = std::move(callback); }
    /// Runs after the shop dialog's ok.
    void setChangeMallModelInfoDialogClosedCallBack(Callback callback) { onShopDialogClosed_ = std::move(callback); }
    /// Forgets those two. A screen calls it when it leaves.
    void removePlayerMessageAllCallBack();

    // ---- Level-up dialog (PlayerMessageLayerLevelUp.cpp) ----

    /// From the dialog's opening until it closes; not in the second before it opens.
    bool isShowLevelUp() const { return levelUpDialog_ != nullptr; }
    /// Runs after every level-up dialog, until it is removed, which it may do itself.
    void setLevelUpClosedCallBack(Callback callback) { onLevelUpClosed_ = std::move(callback); }
    void removeLevelUpClosedCallBack() { onLevelUpClosed_ = nullptr; }
    /// Celebrates leaving `level`. The gold is paid when the dialog closes.
    void showLevelUpLayer(int level, float percent, int gold);
    /// Closes the dialog and pays. Does nothing when it has closed already.
    void closedLevelUpLayer(DQLayerJson* layout, GameDialog* frame);

    // ---- Shop name and host dialog (PlayerMessageLayerShop.cpp) ----

    void showChangeModelInfoDialog();
    /// Removes the dialog at once, without storing anything or calling back.
    void clearModelInfoDialog();
    /// Selects host 1, 2 or 3; any other number selects none.
    void setVisibleWithChangeModelLight(int chosen);
    /// -1 when none is selected.
    int getSelectMallModelNoInt() const;
    /// Brings in the sign to type the name on.
    void mallNameLayerOnClick(engine::Node* sender, DQTouchEvent* event);
    /// Puts the typed name on the dialog, as far as it fits, and takes the sign away.
    void keyboardWillHide();
    /// Stores name and host, and closes the dialog.
    void changeModelOkButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    // ---- Top-up dialog and video reward (PlayerMessageLayerTopUp.cpp) ----

    void addGoldOnClick(engine::Node* sender, DQTouchEvent* event);
    /// Does nothing while one is open.
    void showBuyAddGoldDialog();
    /// Pays when the current reward key has been unlocked, whatever the arguments say.
    void onGetFreeVideoClosed(const char* key, bool unlocked);
    /// Follows a watched video. The reward has been paid by then.
    void onGetFreeVideoUnlocked(const char* /*key*/) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Stops nothing: the screen that is removed must not take the dialogs' timers with it.
    void cleanup() override {}

private:
    void initLayerThing();
    DQSprite* badge(std::string_view name) const;
    void showExperience(int exp, float percent, bool animated);

    void levelUp(float percent, int surplus, int reward);
    void payLevelUpGold();

    static std::string getShownShopName();
    static void translateDefaultShopName();
    DQLayerJson* shopLayout() const;
    void bindHosts();
    void bindShopName();
    void forgetShopDialog();
    DQSprite* createNameSign();
    void showShopName(const std::string& typed);

    void videoClosed();

    static inline PlayerMessageLayer* s_playerMessageLayer = nullptr;

    DQLayerJson* layout_ = nullptr;
    engine::ProgressNode* expBar_ = nullptr;
    Callback onDialogShow_;

    engine::Ref<GameDialog> levelUpDialog_;
    /// The rewards of the levels gained that no dialog has paid yet, and the share of them that the open one will pay.
    int pendingLevelUpGold_ = 0;
    int shownLevelUpGold_ = 0;
    Callback onLevelUpClosed_;

    engine::Ref<GameDialog> shopDialog_;
    engine::Ref<DQSprite> nameSign_;
    Callback onShopDialogClosed_;

    engine::Ref<BuyAddGoldLayer> topUpDialog_;
    engine::Ref<engine::Listener> videoClosedListener_;
};
