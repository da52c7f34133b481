#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"
#include "player/ModelDressStyle.h"
#include "scenes/doll/ModelPart.h"

class DQSprite;
class GRCanvasLayer;

enum class ModelStyle { Half = 0, Whole = 1 };

/// What can be painted on a doll.
enum class ModelCanvasStyle { None = 0, Makeup = 1, DrawnHair = 2 };

/// The doll: the customer, or the player's entry in a competition. She is a body sprite with one child sprite for each
/// part (ModelPart.h), and she knows what she wears: a dress vector, and the hair, dress and shoes that she came in.
///
///     ModelLayer* doll = ModelLayer::create(ModelStyle::Half, true, ModelLayer::kCustomer);
///     doll->standInFor(layout->getSubNode("model"));
///     doll->setModelCanvasStyle(ModelCanvasStyle::Makeup);
///
/// Only `savedModelState` and `savedAllModelDrawnRender` touch her stored look and her saved pictures, so a scene that
/// is left unfinished has nothing to undo. A part that her body lacks is skipped by every operation.
class ModelLayer : public DQLayer {
public:
    /// The model number of the customer. Any other is the competition doll, in that skin.
    static constexpr int kCustomer = -1;
    /// Her body and the places of her clothes.
    static constexpr const char* kLayout = "game/json/modelLayer.json";

    /// With `apply` she shows her stored look and her saved painting. Null when her layout or body is missing.
    static ModelLayer* create(ModelStyle style, bool apply, int modelNo);
    /// The pack's pictures that such a doll shows as she is made with her stored look, beyond those of her layout,
    /// which must be loaded already: her own drawing names them, on a doll that only notes them. None while her look is
    /// not yet drawn, as asking for it would draw one.
    static std::vector<std::string> picturesOfStoredLook(ModelStyle style, int modelNo);
    /// The same for the customer shown as a task asks for in a game, as on the task picture.
    static std::vector<std::string> picturesOfTaskLook(ModelStyle style, int task, GameNumber game);

    ModelLayer();
    ~ModelLayer() override;

    using DQLayer::init;
    virtual bool init(ModelStyle style, bool apply, int modelNo);

    // ---- Her place ----

    /// The parent of every part. Move, scale and touch this, not the layer.
    DQSprite* getBodySprite() const { return bodySprite_; }
    /// Gives the body the placeholder's position and scale, and hides the placeholder. Null does nothing.
    void replaceJsonModel(engine::Node* placeholder);
    /// The same, after joining the placeholder's parent at its depth.
    void standInFor(engine::Node* placeholder);
    engine::Vec2 getModelSpriteWorldPos() const;

    // ---- Parts and slots ----

    /// Null when her body has no such part.
    DQSprite* getModelChildByName(const std::string& key) const;
    DQSprite* getModelDressThingSprite(const std::string& key) const { return getModelChildByName(key); }
    int getModelDressNoByDressStyle(ModelDressStyle::Slot slot) const { return dressVector_[slot]; }
    /// Changes no picture.
    void setModelSavedDressNo(ModelDressStyle::Slot slot, int value) { dressVector_[slot] = value; }
    void setVisibleWithModelHair(bool visible);
    /// Shows a picture on a part. When there is no such file, the part is hidden or left as it is.
    void changeModelThing(const std::string& key, const std::string& path, bool hideIfMissing);

    // ---- Dressing her ----
    // `item` is an index: its picture's number less 1. `save` marks the player's pick, which goes into the dress vector
    // and, when she wears it already, takes it off. `force` shows the item although she is in her own. They answer
    // whether she now shows the item given.

    /// A picture number, not an index.
    void changeModelSkin(int skin);
    void changeModelLip(int item);
    /// Picking her eyes or her hair again changes nothing.
    bool changeModelEye(int item, bool save);
    /// `addDrawnHair` adds the saved colour, but never to a pick: it was painted on another style.
    bool changeModelHair(int item, bool save, bool addDrawnHair, bool force);
    /// Gives a competition doll the hair that goes with her skin, unless a style was picked for her.
    void changeModelHairToMatchDefault();

    /// Taking these off stores item 0, whose pictures are blank.
    bool changeModelEarrings(int item, bool save);
    bool changeModelNecklace(int item, bool save);
    bool changeModelTiara(int item, bool save);
    bool changeModelGlove(int item, bool save);
    /// Taking it off stores -1.
    bool changeModelVeil(int item, bool save);
    /// Picking them again keeps them.
    bool changeModelHandFlowers(int item, bool save);

    /// Taking off a dress, a design or shoes brings back the current customer's own, as does picking shoe 0.
    bool changeModelDress(int item, bool save, bool force);
    bool changeModelShoe(int item, bool save, bool force);
    /// `design` counts from 1, and below that is none. One that is no longer stored is taken off.
    bool changeModelDIYDress(int design, bool save);
    /// Shows one of the dresses that customers come in, by its picture number.
    void changeModelDressToDefault(int picture);
    /// The plain dress and no accessories, to be measured in. What she wears by her vectors stays.
    void changeModelToDIYdefaultState();

    /// Swings an earring twice and lets it settle. A swing under way is left alone.
    void playEarringsActiveAni(DQSprite* earring, float direction);

    // ---- Her saved painting ----

    /// Each puts on this doll's own saved pictures, unless that kind is being painted anew.
    void addModelMakeup();
    void addModelDrawnHair();

    // ---- Painting ----
    // A target is a part of `ModelPart::kMakeup` or `ModelPart::kHairColour`, whichever is being painted.

    /// Call it once, after placing her. It takes her saved painting of that kind off her, so she starts unpainted
    /// while the files stay; she keeps the other kind.
    void setModelCanvasStyle(ModelCanvasStyle style);
    /// Chooses the picture that strokes on a target reveal. With no such file they reveal the picture that the part
    /// has, except on the back hair, where they are dropped. `rebuildCells` starts measuring afresh.
    void setDrawnRender(const std::string& key, const std::string& path, bool rebuildCells);
    /// The paint lands at `offset` from the finger.
    void doDrawnModelBegin(const engine::Touch* touch, const std::string& key, engine::Vec2 offset);
    /// Here the key only tells the back hair from the rest.
    void doDrawnModelMoving(const engine::Touch* touch, const std::string& key);
    void doDrawnModelEnded(const engine::Touch* touch, bool merge, const std::string& key);
    /// The painted share, 0 to 1, of a make-up target or of all the hair. Unless forced, make-up and front hair are
    /// measured at most twice a second and read 0 in between.
    float getDrawnFinishedPercent(const std::string& key, bool force);
    /// Paints the whole of a make-up target, or all the hair, at once.
    void drawnSpriteAllThingToRender(const std::string& key);
    void clearMakeupDrawnRender(const std::string& key);
    void clearAllDrawnHairRender();

    // ---- Saving ----

    /// Stores what she wears and what is being painted, as the competition doll's or as the customer's.
    void savedModelState(bool isMatch);
    /// Replaces the saved pictures of the kind being painted, even by blank ones. The other kind stays.
    void savedAllModelDrawnRender(bool isMatch);

    // ---- What a task asks for ----
    // Each changes only the parts of its mini-game, and nothing in her vectors.

    /// Does nothing for a game other than hair, make-up and dress-up.
    void changeModelToTaskState(int task, GameNumber game);
    void changeModelToHairTaskState(int task);
    void changeModelToMakeupTaskState(int task);
    void changeModelToDressupTaskState(int task);

private:
    /// A part, and the pattern that makes its picture's path of a number.
    struct Wearing {
        const char* key;
        const char* path;
    };

    /// What a doll made so shows, and then whatever `change` shows on her, only noted.
    static std::vector<std::string> picturesNoted(ModelStyle style, int modelNo,
                                                  const std::function<void(ModelLayer&)>& change);
    bool initModel(ModelStyle style, bool apply, int modelNo);
    bool createModelSprite(ModelStyle style);
    void addPart(const std::string& key, const DQSprite& pattern);
    void loadVectors();
    void showStoredLook();
    bool isMatchDoll() const { return modelNo_ != kCustomer; }

    /// Shows a picture on her body or a part, or only notes it on a doll that notes.
    void show(DQSprite& sprite, const std::string& path);
    void loadPart(const char* key, const std::string& path);
    void setPartsVisible(std::initializer_list<const char*> keys, bool visible);
    bool isPartVisible(const char* key) const;
    void wear(std::initializer_list<Wearing> pictures, int number);
    bool changeAccessory(ModelDressStyle::Slot slot, std::initializer_list<Wearing> pictures, int item, bool save,
                         int itemWhenOff);
    void showOwnHair(int picture);
    void showHair(const std::string& pathStem);
    void showDress(const std::string& pathStem);
    void returnToOwnDress();
    void showDesign(const std::vector<int>& codes);
    void hideDesign();
    void takeOffDesign();

    void putOnPainting(const char* key, const DQSprite& saved, bool premultiply);
    void takeOffPainting(const char* key);
    void takeOffMakeup();
    void takeOffDrawnHair();
    void createMakeupCanvasThing();
    void createDrawnHairCanvasThing();
    GRCanvasLayer* createHairCanvas(const char* key);
    void removeCanvases();
    bool isBackHairTarget(const std::string& key) const;
    GRCanvasLayer* canvasForStrokes(const std::string& key) const;
    float getHairFinishedPercent(bool force);

    bool isBackHairDrawable_ = false;
    std::vector<int> dressVector_;
    /// Picture numbers by `ModelDefault`. One that is not -1 shows in place of its slot's item.
    std::vector<int> defaultThreeVector_;
    DQSprite* bodySprite_ = nullptr;
    ModelStyle modelStyle_ = ModelStyle::Whole;
    ModelCanvasStyle canvasStyle_ = ModelCanvasStyle::None;
    std::vector<engine::Ref<DQSprite>> partSprites_;
    /// For the make-up, or for the front hair.
    GRCanvasLayer* canvasLayer_ = nullptr;
    GRCanvasLayer* backHairCanvasLayer_ = nullptr;
    int modelNo_ = kCustomer;
    /// What each part that shows a saved painting showed before.
    std::map<std::string, std::string> unpaintedPictures_;
    /// Where a doll that only notes her pictures puts their paths; null for every other.
    std::vector<std::string>* notedPictures_ = nullptr;
};
