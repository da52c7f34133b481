#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"

namespace engine {
class ParticleEmitter;
}
class DQHScrollLayer;
class DQLayerJson;
class DQSprite;
class DQVScrollLayer;
class KVPopupMenu;
class PlayerMessageLayer;

/// The root layer of every screen: its geometry, layout, music, gold and level bar, and camera.
///
/// A screen's `init` calls the base's and then `initSceneJson`; its play begins in `startGame`. Its source file
/// registers it:
///
///     const PLoader loader(GameNumber::Hair, &P004::createSceneNode, &P004::asyncLoadSceneResource);
///     Node* P004::createSceneNode(void* sceneData) { return createScreen<P004>(sceneData); }
///     void P004::asyncLoadSceneResource() { preloadLayouts({kLayout, kPlayerMessageLayout}); }
class PBase : public DQLayer {
public:
    static constexpr int kLayoutZ = 2;
    static constexpr int kScrollListZ = 10;
    /// Of the interface layers, the gold and level bar, dialogs and flying particles.
    static constexpr int kOverlayZ = 1000;

    static constexpr const char* kPlayerMessageLayout = "game/json/playerMessage.json";

    /// The screen on show; null during the splash and in the middle of a change.
    static PBase* current();

    virtual GameNumber getGameNumber() const = 0;
    /// The screen's name in analytics events.
    std::string getGameName() const;
    /// Null until `initSceneJson` has loaded it.
    DQLayerJson* getSceneJson() const { return sceneJson_; }

    bool init() override;
    /// Starts the music and then the game.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Loads the layout, once, centred in the window. `sceneJson_` stays null when it cannot be read.
    virtual void initSceneJson(const char* file);
    virtual void startGame() {}
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    virtual void playGameBgMusic();

    // ---- The hub's corner menu (PBaseMenu.cpp) ----

    virtual void initPopupMenu();
    virtual void onPopupMenuClick(engine::Node* sender, DQTouchEvent* event);

    // ---- The camera (PBaseSnapshot.cpp) ----

    /// Photographs the screen without its controls, or else the picture file, and offers to share the photo.
    virtual void showSnapshot(const char* picture);
    /// Hides the controls. An override calls it, and then `hideForSnapshot` for controls of its own.
    virtual void onSnapshotBefore();
    /// The photo is taken and its dialog is up.
    virtual void onSnapshotAfter() {}
    /// Shows again all that `hideForSnapshot` hid.
    virtual void onSnapshotClosed();
    virtual void onSnapshotClick(engine::Node* sender, DQTouchEvent* event);

    // ---- The like, contact and rate dialog (PBaseInfo.cpp) ----

    virtual void showInfoDialog();

    // ---- Nodes. A null node is left alone, so a lookup that found nothing may be passed on. ----

    static void setVisibleWithNode(engine::Node* node, bool visible);
    static void removeNode(engine::Node* node);
    /// Stops an active emitter and restarts an inactive one.
    static void setAutoPlayOrStopParticle(engine::ParticleEmitter* particle);
    /// Saves the sprite's rest state, and only then shows or hides it.
    static void savedSpritePropertiesAndVisible(DQSprite* sprite, bool visible);

    /// Hides the layer, and puts in its place a list of copies of its sprites. In the vertical list, an item's first
    /// child goes behind the item.
    static DQVScrollLayer* replaceLayerToVScrollLayer(DQLayer* layer, float spacing);
    static DQHScrollLayer* replaceLayerToHScrollLayer(DQLayer* layer, float spacing);

protected:
    /// The body of a screen's `createSceneNode`. Null, and logged with the screen's layout, when its `init` fails.
    template <class Screen>
    static Screen* createScreen(void* sceneData) {
        Screen* screen = engine::make<Screen>();
        PBase* base = screen;
        base->sceneData_ = sceneData;
        if (base->init()) return screen;
        base->logUnbuilt();
        return nullptr;
    }
    /// The body of a screen's `asyncLoadSceneResource`.
    static void preloadLayouts(std::initializer_list<const char*> files);

    void initPlayerMessageLayer();

    /// What a camera button does: at most one snapshot in two seconds.
    void cameraButtonOnClick();
    /// What an album button does, as rarely: it saves the last screenshot, which `capture` may take first.
    static void saveToAlbum(const std::function<void()>& capture = {});
    /// Keeps a node out of the photo, and has `onSnapshotClosed` show it again. One that is out of sight is left alone.
    void hideForSnapshot(engine::Node* node);

    /// What `Loading::gotoScene` was given for this screen.
    void* sceneData_ = nullptr;

    engine::Size winSize_;
    engine::Size visibleSize_;
    engine::Rect visibleRect_;
    engine::Vec2 visibleOrigin_;
    /// Where a dragged tool is held from the finger, so that the finger does not cover it.
    engine::Vec2 touchOffset_;

    /// Carries the corner menu or the corner buttons.
    DQLayer* topUILayer_ = nullptr;
    DQLayer* bottomUILayer_ = nullptr;
    DQLayerJson* sceneJson_ = nullptr;
    /// Null outside the hub.
    KVPopupMenu* popupMenu_ = nullptr;
    engine::Ref<PlayerMessageLayer> playerMessageLayer_;

private:
    void logUnbuilt() const;

    /// What `initSceneJson` was given.
    std::string layoutFile_;
    std::vector<engine::Ref<engine::Node>> hiddenForSnapshot_;
};
