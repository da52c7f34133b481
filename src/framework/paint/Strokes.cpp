/*
 * Thins a trail of touch points to its ends and turns, and places the control points for a smooth
 * curve through a point. Both halves judge a corner by the angle between the directions to its two
 * neighbours.
 */
#include "framework/paint/Strokes.h"

#include <optional>

#include "bridge/DQUtils.h"

using engine::Vec2;

namespace strokes {
namespace {

// A run of points has turned once it is longer than this and has strayed by more than that.
constexpr float kShortestRun = 10;
constexpr float kTurnDegrees = 5;

constexpr float kHairpinDegrees = 15;
constexpr float kGentleDegrees = 135;
constexpr float kDegreesToFullTension = 90;
constexpr float kFullTension = 1.0f / 3;

float direction(Vec2 from, Vec2 to) { return DQUtils::twoPointDegreeNormal(to, from); }

/// 180 on a straight line, 0 where the stroke doubles back.
float cornerAngle(Vec2 before, Vec2 point, Vec2 after) {
    return DQUtils::subDegree(direction(point, before), direction(point, after));
}

/// The sharpest point between two indices; the later of the two when there is none.
std::size_t sharpestBetween(const std::vector<Vec2>& points, std::size_t first, std::size_t last) {
    std::size_t sharpest = last;
    std::optional<float> smallest;
    for (std::size_t index = first + 1; index < last; ++index) {
        const float angle = cornerAngle(points[index - 1], points[index], points[index + 1]);
        if (smallest && angle >= *smallest) continue;
        smallest = angle;
        sharpest = index;
    }
    return sharpest;
}

float tensionFor(float angle) {
    if (angle <= kHairpinDegrees) return 0;
    if (angle >= kGentleDegrees) return kFullTension;
    return (angle - kHairpinDegrees) / kDegreesToFullTension * kFullTension;
}

}  // namespace

// Trails too short to have a corner come back as they are, which also keeps front() and back() off
// an empty one.
std::vector<Vec2> keyPoints(const std::vector<Vec2>& touchPoints) {
    if (touchPoints.size() < 3) return touchPoints;

    std::vector<Vec2> keys{touchPoints.front()};
    std::size_t anchor = 0;
    float runLength = 0;
    for (std::size_t index = 1; index + 1 < touchPoints.size(); ++index) {
        runLength += touchPoints[index - 1].distanceTo(touchPoints[index]);
        const float strayed = DQUtils::subDegree(direction(touchPoints[anchor], touchPoints[index]),
                                                 direction(touchPoints[anchor], touchPoints[anchor + 1]));
        if (strayed <= kTurnDegrees || runLength <= kShortestRun) continue;

        // The turn is noticed only after the corner, so the search goes back over the run. For
        // (0,0), (10,0), (20,0), (20,10), (20,20) it is noticed at (20,10), and (20,0) is kept.
        keys.push_back(touchPoints[sharpestBetween(touchPoints, anchor + 1, index)]);
        anchor = index;
        runLength = 0;
    }
    keys.push_back(touchPoints.back());
    return keys;
}

Handles handlesAt(Vec2 before, Vec2 point, Vec2 after, float smoothness) {
    // Any smoothness other than 0 replaces the tension outright. At 0, a corner of 60 degrees gets
    // 45 / 90 of a third, one sixth.
    const float tension = smoothness != 0 ? smoothness : tensionFor(cornerAngle(before, point, after));
    const float way = before.distanceTo(point) + point.distanceTo(after);
    // Splits the tension by the lengths of the two sides. Points at x 0, 30 and 90 with a tension
    // of 1/3 put the handles at 20 and 50. Three equal points would divide by zero.
    const float incomingShare = way > 0 ? tension * before.distanceTo(point) / way : 0;
    const Vec2 along = after - before;
    return {point - along * incomingShare, point + along * (tension - incomingShare)};
}

}  // namespace strokes
