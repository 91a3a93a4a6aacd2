/*
 * Poses a footballer's body by code: it reads an animator's playing states and returns one blended
 * BodyPose. The path runs from PoseFromAnimator through AddState, which weighs the motions of a
 * state, to EvaluateNamedPose, which looks a pose name up in a table built once on first use.
 * Table entries are functions of clip time, either gait formulas or keyframe lists read by Sample,
 * some of them stretched so that the ball contact meets the state's event. Poses are mixed as
 * plain weighted sums, so a sum has to start from zero and be divided by the weight it really
 * received. Only the right-sided dives are authored; the left ones are mirrored after sampling.
 */
#include "render/FootballerPose.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animator.h"

namespace render {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Has zero slope at both ends, so motion eases out of one key and into the next. It expects t in 0
// to 1; a quarter of the way gives 0.0625 × 2.5, about 0.16.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// One authored pose and its moment, as a fraction of the clip rather than seconds.
struct Key {
    float time;
    BodyPose pose;
};

// Keyframes at ascending times in [0, 1], eased between; the first and last hold outside.
BodyPose Sample(const std::vector<Key>& keys, float t) {
    // The list must hold at least one key, since front() and back() are read unchecked.
    if (t <= keys.front().time) return keys.front().pose;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            // Earlier keys were passed by, so t lies after the previous one. In the slide, t =
            // 0.28 falls between 0.18 and 0.38, u is 0.5 and the result is an even mix of the two
            // poses.
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return Lerp(keys[i - 1].pose, keys[i].pose, Smooth(u));
        }
    }
    return keys.back().pose;
}

// Keyframed clips are written with the ball contact at `authored`; the controller's
// contact event may sit elsewhere, so time is stretched to make the two meet.
float WarpToContact(float t, float contact, float authored) {
    // ContactOf gives -1 for a state without a contact event, which lands here and leaves the time
    // alone. Leaving out 0 and 1 also keeps the two divisions below from dividing by zero.
    if (contact <= 0.0f || contact >= 1.0f) return t;
    // Each side of the contact is stretched on its own, so 0 and 1 stay where they are. With the
    // event at 0.5 and the pose authored at 0.35, t = 0.25 reads the keys at 0.175 and t = 0.75
    // reads them at 0.675.
    if (t < contact) return t / contact * authored;
    return authored + (t - contact) / (1.0f - contact) * (1.0f - authored);
}

// Knees bent with the feet kept under the hips: the thigh swings forward by `thigh`
// degrees, the shin comes back twice as far and the pelvis drops by what the bent legs no
// longer reach.
void Crouch(BodyPose& p, float thigh) {
    // Everything below adds to the pose, so the call has to come after any whole-limb assignment
    // to the legs, and a second call deepens the first.
    const float rad = thigh * 3.14159265f / 180.0f;
    for (LimbPose& leg : p.leg) {
        leg.swing += thigh;
        leg.bend += 2.0f * thigh;
    }
    // At 24 degrees the pelvis goes down by 0.85 × (1 - 0.914), about 0.07. Change the leg angles
    // without this and the feet leave the ground or sink into it.
    p.pelvisOffset.y -= 0.85f * (1.0f - std::cos(rad));
    p.spinePitch += 0.6f * thigh;
}

// A gait cycle: legs in opposition, arms against the legs.
struct Gait {
    float stride;  // leg swing amplitude (negative runs backwards)
    float knee;    // extra knee bend while the leg swings through
    float arm;     // arm swing amplitude
    float elbow;   // elbow bend
    float lean;    // forward lean of the spine
    float bob;     // pelvis travel per step, metres
};

// One run of t from 0 to 1 is a full cycle of two steps. The result is the same at both ends, so a
// looping clip has no seam.
BodyPose GaitPose(const Gait& g, float t) {
    BodyPose p = NeutralPose();
    const float th = kTwoPi * t;
    for (int s = 0; s < 2; ++s) {
        // The right side runs half a cycle behind the left, which puts the legs in opposition.
        const float ph = th + (s == Left ? 0.0f : 3.14159265f);
        p.leg[s].swing = g.stride * std::sin(ph);
        // The knee folds while the leg comes forward, and stays soft on the ground.
        const float through = std::max(0.0f, std::cos(ph + 0.35f * (g.stride >= 0 ? 1.0f : -1.0f)));
        // Squaring makes the fold start and end gently. A jog, with knee at 60, goes from 12
        // degrees on the ground to 72 at the peak.
        p.leg[s].bend = 12.0f + g.knee * through * through;
        // The minus sign sends each arm against the leg of its own side.
        p.arm[s].swing = -g.arm * std::sin(ph);
        p.arm[s].bend = g.elbow + 10.0f * std::sin(ph);
        p.arm[s].spread = 10.0f;
    }
    p.spinePitch = g.lean;
    // The chest twists with the arms; a gait with no arm swing, such as the backpedal, gets no
    // twist.
    p.spineYaw = 6.0f * std::sin(th) * (g.arm > 0 ? 1.0f : 0.0f);
    // The doubled angle gives one rise and fall per step. A jog with bob 0.03 is lowest, at -0.05,
    // when t is 0 or 0.5, and highest, at -0.02, when t is 0.25 or 0.75.
    p.pelvisOffset.y = -0.02f - g.bob * (0.5f + 0.5f * std::cos(2.0f * th));
    return p;
}

// The goalkeeper's stance, also the first key of the dives and catches. The crouch already pitches
// the spine by 14.4 degrees, so the 6 added after it make 20.4.
BodyPose Ready() {
    BodyPose p = NeutralPose();
    Crouch(p, 24.0f);
    p.spinePitch += 6.0f;
    for (LimbPose& a : p.arm) {
        a.swing = 35.0f;
        a.spread = 28.0f;
        a.bend = 45.0f;
    }
    return p;
}

// Both hands in front of the chest; the negative spread brings the arms inwards around the ball.
// The catches end on this pose and gk_idle_ball sways around it, so the two join without a jump.
BodyPose HoldingBall() {
    BodyPose p = NeutralPose();
    for (LimbPose& a : p.arm) {
        a.swing = 45.0f;
        a.spread = -8.0f;
        a.bend = 95.0f;
    }
    p.spinePitch = 4.0f;
    return p;
}

// --- kicks with the right foot ---
std::vector<Key> KickKeys(float back, float backBend, float contactSwing, float follow, float lean, float armsOut) {
    // Each pose from wind to through is a copy of the one before, so whatever is not set again,
    // such as the arms, carries on. The settle pose goes back to neutral to let them drop.
    BodyPose start = NeutralPose();
    BodyPose wind = NeutralPose();
    // Limb values are listed as swing, spread and bend.
    wind.leg[Right] = {-back, 8.0f, backBend};
    wind.leg[Left].bend = 18.0f;
    wind.arm[Left] = {20.0f, armsOut, 25.0f};
    wind.arm[Right] = {-20.0f, armsOut * 0.6f, 25.0f};
    wind.spinePitch = lean * 0.5f;
    wind.spineYaw = -10.0f;
    wind.pelvisOffset.y = -0.04f;
    BodyPose hit = wind;
    hit.leg[Right] = {contactSwing, 4.0f, 12.0f};
    hit.leg[Left].bend = 22.0f;
    hit.spinePitch = lean;
    hit.spineYaw = 8.0f;
    BodyPose through = hit;
    through.leg[Right] = {follow, 4.0f, 15.0f};
    through.spinePitch = lean - 6.0f;
    through.spineYaw = 12.0f;
    BodyPose settle = NeutralPose();
    settle.leg[Right] = {12.0f, 0.0f, 25.0f};
    // The hit sits at 0.35, the same number the passes and the shot give to FromKeys; move one and
    // the other must follow. The goal kick also relies on the wind-up being at 0.2.
    return {{0.0f, start}, {0.2f, wind}, {0.35f, hit}, {0.52f, through}, {0.78f, settle}, {1.0f, start}};
}

// --- throw-ins ---
BodyPose ArmsOverhead(float swing, float bend, float spine) {
    // A swing of 180 points the arms straight up, and smaller values bring them down in front, so
    // the release at 150 and the follow-through at 100 come forward over the head.
    BodyPose p = NeutralPose();
    for (LimbPose& a : p.arm) {
        a.swing = swing;
        a.spread = 12.0f;
        a.bend = bend;
    }
    p.spinePitch = spine;
    return p;
}

// --- goalkeeper dives, to the right; Mirror gives the left ---
std::vector<Key> DiveKeys(bool high, bool parry) {
    BodyPose start = Ready();
    BodyPose load = Ready();
    // Adds to the crouch that Ready already has, taking the thighs from 24 to 32 degrees.
    Crouch(load, 8.0f);
    load.bodyRoll = 8.0f;
    load.pelvisOffset.x = 0.08f;
    load.leg[Right].spread = 12.0f;
    BodyPose flight = NeutralPose();
    flight.pelvisOffset = high ? glm::vec3(0.3f, 0.2f, 0.0f) : glm::vec3(0.3f, -0.42f, 0.0f);
    flight.bodyRoll = high ? 62.0f : 76.0f;
    for (LimbPose& a : flight.arm) a = {172.0f, 8.0f, 6.0f};
    flight.leg[Left] = {-5.0f, 18.0f, 25.0f};
    flight.leg[Right] = {8.0f, 4.0f, 12.0f};
    flight.headPitch = -10.0f;
    // Copied before the parry changes below, so those made to the flight arms do not reach the
    // landing.
    BodyPose land = flight;
    land.pelvisOffset = glm::vec3(0.35f, -0.7f, 0.0f);
    land.bodyRoll = 86.0f;
    for (LimbPose& a : land.arm) a = {160.0f, 4.0f, 28.0f};
    land.leg[Left] = {10.0f, 10.0f, 45.0f};
    if (parry) {
        // A firm palm on the far side pushes the ball round the post.
        flight.arm[Right] = {182.0f, 18.0f, 0.0f};
        flight.arm[Left] = {120.0f, 10.0f, 40.0f};
        land.arm[Right] = {170.0f, 12.0f, 10.0f};
    }
    // The last two keys are the same pose, which keeps the goalkeeper on the ground from 0.62
    // onwards.
    return {{0.0f, start}, {0.12f, load}, {0.38f, flight}, {0.62f, land}, {1.0f, land}};
}

// Repeats the pelvis, roll, arms and left leg of the landing in DiveKeys so that the get-up starts
// where a catching dive ends. Change those values in both places.
BodyPose LyingOnSide() {
    BodyPose p = NeutralPose();
    p.pelvisOffset = glm::vec3(0.35f, -0.7f, 0.0f);
    p.bodyRoll = 86.0f;
    for (LimbPose& a : p.arm) a = {160.0f, 4.0f, 28.0f};
    p.leg[Left] = {10.0f, 10.0f, 45.0f};
    return p;
}

using PoseFn = std::function<BodyPose(float, const PoseContext&)>;

BodyPose FromKeys(const std::vector<Key>& keys, float t, const PoseContext& ctx, float authored) {
    return Sample(keys, WarpToContact(t, ctx.contact, authored));
}

// Maps pose names to functions. The keys are views, so a name must outlive the table; string
// literals do.
const std::unordered_map<std::string_view, PoseFn>& Library() {
    // Built on the first call and kept for the whole run. The key lists are locals of this
    // initialiser, so the functions capture them by value; a capture by reference would dangle
    // once it returns.
    static const std::unordered_map<std::string_view, PoseFn> lib = [] {
        std::unordered_map<std::string_view, PoseFn> m;

        // ------------------------------------------------ outfield: idles and running
        m["idle_stand"] = [](float t, const PoseContext&) {
            BodyPose p = NeutralPose();
            p.spinePitch = 2.0f + 1.5f * std::sin(kTwoPi * t);
            return p;
        };
        m["idle_look_around"] = [](float t, const PoseContext&) {
            BodyPose p = NeutralPose();
            // The second sine fades the turn at both ends of the clip. The head looks one way in
            // the first half and the other way in the second, and a quarter of the way in the turn
            // is 55 × 0.71, about 39 degrees.
            p.headYaw = 55.0f * std::sin(kTwoPi * t) * std::sin(3.14159265f * t);
            p.spineYaw = 0.3f * p.headYaw;
            return p;
        };
        m["idle_stretch"] = [](float t, const PoseContext&) {
            // Arms up over the head by the sides, a lean one way and the other.
            const float e = std::sin(3.14159265f * std::min(1.0f, t * 1.15f));
            BodyPose p = NeutralPose();
            // Here e climbs to 1 at about t = 0.43 and is back to 0 at about 0.87, after which the
            // arms rest. At the top they have a spread of 159 degrees.
            for (LimbPose& a : p.arm) a = {8.0f + 12.0f * e, 9.0f + 150.0f * e, 14.0f + 20.0f * e};
            p.spineRoll = 10.0f * std::sin(kTwoPi * t) * e;
            p.spinePitch = -6.0f * e;
            return p;
        };
        m["move_stand"] = [](float t, const PoseContext&) {
            BodyPose p = NeutralPose();
            p.pelvisOffset.x = 0.015f * std::sin(kTwoPi * t);
            p.spineRoll = -2.0f * std::sin(kTwoPi * t);
            return p;
        };
        m["move_jog"] = [](float t, const PoseContext&) {
            return GaitPose({30.0f, 60.0f, 28.0f, 75.0f, 8.0f, 0.03f}, t);
        };
        m["move_sprint"] = [](float t, const PoseContext&) {
            return GaitPose({48.0f, 100.0f, 55.0f, 88.0f, 17.0f, 0.05f}, t);
        };

        // ------------------------------------------------ outfield: tackles and falls
        BodyPose slideDown = NeutralPose();
        slideDown.pelvisOffset = glm::vec3(0.0f, -0.68f, 0.25f);
        slideDown.bodyPitch = -62.0f;
        // Pitches the chest forward again against the body's backward lean, leaving the torso
        // about 24 degrees back.
        slideDown.spinePitch = 38.0f;
        slideDown.leg[Right] = {30.0f, 4.0f, 0.0f};
        slideDown.leg[Left] = {0.0f, 10.0f, 95.0f};
        slideDown.arm[Left] = {-35.0f, 60.0f, 10.0f};
        slideDown.arm[Right] = {30.0f, 40.0f, 30.0f};
        slideDown.headPitch = 20.0f;
        // Uses the same numbers as move_sprint, so the slide grows out of a sprinting stance; keep
        // the two in step.
        BodyPose slideStart = GaitPose({48.0f, 100.0f, 55.0f, 88.0f, 17.0f, 0.05f}, 0.0f);
        BodyPose slideDrop = Lerp(slideStart, slideDown, 0.5f);
        // The plain halfway mix would give this leg a swing of only 15. At 45 it kicks out past
        // its final 30 and then settles.
        slideDrop.leg[Right].swing = 45.0f;
        const std::vector<Key> slide = {{0.0f, slideStart}, {0.18f, slideDrop}, {0.38f, slideDown}, {1.0f, slideDown}};
        m["tackle_slide"] = [slide](float t, const PoseContext&) { return Sample(slide, t); };

        BodyPose sitUp = NeutralPose();
        sitUp.pelvisOffset = glm::vec3(0.0f, -0.5f, 0.1f);
        sitUp.bodyPitch = -15.0f;
        sitUp.spinePitch = 30.0f;
        for (LimbPose& l : sitUp.leg) l = {75.0f, 8.0f, 125.0f};
        sitUp.arm[Left] = {-20.0f, 35.0f, 20.0f};
        sitUp.arm[Right] = {40.0f, 25.0f, 40.0f};
        // Starts on the last key of the slide, so going from one clip to the other does not jump.
        const std::vector<Key> recover = {{0.0f, slideDown}, {0.45f, sitUp}, {1.0f, NeutralPose()}};
        m["tackle_recover"] = [recover](float t, const PoseContext&) { return Sample(recover, t); };

        BodyPose stumble = NeutralPose();
        stumble.bodyPitch = 28.0f;
        stumble.arm[Left] = {70.0f, 35.0f, 30.0f};
        stumble.arm[Right] = {55.0f, 40.0f, 30.0f};
        stumble.leg[Right] = {-30.0f, 5.0f, 45.0f};
        stumble.leg[Left] = {15.0f, 5.0f, 20.0f};
        BodyPose faceDown = NeutralPose();
        faceDown.pelvisOffset = glm::vec3(0.0f, -0.8f, 0.55f);
        faceDown.bodyPitch = 86.0f;
        for (LimbPose& a : faceDown.arm) a = {150.0f, 25.0f, 35.0f};
        faceDown.leg[Left] = {-4.0f, 8.0f, 15.0f};
        faceDown.leg[Right] = {-2.0f, 12.0f, 35.0f};
        faceDown.headPitch = -35.0f;
        const std::vector<Key> fall = {{0.0f, NeutralPose()}, {0.28f, stumble}, {0.62f, faceDown}, {1.0f, faceDown}};
        m["tackled_fall"] = [fall](float t, const PoseContext&) { return Sample(fall, t); };

        BodyPose allFours = NeutralPose();
        allFours.pelvisOffset = glm::vec3(0.0f, -0.45f, 0.2f);
        allFours.bodyPitch = 62.0f;
        for (LimbPose& a : allFours.arm) a = {75.0f, 12.0f, 10.0f};
        for (LimbPose& l : allFours.leg) l = {60.0f, 6.0f, 120.0f};
        allFours.headPitch = -30.0f;
        BodyPose rising = NeutralPose();
        Crouch(rising, 40.0f);
        rising.spinePitch += 15.0f;
        // Begins on the pose in which tackled_fall ends, for the same unbroken hand-over.
        const std::vector<Key> getUp = {{0.0f, faceDown}, {0.35f, allFours}, {0.7f, rising}, {1.0f, NeutralPose()}};
        m["tackled_get_up"] = [getUp](float t, const PoseContext&) { return Sample(getUp, t); };

        // ------------------------------------------------ outfield: kicks and throws
        const auto shortPass = KickKeys(32.0f, 70.0f, 24.0f, 40.0f, 6.0f, 40.0f);
        // A negative lean tilts the body back through the strike; the short pass and the shot lean
        // forward instead.
        const auto longPass = KickKeys(50.0f, 95.0f, 34.0f, 72.0f, -6.0f, 50.0f);
        const auto shot = KickKeys(60.0f, 110.0f, 40.0f, 88.0f, 12.0f, 60.0f);
        m["pass_short"] = [shortPass](float t, const PoseContext& c) { return FromKeys(shortPass, t, c, 0.35f); };
        m["pass_long"] = [longPass](float t, const PoseContext& c) { return FromKeys(longPass, t, c, 0.35f); };
        m["shoot"] = [shot](float t, const PoseContext& c) { return FromKeys(shot, t, c, 0.35f); };

        const BodyPose chestHold = HoldingBall();
        const BodyPose behindHead = ArmsOverhead(180.0f, 85.0f, -10.0f);
        // Ends on the pose that throw_in_hold sways around and throw_in_release starts from, so
        // the three clips chain without a jump.
        const std::vector<Key> lift = {{0.0f, chestHold}, {1.0f, behindHead}};
        m["throw_in_lift"] = [lift](float t, const PoseContext&) { return Sample(lift, t); };
        m["throw_in_hold"] = [behindHead](float t, const PoseContext&) {
            BodyPose p = behindHead;
            p.spinePitch += 1.5f * std::sin(kTwoPi * t);
            return p;
        };
        BodyPose release = ArmsOverhead(150.0f, 20.0f, 12.0f);
        BodyPose follow = ArmsOverhead(100.0f, 10.0f, 16.0f);
        const std::vector<Key> throwIn = {{0.0f, behindHead}, {0.38f, release}, {0.6f, follow}, {1.0f, NeutralPose()}};
        m["throw_in_release"] = [throwIn](float t, const PoseContext& c) { return FromKeys(throwIn, t, c, 0.38f); };

        // ------------------------------------------------ goalkeeper: stance and steps
        m["gk_idle"] = [](float t, const PoseContext&) {
            BodyPose p = NeutralPose();
            Crouch(p, 6.0f);
            for (LimbPose& a : p.arm) a = {12.0f, 16.0f, 25.0f};
            p.spinePitch += 1.5f * std::sin(kTwoPi * t);
            return p;
        };
        m["gk_idle_ball"] = [](float t, const PoseContext&) {
            BodyPose p = HoldingBall();
            p.spinePitch += 1.5f * std::sin(kTwoPi * t);
            return p;
        };
        m["gk_ready"] = [](float t, const PoseContext&) {
            BodyPose p = Ready();
            // The factor of two gives two small bounces per clip.
            p.pelvisOffset.y += 0.012f * std::sin(kTwoPi * 2.0f * t);
            return p;
        };
        m["gk_run_forward"] = [](float t, const PoseContext&) {
            return GaitPose({34.0f, 70.0f, 30.0f, 70.0f, 10.0f, 0.03f}, t);
        };
        m["gk_backpedal"] = [](float t, const PoseContext&) {
            // The zero arm swing also turns off the chest twist; the arms are then replaced
            // outright by a fixed, open guard.
            BodyPose p = GaitPose({-20.0f, 40.0f, 0.0f, 45.0f, -4.0f, 0.02f}, t);
            for (LimbPose& a : p.arm) a = {30.0f, 28.0f, 45.0f};
            return p;
        };
        auto shuffle = [](float t, float dir) {
            BodyPose p = Ready();
            const float s = std::sin(kTwoPi * t);
            // The leading leg reaches out, the trailing one closes up behind it.
            p.leg[Right].spread = 10.0f + 9.0f * s * dir;
            // The two spreads add up to 20 throughout. Stepping right, they are 19 and 1 at the
            // widest point and 10 each in between.
            p.leg[Left].spread = 10.0f - 9.0f * s * dir;
            p.pelvisOffset.x = 0.04f * s * dir;
            // The absolute value makes the hips dip on both halves of the step and in either
            // direction.
            p.pelvisOffset.y -= 0.015f * std::fabs(s);
            p.bodyRoll = 3.0f * s * dir;
            return p;
        };
        m["gk_shuffle_right"] = [shuffle](float t, const PoseContext&) { return shuffle(t, 1.0f); };
        m["gk_shuffle_left"] = [shuffle](float t, const PoseContext&) { return shuffle(t, -1.0f); };

        // ------------------------------------------------ goalkeeper: catches and pick-ups
        const BodyPose ready = Ready();
        const BodyPose held = HoldingBall();
        BodyPose low = NeutralPose();
        Crouch(low, 45.0f);
        // Comes on top of the 27 degrees the crouch gave the spine, for a bend of 52.
        low.spinePitch += 25.0f;
        for (LimbPose& a : low.arm) a = {45.0f, 8.0f, 25.0f};
        BodyPose gather = held;
        Crouch(gather, 18.0f);
        const std::vector<Key> catchLow = {{0.0f, ready}, {0.35f, low}, {0.62f, gather}, {1.0f, held}};
        BodyPose chest = NeutralPose();
        Crouch(chest, 10.0f);
        for (LimbPose& a : chest.arm) a = {78.0f, 4.0f, 50.0f};
        chest.spinePitch += 8.0f;
        const std::vector<Key> catchChest = {{0.0f, ready}, {0.35f, chest}, {0.62f, held}, {1.0f, held}};
        BodyPose takeOff = Ready();
        Crouch(takeOff, 10.0f);
        BodyPose jump = NeutralPose();
        // A positive offset lifts the whole body, so the feet leave the ground at the moment of
        // the catch.
        jump.pelvisOffset.y = 0.35f;
        for (LimbPose& a : jump.arm) a = {168.0f, 10.0f, 14.0f};
        jump.leg[Right] = {25.0f, 4.0f, 45.0f};
        jump.leg[Left] = {0.0f, 4.0f, 15.0f};
        jump.headPitch = -25.0f;
        BodyPose landHold = held;
        Crouch(landHold, 15.0f);
        const std::vector<Key> catchHigh = {
            {0.0f, ready}, {0.15f, takeOff}, {0.35f, jump}, {0.62f, landHold}, {1.0f, held}};
        m["gk_catch_low"] = [catchLow](float t, const PoseContext& c) { return FromKeys(catchLow, t, c, 0.35f); };
        m["gk_catch_chest"] = [catchChest](float t, const PoseContext& c) { return FromKeys(catchChest, t, c, 0.35f); };
        m["gk_catch_high"] = [catchHigh](float t, const PoseContext& c) { return FromKeys(catchHigh, t, c, 0.35f); };

        BodyPose scoopDown = NeutralPose();
        Crouch(scoopDown, 32.0f);
        scoopDown.spinePitch += 40.0f;
        for (LimbPose& a : scoopDown.arm) a = {35.0f, 6.0f, 20.0f};
        // The hands reach the ball at 0.41, not at the 0.35 of the catches, and FromKeys is given
        // that same number.
        const std::vector<Key> scoop = {{0.0f, NeutralPose()}, {0.41f, scoopDown}, {0.72f, held}, {1.0f, held}};
        m["gk_scoop"] = [scoop](float t, const PoseContext& c) { return FromKeys(scoop, t, c, 0.41f); };

        // ------------------------------------------------ goalkeeper: distribution
        m["gk_pass_short"] = m["pass_short"];
        // These copy functions already in the table, so they must stay below the outfield passes.
        // Looking up a missing name with [] would add an empty function, which throws when called.
        m["gk_pass_long"] = m["pass_long"];
        std::vector<Key> goalKick = KickKeys(55.0f, 100.0f, 36.0f, 80.0f, -4.0f, 55.0f);
        {
            // A few steps of run-up before the kick of the long pass.
            std::vector<Key> keys;
            // At 0.25 and 0.75 of the gait the legs are farthest apart, first with the left in
            // front and then with the right.
            BodyPose stepA = GaitPose({30.0f, 60.0f, 28.0f, 70.0f, 6.0f, 0.03f}, 0.25f);
            BodyPose stepB = GaitPose({30.0f, 60.0f, 28.0f, 70.0f, 6.0f, 0.03f}, 0.75f);
            keys.push_back({0.0f, NeutralPose()});
            keys.push_back({0.18f, stepA});
            keys.push_back({0.34f, stepB});
            // Drops the standing start and squeezes the rest of the kick from 0.2–1 into 0.34–1.
            // The follow-through at 0.52, for example, moves to 0.34 + 0.32 × 0.825, about 0.60.
            for (const Key& k : goalKick)
                if (k.time >= 0.2f) keys.push_back({0.34f + (k.time - 0.2f) * (0.66f / 0.8f), k.pose});
            goalKick.swap(keys);
        }
        // The kick's contact lands at 0.34 + 0.15 × 0.825 of the clip.
        m["gk_goal_kick"] = [goalKick](float t, const PoseContext& c) { return FromKeys(goalKick, t, c, 0.4638f); };

        BodyPose bowlBack = held;
        Crouch(bowlBack, 15.0f);
        // The throwing arm swings from 70 degrees behind the body to 50 in front at the release,
        // at 0.46, then on to 75.
        bowlBack.arm[Right] = {-70.0f, 10.0f, 10.0f};
        bowlBack.arm[Left] = {40.0f, 20.0f, 20.0f};
        bowlBack.leg[Left].swing += 25.0f;
        bowlBack.spinePitch += 15.0f;
        BodyPose bowl = bowlBack;
        bowl.arm[Right] = {50.0f, 8.0f, 10.0f};
        BodyPose bowlFollow = bowl;
        bowlFollow.arm[Right] = {75.0f, 8.0f, 10.0f};
        const std::vector<Key> underarm = {
            {0.0f, held}, {0.3f, bowlBack}, {0.46f, bowl}, {0.7f, bowlFollow}, {1.0f, NeutralPose()}};
        m["gk_throw_underarm"] = [underarm](float t, const PoseContext& c) { return FromKeys(underarm, t, c, 0.46f); };

        BodyPose cock = NeutralPose();
        // Past 180 the arm is behind the head, cocked for the throw, while the opposite arm points
        // ahead.
        cock.arm[Right] = {200.0f, 15.0f, 70.0f};
        cock.arm[Left] = {90.0f, 15.0f, 10.0f};
        cock.spinePitch = -10.0f;
        cock.bodyYaw = -20.0f;
        cock.leg[Left] = {25.0f, 5.0f, 15.0f};
        BodyPose sling = cock;
        sling.arm[Right] = {130.0f, 10.0f, 8.0f};
        sling.arm[Left] = {30.0f, 25.0f, 30.0f};
        sling.spinePitch = 15.0f;
        sling.bodyYaw = 10.0f;
        BodyPose slingFollow = sling;
        slingFollow.arm[Right] = {60.0f, 10.0f, 10.0f};
        const std::vector<Key> overarm = {
            {0.0f, held}, {0.35f, cock}, {0.54f, sling}, {0.75f, slingFollow}, {1.0f, NeutralPose()}};
        m["gk_throw_overarm"] = [overarm](float t, const PoseContext& c) { return FromKeys(overarm, t, c, 0.54f); };

        BodyPose drop = NeutralPose();
        for (LimbPose& a : drop.arm) a = {80.0f, 6.0f, 20.0f};
        drop.leg[Right] = {-35.0f, 5.0f, 60.0f};
        BodyPose volley = NeutralPose();
        for (LimbPose& a : volley.arm) a = {50.0f, 40.0f, 20.0f};
        volley.leg[Right] = {75.0f, 4.0f, 5.0f};
        volley.spinePitch = -10.0f;
        BodyPose volleyFollow = volley;
        // Only the kicking leg moves on after the strike; the rest of the volley pose is held.
        volleyFollow.leg[Right].swing = 92.0f;
        const std::vector<Key> dropKick = {
            {0.0f, held}, {0.35f, drop}, {0.54f, volley}, {0.75f, volleyFollow}, {1.0f, NeutralPose()}};
        m["gk_drop_kick"] = [dropKick](float t, const PoseContext& c) { return FromKeys(dropKick, t, c, 0.54f); };

        // ------------------------------------------------ goalkeeper: dives
        const auto diveLow = DiveKeys(false, false), diveHigh = DiveKeys(true, false);
        const auto parryLow = DiveKeys(false, true), parryHigh = DiveKeys(true, true);
        // Dives and parries read their keys at the plain clip time, so a contact event in their
        // state does not shift them.
        m["gk_dive_right_low"] = [diveLow](float t, const PoseContext&) { return Sample(diveLow, t); };
        m["gk_dive_right_high"] = [diveHigh](float t, const PoseContext&) { return Sample(diveHigh, t); };
        // Mirrors the sampled pose, so one key list serves both directions and an edit to the
        // right dive changes the left as well.
        m["gk_dive_left_low"] = [diveLow](float t, const PoseContext&) { return Mirror(Sample(diveLow, t)); };
        m["gk_dive_left_high"] = [diveHigh](float t, const PoseContext&) { return Mirror(Sample(diveHigh, t)); };
        m["gk_parry_right_low"] = [parryLow](float t, const PoseContext&) { return Sample(parryLow, t); };
        m["gk_parry_right_high"] = [parryHigh](float t, const PoseContext&) { return Sample(parryHigh, t); };
        m["gk_parry_left_low"] = [parryLow](float t, const PoseContext&) { return Mirror(Sample(parryLow, t)); };
        m["gk_parry_left_high"] = [parryHigh](float t, const PoseContext&) { return Mirror(Sample(parryHigh, t)); };
        BodyPose kneel = NeutralPose();
        kneel.pelvisOffset = glm::vec3(0.12f, -0.42f, 0.0f);
        kneel.bodyRoll = 18.0f;
        kneel.leg[Right] = {70.0f, 10.0f, 80.0f};
        kneel.leg[Left] = {-10.0f, 10.0f, 110.0f};
        kneel.arm[Right] = {20.0f, 35.0f, 10.0f};
        const std::vector<Key> diveUp = {{0.0f, LyingOnSide()}, {0.42f, kneel}, {0.78f, Ready()}, {1.0f, Ready()}};
        // One clip serves both directions: the keys get up from a dive to the right, and a
        // negative side, which PoseFromAnimator takes from the Turn parameter, flips the result.
        m["gk_dive_get_up"] = [diveUp](float t, const PoseContext& c) {
            BodyPose p = Sample(diveUp, t);
            return c.side < 0.0f ? Mirror(p) : p;
        };
        return m;
    }();
    return lib;
}

// The first matching event wins. The -1 for none is outside the range WarpToContact accepts, so
// such clips play unstretched.
float ContactOf(const engine::AnimatorState& state) {
    for (const engine::AnimationEventDef& e : state.events)
        if (e.function == "Invoke_InteractWithBall") return e.normalizedTime;
    return -1.0f;
}

// Adds one state's share of a layer; returns the share actually added (an empty state
// or one whose poses are all unknown adds nothing).
float AddState(const engine::AnimatorStatePose& sp, float share, const PoseContext& base, BodyPose& acc) {
    if (!sp.state || sp.state->empty || share <= 0.0f || sp.state->motions.empty()) return 0.0f;
    PoseContext ctx = base;
    // The contact belongs to the state, so each state gets its own copy of the context; during a
    // cross-fade the two may differ.
    ctx.contact = ContactOf(*sp.state);
    const std::size_t n = sp.state->motions.size();
    float added = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // Without blend weights the motions share equally, a third each for three. When weights
        // are given there must be one for every motion.
        const float w = sp.motionWeights ? sp.motionWeights[i] : 1.0f / static_cast<float>(n);
        if (w <= 1e-4f) continue;
        BodyPose p;
        // An unknown name adds neither pose nor weight. If motions weighted 0.6 and 0.4 play and
        // the second is unknown, 0.6 is returned, and the caller's division brings the known pose
        // back to full strength.
        if (!EvaluateNamedPose(sp.state->motions[i].pose, sp.clipTime, ctx, p)) continue;
        Accumulate(acc, p, share * w);
        added += share * w;
    }
    return added;
}

}  // namespace

// The start of a weighted sum. NeutralPose would not do here, as its own limb angles would be
// added to the result.
BodyPose BodyPose::Zero() {
    BodyPose p;
    return p;
}

// Standing at ease with limbs slightly bent. Most poses above start from it and change only what
// they need.
BodyPose NeutralPose() {
    BodyPose p;
    for (LimbPose& a : p.arm) a = {4.0f, 9.0f, 14.0f};
    for (LimbPose& l : p.leg) l = {0.0f, 3.0f, 3.0f};
    return p;
}

// Angles are summed as plain numbers, without wrapping, so 200 and -160 are far apart here. A
// field added to BodyPose must be added here too, or blending loses it.
void Accumulate(BodyPose& into, const BodyPose& p, float w) {
    into.pelvisOffset += p.pelvisOffset * w;
    into.bodyPitch += p.bodyPitch * w;
    into.bodyRoll += p.bodyRoll * w;
    into.bodyYaw += p.bodyYaw * w;
    into.spinePitch += p.spinePitch * w;
    into.spineRoll += p.spineRoll * w;
    into.spineYaw += p.spineYaw * w;
    into.headPitch += p.headPitch * w;
    into.headYaw += p.headYaw * w;
    for (int i = 0; i < 2; ++i) {
        into.arm[i].swing += p.arm[i].swing * w;
        into.arm[i].spread += p.arm[i].spread * w;
        into.arm[i].bend += p.arm[i].bend * w;
        into.leg[i].swing += p.leg[i].swing * w;
        into.leg[i].spread += p.leg[i].spread * w;
        into.leg[i].bend += p.leg[i].bend * w;
    }
}

// Does not clamp t; values outside 0 to 1 overshoot the two poses.
BodyPose Lerp(const BodyPose& a, const BodyPose& b, float t) {
    BodyPose out = BodyPose::Zero();
    Accumulate(out, a, 1.0f - t);
    Accumulate(out, b, t);
    return out;
}

// Sideways offset, rolls and yaws change sign, while pitches do not. Limb angles are kept and only
// trade sides, since spread counts outwards on both.
BodyPose Mirror(const BodyPose& p) {
    BodyPose m = p;
    m.pelvisOffset.x = -p.pelvisOffset.x;
    m.bodyRoll = -p.bodyRoll;
    m.bodyYaw = -p.bodyYaw;
    m.spineRoll = -p.spineRoll;
    m.spineYaw = -p.spineYaw;
    m.headYaw = -p.headYaw;
    std::swap(m.arm[0], m.arm[1]);
    std::swap(m.leg[0], m.leg[1]);
    return m;
}

// Returns false for an unknown name and leaves out untouched. Time past the end is clamped, not
// wrapped, so a looping caller must wrap it first.
bool EvaluateNamedPose(std::string_view name, float clipTime, const PoseContext& context, BodyPose& out) {
    const auto& lib = Library();
    const auto it = lib.find(name);
    if (it == lib.end()) return false;
    out = it->second(std::clamp(clipTime, 0.0f, 1.0f), context);
    return true;
}

// Layers are applied from the base up, each over the result so far, so their order matters.
// Without a controller the footballer stands in the neutral pose.
BodyPose PoseFromAnimator(const engine::Animator& animator) {
    BodyPose result = NeutralPose();
    if (!animator.controller()) return result;
    PoseContext ctx;
    // A Turn of exactly zero counts as the positive side.
    if (animator.HasParameter("Turn")) ctx.side = animator.GetFloat("Turn") < 0.0f ? -1.0f : 1.0f;
    for (int layer = 0; layer < animator.layerCount(); ++layer) {
        const engine::AnimatorLayerPose lp = animator.GetLayerPose(layer);
        BodyPose acc = BodyPose::Zero();
        float weight = AddState(lp.current, lp.currentWeight, ctx, acc);
        // The state being left gets what the current one has not yet taken: at a current weight of
        // 0.25 it still holds 0.75.
        weight += AddState(lp.previous, 1.0f - lp.currentWeight, ctx, acc);
        // A layer with nothing to show leaves the result as it was, and the division below never
        // meets a weight near zero.
        if (weight <= 1e-4f) continue;
        BodyPose layerPose = BodyPose::Zero();
        // Brings the sum back to a full pose. Without this, a layer a quarter faded in would have
        // its angles shrunk here and then be thinned again by cover.
        Accumulate(layerPose, acc, 1.0f / weight);
        // The base layer always shows; the layers above cover it as far as their playing
        // states do (fading into or out of "New State" covers it partly).
        const float cover = layer == 0 ? 1.0f : std::clamp(weight * lp.layerWeight, 0.0f, 1.0f);
        // With an upper layer at full layer weight, fading in from an empty state at 0.25, the
        // result is a quarter of its pose and three quarters of what lies below.
        result = Lerp(result, layerPose, cover);
    }
    return result;
}

}  // namespace render
