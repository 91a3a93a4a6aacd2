/*
 * Checks the pitch, goals, ball triggers, support spots and region meshes, first in small scenes
 * put together in code, then in the match scene loaded from its JSON file. The hand-built trigger
 * tests call OnTriggerEnter themselves, so no physics step is involved. MatchScene loads the scene
 * afresh for each test; some tests only read measurements or compute box bounds, while others
 * subscribe to the goal, goal-line and touch-line events, place the ball, set its velocity and
 * step the engine at 60 frames a second. Tables of named cases feed the parameterised suites, so a
 * new situation is usually one new row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "game/Entities/Ball.h"
#include "game/Entities/EighteenArea.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/PitchRegions.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/Entities/Team.h"
#include "game/Movement/RPGMovement.h"
#include "game/Scene/GameComponents.h"
#include "game/Triggers/CornerGoalKickTrigger.h"
#include "game/Triggers/CornerGoalKickTriggers.h"
#include "game/Triggers/GoalTrigger.h"
#include "game/Triggers/ThrowInTrigger.h"
#include "game/Utilities/Globals.h"

using namespace engine;

namespace {

// Compares axis by axis, so a failure names the component that is off. The default tolerance
// leaves room for the rounding that rotated and nested transforms add at pitch-sized coordinates.
void ExpectVecNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A small scene built in code: a ball and a footballer-like object that is not the ball,
// each with a collider, to hand to the triggers' OnTriggerEnter. Tests add their objects
// and then call Ready(), which awakes the scene the way a loaded one comes to life.
class TriggerScene : public ::testing::Test {
protected:
    // The build is left open here on purpose. A test adds its objects and sets their references
    // first, and Ready() closes the build once everything is wired.
    TriggerScene() {
        engine.EmplaceModule<PhysicsWorld>();
        scene.BeginBuild();
        GameObject& ball = scene.CreateGameObject("Ball");
        ball.SetTag("Ball");
        ball.transform().SetPosition(Vec3(3, 0, -45.5f));
        ballCollider = &ball.AddComponent<SphereCollider>();
        GameObject& other = scene.CreateGameObject("Footballer");
        other.SetTag("Player");
        other.transform().SetPosition(Vec3(1, 0, 2));
        otherCollider = &other.AddComponent<CapsuleCollider>();
    }
    // The box gets no size or place, because these tests hand colliders to OnTriggerEnter directly
    // and never depend on a real overlap.
    GameObject& Volume(const char* name, Transform* parent = nullptr) {
        GameObject& o = scene.CreateGameObject(name, parent);
        o.AddComponent<BoxCollider>().isTrigger = true;
        return o;
    }
    void Ready() { scene.EndBuild(); }

    // Must stay declared above scene: members are initialised in declaration order, and the scene
    // reference is obtained from this engine.
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("Triggers");
    Collider* ballCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a trigger type raised: its base notice and, for the two that have it, the event
// with the ball's position that hides the base one.
template <class T>
struct Raised {
    // Counts notices of the base event. It goes up for all four trigger types, including those
    // that also report a position.
    int plain = 0;
    std::vector<Vec3> positions;
    // The handlers capture this, so the Raised object must stay where it is for as long as the
    // trigger may fire.
    void Listen(T& trigger) {
        // The cast reaches the event of BTrigger. Without it, ThrowInTrigger and
        // CornerGoalKickTrigger would give their own event of the same name, whose handler takes a
        // Vec3.
        static_cast<BTrigger&>(trigger).OnCollidedWithBall.Add([this] { ++plain; });
        // For the other types this branch is dropped at compile time; their event takes no
        // position, so the Vec3 handler would not fit it.
        if constexpr (std::is_same_v<T, ThrowInTrigger> || std::is_same_v<T, CornerGoalKickTrigger>)
            trigger.OnCollidedWithBall.Add([this](Vec3 p) { positions.push_back(p); });
    }
    // Repeats the condition in Listen() so that tests know whether to expect positions. A further
    // type that reports one has to be added in both places.
    static constexpr bool kReportsPosition =
        std::is_same_v<T, ThrowInTrigger> || std::is_same_v<T, CornerGoalKickTrigger>;
};

// Instantiated once per type in TriggerTypes. Since the base fixture's members are used from a
// template test body, they are reached through this->.
template <class T>
class EachTrigger : public TriggerScene {};
using TriggerTypes = ::testing::Types<BTrigger, GoalTrigger, ThrowInTrigger, CornerGoalKickTrigger>;
TYPED_TEST_SUITE(EachTrigger, TriggerTypes);

TYPED_TEST(EachTrigger, RaisesOnlyForTheObjectTaggedBall) {
    // The word template is required because this-> has a dependent type here; otherwise the <
    // after AddComponent would be parsed as a comparison.
    TypeParam& trigger = this->Volume("Volume").template AddComponent<TypeParam>();
    this->Ready();
    Raised<TypeParam> raised;
    raised.Listen(trigger);

    trigger.OnTriggerEnter(*this->otherCollider);
    EXPECT_EQ(raised.plain, 0);
    EXPECT_TRUE(raised.positions.empty());

    // The same object under another tag is not the ball either.
    this->ballCollider->gameObject().SetTag("ball");
    // Only the case of the first letter differs from the real tag, so this pins an exact
    // comparison. A position reported wrongly here would still be caught below, where exactly one
    // is expected.
    trigger.OnTriggerEnter(*this->ballCollider);
    EXPECT_EQ(raised.plain, 0);

    this->ballCollider->gameObject().SetTag("Ball");
    trigger.OnTriggerEnter(*this->ballCollider);
    EXPECT_EQ(raised.plain, 1);
    if constexpr (Raised<TypeParam>::kReportsPosition) {
        // Fatal on purpose: indexing the first position is only valid once the vector is known to
        // hold one.
        ASSERT_EQ(raised.positions.size(), 1u);
        ExpectVecNear(raised.positions[0], Vec3(3, 0, -45.5f));
    }
}

TEST_F(TriggerScene, GoalWorksOutItsMouthAndRelaysTheBallEnteringItsVolume) {
    // An away-end goal: on the line at z = 45, turned to face -z (into the pitch). Its
    // left is therefore at world +x.
    GameObject& g = scene.CreateGameObject("Goal");
    // The half turn about y negates local x and z. A local point (x, y, z) therefore lands at
    // world (-x, y, 45 - z), which is where the expected values below come from.
    g.transform().SetPosition(Vec3(0, 0, 45));
    g.transform().SetEulerAngles(Vec3(0, 180, 0));
    // Places the child in the goal's own frame, so the mouth can be described the same way
    // whichever end the goal stands at.
    auto child = [&](const char* name, Vec3 local) {
        GameObject& o = scene.CreateGameObject(name, &g.transform());
        o.transform().SetLocalPosition(local);
        return &o.transform();
    };
    Goal& goal = g.AddComponent<Goal>();
    goal.GoalLineReference = child("GoalLineReference", Vec3(0, 0, 0));
    // Negative local z lies behind the line, inside the goal: 45 - (-0.5) gives the world z of
    // 45.5 expected below.
    goal._shotTargetReferencePoint = child("Target", Vec3(0, 0, -0.5f));
    goal._goalMouth._pointBottomLeft = child("BL", Vec3(-3.66f, 0, 0));
    goal._goalMouth._pointBottomRight = child("BR", Vec3(3.66f, 0, 0));
    goal._goalMouth._pointTopLeft = child("TL", Vec3(-3.66f, 2.44f, 0));
    goal._goalMouth._pointTopRight = child("TR", Vec3(3.66f, 2.44f, 0));
    GoalTrigger& trigger = Volume("GoalTrigger", &g.transform()).AddComponent<GoalTrigger>();
    // Wired before Ready(), so that the reference is already in place when the goal awakes and
    // hooks itself to the trigger.
    goal._goalTrigger = &trigger;
    Ready();
    int goals = 0;
    goal.OnCollideWithBall.Add([&] { ++goals; });

    // The test never sets this back reference itself; it has to be there once the scene has come
    // to life.
    EXPECT_EQ(trigger.Goal, &goal);
    ExpectVecNear(goal.Position(), Vec3(0, 0, 45));
    ExpectVecNear(goal.ShotTargetReferencePoint(), Vec3(0, 0, 45.5f));
    // Relative positions are in the goal-line frame, so left stays at negative x although the same
    // post stands at world x = +3.66, as the last check of this group shows.
    ExpectVecNear(goal.BottomLeftRelativePosition, Vec3(-3.66f, 0, 0));
    ExpectVecNear(goal.BottomRightRelativePosition, Vec3(3.66f, 0, 0));
    EXPECT_NEAR(goal.GoalHeight(), 2.44f, 1e-5f);
    ExpectVecNear(goal._goalMouth._pointBottomLeft->position(), Vec3(3.66f, 0, 45));

    trigger.OnTriggerEnter(*otherCollider);
    EXPECT_EQ(goals, 0);
    trigger.OnTriggerEnter(*ballCollider);
    // A second entry without any exit or reset in between must count again: neither the trigger
    // nor the goal remembers that it has already fired.
    trigger.OnTriggerEnter(*ballCollider);
    EXPECT_EQ(goals, 2) << "each entry of the ball is one notice";
}

TEST_F(TriggerScene, GoalLineTriggersReportTheirOwnTeamOncePerTriggerEntered) {
    // The teams only lend their identity here: they live in a scene that never comes to
    // life, so none of their own set-up runs.
    Scene& teams = engine.scenes().CreateScene("Teams");
    teams.BeginBuild();
    Team& home = teams.CreateGameObject("Home").AddComponent<Team>();
    Team& away = teams.CreateGameObject("Away").AddComponent<Team>();
    // Keeps the three triggers next to their parent component, so the test can enter them one at a
    // time and still subscribe to the combined event.
    struct Line {
        CornerGoalKickTriggers* triggers;
        std::vector<CornerGoalKickTrigger*> parts;  // left, central, right
    };
    // Builds one goal line: a root with the relaying component and three trigger volumes as its
    // children. The references and the owner are set while the build is still open, ahead of
    // Ready().
    auto makeLine = [&](const char* name, Team& owner) {
        GameObject& root = scene.CreateGameObject(name);
        Line line{&root.AddComponent<CornerGoalKickTriggers>(), {}};
        for (const char* part : {"Left", "Central", "Right"})
            line.parts.push_back(&Volume(part, &root.transform()).AddComponent<CornerGoalKickTrigger>());
        line.triggers->LeftCornerGoalKickTrigger = line.parts[0];
        line.triggers->CentralCornerGoalKickTrigger = line.parts[1];
        line.triggers->RightCornerGoalKickTrigger = line.parts[2];
        line.triggers->_owner = &owner;
        return line;
    };
    Line homeLine = makeLine("HomeLine", home);
    Line awayLine = makeLine("AwayLine", away);
    Ready();

    // Stores team and position together, so that both parts of a report can be checked for the
    // same entry.
    std::vector<std::pair<Team*, Vec3>> heard;
    int awayHeard = 0;
    homeLine.triggers->OnCollidedWithBall.Add([&](Team* t, Vec3 p) { heard.emplace_back(t, p); });
    awayLine.triggers->OnCollidedWithBall.Add([&](Team*, Vec3) { ++awayHeard; });

    for (CornerGoalKickTrigger* part : homeLine.parts) part->OnTriggerEnter(*otherCollider);
    EXPECT_TRUE(heard.empty());

    // The same ball enters all three parts in turn. The parent must not merge these into one
    // report, hence three entries in heard.
    for (CornerGoalKickTrigger* part : homeLine.parts) part->OnTriggerEnter(*ballCollider);
    ASSERT_EQ(heard.size(), 3u) << "one report per trigger entered";
    for (const auto& [team, position] : heard) {
        EXPECT_EQ(team, &home);
        ExpectVecNear(position, Vec3(3, 0, -45.5f));
    }
    // Both lines use the same component types, so a count above zero would mean that a report had
    // leaked from one line to the other.
    EXPECT_EQ(awayHeard, 0);
}

TEST(SupportSpotRules, AClaimCountsAsTakenOnlyForOthers) {
    Engine engine;
    // The footballers only lend their identity: their scene never comes to life.
    Scene& footballers = engine.scenes().CreateScene("Footballers");
    footballers.BeginBuild();
    Player* a = &footballers.CreateGameObject("A").AddComponent<Player>();
    Player* b = &footballers.CreateGameObject("B").AddComponent<Player>();
    GameObject& o = engine.scenes().CreateScene("Spots").CreateGameObject("Spot");
    o.transform().SetPosition(Vec3(4, 0, 7));
    SupportSpot& spot = o.AddComponent<SupportSpot>();
    ExpectVecNear(spot.Position(), Vec3(4, 0, 7));

    // One row of expected answers to IsPickedOut() from the view of footballer A, of footballer B
    // and of a null asker.
    struct Expect {
        const char* when;
        bool forA, forB, forNobody;
    };
    // The question is whether somebody other than the asker holds the spot. The holder is told
    // false, and a null asker is told true as soon as anyone holds it.
    auto check = [&](const Expect& e) {
        EXPECT_EQ(spot.IsPickedOut(a), e.forA) << e.when;
        EXPECT_EQ(spot.IsPickedOut(b), e.forB) << e.when;
        EXPECT_EQ(spot.IsPickedOut(nullptr), e.forNobody) << e.when;
    };
    check({"free", false, false, false});
    spot.SetIsPickedOut(a);
    EXPECT_EQ(spot.Owner, a);
    check({"claimed by A", false, true, true});
    // B claims without A releasing first. The newer claim simply replaces the older one, so from
    // now on A sees the spot as taken.
    spot.SetIsPickedOut(b);
    check({"taken over by B", true, false, true});
    spot.SetIsNotPickedOut();
    EXPECT_EQ(spot.Owner, nullptr);
    check({"released", false, false, false});
}

TEST(RegionMeshes, GiveTheirPointsLocallyAndOnThePitch) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("Regions");
    GameObject& region = scene.CreateGameObject("Region");
    region.transform().SetPosition(Vec3(0, 0, 38));
    region.transform().SetEulerAngles(Vec3(0, 180, 0));
    // With the half turn and the offset of 38, a local (x, 0, z) becomes (-x, 0, 38 - z): (1, 0,
    // 2) goes to (-1, 0, 36) and (-3, 0, 0) to (3, 0, 38).
    region.AddComponent<RegionMesh>()._vertices = {Vec3(1, 0, 2), Vec3(-3, 0, 0)};
    GameObject& bare = scene.CreateGameObject("Bare");

    // Aggregate order matters: the first object is the defend region and the second the support
    // region.
    PitchRegions regions{&region, &bare};
    ASSERT_EQ(regions.CornerKickDefendMeshVertices().size(), 2u);
    ExpectVecNear(regions.CornerKickDefendMeshVertices()[0], Vec3(1, 0, 2));
    // An object without a RegionMesh yields an empty list, and so does a null object on the next
    // line. Callers can loop over the result without checking first.
    EXPECT_TRUE(regions.CornerKickSupportMeshVertices().empty());
    EXPECT_TRUE(PitchRegions::MeshVertices(nullptr).empty());
    std::vector<Vec3> world = region.GetComponent<RegionMesh>()->WorldVertices();
    ExpectVecNear(world[0], Vec3(-1, 0, 36));
    ExpectVecNear(world[1], Vec3(3, 0, 38));
}

// ---------------------------------------------------------------- the authored match scene

class MatchScene : public ::testing::Test {
protected:
    // The order counts: the scene must be registered under its name before LoadScene can look that
    // name up, and the component types and the physics module are put in place ahead of loading. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        RegisterGameComponents();
        engine.EmplaceModule<PhysicsWorld>();
        RegisterSceneFile(engine.scenes(), "GameOnScene", AssetPath("scenes/GameOnScene.json"));
        scene = &engine.scenes().LoadScene("GameOnScene");
        home = Find("RootTeam/HomeTeam")->GetComponent<Team>();
        away = Find("RootTeam/AwayTeam")->GetComponent<Team>();
        ASSERT_TRUE(home && away);
    }
    // Reports a missing object together with its path, but as a non-fatal failure, and still
    // returns the null pointer. Code that dereferences the result at once relies on the path being
    // present.
    GameObject* Find(const std::string& path) {
        GameObject* o = scene->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    Engine engine;
    Scene* scene = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
};

TEST_F(MatchScene, PitchAndGoalsHaveFootballsMeasurements) {
    Pitch* pitch = Pitch::Instance();
    ASSERT_NE(pitch, nullptr);
    EXPECT_FLOAT_EQ(pitch->Length, 90.0f);
    ASSERT_NE(pitch->CenterSpot, nullptr);
    ExpectVecNear(pitch->CenterSpot->position(), Vec3(0, 0, 0));
    EXPECT_EQ(pitch->_homeTeam, home);
    EXPECT_EQ(pitch->_awayTeam, away);

    GameObject* ground = Find("Pitch/Ground");
    EXPECT_EQ(ground->layerName(), "Ground");
    EXPECT_NE(ground->GetComponent<PlaneCollider>(), nullptr);

    for (Team* team : {home, away}) {
        SCOPED_TRACE(team->gameObject().name());
        Goal* goal = team->Goal();
        ASSERT_NE(goal, nullptr);
        const GoalMouth& m = goal->_goalMouth;
        // Measured between world positions, so a scale on any parent of the posts would show up
        // here even if the local offsets were right.
        EXPECT_NEAR(Vec3::Distance(m._pointBottomLeft->position(), m._pointBottomRight->position()), 7.32f, 1e-4f);
        EXPECT_NEAR(Vec3::Distance(m._pointTopLeft->position(), m._pointTopRight->position()), 7.32f, 1e-4f);
        EXPECT_NEAR(goal->GoalHeight(), 2.44f, 1e-4f);
        EXPECT_NEAR(goal->BottomRightRelativePosition.x - goal->BottomLeftRelativePosition.x, 7.32f, 1e-4f)
            << "left is the smaller x in the goal-line frame";
        // Forward points from the goal line into the pitch, and the goal-line frame agrees.
        EXPECT_GT(Vec3::Dot(goal->transform().forward(), -goal->Position()), 0.0f);
        // For two unit vectors a dot product of 1 means the same direction.
        EXPECT_NEAR(Vec3::Dot(goal->GoalLineReference->forward(), goal->transform().forward()), 1.0f, 1e-5f);
        // Half of the pitch length of 90. The absolute value lets one check serve both ends; which
        // end is the home side's is pinned after the loop.
        EXPECT_NEAR(std::fabs(goal->Position().z), 45.0f, 1e-4f);
        EXPECT_NEAR(goal->GoalLineReference->position().z, goal->Position().z, 1e-4f);
        // Shots aim behind the line (inside the goal), between the posts.
        Vec3 aim = goal->transform().InverseTransformPoint(goal->ShotTargetReferencePoint());
        EXPECT_LT(aim.z, 0.0f);
        EXPECT_GT(aim.x, goal->BottomLeftRelativePosition.x);
        EXPECT_LT(aim.x, goal->BottomRightRelativePosition.x);

        ASSERT_NE(goal->_goalTrigger, nullptr);
        EXPECT_EQ(goal->_goalTrigger->Goal, goal);
        EXPECT_EQ(goal->_goalTrigger->gameObject().layerName(), "GoalTrigger");
        ASSERT_NE(goal->EighteenArea, nullptr);
        EXPECT_EQ(goal->EighteenArea->Goal, goal);
        EXPECT_EQ(goal->EighteenArea->gameObject().layerName(), Globals::EighteenAreaLayerMask);
        EXPECT_EQ(goal->transform().parent(), &Find("RootTeam")->transform());
    }
    EXPECT_NEAR(home->Goal()->Position().z, -45.0f, 1e-4f) << "home defends negative z";
}

TEST_F(MatchScene, TeamsHaveElevenFootballersInTheirOwnHalfAndTheirSetUpObjects) {
    for (Team* team : {home, away}) {
        SCOPED_TRACE(team->gameObject().name());
        // Multiplying a z by this sign folds both teams into one case: positive means the own
        // half, negative the attacking half. For home, own is -1, so a footballer at z = -43 gives
        // +43.
        float own = team->Goal()->Position().z > 0 ? 1.0f : -1.0f;  // sign of the own half
        EXPECT_EQ(team->Opponent(), team == home ? away : home);
        EXPECT_EQ(team->transform().parent(), &Find("RootTeam")->transform());
        // The team's frame faces the way it attacks.
        EXPECT_NEAR(team->transform().forward().z, -own, 1e-5f);

        ASSERT_NE(team->RootPlayers(), nullptr);
        // Fatal, because the loops below fetch children 0 to 10 by index.
        ASSERT_EQ(team->RootPlayers()->childCount(), 11);
        for (int i = 0; i < 11; ++i) {
            GameObject& f = team->RootPlayers()->GetChild(i)->gameObject();
            SCOPED_TRACE(f.name());
            EXPECT_EQ(f.layerName(), "Player");
            auto* cc = f.GetComponent<CharacterController>();
            ASSERT_NE(cc, nullptr);
            EXPECT_NEAR(cc->radius, 0.3f, 0.05f);
            EXPECT_NEAR(cc->height, 1.8f, 0.1f);
            // Half the height of 1.8, which puts the bottom of the capsule at the footballer's
            // origin, matching the ground position of y = 0 checked below.
            EXPECT_NEAR(cc->center.y, 0.9f, 1e-5f);
            EXPECT_NE(f.GetComponent<RPGMovement>(), nullptr);
            EXPECT_NE(f.GetComponent<SupportSpot>(), nullptr) << "the marker of being marked";
            Vec3 p = f.transform().position();
            EXPECT_GT(p.z * own, 0.0f) << "starts in its own half";
            EXPECT_LT(std::fabs(p.x), 30.0f);
            EXPECT_LT(std::fabs(p.z), 45.0f);
            EXPECT_NEAR(p.y, 0.0f, 1e-5f);
        }
        // Index 0 is the goalkeeper: the one standing nearest its own goal, in its area.
        Vec3 goal = team->Goal()->Position();
        Vec3 keeper = team->RootPlayers()->GetChild(0)->position();
        // Starts at 1 because the keeper is child 0. Reordering the children in the scene file
        // would break this rule even if nobody moved on the pitch.
        for (int i = 1; i < 11; ++i)
            EXPECT_LT(Vec3::Distance(keeper, goal), Vec3::Distance(team->RootPlayers()->GetChild(i)->position(), goal));
        EXPECT_LT(Vec3::Distance(keeper, goal), 5.5f);

        for (Transform* t : {team->_leftSideCornerKickSpot, team->_rightSideCornerKickSpot, team->_leftSideGoalKickSpot,
                             team->_rightSideGoalKickSpot, team->_pitchCenterSpot, team->_kickOffRefDirection,
                             team->_playerSupportSpots, team->_rootFormations})
            EXPECT_NE(t, nullptr);
        EXPECT_EQ(team->_pitchCenterSpot, Pitch::Instance()->CenterSpot);
        ASSERT_NE(team->_cornerGoalKickTriggers, nullptr);
        // This is the team that a goal-line report names, so a wrong owner would credit the ball
        // to the other side.
        EXPECT_EQ(team->_cornerGoalKickTriggers->_owner, team);

        // Left and right are seen from the team's own goal looking up the pitch: corners at
        // the far end, goal kicks at the near end.
        auto local = [&](Transform* t) { return team->Goal()->transform().InverseTransformPoint(t->position()); };
        EXPECT_LT(local(team->_leftSideCornerKickSpot).x, -29.0f);
        EXPECT_GT(local(team->_rightSideCornerKickSpot).x, 29.0f);
        EXPECT_GT(local(team->_leftSideCornerKickSpot).z, 89.0f);
        EXPECT_LT(local(team->_leftSideGoalKickSpot).x, 0.0f);
        EXPECT_GT(local(team->_rightSideGoalKickSpot).x, 0.0f);
        EXPECT_LE(local(team->_leftSideGoalKickSpot).z, 5.5f);
        // The kick-off taker faces back into its own half.
        EXPECT_NEAR(team->_kickOffRefDirection->forward().z, own, 1e-5f);

        // Teams wait inactive until the match has initialised them.
        EXPECT_FALSE(team->gameObject().activeSelf());
        // The team was just found inactive, so the search has to be told to include inactive
        // objects; that is what the true is for.
        std::vector<SupportSpot*> spots =
            team->_playerSupportSpots->gameObject().GetComponentsInChildren<SupportSpot>(true);
        EXPECT_GE(spots.size(), 20u);
        for (SupportSpot* s : spots) {
            EXPECT_LT(s->Position().z * own, 0.0f) << "support spots cover the attacking half";
            EXPECT_LT(std::fabs(s->Position().x), 30.0f);
        }

        const PitchRegions& regions = team->_pitchRegions;
        ASSERT_NE(regions.CornerKickSupportRegion, nullptr);
        ASSERT_NE(regions.CornerKickDefendRegion, nullptr);
        EXPECT_GE(regions.CornerKickSupportMeshVertices().size(), 11u);
        EXPECT_GE(regions.CornerKickDefendMeshVertices().size(), 10u);
        // Attackers gather for a corner in the opponent's penalty area.
        Transform& support = regions.CornerKickSupportRegion->transform();
        Goal* opp = team->Opponent()->Goal();
        for (const Vec3& v : regions.CornerKickSupportMeshVertices()) {
            Vec3 p = opp->transform().InverseTransformPoint(support.TransformPoint(v));
            // In that frame z is the distance from the goal line and x the offset from the middle
            // of the goal, so the region must stay within 16.5 deep and 20.15 to either side.
            EXPECT_GT(p.z, 0.0f);
            EXPECT_LT(p.z, 16.5f);
            EXPECT_LT(std::fabs(p.x), 20.15f);
        }
    }
    EXPECT_TRUE(home->IsUserControlled());
    EXPECT_FALSE(away->IsUserControlled());
}

TEST_F(MatchScene, BallCameraAndCentreSpotAreInPlace) {
    GameObject* ball = Find("Ball");
    EXPECT_EQ(ball->tag(), "Ball");
    EXPECT_EQ(ball->layerName(), "Ball");
    auto* body = ball->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass, 1.0f);
    EXPECT_FLOAT_EQ(body->drag, 0.0f);
    auto* sphere = ball->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius, 0.11f);
    EXPECT_FLOAT_EQ(sphere->material.friction, 0.0f);
    EXPECT_GT(sphere->material.restitution, 0.0f);
    // The ball's origin is its lowest point: resting on the ground means y = 0.
    EXPECT_FLOAT_EQ(sphere->center.y, sphere->radius);
    EXPECT_NE(Find("Ball/BallModel"), nullptr);
    EXPECT_EQ(Find("Ball")->transform().childCount(), 7);
    EXPECT_NE(Find("Main Camera"), nullptr);
    EXPECT_NE(Find("CenterSpot"), nullptr);
    // Counted instead of merely fetched, because GetComponent would hide a second trigger added to
    // the same object by mistake.
    EXPECT_EQ(scene->Find("Pitch/LeftTouchLineTrigger")->GetComponents<ThrowInTrigger>().size(), 1u);
    EXPECT_EQ(scene->Find("Pitch/RightTouchLineTrigger")->GetComponents<ThrowInTrigger>().size(), 1u);
}

// World bounds of a box collider on an object turned only about y by quarter turns (all
// the boxes of the match scene), exact without any physics margin.
struct Bounds {
    Vec3 lo, hi;
};
// The extremes start inverted so that the first corner replaces both. The three low bits of i
// choose the sign on x, y and z: i = 5 is binary 101 and gives +x, -y, +z. Quarter turns keep the
// box aligned with the world axes; at any other angle the bounds would be larger than the box.
Bounds WorldBounds(const BoxCollider& box) {
    Bounds b{Vec3(1e9f, 1e9f, 1e9f), Vec3(-1e9f, -1e9f, -1e9f)};
    for (int i = 0; i < 8; ++i) {
        Vec3 corner(box.center.x + ((i & 1) ? 0.5f : -0.5f) * box.size.x,
                    box.center.y + ((i & 2) ? 0.5f : -0.5f) * box.size.y,
                    box.center.z + ((i & 4) ? 0.5f : -0.5f) * box.size.z);
        Vec3 w = box.transform().TransformPoint(corner);
        b.lo = Vec3::Min(b.lo, w);
        b.hi = Vec3::Max(b.hi, w);
    }
    return b;
}
// Clamping the centre to the box gives its nearest point, which is the centre itself when that
// lies inside, at distance 0. The comparison is strict, so a sphere that just grazes a face does
// not count as touching.
bool SphereTouches(const Bounds& b, const Vec3& centre, float radius) {
    Vec3 nearest(Mathf::Clamp(centre.x, b.lo.x, b.hi.x), Mathf::Clamp(centre.y, b.lo.y, b.hi.y),
                 Mathf::Clamp(centre.z, b.lo.z, b.hi.z));
    return Vec3::Distance(nearest, centre) < radius;
}

struct BallSpot {
    const char* where;
    Vec3 centre;          // of the ball's sphere
    const char* touches;  // path of the one out-of-play or goal volume it touches, or ""
};
// GoogleTest picks this up by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const BallSpot& s, std::ostream* os) { *os << s.where; }

class OutOfPlayVolumes : public MatchScene, public ::testing::WithParamInterface<BallSpot> {};

TEST_P(OutOfPlayVolumes, TouchTheBallOnlyOnceItIsWhollyOverTheLine) {
    const BallSpot& spot = GetParam();
    const float r = 0.11f;
    std::vector<std::string> touched;
    // Pure geometry over the scene's objects, with no physics step. It can therefore tell
    // positions two centimetres apart without a contact margin blurring the result.
    for (const auto& o : scene->objects()) {
        auto* box = o->GetComponent<BoxCollider>();
        if (!box || !box->isTrigger) continue;
        // Asking for the base type also finds the derived goal, throw-in and goal-line triggers.
        // Trigger boxes without such a component do not take part.
        bool outOfPlay = o->GetComponent<BTrigger>() != nullptr;
        if (!outOfPlay) continue;
        if (SphereTouches(WorldBounds(*box), spot.centre, r)) {
            std::string path = o->name();
            // Walks up to the root and puts each parent's name in front, which gives the same form
            // as the paths in the table, such as Pitch/RightTouchLineTrigger.
            for (Transform* t = o->transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
            touched.push_back(path);
        }
    }
    if (std::string(spot.touches).empty()) {
        // The message is only evaluated on failure, and then the list has at least one element, so
        // front() is valid.
        EXPECT_TRUE(touched.empty()) << touched.front();
    } else {
        // Exactly one, so neighbouring volumes may not overlap where a case places the ball, for
        // example next to a post.
        ASSERT_EQ(touched.size(), 1u) << (touched.empty() ? "nothing" : touched.back());
        EXPECT_EQ(touched[0], spot.touches);
    }
}

// Cases come in pairs around a line. With a radius of 0.11, a centre at 30.10 leaves the ball's
// edge at 29.99, still on the line, while 30.12 puts it at 30.01, wholly over. Both can hold only
// if the volume's face lies between 30.21 and 30.23, about one ball diameter outside the line. The
// case names become test names, so they may hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Table, OutOfPlayVolumes,
    ::testing::Values(
        BallSpot{"OnTheRightTouchLine", Vec3(30.10f, 0.11f, 10), ""},
        BallSpot{"OverTheRightTouchLine", Vec3(30.12f, 0.11f, 10), "Pitch/RightTouchLineTrigger"},
        BallSpot{"OverTheLeftTouchLineInTheAir", Vec3(-30.12f, 8, -20), "Pitch/LeftTouchLineTrigger"},
        BallSpot{"OnTheHomeGoalLine", Vec3(-10, 0.11f, -45.10f), ""},
        BallSpot{"OverTheHomeGoalLineLeft", Vec3(-10, 0.11f, -45.12f),
                 "RootTeam/HomeGoal/GoalLineTriggers/LeftGoalLineTrigger"},
        BallSpot{"OverTheHomeGoalLineRight", Vec3(10, 0.11f, -45.12f),
                 "RootTeam/HomeGoal/GoalLineTriggers/RightGoalLineTrigger"},
        // The away goal faces the other way: its left is at positive x.
        BallSpot{"OverTheAwayGoalLineLeft", Vec3(10, 0.11f, 45.12f),
                 "RootTeam/AwayGoal/GoalLineTriggers/LeftGoalLineTrigger"},
        BallSpot{"OverTheAwayCrossbar", Vec3(0, 3, 45.2f), "RootTeam/AwayGoal/GoalLineTriggers/CentralGoalLineTrigger"},
        BallSpot{"JustOutsideThePost", Vec3(3.90f, 0.11f, -45.12f),
                 "RootTeam/HomeGoal/GoalLineTriggers/RightGoalLineTrigger"},
        BallSpot{"OnTheLineInTheMouth", Vec3(0, 0.11f, -45.10f), ""},
        BallSpot{"InTheHomeGoal", Vec3(0, 0.11f, -45.12f), "RootTeam/HomeGoal/GoalTrigger"},
        BallSpot{"InTheGoalAgainstTheSideNet", Vec3(3.60f, 0.11f, -46.5f), "RootTeam/HomeGoal/GoalTrigger"},
        BallSpot{"InTheGoalUnderTheBar", Vec3(-3.5f, 2.3f, 45.5f), "RootTeam/AwayGoal/GoalTrigger"},
        BallSpot{"OnTheCornerKickSpot", Vec3(-29.7f, 0.11f, 44.7f), ""}, BallSpot{"CentreSpot", Vec3(0, 0.11f, 0), ""}),
    [](const ::testing::TestParamInfo<BallSpot>& p) { return std::string(p.param.where); });

TEST_F(MatchScene, APenaltyAreaRayFindsTheAreaOfTheRightGoal) {
    engine.StepFrame(1.0f / 60.0f);  // the static volumes are in the physics world
    const LayerMask mask = Layers::GetMask(Globals::EighteenAreaLayerMask);
    struct Probe {
        Vec3 ground;
        Goal* expected;  // nullptr: outside both areas
    };
    // The points hug the edges. (-20, 0, -29) is 16 from the goal line and 20 from the middle,
    // just within 16.5 and 20.15; z = -28.4 is 16.6 away and x = 20.3 is too wide. The last point
    // lies behind the goal line.
    for (const Probe& p : std::vector<Probe>{{Vec3(0, 0, -40), home->Goal()},
                                             {Vec3(-20, 0, -29), home->Goal()},
                                             {Vec3(0, 0, -28.4f), nullptr},
                                             {Vec3(20.3f, 0, -40), nullptr},
                                             {Vec3(10, 0, 40), away->Goal()},
                                             {Vec3(0, 0, 0), nullptr},
                                             {Vec3(0, 0, -46), nullptr}}) {
        SCOPED_TRACE(testing::Message() << p.ground.x << ", " << p.ground.z);
        RaycastHit hit;
        // Starts one unit above the ground and looks straight down. The mask leaves out the ground
        // and the footballers, and Collide lets the ray report trigger volumes.
        bool found = Physics::Raycast(p.ground + Vec3(0, 1, 0), Vec3::down(), hit, -1.0f, mask,
                                      QueryTriggerInteraction::Collide);
        if (!p.expected) {
            EXPECT_FALSE(found);
            // With nothing found there is no hit to read, so the remaining checks are skipped for
            // a point outside both areas.
            continue;
        }
        ASSERT_TRUE(found);
        auto* area = hit.gameObject()->GetComponent<EighteenArea>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->Goal, p.expected);
    }
}

}  // namespace

namespace {

// One ball rolled in world coordinates. The axis also serves as the Vec3 index by which the
// distance past the line is read.
struct Roll {
    const char* name;
    Vec3 from;
    Vec3 velocity;
    const char* expected;  // which notice
    int axis;              // 0: the ball crosses a touch line (x = ±30), 2: a goal line (z = ±45)
};
void PrintTo(const Roll& r, std::ostream* os) { *os << r.name; }

class RolledBalls : public MatchScene, public ::testing::WithParamInterface<Roll> {};

// The authored volumes under real physics: a ball rolled out of play is noticed once, by
// the right volume, and only after it has wholly crossed the line.
TEST_P(RolledBalls, AreNoticedByTheRightVolumeOnceTheyAreOver) {
    const Roll& roll = GetParam();
    // All six events write to this one list, so a second notice or one from the wrong volume fails
    // the test just as a missing one does.
    std::vector<std::pair<std::string, Vec3>> notices;
    Ball* ball = Ball::Instance();
    ASSERT_NE(ball, nullptr);
    auto note = [&](std::string what, Vec3 where) { notices.emplace_back(std::move(what), where); };
    for (Team* team : {home, away}) {
        std::string side = team == home ? "Home" : "Away";
        // The goal event carries no position, so the ball's own is read at the moment of the
        // notice. side is captured by copy because it ends with this loop pass, long before the
        // handler runs.
        team->Goal()->OnCollideWithBall.Add([&, side] { note(side + "Goal", ball->Position()); });
        team->_cornerGoalKickTriggers->OnCollidedWithBall.Add([&, side, team](Team* owner, Vec3 p) {
            EXPECT_EQ(owner, team);
            note(side + "GoalLine", p);
        });
    }
    // line is likewise captured by copy, since the loop variable is gone by the time the ball
    // crosses.
    for (const char* line : {"Left", "Right"})
        scene->Find(std::string("Pitch/") + line + "TouchLineTrigger")
            ->GetComponent<ThrowInTrigger>()
            ->OnCollidedWithBall.Add([&, line](Vec3 p) { note(std::string(line) + "TouchLine", p); });

    ball->SetPosition(roll.from);
    ball->Rigidbody->SetVelocity(roll.velocity);
    // Three seconds in all. A ball 9 units from the line at speed 14 needs about 0.64 s, so the
    // rest of the time is there to reveal a late second notice.
    for (int frame = 0; frame < 180; ++frame) engine.StepFrame(1.0f / 60.0f);

    ASSERT_EQ(notices.size(), 1u) << (notices.empty() ? "none" : notices.back().first);
    EXPECT_EQ(notices[0].first, roll.expected);
    // Noticed once wholly over (ball radius 0.11), and promptly: within two physics steps
    // (0.02 s each) of travel after that.
    float line = roll.axis == 0 ? 30.0f : 45.0f;
    // The absolute value folds opposite sides together: a notice at z = -45.3 and one at +45.3 are
    // both 0.3 beyond.
    float beyond = std::fabs(notices[0].second[roll.axis]) - line;
    // Distance covered in one physics step along the crossing axis. At speed 14 that is 0.28, so
    // the notice must come less than 0.11 + 0.56 + 0.05 = 0.72 past the line.
    float step = std::fabs(roll.velocity[roll.axis]) * 0.02f;
    EXPECT_GT(beyond, 0.11f);
    EXPECT_LT(beyond, 0.11f + 2.0f * step + 0.05f);
}

// The wide balls start at x = 12 on either side, well outside posts at 3.66. OverTheAwayBar has 15
// units to cover at 18, about 0.83 s, and rises at 9 so that it is still above the crossbar at the
// line.
INSTANTIATE_TEST_SUITE_P(
    Table, RolledBalls,
    ::testing::Values(Roll{"IntoTheHomeGoal", Vec3(1, 0, -36), Vec3(0, 0, -14), "HomeGoal", 2},
                      Roll{"IntoTheAwayGoal", Vec3(-2, 0, 36), Vec3(0, 0, 14), "AwayGoal", 2},
                      Roll{"OverTheRightTouchLine", Vec3(22, 0, 5), Vec3(14, 0, 0), "RightTouchLine", 0},
                      Roll{"OverTheLeftTouchLine", Vec3(-22, 0, -5), Vec3(-14, 0, 3), "LeftTouchLine", 0},
                      Roll{"WideOfTheHomeGoal", Vec3(-12, 0, -36), Vec3(0, 0, -14), "HomeGoalLine", 2},
                      Roll{"WideOfTheAwayGoal", Vec3(12, 0, 36), Vec3(0, 0, 14), "AwayGoalLine", 2},
                      Roll{"OverTheAwayBar", Vec3(0, 0, 30), Vec3(0, 9, 18), "AwayGoalLine", 2}),
    [](const ::testing::TestParamInfo<Roll>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

// One shot given in the goal's frame, so it reads the same wherever the goal stands. Negative z
// velocity heads for the goal.
struct NetShot {
    const char* name;
    Vec3 from;      // in the goal's frame (x across the mouth, z into the pitch)
    Vec3 velocity;  // in the goal's frame
};
void PrintTo(const NetShot& s, std::ostream* os) { *os << s.name; }

class IntoTheNet : public MatchScene, public ::testing::WithParamInterface<NetShot> {};

// Shots into the home goal under real physics: once in, the ball stays behind the line
// and the net takes its speed; it does not bounce back onto the pitch.
TEST_P(IntoTheNet, TheBallStaysInTheGoal) {
    const NetShot& shot = GetParam();
    Ball* ball = Ball::Instance();
    Goal& goal = *home->Goal();
    bool scored = false;
    goal.OnCollideWithBall.Add([&] { scored = true; });
    const Transform& frame = goal.transform();
    // A position needs the frame's translation as well as its rotation, whereas a velocity is only
    // rotated, hence the two different calls.
    ball->SetPosition(frame.TransformPoint(shot.from));
    ball->Rigidbody->SetVelocity(frame.TransformDirection(shot.velocity));
    // Stops at the first goal notice or after one second. IntoTheSideNetting is slowest to reach
    // the line, at 8 / 12 = 0.67 s, which still leaves time to spare.
    for (int frameNo = 0; frameNo < 60 && !scored; ++frameNo) engine.StepFrame(1.0f / 60.0f);
    ASSERT_TRUE(scored) << "the ball went in";
    // Starts far below any real value so that the first sample replaces it. A larger z in the
    // goal's frame means closer to the pitch.
    float furthestOut = -1e9f;
    for (int frameNo = 0; frameNo < 180; ++frameNo) {
        engine.StepFrame(1.0f / 60.0f);
        // Takes the maximum over three seconds rather than the final place, so a ball that bounces
        // out and rolls back in is caught too.
        furthestOut = std::max(furthestOut, frame.InverseTransformPoint(ball->Position()).z);
    }
    EXPECT_LT(furthestOut, -0.11f) << "the whole ball stays behind the goal line";
    EXPECT_LT(ball->Rigidbody->velocity().magnitude(), 1.0f) << "the net has taken its speed";
}

// The starting points are set back so that the sideways shots still cross between the posts.
// IntoTheTopCorner takes 12 / 24 = 0.5 s to the line and drifts from x = 6 to 2.5, inside the post
// at 3.66.
INSTANTIATE_TEST_SUITE_P(Table, IntoTheNet,
                         ::testing::Values(NetShot{"LowAndHard", {0, 0, 8}, {0, 1.5f, -30}},
                                           NetShot{"RolledIn", {1, 0, 3}, {0, 0, -12}},
                                           NetShot{"UnderTheBar", {-1, 0, 14}, {0, 6.4f, -25}},
                                           NetShot{"IntoTheSideNetting", {-8, 0, 8}, {11, 1.5f, -12}},
                                           NetShot{"IntoTheTopCorner", {6, 0, 12}, {-7, 6.5f, -24}}),
                         [](const ::testing::TestParamInfo<NetShot>& p) { return std::string(p.param.name); });

}  // namespace

TEST_F(MatchScene, TurningTheCommonRootSwapsTheEndsOfGoalsVolumesAndTeams) {
    Transform& root = Find("RootTeam")->transform();
    // Goals and teams are children of this root, so turning it half round about y carries them to
    // opposite ends, together with the volumes below them. The home keeper goes from z = -43 to
    // 43.
    root.Rotate(Vec3(0, 180, 0));
    EXPECT_NEAR(away->Goal()->Position().z, -45.0f, 1e-4f);
    EXPECT_NEAR(home->Goal()->Position().z, 45.0f, 1e-4f);
    EXPECT_NEAR(home->transform().forward().z, -1.0f, 1e-5f) << "home now attacks towards -z";
    EXPECT_NEAR(home->RootPlayers()->GetChild(0)->position().z, 43.0f, 1e-3f);

    // Under physics the volumes went along: a ball rolled into the goal at -z now scores
    // against the away side, one rolled wide of it crosses the away side's goal line.
    Ball* ball = Ball::Instance();
    int awayGoals = 0, homeGoals = 0;
    // Collects from both goal lines over both balls below, and is only compared at the very end.
    std::vector<Team*> lineOwners;
    away->Goal()->OnCollideWithBall.Add([&] { ++awayGoals; });
    home->Goal()->OnCollideWithBall.Add([&] { ++homeGoals; });
    for (Team* t : {home, away})
        t->_cornerGoalKickTriggers->OnCollidedWithBall.Add([&](Team* owner, Vec3) { lineOwners.push_back(owner); });

    ball->SetPosition(Vec3(1.5f, 0, -37));  // past the keeper standing at x = 0
    ball->Rigidbody->SetVelocity(Vec3(0, 0, -14));
    // A second and a half. The ball needs about 0.57 s for the 8 units to the line, so the goal is
    // surely noticed before the counts are read.
    for (int frame = 0; frame < 90; ++frame) engine.StepFrame(1.0f / 60.0f);
    EXPECT_EQ(awayGoals, 1);
    EXPECT_EQ(homeGoals, 0);

    // The same ball is used again: it is placed anew and its velocity overwritten, so nothing of
    // the first shot carries over. At x = 15 it passes well outside the post.
    ball->SetPosition(Vec3(15, 0, -37));
    ball->Rigidbody->SetVelocity(Vec3(0, 0, -14));
    for (int frame = 0; frame < 90; ++frame) engine.StepFrame(1.0f / 60.0f);
    // Exactly one entry, which proves two things: the first ball went into the goal without
    // touching a goal-line volume, and the second was reported once, for the away side.
    EXPECT_EQ(lineOwners, std::vector<Team*>{away});
}
