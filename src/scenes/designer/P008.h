#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/PicturesAhead.h"
#include "scenes/common/DressDesign.h"
#include "scenes/common/MiniGameBase.h"

class DQSkeletonAnimation;
class SelectUILayer;

/// The dress designer: the player measures the bride four times with a tape, and then builds a dress of her own on a
/// dress form, from a coat (the bodice), a dress (the skirt) and, if she likes, a drape. Each part is a style from the
/// carousel in a colour from the colour bar. "next" appears once the design can be saved.
class P008 : public MiniGameBase {
public:
    /// By `DressDesign::Part`, which is also the order of the tabs.
    using PartTexts = std::array<const char*, DressDesign::kPartCount>;
    static constexpr PartTexts DIY_Bottom_Keys = DressDesign::kPartKeys;
    static constexpr PartTexts DIY_Bottom_Thum_Path{"game/p008_diy/coat/thum/", "game/p008_diy/dress/thum/",
                                                    "game/p008_diy/dressDr/thum/"};
    static constexpr PartTexts DIY_Swatch_Path{"game/p008_diy/coat/thumColor/", "game/p008_diy/dress/thumColor/",
                                               "game/p008_diy/dressDr/thumColor/"};

    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    bool init() override;
    GameNumber getGameNumber() const override { return GameNumber::Designer; }
    void onEnterTransitionDidFinish() override;
    void onSnapshotBefore() override;
    /// Saves the design, asking first when the oldest must make room.
    void nextButtonOnClick(engine::Node* sender, DQTouchEvent* event) override;

private:
    // ---- The scene (P008.cpp) ----

    void initWithVariable();
    void initWithSceneThing();
    bool initWithModel();
    void initWithUILayer();
    void startDIYGame();
    void sureSavedDIYDress();

    // ---- Measuring (P008Measuring.cpp) ----

    void initMeasuring();
    void showSurveyModelLayer();
    void playChangeOfFigure();
    void beginMeasuring();
    void createSkipButton();
    static void surveyToolEnterSceneAni(engine::Node* tool);
    void setSurveySkEvent(DQSkeletonAnimation* ruler);
    bool rulerOnTouchAble(engine::Node* sender, DQTouchEvent* event);
    void rulerOnTouchEnded(engine::Node* sender, DQTouchEvent* event);
    /// Makes the ruler hop, once it has been left alone for a while.
    void startRulerJumpAni();
    void resetRulerState();
    void playSurveyThingAni(int index);
    void showSurveyLabelAni(int index);
    /// On to designing. Only the first call counts.
    void surveyFinished();

    // ---- Parts and styles (P008Styles.cpp) ----

    static std::string getThumPath(const std::string& key);
    static float getDressItemSpace(const std::string& key);
    void playDIYBottomBarEnterOrExitAni(bool enter);
    void diyBottomOnClick(engine::Node* tab, DQTouchEvent* event);
    void showSelectBottomState(int part);
    void createSelectUILayer(int part);
    void selectItemOnClick(int style);
    void createShowOrHideSelectUILayerButton();
    void showOrHideSelectUILayerButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    // ---- Colours and the design (P008Colours.cpp) ----
    // `key` is a part's key. Any other text has no style, no colours and no place in the design.

    /// `DressDesign::kPartCount` for any other text.
    static int getPartOf(const std::string& key);
    static std::string getColorThumPath(const std::string& key);
    std::vector<int> getLockIntVector(const std::string& key, int style) const;
    void createColorLayer(const std::string& key, int style);
    void offerColour(const std::string& key, int style, int colour, int lockType);
    void hideColorLayer(const Callback& onHidden);
    void colorItemOnClick(engine::Node* swatch, DQTouchEvent* event);
    void showColorSelectetLight(int colour);
    void changeDIYDress(const std::string& key, int style, int colour);

    // ---- Pictures decoded ahead of the taps that show them (P008Ahead.cpp) ----

    /// Every part's thumbnails, which a tab shows.
    void keepThumbnailsAhead();
    /// What one tap can show next, while the part's carousel is open: each style's swatches and its pieces in the
    /// first colour, which a tap on the style shows, and with the colour bar open, the style's pieces in each colour.
    /// `style` is `DressDesign::kNone` while the colour bar is closed.
    void keepChoicesAhead(int part, int style);

    int getCodeOf(const std::string& key) const;
    void setDIYDressToVector(const std::string& key, int style, int colour);
    int getSelectDressStyleInt(const std::string& key) const;
    /// `DressDesign::kNone` unless the part is in that style.
    int getSelectDressStyleColorInt(const std::string& key, int style) const;
    bool isCanSavedDIYDress() const;

    /// A part's carousel sweeps through its styles the first time it is opened after the program starts.
    static inline std::array<bool, DressDesign::kPartCount> s_isFirstShowDIYBottom{true, true, true};
    /// The colour that a style is first shown in.
    static constexpr int kFirstColour = 1;

    SelectUILayer* selectUILayer_ = nullptr;
    /// The part and style whose colours are open; empty and `kNone` while the colour bar is closed.
    std::string selectBottomName_;
    int selectStyle_ = DressDesign::kNone;
    int bottomIndex_ = DressDesign::kCoat;
    std::vector<int> diyDress_;
    /// These two are null once the measuring is over.
    ModelLayer* surveyModelLayer_ = nullptr;
    DQSprite* skipButton_ = nullptr;
    /// How many measurements have been started.
    int surveyCount_ = 0;
    DQSkeletonAnimation* ruler_ = nullptr;
    /// For as long as the screen lives.
    engine::PicturesAhead lasting_;
    /// For the part whose carousel is open.
    engine::PicturesAhead choices_;
};
