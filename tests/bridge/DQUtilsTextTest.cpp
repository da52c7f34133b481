/*
 * Checks the text helpers of DQUtils: replacing, padding, splitting, reading short notations, and
 * building file names or taking them apart. The cases dwell on empty, malformed and oversized
 * input, where the results are least obvious. The helpers that parse fill variables of the caller,
 * so those tests also show what is left in them on bad input.
 */
#include "bridge/DQUtils.h"
#include "support/Matchers.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Texts = std::vector<std::string>;

TEST(Text, ReplaceAllRescansButAlwaysEnds) {
    EXPECT_EQ(DQUtils::replace("abab", "ab", "x"), "xab");
    // An empty pattern matches once, at the front; replaceAll below leaves the text alone instead.
    EXPECT_EQ(DQUtils::replace("abab", "", "x"), "xabab");
    // The text is searched again after each replacement: "aab" becomes "ab", and that becomes "b".
    EXPECT_EQ(DQUtils::replaceAll("aab", "ab", "b"), "b");
    // The replacement contains the pattern, so rescanning it would never end. Each original match
    // is replaced just once.
    EXPECT_EQ(DQUtils::replaceAll("%s and %s", "%s", "a%sb"), "a%sb and a%sb");
    EXPECT_EQ(DQUtils::replaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersArePaddedWithTheirSign) {
    EXPECT_EQ(DQUtils::stringAddInt("item", 7, 3), "item007");
    // The sign counts towards the width of 3, so one zero is left to add. A number wider than the
    // width is not cut.
    EXPECT_EQ(DQUtils::stringAddInt("item", -1, 3), "item-01");
    EXPECT_EQ(DQUtils::stringAddInt("", 1234, 3), "1234");
    EXPECT_EQ(DQUtils::stringAddInt("", 0, 0), "0");
}

TEST(Text, SplitTreatsARunOfSeparatorsAsOne) {
    const std::pair<const char*, Texts> cases[] = {{"a,,b,", {"kept", "a", "b"}},
                                                   {",a", {"kept", "", "a"}},
                                                   {"", {"kept", ""}},
                                                   {"a|b,c", {"kept", "a", "b", "c"}}};
    for (const auto& [text, expected] : cases) {
        // The entry already there shows that split appends and does not clear. A leading separator
        // gives an empty piece, a trailing one gives none.
        Texts items{"kept"};
        DQUtils::split(text, "|,", items);
        EXPECT_EQ(items, expected) << text;
    }
}

TEST(Text, ShortNotationsSurviveBadInput) {
    const std::pair<const char*, Vec2> positions[] = {
        {"{12.5, -3}", {12.5, -3}}, {"12,34", {2, 3}}, {"{1,2", {1, 0}}, {"{1 2}", {9, 9}}, {",", {0, 0}}};
    for (const auto& [text, expected] : positions) {
        // The first and last characters are dropped without a look at them, so "12,34" is read as
        // "2,3". Without a comma the point keeps its 9, 9.
        Vec2 point(9, 9);
        DQUtils::parsePositionCString(text, point.x, point.y);
        EXPECT_EQ(point, expected) << text;
    }

    const std::pair<const char*, std::vector<int>> lists[] = {
        {"1,22,-3", {1, 22, -3}}, {"", {}}, {"1,2,", {1, 2}}, {"1,,3", {1, 0}}, {",5", {0}}};
    for (const auto& [text, expected] : lists) {
        // Reading ends at the first empty piece, which counts as 0: "1,,3" gives 1 and 0, and the
        // 3 is never reached.
        std::vector<int> values;
        DQUtils::parseIntString(text, values);
        EXPECT_EQ(values, expected) << text;
    }

    // Each part wraps to a byte: 300 - 256 = 44, and -1 becomes 255. A fourth part is ignored, and
    // fewer than three give black.
    EXPECT_EQ(DQUtils::parseColorString("300|-1|7|9"), (Color3{44, 255, 7}));
    EXPECT_EQ(DQUtils::parseColorString("255|255"), kBlack);
}

TEST(FileNames, AreNumberedWithoutReadingTheirPartsAsAFormat) {
    EXPECT_EQ(DQUtils::createFileName("photo", 7, 3), "photo007.png");
    EXPECT_EQ(DQUtils::createFileName("%s", 7, 3, "%n.jpg"), "%s007%n.jpg");
    EXPECT_EQ(DQUtils::createFileNameSuffix("tile", 2, 15, 2), "tile02-15.png");

    const std::string prefix(200, 'f');
    // Two names, counted from 9 and padded to three digits. The caller owns the list and hands it
    // back with the same count.
    char** list = DQUtils::createFileList(prefix, 2, 9, 3);
    EXPECT_THAT(Texts(list, list + 2), ElementsAre(prefix + "009.png", prefix + "010.png"));
    DQUtils::deleteFileList(list, 2);
}

TEST(FileNames, SuffixesAndNumbersBelongToTheLastPartOfAPath) {
    // The cut runs from the suffix to the extension, so "_big" goes as well.
    EXPECT_EQ(DQUtils::removeFileSuffix("ui/btn_on_big.png", "_on"), "ui/btn.png");
    EXPECT_EQ(DQUtils::removeFileSuffix("a_on/btn.png", "_on"), "a_on/btn.png");
    EXPECT_EQ(DQUtils::removeFileSuffix("btn.png_on2", "_on"), "btn.png");
    EXPECT_EQ(DQUtils::removeFileSuffix("btn_on", "_on"), "btn_on");
    EXPECT_EQ(DQUtils::addFileSuffix("btn_on.png", "_on"), "btn_on.png");
    // A number already behind the suffix is replaced, not added to.
    EXPECT_EQ(DQUtils::addFileSuffix("a_2.png", "_", 3), "a_3.png");

    EXPECT_EQ(DQUtils::getFilePath("game/json/x.json"), "game/json/");
    EXPECT_EQ(DQUtils::getFilePath("x.json"), "");
    EXPECT_EQ(DQUtils::getFileNameNo("a/b/12.jpg"), 12);
    // A name without a folder in front gives -1, even though it is a number.
    EXPECT_EQ(DQUtils::getFileNameNo("12.png"), -1);
}

}  // namespace
