#pragma once

#include <array>
#include <string>
#include <vector>

struct PlayerTask;

/// How the make-up table's work is judged.
namespace MakeupRules {

/// The painted parts, in the order of `ModelPart::kMakeup`.
enum Part : int { kBlusher, kLip, kShadow, kLiner, kLash, kPartCount };

/// A tool number for each part, or `kNone`. Blusher, liner and lashes have one tool each, number 0.
using ByPart = std::array<int, kPartCount>;
inline constexpr int kNone = -1;
inline constexpr ByPart kUnpainted{kNone, kNone, kNone, kNone, kNone};

/// What the doll has on.
struct Look {
    /// Item indices, as in her dress vector.
    int eye = kNone;
    int earrings = kNone;
    int necklace = kNone;
    /// The tools that finished her painted parts.
    ByPart paint = kUnpainted;
};

/// 0 to 3. Each wish that is met earns three points, and blusher, liner and lashes one each.
int stars(const Look& look, const PlayerTask& task);
/// The tool table's keys of everything that she has on.
std::vector<std::string> toolKeys(const Look& look);

}  // namespace MakeupRules
