/*
 * Turns a property list of Bezier nodes and curves into node lists, sampled points or chains of
 * move actions. All three readers start from readPathFile, which empties a curve with an index out
 * of range, so later steps can look nodes up directly. Results hold one entry per curve in file
 * order, and an unusable curve stays as an empty entry so that the others keep their positions.
 * The point reader is stricter: a length that isn't finite, or too many points in total, costs the
 * whole file.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bridge/DQUtils.h"
#include "bridge/WireText.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/PropertyList.h"

using namespace engine;

namespace {

/// Far more than a segment across any screen gives at any spacing that a scene uses.
constexpr int kMostSegmentPoints = 4096;
/// For all the curves of a file: the bouquets' path gives 82, and one segment at its bound still fits.
constexpr std::size_t kMostPathPoints = 4 * kMostSegmentPoints;

/// A curve: the nodes it passes through.
using NodeIndices = std::vector<int>;

struct PathFile {
    std::vector<DQBezierNode> nodes;
    std::vector<NodeIndices> curves;  ///< Every index names a node.
};

// The handles end up as the control points of a cubic, so they are positions in the same space as
// the node, not offsets from it.
DQBezierNode parseNode(const std::string& text) {
    std::vector<std::string> positions = wire::fields(text, '|');
    // Missing fields become empty text and extra ones are dropped, which keeps the three lookups
    // below in range.
    positions.resize(3);
    const auto position = [&](int index) {
        Vec2 point;
        DQUtils::parsePositionString(positions[index], point.x, point.y);
        return point;
    };
    return {.position = position(0), .incoming = position(1), .outgoing = position(2)};
}

PathFile readPathFile(const std::string& file) {
    const Value contents = PropertyList::load(file);
    PathFile path;
    for (const Value& entry : contents["points"].asList()) path.nodes.push_back(parseNode(entry.asString()));

    // Relies on the nodes being loaded first, as the range is taken from their count.
    const auto namesNode = [&](int index) { return index >= 0 && index < std::ssize(path.nodes); };
    for (const Value& entry : contents["curves"].asList()) {
        NodeIndices& curve = path.curves.emplace_back();
        DQUtils::parseIntString(entry.asString(), curve);
        // One bad index empties the whole curve but keeps its slot.
        if (!std::ranges::all_of(curve, namesNode)) curve.clear();
    }
    return path;
}

// Gives a placement and then one move per further entry, each lasting `duration`, so a curve of 4
// entries takes three times that.
std::vector<Ref<Action>> movesAlong(const NodeIndices& curve, const std::vector<DQBezierNode>& nodes, float duration,
                                    bool closed) {
    if (curve.empty()) return {};

    std::vector<Ref<Action>> moves{place(nodes[curve.front()].position)};
    for (size_t step = 1; step < curve.size(); ++step) {
        // The closing move ignores the index in the last entry and runs from the file's last node
        // to its first.
        const bool closing = closed && step + 1 == curve.size();
        // A move leaves by the handle of the file's previous entry, and the first entry has none.
        if (!closing && curve[step] == 0) return {};
        // The handle belongs to the node before the target in the file, not to the previous entry
        // of the curve. For {2, 5} the placement is at node 2, yet the move to node 5 leaves by
        // the outgoing handle of node 4. Both agree while indices rise by one.
        const DQBezierNode& from = closing ? nodes.back() : nodes[curve[step] - 1];
        const DQBezierNode& to = closing ? nodes.front() : nodes[curve[step]];
        moves.emplace_back(bezierTo(duration, from.outgoing, to.incoming, to.position));
    }
    return moves;
}

}  // namespace

std::vector<std::vector<DQBezierNode>> DQUtils::preReadBezierPlist(const std::string& file) {
    const PathFile path = readPathFile(file);
    std::vector<std::vector<DQBezierNode>> curves;
    for (const NodeIndices& curve : path.curves) {
        std::vector<DQBezierNode>& nodes = curves.emplace_back();
        for (const int index : curve) nodes.push_back(path.nodes[index]);
    }
    return curves;
}

std::vector<std::vector<Vec2>> DQUtils::readBezierPonitsFromPlist(const std::string& file, int spacing, int samples) {
    // Drops the curves already sampled as well, so callers get an empty outer list instead of a
    // partial path.
    const auto refuse = [&file](const std::string& why) {
        log("The path \"%s\" is damaged: %s", file.c_str(), why.c_str());
        reportMissing(file);
        return std::vector<std::vector<Vec2>>{};
    };

    std::vector<std::vector<Vec2>> curves;
    // Points of the finished curves, which makes the limit count for the file and not for each
    // curve.
    std::size_t earlierPoints = 0;
    for (const std::vector<DQBezierNode>& nodes : preReadBezierPlist(file)) {
        std::vector<Vec2>& points = curves.emplace_back();
        if (nodes.size() < 2) continue;

        for (size_t i = 1; i < nodes.size(); ++i) {
            const DQBezierNode& from = nodes[i - 1];
            const DQBezierNode& to = nodes[i];
            if (!getPointVector(points, from.position, from.outgoing, to.incoming, to.position, spacing, samples))
                return refuse("a curve of it has no finite length");
            // Counting the end point still to come.
            if (earlierPoints + points.size() + 1 > kMostPathPoints)
                return refuse(format("it gives more than %zu points", kMostPathPoints));
        }
        // Segments omit their end point because the next one starts there, so the last node has to
        // be added here.
        points.push_back(nodes.back().position);
        earlierPoints += points.size();
    }
    return curves;
}

// Appends to `points`, and leaves it untouched when it returns false. For a straight, evenly
// parametrised segment of length 100 with 10 samples, the outline stops at 90; a spacing of 20
// then gives 4.5, cut to 4 points, at 0, 25, 50 and 75.
bool DQUtils::getPointVector(std::vector<Vec2>& points, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples) {
    const auto sample = [&](int count, std::vector<Vec2>& into) {
        float t = 0;
        for (int i = 0; i < count; ++i, t += 1 / static_cast<float>(count)) {
            const float u = 1 - t;
            into.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
    };

    // The estimate leaves out the last stretch. Scenes pick points by index, so making it exact would move things.
    std::vector<Vec2> outline;
    // Two samples are the least that give a distance to add up.
    sample(std::max(samples, 2), outline);
    float length = 0;
    for (size_t i = 1; i < outline.size(); ++i) length += outline[i - 1].distanceTo(outline[i]);

    if (!std::isfinite(length)) return false;

    // A segment whose estimate is shorter than the spacing gives a count of 0 and adds no points.
    const float count = length / static_cast<float>(std::max(spacing, 1));
    // The cap is applied while the count is still a float, since converting one beyond the range
    // of int is undefined.
    sample(static_cast<int>(std::min(count, static_cast<float>(kMostSegmentPoints))), points);
    return true;
}

std::vector<std::vector<Ref<Action>>> DQUtils::readBezierActionPlist(const std::string& file, float duration,
                                                                     bool closed) {
    const PathFile path = readPathFile(file);
    std::vector<std::vector<Ref<Action>>> curves;
    curves.reserve(path.curves.size());
    for (const NodeIndices& curve : path.curves) curves.push_back(movesAlong(curve, path.nodes, duration, closed));
    return curves;
}
