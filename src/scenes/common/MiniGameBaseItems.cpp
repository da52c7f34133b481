#include <algorithm>
#include <cstdlib>

#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "scenes/common/MiniGameBase.h"

using namespace engine;

namespace {

constexpr std::size_t kToolNumberDigits = 2;

constexpr const char* kDesignerLayout = "game/json/p008_diy.json";
constexpr const char* kDressCanvas = "game/p008_diy/size005.png";
constexpr int kCodesPerStyle = 100;

struct DressPart {
    /// Which of a design's codes chooses its picture.
    std::size_t code;
    /// The node of the designer's layout that says where it sits.
    const char* place;
    const char* folder;
};

constexpr DressPart kDressParts[] = {{0, "modelDIYCoat", "game/p008_diy/coat/coat/"},
                                     {1, "modelDIYDress", "game/p008_diy/dress/dress/"},
                                     {2, "modelDIYDressDrUp", "game/p008_diy/dressDr/dressDrUp/"},
                                     {2, "modelDIYDressDrDown", "game/p008_diy/dressDr/dressDrDown/"}};

void sewOn(DQSprite* dress, const DressPart& part, int code, const Node* place) {
    const std::string file = format("%s%03i_%02i.png", part.folder, code / kCodesPerStyle + 1, code % kCodesPerStyle);
    DQSprite* sprite = place && GRUtils::isFileExists(file) ? DQSprite::create(file) : nullptr;
    if (!sprite) return;
    sprite->setPosition(place->getPosition());
    sprite->setScale(place->getScaleX(), place->getScaleY());
    dress->addChild(sprite, place->getLocalZOrder());
}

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

int MiniGameBase::getToolNoByToolName(std::string_view name) {
    const std::string digits(name.substr(name.size() - std::min(name.size(), kToolNumberDigits)));
    return std::atoi(digits.c_str());
}

float MiniGameBase::getToolMatchScore(const std::string& toolName, MatchStyle style) {
    const ToolRow& tool = ConfigDataTemplateXml<ToolInitCountAndBuyGold>::require(toolName);
    return static_cast<float>(tool.toolBaseScore) * weightOf(tool, style);
}

DQSprite* MiniGameBase::getDIYDressByDIYNo(int number) {
    const std::vector<PlayerData::Design> designs = PlayerData::getInstance()->getAllDIYDressIntVector();
    if (number < 0 || number >= static_cast<int>(designs.size())) return nullptr;

    DQSprite* dress = DQSprite::create(kDressCanvas);
    const DQLayerJson* layout = DQLayerJson::create(kDesignerLayout);
    if (!dress || !layout) return dress;

    const PlayerData::Design& design = designs[static_cast<std::size_t>(number)];
    for (const DressPart& part : kDressParts)
        if (part.code < design.size()) sewOn(dress, part, design[part.code], layout->getSubNode(part.place));
    return dress;
}
