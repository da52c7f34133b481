/*
 * Paints hair and make-up on dolls with simulated strokes or whole-picture fills, saves the
 * result, and checks by screenshots and sprite file names what a later doll shows. Small helpers
 * build a doll for one kind of painting, draw on it and save it. Portraits bring a doll of either
 * body to one size and place, so that two images can be compared by their differences. Paint
 * reaches a later doll through savedModelState(), so a test calls it before the doll is removed,
 * or leaves it out to check that nothing was kept.
 */
#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "player/Stored.h"
#include "scenes/doll/DollFixture.h"

using namespace engine;
using namespace ModelPart;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr const char* kFrontDye = "game/p004_hair/hairColor/hairColor/hair001_003.png";
constexpr const char* kBackDye = "game/p004_hair/hairColor/hairColor/hair001_003_s.png";
constexpr const char* kLipstick = "game/p006_makeup/lip/lip/lip08.png";
constexpr const char* kEyeShadow = "game/p006_makeup/shadow/shadow/shadow11.png";

class Painting : public DollFixture {
protected:
    // Unlike inTheSalon(), this leaves the brush without a picture; callers that paint choose
    // theirs with setDrawnRender().
    static ModelLayer* atTheTable(int modelNo = ModelLayer::kCustomer) {
        ModelLayer* doll = addDoll(ModelStyle::Half, modelNo);
        doll->setModelCanvasStyle(ModelCanvasStyle::Makeup);
        return doll;
    }

    /// With long hair picked, and a dye on the brush.
    static ModelLayer* inTheSalon(int modelNo = ModelLayer::kCustomer) {
        ModelLayer* doll = addDoll(ModelStyle::Half, modelNo);
        doll->setModelCanvasStyle(ModelCanvasStyle::DrawnHair);
        // Hair 0 is picked whatever number was saved before, so two salon dolls begin with the
        // same hair and their portraits can be compared.
        doll->setModelSavedDressNo(ModelDressStyle::kHair, -1);
        doll->changeModelHair(0, true, true, false);
        doll->setDrawnRender(kDrawnHair, kFrontDye, true);
        doll->setDrawnRender(kDrawnBackHair, kBackDye, true);
        return doll;
    }

    /// A zig-zag over part of a target, given in shares of its box.
    static void scribble(ModelLayer* doll, const char* key, Rect area = {0, 0, 1, 1}) {
        // Fifteen points make 14 strokes. For the area {0.1, 0.65, 0.3, 0.3} they lie in turn at
        // 0.1 and 0.4 of the box's width, while the height climbs from 0.65 to 0.95 in steps of
        // about 0.02.
        constexpr int kRows = 14;
        const Rect box = doll->getModelChildByName(key)->getContentRectInWorld();
        Touch touch;
        for (int row = 0; row <= kRows; ++row) {
            const Vec2 share{row % 2 ? area.maxX() : area.minX(), area.minY() + area.size.height * row / kRows};
            // The old location has to be copied before the next line replaces it, since a move
            // carries both ends of its stroke.
            touch.previousLocation = touch.location;
            touch.location = box.origin + Vec2(share.x * box.size.width, share.y * box.size.height);
            row == 0 ? doll->doDrawnModelBegin(&touch, key, {}) : doll->doDrawnModelMoving(&touch, key);
        }
        doll->doDrawnModelEnded(&touch, true, key);
    }

    // Saves before it removes, and the caller's pointer is spent afterwards. isMatch is true for a
    // competition's doll, which paintBothKinds() tells by the model number.
    static void finish(ModelLayer* doll, bool isMatch = false) {
        doll->savedModelState(isMatch);
        doll->removeFromParent();
    }

    // Hair and make-up take a doll each, because each helper sets a single canvas style.
    static void paintBothKinds(int modelNo = ModelLayer::kCustomer) {
        ModelLayer* doll = inTheSalon(modelNo);
        doll->drawnSpriteAllThingToRender(kDrawnHair);
        finish(doll, modelNo != ModelLayer::kCustomer);
        doll = atTheTable(modelNo);
        doll->setDrawnRender(kLip, kLipstick, true);
        doll->drawnSpriteAllThingToRender(kLip);
        doll->setDrawnRender(kLash, "", false);
        doll->drawnSpriteAllThingToRender(kLash);
        finish(doll, modelNo != ModelLayer::kCustomer);
    }

    /// Her head, at the size and in the place where a half body has it. The doll then leaves.
    Ref<Image> portrait(ModelLayer* doll) {
        const Vec2 eyes{680, 480};
        DQSprite* body = doll->getBodySprite();
        const DQSprite* eye = doll->getModelChildByName(kEye);
        // Cancels the eye's own scale: an eye at 0.5 gives the body a scale of 2, and 0.5 * 2 is 1
        // for either body. The scale comes first because it moves the eye, whose world position
        // the next line measures.
        body->setScale(1 / eye->getScaleX());
        body->setPosition(body->getPosition() + eyes - eye->getPositionWorld());
        // The two bodies' own pictures differ, and what they wear below the neck.
        body->setCascadesOpacity(false);
        // With cascading switched off above, zero opacity blanks the body's sprite alone and
        // leaves the face and hair on it drawn.
        body->setOpacity(0);
        for (const char* key : {kDress, kDressBehind, kArms, kShoes})
            if (DQSprite* part = doll->getModelChildByName(key)) part->setVisible(false);
        const Ref<Image> image = game.screenshot();
        // Whatever should outlast the doll has to be saved before portrait() is called.
        doll->removeFromParent();
        return image;
    }
    // A newly built whole body shows what was stored, so this reads the saved state back as an
    // image.
    Ref<Image> portrait(int modelNo = ModelLayer::kCustomer) { return portrait(addDoll(ModelStyle::Whole, modelNo)); }

    Painting() { add(ColorLayer::create({240, 220, 200, 255}, 1363, 768)); }
};

TEST_F(Painting, HalfDoneHairAndMakeupLookTheSameOnTheWholeBodyAsUnderTheBrush) {
    ModelLayer* doll = inTheSalon();
    const Ref<Image> undyed = portrait(inTheSalon());
    scribble(doll, kDrawnHair, {0.1f, 0.65f, 0.3f, 0.3f});
    scribble(doll, kDrawnBackHair, {0.6f, 0.1f, 0.3f, 0.3f});
    doll->savedModelState(false);
    const Ref<Image> dyed = portrait(doll);
    // Guards the comparison below, which would also hold if the strokes had left no paint at all.
    EXPECT_GT(differences(*undyed, *dyed), 5000);
    // The second portrait comes from a new doll, so a difference here means that saving or loading
    // changed the paint.
    EXPECT_EQ(differences(*dyed, *portrait()), 0);

    doll = atTheTable();
    doll->setDrawnRender(kShadow, kEyeShadow, true);
    scribble(doll, kShadow, {0.05f, 0.7f, 0.1f, 0.2f});
    doll->setDrawnRender(kBlusher, "", false);
    scribble(doll, kBlusher, {0.8f, 0.2f, 0.15f, 0.3f});
    doll->setDrawnRender(kLip, kLipstick, true);
    scribble(doll, kLip, {0.25f, 0.1f, 0.1f, 0.1f});
    doll->savedModelState(false);
    const Ref<Image> madeUp = portrait(doll);
    EXPECT_GT(differences(*dyed, *madeUp), 1000);
    EXPECT_EQ(differences(*madeUp, *portrait()), 0);
}

TEST_F(Painting, ASceneStartsUnpaintedInItsOwnKindAndLeavingItChangesNothing) {
    // Saving an untouched salon doll stores hair 0 without dye, the state that the last line of
    // this test returns to.
    finish(inTheSalon());
    const Ref<Image> unpainted = portrait();
    ModelLayer* doll = inTheSalon();
    doll->drawnSpriteAllThingToRender(kDrawnHair);
    finish(doll);
    const Ref<Image> dyedOnly = portrait();
    paintBothKinds();
    const Ref<Image> painted = portrait();
    ASSERT_GT(differences(*dyedOnly, *painted), 500);

    // At the table the saved make-up is left off while the dye stays, which is just the look from
    // before the make-up was saved.
    EXPECT_EQ(differences(*portrait(atTheTable()), *dyedOnly), 0);
    doll = inTheSalon();
    EXPECT_EQ(pictureOf(doll, kDrawnHair), "hidden");
    EXPECT_THAT(pictureOf(doll, kLip), HasSubstr("playerModelMakeup"));
    // New hair and fresh strokes, but no savedModelState(): removing the doll has to drop both.
    doll->changeModelHair(5, true, true, false);
    scribble(doll, kDrawnHair, {0.1f, 0.65f, 0.1f, 0.1f});
    doll->removeFromParent();
    EXPECT_EQ(differences(*portrait(), *painted), 0);

    // Strokes reveal the pack's lashes again, not her saved ones.
    doll = atTheTable();
    EXPECT_THAT(doll->getModelChildByName(kLash)->getSpriteFileName(), EndsWith("model/lash.png"));

    // Saving an untouched doll clears its own kind only. The table doll takes the make-up away and
    // leaves the dye, and the salon doll then takes the dye too.
    finish(doll);
    EXPECT_EQ(differences(*portrait(), *dyedOnly), 0);
    finish(inTheSalon());
    EXPECT_EQ(differences(*portrait(), *unpainted), 0);
}

TEST_F(Painting, OneDollNeverShowsOrTouchesTheOthersPictures) {
    paintBothKinds();
    const Ref<Image> customer = portrait();
    startCompetition(2);
    // The customer has painted lashes by now, so a doll of the competition that read her files
    // would show them here.
    EXPECT_EQ(pictureOf(addDoll(ModelStyle::Half, 2), kLash), "hidden");
    game.find("modelHalf")->getParent()->removeFromParent();

    finish(inTheSalon(2), true);
    finish(atTheTable(2), true);
    // Taken after both kinds were saved blank for doll 2, as the measure for her painted portrait
    // further down.
    const Ref<Image> blankEntry = portrait(2);
    EXPECT_EQ(differences(*portrait(), *customer), 0);

    paintBothKinds(2);
    const Ref<Image> entry = portrait(2);
    EXPECT_GT(differences(*entry, *blankEntry), 5000);
    // Two saves that must not touch the paint of doll 2: a blank one for the customer, and one of
    // doll 2 as a whole body, which was given no canvas.
    finish(inTheSalon());
    finish(addDoll(ModelStyle::Whole, 2), true);
    EXPECT_EQ(differences(*portrait(2), *entry), 0);
}

TEST_F(Painting, APictureMissingOrDamagedLeavesOnlyItsOwnPartUnpainted) {
    // Her saved painting under the names that the game gives it.
    const struct {
        const char* part;
        const char* file;
    } kSaved[] = {
        {kBlusher, "playerModelMakeupmodelBlusher.png"}, {kLip, "playerModelMakeupmodelLip.png"},
        {kShadow, "playerModelMakeupmodelShadow.png"},   {kLiner, "playerModelMakeupmodelLiner.png"},
        {kLash, "playerModelMakeupmodelLash.png"},       {kDrawnHair, "modelDrawnHair.png"},
        {kDrawnBackHair, "modelDrawnBackHair.png"},
    };
    finish(inTheSalon());
    finish(atTheTable());
    // Switches the two stored flags that say whether the customer has saved paint. While they are
    // false a doll shows its unpainted pictures, which are recorded as the look to expect for a
    // spoilt part.
    const auto callValid = [](bool valid) {
        stored::write(stored::kHasCustomerMakeup, valid);
        stored::write(stored::kHasCustomerHair, valid);
    };
    callValid(false);
    std::map<std::string, std::string> unpainted;
    ModelLayer* doll = addDoll(ModelStyle::Half);
    for (const auto& [part, file] : kSaved) unpainted[part] = pictureOf(doll, part);
    doll->removeFromParent();
    callValid(true);

    const struct {
        const char* part;
        const char* bytes;  // null for a file that is gone
    } kSpoilt[] = {
        {kLip, nullptr},
        {kShadow, "not a picture"},
        {kBlusher, nullptr},
        {kDrawnHair, nullptr},
        {kDrawnBackHair, "\x89PNG\r\n\x1a\n"},
    };
    // Every round writes all the pictures anew, which also mends the one spoilt in the round
    // before, and then damages one.
    for (const auto& spoilt : kSpoilt) {
        // Each picture is as many pixels wide as its place in the list.
        for (std::size_t place = 0; place < std::size(kSaved); ++place) {
            const std::string file = saveFolder.path(kSaved[place].file);
            ASSERT_TRUE(Image::create(static_cast<int>(place + 1), 4)->saveToFile(file));
            // This compares pointers, not text, so both tables have to name a part by the same
            // ModelPart constant.
            if (kSaved[place].part == spoilt.part) {
                ASSERT_TRUE(spoilt.bytes ? Files::write(file, spoilt.bytes) : Files::remove(file));
            }
        }
        doll = addDoll(ModelStyle::Half);
        for (std::size_t place = 0; place < std::size(kSaved); ++place) {
            const auto& [part, file] = kSaved[place];
            if (part == spoilt.part) {
                EXPECT_EQ(pictureOf(doll, part), unpainted[part]) << spoilt.part;
                // Of the make-up, only the lip shows unpainted.
                if (place < std::size(kMakeup)) {
                    // Places below the size of kMakeup count as make-up, so the make-up rows have
                    // to stand first in kSaved.
                    EXPECT_EQ(doll->getModelChildByName(part)->isVisible(), part == kLip) << part;
                }
                continue;
            }
            EXPECT_EQ(pictureOf(doll, part), saveFolder.path(file)) << spoilt.part;
            EXPECT_TRUE(doll->getModelChildByName(part)->isVisible()) << part << ", with " << spoilt.part << " spoilt";
            // The width proves that the part loaded its own file: kLash, at place 4, has to be 5
            // by 4.
            EXPECT_EQ(doll->getModelChildByName(part)->getContentSize(), Size(static_cast<float>(place + 1), 4))
                << part << ", with " << spoilt.part << " spoilt";
        }
        doll->removeFromParent();
        // Takes the events of this round away, so that they don't add up with those of the next.
        game.takeEvents();
    }
}

TEST_F(Painting, TheHairShareAveragesFrontAndBackWhileThereIsBackHairToPaint) {
    ModelLayer* doll = inTheSalon();
    scribble(doll, kDrawnHair);
    // The front is fully painted and the back not at all: (1 + 0) / 2 is 0.5.
    EXPECT_FLOAT_EQ(doll->getDrawnFinishedPercent(kDrawnHair, false), 0.5f);
    scribble(doll, kDrawnBackHair);
    EXPECT_FLOAT_EQ(doll->getDrawnFinishedPercent(kDrawnHair, false), 0.5f) << "the front is throttled";
    // Passing true asks for a fresh count, and with both sides done (1 + 1) / 2 is 1.
    EXPECT_FLOAT_EQ(doll->getDrawnFinishedPercent(kDrawnHair, true), 1);
    EXPECT_EQ(doll->getDrawnFinishedPercent("", true), 0);

    doll->setDrawnRender(kDrawnBackHair, kBackDye, true);
    // Hidden back hair drops out of the average. If it still counted, an unpainted back would pull
    // the result down to 0.5.
    doll->getModelChildByName(kBackHair)->setVisible(false);
    EXPECT_FLOAT_EQ(doll->getDrawnFinishedPercent(kDrawnHair, true), 1);

    doll->setVisibleWithModelHair(true);
    // The blank picture is as big as the back hair, so only its lack of anything to paint can
    // matter. The front's share then stands alone again.
    const Size size = doll->getModelChildByName(kDrawnBackHair)->getContentSize();
    Image::create(size.width, size.height)->saveToFile(scratch.path("blank.png"));
    doll->setDrawnRender(kDrawnBackHair, "blank.png", true);
    EXPECT_FLOAT_EQ(doll->getDrawnFinishedPercent(kDrawnHair, true), 1) << "the back has no cells";
}

TEST_F(Painting, StrokesOnBackHairWithoutAPictureAndOnADollWithoutACanvasAreDropped) {
    const Ref<Image> undyed = portrait(inTheSalon());
    ModelLayer* doll = inTheSalon();
    // The back's picture can't be found, so the strokes that follow must leave the portrait as it
    // was.
    doll->setDrawnRender(kDrawnBackHair, "no/such.png", false);
    scribble(doll, kDrawnBackHair);
    EXPECT_EQ(differences(*portrait(doll), *undyed), 0);

    // No canvas style is set on this doll, so choosing a picture, painting and clearing all have
    // to pass without effect.
    doll = addDoll(ModelStyle::Half);
    doll->setDrawnRender(kLip, kLipstick, true);
    scribble(doll, kLip);
    doll->clearAllDrawnHairRender();
    EXPECT_EQ(doll->getDrawnFinishedPercent(kLip, true), 0);
}

}  // namespace
