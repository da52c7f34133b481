#pragma once

#include <array>
#include <tuple>

#include "app/config/Tables.h"
#include "engine/scene/ProgressNode.h"
#include "host/Game.h"
#include "player/Stored.h"
#include "scenes/competition/MatchRules.h"
#include "support/GameTest.h"
#include "support/players/CompetitionPlayer.h"

/// A player who is past the guides of the hub and the competition.
class Competition : public GameTest {
protected:
    /// Of hair, nails, make-up and dress-up.
    using Scores = std::array<float, 4>;

    Competition() {
        stored::write(stored::kIsFirstHubVisit, false);
        stored::write(stored::kHubVisit, 3);
        stored::write(stored::kIsFirstMatchVisit, false);
        player().setRandomThreeMatchStyle(kOffers);
    }

    /// Stores the first offer as under way.
    static void storeMatch(const Scores& scores) {
        player().setMatchNoInt(1, true);
        player().getMatchModelDressVectorInt();
        player().setMatchSelectModelNoInt(kBody, true);
        player().setMatchMessageKey("match001:1");
        player().setMatchStyle(MatchStyle::Lovely);
        for (std::size_t i = 0; i < scores.size(); ++i)
            player().setMatchMiniGameScorePercentage(Match_Node_Keys[i].miniGame, scores[i]);
    }

    /// Comes to the dialog of such a match, launching the game unless it is running.
    void resume(const Scores& scores) {
        storeMatch(scores);
        if (currentGameScene() == 0) launch();
        goTo(GameNumber::Competition);
        ASSERT_TRUE(her.waitToUse("matchButton01"));
    }

    /// Goes on to where the prize can be claimed.
    void skipToPrize() { ASSERT_TRUE(her.goOnStage() && her.skip() && her.waitToUse("button")); }

    static void expectNoMatch() {
        EXPECT_EQ(player().getMatchNoInt(), PlayerData::kNone);
        EXPECT_EQ(player().getMatchSelectModelNoInt(), PlayerData::kNone);
        EXPECT_EQ(player().getMatchMessageKey(), "");
        EXPECT_EQ(player().getMatchStyle(), MatchStyle::None);
        EXPECT_THAT(player().getMatchMiniGameScorePercentage(), testing::Each(0));
    }

    /// All that is stored of the customer who waits in the shop.
    static auto customer() {
        return std::tuple(player().getCustomerModelNoInt(), player().getPlayerTaskModelNoInt(),
                          player().getPlayerModelDressString(), player().getModelDefaultThreeThing(),
                          player().getPlayerTaskStarVectorInt(), stored::read(stored::kHasCustomerMakeup),
                          stored::read(stored::kHasCustomerHair));
    }

    static const MatchMeassage& firstOffer() { return ConfigDataTemplateXml<MatchMeassage>::require("match001:1"); }

    float barOf(const std::string& key) const {
        const auto* bar = dynamic_cast<engine::ProgressNode*>(game.find(key + "Bar02"));
        return bar ? bar->getPercentage() : -1;
    }
    std::string pictureOf(const std::string& name) const {
        engine::NodeInfo info;
        if (const engine::Node* node = game.find(name)) node->describe(info);
        return info.picture.value_or("");
    }

    static constexpr int kBody = 3;
    const std::vector<int> kOffers{1, 2, 4};

    CompetitionPlayer her{game};
};
