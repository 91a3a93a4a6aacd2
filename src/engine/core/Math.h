#pragma once
// Vectors and rotations with the rules game code expects of a game engine:
// y is up, distances in metres, angles of the public helpers in degrees.
// glm does the heavy lifting underneath.

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-35f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Wraps an angle in degrees to [0, 360).
inline float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r = 0.0f;
    return r;
}
// Critically damped approach of `current` to `target` (the common game-engine smoothing).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
}  // namespace Mathf

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit Vec3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 glm() const { return {x, y, z}; }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Shorter than 1e-5 normalises to zero, never to NaN.
    Vec3 normalized() const;
    void Normalize() { *this = normalized(); }
    // The same point on the ground (y = 0).
    Vec3 Flat() const { return {x, 0.0f, z}; }

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Approximate equality with the usual engine tolerance (squared distance < 1e-10).
    bool operator==(const Vec3& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vec3 Cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }
    static Vec3 Normalize(const Vec3& v) { return v.normalized(); }
    // Unsigned angle in degrees; 0 when either vector is (almost) zero.
    static float Angle(const Vec3& from, const Vec3& to);
    // Signed angle in degrees about `axis`.
    static float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
    static Vec3 Project(const Vec3& v, const Vec3& onNormal);
    static Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
    static Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
    static Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
    static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
    static Vec3 ClampMagnitude(const Vec3& v, float maxLength);
    static Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 Min(const Vec3& a, const Vec3& b);
    static Vec3 Max(const Vec3& a, const Vec3& b);
    static Vec3 Reflect(const Vec3& direction, const Vec3& normal);
    // Rotates v about the vertical axis by `degrees` (positive turns +z towards +x).
    static Vec3 RotateAboutY(const Vec3& v, float degrees);
};

inline Vec3 operator*(float s, const Vec3& v) { return v * s; }

struct Quat {
    // Stored as glm's (w, x, y, z); identity by default.
    glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};

    Quat() = default;
    explicit Quat(const glm::quat& g) : q(g) {}
    Quat(float x, float y, float z, float w) : q(w, x, y, z) {}

    static Quat identity() { return {}; }
    // Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quat AngleAxis(float degrees, const Vec3& axis);
    // Rotation whose forward (+z) looks along `forward` with `up` as the up hint.
    // A zero forward gives identity.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
    static Quat FromToRotation(const Vec3& from, const Vec3& to);
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    static Quat Lerp(const Quat& a, const Quat& b, float t);  // normalised linear
    static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
    static Quat Inverse(const Quat& r) { return Quat(glm::inverse(r.q)); }
    static float Dot(const Quat& a, const Quat& b);
    // Angle in degrees between two rotations; 0 when |dot| > 0.999999.
    static float Angle(const Quat& a, const Quat& b);

    // Euler angles in degrees, each normalised to [0, 360).
    Vec3 eulerAngles() const;
    Quat normalized() const { return Quat(glm::normalize(q)); }

    Quat operator*(const Quat& o) const { return Quat(q * o.q); }
    Vec3 operator*(const Vec3& v) const { return Vec3(q * v.glm()); }
    bool operator==(const Quat& o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(const Quat& o) const { return !(*this == o); }
};

}  // namespace engine
