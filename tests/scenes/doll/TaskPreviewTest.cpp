/*
 * Checks the preview that shows the look a task's customer wishes for, one mini-game at a time.
 * The expected sprite paths are worked out from the task's config and compared with what the named
 * parts of the scene really show. A part that is absent and a wish for nothing share one marker,
 * so both sides can be compared as plain strings. Further tests cover where saved make-up may
 * appear and whether a copy of the preview can live without it.
 */
#include <set>

#include "app/GRUtils.h"
#include "scenes/doll/DollFixture.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;
using testing::EndsWith;

namespace {

constexpr int kTasks = 90;
// Returned both for a wish for nothing and for a part that isn't found, so that the two compare as
// equal.
constexpr const char* kHidden = "hidden";

/// What a part shows in a preview.
struct Wished {
    std::string part;
    std::string picture;
};

const PlayerTask& wishOf(int task) { return ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", task)); }

/// A number below 1 is a wish for nothing.
std::string orNothing(const char* path, int number) { return number < 1 ? kHidden : format(path, number); }

// Lists the parts to check for one mini-game with the picture that the wish gives each. The part
// names have to match the node names in the scene, because shown() looks them up there.
std::vector<Wished> picturesOf(const PlayerTask& wish, GameNumber number) {
    // Hair 1 with colour 3 gives hair001_003; the front adds .png and the back _s.png.
    const std::string dye = format("game/p004_hair/hairColor/hairColor/hair%03i_%03i", wish.hair, wish.hairColor);
    // Nail styles count from 1, so style 2 is shapes[1], the square one. The index holds only for
    // styles 1 to 3.
    const char* shapes[] = {"circular", "square", "pointed"};
    switch (number) {
        case GameNumber::Hair:
            return {{"modelHair", format("game/p004_hair/hair/hair/hair%03i.png", wish.hair)},
                    {"modelDrawnHair", dye + ".png"},
                    {"modelDrawnBackHair", dye + "_s.png"}};
        case GameNumber::Makeup:
            return {{"modelEye", format("game/p006_makeup/eye/eye/eye%02i.png", wish.eye)},
                    {"modelShadow", format("game/p006_makeup/shadow/shadow/shadow%02i.png", wish.shadow)},
                    {"modelLip", format("game/p006_makeup/lip/lip/lip%02i.png", wish.lip)},
                    {"modelEarrings", orNothing("game/p006_makeup/earrings/earrings/earrings%03i.png", wish.earrings)},
                    {"modelNecklace", orNothing("game/p006_makeup/necklace/necklace/necklace%03i.png", wish.necklace)}};
        case GameNumber::Dressup:
            return {{"modelDress", format("game/p007_dressup/dress/dress/%03i.png", wish.dress)},
                    {"modelTiara", orNothing("game/p007_dressup/tiara/tiara/%03i.png", wish.tiara)},
                    {"modelVeil", orNothing("game/p007_dressup/mantilla/mantilla/%03i.png", wish.veil)},
                    {"modelGloves", orNothing("game/p007_dressup/mitten/mitten/%03i.png", wish.glove)},
                    {"modelFlower", orNothing("game/p007_dressup/flower/flower/%03i.png", wish.handFlowers)}};
        // The nail pictures also answer for any game number not named above; the tests here pass
        // only Nail.
        default:
            return {{"nailStyle", format("game/p005_nail/2nail/%s.png", shapes[wish.nailStyle - 1])},
                    {"nailPolish",
                     format("game/p005_nail/3nailPolish/nailPolish%02i_%i.png", wish.nailPolish, wish.nailStyle)},
                    {"nailDecorate", orNothing("game/p005_nail/4decorate/decorate%02i.png", wish.nailDecorate)},
                    {"nailRing", orNothing("game/p005_nail/5ring/ringT%02i.png", wish.nailRing)}};
    }
}

/// The path without its numbers: wishes that differ only in those take the same way through the preview.
std::string kindOf(const Wished& wished) {
    // The part's name is included so that two hidden parts are still two kinds. Words in the path
    // stay, so the three nail shapes count as three kinds too.
    std::string kind = wished.part + wished.picture;
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind;
}

class TaskPreview : public DollFixture {
protected:
    /// A new preview of a task, on a picture of its own in place of the last.
    TaskModelLayer* show(int task, GameNumber number) {
        scene()->removeAllChildren();
        picture = add(DQSprite::create(), {100, 100});
        // The preview isn't told the task, so the player's current task has to be set before it is
        // built.
        player().setPlayerTaskModelNoInt(task, true);
        return TaskModelLayer::showTaskModel(picture, number);
    }

    // Searches the whole scene by name; a missing node and one that isn't a DQSprite both come
    // back as hidden.
    std::string shown(const std::string& name) const {
        const auto* sprite = dynamic_cast<DQSprite*>(game.find(name));
        return sprite ? sprite->getSpriteFileName() : kHidden;
    }

    // Parent of the current preview. Each show() removes the old one with the rest of the scene,
    // so a pointer kept from before is no longer valid.
    DQSprite* picture = nullptr;
};

TEST_F(TaskPreview, EveryWishHasItsPicturesEveryKindShowsAndNothingIsStored) {
    // Read before any preview is built, to show at the end that wearing the wishes on screen
    // stored nothing.
    const std::string dress = player().getPlayerModelDressString();
    std::set<std::string> kindsSeen;
    for (const GameNumber number : {GameNumber::Hair, GameNumber::Makeup, GameNumber::Dressup, GameNumber::Nail}) {
        for (int task = 1; task <= kTasks; ++task) {
            SCOPED_TRACE(task);
            const std::vector<Wished> pictures = picturesOf(wishOf(task), number);
            bool isNewKind = false;
            for (const Wished& each : pictures) {
                EXPECT_TRUE(each.picture == kHidden || GRUtils::isFileExists(each.picture)) << each.picture;
                // The |= runs the insert for every picture; a short-circuiting || would stop
                // recording kinds after the first new one.
                isNewKind |= kindsSeen.insert(kindOf(each)).second;
            }
            // Some more, since one task's numbers may happen to be those of the layout's own pictures.
            if (!isNewKind && task % 30 != 0) continue;

            show(task, number);
            for (const Wished& each : pictures) EXPECT_EQ(shown(each.part), each.picture);
            // Frees what this preview left in the autorelease pool, which would otherwise grow
            // throughout the loop.
            drainAutoreleasePool();
        }
    }
    // The nail preview of task 90 is still on screen: it is the last one, and 90 % 30 is 0, so it
    // isn't skipped.
    EXPECT_THAT(shown("modelHand"), EndsWith(format("bg_nail%02i.png", customer().skin)));
    EXPECT_EQ(player().getPlayerModelDressString(), dress);
}

TEST_F(TaskPreview, HerSavedMakeupShowsWithTheDressButNotInPlaceOfTheMakeupSheAsksFor) {
    ModelLayer* doll = addDoll(ModelStyle::Half);
    doll->setModelCanvasStyle(ModelCanvasStyle::Makeup);
    // Saving even an untouched table doll stores a lash picture, which is what the two previews
    // below are told apart by.
    doll->savedModelState(false);

    show(81, GameNumber::Dressup);
    EXPECT_THAT(shown("modelLash"), EndsWith("playerModelMakeupmodelLash.png"));
    show(81, GameNumber::Makeup);
    EXPECT_THAT(shown("modelLash"), EndsWith("model/lash.png"));
}

TEST_F(TaskPreview, ACopyLooksTheSameInsideTheWindowAndOutlivesThePreview) {
    // This game number has no preview: there is nothing to copy, and the picture stays without
    // children.
    EXPECT_EQ(show(81, GameNumber::SpaTreatment)->getTaskModelCloneLayer(), nullptr);
    EXPECT_THAT(picture->getChildren(), testing::IsEmpty());

    for (const GameNumber number : {GameNumber::Hair, GameNumber::Nail, GameNumber::Dressup}) {
        DQLayer* copy = show(81, number)->getTaskModelCloneLayer();
        // Holds the copy while it has no parent, since the preview it came from is destroyed a few
        // lines below.
        const Ref<DQLayer> kept(copy);
        const Ref<Image> original = game.screenshot();

        picture->removeAllChildren();
        picture->addChild(copy);
        // In the parent's space the clip runs from 40 to 460 across and from 44 to 584 up. No
        // difference from the earlier screenshot means that it cuts off nothing the preview
        // showed.
        copy->setClipArea({40, 44, 420, 540}, /*inParentSpace=*/true);
        EXPECT_EQ(differences(*original, *game.screenshot()), 0);
    }
}

}  // namespace
