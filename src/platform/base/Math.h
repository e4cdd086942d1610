#pragma once
// Small value types for positions, rotations and colours, and the few numeric helpers
// the engine needs. Column vectors, right-handed; rotations are unit quaternions.
#include <cmath>
#include <algorithm>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const { float l = length(); return l > 1e-12f ? *this / l : Vec3{}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Shortens v to maxLength if it is longer, keeping its direction.
inline Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    float l = v.length();
    return (l > maxLength && l > 0) ? v * (maxLength / l) : v;
}

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    static Quat angleAxis(float degrees, Vec3 axis) { return aboutUnitAxis(degrees, axis.normalized()); }
    // angleAxis about an axis already of unit length: the same numbers without normalising it.
    static Quat aboutUnitAxis(float degrees, Vec3 a) {
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Euler angles in degrees, applied z first, then x, then y (the usual editor order).
    static Quat euler(float xDeg, float yDeg, float zDeg) {
        return aboutUnitAxis(yDeg, {0, 1, 0}) * aboutUnitAxis(xDeg, {1, 0, 0}) * aboutUnitAxis(zDeg, {0, 0, 1});
    }
    static Quat euler(Vec3 d) { return euler(d.x, d.y, d.z); }
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    Quat normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 0 ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    constexpr bool operator==(const Quat&) const = default;
    // Euler angles in degrees in the order of euler(): the inverse of euler().
    Vec3 eulerAngles() const;
};
inline constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// The angle in degrees of the rotation that turns a into b.
inline float Angle(Quat a, Quat b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// 4x4 matrix, column-major (m[col*4 + row]), as OpenGL expects.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scaling(Vec3 s);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 ortho(float left, float right, float bottom, float top, float near, float far);
    static Mat4 perspective(float fovyDeg, float aspect, float near, float far);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;  // with perspective divide
    Vec3 transformVector(Vec3 v) const;
    Mat4 inverse() const;
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

// Rounds to the nearest whole number; a half goes to the even neighbour (2.5 -> 2, -0.5 -> 0).
inline float RoundHalfEven(float v) { return std::nearbyint(v); }  // default FE_TONEAREST
inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// One step of a critically damped approach from current towards target, with velocity
// state `velocity` (updated), smoothing time `smoothTime` and step `deltaTime`; no speed limit.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
