#pragma once

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) { return degrees * 0.017453292f; }
constexpr float toDegrees(float radians) { return radians * 57.29578f; }

/// The value a fraction `t` of the way from `from` to `to`.
template <class T>
constexpr T mix(T from, T to, float t) {
    return static_cast<T>(from + (to - from) * t);
}

/// A point or a direction; y points up. It is built from any two numbers, so `{x, 0}` needs no casts.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    requires requires(X a, Y b) { a * 1.0f + b * 1.0f; }
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction with length 1; the zero vector stays zero.
    Vec2 normalized() const;
};

inline constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires requires(W a, H b) { a * 1.0f + b * 1.0f; }
    constexpr Size(W wide, H high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The middle of a box of this size whose lower left corner is the origin.
    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

/// A box given by its lower left corner. One with a negative side contains nothing.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size sides) : origin(corner), size(sides) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return {midX(), midY()}; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    /// Touching counts as intersecting.
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
    /// The smallest box that holds both.
    Rect unitedWith(const Rect& other) const;
    /// The part that both cover; the zero box when they do not meet.
    Rect intersection(const Rect& other) const;
};

/// A 2D transform: x' = a x + c y + tx, y' = b x + d y + ty. The default is the identity.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    /// `outer * inner` applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool operator==(const Affine&) const = default;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounding box of the transformed box.
    Rect apply(const Rect& box) const;
    /// A transform that flattens everything (scale 0) has no inverse; it gets one that answers a far-away point, so
    /// that nothing is ever inside a node shrunk to nothing.
    Affine inverse() const;
};

}  // namespace engine
