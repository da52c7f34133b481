/*
 * Turns lines and curves into rows of stamps. Each shape is cut into short targets for
 * stampTowards, which measures on from lastStamp_ and has stamp draw the sprite. drawDepth_
 * decides where a line starts: the outermost bracket forgets lastStamp_, nested ones keep it. A
 * continuous line holds one bracket open from beginDrawContinuousLine to endDrawContinuousLine, so
 * the pieces drawn in between join with even spacing.
 */
#include "framework/paint/DQPen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "bridge/DQUtils.h"
#include "engine/action/Easing.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "framework/paint/DQCanvas.h"
#include "framework/paint/Strokes.h"

using namespace engine;

namespace {

constexpr int kPointsPerCurveSample = 4;
constexpr int kRandomHeadingRange = 10;

// Between coordinates of 1 or more, different floats lie at least FLT_EPSILON apart, so there only
// equal values pass.
bool coincide(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < FLT_EPSILON && std::abs(a.y - b.y) < FLT_EPSILON; }

}  // namespace

DQPen* DQPen::create(const std::string& file) { return makeAndInit<DQPen>(file); }

bool DQPen::init(const std::string& file) {
    fileName_ = file;
    stamp_ = DQPenSprite::create(file);
    setAnchorPoint(kAnchorMiddle);
    // A null stamp makes init fail; the other methods use stamp_ without checking it.
    return stamp_;
}

DQPen* DQPen::clone() const {
    DQPen* copy = create(fileName_);
    if (!copy) return nullptr;
    copy->setPenSize(getPenSize());
    // Has to follow setPenSize, which narrows the range to a single size.
    copy->setRandomPenSize(smallest_, largest_);
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(drawStep_);
    return copy;
}

// ---- Lines and curves ----

void DQPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    // `from` counts only while there is no last stamp. Later in a continuous line the stroke goes
    // on from lastStamp_, wherever `from` lies.
    stampTowards(from, to);
    endDraw();
}

void DQPen::drawBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    // The legs between the control points are never shorter than the curve, so the samples are
    // close enough. Legs of 30 in all give 7 samples; below 4 there are none, and the curve
    // becomes a straight line to its end.
    const float legs =
        start.distanceTo(firstControl) + firstControl.distanceTo(secondControl) + secondControl.distanceTo(end);
    const int samples = static_cast<int>(legs) / kPointsPerCurveSample;

    beginDraw();
    float t = 0;
    for (int sample = 0; sample < samples; ++sample) {
        stampTowards(start, cubicBezier(start, firstControl, secondControl, end, t));
        t += 1 / static_cast<float>(samples);
    }
    // The loop stops one sample short of t = 1, so the end is aimed at exactly, free of the
    // rounding summed up in t.
    stampTowards(start, end);
    endDraw();
}

void DQPen::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) {
    // The same curve raised to a cubic: from (0, 0) by (30, 60) to (60, 0), the controls become
    // (20, 40) and (40, 40).
    const Vec2 firstControl = start + (control - start) * 2 / 3;
    // Named with its class to bypass the override in DQPenDouble, which would draw the inner pen
    // here and then once more from its own drawQuadraticBezier.
    DQPen::drawBezier(start, firstControl, firstControl + (end - start) / 3, end);
}

void DQPen::drawSmoothLine(const std::vector<Vec2>& points, float smoothness) {
    if (points.empty()) return;
    if (points.size() < 3) return drawLine(points.front(), points.back());

    const std::size_t last = points.size() - 1;
    const bool closed = coincide(points.front(), points.back());
    const auto handles = [&](std::size_t index) {
        // Reached only for a closed curve, whose first and last points are one corner. For A, B,
        // C, A its neighbours are C and B.
        if (index == 0 || index == last) return strokes::handlesAt(points[last - 1], points[0], points[1], smoothness);
        return strokes::handlesAt(points[index - 1], points[index], points[index + 1], smoothness);
    };

    for (std::size_t index = 0; index < last; ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[index + 1];
        // The ends of an open curve have a neighbour on one side only, so their pieces take the
        // single handle of the inner point and are quadratic. With four points, just the middle
        // piece is cubic.
        if (!closed && index == 0)
            drawQuadraticBezier(from, handles(1).incoming, to);
        else if (!closed && index + 1 == last)
            drawQuadraticBezier(from, handles(index).outgoing, to);
        else
            drawBezier(from, handles(index).outgoing, handles(index + 1).incoming, to);
    }
}

/// Stamps every step from the last stamp on. What is short of a step carries over to the next call.
void DQPen::stampTowards(Vec2 lineStart, Vec2 target) {
    // An auto-rotating pen cannot stamp the start yet, as it has no direction to turn to.
    const bool stampsStart = !lastStamp_ && !autoRotates_;
    const Vec2 start = lastStamp_.value_or(lineStart);
    const float distance = start.distanceTo(target);
    const auto step = static_cast<float>(drawStep_);

    // Too short for a step: lastStamp_ stays, so small moves add up. With a step of 10 and the
    // last stamp at 0, targets 4 and 8 draw nothing and 12 stamps at 10. As a step is at least 1,
    // this also keeps a zero distance from the division below.
    if (distance < step) {
        if (stampsStart) stamp(target, {});
        if (!lastStamp_) lastStamp_ = target;
        return;
    }
    Vec2 previous = start;
    // With a step of 10, a new line from 0 to 25 stamps at 0, 10 and 20. Going on to 32 starts
    // from 20 and stamps at 30.
    for (int steps = stampsStart ? 0 : 1; static_cast<float>(steps) * step <= distance; ++steps) {
        const Vec2 point = start + (target - start) * (static_cast<float>(steps) * step) / distance;
        // The first step supplies the direction for the start that was held back; the exchange
        // makes this happen once.
        if (std::exchange(awaitsHeading_, false)) stamp(start, point - start);
        stamp(point, point - std::exchange(previous, point));
    }
    lastStamp_ = previous;
}

void DQPen::stamp(Vec2 position, Vec2 heading) {
    ++batchIndex_;
    stamp_->setPosition(position);

    if (randomColors_)
        setPenColor(getPenRandomColor());
    else if (smoothColors_)
        setPenColor(getNextSmoothPenColor());

    if (rotatesAtRandom_)
        setPenRotate(static_cast<float>(randomDegrees_ - DQUtils::randomInt(2 * randomDegrees_)));
    else if (autoRotates_)
        setPenRotate(-DQUtils::twoPointDegreeNormal(heading, {}));

    // Left alone for a fixed size, which setPenSize has already given the sprite.
    if (smallest_ != largest_) stamp_->setScale(Random::shared().between(smallest_, largest_));
    stamp_->visit(Director::instance().renderer(), {});
}

// ---- Brackets ----

void DQPen::beginDrawContinuousLine() {
    awaitsHeading_ = autoRotates_;
    continuous_ = true;
    // Starting from 0 makes beginDrawStep forget the last stamp. The depth then stays at 1, so the
    // brackets of each piece are nested and keep it.
    drawDepth_ = 0;
    beginDrawStep();
}

void DQPen::endDrawContinuousLine() {
    // A tap never had a direction, so its one stamp gets a random one.
    if (std::exchange(awaitsHeading_, false) && lastStamp_) {
        const int across = DQUtils::randomInt(kRandomHeadingRange);
        const int up = DQUtils::randomInt(kRandomHeadingRange);
        // continuous_ is still set, so this opens the line's own texture if there is one, and the
        // open bracket preserves lastStamp_.
        beginDraw();
        stamp(*lastStamp_, {across, up});
        endDraw();
    }
    // The exchange keeps a repeated call from lowering the depth twice.
    if (std::exchange(continuous_, false)) endDrawStep();
}

void DQPen::beginDraw() {
    if (drawsIntoLineRender()) DQCanvas::openForDrawing(*lineRender_);
    beginDrawStep();
}

void DQPen::endDraw() {
    if (drawsIntoLineRender()) DQCanvas::closeAfterDrawing(*lineRender_);
    endDrawStep();
}

void DQPen::beginDrawStep() {
    if (drawDepth_++ == 0) lastStamp_.reset();
}

// ---- The stamp ----

void DQPen::setDrawStep(int step) {
    // A step of 0 would keep the loop in stampTowards from ever ending.
    if (step > 0) drawStep_ = step;
}

void DQPen::setPenSize(float scale) {
    smallest_ = largest_ = scale;
    stamp_->setScale(scale);
}

void DQPen::setRandomPenSize(float smallest, float largest) {
    smallest_ = smallest;
    largest_ = largest;
    // stamp() does not touch the scale when both bounds are equal, so it is set here; otherwise
    // the last random size would remain.
    if (smallest == largest) setPenSize(smallest);
}

int DQPen::getPenTextureSize() const {
    const Size size = stamp_->getContentSize() * stamp_->getScale();
    return static_cast<int>(std::max(size.width, size.height));
}

void DQPen::setRandomPenRotate(bool rotates, int degrees) {
    rotatesAtRandom_ = rotates;
    randomDegrees_ = degrees;
}
