#pragma once

#include <array>

#include "app/Loading.h"
#include "player/Stored.h"
#include "support/GameTest.h"
#include "support/players/HubPlayer.h"

class HubTest : public GameTest {
protected:
    /// By `MiniGame`.
    using Stars = std::array<int, kMiniGameCount>;

    /// As if earned on an earlier visit.
    static void giveStars(const Stars& stars) {
        player().getPlayerModelDressString();
        for (std::size_t i = 0; i < stars.size(); ++i)
            player().setPlayerTaskStar(static_cast<MiniGame>(i), stars[i], true);
        player().removeNewGetStarState();
    }

    /// A returning player, in a hub that has come to rest.
    void open() {
        becomeReturningPlayer();
        startIn(GameNumber::Hub);
        hub.settle();
    }

    /// Where the loading screen is going; `None` when there is no change under way.
    static GameNumber destination() {
        for (engine::Node* child : scene()->getChildren())
            if (auto* loading = dynamic_cast<Loading*>(child)) return loading->getDestination();
        return GameNumber::None;
    }

    std::string pictureOf(const std::string& name) const {
        engine::NodeInfo info;
        if (const engine::Node* node = game.find(name)) node->describe(info);
        return info.picture.value_or("");
    }

    float shopX() const { return game.find("bgScrollLayer")->getPositionX(); }
    engine::Vec2 middleOf(const std::string& name) const { return Driver::boxOf(game.find(name)).middle(); }
    bool isCardBig() const { return shows("bigTaskShowLayer"); }

    /// The texts of the calls to the platform layer with that code.
    std::vector<std::string> bridgeCalls(int code) const {
        std::vector<std::string> texts;
        for (const auto& [called, text] : game.events().bridge)
            if (called == code) texts.push_back(text);
        return texts;
    }

    HubPlayer hub{game};
};
