#pragma once

#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"

class DQSprite;

/// The customer's wish on a mini-game's task picture: her face in the hair or make-up that she asks for, all of her in
/// the dress, or her hand with the nails. "game/json/playerTask.json" says where on the picture it goes.
class TaskModelLayer : public DQLayer {
public:
    /// Adds the preview of the current task to `picture`, which then owns it. For a game that has no preview the
    /// answer is empty and attached to nothing.
    static TaskModelLayer* showTaskModel(DQSprite* picture, GameNumber game);
    /// Where on the picture the preview goes.
    static constexpr const char* kLayout = "game/json/playerTask.json";
    /// The pack's pictures that the doll of that preview shows beyond her layouts'; none for the nails, and none while
    /// she has no task yet.
    static std::vector<std::string> picturesOfWish(GameNumber game);

    TaskModelLayer();

    using DQLayer::init;
    virtual bool init(DQSprite* picture, GameNumber game);

    /// An independent copy of what the preview shows, not clipped; null when it is empty.
    DQLayer* getTaskModelCloneLayer();

private:
    void initModel(DQSprite* picture, GameNumber game);
    void createHalfModel(DQSprite* picture);
    void createWholeModel(DQSprite* picture);
    void createNailModel(DQSprite* picture);
    /// Builds the clip layer, and answers the layout's sprite that places the content; null when either is missing.
    DQSprite* createFrame(DQSprite* picture, const char* clipName, const char* placeName);

    int taskModelNo_;
    DQLayer* clipLayer_ = nullptr;
    GameNumber gameNumber_ = GameNumber::None;
};
