#pragma once
// Procedural poses of a footballer. The animator controllers name a pose for every state
// ("move_jog", "shoot", "gk_dive_left_high", ...) and say how far into its clip each state
// is; this file turns those names and times into joint angles, and blends them the way the
// animator blends its states and layers. There are no animation files: each pose is a few
// keyframes or a gait cycle written here.

#include <string_view>

#include <glm/vec3.hpp>

namespace engine {
class Animator;
}

namespace render {

// Degrees. Arms: swing + forward (180 is straight up), spread + away from the body, bend
// the elbow. Legs: swing + forward, spread + away from the other leg, bend the knee.
struct LimbPose {
    float swing = 0.0f;
    float spread = 0.0f;
    float bend = 0.0f;
};

// A whole-body pose in the footballer's own frame: x to its right, y up, z forward.
struct BodyPose {
    glm::vec3 pelvisOffset{0.0f, 0.0f, 0.0f};  // metres from the standing pelvis
    // The whole body about the pelvis: pitch + leans forward, roll + leans to the right,
    // yaw + turns to the right.
    float bodyPitch = 0.0f, bodyRoll = 0.0f, bodyYaw = 0.0f;
    float spinePitch = 0.0f, spineRoll = 0.0f, spineYaw = 0.0f;
    float headPitch = 0.0f, headYaw = 0.0f;  // pitch + looks down
    LimbPose arm[2];                         // 0 left, 1 right
    LimbPose leg[2];

    static BodyPose Zero();
};

enum Side { Left = 0, Right = 1 };

// Standing at ease.
BodyPose NeutralPose();
BodyPose Lerp(const BodyPose& a, const BodyPose& b, float t);
// into += pose * weight
void Accumulate(BodyPose& into, const BodyPose& pose, float weight);
// The same pose for the other side of the body.
BodyPose Mirror(const BodyPose& p);

// What a pose may depend on besides its clip time.
struct PoseContext {
    // Normalised clip time at which the clip touches the ball (its contact event), or < 0.
    float contact = -1.0f;
    // +1 to the footballer's right, -1 to its left (the goalkeeper's "Turn").
    float side = 1.0f;
};

// The named pose at a clip time in [0, 1]. False (and `out` untouched) for a name this
// library does not know.
bool EvaluateNamedPose(std::string_view name, float clipTime, const PoseContext& context, BodyPose& out);

// The pose the animator shows now: every layer's playing and fading states, weighted as
// the animator weights them; an empty state lets the layers below show through.
BodyPose PoseFromAnimator(const engine::Animator& animator);

}  // namespace render
