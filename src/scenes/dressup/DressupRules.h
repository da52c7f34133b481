#pragma once

#include <string>
#include <vector>

struct PlayerTask;

/// How dress-up is judged. A `look` is a doll's dress vector.
namespace DressupRules {

/// From 0 to 3. The dress weighs most and then the tiara; shoes do not count.
int starsFor(const std::vector<int>& look, const PlayerTask& wish);
/// The tool keys of all that a competition's judges look at. `design` holds the codes of the design she wears, if any.
std::vector<std::string> judgedTools(const std::vector<int>& look, const std::vector<int>& design);

}  // namespace DressupRules
