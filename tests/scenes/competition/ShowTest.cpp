/*
 * Plays the voting show from going on stage to the results and looks at the rivals as nodes: how
 * many are visible, what they wear, and which dresses the texture cache holds for the duel to
 * come. One test skips the show at awkward moments and waits for leftovers. The last needs no
 * show: it builds fifty rivals straight from the layout and checks that none lacks a part.
 */
#include <set>

#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/competition/CompetitionTest.h"
#include "scenes/competition/P009.h"
#include "scenes/doll/ModelPart.h"

using namespace engine;
using namespace testing;

namespace {

class Show : public Competition {
protected:
    std::vector<Node*> rivals() const {
        std::vector<Node*> found;
        // The search by name gives one node, so its siblings are gone through for the others. With
        // no rival on stage the list is empty.
        if (Node* one = game.find("rival")) {
            for (Node* node : one->getParent()->getChildren())
                if (node->getName() == "rival" && node->isVisible()) found.push_back(node);
        }
        return found;
    }
};

/// The picture of a part; empty when it is hidden.
std::string worn(Node* doll, const char* name) {
    // A child that is missing or is no DQSprite gives an empty string too, as the cast then yields
    // null.
    const auto* part = dynamic_cast<DQSprite*>(doll->getChildByName(name));
    return part && part->isVisible() ? part->getSpriteFileName() : "";
}

TEST_F(Show, EachVoteLightsAMarkAndBringsTwoNewRivals) {
    resume({100, 0, 0, 0});
    ASSERT_TRUE(her.goOnStage());
    // Dress and hair are joined into one look. The set must end with 2 * kDuels entries, so a
    // single look seen twice in the show fails the test.
    std::set<std::string> looks;
    for (int duel = 1; duel <= match::kDuels; ++duel) {
        ASSERT_TRUE(her.waitToUse("pkBottomRight"));
        ASSERT_THAT(rivals(), SizeIs(2));
        for (Node* rival : rivals()) looks.insert(worn(rival, ModelPart::kDress) + worn(rival, ModelPart::kDrawnHair));

        const std::string mark = format("pkIcon%03i", duel);
        // The mark must be unlit before the vote, or finding it lit afterwards would prove
        // nothing.
        EXPECT_THAT(pictureOf(mark), Not(EndsWith("pk004_02.png")));
        tap("pkBottomRight");
        tap("pkBottomLeft");  // Too late: one vote a duel.
        EXPECT_THAT(pictureOf(mark), EndsWith("pk004_02.png"));
        EXPECT_THAT(pictureOf("pkBottomRight"), EndsWith("pk003.png"));
        EXPECT_THAT(pictureOf("pkBottomLeft"), EndsWith("pk002.png"));
    }
    EXPECT_THAT(looks, SizeIs(2 * match::kDuels));
    // After the last vote the show ends by itself, without a tap on skip.
    waitFor("matchNo01", 4.2);
    EXPECT_THAT(rivals(), IsEmpty());
    EXPECT_FALSE(shows("skip"));
}

/// The rivals' dresses that the texture cache holds.
std::set<std::string> cachedDresses() {
    constexpr int kDresses = 36;
    std::set<std::string> found;
    for (int dress = 1; dress <= kDresses; ++dress) {
        const std::string file = format("game/p007_dressup/dress/dress/%03i.png", dress);
        // This lookup must not load the file, or the set could never be empty, as the test below
        // expects it to be.
        if (TextureCache::instance().getTextureForKey(file)) found.insert(file);
    }
    return found;
}

TEST_F(Show, TheNextRivalsArePicturedDuringTheDuelBefore) {
    resume({100, 0, 0, 0});
    ASSERT_TRUE(her.goOnStage());
    std::set<std::string> ahead;
    for (int duel = 1; duel <= match::kDuels; ++duel) {
        SCOPED_TRACE(duel);
        ASSERT_TRUE(her.waitToUse("pkBottomRight"));
        std::set<std::string> dresses;
        for (Node* rival : rivals()) dresses.insert(worn(rival, ModelPart::kDress));
        // Nothing was noted before the first duel. From the second on, the dresses worn must be
        // exactly those found in the cache one duel earlier.
        if (duel > 1) {
            EXPECT_EQ(dresses, ahead);
        }

        // Those on stage are forgotten, and those of the next duel are ready.
        ahead = cachedDresses();
        // The last duel has no successor, so the cache must then be empty. This also shows that
        // the dresses being worn are no longer held there.
        EXPECT_EQ(ahead.empty(), duel == match::kDuels);
        tap("pkBottomRight");
    }

    // Skipping the show drops those asked for ahead.
    resume({100, 0, 0, 0});
    ASSERT_TRUE(her.goOnStage());
    ASSERT_TRUE(her.waitToUse("pkBottomRight"));
    // Makes sure that there is something to drop; otherwise the check after the skip would pass
    // for nothing.
    EXPECT_THAT(cachedDresses(), Not(IsEmpty()));
    tap("skip");
    EXPECT_THAT(cachedDresses(), IsEmpty());
}

TEST_F(Show, SkippingEndsItAtAnyMoment) {
    // The waits count from going on stage: 0.7 seconds is before the first duel, 1.9 is while the
    // rivals are walking.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"before the first duel", [&] { game.wait(0.7); }},
        {"as the rivals walk on", [&] { game.wait(1.9); }},
        {"just after a vote", [&] { ASSERT_TRUE(her.vote(true)); }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        resume({100, 0, 0, 0});
        ASSERT_TRUE(her.goOnStage());
        reach();
        tap("skip");
        waitFor("matchNo01", 2.1);
        // Watches for four more seconds, because a step of the show that was still pending would
        // bring back a rival or a vote button only later.
        EXPECT_FALSE(
            game.waitUntil([&] { return shows("rival") || shows("pkBottomLeft") || shows("pkBottomRight"); }, 4));
    }
}

TEST_F(Show, FiftyRivalsAreAllDressed) {
    restart();
    add(ColorLayer::create({190, 160, 225, 255}));
    const engine::Ref<DQLayerJson> layout = DQLayerJson::create("game/json/modelLayer.json");
    // Five sheets of ten make the fifty, and each sheet gets its own snapshot.
    for (int sheet = 0; sheet < 5; ++sheet) {
        Node* page = add(Node::create());
        for (int i = 0; i < 10; ++i) {
            DQSprite* rival = P009::getRandomPkShowModel(layout);
            using namespace ModelPart;
            for (const char* part : {kDress, kDrawnHair, kDrawnBackHair, kEye, kLip, kArms, kShoes, kVeil, kFlowers})
                EXPECT_THAT(worn(rival, part), AllOf(Not(IsEmpty()), Not(HasSubstr("blank")))) << part;
            // Rivals wear drawn hair, so the ordinary hair must be hidden or the two would
            // overlap.
            EXPECT_EQ(worn(rival, kHair), "");
            rival->setScale(0.52f);
            // Five columns, 270 apart, in two rows: rival 7 is in column 2 of the lower row, at x
            // = 140 + 540 = 680 and y = 146.
            rival->setPosition({140.0f + 270.0f * static_cast<float>(i % 5), i < 5 ? 530.0f : 146.0f});
            page->addChild(rival);
        }
        snap(format("rivals%i", sheet));
        // Clears the stage, so that the next snapshot shows its own ten rivals alone.
        page->removeFromParent();
    }
}

}  // namespace
