/*
 * Turns the XML table files into typed rows. A row type's `InitData` gives `load` a file name and
 * any languages that have a file of their own; `load` parses the file and passes the cells to the
 * `readColumns` overload for that type, which fills the fields through `read`. Table lookups call
 * `InitData` first, so it returns early while the table is current. The tier methods at the end
 * work on a row that is already loaded.
 */
#include "app/config/Tables.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/config/XmlTable.h"

namespace {

using Cells = XmlTableAttributes;

// The field's type picks the conversion, so changing an int field to a float in the header also
// drops the range check and its log line.
void read(const Cells& cells, const char* column, int& field) { field = cells.convertToInt(column); }
void read(const Cells& cells, const char* column, float& field) { field = cells.convertToFloat(column); }
void read(const Cells& cells, const char* column, std::string& field) { field = cells.convertToString(column); }

// A column that the file lacks reads as 0 or as empty text without a log line, so a column renamed
// on one side alone goes unnoticed.
void readColumns(const Cells& cells, InitModelState& row) {
    read(cells, "skin", row.skin);
    read(cells, "hair", row.hair);
    read(cells, "hairColor", row.hairColor);
    read(cells, "eye", row.eye);
    read(cells, "lip", row.lip);
    read(cells, "earrings", row.earrings);
    read(cells, "necklace", row.necklace);
    read(cells, "dress", row.dress);
    read(cells, "tiara", row.tiara);
    read(cells, "veil", row.veil);
    read(cells, "shoe", row.shoe);
    read(cells, "glove", row.glove);
    read(cells, "handFlowers", row.handFlowers);
    read(cells, "DIYDress", row.DIYDress);
    read(cells, "customerTalk", row.customerTalk);
    read(cells, "mallPeopleTalk", row.mallPeopleTalk);
}

void readColumns(const Cells& cells, LevelUpExpCount& row) {
    read(cells, "expCount", row.expCount);
    read(cells, "goldCount", row.goldCount);
}

// The columns numbered 0 to 4 are the tiers of `rewardOfTier` and `titleOfTier`.
void readColumns(const Cells& cells, MatchMeassage& row) {
    read(cells, "matchStyle", row.matchStyle);
    read(cells, "levelNeed", row.levelNeed);
    read(cells, "matchStyleIcon", row.matchStyleIcon);
    read(cells, "title", row.title);
    read(cells, "titleBig", row.titleBig);
    read(cells, "message", row.message);
    read(cells, "getGoldCount0", row.getGoldCount0);
    read(cells, "getExpCount0", row.getExpCount0);
    read(cells, "getGoldCount1", row.getGoldCount1);
    read(cells, "getExpCount1", row.getExpCount1);
    read(cells, "getGoldCount2", row.getGoldCount2);
    read(cells, "getExpCount2", row.getExpCount2);
    read(cells, "getGoldCount3", row.getGoldCount3);
    read(cells, "getExpCount3", row.getExpCount3);
    read(cells, "getGoldCount4", row.getGoldCount4);
    read(cells, "getExpCount4", row.getExpCount4);
    read(cells, "getTitle0", row.getTitle0);
    read(cells, "getTitle1", row.getTitle1);
    read(cells, "getTitle2", row.getTitle2);
    read(cells, "getTitle3", row.getTitle3);
    read(cells, "getTitle4", row.getTitle4);
}

void readColumns(const Cells& cells, MessageTemplate& row) { read(cells, "Text", row.Text); }

void readColumns(const Cells& cells, MiniGameGoldAndExp& row) {
    read(cells, "playAgainGold", row.playAgainGold);
    read(cells, "addGoldWithStar000", row.addGoldWithStar000);
    read(cells, "addGoldWithStar001", row.addGoldWithStar001);
    read(cells, "addGoldWithStar002", row.addGoldWithStar002);
    read(cells, "addGoldWithStar003", row.addGoldWithStar003);
    read(cells, "addExpWithStar000", row.addExpWithStar000);
    read(cells, "addExpWithStar001", row.addExpWithStar001);
    read(cells, "addExpWithStar002", row.addExpWithStar002);
    read(cells, "addExpWithStar003", row.addExpWithStar003);
    read(cells, "matchFullScore", row.matchFullScore);
}

void readColumns(const Cells& cells, PlayerTask& row) {
    read(cells, "hair", row.hair);
    read(cells, "hairColor", row.hairColor);
    read(cells, "eye", row.eye);
    read(cells, "shadow", row.shadow);
    read(cells, "lip", row.lip);
    read(cells, "earrings", row.earrings);
    read(cells, "necklace", row.necklace);
    read(cells, "dress", row.dress);
    read(cells, "tiara", row.tiara);
    read(cells, "veil", row.veil);
    read(cells, "shoe", row.shoe);
    read(cells, "glove", row.glove);
    read(cells, "handFlowers", row.handFlowers);
    read(cells, "nailStyle", row.nailStyle);
    read(cells, "nailPolish", row.nailPolish);
    read(cells, "nailDecorate", row.nailDecorate);
    read(cells, "nailRing", row.nailRing);
}

// The tools stay joined in one text here; splitting at "#" is left to the reader of the row.
void readColumns(const Cells& cells, SpaToolSequence& row) { read(cells, "spaSequence", row.spaSequence); }

// Takes the base type, so both tool tables are read by this one overload.
void readColumns(const Cells& cells, ToolRow& row) {
    read(cells, "toolName", row.toolName);
    read(cells, "toolState", row.toolState);
    read(cells, "initCount", row.initCount);
    read(cells, "buyWithGold", row.buyWithGold);
    read(cells, "buyWithCount", row.buyWithCount);
    read(cells, "toolBaseScore", row.toolBaseScore);
    read(cells, "styleByNormal", row.styleByNormal);
    read(cells, "styleByLovely", row.styleByLovely);
    read(cells, "styleByDark", row.styleByDark);
    read(cells, "styleByNature", row.styleByNature);
}

/// Brings a table up to date from "configXml/<name>.xml", or from the variant of a language that has one.
template <class Row>
void load(const char* name, std::initializer_list<std::string_view> translations = {}) {
    using Table = ConfigDataTemplateXml<Row>;
    // The table counts as loaded from here on, even if the file turns out to be missing: it then
    // stays empty until the language changes or `Release` is called.
    if (!Table::beginLoad()) return;

    const std::string& language = Table::lastLoadLanguage;
    const bool translated = std::ranges::count(translations, language) > 0;
    // Set after `beginLoad`, which clears it. In Korean, "MessageTemplate" gives
    // "configXml/MessageTemplate_Korean.xml"; in French, plain "configXml/MessageTemplate.xml".
    Table::sourceFile = std::string("configXml/") + name + (translated ? "_" + language : "") + ".xml";
    XmlTable file;
    file.parse(Table::sourceFile);
    for (const auto& [key, cells] : file.queryAttributes()) {
        Row row;
        // The row goes into the table under its "Key" attribute, whereas `XmlTable` has sorted out
        // duplicates by the first attribute, whatever its name.
        read(cells, "Key", row.Key);
        readColumns(cells, row);
        Table::insert(row);
    }
}

// A tier outside the array gives 0 or an empty text. With four tiers, 3 reads the last one, and 4
// or -1 gives nothing.
template <class T, std::size_t kTiers>
T ofTier(const std::array<T, kTiers>& tiers, int tier) {
    return tier >= 0 && tier < std::ssize(tiers) ? tiers[tier] : T{};
}

constexpr const char* kChinese = ConfigLanguageSetting::kChinese;
constexpr const char* kKorean = ConfigLanguageSetting::kKorean;

}  // namespace

// Name a language here just when its file exists, since `load` does not fall back to the plain
// file if the variant is missing.
void InitModelState::InitData() { load<InitModelState>("InitModelState", {kChinese}); }
void LevelUpExpCount::InitData() { load<LevelUpExpCount>("LevelUpExpCount"); }
void MatchMeassage::InitData() { load<MatchMeassage>("MatchMeassage", {kChinese}); }
void MessageTemplate::InitData() { load<MessageTemplate>("MessageTemplate", {kChinese, kKorean}); }
void MiniGameGoldAndExp::InitData() { load<MiniGameGoldAndExp>("MiniGameGoldAndExp"); }
void PlayerTask::InitData() { load<PlayerTask>("PlayerTask"); }
void SpaToolSequence::InitData() { load<SpaToolSequence>("SpaToolSequence"); }
void ToolInitCountAndBuyGold::InitData() { load<ToolInitCountAndBuyGold>("ToolInitCountAndBuyGold"); }
// Its own row type gives it a table apart from `ToolInitCountAndBuyGold`, though the columns are
// the same.
void ToolInitCountAndBuyGoldForMoreGerFree::InitData() {
    load<ToolInitCountAndBuyGoldForMoreGerFree>("ToolInitCountAndBuyGoldForMoreGerFree");
}

std::string MessageTemplate::text(const std::string& key) {
    return ConfigDataTemplateXml<MessageTemplate>::require(key).Text;
}

// Gold comes first, in the order of `Reward`'s fields. Tier 2 gives `getGoldCount2` and
// `getExpCount2`.
Reward MatchMeassage::rewardOfTier(int tier) const {
    return {ofTier(std::array{getGoldCount0, getGoldCount1, getGoldCount2, getGoldCount3, getGoldCount4}, tier),
            ofTier(std::array{getExpCount0, getExpCount1, getExpCount2, getExpCount3, getExpCount4}, tier)};
}

std::string MatchMeassage::titleOfTier(int tier) const {
    return ofTier(std::array{getTitle0, getTitle1, getTitle2, getTitle3, getTitle4}, tier);
}

// One tier fewer than a competition has: tier 4 pays nothing here.
Reward MiniGameGoldAndExp::rewardOfTier(int tier) const {
    return {ofTier(std::array{addGoldWithStar000, addGoldWithStar001, addGoldWithStar002, addGoldWithStar003}, tier),
            ofTier(std::array{addExpWithStar000, addExpWithStar001, addExpWithStar002, addExpWithStar003}, tier)};
}
