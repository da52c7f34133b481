#pragma once

#include <vector>

#include "scenes/common/MiniGameBase.h"

class DQScrollLayer;

/// The spa's tool selection: five shadows show the tools of the coming treatment, and the player drags each one's
/// picture onto it from a list. When all are filled the spa opens, with the same style. No screen leads here.
class P003 : public MiniGameBase {
public:
    static engine::Node* createSceneNode(void* sceneData);
    /// Also draws the style.
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::SpaSelection; }
    bool init() override;
    /// On the first visit of a run, the list shows that it scrolls.
    void onEnterTransitionDidFinish() override;

private:
    bool initSpaSelectScrollLayer();
    void initSlots();

    // The list clips its items, so one that is dragged out is hidden, and a copy in the layout follows it.

    bool spaSelectItemOnTouchAble(engine::Node* node, DQTouchEvent* event);
    bool spaSelectItemOnWillMoveTo(engine::Node* node, DQTouchEvent* event);
    void spaSelectItemOnTouchEnded(engine::Node* node, DQTouchEvent* event);
    void pullOut(DQSprite* item, DQTouchEvent* event);
    void fillSlot(DQSprite* slot, DQSprite* item);
    /// Glides back into the list.
    static void resumeSelectItemState(DQSprite* item, DQScrollLayer* list);

    /// The open slot under the item that shows its shadow; null when there is none.
    DQSprite* getTouchEndedPosShadowSpaSprite(DQSprite* item) const;
    bool isSelectAllSpaItem() const;
    void openSpa();

    DQScrollLayer* itemScrollLayer_ = nullptr;
    /// Hidden once filled.
    std::vector<DQSprite*> slots_;
};
