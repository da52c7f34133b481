/*
 * Checks how files are found, read and written, and how JSON and property lists are parsed from
 * them. Tests on the fixture lay out small files in a scratch folder and follow a name through the
 * search paths to its content or to a reported failure. The pack tests walk the built assets
 * instead and hold their sizes against the budgets the engine reads with. The parser tests work on
 * text in memory and need no files.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Image.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class FileAccess : public EngineTest {
protected:
    Files& files = Files::instance();
};

TEST_F(FileAccess, SearchPathsComeInOrderAndBeforeTheAssetFolder) {
    scratch.write("pack/title.txt", "plain");
    scratch.write("pack/only.txt", "only");
    scratch.write("pack/fr-fr/title.txt", "french");
    scratch.write("pack/ko-kr/title.txt", "korean");
    files.setAssetFolder(scratch.path("pack"));
    EXPECT_EQ(files.read("title.txt", Files::kMostTableBytes), "plain");

    files.addSearchPath("fr-fr");
    files.addSearchPath("ko-kr/");
    EXPECT_EQ(files.read("title.txt", Files::kMostTableBytes), "french");
    // Adding a path that is already known, now with true, moves it to the front: Korean wins over
    // French although French was added first.
    files.addSearchPath("ko-kr/", true);
    EXPECT_EQ(files.read("title.txt", Files::kMostTableBytes), "korean");
    EXPECT_EQ(files.fullPath("only.txt"), scratch.path("pack/only.txt"));

    // A folder exists but cannot be read as a file, so a caller may not take the first answer for
    // the second.
    EXPECT_TRUE(files.exists("fr-fr"));
    EXPECT_EQ(files.read("fr-fr", Files::kMostTableBytes), std::nullopt);
    // Letter case counts, and a leading slash makes the name an absolute path that is not looked
    // up in the search paths.
    for (const char* missing : {"", "Title.txt", "/title.txt"}) EXPECT_EQ(files.fullPath(missing), "") << missing;
}

TEST_F(FileAccess, AFailedWriteSaysSoAndLeavesTheOldFile) {
    const std::string path = files.writablePath() + "photo.png";
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(Files::write(path, bytes));
    EXPECT_FALSE(files.exists(path + ".part"));

    // A write goes to the name with .part first. A folder in that place makes it fail before the
    // old file is touched.
    ASSERT_TRUE(Files::createFolder(path + ".part"));
    EXPECT_FALSE(Files::write(path, "new"));
    EXPECT_TRUE(logged(path));
    EXPECT_EQ(files.read(path, Files::kMostTableBytes), bytes);
}

TEST_F(FileAccess, MissingAndDamagedDocumentsAreNamed) {
    scratch.write("cut.json", R"({"a": [1, )");
    scratch.write("cut.plist", "<plist><dict><key>a</key>");
    EXPECT_EQ(Json::load("cut.json"), nullptr);
    EXPECT_EQ(Json::load("none.json"), nullptr);
    EXPECT_TRUE(PropertyList::load("cut.plist").empty());
    EXPECT_TRUE(PropertyList::load("none.plist").empty());

    // Damaged and absent documents are reported alike, once each, in the order in which they were
    // loaded.
    EXPECT_THAT(game.events().missing, ElementsAre("cut.json", "none.json", "cut.plist", "none.plist"));
    for (const std::string& name : game.events().missing) EXPECT_TRUE(logged(name)) << name;
}

TEST_F(FileAccess, AFileIsReadUpToItsBudgetAndRefusedPastItWithItsLength) {
    const std::string path = scratch.write("budget.txt", std::string(1000, 'x'));
    // The budget itself is still allowed: 1000 bytes pass with 1000 and are refused with 999.
    EXPECT_EQ(files.read(path, 1000).value_or("").size(), 1000U);

    ReadFailure failure;
    EXPECT_EQ(files.read(path, 999, &failure), std::nullopt);
    EXPECT_EQ(failure.kind, ReadFailure::Kind::kTooLong);
    EXPECT_EQ(failure.why, "it is 1000 bytes long, more than 999");
    // The same failure object is used again, so the new kind must replace the old one.
    EXPECT_EQ(files.read(scratch.path("none.txt"), 999, &failure), std::nullopt);
    EXPECT_EQ(failure.kind, ReadFailure::Kind::kMissing);
}

TEST(PackBudgets, EveryFileOfThePackIsWellWithinItsKindsBudget) {
    const std::map<std::string, std::uintmax_t> budgets = {
        {".png", Files::kMostPictureBytes},        {".json", Files::kMostLayoutBytes},
        {".plist", Files::kMostPropertyListBytes}, {".xml", Files::kMostTableBytes},
        {".mp3", Files::kMostSoundBytes},          {".atlas", Files::kMostSkeletonBytes},
        {".fnt", Files::kMostBitmapFontBytes},     {".tmx", Files::kMostTileMapBytes},
        {".glb", Files::kMostModelBytes},          {".gltf", Files::kMostModelBytes},
        {".ttf", Files::kMostOutlineFontBytes},    {".ttc", Files::kMostOutlineFontBytes},
        {".otf", Files::kMostOutlineFontBytes},
    };
    int counted = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(paths::built("assets"))) {
        const auto budget = budgets.find(file.path().extension().string());
        if (!file.is_regular_file() || budget == budgets.end()) continue;
        // A file may take up a quarter of its budget at most, which leaves room for the pack to
        // grow before reading fails.
        EXPECT_LE(file.file_size() * 4, budget->second) << file.path();
        ++counted;
    }
    // Without a least count, a walk that found no files would pass without having checked
    // anything.
    EXPECT_GT(counted, 1000);
}

TEST(PackBudgets, EveryPictureOfThePackIsWellWithinThePixelsAPictureOfThePackMayHave) {
    // Its sides and its area stand at twice those of the pack's largest, or more.
    constexpr Image::Budget kBudget = Image::kPackBudget;
    // A PNG begins with 8 bytes of signature, then 4 of length and 4 of chunk name, so the width
    // stands at 16 and the height at 20. These 24 bytes are enough; no picture is decoded.
    constexpr std::size_t kHeaderBytes = 24, kWidthAt = 16, kHeightAt = 20;
    const auto bigEndian = [](const std::string& bytes, std::size_t at) {
        std::uint32_t number = 0;
        // The first byte weighs most: 0, 0, 4, 0 gives 4 * 256 = 1024. The cast keeps a byte above
        // 127 from turning negative and setting all the higher bits.
        for (std::size_t index = at; index < at + 4; ++index) number = number << 8 | std::uint8_t(bytes[index]);
        return number;
    };
    int counted = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(paths::built("assets"))) {
        if (!file.is_regular_file() || file.path().extension() != ".png") continue;
        std::string header(kHeaderBytes, '\0');
        std::ifstream(file.path(), std::ios::binary).read(header.data(), kHeaderBytes);
        ASSERT_TRUE(header.starts_with("\x89PNG")) << file.path();
        // Held in 64 bits, so that the area is not cut off: 65536 * 65536 would come out as 0 in
        // 32 bits.
        const std::uint64_t width = bigEndian(header, kWidthAt), height = bigEndian(header, kHeightAt);
        EXPECT_LE(2 * std::max(width, height), std::min(kBudget.width, kBudget.height)) << file.path();
        EXPECT_LE(2 * width * height, kBudget.pixels) << file.path();
        ++counted;
    }
    EXPECT_GT(counted, 1000);
}

TEST(JsonTree, KeepsOrderIgnoresCaseAndLetsTheFirstMemberWin) {
    const auto root = Json::parse(
        "\xEF\xBB\xBF"
        R"({"Size": {"X": -2.75, "x": 9}, "b": [1, "\uAC00", null], "on": true, "one": 1,
                                      "big": 1e30})");
    ASSERT_NE(root, nullptr);

    std::vector<std::string> names;
    for (const Json& member : *root) names.push_back(member.name());
    EXPECT_THAT(names, ElementsAre("Size", "b", "on", "one", "big"));
    // Both "X" and "x" match, and the first one in the text gives the value. As a whole number,
    // -2.75 loses its fraction and becomes -2, not -3.
    EXPECT_EQ((*root)["size"].getFloat("x"), -2.75f);
    EXPECT_EQ((*root)["SIZE"].getInt("x"), -2);
    EXPECT_EQ((*root)["b"].at(1)->asString(), "가");
    EXPECT_EQ((*root)["b"].at(3), nullptr);
    // A missing member can be asked for members in turn, so a whole path needs one default at its
    // end and no checks between.
    EXPECT_EQ((*root)["no"]["such"].getInt("member", 7), 7);
    EXPECT_EQ(root->getString("one", "not text"), "not text");
    // 1e30 is far too large for an int; the result must at least not turn negative.
    EXPECT_GT(root->getInt("big"), 0);

    EXPECT_TRUE(root->getBool("on"));
    // A number is not a yes: the default of true serves for an absent member, not for one of
    // another kind. Text differs, as the check of getString above shows.
    EXPECT_FALSE(root->getBool("one", true));
    EXPECT_TRUE(root->getBool("absent", true));
}

TEST(JsonTree, RefusesWhatIsNotJsonAndWhatIsBottomless) {
    // The last text opens 100000 arrays, which would exhaust the stack of a parser that calls
    // itself for each level without a limit.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string(100000, '[')}) {
        std::string error;
        EXPECT_EQ(Json::parse(text, &error), nullptr);
        EXPECT_NE(error, "");
    }
}

TEST(PropertyLists, HoldEveryKindOfValue) {
    const std::optional<ValueMap> parsed = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>count</key><integer>-3</integer> <key>angle</key><real>1.5</real> <key>empty</key><string/>
        <key>list</key><array><true/><false/><dict><key>name</key><string>a &amp; b</string></dict></array>
        </dict></plist>)");
    ASSERT_TRUE(parsed);

    const Value root(*parsed);
    EXPECT_EQ(root["count"].asInt(), -3);
    EXPECT_EQ(root["angle"].asFloat(), 1.5f);
    // An empty element is still a text, not a missing value.
    EXPECT_EQ(root["empty"].kind(), Value::Kind::Text);
    const ValueList& list = root["list"].asList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].asBool());
    EXPECT_FALSE(list[1].asBool());
    EXPECT_EQ(list[2]["name"].asString(), "a & b");
}

}  // namespace
