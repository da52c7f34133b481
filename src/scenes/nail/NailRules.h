#pragma once

#include <string>
#include <vector>

struct PlayerTask;

/// How a manicure is judged.
namespace NailRules {

constexpr int kNone = -1;

/// The numbers of the nail shapes, as tasks and the polish pictures know them.
enum Shape : int { kCircular = 1, kSquare = 2, kPointed = 3 };

/// What is on her hand. Items are numbered from 1.
struct Manicure {
    int shape = kNone;
    /// Only a finished coat counts.
    int polish = kNone;
    int decoration = kNone;
    /// The one on her ring finger.
    int ring = kNone;
    bool hasOtherRings = false;
};

/// From 0 to 3. Polish and decoration weigh a little more than shape and ring.
int starsFor(const Manicure& hand, const PlayerTask& wish);
/// The tool keys of all that a competition's judges look at.
std::vector<std::string> judgedTools(const Manicure& hand);

/// Keys of the tool table. A number that is no shape has the empty key.
std::string shapeKey(int shape);
std::string polishKey(int polish);
std::string decorationKey(int decoration);
std::string ringKey(int ring);

}  // namespace NailRules
