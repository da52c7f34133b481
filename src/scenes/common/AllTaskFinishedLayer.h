#pragma once

#include <functional>
#include <vector>

#include "framework/DQLayer.h"

namespace engine {
class Label;
}
class DQLayerJson;
class DQSprite;
class KVModalDialog;

/// The dialog that ends a customer's task: every mini-game's stars light up, then the task's own, then the reward
/// counts up. It shows itself. It pays nothing: after ok, its owner pays the reward and closes it.
class AllTaskFinishedLayer : public DQLayer {
public:
    using Callback = std::function<void()>;

    /// Of the stars stored at this moment. Null when the layout cannot be loaded.
    static AllTaskFinishedLayer* create();
    AllTaskFinishedLayer();
    bool init() override;

    void setOkButtonOnClickCallBack(Callback callback) { onOk_ = std::move(callback); }
    /// Does nothing when the back key has closed it already.
    void closeDialog();

    /// The task's tier, from 0 to 3, which the sum of the mini-games' stars decides.
    int getAllGameStarCount() const { return tierOf(stars_); }
    /// The tier's gold, then its experience.
    std::vector<int> getGoldAndExp() const { return goldAndExpOf(getAllGameStarCount()); }
    /// The same for the stars stored now, for an owner that must pay without the dialog.
    static int tierOfStoredStars();
    static std::vector<int> goldAndExpOf(int tier);
    /// Where the reward's two icons are.
    engine::Vec2 getExpButtonWorldPos() const { return worldPositionOf("lv"); }
    engine::Vec2 getGoldButtonWorldPos() const { return worldPositionOf("gold"); }

    void okButtonOnClick(engine::Node* sender, DQTouchEvent* event);

private:
    static int tierOf(const std::vector<int>& stars);
    bool initLayerThing();
    engine::Vec2 worldPositionOf(const char* name) const;

    void dialogShownFinished(KVModalDialog* dialog);
    /// The acts of the entry animation. Each follows on from a time, and answers when its last node starts.
    float lightMiniGameStars(float time);
    float popTaskStars(float time);
    float countReward(float time);
    void popOkButton(float time);

    static void playMiniGameStarShowAni(DQSprite* star, float delay);
    static void playExpAndGoldShowAni(engine::Node* node, float delay);
    void playExpAndGoldLabelChangeNoAni(engine::Label* label, float delay, int start, int target, float duration);

    /// Both are null once the dialog has closed.
    DQLayerJson* layout_ = nullptr;
    KVModalDialog* dialog_ = nullptr;
    std::vector<int> stars_;
    Callback onOk_;
};
