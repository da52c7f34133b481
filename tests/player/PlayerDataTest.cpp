/*
 * Puts values in through the player's setters or straight into the store and the save folder, then
 * compares what the getters return with what was written. Lists are kept as text under string
 * keys, while paintings are picture files with a flag in the store that says whether they count.
 * Several tests therefore damage one side, a key, a file or the flag, and check that the other
 * copes. Two tests open the database by a connection of their own, to see what has really reached
 * the disk.
 */
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <set>

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "framework/HVTextField.h"
#include "player/Stored.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class Progress : public GameTest {
protected:
    static Store& store() { return Store::instance(); }

    // The getter repeats its task until the old one is removed, so a new draw needs both calls.
    static int nextTask() {
        player().removeOldPlayerTaskModelNoInt(true);
        return player().getPlayerTaskModelNoInt();
    }

    /// Each is as many pixels wide as its place in the list.
    static PlayerData::Canvases canvases(int count) {
        // The width serves as a mark that outlives saving and loading: if the third of five
        // pictures is lost, the widths read back are 1, 2, 4, 5.
        PlayerData::Canvases list;
        for (int width = 1; width <= count; ++width) list.emplace_back(RenderTexture::create(width, 1));
        return list;
    }

    static std::vector<float> widthsOf(const PlayerData::Sprites& sprites) {
        std::vector<float> widths;
        for (const DQSprite* sprite : sprites) widths.push_back(sprite->getContentSize().width);
        return widths;
    }

    // All places hold -1 except the one for the designed dress, which holds the number of a design
    // in the saved list, counted from 0.
    static std::vector<int> wearing(int design) {
        std::vector<int> dress(ModelDressStyle::kCount, -1);
        dress[ModelDressStyle::kDesignedDress] = design;
        return dress;
    }
};

TEST_F(Progress, SurvivesARestartInItsStoredFormats) {
    player().setPlayerGoldCount(30, false);
    // Gold stops at nothing: 30 - 50 gives 0 and not -20, so the 12 added next makes 12.
    player().addPlayerGoldCount(-50);
    player().addPlayerGoldCount(12);
    // One above the highest level, which is stored as 50.
    player().setPlayerLevelCount(51, true);
    player().setPlayerTaskStar(MiniGame::Nail, 3, true);
    player().setMatchMiniGameScorePercentage(MiniGame::Hair, 62.5f);
    player().setMatchMiniGameScorePercentage(MiniGame::Nail, 0);
    // A lower score does not replace a better one, so Hair stays at 62.5. It was still the last
    // game finished, which is what the getter below reports.
    player().setMatchMiniGameScorePercentage(MiniGame::Hair, 40);
    player().setRandomThreeMatchStyle({4, 0, 2});
    player().setDIYDressString({101, 205, -1}, true);
    // The quotes, the "%s" and the letters of several bytes would come back changed if the name
    // were ever pasted into a query or used as a format.
    player().setPlayerMallName("Zoë's '%s' 가게", true);
    player().setCustomerModelNoInt(3, true);
    player().setPlayerModelDressVectorInt({2, -1, 0, 4, 1, 1, -1, 2, 1, -1, 0, 3, 1}, true);
    // The checks below come after a restart, so they rest on what was stored and not on what the
    // setters left in memory.
    restart();
    player().initData();

    EXPECT_EQ(store().getInt("playerGoldCount"), 12);
    EXPECT_EQ(store().getInt("playerLevelCount"), 50);
    EXPECT_EQ(store().getString("playerMiniGameStarCountKey"), "000!000!003!000!000!");
    EXPECT_EQ(player().getNewGetStarMiniGame(), MiniGame::Nail);
    EXPECT_EQ(store().getString("matchMiniGameScorePercentage"),
              "0.000000!62.500000!0.000000!0.000000!0.000000!0.000000!");
    EXPECT_EQ(player().getNewFinishMatchMiniGame(), MiniGame::Hair);
    EXPECT_EQ(store().getString("randomThreeMatchStyle"), "004!000!002!");
    // Numbers are padded to three characters with the sign counted, so -1 becomes "-01". Each
    // number ends in "!" and each design in "#".
    EXPECT_EQ(store().getString("DIYDress"), "101!205!-01!#");
    EXPECT_EQ(player().getPlayerMallName(), "Zoë's '%s' 가게");
    EXPECT_EQ(store().getString("playerModelDress"), "002!-01!000!004!001!001!-01!002!001!-01!000!003!001!");
}

TEST_F(Progress, AShortListKeepsWhatIsIntact) {
    // Dressup has the fifth place in this list, which is beyond its end here, and so reads as 0.
    store().setString("playerMiniGameStarCountKey", "002!x");
    store().setString("matchMiniGameScorePercentage", "");
    store().setString("modelDefaultThreeThing", "001!two!003!");
    store().setString("DIYDress", "101!205!301!#102!#");
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Dressup), 0);
    EXPECT_EQ(player().getMatchMiniGameScorePercentage(MiniGame::Dressup), 0);
    // The unreadable middle entry turns into 0 and keeps its place, so that the 3 does not slide
    // forward.
    EXPECT_THAT(player().getModelDefaultThreeThing(), ElementsAre(1, 0, 3));
    EXPECT_THAT(player().getDIYDressIntVectorByDIYNo(0), ElementsAre(101, 205, 301));
    for (const char* key :
         {"playerMiniGameStarCountKey", "matchMiniGameScorePercentage", "modelDefaultThreeThing", "DIYDress"})
        EXPECT_TRUE(logged(key)) << key;

    // Writing to the fifth place of a list that holds two fills the gap with zeros: "002!x"
    // becomes 2, 0, 0, 0, 1. The stars given to None on the next line leave no trace in it.
    player().setPlayerTaskStar(MiniGame::Dressup, 1, true);
    player().setPlayerTaskStar(MiniGame::None, 3, true);
    player().setMatchMiniGameScorePercentage(MiniGame::Dressup, 50);
    EXPECT_THAT(player().getPlayerTaskStarVectorInt(), ElementsAre(2, 0, 0, 0, 1));
    EXPECT_THAT(player().getMatchMiniGameScorePercentage(), ElementsAre(0, 0, 0, 0, 50, 0));
}

TEST_F(Progress, NumbersFromADamagedStoreNeitherWrapNorGoBelowNothing) {
    // Gold and experience start from the same stored text and get the same reward, but only gold
    // is held at zero. With "5" and -100, gold ends at 0 and experience at -95. At the upper end
    // both stop at the largest number: 2147483600 + 100 would not fit an int and would wrap to a
    // negative one.
    const struct {
        const char* stored;
        int reward;
        int goldSeen;
        int goldAfter;
        int expAfter;
    } cases[] = {
        {"2147483600", 100, stored::kLargestNumber, stored::kLargestNumber, stored::kLargestNumber},
        {"9223372036854775807", 1, stored::kLargestNumber, stored::kLargestNumber, stored::kLargestNumber},
        {"-2147483648", 100, 0, 100, 100 - stored::kLargestNumber},
        {"-2147483648", -100, 0, 0, -stored::kLargestNumber},
        {"5", -100, 5, 0, -95},
    };
    for (const auto& each : cases) {
        // Written as raw text, because the setters take an int and could not put a number such as
        // 9223372036854775807 there.
        store().setString("playerGoldCount", each.stored);
        store().setString("playerExpCount", each.stored);
        EXPECT_EQ(player().getPlayerGoldCount(), each.goldSeen) << each.stored;
        player().addPlayerGoldCount(each.reward);
        player().addPlayerExpCount(each.reward);
        EXPECT_EQ(player().getPlayerGoldCount(), each.goldAfter) << each.stored << " + " << each.reward;
        EXPECT_EQ(player().getPlayerExpCount(), each.expAfter) << each.stored << " + " << each.reward;
    }

    // The third number is too long even for 64 bits, so reading must stop at the limit while it
    // parses and not only afterwards.
    store().setString("playerModelDress", "2147483647!-2147483648!99999999999999999999!");
    // 1e39 is beyond the range of a float, and "nan" would slip through a plain comparison with
    // the limits. The first is held at the limit and the second reads as 0.
    store().setString("matchMiniGameScorePercentage", "1e39!nan!-1e39!");
    EXPECT_THAT(stored::readInts(stored::kCustomerDress),
                ElementsAre(stored::kLargestNumber, -stored::kLargestNumber, stored::kLargestNumber));
    EXPECT_THAT(player().getMatchMiniGameScorePercentage(),
                ElementsAre(stored::kLargestNumber, 0, -stored::kLargestNumber));
}

TEST_F(Progress, FourEasyTasksComeFirstAndThenTheLevelDecides) {
    for (int customer = 0; customer < 4; ++customer) {
        const int task = nextTask();
        EXPECT_THAT(task, testing::AllOf(testing::Ge(81), testing::Le(90)));
        // Asking again without removing the task must not draw another.
        EXPECT_EQ(player().getPlayerTaskModelNoInt(), task);
    }
    // Pairs of a player's level and the highest task it opens. Levels 5 and 6, and 20 and 21,
    // stand on either side of a step: 5 gives tasks up to 20, while 6 gives them up to 40.
    for (const auto& [level, last] : {std::pair{0, 1}, {5, 20}, {6, 40}, {10, 40}, {20, 60}, {21, 80}}) {
        player().setPlayerLevelCount(level, true);
        std::set<int> tasks;
        // So many draws make it all but certain that each task turns up. If the draw is even, one
        // given task out of 80 is missed 2000 times running with a chance of about one in a
        // hundred thousand million.
        for (int draw = 0; draw < 2000; ++draw) tasks.insert(nextTask());
        EXPECT_THAT(tasks, SizeIs(last));
        EXPECT_EQ(*tasks.rbegin(), last);
    }
}

TEST_F(Progress, ACustomerIsDrawnOnceAndArrivesInHerOwnClothes) {
    // Reading the dress is what draws the customer, so it has to come before her number is used to
    // find her row.
    const std::vector<int> dress = player().getPlayerModelDressVectorInt();
    const auto& row =
        ConfigDataTemplateXml<InitModelState>::require(format("customer%03i", player().getCustomerModelNoInt()));
    // The table counts eyes from 1 and the dress from 0, hence the subtraction. Hair, dress and
    // shoe are checked below, through their own list of three.
    EXPECT_THAT(dress, ElementsAre(row.skin, -1, row.eye - 1, row.lip, row.earrings, row.necklace, -1, row.tiara,
                                   row.veil, -1, row.glove, row.handFlowers, row.DIYDress));
    EXPECT_THAT(player().getModelDefaultThreeThing(), ElementsAre(row.hair, row.dress, row.shoe));
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), dress);

    // This test saves no design, so a dress that names design 3 must not come back as it was put
    // in.
    player().setMatchModelDressVectorInt(wearing(3), true);
    EXPECT_NE(player().getMatchModelDressVectorInt(), wearing(3));
}

TEST_F(Progress, WithoutTheCustomerTableNoCustomerIsStored) {
    scratch.write("configXml/InitModelState.xml", "");
    // Lets go of the rows already loaded, so that the next lookup has to go to the emptied file.
    ConfigDataTemplateXml<InitModelState>::Release();
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), wearing(-1));
    // The number stays at -1, so a failed draw does not leave the player tied to a customer
    // without a row.
    EXPECT_EQ(player().getCustomerModelNoInt(), -1);
    EXPECT_THAT(game.takeEvents().missing, testing::Contains("customer001"));
}

TEST_F(Progress, EachDollHasHerOwnPainting) {
    // Outside a match the other doll's painting is not kept, as the flag shows. The state is
    // switched on below before her hair is saved.
    player().setMatchModelMakeupSprite(canvases(5));
    EXPECT_FALSE(store().getBool("isSavedMatchModelMakeup"));

    player().setIsMatchGameState(true);
    player().setPlayerModelMakeupSprite(canvases(5));
    player().setPlayerModelDrawnHairSprite(canvases(2));
    player().setMatchModelDrawnHairSprite(canvases(2));
    player().removeMatchModelDrawnHairSprite(true);
    // Takes away the third of the five pictures. The other four must still load, in their order.
    Files::remove(saveFolder.path("playerModelMakeupmodelShadow.png"));

    EXPECT_THAT(widthsOf(player().getPlayerModelMakeupSprite()), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(widthsOf(player().getPlayerModelDrawnHairSprite()), ElementsAre(1, 2));
    EXPECT_THAT(player().getMatchModelDrawnHairSprite(), SizeIs(0));

    // Saves over the pair just read. Widths 7 and 8 show that the new pictures are loaded and not
    // the earlier ones again.
    player().setPlayerModelDrawnHairSprite({RenderTexture::create(7, 1), RenderTexture::create(8, 1)});
    EXPECT_THAT(widthsOf(player().getPlayerModelDrawnHairSprite()), ElementsAre(7, 8));
}

TEST_F(Progress, ASavedPictureLargerThanTheGameWritesItIsLeftOutByName) {
    // Without these flags the painting and the hair would count as not saved, and their files
    // would not be looked at.
    stored::write(stored::kHasCustomerMakeup, true);
    stored::write(stored::kHasCustomerHair, true);
    // Width and height are the largest that each kind of picture may have. The loader returns how
    // many pictures came through, 0 or 1, so that a single photo and a list can be checked alike.
    const struct {
        const char* file;
        int width;
        int height;
        std::function<std::size_t()> load;
    } kinds[] = {
        {"photoShow001.png", 760, 640, [] { return std::size_t{player().getPhotoSprite(1) != nullptr}; }},
        {"playerModelMakeupmodelLip.png", 260, 190, [] { return player().getPlayerModelMakeupSprite().size(); }},
        {"modelDrawnBackHair.png", 460, 720, [] { return player().getPlayerModelDrawnHairSprite().size(); }},
    };
    for (const auto& [file, width, height, load] : kinds) {
        ASSERT_TRUE(Image::create(width, height, {90, 90, 200, 255})->saveToFile(saveFolder.path(file)));
        EXPECT_EQ(load(), 1u) << file;
        // A single row of pixels too many, 760 x 641 for the photo, is enough to have the picture
        // refused.
        ASSERT_TRUE(Image::create(width, height + 1, {90, 90, 200, 255})->saveToFile(saveFolder.path(file)));
        EXPECT_EQ(load(), 0u) << file;
        EXPECT_TRUE(logged(format("%s\" is damaged: it claims %i x %i pixels, more than the %i x %i", file, width,
                                  height + 1, width, height)))
            << file;
        // Exactly one entry is expected. The painting's other pictures, which were never written,
        // must not be reported along with the one that is too large.
        EXPECT_THAT(game.takeEvents().missing, ElementsAre(saveFolder.path(file)));
    }
}

TEST_F(Progress, APaintingThatCouldNotBeSavedIsNotCalledValid) {
    player().setIsMatchGameState(true);
    player().resumeMatchModelDrawnHairSprite(true);
    // A folder with the picture's name stands where the file has to go, so writing the picture
    // fails.
    Files::createFolder(saveFolder.path("modelDrawnBackHairMatch.png"));
    player().setMatchModelDrawnHairSprite(canvases(2));
    EXPECT_FALSE(store().getBool("isSavedMatchModelDrawnHair"));
    EXPECT_TRUE(logged("PlayerData :: is saved success model makeup pic : 0"));
}

TEST_F(Progress, APaintingGoesWithItsCustomerSoThatAnUnfinishedSaveIsNotShown) {
    player().setPlayerModelMakeupSprite(canvases(5));
    player().removeOldModelMakeupSprite(true);
    EXPECT_FALSE(store().getBool("isSavedPlayerModelMakeup"));

    // The next customer's painting, killed after its first picture.
    ASSERT_TRUE(RenderTexture::create(9, 1)->saveToFile("playerModelMakeupmodelBlusher.png"));
    EXPECT_THAT(player().getPlayerModelMakeupSprite(), SizeIs(0));
    // With the flag off the files are not even looked for, so the pictures that were never painted
    // raise no complaint.
    EXPECT_FALSE(logged("is missing"));
}

TEST_F(Progress, APaintingSavedOverAnotherIsNotValidOnDiskUntilItIsWhole) {
    // Reads by a second connection, which sees only what has been committed and not what the store
    // still holds back. The result stays -1 if the key has no row, which tells a missing flag from
    // one stored as 0.
    const auto onDisk = [this](const char* key) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(saveFolder.path("store.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        int value = -1;
        // SQLite takes a plain function here, so the lambda captures nothing and gets the place
        // for the result through the pointer. Returning 0 lets the query go on.
        const auto readValue = [](void* into, int, char** row, char**) {
            *static_cast<int*>(into) = std::atoi(row[0]);
            return 0;
        };
        const std::string query = std::string("SELECT value FROM kv WHERE key = '") + key + "'";
        sqlite3_exec(database, query.c_str(), readValue, &value, nullptr);
        sqlite3_close(database);
        return value;
    };
    const auto validOnDisk = [&] { return onDisk("isSavedPlayerModelMakeup") == 1; };
    player().setPlayerModelMakeupSprite(canvases(5));
    // This commit gives the starting point: a valid painting and 10 gold on disk. The second
    // amount, 20, is left uncommitted to show which writes go ahead of the frame.
    player().setPlayerGoldCount(10, true);
    ASSERT_TRUE(store().commit());
    ASSERT_TRUE(validOnDisk());

    // Cut short after its first part, as a kill would, before the end of the frame. What else the frame wrote still
    // waits for it.
    player().setPlayerGoldCount(20, true);
    PlayerData::Canvases cutShort = canvases(5);
    // The missing second canvas makes the save stop after the first picture.
    cutShort[1] = nullptr;
    player().setPlayerModelMakeupSprite(cutShort);
    // The flag is already off on disk although nothing has been committed here since, while the
    // gold next to it still reads 10. The flag has to go first, or a kill halfway would leave a
    // mixture of two paintings marked as valid.
    EXPECT_FALSE(validOnDisk());
    EXPECT_EQ(onDisk("playerGoldCount"), 10);
    EXPECT_THAT(player().getPlayerModelMakeupSprite(), SizeIs(0));

    player().setPlayerModelMakeupSprite(canvases(5));
    ASSERT_TRUE(store().commit());
    EXPECT_TRUE(validOnDisk());
    EXPECT_EQ(onDisk("playerGoldCount"), 20);
}

TEST_F(Progress, PostcardSlotsGoRoundAndCanBeGivenBack) {
    std::vector<int> slots;
    // Each call hands out the next of four slots and moves on, so the fifth postcard takes slot 1
    // again.
    for (int postcard = 0; postcard < 6; ++postcard) slots.push_back(player().getSavedPhotoNo());
    EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 1, 2));
    // Slot 2 was the last one handed out. Once given back it comes next, where otherwise it would
    // have been 3.
    player().removeSavedPhoto(2);
    EXPECT_EQ(player().getSavedPhotoNo(), 2);
    EXPECT_EQ(player().getPhotoSprite(2), nullptr);
}

TEST_F(Progress, DollsKeepTheirDesignWhenOthersGo) {
    // Design number n holds the code n + 1, so the codes show which design is left at which
    // number.
    for (int code = 1; code <= 8; ++code) player().setDIYDressString({code, code, code}, true);
    player().setCustomerModelNoInt(1, true);
    player().setMatchSelectModelNoInt(1, true);
    player().setPlayerModelDressVectorInt(wearing(4), true);
    player().setMatchModelDressVectorInt(wearing(2), true);

    // The list is full at eight, so the ninth design pushes out the first and the rest move down
    // by one. The dolls' numbers must follow: 2 becomes 1 for the match doll, and 4 becomes 3 for
    // the customer.
    player().setDIYDressString({9, 9, 9}, true);
    EXPECT_EQ(player().getSavedDIYDressCount(), 8);
    EXPECT_EQ(player().getMatchModelDressVectorInt(), wearing(1));

    // There is no number 8 in a list of eight, so this changes nothing. Removing number 0 then
    // moves the customer's design from 3 to 2, still the one with code 5, and leaves code 4 at
    // number 1 and nothing at number 7.
    player().removeDIYDressByNo(8);
    player().removeDIYDressByNo(0);
    EXPECT_EQ(player().getPlayerModelDressVectorInt(), wearing(2));
    EXPECT_THAT(player().getDIYDressIntVectorByDIYNo(1), ElementsAre(4, 4, 4));
    EXPECT_THAT(player().getDIYDressIntVectorByDIYNo(7), ElementsAre());

    std::vector<int> firstDress = wearing(-1);
    firstDress[ModelDressStyle::kDress] = 0;
    EXPECT_EQ(player().getMatchModelDressVectorInt(), firstDress);
}

TEST_F(Progress, ThePackHasARowForEveryTool) {
    std::size_t tools = 0;
    for (int scene = 1; scene <= 10; ++scene)
        for (const auto& group : player().getMiniGameMakeToolUseCount(static_cast<GameNumber>(scene)))
            tools += group.size();
    // Comparing the totals shows a tool without a row as well as a row that no tool uses.
    EXPECT_EQ(tools, ConfigDataTemplateXml<ToolInitCountAndBuyGoldForMoreGerFree>::mapdata.size());
    EXPECT_THAT(player().getMiniGameMakeToolUseCount(GameNumber::Designer),
                testing::AllOf(SizeIs(15), testing::Each(SizeIs(9))));
}

TEST_F(Progress, EveryValueAtItsLongestStaysWellWithinItsKeysBudget) {
    // Everything bought, the widest numbers in every list, a shop name of the longest characters, all designs.
    ToolInitCountAndBuyGold::InitData();
    // The table has to be loaded first, as above. Over an empty map this loop would unlock nothing
    // and the longest list would go untested.
    for (const auto& [key, row] : ConfigDataTemplateXml<ToolInitCountAndBuyGold>::mapdata) player().setGoldUnlock(key);
    std::string name;
    // This character takes four bytes in UTF-8, the most that one can, so the name has four times
    // as many bytes as characters.
    for (int character = 0; character < HVTextField::kMaxLength; ++character) name += "\U0001F470";
    player().setPlayerMallName(name, false);
    // INT_MIN is the longest int when written out, with eleven characters counting the sign.
    const std::vector<int> widest(ModelDressStyle::kCount, INT_MIN);
    player().setPlayerModelDressVectorInt(widest, false);
    player().setMatchModelDressVectorInt(widest, false);
    player().setModelDefaultThreeThing({INT_MIN, INT_MIN, INT_MIN});
    player().setMatchModelDefaultThreeThing({INT_MIN, INT_MIN, INT_MIN});
    player().setRandomThreeMatchStyle({INT_MIN, INT_MIN, INT_MIN});
    for (int game = 0; game <= kMiniGameCount; ++game) {
        player().setPlayerTaskStar(static_cast<MiniGame>(game), INT_MIN, false);
        player().setMatchMiniGameScorePercentage(static_cast<MiniGame>(game), stored::kLargestNumber);
    }
    for (int design = 0; design < PlayerData::kMaxDesigns; ++design)
        player().setDIYDressString({INT_MIN, INT_MIN, INT_MIN}, false);
    player().setMatchMessageKey("matchNo015");
    launch();

    const Store::Budget budget = stored::budget();
    sqlite3* database = nullptr;
    sqlite3_open(saveFolder.path("store.db").c_str(), &database);
    sqlite3_stmt* row = nullptr;
    // For text, length() counts characters. The cast to BLOB makes it count bytes, which differs
    // for the shop's name.
    sqlite3_prepare_v2(database, "SELECT key, length(CAST(value AS BLOB)), typeof(value) FROM kv", -1, &row, nullptr);
    int rows = 0;
    while (sqlite3_step(row) == SQLITE_ROW) {
        ++rows;
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const auto bytes = static_cast<std::size_t>(sqlite3_column_int64(row, 1));
        ASSERT_TRUE(budget.contains(key)) << key;
        // A value may fill at most a quarter of its budget: 100 bytes need a budget of at least
        // 400.
        EXPECT_LE(4 * bytes, budget.at(key)) << key;
        EXPECT_TRUE(store().has(key)) << key;
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    // Without this the loop would pass just as well on an empty table, having checked nothing.
    EXPECT_GT(rows, 20);
    EXPECT_EQ(player().getPlayerMallName(), name);
}

}  // namespace
