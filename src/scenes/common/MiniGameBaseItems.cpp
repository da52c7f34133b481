/*
 * Scores tools for match mode and builds the picture of a dress the player designed. A tool is
 * worth its base score times its weight for the match style; storeMatchPercentage adds up the
 * tools used and stores the sum in the player data as a percentage of the game's full score.
 */
#include <algorithm>
#include <cstdlib>

#include "app/config/Tables.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "scenes/common/DressDesign.h"
#include "scenes/common/MiniGameBase.h"
#include "scenes/common/MiniGameTaskFinishedLayer.h"

namespace {

constexpr std::size_t kToolNumberDigits = 2;

float weightOf(const ToolRow& tool, MatchStyle style) {
    switch (style) {
        case MatchStyle::Normal: return tool.styleByNormal;
        case MatchStyle::Lovely: return tool.styleByLovely;
        case MatchStyle::Dark: return tool.styleByDark;
        case MatchStyle::Nature: return tool.styleByNature;
        default: return 1;
    }
}

}  // namespace

// Reads the last two characters as a number, so "brush07" gives 7. A shorter name is read whole,
// and a name whose ending does not start with a number gives 0.
int MiniGameBase::getToolNoByToolName(std::string_view name) {
    const std::string digits(name.substr(name.size() - std::min(name.size(), kToolNumberDigits)));
    return std::atoi(digits.c_str());
}

float MiniGameBase::getToolMatchScore(const std::string& toolName, MatchStyle style) {
    const ToolRow& tool = ConfigDataTemplateXml<ToolInitCountAndBuyGold>::require(toolName);
    return static_cast<float>(tool.toolBaseScore) * weightOf(tool, style);
}

// A name listed twice counts twice. With a full score of 60, a sum of 45 is stored as 75, and a
// sum of 80 is capped at 100. A full score of 0 or less stores 0 instead of dividing by it.
void MiniGameBase::storeMatchPercentage(const std::vector<std::string>& toolNames) const {
    PlayerData* player = PlayerData::getInstance();
    float score = 0;
    for (const std::string& name : toolNames) score += getToolMatchScore(name, player->getMatchStyle());

    const std::string game = MiniGameTaskFinishedLayer::getGameNameByGameNumber(getGameNumber());
    const auto full = static_cast<float>(ConfigDataTemplateXml<MiniGameGoldAndExp>::require(game).matchFullScore);
    player->setMatchMiniGameScorePercentage(MiniGameTaskFinishedLayer::getMiniGameByGameNumber(getGameNumber()),
                                            full > 0 ? std::clamp(score / full * 100, 0.0f, 100.0f) : 0);
}

DQSprite* MiniGameBase::getDIYDressByDIYNo(int number) {
    const std::vector<PlayerData::Design> designs = PlayerData::getInstance()->getAllDIYDressIntVector();
    // Returns null for a number outside the list, so callers have to check the result.
    if (number < 0 || number >= static_cast<int>(designs.size())) return nullptr;

    DQSprite* dress = DQSprite::create(DressDesign::kFormPicture);
    DressDesign::sewOn(dress, designs[static_cast<std::size_t>(number)], DQLayerJson::create(DressDesign::kLayout));
    return dress;
}
