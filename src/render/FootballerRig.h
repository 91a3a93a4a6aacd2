#pragma once
// The articulated footballer: joint positions from a BodyPose (with the animator's IK goals
// pulling hands and feet where the game asks), and the instanced segments that draw it in
// its kit.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/Data/Appearance.h"
#include "render/FootballerPose.h"
#include "render/Mesh.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace render {

// How the instanced shader paints a segment (its local position picks the colour).
enum class Pattern : int {
    Plain = 0,
    Stripes = 1,
    Hoops = 2,
    Halves = 3,
    Sash = 4,
    Ball = 5,    // black pentagons on white
    Blob = 6,    // soft round shadow
    Ring = 7,    // the control marker
    Arrow = 8,   // the direction arrow
    Head = 9,    // skin with hair on top and at the back
    Split = 10,  // colour A for the first `param` of the length, then colour B
};
Pattern PatternFor(KitPatternEnum kitPattern);

// One drawn shape: the unit mesh to world, two colours, and (pattern, param, alpha, -).
struct Instance {
    glm::mat4 model{1.0f};
    glm::vec4 colourA{1.0f};
    glm::vec4 colourB{1.0f};
    glm::vec4 params{0.0f, 0.0f, 1.0f, 0.0f};
};
static_assert(sizeof(Instance) == 112, "the instance layout is uploaded as is");

enum class Shape : int { Limb = 0, Torso = 1, Sphere = 2, Box = 3, Count = 4 };

struct InstanceBatches {
    std::vector<Instance> shapes[static_cast<int>(Shape::Count)];
    std::vector<Instance>& of(Shape s) { return shapes[static_cast<int>(s)]; }
    const std::vector<Instance>& of(Shape s) const { return shapes[static_cast<int>(s)]; }
    void Clear() {
        for (auto& v : shapes) v.clear();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& v : shapes) n += v.size();
        return n;
    }
};

// The hair a head wears. Short is the match's everyday cut.
enum class HairStyle : int { Short = 0, Buzz, Long, Curly, Bun, Bald };
// The style a hair object is named after ("Hair_Long" -> Long); names it does not know
// give the short cut, so an unfamiliar hair still shows as hair.
HairStyle HairStyleFor(std::string_view hairObjectName);

// What the footballer wears and looks like.
struct FigureLook {
    Pattern shirtPattern = Pattern::Plain;
    Rgb shirt, second, shorts, socks;
    Rgb skin{0.87f, 0.70f, 0.55f};
    Rgb hair{0.15f, 0.10f, 0.07f};
    Rgb boots{0.08f, 0.08f, 0.09f};
    Rgb gloves{0.95f, 0.95f, 0.95f};
    bool goalkeeper = false;
    HairStyle hairStyle = HairStyle::Short;
    // Eyes, brows, nose and the shirt's collar, for close-ups.
    bool face = false;
};
// `person` varies skin and hair between footballers (any number that stays the same for
// one footballer, e.g. a hash of its name).
FigureLook LookFor(const KitLook& kit, bool goalkeeper, std::uint32_t person);

struct IKTarget {
    glm::vec3 position{0.0f};
    float weight = 0.0f;
};
struct FigureIK {
    IKTarget hand[2];  // left, right
    IKTarget foot[2];
    IKTarget lookAt;  // the head turns towards it (as far as a neck turns)
};

// World positions of the joints, and the frames the segments are drawn in.
struct FigureJoints {
    glm::vec3 pelvis, spine, neck, headCentre;
    glm::vec3 shoulder[2], elbow[2], wrist[2], hand[2];
    glm::vec3 hip[2], knee[2], ankle[2], footCentre[2];
    glm::mat3 pelvisFrame, chestFrame, headFrame, footFrame[2];
};

// Standing measurements (metres above the ground).
struct FigureSizes {
    static constexpr float PelvisHeight = 0.95f;
    static constexpr float Thigh = 0.43f;
    static constexpr float Shin = 0.41f;
    static constexpr float UpperArm = 0.29f;
    static constexpr float Forearm = 0.25f;
    static constexpr float Torso = 0.48f;
};

// The object's world position and rotation (no scale) as a matrix.
glm::mat4 RootMatrix(const engine::Transform& transform);
// The hand, foot and look-at goals the animator's IK pass left for this frame.
FigureIK IKFromAnimator(const engine::Animator& animator);

// `root` is the footballer's object: position on the ground, turned as it faces.
FigureJoints PoseFigure(const BodyPose& pose, const glm::mat4& root, const FigureIK& ik = {});
void AddFigure(const FigureJoints& joints, const FigureLook& look, InstanceBatches& out);

// Moves a two-segment chain (root, mid, end) so that its end reaches towards `target`
// (`weight` 0 keeps it, 1 reaches it, as far as the segments allow), bending in the plane
// the chain already bends in.
void SolveTwoBone(const glm::vec3& root, glm::vec3& mid, glm::vec3& end, const glm::vec3& target, float weight,
                  const glm::vec3& bendHint);

// A limb mesh (from y = 0 down to y = -1, radius 0.5) stretched from `top` to `bottom`.
glm::mat4 SegmentMatrix(const glm::vec3& top, const glm::vec3& bottom, float diameter, const glm::vec3& forwardHint,
                        float overlap);

}  // namespace render
