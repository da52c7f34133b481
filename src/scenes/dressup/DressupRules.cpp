/*
 * Scores a finished look against the customer's wish and names the tools that a look consists of.
 * Both methods read the look by slot, without a bounds check, so it must hold an entry for each
 * slot in the tables. Looks hold item indices, while wishes and tool names hold numbers that are 1
 * higher.
 */
#include "scenes/dressup/DressupRules.h"

#include <algorithm>

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "player/ModelDressStyle.h"
#include "scenes/common/DressDesign.h"

using namespace engine;
using namespace ModelDressStyle;

namespace {

// Pairs a slot of the look with the wish's field for it, so that one loop can compare them all.
// The weights add up to 8.
struct Check {
    Slot slot;
    int PlayerTask::*wished;
    int weight;
};
constexpr Check kChecks[] = {{kDress, &PlayerTask::dress, 3},
                             {kGlove, &PlayerTask::glove, 1},
                             {kVeil, &PlayerTask::veil, 1},
                             {kTiara, &PlayerTask::tiara, 2},
                             {kHandFlowers, &PlayerTask::handFlowers, 1}};
/// The points that one, two and three stars take.
constexpr int kStarPoints[] = {2, 4, 7};

struct Family {
    const char* name;
    Slot slot;
};
constexpr Family kJudgedFamilies[] = {{"dressButtom", kDress}, {"glovesButtom", kGlove}, {"veilButtom", kVeil},
                                      {"tiaraButtom", kTiara}, {"shoeButtom", kShoe},    {"handFlower", kHandFlowers}};

}  // namespace

int DressupRules::starsFor(const std::vector<int>& look, const PlayerTask& wish) {
    int points = 0;
    for (const Check& check : kChecks) {
        const int worn = look[check.slot];
        const int wanted = wish.*check.wished - 1;
        // A wish of 0 becomes -1 and is met by an empty slot or by item 0.
        if (worn == wanted || (wanted < 0 && worn <= 0)) points += check.weight;
    }
    // Counts the thresholds reached: 5 points pass 2 and 4 but not 7, which makes two stars.
    return static_cast<int>(std::ranges::count_if(kStarPoints, [points](int needed) { return points >= needed; }));
}

// Negative entries are left out. Dress item 4 becomes "dressButtom005", and the parts of a design
// follow after the families.
std::vector<std::string> DressupRules::judgedTools(const std::vector<int>& look, const std::vector<int>& design) {
    std::vector<std::string> tools;
    for (const Family& family : kJudgedFamilies)
        if (const int item = look[family.slot]; item >= 0) tools.push_back(format("%s%03i", family.name, item + 1));
    for (std::size_t part = 0; part < std::min(design.size(), DressDesign::kPartKeys.size()); ++part)
        if (design[part] >= 0) tools.push_back(DressDesign::toolKeyOf(DressDesign::kPartKeys[part], design[part]));
    return tools;
}
