/*
 * Checks what a doll wears after picks, saves and reloads. A look is a list of numbers, one for
 * each slot, where -1 means nothing picked, and the doll then falls back on things of her own or
 * hides the part. The tests change a doll, look at its slots and pictures, and often build a
 * second doll from the stored look to see that saving and loading agree. The last two cover the
 * lists of picture names that are asked for before a doll is shown: they must match what she then
 * shows, and making them must change nothing.
 */
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "scenes/doll/DollFixture.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;
using namespace ModelDressStyle;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

class Dressing : public DollFixture {
protected:
    // The dress from the customer's row in the table, which she shows while no dress or design is
    // picked.
    static std::string ownDress() { return format("dress01/%03i.png", customer().dress); }
};

TEST_F(Dressing, PickingAnAccessoryAgainTakesItOffByItsOwnRule) {
    // Each row says what a second pick of item 5 does. The eye stays and reports false, the hand
    // flowers stay and report true, the veil goes away with slot -1, and the others fall back to
    // item 0. Pictures count from one, so item 5 is 006 and item 0 is 001.
    const struct {
        // These change methods take the same arguments, so one loop can call them all through a
        // member pointer.
        bool (ModelLayer::*change)(int, bool);
        Slot slot;
        const char* part;
        const char* worn;
        bool showsAgain;
        int slotAfter;
        const char* after;
    } cases[] = {
        {&ModelLayer::changeModelEye, kEye, ModelPart::kEye, "eye06.png", false, 5, "eye06.png"},
        {&ModelLayer::changeModelEarrings, kEarrings, ModelPart::kBackEarring, "006_s.png", false, 0, "001_s.png"},
        {&ModelLayer::changeModelNecklace, kNecklace, ModelPart::kNecklace, "006.png", false, 0, "001.png"},
        {&ModelLayer::changeModelTiara, kTiara, ModelPart::kTiara, "006.png", false, 0, "001.png"},
        {&ModelLayer::changeModelGlove, kGlove, ModelPart::kGloves, "006.png", false, 0, "001.png"},
        {&ModelLayer::changeModelVeil, kVeil, ModelPart::kVeil, "006.png", false, -1, "hidden"},
        {&ModelLayer::changeModelHandFlowers, kHandFlowers, ModelPart::kFlowers, "006.png", true, 5, "006.png"},
    };
    ModelLayer* doll = addDoll(ModelStyle::Whole);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.part);
        EXPECT_TRUE((doll->*each.change)(5, true));
        EXPECT_THAT(pictureOf(doll, each.part), EndsWith(each.worn));
        // With false the item is only tried on: the slot must still hold 5 and not 2.
        EXPECT_TRUE((doll->*each.change)(2, false));
        EXPECT_EQ(doll->getModelDressNoByDressStyle(each.slot), 5);
        (doll->*each.change)(5, false);

        // Item 5 is already in the slot, so this is the second pick, which follows the item's own
        // rule.
        EXPECT_EQ((doll->*each.change)(5, true), each.showsAgain);
        EXPECT_EQ(doll->getModelDressNoByDressStyle(each.slot), each.slotAfter);
        EXPECT_THAT(pictureOf(doll, each.part), EndsWith(each.after));
    }
}

TEST_F(Dressing, HerOwnThingsShowUntilAPickAndComeBackWhenItIsTakenOff) {
    ModelLayer* doll = addDoll(ModelStyle::Whole);
    const std::string ownShoes = format("shoe01/%03i.png", customer().shoe);
    // Refused, and her own hair stays. The next call differs only in its last argument, which
    // makes the style show although the slot stays at -1.
    EXPECT_FALSE(doll->changeModelHair(2, false, false, false));
    EXPECT_THAT(pictureOf(doll, ModelPart::kHair), EndsWith(format("hiar01/%03i.png", customer().hair)));
    EXPECT_TRUE(doll->changeModelHair(2, false, false, true));
    EXPECT_THAT(pictureOf(doll, ModelPart::kBackHair), EndsWith("hair003_s.png"));
    EXPECT_EQ(doll->getModelDressNoByDressStyle(kHair), -1);

    // With pair 3 on, picking 3 again takes it off, and so does picking 0; either way her own
    // shoes come back.
    for (const int secondPick : {3, 0}) {
        EXPECT_TRUE(doll->changeModelShoe(3, true, false));
        EXPECT_THAT(pictureOf(doll, ModelPart::kShoes), EndsWith("shoe/004.png"));
        EXPECT_FALSE(doll->changeModelShoe(secondPick, true, false));
        EXPECT_THAT(pictureOf(doll, ModelPart::kShoes), EndsWith(ownShoes));
    }

    doll->changeModelHair(4, true, true, false);
    doll->changeModelDress(7, true, false);
    doll->savedModelState(false);
    // The new doll can know the picks only from what was stored: hair 4 is hair005.png and dress 7
    // is 008.png. The shoes were taken off before saving, so her own must show.
    restart();
    doll = addDoll(ModelStyle::Whole);
    EXPECT_THAT(pictureOf(doll, ModelPart::kHair), EndsWith("hair005.png"));
    EXPECT_THAT(pictureOf(doll, ModelPart::kDress), EndsWith("dress/008.png"));
    EXPECT_THAT(pictureOf(doll, ModelPart::kShoes), EndsWith(ownShoes));

    // The loaded dress counts as worn, so picking it takes it off instead of putting it on anew.
    EXPECT_FALSE(doll->changeModelDress(7, true, false));
    doll->savedModelState(false);
    EXPECT_THAT(pictureOf(addDoll(ModelStyle::Whole), ModelPart::kDress), EndsWith(ownDress()));
}

TEST_F(Dressing, ADesignAndADressReplaceEachOther) {
    // Coat item 0 in colour 1, no dress, and drape item 4 in colour 9. The drape's single number
    // gives both the upper and the lower picture, 005_09.png.
    player().setDIYDressString({1, -1, 409}, true);
    ModelLayer* doll = addDoll(ModelStyle::Whole);
    doll->changeModelDress(2, true, false);

    EXPECT_TRUE(doll->changeModelDIYDress(1, true));
    doll->savedModelState(false);
    // The doll that was changed and one built from the stored look must show the same.
    for (const ModelLayer* each : {doll, addDoll(ModelStyle::Whole)}) {
        EXPECT_EQ(pictureOf(each, ModelPart::kDress), "hidden");
        EXPECT_THAT(pictureOf(each, ModelPart::kDesignCoat), EndsWith("coat/001_01.png"));
        EXPECT_EQ(pictureOf(each, ModelPart::kDesignDress), "hidden");
        EXPECT_THAT(pictureOf(each, ModelPart::kDesignUpperDrape), EndsWith("dressDrUp/005_09.png"));
        EXPECT_THAT(pictureOf(each, ModelPart::kDesignLowerDrape), EndsWith("dressDrDown/005_09.png"));
    }

    // Dress 2 was picked before the design, but the design had replaced it, so this pick puts it
    // on and does not take it off.
    EXPECT_TRUE(doll->changeModelDress(2, true, false));
    EXPECT_EQ(doll->getModelDressNoByDressStyle(kDesignedDress), -1);
    EXPECT_EQ(pictureOf(doll, ModelPart::kDesignCoat), "hidden");

    doll->changeModelDIYDress(1, true);
    EXPECT_FALSE(doll->changeModelDIYDress(1, true));
    EXPECT_EQ(pictureOf(doll, ModelPart::kDesignCoat), "hidden");
    // Taking the design off brings back her own dress, not dress 2, which she wore before it.
    EXPECT_THAT(pictureOf(doll, ModelPart::kDress), EndsWith(ownDress()));
}

TEST_F(Dressing, ADesignThatIsGoneOrDamagedLeavesHerInHerOwnDress) {
    // A whole design has three numbers, so this one is damaged.
    player().setDIYDressString({101, 202}, true);
    player().setModelDefaultThreeThing({1, -1, 1});
    // Design 1 is the damaged one; 2 and 99 are beyond the end of the list.
    for (const int design : {1, 2, 99}) {
        // The whole look is read and one slot changed, so that the design is the only thing wrong
        // with it.
        std::vector<int> dress = player().getPlayerModelDressVectorInt();
        dress[kDesignedDress] = design;
        player().setPlayerModelDressVectorInt(dress, true);

        const ModelLayer* doll = addDoll(ModelStyle::Whole);
        EXPECT_EQ(doll->getModelDressNoByDressStyle(kDesignedDress), -1);
        EXPECT_EQ(pictureOf(doll, ModelPart::kDesignCoat), "hidden");
        EXPECT_THAT(pictureOf(doll, ModelPart::kDress), EndsWith(ownDress()));
    }
}

TEST_F(Dressing, ShortStoredListsAreMadeWhole) {
    player().setPlayerModelDressVectorInt({2, 3}, true);
    player().setModelDefaultThreeThing({-1});
    ModelLayer* doll = addDoll(ModelStyle::Whole);
    // Hair is the second slot, so the 3 shows as hair004.png.
    EXPECT_THAT(pictureOf(doll, ModelPart::kHair), EndsWith("hair004.png"));
    // No eye is stored in either list, and she must still get one.
    EXPECT_THAT(pictureOf(doll, ModelPart::kEye), HasSubstr("eye/eye"));

    doll->changeModelShoe(1, true, false);
    doll->savedModelState(false);
    // The two stored numbers stay in front, the rest is filled with -1 up to thirteen, and shoe 1
    // lands in the tenth place.
    EXPECT_THAT(player().getPlayerModelDressVectorInt(),
                testing::ElementsAre(2, 3, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1));
    EXPECT_THAT(player().getModelDefaultThreeThing(), testing::ElementsAre(-1, -1, -1));
}

TEST_F(Dressing, TheCompetitionDollHasTheChosenSkinAndItsHairUntilAStyleIsPicked) {
    // Kept for the end, where it must not have changed: saving with true goes to the competition's
    // look and not to the customer's.
    const std::string customerDress = player().getPlayerModelDressString();
    startCompetition(3);
    ModelLayer* doll = addDoll(ModelStyle::Whole, 3);
    doll->changeModelHairToMatchDefault();
    EXPECT_THAT(pictureOf(doll, ModelPart::kArms), EndsWith("model/003_01.png"));
    EXPECT_THAT(pictureOf(doll, ModelPart::kBackHair), EndsWith("hiar01/011_s.png"));

    doll->changeModelHair(1, true, true, false);
    doll->savedModelState(true);
    doll = addDoll(ModelStyle::Half, 3);
    // The default hair is asked for again, but a style has been picked and saved by now, so it
    // must not be replaced.
    doll->changeModelHairToMatchDefault();
    EXPECT_THAT(pictureOf(doll, ModelPart::kHair), EndsWith("hair002.png"));
    EXPECT_EQ(player().getPlayerModelDressString(), customerDress);
}

TEST_F(Dressing, EarringsSwingAgainstEachOtherAndAPickMeanwhileDoesNotStartThemAgain) {
    ModelLayer* doll = addDoll(ModelStyle::Half);
    const DQSprite* front = doll->getModelChildByName(ModelPart::kEarring);
    doll->changeModelEarrings(1, true);
    // Just past half a second the earrings are at the far end of the swing, 10 degrees to either
    // side.
    game.wait(0.52);
    EXPECT_NEAR(front->getRotation(), 10, 0.1);
    EXPECT_NEAR(doll->getModelChildByName(ModelPart::kBackEarring)->getRotation(), -10, 0.1);

    doll->changeModelEarrings(2, true);
    // The swing of the first pick has run for 4.12 seconds in all and must be over. Had the second
    // pick started it again, the earring would not yet be at rest.
    game.wait(3.6);
    EXPECT_EQ(front->getRotation(), 0);
    EXPECT_TRUE(front->isEnabled());
}

TEST_F(Dressing, HerLooksNameEveryPictureThatSheShowsBeyondHerLayoutsAndNoOther) {
    // Her own hair and dress, picked earrings, gloves and shoes: pictures of every kind of rule.
    player().setModelDefaultThreeThing({customer().hair, customer().dress, -1});
    player().setPlayerModelDressVectorInt({3, -1, 4, 2, 5, 0, -1, 0, -1, 3, 6, 0, -1}, true);
    // The naming and the doll get the same task number, as both must describe the same look.
    constexpr int kTask = 77;
    const struct {
        ModelStyle style;
        const char* body;
        GameNumber task;  ///< The game whose task she is shown in, or none for her stored look.
    } cases[] = {
        {ModelStyle::Half, "modelHalf", GameNumber::None},      {ModelStyle::Whole, "modelWhole", GameNumber::None},
        {ModelStyle::Half, "modelHalf", GameNumber::Hair},      {ModelStyle::Half, "modelHalf", GameNumber::Makeup},
        {ModelStyle::Whole, "modelWhole", GameNumber::Dressup},
    };
    const DQLayerJson* layout = DQLayerJson::create(ModelLayer::kLayout);
    for (const auto& each : cases) {
        SCOPED_TRACE(format("%s in task of game %i", each.body, static_cast<int>(each.task)));
        // Collects the pictures that come with the layout itself, the body's and its parts'; these
        // need no naming.
        std::set<std::string> ofLayout{layout->getSubSprite(each.body)->getSpriteFileName()};
        for (const Node* child : layout->getSubSprite(each.body)->getChildren())
            if (const auto* part = dynamic_cast<const DQSprite*>(child)) ofLayout.insert(part->getSpriteFileName());

        const bool isTask = each.task != GameNumber::None;
        const std::vector<std::string> named =
            isTask ? ModelLayer::picturesOfTaskLook(each.style, kTask, each.task)
                   : ModelLayer::picturesOfStoredLook(each.style, ModelLayer::kCustomer);
        ModelLayer* doll = addDoll(each.style);
        if (isTask) doll->changeModelToTaskState(kTask, each.task);
        std::set<std::string> shown{doll->getBodySprite()->getSpriteFileName()};
        for (const Node* child : doll->getBodySprite()->getChildren())
            if (const auto* part = dynamic_cast<const DQSprite*>(child); part && part->isVisible())
                shown.insert(part->getSpriteFileName());

        std::set<std::string> beyondLayout;
        // Needs both ranges sorted, which sets are.
        std::ranges::set_difference(shown, ofLayout, std::inserter(beyondLayout, beyondLayout.end()));
        // Makes sure that the look has enough pictures of its own for the comparison to mean
        // something.
        EXPECT_THAT(beyondLayout, testing::SizeIs(testing::Ge(4)));
        // First direction: a picture that she shows beyond the layout must be in the list.
        for (const std::string& picture : beyondLayout) EXPECT_THAT(named, testing::Contains(picture));
        // A task's look replaces some of her stored one, which she shows first.
        if (isTask)
            for (const std::string& picture : ModelLayer::picturesOfStoredLook(each.style, ModelLayer::kCustomer))
                shown.insert(picture);
        // Second direction: a name in the list must belong to something she shows, so nothing is
        // asked for in vain.
        for (const std::string& picture : named) EXPECT_TRUE(shown.contains(picture)) << picture;
        doll->removeFromParent();
    }
}

TEST_F(Dressing, NoPicturesAreNamedForALookNotYetDrawn) {
    // Naming draws nothing, so the random choices after it are those that she would have met without it.
    constexpr unsigned kSeed = 1234;
    std::srand(kSeed);
    // The first number after the seed, kept as a measure for the end of the test.
    const int unmoved = std::rand();

    // Comes before the seed is set again, so that any number it might draw does not count.
    player().removeOldPlayerTaskModelNoInt(true);
    std::srand(kSeed);
    for (const GameNumber game : {GameNumber::Hair, GameNumber::Makeup, GameNumber::Dressup})
        EXPECT_THAT(TaskModelLayer::picturesOfWish(game), testing::IsEmpty());
    // Asking for the wish must not have made up a task.
    EXPECT_FALSE(player().hasPlayerTask());

    player().setCustomerModelNoInt(PlayerData::kNone, true);
    EXPECT_THAT(ModelLayer::picturesOfStoredLook(ModelStyle::Whole, ModelLayer::kCustomer), testing::IsEmpty());
    EXPECT_EQ(player().getCustomerModelNoInt(), PlayerData::kNone);
    // The seed was set again before the naming, so this equals the first number only if nothing in
    // between has drawn one.
    EXPECT_EQ(std::rand(), unmoved);
}

}  // namespace
