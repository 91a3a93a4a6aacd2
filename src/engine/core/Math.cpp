/*
 * Implements the longer vector, quaternion and smoothing helpers, with angles in degrees outside
 * and radians inside. Most direction-based functions go through Vec3::normalized, which returns an
 * exact zero for very short input, and they test for that zero to fall back to a harmless result.
 * Values passed to acos and asin are limited first, because rounding can push them just past 1 and
 * yield NaN. Euler and eulerAngles are a pair and must keep the same axis order.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

// Works like a critically damped spring whose velocity lives with the caller: pass the same
// currentVelocity variable on every call, since it is both read and updated.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed. The target is then moved to match, which is why the
    // real one is kept in originalTo for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        // Reached when the output has landed on or beyond the real target, seen from the start
        // side. The velocity becomes zero, and the deltaTime test avoids 0 / 0.
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vec3 Vec3::normalized() const {
    float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero();
}

float Vec3::Angle(const Vec3& from, const Vec3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float unsignedAngle = Angle(from, to);
    // Sign(0) is 1, so opposite vectors give +180. From +z to +x about up, the cross product is +y
    // and the result is +90.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

// Dividing by the squared length means onNormal need not be a unit vector. A zero normal gives
// zero, so ProjectOnPlane then returns v unchanged.
Vec3 Vec3::Project(const Vec3& v, const Vec3& onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vec3 Vec3::ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

Vec3 Vec3::Lerp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vec3 Vec3::LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

Vec3 Vec3::MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float dist = d.magnitude();
    // Landing exactly on the target prevents overshoot; the zero test also prevents a division by
    // zero when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Vec3 Vec3::ClampMagnitude(const Vec3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vec3 Vec3::Min(const Vec3& a, const Vec3& b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vec3 Vec3::Max(const Vec3& a, const Vec3& b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// The normal must have unit length, as it is not normalised here.
Vec3 Vec3::Reflect(const Vec3& direction, const Vec3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vec3 Vec3::RotateAboutY(const Vec3& v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y.
    glm::quat qx = glm::angleAxis(xDeg * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(yDeg * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(zDeg * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. Changing this order means changing the matrix terms in
    // eulerAngles too.
    return Quat(qy * qx * qz);
}

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    return Quat(glm::angleAxis(degrees * Mathf::Deg2Rad, n.glm()));
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vec3 r = Vec3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Looking straight along the up hint: any right vector will do.
        r = Vec3::Cross(Vec3::forward(), f).normalized();
        // Both the up hint and the view direction lie along z here, so the second cross product
        // vanished as well.
        if (r.sqrMagnitude() == 0.0f) r = Vec3::right();
    }
    Vec3 u = Vec3::Cross(f, r);
    // The columns are where the x, y and z axes end up; r, u and f are perpendicular unit vectors,
    // as quat_cast needs for a pure rotation.
    glm::mat3 m;
    m[0] = r.glm();
    m[1] = u.glm();
    m[2] = f.glm();
    return Quat(glm::normalize(glm::quat_cast(m)));
}

Quat Quat::FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    return Quat(glm::rotation(a.glm(), b.glm()));
}

float Quat::Dot(const Quat& a, const Quat& b) { return glm::dot(a.q, b.q); }

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) { return Quat(glm::slerp(a.q, b.q, Mathf::Clamp01(t))); }

Quat Quat::Lerp(const Quat& a, const Quat& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping one when the dot product is negative blends along
    // the shorter way.
    glm::quat bb = glm::dot(a.q, b.q) < 0.0f ? -b.q : b.q;
    glm::quat r = a.q * (1.0f - t) + bb * t;
    return Quat(glm::normalize(r));
}

float Quat::Angle(const Quat& a, const Quat& b) {
    // The absolute value treats q and -q as equal. The dot product is the cosine of half the
    // angle, hence the doubling below: 0.7071 gives 45, so 90 degrees.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 for anything closer than about 0.16 degrees, so this snaps to the goal and
    // also guards the division. Otherwise 30 of 90 degrees becomes t = 1/3.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 Quat::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.  glm matrices are column-major: m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // In Ry * Rx * Rz this element is -sin(x), so x comes out between -90 and 90 before wrapping.
    float sx = Mathf::Clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // With x near 90 or -90, y and z turn about the same axis and cannot be told apart, so z
        // is set to 0 and y takes the whole turn. Euler(90, 30, 10) reads back as about (90, 20,
        // 0).
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Mathf::Repeat360(x * Mathf::Rad2Deg), Mathf::Repeat360(y * Mathf::Rad2Deg),
            Mathf::Repeat360(z * Mathf::Rad2Deg)};
}

}  // namespace engine
