#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
class ProgressNode;
}  // namespace engine
class DQBase;
class DQLayerJson;
class DQSprite;

// What the bar, the dialogs and the screens all do to the named nodes of a layout. A null layout or label does
// nothing; a node that the layout lacks is reported and skipped.

void setLabelText(DQLayerJson* layout, std::string_view name, const std::string& text);
void setLabelNumber(DQLayerJson* layout, std::string_view name, int number);
/// Shows a text of the message table, in the current language.
void setLabelMessage(DQLayerJson* layout, std::string_view name, const std::string& messageKey);
void setNodeVisible(DQLayerJson* layout, std::string_view name, bool visible);
/// For a click handler that needs neither the node nor the touch. Answers the node, or null.
DQBase* setNodeOnClick(DQLayerJson* layout, std::string_view name, const std::function<void()>& onClick);

/// Plays a particle file once at the node's place, just in front of it. A null node does nothing.
void playParticleOver(engine::Node* node, const std::string& file);

/// 0 when the text does not start with a number.
int shownNumber(const engine::Label* label);
/// Counts from the number shown to `target` in ten steps of a tenth of a second, in place of the label's actions.
void countInTenSteps(engine::Label* label, int target);

/// Hides the named sprite, and puts in its place an empty bar that fills with its picture from the left.
engine::ProgressNode* replaceWithProgressBar(DQLayerJson* layout, std::string_view name);
engine::ProgressNode* replaceWithProgressBar(DQSprite* picture);
