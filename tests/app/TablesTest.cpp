/*
 * Checks how the XML tables are read and when they are loaded again. XmlTable turns one file into
 * rows of text cells that are converted on request, and the templates above it hold typed rows for
 * the current language. Setting a language with a different name triggers the reload, so the tests
 * write their files first and call speak afterwards. Damaged or absent data reads as zero or empty
 * and is named in the log.
 */
#include "app/config/Tables.h"

#include <climits>

#include "app/config/CommonTemplate.h"
#include "app/config/XmlTable.h"
#include "engine/platform/Language.h"
#include "support/EngineTest.h"

using engine::Language;

namespace {

class Tables : public EngineTest {
protected:
    static void speak(Language language) {
        ConfigLanguageSetting::instance()->setCurLanguage(static_cast<int>(language));
    }
};

TEST_F(Tables, CellsAreReadForgivinglyAndTheFirstRowOfAKeyWins) {
    // The element before XML_TABLE, the row without attributes and the second row with the id "k"
    // must all be left out. The names of the row elements do not matter.
    scratch.write("t.xml",
                  R"(<other/><XML_TABLE><row/><a id="k" n=" 12abc" f="0.25" t="x &amp; y" yes="true" no="True"/>
                              <b id="k" n="99"/></XML_TABLE>)");
    XmlTable table;
    table.parse("t.xml");
    ASSERT_EQ(table.queryAttributes().size(), 1);
    const XmlTableAttributes& row = *table.queryAttribute("k");
    // Leading blanks are skipped and reading stops at the first character that is no digit.
    EXPECT_EQ(row.convertToInt("n"), 12);
    EXPECT_EQ(row.convertToInt("absent"), 0);
    EXPECT_EQ(row.convertToFloat("f"), 0.25f);
    EXPECT_EQ(row.convertToString("t"), "x & y");
    // The word "true" counts, and so does a number other than 0, as in " 12abc". "True" with a
    // capital does not.
    EXPECT_TRUE(row.convertToBool("yes") && row.convertToBool("n"));
    EXPECT_FALSE(row.convertToBool("no"));
}

TEST_F(Tables, ANumberBeyondAnIntIsNamedAsDamagedAndReadsAsAMissingOne) {
    // A caller subtracts 1 from the least and adds 1 to the most.
    scratch.write("t.xml", R"(<XML_TABLE><row id="k" most="2147483646" least="-2147483647" over="2147483648"
                              under="-2147483649" far="99999999999999999999999" top="2147483647"
                              bottom="-2147483648"/></XML_TABLE>)");
    XmlTable table;
    table.parse("t.xml");
    const XmlTableAttributes& row = *table.queryAttribute("k");
    // The two outermost int values are refused as well, so the accepted range ends one short of
    // each and the caller's step of 1 cannot overflow.
    EXPECT_EQ(row.convertToInt("most"), INT_MAX - 1);
    EXPECT_EQ(row.convertToInt("least"), INT_MIN + 1);
    EXPECT_FALSE(logged("damaged"));
    for (const char* beyond : {"over", "under", "far", "top", "bottom"}) {
        EXPECT_EQ(row.convertToInt(beyond), 0) << beyond;
        EXPECT_TRUE(logged("\"t.xml\" is damaged: row \"k\" has " + std::string(beyond) + "=")) << beyond;
        // As a truth value the cell still counts as true, although its number reads as 0.
        EXPECT_TRUE(row.convertToBool(beyond)) << beyond;
    }
}

TEST_F(Tables, ReloadOnlyWhenTheLanguagesNameChanges) {
    const auto greet = [this](const std::string& variant, const std::string& text) {
        scratch.write("configXml/MessageTemplate" + variant + ".xml",
                      R"(<XML_TABLE><row Key="a:hi" Text=")" + text + R"("/></XML_TABLE>)");
    };
    greet("", "hello");
    greet("_Korean", "안녕");
    speak(Language::Dutch);
    EXPECT_EQ(MessageTemplate::text("a:hi"), "hello");

    greet("", "changed");
    // Language 40 goes by the same name as Dutch here, so the changed file is not read and the old
    // text stays.
    speak(static_cast<Language>(40));
    EXPECT_EQ(MessageTemplate::text("a:hi"), "hello");
    speak(Language::Korean);
    EXPECT_EQ(MessageTemplate::text("a:hi"), "안녕");
    EXPECT_NE(ConfigDataTemplateXml<InitModelState>::get("customer001"), nullptr);
}

TEST_F(Tables, ADamagedFileIsLoggedAndItsRowsReadAsEmpty) {
    // The text breaks off inside a row, so not even level001 is usable.
    scratch.write("configXml/LevelUpExpCount.xml", R"(<XML_TABLE><row Key="level001" expCo)");
    speak(Language::Italian);
    EXPECT_EQ(ConfigDataTemplateXml<LevelUpExpCount>::get("level001"), nullptr);
    // get answers null for an absent row, while require answers an empty one and notes the key as
    // missing, after the file that was noted on loading.
    EXPECT_EQ(ConfigDataTemplateXml<LevelUpExpCount>::require("level001").expCount, 0);
    EXPECT_THAT(game.events().missing, testing::ElementsAre("configXml/LevelUpExpCount.xml", "level001"));
}

TEST_F(Tables, ARowMissingFromAWholeFileNamesTheFile) {
    // This file is well formed but empty, so the log has to blame the row and say where it was
    // looked for.
    scratch.write("configXml/LevelUpExpCount.xml", "<XML_TABLE>\n</XML_TABLE>");
    speak(Language::Italian);
    EXPECT_EQ(ConfigDataTemplateXml<LevelUpExpCount>::require("level012").expCount, 0);
    EXPECT_TRUE(logged(R"(there is no row "level012" in configXml/LevelUpExpCount.xml)"));
}

TEST_F(Tables, OnlyTheMailsOfTheCommonTableAreTranslated) {
    speak(Language::Korean);
    const std::string mail = CommonTemplate::valueOf(CommonTemplate::kShareMail);
    const std::string link = CommonTemplate::valueOf(CommonTemplate::kStoreLink);
    // Two parts between bars, the second with exactly one %s and no other percent sign.
    EXPECT_THAT(mail, testing::MatchesRegex(R"(\|[^|]+\|[^|%]*%s[^|%]*\|)"));

    speak(Language::Chinese);
    // The mail changes with the language, while the link and the number of rows stay as they are.
    EXPECT_NE(CommonTemplate::valueOf(CommonTemplate::kShareMail), mail);
    EXPECT_EQ(CommonTemplate::valueOf(CommonTemplate::kStoreLink), link);
    EXPECT_EQ(ConfigDataTemplate<CommonTemplate>::mapdata.size(), 15);
}

}  // namespace
