#include <cmath>

#include "bridge/DQUtils.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

const View& view() { return Director::instance().view(); }

int toPixel(int point, float viewportOffset, DQAlignment alignment) {
    float pixel = view().getScale() * static_cast<float>(point) + viewportOffset;
    if (alignment == DQAlignment::NoOffset) pixel -= viewportOffset;
    if (alignment == DQAlignment::OffsetTwice) pixel += viewportOffset;
    return static_cast<int>(pixel);
}

}  // namespace

// ---- Design points and screen pixels. The view scales both axes alike. ----

int DQUtils::design2RuntimeX(int x, DQAlignment alignment) {
    return toPixel(x, view().getViewport().minX(), alignment);
}

int DQUtils::design2RuntimeY(int y, DQAlignment alignment) {
    return toPixel(y, view().getViewport().minY(), alignment);
}

int DQUtils::design2RuntimeW(int width) { return static_cast<int>(view().getScale() * static_cast<float>(width)); }

int DQUtils::design2RuntimeH(int height) { return design2RuntimeW(height); }

float DQUtils::runtime2DesignW(int width) { return static_cast<float>(width) / view().getScale(); }

float DQUtils::runtime2DesignH(int height) { return runtime2DesignW(height); }

// ---- Angles and rectangles ----

float DQUtils::twoPointRadian(Vec2 p, Vec2 q) {
    const Vec2 way = p - q;
    if (way.y == 0) return 0;
    return way.x == 0 ? kPi / 2 : std::atan(way.y / way.x);
}

float DQUtils::twoPointRadianNormal(Vec2 p, Vec2 q) {
    const float slope = twoPointRadian(p, q);
    if (p.x > q.x) return slope < 0 ? slope + 2 * kPi : slope;
    const bool straightUp = p.x == q.x && p.y > q.y;
    return straightUp ? slope : slope + kPi;
}

float DQUtils::twoPointDegreeNormal(Vec2 p, Vec2 q) { return radianToDegree(twoPointRadianNormal(p, q)); }

float DQUtils::subDegree(float a, float b) {
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

Rect& DQUtils::zoomRect(Rect& rect, float factor) {
    rect.origin -= rect.size.middle() * (factor - 1);
    rect.size = rect.size * factor;
    return rect;
}

// ---- Point lists ----

DQUtils::PointArray* DQUtils::clonePointArray(const PointArray* points) {
    auto* copies = new PointArray;
    for (const Vec2* point : *points) copies->push_back(new Vec2(*point));
    return copies;
}

void DQUtils::clearPointArray(PointArray* points) {
    for (const Vec2* point : *points) delete point;
    points->clear();
}

void DQUtils::releasePointArray(PointArray* points) {
    clearPointArray(points);
    delete points;
}
