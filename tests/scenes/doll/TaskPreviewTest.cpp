#include "scenes/doll/DollFixture.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;
using testing::EndsWith;

namespace {

constexpr int kTasks = 90;

class TaskPreview : public DollFixture {
protected:
    /// A new preview of a task, on a picture of its own in place of the last.
    TaskModelLayer* show(int task, GameNumber number) {
        scene()->removeAllChildren();
        picture = add(DQSprite::create(), {100, 100});
        player().setPlayerTaskModelNoInt(task, true);
        return TaskModelLayer::showTaskModel(picture, number);
    }

    std::string shown(const char* name) const {
        const auto* sprite = dynamic_cast<DQSprite*>(game.find(name));
        return sprite ? sprite->getSpriteFileName() : "hidden";
    }

    /// How the picture of a number ends, where below 1 is a wish for nothing.
    static std::string numbered(const char* pattern, int number) {
        return number < 1 ? "hidden" : format(pattern, number);
    }

    DQSprite* picture = nullptr;
};

TEST_F(TaskPreview, EveryWishOfEveryTaskShowsAndNothingIsStored) {
    const std::string dress = player().getPlayerModelDressString();
    for (int task = 1; task <= kTasks; ++task) {
        SCOPED_TRACE(task);
        const PlayerTask wish = ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", task));

        show(task, GameNumber::Hair);
        EXPECT_THAT(shown("modelHair"), EndsWith(format("hair%03i.png", wish.hair)));
        EXPECT_THAT(shown("modelDrawnBackHair"), EndsWith(format("hair%03i_%03i_s.png", wish.hair, wish.hairColor)));

        show(task, GameNumber::Makeup);
        EXPECT_THAT(shown("modelEye"), EndsWith(format("eye%02i.png", wish.eye)));
        EXPECT_THAT(shown("modelShadow"), EndsWith(format("shadow%02i.png", wish.shadow)));
        EXPECT_THAT(shown("modelLip"), EndsWith(format("lip/lip%02i.png", wish.lip)));
        EXPECT_THAT(shown("modelEarrings"), EndsWith(numbered("earrings%03i.png", wish.earrings)));
        EXPECT_THAT(shown("modelNecklace"), EndsWith(numbered("necklace%03i.png", wish.necklace)));

        show(task, GameNumber::Dressup);
        EXPECT_THAT(shown("modelDress"), EndsWith(format("dress/%03i.png", wish.dress)));
        EXPECT_THAT(shown("modelTiara"), EndsWith(numbered("tiara/%03i.png", wish.tiara)));
        EXPECT_THAT(shown("modelVeil"), EndsWith(numbered("mantilla/%03i.png", wish.veil)));
        EXPECT_THAT(shown("modelGloves"), EndsWith(numbered("mitten/%03i.png", wish.glove)));
        EXPECT_THAT(shown("modelFlower"), EndsWith(numbered("flower/%03i.png", wish.handFlowers)));

        show(task, GameNumber::Nail);
        const char* shapes[] = {"circular.png", "square.png", "pointed.png"};
        EXPECT_THAT(shown("modelHand"), EndsWith(format("bg_nail%02i.png", customer().skin)));
        EXPECT_THAT(shown("nailStyle"), EndsWith(shapes[wish.nailStyle - 1]));
        EXPECT_THAT(shown("nailPolish"), EndsWith(format("nailPolish%02i_%i.png", wish.nailPolish, wish.nailStyle)));
        EXPECT_THAT(shown("nailDecorate"), EndsWith(numbered("decorate%02i.png", wish.nailDecorate)));
        EXPECT_THAT(shown("nailRing"), EndsWith(numbered("ringT%02i.png", wish.nailRing)));
        drainAutoreleasePool();
    }
    EXPECT_EQ(player().getPlayerModelDressString(), dress);
}

TEST_F(TaskPreview, HerSavedMakeupShowsWithTheDressButNotInPlaceOfTheMakeupSheAsksFor) {
    ModelLayer* doll = addDoll(ModelStyle::Half);
    doll->setModelCanvasStyle(ModelCanvasStyle::Makeup);
    doll->savedModelState(false);

    show(81, GameNumber::Dressup);
    EXPECT_THAT(shown("modelLash"), EndsWith("playerModelMakeupmodelLash.png"));
    show(81, GameNumber::Makeup);
    EXPECT_THAT(shown("modelLash"), EndsWith("model/lash.png"));
}

TEST_F(TaskPreview, ACopyLooksTheSameInsideTheWindowAndOutlivesThePreview) {
    EXPECT_EQ(show(81, GameNumber::SpaTreatment)->getTaskModelCloneLayer(), nullptr);
    EXPECT_THAT(picture->getChildren(), testing::IsEmpty());

    for (const GameNumber number : {GameNumber::Hair, GameNumber::Nail, GameNumber::Dressup}) {
        DQLayer* copy = show(81, number)->getTaskModelCloneLayer();
        const Ref<DQLayer> kept(copy);
        const Ref<Image> original = game.screenshot();

        picture->removeAllChildren();
        picture->addChild(copy);
        copy->setClipArea({0, 0, 420, 540}, false);
        EXPECT_EQ(differences(*original, *game.screenshot()), 0);
    }
}

}  // namespace
