/*
 * Lets screens work on a layout's nodes by name, where a missing layout or node makes the call do
 * nothing. Number and message setters both end in setLabelText. The rest animates a label's
 * number, places particles over a node, and swaps a picture for a progress bar.
 */
#include "player/LayoutHelpers.h"

#include <cstdlib>

#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

constexpr int kParticleLift = 10;
constexpr int kCountSteps = 10;
constexpr float kCountStepSeconds = 0.1f;

}  // namespace

void setLabelText(DQLayerJson* layout, std::string_view name, const std::string& text) {
    if (Label* label = layout ? layout->getSubLabel(name) : nullptr) label->setString(text);
}

void setLabelNumber(DQLayerJson* layout, std::string_view name, int number) {
    setLabelText(layout, name, std::to_string(number));
}

void setLabelMessage(DQLayerJson* layout, std::string_view name, const std::string& messageKey) {
    setLabelText(layout, name, MessageTemplate::text(messageKey));
}

void setNodeVisible(DQLayerJson* layout, std::string_view name, bool visible) {
    if (Node* node = layout ? layout->getSubNode(name) : nullptr) node->setVisible(visible);
}

DQBase* setNodeOnClick(DQLayerJson* layout, std::string_view name, const std::function<void()>& onClick) {
    DQBase* node = layout ? layout->getSubBase(name) : nullptr;
    // An empty callback leaves the node's present handler alone; the node is returned either way.
    if (node && onClick) node->setOnClick([onClick](Node*, DQTouchEvent*) { onClick(); });
    return node;
}

void playParticleOver(Node* node, const std::string& file) {
    if (node)
        GRUtils::playPartilce(file, node->getParent(), node->getPosition(), node->getLocalZOrder() + kParticleLift);
}

// Text that does not start with a number counts as 0.
int shownNumber(const Label* label) { return label ? std::atoi(label->getString().c_str()) : 0; }

void countInTenSteps(Label* label, int target) {
    if (!label) return;

    const int start = shownNumber(label);
    // Division drops the remainder: from 100 to 137 the step is 3, so the label shows 103, 106 and
    // so on to 127, and the last step sets 137 itself. A difference below ten gives step 0, and
    // the number changes only at the end.
    const int step = (target - start) / kCountSteps;
    std::vector<Action*> steps;
    for (int i = 1; i <= kCountSteps; ++i) {
        const int number = i < kCountSteps ? start + i * step : target;
        steps.push_back(call([label, number] { label->setString(std::to_string(number)); }));
        steps.push_back(delay(kCountStepSeconds));
    }
    // Stops a count still running, so two do not write to the label in turn; the new one starts
    // from the number shown now. Other actions on the label end too.
    label->stopAllActions();
    label->runAction(sequence(steps));
}

ProgressNode* replaceWithProgressBar(DQLayerJson* layout, std::string_view name) {
    return replaceWithProgressBar(layout ? layout->getSubSprite(name) : nullptr);
}

ProgressNode* replaceWithProgressBar(DQSprite* picture) {
    if (!picture) return nullptr;

    ProgressNode* bar = ProgressNode::create(picture);
    bar->setType(ProgressNode::Type::Bar);
    // With this midpoint and the change rate below, the bar fills from the left edge and keeps its
    // full height.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(picture->getPosition());
    picture->getParent()->addChild(bar, picture->getLocalZOrder());
    // The picture would otherwise show in full behind a partly filled bar.
    picture->setVisible(false);
    return bar;
}
