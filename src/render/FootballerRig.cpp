/*
 * Turns a body pose given as angles into world joint positions, then into the coloured, patterned
 * shapes that draw a footballer. PoseFigure walks the body outwards from the pelvis, each frame
 * built on its parent's, then lets SolveTwoBone pull wrists and ankles towards the IK goals, and
 * sets hands and feet last because they depend on where the limbs ended. AddFigure reads those
 * joints together with the colours from LookFor and appends instances to the shared batches.
 * RootMatrix and IKFromAnimator convert the engine's transform and animator state into the inputs
 * PoseFigure takes. Nothing is kept between calls, so the order is: gather inputs, pose, then add.
 */
#include "render/FootballerRig.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace render {

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

// A positive angle tips y towards z, so an upright trunk leans forward but a limb hanging along -y
// swings backward. That is why PoseFigure negates limb swing and leaves trunk pitch as it is.
glm::mat3 RotX(float deg) {
    const float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    // Columns: images of x, y, z.
    return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, c, s), glm::vec3(0, -s, c));
}
// A positive angle turns z towards x, which is a turn to the footballer's right.
glm::mat3 RotY(float deg) {
    const float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return glm::mat3(glm::vec3(c, 0, -s), glm::vec3(0, 1, 0), glm::vec3(s, 0, c));
}
// A positive angle tips y towards -x, the footballer's left, so rolls that count rightward as
// positive are passed in negated.
glm::mat3 RotZ(float deg) {
    const float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(0, 0, 1));
}

// Takes out the part of `v` that lies along `axis` and normalises the rest; `axis` must have unit
// length for the subtraction to be exact. If `v` is almost parallel to `axis` nothing usable
// remains, so `fallback` gets the same treatment. The final x axis keeps NaNs out, but it is not
// made perpendicular to `axis`.
glm::vec3 Orthogonal(const glm::vec3& v, const glm::vec3& axis, const glm::vec3& fallback) {
    glm::vec3 o = v - axis * glm::dot(v, axis);
    const float len = glm::length(o);
    if (len > 1e-4f) return o / len;
    o = fallback - axis * glm::dot(fallback, axis);
    const float l2 = glm::length(o);
    return l2 > 1e-4f ? o / l2 : glm::vec3(1, 0, 0);
}

glm::vec4 Colour(const Rgb& c) { return {c.r, c.g, c.b, 1.0f}; }

// The fourth parameter starts at 0 and matters to heads alone here: HeadInstance uses it as a
// second hairline offset beside `param`.
Instance Make(const glm::mat4& model, const Rgb& a, const Rgb& b, Pattern pattern, float param = 0.0f) {
    Instance i;
    i.model = model;
    i.colourA = Colour(a);
    i.colourB = Colour(b);
    i.params = {static_cast<float>(pattern), param, 1.0f, 0.0f};
    return i;
}

// Scales each column of the frame, so the size is measured along the shape's own axes and not the
// world's. The columns must be unit vectors for `scale` to come out in metres.
glm::mat4 FrameMatrix(const glm::vec3& origin, const glm::mat3& frame, const glm::vec3& scale) {
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(frame[0] * scale.x, 0.0f);
    m[1] = glm::vec4(frame[1] * scale.y, 0.0f);
    m[2] = glm::vec4(frame[2] * scale.z, 0.0f);
    m[3] = glm::vec4(origin, 1.0f);
    return m;
}

// `count` must equal the palette's length, since the modulo is the one thing that bounds the
// index.
Rgb Pick(const std::uint32_t* palette, int count, std::uint32_t hash) {
    return HexColour(palette[hash % static_cast<std::uint32_t>(count)]);
}

glm::vec3 G(const engine::Vec3& v) { return {v.x, v.y, v.z}; }

// params.y shifts the hairline on top and params.w the one at the back: positive values uncover
// skin, negative ones bring the hair lower.
Instance HeadInstance(const FigureJoints& j, const FigureLook& look) {
    Instance head =
        Make(FrameMatrix(j.headCentre, j.headFrame, {0.21f, 0.245f, 0.23f}), look.skin, look.hair, Pattern::Head);
    // How far the painted hair lines move up from the short cut's (on top, at the back).
    switch (look.hairStyle) {
        case HairStyle::Buzz:
            head.params.y = 0.05f;
            head.params.w = 0.08f;
            // Cropped to the scalp: the skin shows through.
            head.colourB = glm::vec4(glm::mix(glm::vec3(head.colourB), glm::vec3(head.colourA), 0.35f), 1.0f);
            break;
        case HairStyle::Bald:
            // An offset far beyond the other styles' few hundredths lifts both hairlines away,
            // leaving skin all over.
            head.params.y = head.params.w = 1.0f;
            break;
        case HairStyle::Long:
            head.params.w = -0.06f;
            break;
        case HairStyle::Curly:
            head.params.y = -0.03f;
            break;
        case HairStyle::Short:
        case HairStyle::Bun:
            break;
    }
    return head;
}

// What stands out of the head's outline: curls, a bun, hair down to the shoulders.
void AddHairPieces(const FigureJoints& j, const FigureLook& look, InstanceBatches& out) {
    auto& spheres = out.of(Shape::Sphere);
    auto piece = [&](const glm::vec3& at, const glm::vec3& size) {
        spheres.push_back(Make(FrameMatrix(j.headCentre + j.headFrame * at, j.headFrame, size), look.hair, look.hair,
                               Pattern::Plain));
    };
    switch (look.hairStyle) {
        case HairStyle::Curly:
            // A crown of curls over the top and the back of the head.
            for (int ring = 0; ring < 2; ++ring) {
                // Angle 0 faces forward. The lower ring's nine curls stand 40 degrees apart, and
                // those at 0, 40 and 320 degrees have a cosine above 0.7 and are skipped, leaving
                // six. With the upper ring's four, turned by half a step, a curly head gets ten
                // pieces.
                const int count = ring == 0 ? 9 : 4;
                const float up = ring == 0 ? 0.075f : 0.12f, radius = ring == 0 ? 0.092f : 0.05f;
                for (int k = 0; k < count; ++k) {
                    const float a = 6.2831853f * (static_cast<float>(k) + 0.5f * static_cast<float>(ring)) /
                                    static_cast<float>(count);
                    const glm::vec3 at(std::sin(a) * radius * 1.05f, up, std::cos(a) * radius - 0.01f);
                    // Curls over the forehead sit back so the face stays clear.
                    if (ring == 0 && std::cos(a) > 0.7f) continue;
                    piece(at, glm::vec3(ring == 0 ? 0.085f : 0.1f));
                }
            }
            break;
        case HairStyle::Bun:
            piece({0.0f, 0.105f, -0.1f}, glm::vec3(0.1f));
            break;
        case HairStyle::Long:
            // Down the back of the head to the shoulders, and over the ears.
            piece({0.0f, -0.05f, -0.075f}, {0.2f, 0.3f, 0.1f});
            piece({-0.085f, 0.0f, -0.02f}, {0.06f, 0.2f, 0.14f});
            piece({0.085f, 0.0f, -0.02f}, {0.06f, 0.2f, 0.14f});
            break;
        case HairStyle::Short:
        case HairStyle::Buzz:
        case HairStyle::Bald:
            break;
    }
}

// All offsets are metres in the head's own frame, so the features follow its yaw and pitch. Their
// z of about 0.1 is close to half the head's 0.23 depth in HeadInstance; change one and the other
// has to follow.
void AddFace(const FigureJoints& j, const FigureLook& look, InstanceBatches& out) {
    // The shirt's collar, in its trim colour.
    const glm::vec3 up = j.chestFrame * glm::vec3(0, 1, 0);
    out.of(Shape::Limb)
        .push_back(Make(
            SegmentMatrix(j.neck + up * 0.035f, j.neck - up * 0.015f, 0.14f, j.chestFrame * glm::vec3(0, 0, 1), 0.0f),
            look.second, look.second, Pattern::Plain));
    const Rgb eye{0.06f, 0.05f, 0.05f};
    const Rgb brow = Mix(look.hair, look.skin, 0.2f);
    for (float side : {-1.0f, 1.0f}) {
        out.of(Shape::Sphere)
            .push_back(Make(FrameMatrix(j.headCentre + j.headFrame * glm::vec3(side * 0.04f, 0.012f, 0.105f),
                                        j.headFrame, {0.026f, 0.03f, 0.018f}),
                            eye, eye, Pattern::Plain));
        out.of(Shape::Box)
            .push_back(Make(FrameMatrix(j.headCentre + j.headFrame * glm::vec3(side * 0.042f, 0.045f, 0.1f),
                                        j.headFrame, {0.045f, 0.009f, 0.012f}),
                            brow, brow, Pattern::Plain));
    }
    // The nose, in the skin's colour: the light gives it its shape.
    out.of(Shape::Sphere)
        .push_back(Make(FrameMatrix(j.headCentre + j.headFrame * glm::vec3(0.0f, -0.02f, 0.112f), j.headFrame,
                                    {0.03f, 0.045f, 0.035f}),
                        look.skin, look.skin, Pattern::Plain));
}

}  // namespace

// The match is exact and case-sensitive. Short has no test of its own and is reached through the
// fallback.
HairStyle HairStyleFor(std::string_view name) {
    if (name == "Hair_Buzz") return HairStyle::Buzz;
    if (name == "Hair_Long") return HairStyle::Long;
    if (name == "Hair_Curly") return HairStyle::Curly;
    if (name == "Hair_Bun") return HairStyle::Bun;
    if (name == "Hair_Bald") return HairStyle::Bald;
    return HairStyle::Short;
}

// Leaving scale out matters: PoseFigure treats the upper 3x3 as a pure rotation and inverts it by
// transposing.
glm::mat4 RootMatrix(const engine::Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.rotation().q);
    m[3] = glm::vec4(G(t.position()), 1.0f);
    return m;
}

FigureIK IKFromAnimator(const engine::Animator& animator) {
    using engine::AvatarIKGoal;
    FigureIK ik;
    // `goals` and `targets` are parallel arrays, so an entry moved in one must move in the other
    // or a hand would chase a foot's goal.
    const AvatarIKGoal goals[4] = {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand, AvatarIKGoal::LeftFoot,
                                   AvatarIKGoal::RightFoot};
    IKTarget* targets[4] = {&ik.hand[0], &ik.hand[1], &ik.foot[0], &ik.foot[1]};
    for (int g = 0; g < 4; ++g) {
        const engine::AnimatorIKGoalState& s = animator.ikGoal(goals[g]);
        targets[g]->position = G(s.position);
        targets[g]->weight = s.positionWeight;
    }
    const engine::AnimatorLookAt& gaze = animator.lookAt();
    ik.lookAt.position = G(gaze.position);
    // The two weights multiply, so a zero in either one leaves the head to the pose.
    ik.lookAt.weight = gaze.weight * gaze.headWeight;
    return ik;
}

// There is no default case; a value outside the listed ones leaves the switch and is painted
// plain.
Pattern PatternFor(KitPatternEnum kitPattern) {
    switch (kitPattern) {
        case KitPatternEnum::Stripes:
            return Pattern::Stripes;
        case KitPatternEnum::Hoops:
            return Pattern::Hoops;
        case KitPatternEnum::Halves:
            return Pattern::Halves;
        case KitPatternEnum::Sash:
            return Pattern::Sash;
        case KitPatternEnum::Plain:
            break;
    }
    return Pattern::Plain;
}

FigureLook LookFor(const KitLook& kit, bool goalkeeper, std::uint32_t person) {
    static const std::uint32_t kSkins[] = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac, 0x5c3a21, 0xd8a47f};
    static const std::uint32_t kHair[] = {0x1b120c, 0x3b2314, 0x6b4423, 0x0e0e0e, 0xa67b4f, 0x2a1b10};
    FigureLook look;
    look.shirtPattern = PatternFor(kit.Pattern);
    look.shirt = {kit.Base.r, kit.Base.g, kit.Base.b};
    look.second = {kit.Second.r, kit.Second.g, kit.Second.b};
    look.shorts = {kit.Shorts.r, kit.Shorts.g, kit.Shorts.b};
    look.socks = {kit.Socks.r, kit.Socks.g, kit.Socks.b};
    // The multiplication wraps at 32 bits and scatters neighbouring numbers. Skin and hair read
    // different bits of the result, so they vary separately. Person 1 gives h = 2654435761: h >> 7
    // is 20737779, which modulo 7 is skin 6, and h >> 17 is 20251, which modulo 6 is hair 1.
    const std::uint32_t h = person * 2654435761u;
    look.skin = Pick(kSkins, 7, h >> 7);
    look.hair = Pick(kHair, 6, h >> 17);
    look.goalkeeper = goalkeeper;
    // Gloves stand out against any keeper shirt.
    look.gloves = goalkeeper ? Mix(Rgb{0.97f, 0.97f, 0.95f}, look.second, 0.25f) : look.skin;
    return look;
}

// Keeps both segment lengths and the root fixed, and finds the middle joint with the law of
// cosines. A zero weight or a degenerate chain returns early with `mid` and `end` unchanged.
void SolveTwoBone(const glm::vec3& root, glm::vec3& mid, glm::vec3& end, const glm::vec3& target, float weight,
                  const glm::vec3& bendHint) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (weight <= 0.0f) return;
    const float a = glm::length(mid - root), b = glm::length(end - mid);
    // The weight blends the goal's position, not the joint angles: at 0.5 the end aims for the
    // point halfway between where the pose put it and the target.
    const glm::vec3 goal = end + (target - end) * weight;
    glm::vec3 toGoal = goal - root;
    float d = glm::length(toGoal);
    if (d < 1e-5f || a < 1e-5f || b < 1e-5f) return;
    const glm::vec3 u = toGoal / d;
    // Without this clamp a target out of reach would leave no triangle to solve. A leg of 0.43 and
    // 0.41 m is held between 0.0201 and 0.8399 m, so it stops just short of locked straight and
    // points at the target.
    d = std::clamp(d, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
    // The bend keeps to the plane of the current chain; a straight chain uses the hint.
    const glm::vec3 pole = Orthogonal(mid - root, u, bendHint);
    // This is the angle at the root. For a leg with d = 0.6: (0.1849 + 0.36 - 0.1681) / 0.516 =
    // 0.730, so the knee sits 0.314 m along the line to the goal and 0.294 m out towards the pole.
    const float cosA = std::clamp((a * a + d * d - b * b) / (2.0f * a * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
    mid = root + u * (a * cosA) + pole * (a * sinA);
    end = root + u * d;
}

glm::mat4 SegmentMatrix(const glm::vec3& top, const glm::vec3& bottom, float diameter, const glm::vec3& forwardHint,
                        float overlap) {
    glm::vec3 down = bottom - top;
    float len = glm::length(down);
    // A segment of no length has no direction, so it is taken to point straight down instead of
    // dividing by zero.
    down = len > 1e-5f ? down / len : glm::vec3(0, -1, 0);
    const glm::vec3 y = -down;
    const glm::vec3 z = Orthogonal(forwardHint, y, glm::vec3(0, 0, 1));
    const glm::vec3 x = glm::cross(y, z);
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(x * diameter, 0.0f);
    // `overlap` lengthens both ends so that neighbouring segments cover the gap at a bent joint:
    // an upper arm of 0.29 m with 0.04 overlap is drawn 0.37 m long. The origin moves up by the
    // same amount because the mesh hangs down from it.
    m[1] = glm::vec4(y * (len + 2.0f * overlap), 0.0f);
    m[2] = glm::vec4(z * diameter, 0.0f);
    m[3] = glm::vec4(top - down * overlap, 1.0f);
    return m;
}

// Joints are chained in the footballer's frame and converted with W. IK comes after that because
// its targets are world positions, and it moves elbows, wrists, knees and ankles while shoulders
// and hips stay put.
FigureJoints PoseFigure(const BodyPose& p, const glm::mat4& root, const FigureIK& ik) {
    using S = FigureSizes;
    const glm::mat3 R(root);
    const glm::vec3 O(root[3]);
    auto W = [&](const glm::vec3& local) { return O + R * local; };

    FigureJoints j;
    // Local frames first (in the footballer's frame), then everything to world.
    const glm::vec3 pelvis = glm::vec3(0.0f, S::PelvisHeight, 0.0f) + p.pelvisOffset;
    // Read from right to left: roll is applied first, then pitch, then yaw, so a lean is carried
    // round with the turn. The chest below follows the same order on top of this frame.
    const glm::mat3 P = RotY(p.bodyYaw) * RotX(p.bodyPitch) * RotZ(-p.bodyRoll);
    const glm::vec3 spine = pelvis + P * glm::vec3(0.0f, 0.08f, 0.0f);
    const glm::mat3 C = P * RotY(p.spineYaw) * RotX(p.spinePitch) * RotZ(-p.spineRoll);
    const glm::vec3 neck = spine + C * glm::vec3(0.0f, S::Torso, 0.0f);
    float headYaw = p.headYaw, headPitch = p.headPitch;
    if (ik.lookAt.weight > 0.0f) {
        // Where the target is, seen from the neck in the chest's frame.
        const glm::vec3 d = glm::transpose(R * C) * (ik.lookAt.position - W(neck + C * glm::vec3(0, 0.18f, 0)));
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        // A target right at the viewpoint gives no direction, so the pose's own head angles stand.
        if (flat + std::fabs(d.y) > 1e-3f) {
            const float w = std::clamp(ik.lookAt.weight, 0.0f, 1.0f);
            // The target's direction becomes degrees relative to the chest, limited before
            // blending. A target at 45 degrees to the right with weight 0.5 turns a head that
            // faced ahead by 22.5; one at 45 degrees upward is held at 40.
            const float yaw = std::clamp(std::atan2(d.x, d.z) / kDeg, -75.0f, 75.0f);
            const float pitch = std::clamp(std::atan2(-d.y, flat) / kDeg, -40.0f, 50.0f);
            headYaw += (yaw - headYaw) * w;
            headPitch += (pitch - headPitch) * w;
        }
    }
    const glm::mat3 H = C * RotY(headYaw) * RotX(headPitch);
    const glm::vec3 head = neck + C * glm::vec3(0.0f, 0.07f, 0.0f) + H * glm::vec3(0.0f, 0.115f, 0.01f);

    j.pelvis = W(pelvis);
    j.spine = W(spine);
    j.neck = W(neck);
    j.headCentre = W(head);
    j.pelvisFrame = R * P;
    j.chestFrame = R * C;
    j.headFrame = R * H;

    for (int s = 0; s < 2; ++s) {
        const float side = s == Left ? -1.0f : 1.0f;
        // Arms hang from the shoulders; spread first (sideways), then swing (forwards).
        const glm::vec3 shoulder = spine + C * glm::vec3(side * 0.2f, 0.42f, 0.0f);
        // Multiplying by C makes the arms follow every lean of the chest, whereas the legs further
        // down hang from the pelvis frame. `side` mirrors the spread, so a positive value moves
        // either arm outwards.
        const glm::mat3 A = C * RotX(-p.arm[s].swing) * RotZ(side * p.arm[s].spread);
        const glm::vec3 elbow = shoulder + A * glm::vec3(0.0f, -S::UpperArm, 0.0f);
        // The elbow folds forwards, hence the minus; the knee's bend is positive because the shin
        // folds backwards.
        const glm::mat3 F = A * RotX(-p.arm[s].bend);
        const glm::vec3 wrist = elbow + F * glm::vec3(0.0f, -S::Forearm, 0.0f);
        j.shoulder[s] = W(shoulder);
        j.elbow[s] = W(elbow);
        j.wrist[s] = W(wrist);

        const glm::vec3 hip = pelvis + P * glm::vec3(side * 0.1f, -0.05f, 0.0f);
        const glm::mat3 T = P * RotX(-p.leg[s].swing) * RotZ(side * p.leg[s].spread);
        const glm::vec3 knee = hip + T * glm::vec3(0.0f, -S::Thigh, 0.0f);
        const glm::mat3 K = T * RotX(p.leg[s].bend);
        const glm::vec3 ankle = knee + K * glm::vec3(0.0f, -S::Shin, 0.0f);
        j.hip[s] = W(hip);
        j.knee[s] = W(knee);
        j.ankle[s] = W(ankle);
        // The shin's frame for now: the foot is set square to it below, once IK has had its
        // say about where the legs end.
        j.footFrame[s] = R * K;
    }

    // The game's IK goals: hands to where the goalkeeper reaches, feet to the ball.
    const glm::vec3 fwd = R * (P * glm::vec3(0, 0, 1));
    for (int s = 0; s < 2; ++s) {
        const glm::vec3 outward = R * (P * glm::vec3(s == Left ? -1.0f : 1.0f, 0, 0));
        // The hint counts when the arm lies straight along the line to its goal and so has no bend
        // plane: the elbow then goes outwards, down and a little back. Knees get plain forward.
        SolveTwoBone(j.shoulder[s], j.elbow[s], j.wrist[s], ik.hand[s].position, ik.hand[s].weight,
                     -fwd * 0.3f + outward - R * glm::vec3(0, 1, 0) * 0.5f);
        SolveTwoBone(j.hip[s], j.knee[s], j.ankle[s], ik.foot[s].position, ik.foot[s].weight, fwd);
    }

    // This has to follow the IK loop, as it reads the final wrists, knees and ankles. The
    // directions can be normalised because IK preserves the segment lengths.
    for (int s = 0; s < 2; ++s) {
        const glm::vec3 forearm = glm::normalize(j.wrist[s] - j.elbow[s]);
        j.hand[s] = j.wrist[s] + forearm * 0.05f;

        // The foot halfway between square to the shin and flat with the body.
        const glm::vec3 shinDown = glm::normalize(j.ankle[s] - j.knee[s]);
        const glm::vec3 bodyFwd = j.pelvisFrame * glm::vec3(0, 0, 1);
        const glm::vec3 square = Orthogonal(j.footFrame[s] * glm::vec3(0, 0, 1), shinDown, bodyFwd);
        // The sum of two unit vectors points midway between them, so a shin that would tip the
        // toes 40 degrees down gives a foot tipped 20. If they point in opposite directions the
        // sum vanishes, and the square direction is used alone.
        const glm::vec3 half = square + bodyFwd;
        const glm::vec3 z = glm::length(half) > 1e-3f ? glm::normalize(half) : square;
        const glm::vec3 x = Orthogonal(j.pelvisFrame * glm::vec3(1, 0, 0), z, glm::vec3(1, 0, 0));
        const glm::vec3 y = glm::cross(z, x);
        j.footFrame[s] = glm::mat3(x, y, z);
        // The ankle joint sits above and behind the middle of the foot. Standing straight it is at
        // 0.95 - 0.05 - 0.43 - 0.41 = 0.06 m, which puts the foot's centre 0.03 m above the
        // ground.
        j.footCentre[s] = j.ankle[s] - y * 0.03f + z * 0.06f;
    }
    return j;
}

// Appends without clearing, so many figures can share one set of batches. A short-haired figure
// without a face adds 16 instances.
void AddFigure(const FigureJoints& j, const FigureLook& look, InstanceBatches& out) {
    const glm::vec3 fwdBody = j.pelvisFrame * glm::vec3(0, 0, 1);
    const glm::vec3 fwdChest = j.chestFrame * glm::vec3(0, 0, 1);
    const Rgb sleeve = look.goalkeeper ? look.shirt : look.second;
    // These refer to the vectors themselves, not to their elements, so they stay valid while the
    // hair and face helpers push into the same batches.
    auto& limbs = out.of(Shape::Limb);
    auto& spheres = out.of(Shape::Sphere);
    auto& boxes = out.of(Shape::Box);

    // Shirt with its pattern, shorts below it.
    out.of(Shape::Torso)
        .push_back(Make(FrameMatrix(j.spine - j.chestFrame * glm::vec3(0, 0.05f, 0), j.chestFrame,
                                    {0.40f, FigureSizes::Torso + 0.05f, 0.23f}),
                        look.shirt, look.second, look.shirtPattern));
    // The limb mesh hangs from its origin, so the shorts start 0.12 m above the pelvis and end
    // 0.12 m below it. Their top is 0.04 m above the spine joint, which covers the waist when the
    // trunk bends.
    limbs.push_back(
        Make(FrameMatrix(j.pelvis + j.pelvisFrame * glm::vec3(0, 0.12f, 0), j.pelvisFrame, {0.35f, 0.24f, 0.23f}),
             look.shorts, look.shorts, Pattern::Plain));
    // Neck and head.
    limbs.push_back(Make(SegmentMatrix(j.neck + j.chestFrame * glm::vec3(0, 0.1f, 0), j.neck, 0.1f, fwdChest, 0.0f),
                         look.skin, look.skin, Pattern::Plain));
    spheres.push_back(HeadInstance(j, look));
    AddHairPieces(j, look, out);
    if (look.face) AddFace(j, look, out);

    // The split is a fraction of the drawn length, overlaps included. A goalkeeper's 1.1 lies past
    // the end, so the sleeve colour covers the whole upper arm, and the forearm takes it too.
    for (int s = 0; s < 2; ++s) {
        // Arms: sleeves (long for goalkeepers) and skin.
        limbs.push_back(Make(SegmentMatrix(j.shoulder[s], j.elbow[s], 0.105f, fwdChest, 0.04f), sleeve, look.skin,
                             Pattern::Split, look.goalkeeper ? 1.1f : 0.55f));
        limbs.push_back(Make(SegmentMatrix(j.elbow[s], j.wrist[s], 0.085f, fwdChest, 0.03f),
                             look.goalkeeper ? sleeve : look.skin, look.skin, Pattern::Plain));
        const float handSize = look.goalkeeper ? 0.12f : 0.09f;
        // The size is equal on all axes, so the chest's frame serves and the hand needs none of
        // its own. LookFor sets an outfield player's gloves to the skin colour, which makes them
        // bare hands.
        spheres.push_back(
            Make(FrameMatrix(j.hand[s], j.chestFrame, glm::vec3(handSize)), look.gloves, look.gloves, Pattern::Plain));
        // Legs: shorts over the thigh, skin, socks to below the knee.
        limbs.push_back(Make(SegmentMatrix(j.hip[s], j.knee[s], 0.155f, fwdBody, 0.05f), look.shorts, look.skin,
                             Pattern::Split, 0.42f));
        // The shin is drawn 0.41 + 2 * 0.04 = 0.49 m long, so 0.14 of it is about 0.07 m; starting
        // 0.04 above the knee, the sock begins roughly 0.03 m below it.
        limbs.push_back(Make(SegmentMatrix(j.knee[s], j.ankle[s], 0.11f, fwdBody, 0.04f), look.skin, look.socks,
                             Pattern::Split, 0.14f));
        boxes.push_back(Make(FrameMatrix(j.footCentre[s], j.footFrame[s], {0.10f, 0.07f, 0.25f}), look.boots,
                             look.boots, Pattern::Plain));
    }
}

}  // namespace render
