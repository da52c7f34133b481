// Customer after customer in one run of the game, which must not grow. VELANDRA_CUSTOMERS=50 asks for the long form.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/render/Texture.h"
#include "play/PlayTest.h"
#include "scenes/hub/HubGames.h"
#include "support/Memory.h"

using namespace engine;

namespace {

/// Enough to fill the photo wall, and to have been to every mini-game twice: the heap settles only in the second round.
constexpr int kWarmUpCustomers = 10;
constexpr int kShortDay = 15;
constexpr double kMostGrowth = 0.03;

struct Footprint {
    double residentMegabytes;
    int textures;
    int nodes;
};

class LongDay : public PlayTest {
protected:
    /// `serve` is given each customer's number, from 1, and leaves her task ready to be finished.
    void expectNoGrowth(const std::function<void(int customer)>& serve) {
        const char* asked = std::getenv("VELANDRA_CUSTOMERS");
        const int customers = asked ? std::stoi(asked) : kShortDay;

        becomeReturningPlayer();
        startIn(GameNumber::Hub);
        Footprint early{}, late{};
        for (int customer = 1; customer <= customers; ++customer) {
            ASSERT_NO_FATAL_FAILURE(serve(customer)) << "customer " << customer;
            hub.finishTask();
            hub.keepPostcard();
            ASSERT_NO_FATAL_FAILURE(hub.welcomeCustomer()) << "customer " << customer;
            late = measure(customer);
            if (customer > kWarmUpCustomers) continue;
            // Some customers are made of a few more, or larger, pictures than others.
            early = {std::max(early.residentMegabytes, late.residentMegabytes), std::max(early.textures, late.textures),
                     late.nodes};
        }
        EXPECT_EQ(late.nodes, early.nodes);
        EXPECT_LE(late.textures, (1 + kMostGrowth) * early.textures);
#ifndef __SANITIZE_ADDRESS__  // It holds on to what has been freed.
        EXPECT_LE(late.residentMegabytes, (1 + kMostGrowth) * early.residentMegabytes);
#endif
    }

    static void giveStarsExceptFor(MiniGame left) {
        for (const MiniGame miniGame : hub::kTaskGames)
            if (miniGame != left) player().setPlayerTaskStar(miniGame, 3, true);
    }

private:
    Footprint measure(int customer) {
        game.wait(5);       // The last sparkles die.
        game.screenshot();  // Some textures are only made to be drawn.
        EXPECT_THAT(game.takeEvents().missing, testing::IsEmpty());

        const Footprint now{residentMegabytes(), Texture::liveCount(), Node::liveCount()};
        std::printf("after customer %2i: %5.1f MB resident, %i textures, %i nodes\n", customer, now.residentMegabytes,
                    now.textures, now.nodes);
        return now;
    }
};

TEST_F(LongDay, InTheShopAloneLeavesNothingBehind) {
    expectNoGrowth([](int) { giveStarsExceptFor(MiniGame::None); });
}

TEST_F(LongDay, WithEachMiniGameInTurnLeavesNothingBehind) {
    expectNoGrowth([this](int customer) {
        const MiniGame turn = hub::kTaskGames[static_cast<std::size_t>(customer) % hub::kTaskGames.size()];
        giveStarsExceptFor(turn);
        playForThreeStars(turn);
    });
}

}  // namespace
