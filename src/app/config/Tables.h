#pragma once

#include <string>

#include "app/config/ConfigDataTemplate.h"

// The row types of the files under "configXml/". A field has the name of its column, misspellings included.
//
//     const int price = ConfigDataTemplateXml<MiniGameGoldAndExp>::require("spa").playAgainGold;

/// Gold and experience paid together.
struct Reward {
    int gold = 0;
    int exp = 0;
};

/// How a customer looks when she arrives, and what is said. Keys: "customer%03i" from 1 without gaps, and
/// "matchModelDefault" for the competition doll.
struct InitModelState {
    static void InitData();

    std::string Key;
    int skin = 0, hair = 0, hairColor = 0, eye = 0, lip = 0, earrings = 0, necklace = 0;
    int dress = 0, tiara = 0, veil = 0, shoe = 0, glove = 0, handFlowers = 0, DIYDress = 0;
    std::string customerTalk;
    std::string mallPeopleTalk;  ///< The host's answer.
};

/// What it takes to rise from a level, and what that pays. Keys: "level%03i".
struct LevelUpExpCount {
    static void InitData();

    std::string Key;
    int expCount = 0;
    int goldCount = 0;
};

/// A competition on offer. Keys: "match%03i:%01i" of its number and style.
struct MatchMeassage {
    static void InitData();

    /// What tiers 0 to 4 win; nothing for any other.
    Reward rewardOfTier(int tier) const;
    std::string titleOfTier(int tier) const;

    std::string Key;
    int matchStyle = 0, levelNeed = 0, matchStyleIcon = 0;
    std::string title, titleBig, message;
    int getGoldCount0 = 0, getExpCount0 = 0, getGoldCount1 = 0, getExpCount1 = 0, getGoldCount2 = 0, getExpCount2 = 0;
    int getGoldCount3 = 0, getExpCount3 = 0, getGoldCount4 = 0, getExpCount4 = 0;
    std::string getTitle0, getTitle1, getTitle2, getTitle3, getTitle4;
};

/// A text that the player sees. Keys: "group:item".
struct MessageTemplate {
    static void InitData();

    /// The text of a key in the current language; empty, and logged, when there is none.
    static std::string text(const std::string& key);

    std::string Key;
    std::string Text;
};

/// Prices and rewards. Keys: "spa", "hair", "nail", "makeup", "dressup", "allTaskGame" and "match%03i".
struct MiniGameGoldAndExp {
    static void InitData();

    /// What tiers 0 to 3 pay; nothing for any other.
    Reward rewardOfTier(int tier) const;

    std::string Key;
    int playAgainGold = 0;
    int addGoldWithStar000 = 0, addGoldWithStar001 = 0, addGoldWithStar002 = 0, addGoldWithStar003 = 0;
    int addExpWithStar000 = 0, addExpWithStar001 = 0, addExpWithStar002 = 0, addExpWithStar003 = 0;
    int matchFullScore = 0;  ///< The score that counts as full marks in a competition.
};

/// A customer's wish. Keys: "task%03i".
struct PlayerTask {
    static void InitData();

    std::string Key;
    int hair = 0, hairColor = 0, eye = 0, shadow = 0, lip = 0, earrings = 0, necklace = 0;
    int dress = 0, tiara = 0, veil = 0, shoe = 0, glove = 0, handFlowers = 0;
    int nailStyle = 0, nailPolish = 0, nailDecorate = 0, nailRing = 0;
};

/// The tools of one spa treatment. Keys: "spa%03i".
struct SpaToolSequence {
    static void InitData();

    std::string Key;
    std::string spaSequence;  ///< In order of use, joined by "#".
};

/// The columns of both tool tables. Keys: the tools' own, such as "hairStyle003".
struct ToolRow {
    std::string Key;
    std::string toolName;
    int toolState = 0;  ///< The lock type.
    int initCount = 0, buyWithGold = 0, buyWithCount = 0, toolBaseScore = 0;
    float styleByNormal = 0, styleByLovely = 0, styleByDark = 0, styleByNature = 0;
};

/// The table that prices and competition scores are read from.
struct ToolInitCountAndBuyGold : ToolRow {
    static void InitData();
};

/// The table that lock types are read from.
struct ToolInitCountAndBuyGoldForMoreGerFree : ToolRow {
    static void InitData();
};
