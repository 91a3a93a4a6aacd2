// The renderer: pitch geometry and poses without a window; the match drawn in an offscreen
// GL window (the test sets SDL_VIDEODRIVER=offscreen itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Screenshot.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "game/Data/InGameKitDto.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "render/FootballerMarkers.h"
#include "game/Shell/CameraController.h"
#include "engine/scene/Rendering.h"
#include "render/FootballerPose.h"
#include "render/FootballerRig.h"
#include "render/InstancedShapes.h"
#include "render/MatchRenderer.h"
#include "render/PitchGeometry.h"

using namespace render;

namespace {

// Positions may differ by this much, a millimetre at the pitch's scale of metres.
constexpr float kEps = 1e-3f;

// Drops the height. In the flat points of the marking tests y is the world's z, the direction from
// goal to goal.
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// ------------------------------------------------------------------ pitch markings

struct LayoutCase {
    // Also becomes the end of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    glm::vec3 centre;
    // The length runs along z and the width along x.
    float length, width;
};

class PitchMarkingsTest : public ::testing::TestWithParam<LayoutCase> {};

// Takes the first point of a filled piece as the place where it sits. The result points into the
// caller's vector and is good only as long as that vector is.
const MarkingPiece* FindSpot(const std::vector<MarkingPiece>& pieces, glm::vec2 at) {
    for (const MarkingPiece& p : pieces)
        if (p.filled && glm::length(p.points.front() - at) < kEps) return &p;
    return nullptr;
}

TEST_P(PitchMarkingsTest, EveryMarkingSitsAtItsDistance) {
    const LayoutCase& c = GetParam();
    PitchLayout layout;
    layout.centre = c.centre;
    layout.length = c.length;
    layout.width = c.width;
    using S = MarkingSizes;
    const glm::vec2 centre = Flat(c.centre);
    // Half the line's width. The lines are painted inside the field, so the middle of a boundary
    // line lies this far in from the edge.
    const float hl = c.length / 2, hw = c.width / 2, in = layout.lineWidth / 2;
    const auto pieces = PitchMarkings(layout);

    // The spots: centre and both penalty spots, 11 m in front of each goal line.
    EXPECT_NE(FindSpot(pieces, centre), nullptr);
    // On the 90 m pitch the goal lines are 45 m from the centre, so the spots are looked for at 45
    // - 11 = 34 m either side of it.
    for (float s : {-1.0f, 1.0f})
        EXPECT_NE(FindSpot(pieces, centre + glm::vec2(0, s * (hl - S::PenaltySpotDistance))), nullptr) << s;

    // The centre circle: a closed ring of points 9.15 m from the centre, all the way round.
    int circles = 0, penaltyArcs = 0, cornerArcs = 0;
    // The pieces carry no label, so each one is recognised by its shape: all its points must lie
    // at one radius from a centre spot, a penalty spot or a corner. The totals then show that none
    // is missing or painted twice.
    for (const MarkingPiece& p : pieces) {
        if (p.filled) continue;
        std::vector<float> fromCentre;
        for (const glm::vec2& q : p.points) fromCentre.push_back(glm::length(q - centre));
        if (p.closed && std::all_of(fromCentre.begin(), fromCentre.end(),
                                    [](float d) { return std::fabs(d - S::CentreCircleRadius) < kEps; })) {
            ++circles;
            // Enough points for the ring to look round: at 48, each step turns by 7.5 degrees.
            EXPECT_GE(p.points.size(), 48u);
        }
        for (float s : {-1.0f, 1.0f}) {
            // Penalty arc: on the circle about the spot, all of it outside the penalty area.
            const glm::vec2 spot = centre + glm::vec2(0, s * (hl - S::PenaltySpotDistance));
            if (std::all_of(p.points.begin(), p.points.end(), [&](glm::vec2 q) {
                    return std::fabs(glm::length(q - spot) - S::PenaltyArcRadius) < kEps;
                })) {
                ++penaltyArcs;
                // hl - s * (z from the centre) is how far a point stands in front of its own goal
                // line, at either end. On the 90 m pitch a point at z = 28.5 gives 45 - 28.5 =
                // 16.5.
                for (const glm::vec2& q : p.points)
                    EXPECT_GE(hl - s * (q.y - centre.y), S::PenaltyAreaDepth - 0.01f) << "inside the area";
                // It meets the front of the penalty area at both ends.
                EXPECT_NEAR(hl - s * (p.points.front().y - centre.y), S::PenaltyAreaDepth, 0.01f);
                EXPECT_NEAR(hl - s * (p.points.back().y - centre.y), S::PenaltyAreaDepth, 0.01f);
            }
            for (float sx : {-1.0f, 1.0f}) {
                // The arc is centred where the middles of the touch line and the goal line cross,
                // not on the outer corner of the field, hence the step in by half a line both
                // ways.
                const glm::vec2 corner = centre + glm::vec2(sx * (hw - in), s * (hl - in));
                if (std::all_of(p.points.begin(), p.points.end(), [&](glm::vec2 q) {
                        return std::fabs(glm::length(q - corner) - S::CornerArcRadius) < kEps;
                    }))
                    ++cornerArcs;
            }
        }
    }
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(penaltyArcs, 2);
    EXPECT_EQ(cornerArcs, 4);

    // The boxes: three-sided, from the goal line; corners at their widths and depths.
    auto HasBox = [&](float s, float halfWidth, float depth) {
        // Expects an open line of four points: goal line, front corner, front corner, goal line.
        // The absolute x lets the box be listed from either side, while the sign s ties it to one
        // end of the pitch.
        for (const MarkingPiece& p : pieces) {
            if (p.filled || p.closed || p.points.size() != 4) continue;
            const glm::vec2 front0 = p.points[1] - centre, front1 = p.points[2] - centre;
            const glm::vec2 line0 = p.points[0] - centre;
            if (std::fabs(std::fabs(front0.x) - halfWidth) < kEps &&
                std::fabs(std::fabs(front1.x) - halfWidth) < kEps && std::fabs(front0.y - s * (hl - depth)) < kEps &&
                std::fabs(front1.y - s * (hl - depth)) < kEps && std::fabs(line0.y - s * (hl - in)) < kEps)
                return true;
        }
        return false;
    };
    for (float s : {-1.0f, 1.0f}) {
        EXPECT_TRUE(HasBox(s, S::PenaltyAreaWidth / 2, S::PenaltyAreaDepth)) << "penalty area " << s;
        EXPECT_TRUE(HasBox(s, S::GoalAreaWidth / 2, S::GoalAreaDepth)) << "goal area " << s;
    }
}

TEST_P(PitchMarkingsTest, ThePaintStaysInsideTheFieldOfPlay) {
    const LayoutCase& c = GetParam();
    PitchLayout layout;
    layout.centre = c.centre;
    layout.length = c.length;
    layout.width = c.width;
    const MeshData paint = BuildMarkings(layout);
    ASSERT_FALSE(paint.empty());
    // The largest distance from the centre says two things at once: when it equals half the
    // field's size, the outer lines reach the edge and no paint lies beyond it.
    float maxX = 0, maxZ = 0;
    for (const Vertex& v : paint.vertices) {
        // Paint vertices keep the line's centre and the offset to its edge.
        const float x = v.px + v.nx - c.centre.x, z = v.pz + v.nz - c.centre.z;
        maxX = std::max(maxX, std::fabs(x));
        maxZ = std::max(maxZ, std::fabs(z));
        // The paint may lie at most a centimetre from the ground's height.
        EXPECT_NEAR(v.py, c.centre.y, 0.01f);
    }
    // The touch lines and goal lines reach the edge, and nothing goes past it.
    EXPECT_NEAR(maxX, c.width / 2, 0.01f);
    EXPECT_NEAR(maxZ, c.length / 2, 0.01f);
}

TEST_P(PitchMarkingsTest, MowingBandsAlternateFromTheGoalLines) {
    const LayoutCase& c = GetParam();
    PitchLayout layout;
    layout.centre = c.centre;
    layout.length = c.length;
    layout.width = c.width;
    const MeshData grass = BuildGrass(layout);
    // The base colour of the grass around a point (the patches vary it by a few percent).
    auto ColourAt = [&](float z) {
        // Treats the first and third vertex of a triangle as opposite corners of an upright
        // rectangle and looks for the one that holds the point. A triangle whose two corners share
        // an x or a z spans no area and is passed over. The result is the green channel, or -1
        // when nothing is found.
        for (std::size_t t = 0; t + 2 < grass.indices.size(); t += 3) {
            const Vertex& a = grass.vertices[grass.indices[t]];
            const Vertex& b = grass.vertices[grass.indices[t + 2]];
            const float x0 = std::min(a.px, b.px), x1 = std::max(a.px, b.px);
            const float z0 = std::min(a.pz, b.pz), z1 = std::max(a.pz, b.pz);
            // The edges are compared strictly, so a point exactly on the border of a rectangle is
            // not in it. The sample is taken a little to the side of the middle of the pitch.
            const float px = c.centre.x + 0.4f, pz = c.centre.z + z;
            if (px > x0 && px < x1 && pz > z0 && pz < z1 && x1 - x0 < 10.0f) return static_cast<int>(a.g);
        }
        return -1;
    };
    const float hl = c.length / 2, band = layout.mowingBand;
    // Half, one and a half and two and a half bands from the goal line are the middles of the
    // first three bands, as far as possible from their edges.
    const int first = ColourAt(-hl + band * 0.5f), second = ColourAt(-hl + band * 1.5f);
    const int third = ColourAt(-hl + band * 2.5f);
    // Rejects the -1 of a point where no grass was found, which would otherwise count as a colour
    // that differs.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_GT(std::abs(first - second), 10) << "neighbouring bands differ";
    EXPECT_LT(std::abs(first - third), 10) << "every other band is alike";
    // A band edge lies on the goal line: just inside and just outside differ.
    EXPECT_GT(std::abs(ColourAt(-hl + 0.3f) - ColourAt(-hl - 0.3f)), 10);
}

// The second layout is moved off the origin as well as resized, so geometry that forgets to add
// the centre fails there while still passing on the first.
INSTANTIATE_TEST_SUITE_P(Layouts, PitchMarkingsTest,
                         ::testing::Values(LayoutCase{"Scene", {0, 0, 0}, 90.0f, 60.0f},
                                           LayoutCase{"Shifted", {12, 0, -7}, 105.0f, 68.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GoalGeometry, PostsStandOutsideTheMouthAndTheNetHangsBehindTheLine) {
    // The same goal at both ends. For facing 1 the line is at z = -45 and the pitch lies towards
    // +z; for -1 both are reversed.
    for (float facing : {1.0f, -1.0f}) {
        GoalFrameLayout g;
        const float lineZ = -45.0f * facing;
        // Left and right change places with the facing, so the second goal is the first one turned
        // round, not its mirror image.
        g.bottomLeft = {-3.66f * facing, 0, lineZ};
        g.bottomRight = {3.66f * facing, 0, lineZ};
        g.topLeft = {-3.66f * facing, 2.44f, lineZ};
        g.topRight = {3.66f * facing, 2.44f, lineZ};
        g.intoPitch = {0, 0, facing};
        g.netDepth = 2.0f;
        MeshData solids;
        LineData nets;
        BuildGoal(g, solids, nets);
        ASSERT_FALSE(solids.empty());
        ASSERT_GT(nets.segmentCount(), 50u);
        // The starting values lie far outside the goal, so the first vertex replaces them; the
        // height starts from the ground.
        float minX = 1e9f, maxX = -1e9f, maxY = 0.0f;
        for (const Vertex& v : solids.vertices) {
            minX = std::min(minX, v.px);
            maxX = std::max(maxX, v.px);
            maxY = std::max(maxY, v.py);
            // Nothing of the frame stands in the field of play.
            EXPECT_LE((v.pz - lineZ) * facing, 0.001f);
        }
        // The frame is 0.12 thick and stands wholly outside the mouth: 3.66 + 0.12 = 3.78 to each
        // side and 2.44 + 0.12 = 2.56 up. The opening keeps its full size.
        EXPECT_NEAR(minX, -3.66f - 0.12f, 0.01f);
        EXPECT_NEAR(maxX, 3.66f + 0.12f, 0.01f);
        EXPECT_NEAR(maxY, 2.44f + 0.12f, 0.01f);
        float deepest = 0.0f;
        for (const Vertex& v : nets.vertices) {
            EXPECT_LE((v.pz - lineZ) * facing, 0.001f) << "the net hangs behind the goal line";
            // Multiplied by the facing, the distance behind the goal line is positive at both
            // ends.
            deepest = std::max(deepest, (lineZ - v.pz) * facing);
        }
        EXPECT_NEAR(deepest, 2.0f, 0.01f);
    }
}

// ------------------------------------------------------------------ poses

FigureJoints Figure(const BodyPose& pose) { return PoseFigure(pose, glm::mat4(1.0f)); }

// t and contact are both parts of the motion from 0 to 1, contact being when a kick meets the
// ball; motions without one leave it at -1. An unknown name fails the test but still returns a
// pose, so the caller goes on.
BodyPose Named(const char* name, float t, float contact = -1.0f) {
    BodyPose p;
    PoseContext ctx;
    ctx.contact = contact;
    EXPECT_TRUE(EvaluateNamedPose(name, t, ctx, p)) << name;
    return p;
}

// No test here steps the engine, so an animator stays at exactly the state and time that Play gave
// it.
class PoseTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("Poses");

    // Each call makes a new object, so parameters set on one animator do not carry over to the
    // next.
    engine::Animator& MakeAnimator(const char* controller) {
        engine::GameObject& o = scene.CreateGameObject(controller);
        return o.AddComponent<engine::Animator>(controller);
    }
};

TEST_F(PoseTest, EveryPoseTheControllersNameIsKnown) {
    for (const char* name : {"Footballer", "Goalkeeper"}) {
        engine::Animator& a = MakeAnimator(name);
        ASSERT_NE(a.controller(), nullptr) << name;
        int motions = 0;
        // Walks each motion of each state on all the layers, because a pose name that is not known
        // would only show when the game reached that state.
        for (const auto& layer : a.controller()->layers)
            for (const auto& state : layer.states)
                for (const auto& motion : state.motions) {
                    BodyPose p;
                    EXPECT_TRUE(EvaluateNamedPose(motion.pose, 0.5f, {}, p))
                        << name << " " << layer.name << "." << state.name << " shows '" << motion.pose << "'";
                    ++motions;
                }
        // Guards against a controller that came out empty, for which the loops above would pass
        // without looking at anything.
        EXPECT_GT(motions, 10) << name;
    }
    BodyPose p;
    // The other half of the promise: an unknown name is refused, so the true results above mean
    // something.
    EXPECT_FALSE(EvaluateNamedPose("no_such_pose", 0.5f, {}, p));
}

// The game lets the controllers name only the poses it registers; each of them is drawn.
TEST(Poses, EveryPoseTheGameRegistersIsDrawn) {
    // An empty or cut-down list would make the loop below pass for nothing.
    ASSERT_GT(FootballerPoseNames().size(), 30u);
    for (const std::string& name : FootballerPoseNames()) {
        BodyPose p;
        EXPECT_TRUE(EvaluateNamedPose(name, 0.5f, {}, p)) << name;
    }
}

TEST(Poses, StandingFiguresStandOnTheGroundAtTheirHeight) {
    for (const char* name : {"idle_stand", "move_stand", "gk_idle", "gk_ready"}) {
        const FigureJoints j = Figure(Named(name, 0.0f));
        // The lower of the two feet counts, so a pose may lift the other one. Its centre may lie
        // from 0.015 below the grass to 0.085 above it.
        EXPECT_NEAR(std::min(j.footCentre[0].y, j.footCentre[1].y), 0.035f, 0.05f) << name << ": feet on the grass";
        // The top of the head is taken as 0.12 above its centre, which puts the standing height
        // between 1.45 and 1.9.
        const float crown = j.headCentre.y + 0.12f;
        EXPECT_GT(crown, 1.45f) << name;
        EXPECT_LT(crown, 1.9f) << name;
        // Feet under the hips, not in front or behind.
        for (int s = 0; s < 2; ++s) EXPECT_NEAR(j.ankle[s].z, j.hip[s].z, 0.12f) << name;
    }
}

TEST(Poses, StridesGrowFromStandingToJoggingToSprinting) {
    auto Stride = [](const char* name) {
        float widest = 0.0f;
        // Samples the motion at t = 0, 0.05 and so on up to 0.95 and keeps the widest gap between
        // the ankles along z, the way the figure faces.
        for (int i = 0; i < 20; ++i) {
            const FigureJoints j = Figure(Named(name, static_cast<float>(i) / 20.0f));
            widest = std::max(widest, std::fabs(j.ankle[0].z - j.ankle[1].z));
        }
        return widest;
    };
    const float stand = Stride("move_stand"), jog = Stride("move_jog"), sprint = Stride("move_sprint");
    EXPECT_LT(stand, 0.1f);
    EXPECT_GT(jog, 0.4f);
    EXPECT_GT(sprint, jog + 0.2f);
}

TEST(Poses, KicksMeetTheBallWithTheRightFootAtTheContactTime) {
    for (const char* name : {"pass_short", "pass_long", "shoot", "gk_pass_long"}) {
        // Two contact times, to show that the motion is fitted to the one it is given and does not
        // have its kick at a fixed moment.
        for (float contact : {0.25f, 0.4f}) {
            const FigureJoints hit = Figure(Named(name, contact, contact));
            // A little over half way to the contact: t = 0.22 when the contact is at 0.4. The foot
            // must still be at least 0.3 behind where it meets the ball.
            const FigureJoints before = Figure(Named(name, contact * 0.55f, contact));
            EXPECT_GT(hit.ankle[Right].z, hit.pelvis.z + 0.2f) << name << ": the kicking foot is in front";
            EXPECT_LT(before.ankle[Right].z, hit.ankle[Right].z - 0.3f) << name << ": it swings through";
            EXPECT_LT(hit.footCentre[Left].y, 0.12f) << name << ": the standing foot stays down";
        }
    }
}

TEST(Poses, DivesGoToTheirSideAndEndOnTheGround) {
    struct Case {
        const char* name;
        // The sign of x on the side the dive goes to. Multiplying by it lets one comparison serve
        // both sides.
        float side;
        bool high;
    };
    for (const Case& c : {Case{"gk_dive_right_low", 1, false}, Case{"gk_dive_left_low", -1, false},
                          Case{"gk_dive_right_high", 1, true}, Case{"gk_dive_left_high", -1, true}}) {
        // 0.38 is in the middle of the flight, when head and arms are stretched out to the side;
        // 1.0 is the end, on the ground.
        const FigureJoints flight = Figure(Named(c.name, 0.38f));
        const FigureJoints end = Figure(Named(c.name, 1.0f));
        EXPECT_GT(c.side * flight.headCentre.x, 0.8f) << c.name << ": head towards the dive";
        EXPECT_GT(c.side * (flight.hand[0].x + flight.hand[1].x) / 2, 1.2f) << c.name << ": arms reach out";
        EXPECT_LT(end.headCentre.y, 0.5f) << c.name << ": lies on the ground at the end";
        // The higher hand decides: a high dive needs only one hand above 1.9, while a low one must
        // keep both under 1.1.
        const float reach = std::max(flight.hand[0].y, flight.hand[1].y);
        if (c.high)
            EXPECT_GT(reach, 1.9f) << c.name << ": high dives reach high";
        else
            EXPECT_LT(reach, 1.1f) << c.name << ": low dives stay low";
    }
}

TEST(Poses, FallsGoDownAndGetUpsComeBack) {
    // The head tells lying from standing: below 0.5 at the end of a fall, above 1.6 once the
    // figure is up again.
    EXPECT_LT(Figure(Named("tackled_fall", 1.0f)).headCentre.y, 0.5f);
    EXPECT_GT(Figure(Named("tackled_get_up", 1.0f)).headCentre.y, 1.6f);
    const FigureJoints slide = Figure(Named("tackle_slide", 0.6f));
    EXPECT_LT(slide.pelvis.y, 0.45f) << "sliding on the grass";
    EXPECT_GT(slide.ankle[Right].z, slide.pelvis.z + 0.6f) << "leading leg out in front";
    EXPECT_GT(Figure(Named("tackle_recover", 1.0f)).headCentre.y, 1.6f);
    EXPECT_GT(Figure(Named("throw_in_hold", 0.5f)).wrist[0].y, 1.6f) << "the ball over the head";
}

TEST_F(PoseTest, TheAnimatorsLayersAreBlendedAsItPlaysThem) {
    engine::Animator& a = MakeAnimator("Footballer");
    ASSERT_NE(a.controller(), nullptr);
    // Looked up by name, so the test does not depend on where the layer stands in the controller.
    const int kick = a.GetLayerIndex("Kick");
    ASSERT_GE(kick, 0);

    // Forward chooses the run: at 1 the Move state shows the sprint and at 0.5 the jog. The same
    // moment of the cycle, 0.25, is used throughout so that the swings can be compared.
    a.SetFloat("Forward", 1.0f);
    a.Play("Move", 0, 0.25f);
    const BodyPose sprint = PoseFromAnimator(a);
    EXPECT_NEAR(std::fabs(sprint.leg[Left].swing), std::fabs(Named("move_sprint", 0.25f).leg[Left].swing), 0.5f);
    a.SetFloat("Forward", 0.5f);
    // Played again after the change so that the cycle stands at 0.25 for certain.
    a.Play("Move", 0, 0.25f);
    EXPECT_NEAR(PoseFromAnimator(a).leg[Left].swing, Named("move_jog", 0.25f).leg[Left].swing, 0.5f);

    // A kick covers the running legs; "New State" on the kick layer shows them again.
    a.Play("ShootBall", kick, 0.38f);
    const BodyPose shot = PoseFromAnimator(a);
    // The kick's contact time is read from the first event of its state. The expected pose must be
    // given the same one, or its leg would be at another point of the swing.
    float contact = -1.0f;
    for (const auto& s : a.controller()->layers[static_cast<std::size_t>(kick)].states)
        if (s.name == "ShootBall") contact = s.events.front().normalizedTime;
    EXPECT_NEAR(shot.leg[Right].swing, Named("shoot", 0.38f, contact).leg[Right].swing, 0.5f);
    a.Play("New State", kick, 0.0f);
    EXPECT_NEAR(PoseFromAnimator(a).leg[Left].swing, Named("move_jog", 0.25f).leg[Left].swing, 0.5f);
}

TEST_F(PoseTest, TheGoalkeeperDivesToTheSideItsTurnSays) {
    engine::Animator& a = MakeAnimator("Goalkeeper");
    ASSERT_NE(a.controller(), nullptr);
    const int dive = a.GetLayerIndex("Dive");
    // The index itself is held fixed here, not just that the layer exists.
    ASSERT_EQ(dive, 3);
    for (float turn : {-1.0f, 1.0f}) {
        // A negative Turn is a dive towards -x and a positive one towards +x, so turn * x is
        // positive when the side is right.
        a.SetFloat("Turn", turn);
        // Height 0 asks for the low dive, which is why the head has to stay under 1.0 below.
        a.SetFloat("Height", 0.0f);
        a.SetBool("IsBallCatchable", true);
        a.Play("Dive", dive, 0.4f);
        const FigureJoints j = Figure(PoseFromAnimator(a));
        EXPECT_GT(turn * j.headCentre.x, 0.8f) << "Turn " << turn;
        EXPECT_LT(j.headCentre.y, 1.0f) << "a low dive";
    }
}

// ------------------------------------------------------------------ the rig

TEST(Rig, TwoBoneChainsReachWhatTheyCanAndKeepTheirLengths) {
    const glm::vec3 root(0, 1.4f, 0);
    struct Case {
        glm::vec3 target;
        float weight;
    };
    // The two bones are about 0.304 and 0.292 long, so the end can reach from 0.013 to 0.596 from
    // the root. The first target is 0.47 away and within reach, the second at 2.0 is far beyond
    // it, the third counts only half, and the last at 0.05 folds the chain almost shut.
    for (const Case& c : {Case{{0.3f, 1.2f, 0.3f}, 1.0f}, Case{{0.0f, 1.4f, 2.0f}, 1.0f},
                          Case{{0.4f, 0.9f, 0.1f}, 0.5f}, Case{{0.0f, 1.4f, 0.05f}, 1.0f}}) {
        glm::vec3 mid(0, 1.1f, 0.05f), end(0, 0.85f, 0.2f);
        const float a = glm::length(mid - root), b = glm::length(end - mid);
        // The solver writes over mid and end, so the starting end is kept for working out the
        // weighted goal.
        const glm::vec3 startEnd = end;
        SolveTwoBone(root, mid, end, c.target, c.weight, {0, 0, -1});
        EXPECT_NEAR(glm::length(mid - root), a, 1e-3f);
        EXPECT_NEAR(glm::length(end - mid), b, 1e-3f);
        // A weight of 0.5 moves the goal half way from the old end to the target: (0, 0.85, 0.2)
        // towards (0.4, 0.9, 0.1) gives (0.2, 0.875, 0.15).
        const glm::vec3 goal = startEnd + (c.target - startEnd) * c.weight;
        // The expected result depends on the distance: within the chain's range the end sits on
        // the goal, and outside it the end stops at the nearest distance the bones allow.
        const float reach = glm::length(goal - root);
        if (reach < a + b && reach > std::fabs(a - b))
            EXPECT_LT(glm::length(end - goal), 2e-3f) << "reachable: reached";
        else
            EXPECT_NEAR(glm::length(end - root), std::clamp(reach, std::fabs(a - b), a + b), 2e-3f)
                << "out of reach: as far as it goes, towards it";
    }
}

TEST(Rig, HandGoalsMoveTheHandsAndNothingElse) {
    // The figure stands away from the origin because the goals are given in the world's space,
    // like the joints that come back. A solver that took them as relative to the body would miss
    // by the whole offset.
    const glm::mat4 root = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, -3));
    const BodyPose pose = Named("gk_ready", 0.0f);
    FigureIK ik;
    ik.hand[Left] = {{4.6f, 1.3f, -2.6f}, 1.0f};
    ik.foot[Right] = {{5.1f, 0.2f, -2.6f}, 1.0f};
    // The same pose without goals is the reference: whatever has no goal of its own must match it
    // to within 1e-5, a much tighter limit than the one for the hand and foot that are led.
    const FigureJoints free = PoseFigure(pose, root);
    const FigureJoints held = PoseFigure(pose, root, ik);
    EXPECT_LT(glm::length(held.wrist[Left] - ik.hand[Left].position), 2e-3f);
    EXPECT_LT(glm::length(held.ankle[Right] - ik.foot[Right].position), 2e-3f);
    EXPECT_LT(glm::length(held.wrist[Right] - free.wrist[Right]), 1e-5f);
    EXPECT_LT(glm::length(held.ankle[Left] - free.ankle[Left]), 1e-5f);
    EXPECT_LT(glm::length(held.headCentre - free.headCentre), 1e-5f);
}

TEST(Rig, TheHeadTurnsTowardsWhatItLooksAt) {
    const BodyPose pose = Named("gk_ready", 0.0f);
    // The head's own +z is the way the face points, here as the pose alone has it.
    const glm::vec3 straight = Figure(pose).headFrame * glm::vec3(0, 0, 1);
    struct Case {
        glm::vec3 target;
        float weight;
        float expectX;  // sign of the gaze across the body, 0: as the pose has it
    };
    // A target on each side at full weight, then one with weight 0, which must leave the head
    // exactly as the pose set it.
    for (const Case& c : {Case{{3, 1.6f, 1}, 1.0f, 1}, Case{{-3, 1.6f, 1}, 1.0f, -1}, Case{{3, 1.6f, 1}, 0.0f, 0}}) {
        FigureIK ik;
        ik.lookAt = {c.target, c.weight};
        const glm::vec3 gaze = PoseFigure(pose, glm::mat4(1.0f), ik).headFrame * glm::vec3(0, 0, 1);
        if (c.expectX == 0)
            EXPECT_LT(glm::length(gaze - straight), 1e-5f);
        else
            EXPECT_GT(c.expectX * gaze.x, 0.6f) << c.target.x;
    }
}

TEST(Rig, AFigureIsDrawnInItsKit) {
    KitLook kit;
    kit.Pattern = KitPatternEnum::Hoops;
    kit.Base = {0.9f, 0.1f, 0.1f, 1};
    kit.Second = {1, 1, 1, 1};
    kit.Shorts = {0.1f, 0.1f, 0.1f, 1};
    kit.Socks = {0.2f, 0.3f, 0.9f, 1};
    // The same kit twice, as an outfield player and as a goalkeeper, so that what differs comes
    // from the second argument alone.
    const FigureLook outfield = LookFor(kit, false, 7);
    const FigureLook keeper = LookFor(kit, true, 7);
    EXPECT_EQ(outfield.shirtPattern, Pattern::Hoops);
    InstanceBatches b;
    AddFigure(Figure(NeutralPose()), outfield, b);
    // One torso for the one figure; front() below needs it to be there.
    ASSERT_EQ(b.of(Shape::Torso).size(), 1u);
    const Instance& shirt = b.of(Shape::Torso).front();
    EXPECT_FLOAT_EQ(shirt.colourA.r, 0.9f);
    EXPECT_FLOAT_EQ(shirt.colourB.g, 1.0f);
    // The pattern travels to the drawing as a number in the instance's parameters, so it is turned
    // back into an integer to compare.
    EXPECT_EQ(static_cast<int>(shirt.params.x), static_cast<int>(Pattern::Hoops));
    // Looks through both colours of each instance, whatever its shape, since a colour may be
    // carried by either one.
    auto Uses = [](const InstanceBatches& batches, const Rgb& c) {
        for (const auto& list : batches.shapes)
            for (const Instance& i : list)
                for (const glm::vec4& col : {i.colourA, i.colourB})
                    if (std::fabs(col.r - c.r) < 1e-4f && std::fabs(col.g - c.g) < 1e-4f &&
                        std::fabs(col.b - c.b) < 1e-4f)
                        return true;
        return false;
    };
    EXPECT_TRUE(Uses(b, outfield.shorts));
    EXPECT_TRUE(Uses(b, outfield.socks));
    EXPECT_FALSE(Uses(b, keeper.gloves)) << "gloves are the goalkeeper's";
    InstanceBatches k;
    AddFigure(Figure(NeutralPose()), keeper, k);
    EXPECT_TRUE(Uses(k, keeper.gloves));
    // The goalkeeper is made of as many shapes as an outfield player, so the gloves recolour what
    // is there and add nothing to draw.
    EXPECT_EQ(k.Count(), b.Count());
}

// ------------------------------------------------------------------ the match drawn

struct Rgb8 {
    // Whole ints, not bytes, because IsShadeOf subtracts and multiplies them: the products of
    // three channels add up to as much as 195075.
    int r, g, b;
};

// A pixel of colour `c` in some light: a multiple of it (shade 0.4 to 1.2) within a
// tolerance.
bool IsShadeOf(const engine::Picture::Pixel& p, const Rgb8& c, float tolerance = 26.0f) {
    // k is how bright the pixel is along the line from black through c, and what remains is how
    // far its hue is off. For c = {200, 0, 0} and a pixel {100, 10, 10}, k is 20000 / 40000 = 0.5
    // and the rest about 14, so it matches. c must not be black, as cc divides.
    const float cc = static_cast<float>(c.r * c.r + c.g * c.g + c.b * c.b);
    const float k = (static_cast<float>(p.r * c.r + p.g * c.g + p.b * c.b)) / cc;
    if (k < 0.4f || k > 1.2f) return false;
    const float dr = p.r - k * c.r, dg = p.g - k * c.g, db = p.b - k * c.b;
    return std::sqrt(dr * dr + dg * dg + db * db) < tolerance;
}
// Green has to lead both other channels by more than 15, which leaves out the white of the lines
// and any grey.
bool IsGrass(const engine::Picture::Pixel& p) { return p.g > p.r + 15 && p.g > p.b + 15; }
bool IsWhite(const engine::Picture::Pixel& p) { return p.r > 190 && p.g > 190 && p.b > 190; }

// Rounds to the nearest step instead of cutting off: 0.85 * 255 = 216.75 becomes 217.
Rgb8 ToRgb8(const Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// Looks at a square of 2 * radius + 1 pixels a side, so a radius of 2 means 25 pixels and one of
// 10 means 441. What lies outside the picture is not counted, so a point far off the screen gives
// 0.
int CountNear(const engine::Picture& pic, glm::vec2 at, int radius,
              const std::function<bool(const engine::Picture::Pixel&)>& f) {
    int n = 0;
    for (int y = static_cast<int>(at.y) - radius; y <= static_cast<int>(at.y) + radius; ++y)
        for (int x = static_cast<int>(at.x) - radius; x <= static_cast<int>(at.x) + radius; ++x)
            if (x >= 0 && y >= 0 && x < pic.width && y < pic.height && f(pic.At(x, y))) ++n;
    return n;
}

class MatchPictureTest : public ::testing::Test {
protected:
    // Has to be set before the first window is created, since SDL picks its video driver when
    // video starts. It replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // A match between the blue home side and the red-and-black striped away side, played
    // for `seconds` of game time (kick-off positions stand from the first second).
    void Start(bool es = false, int width = 1280, int height = 720, bool homeUser = false) {
        engine = std::make_unique<engine::Engine>();
        // The seed comes before the launcher starts the match, so two calls of Start play the same
        // one.
        engine::Random::InitState(11);
        engine::WindowSettings ws;
        ws.width = width;
        ws.height = height;
        ws.hidden = true;
        ws.vsync = false;
        ws.preferES = es;
        window = std::make_unique<engine::Window>(ws);
        launcher = std::make_unique<MatchLauncher>(*engine);
        MatchChoice choice;
        choice.homeShortName = "HRV";
        choice.awayShortName = "NGA";
        choice.homeKit = 0;
        choice.awayKit = 0;
        choice.homeUserControlled = homeUser;
        // A plain pointer that Stop does not clear: use it only between Start and Stop.
        match = &launcher->StartMatch(choice);
        renderer = std::make_unique<MatchRenderer>(*window);
    }
    // seconds is a point on the game's clock, not a length of time: Play(1.5) when the clock
    // stands at 1.0 runs only half a second more.
    void Play(double seconds) {
        while (engine::Time::time() < seconds) engine->StepFrame(1.0f / 60.0f);
    }
    // The match camera moved back to see the whole pitch (the match's own frames the play
    // round the ball): from 52 m beside the half-way line, 26 m up, through the renderer's
    // own 50 degree lens. It stays there whatever the restarts ask of it.
    void SeeTheWholePitch() {
        CameraController* camera = CameraController::Instance();
        ASSERT_NE(camera, nullptr);
        // With the followed distance and both its limits equal, the camera has no room left to
        // move in x; the zeros below do the same for z.
        camera->_distanceFollow = camera->_distanceMinXDisplacement = camera->_distanceMaxXDisplacement = 52.0f;
        camera->_distanceMinZ = camera->_distanceMaxZ = 0.0f;
        camera->_cameraHeight = 26.0f;
        camera->SetPosition(engine::Vec3(52, 26, 0));
        // Turned by 270 degrees it looks towards -x, back across the pitch. Tilted down by 28
        // degrees from 26 m up, the middle of the view meets the ground about 49 m away, just on
        // the near side of the centre spot.
        camera->transform().SetLocalEulerAngles(engine::Vec3(28, 270, 0));
        if (auto* lens = camera->gameObject().GetComponent<engine::Camera>()) lens->fieldOfView = 0.0f;
    }
    engine::Picture Draw() {
        window->DrawFrame();
        return window->Capture();
    }
    // In the order of the scene's hierarchy, which the tests that pick a player by index rely on.
    std::vector<Player*> Players(Team* team) const {
        return team->RootPlayers()->gameObject().GetComponentsInChildren<Player>();
    }
    void TearDown() override { Stop(); }
    // The reverse of the order in Start: the renderer goes while its window is still there, and
    // the engine last. Resetting an empty pointer does nothing, so a test may call this itself and
    // TearDown call it again.
    void Stop() {
        renderer.reset();
        launcher.reset();
        window.reset();
        engine.reset();
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    std::unique_ptr<MatchRenderer> renderer;
    // Raised by the match's instruction event in the tests that play on past it, and answered
    // between frames.
    bool go = false;
};

TEST_F(MatchPictureTest, AtKickOffThePictureIsGrassWithBothKitsAndTheLines) {
    Start();
    SeeTheWholePitch();
    Play(1.5);
    const engine::Picture pic = Draw();
    ASSERT_EQ(pic.width, 1280);
    ASSERT_EQ(pic.height, 720);

    int grass = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) grass += IsGrass(pic.At(x, y));
    EXPECT_GT(grass, pic.width * pic.height / 2) << "mostly grass";

    // Every footballer shows its shirt colour where it stands.
    for (Team* team : {match->TeamHome(), match->TeamAway()}) {
        int seen = 0, outfield = 0;
        for (Player* p : Players(team)) {
            ASSERT_NE(p->Kit(), nullptr);
            // Goalkeepers wear other colours and have their own loop below.
            if (p->_wearsGoalKeeperKit) continue;
            ++outfield;
            const Rgb8 shirt = ToRgb8(p->Kit()->InFieldPlayerKit().Base);
            glm::vec2 at;
            const engine::Vec3 pos = p->Position();
            // 1.25 m above the ground is about the middle of the shirt.
            ASSERT_TRUE(renderer->WorldToScreen({pos.x, 1.25f, pos.z}, at));
            // Three matching pixels out of 441 are enough, because the figure is small in this
            // view and may be partly covered.
            if (CountNear(pic, at, 10, [&](const auto& px) { return IsShadeOf(px, shirt); }) >= 3) ++seen;
        }
        EXPECT_GE(outfield, 10);
        // One shirt may be hidden, since one footballer can stand behind another as the camera
        // sees them.
        EXPECT_GE(seen, outfield - 1) << "shirts of " << team->gameObject().name();
    }
    // Keepers in their own colours.
    for (Team* team : {match->TeamHome(), match->TeamAway()})
        for (Player* p : Players(team))
            if (p->_wearsGoalKeeperKit) {
                glm::vec2 at;
                const engine::Vec3 pos = p->Position();
                ASSERT_TRUE(renderer->WorldToScreen({pos.x, 1.25f, pos.z}, at));
                const Rgb8 shirt = ToRgb8(p->Kit()->GoalKeeperKit().Base);
                EXPECT_GE(CountNear(pic, at, 10, [&](const auto& px) { return IsShadeOf(px, shirt); }), 3)
                    << "keeper of " << team->gameObject().name();
            }

    // The lines are white where they should be: the near touch line, the halfway line and
    // the centre circle (away from the footballers at the centre).
    std::vector<glm::vec3> onLines;
    // The touch line's outer edge is at x = 30 and its paint lies inside that, so 29.94 falls on
    // the line. The camera stands on the +x side, which makes this the near one.
    for (float z : {-25.0f, -15.0f, -5.0f, 10.0f, 20.0f}) onLines.push_back({29.94f, 0, z});
    for (float x : {-25.0f, -15.0f, 15.0f, 25.0f}) onLines.push_back({x, 0, 0});
    for (float deg : {40.0f, 140.0f, 220.0f, 320.0f})
        onLines.push_back({9.15f * std::cos(glm::radians(deg)), 0, 9.15f * std::sin(glm::radians(deg))});
    for (const glm::vec3& w : onLines) {
        glm::vec2 at;
        ASSERT_TRUE(renderer->WorldToScreen(w, at));
        EXPECT_GE(CountNear(pic, at, 2, IsWhite), 1)
            << "line at " << w.x << ", " << w.z << " (pixel " << at.x << ", " << at.y << ")";
    }
    // Both goals stand at their places: white crossbars over the middle of the mouths.
    for (Team* team : {match->TeamHome(), match->TeamAway()}) {
        const GoalMouth& mouth = team->Goal()->_goalMouth;
        const engine::Vec3 bar = (mouth._pointTopLeft->position() + mouth._pointTopRight->position()) * 0.5f;
        glm::vec2 at;
        // The bar is painted above the mouth and is 0.12 thick, so 0.06 over the upper corners is
        // its middle.
        ASSERT_TRUE(renderer->WorldToScreen({bar.x, bar.y + 0.06f, bar.z}, at));
        EXPECT_GE(CountNear(pic, at, 2, IsWhite), 2) << "crossbar of " << team->gameObject().name();
    }
    // And the grass between them is not painted.
    for (const glm::vec3& w : {glm::vec3(20, 0, 20), glm::vec3(-10, 0, -30), glm::vec3(5, 0, 4)}) {
        glm::vec2 at;
        ASSERT_TRUE(renderer->WorldToScreen(w, at));
        EXPECT_EQ(CountNear(pic, at, 2, IsWhite), 0) << "grass at " << w.x << ", " << w.z;
    }
}

TEST_F(MatchPictureTest, TheMarkersOverAFootballerShowWhileTheirRootsAreActive) {
    Start(false, 960, 540);
    SeeTheWholePitch();
    Play(1.2);
    Player* p = Players(match->TeamHome())[6];
    const engine::Vec3 pos = p->Position();
    ASSERT_NE(p->_playerControlInfoWidget.Root, nullptr);
    ASSERT_NE(p->_playerNameInfoWidget.Root, nullptr);
    ASSERT_NE(p->_playerHealthInfoWidget.Root, nullptr);
    const Rgb8 ring{255, 214, 38};
    auto Yellow = [&](const auto& px) { return IsShadeOf(px, ring, 40.0f); };
    auto Dark = [](const auto& px) { return px.r < 60 && px.g < 70 && px.b < 80; };

    // Sets the three roots together, draws, and counts ring pixels at the feet and dark pixels
    // over the head. Nothing steps the game between the two calls, so pos holds for both pictures
    // and only the markers differ.
    auto Look = [&](bool shown) {
        for (engine::GameObject* root :
             {p->_playerControlInfoWidget.Root, p->_playerNameInfoWidget.Root, p->_playerHealthInfoWidget.Root})
            root->SetActive(shown);
        p->_playerHealthInfoWidget.SetFillAmount(0.5f);
        const engine::Picture pic = Draw();
        glm::vec2 feet, head;
        EXPECT_TRUE(renderer->WorldToScreen({pos.x, 0, pos.z}, feet));
        EXPECT_TRUE(renderer->WorldToScreen({pos.x, 2.3f, pos.z}, head));
        struct {
            int ring, plate;
        } seen{CountNear(pic, feet, 14, Yellow), CountNear(pic, {head.x, head.y - 6}, 12, Dark)};
        return seen;
    };
    const auto hidden = Look(false);
    const auto shown = Look(true);
    EXPECT_EQ(hidden.ring, 0);
    EXPECT_GT(shown.ring, 8) << "the control ring at the feet";
    // Measured against the hidden picture, because hair or a dark kit near by can give dark pixels
    // without any plate.
    EXPECT_GT(shown.plate, hidden.plate + 20) << "the name plate and meter over the head";
    // The statistics are those of the last picture drawn, the one with the roots active.
    EXPECT_EQ(renderer->stats().labels, 2);
}

TEST_F(MatchPictureTest, TheHumansFootballerWearsACyanMarkerThatNoNamePlateCovers) {
    Start(false, 1280, 720, true);
    // The layout of the plates below is worked out for footballers the size the whole
    // pitch's view shows them.
    SeeTheWholePitch();
    match->OnEnterWaitForMatchOnInstruction.Add([this] { go = true; });
    // Play until the human is chasing or dribbling, standing clear of everyone else.
    auto Others = [&](Player* u) {
        std::vector<Player*> others;
        for (Team* t : {match->TeamHome(), match->TeamAway()})
            for (Player* p : Players(t))
                if (p != u) others.push_back(p);
        return others;
    };
    Player* user = nullptr;
    for (int frame = 0; frame < 60 * 90 && !user; ++frame) {
        engine->StepFrame(1.0f / 60.0f);
        if (go) {
            // Cleared before the message, so a new request made during it is not lost.
            go = false;
            match->Instance_OnMessagedSwitchToMatchOn();
        }
        for (Player* p : Players(match->TeamHome()))
            if (MarksOf(*p).user) user = p;
        if (user)
            for (Player* o : Others(user))
                if (engine::Vec3::Distance(o->Position(), user->Position()) < 5.0f) user = nullptr;
    }
    ASSERT_NE(user, nullptr) << "the human never had a footballer clear of the others";

    const engine::Picture pic = Draw();
    EXPECT_EQ(renderer->stats().userMarkers, 1);
    const Rgb8 cyan{25, 235, 255};
    auto Cyan = [&](const auto& px) { return IsShadeOf(px, cyan, 40.0f); };
    auto Screen = [&](const engine::Vec3& at, float y) {
        glm::vec2 s;
        EXPECT_TRUE(renderer->WorldToScreen({at.x, y, at.z}, s));
        return s;
    };
    const glm::vec2 feet = Screen(user->Position(), 0.0f), head = Screen(user->Position(), 2.0f);
    // Picture rows count downwards, so taking 14 away looks above the head.
    EXPECT_GT(CountNear(pic, {head.x, head.y - 14.0f}, 12, Cyan), 40) << "the chevron over the head";
    EXPECT_GT(CountNear(pic, feet, 20, Cyan), 20) << "the rings at the feet";
    // Nobody else wears it: looked for at the others that stand clear of the human's marker
    // on the screen (one standing behind it in the picture sits in its cyan).
    const float clear = 48.0f;
    for (Player* o : Others(user)) {
        const glm::vec2 oFeet = Screen(o->Position(), 0.0f), oHead = Screen(o->Position(), 2.0f);
        // Feet are also held against heads: a footballer standing nearer to the camera or further
        // off can have his head on the screen where the other's feet are.
        if (glm::distance(oFeet, feet) < clear || glm::distance(oHead, head) < clear ||
            glm::distance(oFeet, head) < clear || glm::distance(oHead, feet) < clear)
            continue;
        EXPECT_EQ(CountNear(pic, oFeet, 12, Cyan), 0) << o->PlayerName();
        EXPECT_EQ(CountNear(pic, oHead, 12, Cyan), 0) << o->PlayerName();
    }

    // Stand an opponent in front of the human's footballer where its plate, over its head,
    // would hide the human's body; then show that plate.
    Player* other = nullptr;
    // The loop does not stop at the first, so the last one that fits is taken. He has no plate or
    // ring of his own, which leaves the one switched on below as the only label.
    for (Player* p : Players(match->TeamAway()))
        if (!p->_wearsGoalKeeperKit && !MarksOf(*p).name && !MarksOf(*p).control) other = p;
    ASSERT_NE(other, nullptr);
    const engine::Vec3 u = user->Position();
    // The direction along the ground from the human's footballer to the camera; the height is left
    // at 0 so that the opponent stays on the grass.
    glm::vec3 flat(renderer->cameraPosition().x - u.x, 0.0f, renderer->cameraPosition().z - u.z);
    flat = glm::normalize(flat);
    const glm::vec2 body = Screen(u, 1.0f);
    engine::Vec3 best = u;
    float bestMiss = 1e9f;
    // Walks the opponent towards the camera in steps of 5 cm. The nearer he comes, the lower his
    // plate sits on the screen, and the place where it falls closest to the human's body is kept.
    for (float d = 0.5f; d < 8.0f; d += 0.05f) {
        const engine::Vec3 at(u.x + flat.x * d, u.y, u.z + flat.z * d);
        const float miss = glm::length(Screen(at, 2.3f) - body);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = at;
        }
    }
    // Without this the plate might never have been in the way, and the result below would prove
    // nothing.
    ASSERT_LT(bestMiss, 4.0f) << "an opponent's plate can be put over the body";
    other->transform().SetPosition(best);
    ASSERT_NE(other->_playerNameInfoWidget.Root, nullptr);
    ASSERT_FALSE(other->_playerNameInfoWidget.DisplayName().empty());
    other->_playerNameInfoWidget.Root->SetActive(false);
    // No frame is stepped between the two pictures, so each pixel that differs is the plate's
    // doing.
    const engine::Picture without = Draw();
    other->_playerNameInfoWidget.Root->SetActive(true);
    const engine::Picture with = Draw();
    // A plate that was left out would also keep the marker clear; here it has to be shown, moved
    // aside.
    ASSERT_EQ(renderer->stats().labels, 1) << "there is room for the plate near by";

    int changedOnMarker = 0, changed = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const auto a = with.At(x, y), b = without.At(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            ++changed;
            // A strip 24 pixels wide about the feet, from 20 above the head, where the chevron is,
            // to 4 below the feet.
            if (std::abs(x - feet.x) <= 12.0f && y >= head.y - 20.0f && y <= feet.y + 4.0f) ++changedOnMarker;
        }
    EXPECT_GT(changed, 200) << "the plate is drawn";
    EXPECT_EQ(changedOnMarker, 0) << "nothing of the plate lies on the marker or the footballer under it";
}

TEST_F(MatchPictureTest, DrawingDoesNotChangeTheMatch) {
    // The same seed plays the same match whether or not every frame is drawn.
    auto Run = [&](bool draw) {
        // Each run builds its own engine, window and match from the same seed, so the only
        // difference left is whether the frames are drawn.
        Start(false, 320, 180);
        match->OnEnterWaitForMatchOnInstruction.Add([this] { go = true; });
        std::vector<engine::Vec3> trace;
        // 240 frames, four seconds of play.
        for (int f = 0; f < 240; ++f) {
            engine->StepFrame(1.0f / 60.0f);
            if (go) {
                go = false;
                match->Instance_OnMessagedSwitchToMatchOn();
            }
            if (draw) window->DrawFrame();
        }
        for (Team* t : {match->TeamHome(), match->TeamAway()})
            for (Player* p : Players(t)) trace.push_back(p->Position());
        trace.push_back(Ball::Instance()->Position());
        // The next random number shows whether drawing used the game's generator, even if that has
        // not moved anyone yet.
        trace.push_back({engine::Random::value(), 0, 0});
        // Takes the first match down before the second is started. The positions in the trace are
        // copies and outlive it.
        Stop();
        return trace;
    };
    const auto plain = Run(false);
    const auto drawn = Run(true);
    ASSERT_EQ(plain.size(), drawn.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_FLOAT_EQ(plain[i].x, drawn[i].x) << i;
        EXPECT_FLOAT_EQ(plain[i].z, drawn[i].z) << i;
    }
}

TEST_F(MatchPictureTest, AnEsContextDrawsTheSamePitch) {
    Start(true, 640, 360);
    Play(1.2);
    // Stops here if the window came up with another kind of context, as the counts below would
    // then say nothing about ES.
    ASSERT_TRUE(window->isES());
    const engine::Picture pic = Draw();
    int grass = 0, blue = 0;
    // The team's outfield shirt colour, read from one of its players; the count below takes any
    // shirt of that colour in the picture.
    const Rgb8 home = ToRgb8(Players(match->TeamHome())[3]->Kit()->InFieldPlayerKit().Base);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            grass += IsGrass(pic.At(x, y));
            blue += IsShadeOf(pic.At(x, y), home);
        }
    EXPECT_GT(grass, pic.width * pic.height / 2);
    EXPECT_GT(blue, 40);
}

}  // namespace

// What the renderers report as triangles drawn is what their draws hand to GL: each
// instance of a shape its mesh's triangles, a mesh its own, lines none.
TEST(TriangleCount, EveryDrawCountsTheTrianglesItHandsToGL) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowSettings ws;
    ws.width = 64;
    ws.height = 64;
    ws.hidden = true;
    ws.vsync = false;
    // The window comes first because the shaders and meshes below need its GL context. As a local
    // declared before them it is also destroyed after them.
    engine::Window window(ws);
    render::InstancedShapes shapes(window.ShaderHeader(), render::InstancedShapes::Detail{});
    shapes.Use(glm::mat4(1.0f), render::ShapeLighting{});
    const std::size_t box = render::MakeUnitBox().triangleCount();
    const std::size_t quad = render::MakeUnitQuad().triangleCount();
    // Were the two counts equal, the draws below could not show whether the right mesh was
    // counted.
    ASSERT_GT(box, quad);
    // The counter is a running total, so what one draw adds is the difference before and after it.
    auto counted = [](const std::function<void()>& draw) {
        const std::size_t before = render::TrianglesSubmitted();
        draw();
        return render::TrianglesSubmitted() - before;
    };
    // Default instances will do, since what is counted is what goes to GL, not what can be seen.
    // The empty list checks that a draw of nothing adds nothing.
    const std::vector<render::Instance> five(5), none;
    EXPECT_EQ(counted([&] { shapes.Draw(render::InstancedShapes::Box, five); }), 5 * box);
    EXPECT_EQ(counted([&] { shapes.Draw(render::InstancedShapes::Quad, five); }), 5 * quad);
    EXPECT_EQ(counted([&] { shapes.Draw(render::InstancedShapes::Box, none); }), 0u);
    render::GpuMesh mesh, lines;
    render::UploadMesh(mesh, render::MakeUnitBox());
    render::LineData segments;
    segments.Add({0, 0, 0}, {1, 0, 0}, render::Rgb{1, 1, 1});
    render::UploadLines(lines, segments);
    EXPECT_EQ(counted([&] { render::DrawMesh(mesh); }), box);
    // The flag draws the mesh as lines, which add no triangles.
    EXPECT_EQ(counted([&] { render::DrawMesh(lines, true); }), 0u);
    // Released by hand while the window, and with it the GL context, still exists.
    render::ReleaseMesh(mesh);
    render::ReleaseMesh(lines);
}
