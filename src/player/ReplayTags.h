#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}
class DQSprite;

/// The price tags on the buttons of games that cost gold to play again, on the task card and in a competition.
namespace ReplayTags {

/// After a pause, swings one of the visible tags, picked at random, and then calls back. With none it does neither.
void swingOne(std::vector<engine::Node*> tags, const std::function<void()>& onSwung);
/// Gives the button its free look in a puff of stars, and shrinks its tag away. The tag may be null.
void showAsPaid(DQSprite* button, engine::Node* tag);

}  // namespace ReplayTags
