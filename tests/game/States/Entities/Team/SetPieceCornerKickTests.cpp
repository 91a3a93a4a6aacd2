// Corner kicks at team level: which corner and taker, where both teams stand, the camera,
// the pause before the team's first corner, the hand-over when the ball comes down, and
// what the team does when its taker does not kick.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/CornerKickMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/DefendCornerKick.h"
#include "game/States/Entities/Team/CornerKickMainState/RegionPlacement.h"
#include "game/States/Entities/Team/CornerKickMainState/TakeCornerKick.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/States/Entities/Team/SetPieceTestScene.h"

using namespace setpiece_test;
using team::CornerKickMainState;
using team::corner_kick::DefendCornerKick;
using team::corner_kick::TakeCornerKick;

namespace {

// Mesh vertices are local to the region, so each goes through the region's transform and is then
// flattened, which lets it be compared with the ground position of a footballer.
std::vector<Vec3> WorldPoints(const GameObject& region) {
    std::vector<Vec3> out;
    for (const Vec3& v : region.GetComponent<RegionMesh>()->Vertices())
        out.push_back(region.transform().TransformPoint(v).Flat());
    return out;
}

// Only `p` is flattened here; `points` must already be flat, as those from WorldPoints are. An
// empty list gives false.
bool OnOneOf(const Vec3& p, const std::vector<Vec3>& points) {
    for (const Vec3& q : points)
        if (Vec3::Distance(p.Flat(), q) < 1e-3f) return true;
    return false;
}

// Facing `target` about the vertical axis.
void ExpectFacing(const Player& p, const Vec3& target, const char* what) {
    ExpectNear(p.transform().forward(), (target - p.Position()).Flat().normalized(), what);
}

class CornerKickTest : public SetPieceTest {
protected:
    // A home corner at the away end, on the home team's left unless told otherwise.
    void HomeCorner(float worldX = -30.0f) {
        // A fatal assertion inside a helper only returns from that helper, so each caller wraps
        // the call again to stop the test there.
        ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[3]));
        CallCornerKick(home, {worldX, 0.0f, kGoalDistance});
    }
    void StartHomeCorner() {
        ASSERT_NO_FATAL_FAILURE(StartPlay());
        ASSERT_NO_FATAL_FAILURE(HomeCorner());
        // SecondsUntil gives the time it took, or -1 when the limit passes first, so a check for
        // at least 0 means "it happened in time".
        ASSERT_GE(SecondsUntil([&] { return InSub<CornerKickMainState, TakeCornerKick>(home); }, 0.5f), 0.0f);
    }
    Player* LeftTaker() { return home.players[kLeftCornerTaker]; }
};

// `worldX` is in world coordinates while `left` is seen by the kicking team, so the sign flips
// between the sides: -30 is the left for the home team and the right for the away team.
struct CornerCase {
    const char* name;
    bool homeKicks;
    float worldX;  // where the ball crossed the goal line
    bool left;
};
// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class CornerSideTest : public CornerKickTest, public ::testing::WithParamInterface<CornerCase> {};

}  // namespace

TEST_P(CornerSideTest, TheSidesTakerStandsBehindTheBallAndTheOthersSpreadOverTheRegions) {
    const CornerCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    Side& kicking = c.homeKicks ? home : away;
    Side& defending = Other(kicking);
    const SetPieceObjects& objects = c.homeKicks ? homeObjects : awayObjects;
    ASSERT_NO_FATAL_FAILURE(StopPlay(defending.players[3]));
    // The home team attacks towards positive z and the away team towards negative z, so the sign
    // puts the ball on the goal line the kicking team attacks.
    CallCornerKick(kicking, {c.worldX, 0.0f, c.homeKicks ? kGoalDistance : -kGoalDistance});

    const Vec3 spot = (c.left ? objects.leftCorner : objects.rightCorner)->position();
    ExpectNear(ball->Position(), spot, "ball");
    const Vec3 teamRight = kicking.object->transform().right();
    // `d` points from the taker through the ball along the goal line into the pitch. At a left
    // corner it is the team's right, so the taker stands one unit further left than the ball and
    // looks across the pitch.
    const Vec3 d = c.left ? teamRight : -teamRight;
    const int takerIndex = c.left ? kLeftCornerTaker : kRightCornerTaker;
    Player* taker = kicking.players[takerIndex];
    EXPECT_EQ(kicking.team->ControllingPlayer, taker);
    ExpectNear(taker->Position(), (spot - d).Flat(), "taker");
    ExpectNear(kicking.team->Players[takerIndex]->CurrentHomePosition->position(), (spot - d).Flat(), "taker's spot");
    ExpectNear(taker->transform().forward(), d, "taker facing");

    const std::vector<Vec3> stayBack = WorldPoints(*objects.defendRegion);
    const std::vector<Vec3> goUp = WorldPoints(*objects.supportRegion);
    // The loop leaves out the goalkeeper at index 0 and the taker, since neither is placed over a
    // region.
    for (int i = 1; i < kOnThePitch; ++i) {
        if (i == takerIndex) continue;
        SCOPED_TRACE(i);
        Player* p = kicking.players[i];
        // Which region applies depends on the footballer's index through GoesUpForCorners. Two
        // footballers on one point would pass, as a placement may double up once its redraws are
        // spent.
        EXPECT_TRUE(OnOneOf(p->Position(), GoesUpForCorners(i) ? goUp : stayBack));
        ExpectNear(kicking.team->Players[i]->CurrentHomePosition->position().Flat(), p->Position(), "home spot");
        ExpectFacing(*p, spot, "facing the ball");
    }

    // The defenders take up places among the attackers; their goalkeeper stands on its spot.
    Step(7);
    // The defenders are checked some frames after the kicking team, whose places are already set
    // when CallCornerKick returns.
    ASSERT_TRUE((InSub<CornerKickMainState, DefendCornerKick>(defending)));
    for (int i = 0; i < kOnThePitch; ++i) {
        SCOPED_TRACE(i);
        Player* p = defending.players[i];
        EXPECT_FALSE(p->IsTeamInControl);
        if (i == 0) {
            ExpectNear(p->Position(), defending.team->Players[0]->CurrentHomePosition->position().Flat(), "keeper");
            continue;
        }
        // All ten outfield defenders use the kicking team's support region, the same one its
        // attackers are spread over; none stays at the other end.
        EXPECT_TRUE(OnOneOf(p->Position(), goUp));
        ExpectFacing(*p, spot, "facing the ball");
    }
    Step(6);
    EXPECT_TRUE((InSub<CornerKickMainState, TakeCornerKick>(kicking)));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. An x of exactly 0 belongs to the right corner.
INSTANTIATE_TEST_SUITE_P(Sides, CornerSideTest,
                         ::testing::Values(CornerCase{"HomeLeft", true, -30.0f, true},
                                           CornerCase{"HomeMiddleCountsAsRight", true, 0.0f, false},
                                           CornerCase{"HomeRight", true, 30.0f, false},
                                           CornerCase{"AwayLeft", false, 30.0f, true},
                                           CornerCase{"AwayRight", false, -30.0f, false}),
                         [](const ::testing::TestParamInfo<CornerCase>& p) { return std::string(p.param.name); });

TEST_F(CornerKickTest, DefendersAreToldToDefendEveryFrameAndTheOthersToSupport) {
    ASSERT_NO_FATAL_FAILURE(StartHomeCorner());
    // Index 0 of the counters is the home team and index 1 the away team. Every home footballer
    // but the taker, goalkeeper included, is told exactly once.
    for (int i = 0; i < kOnThePitch; ++i) EXPECT_EQ(supportCornerKick[0][i], i == kLeftCornerTaker ? 0 : 1) << i;
    for (int n : supportCornerKick[1]) EXPECT_EQ(n, 0);
    // The count so far depends on how many frames the start took, so only the growth is checked:
    // ten frames must add ten.
    const int before = heardAway[4].defendCornerKick;
    Step(10);
    EXPECT_EQ(heardAway[4].defendCornerKick, before + 10);
    EXPECT_EQ(heardAway[0].defendCornerKick - heardAway[4].defendCornerKick, 0) << "the goalkeeper too";
    for (const Heard& h : heardHome) EXPECT_EQ(h.defendCornerKick, 0);
}

TEST_F(CornerKickTest, OnlyTheFirstCornerWaitsASecondAndTheTeamsDefendWhenTheBallComesDown) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    auto homeTook = Count(home.team->OnTakeCornerKick);
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        // The counter still holds 1 from the first round. Without the reset the wait below would
        // end at once and the later check for exactly 1 would see 2.
        takeCornerKick[0][kLeftCornerTaker] = 0;
        ASSERT_NO_FATAL_FAILURE(HomeCorner());
        ASSERT_GE(SecondsUntil([&] { return InSub<CornerKickMainState, TakeCornerKick>(home); }, 0.5f), 0.0f);
        const float waited = SecondsUntil([&] { return takeCornerKick[0][kLeftCornerTaker] > 0; }, 3.0f);
        if (restart == 0) {
            // Time moves in whole frames, so the one-second pause is allowed two frames of error.
            EXPECT_NEAR(waited, 1.0f, 2 * kFrame);
        } else {
            EXPECT_LE(waited, kFrame);
        }
        Step(20);
        // Twenty more frames must not repeat the instruction. The exact count also shows that the
        // taker was told at all, which an upper bound on the wait does not.
        EXPECT_EQ(takeCornerKick[0][kLeftCornerTaker], 1);

        // The first corner is played to a team-mate, the second to nobody in particular.
        const Vec3 target{0.0f, 0.0f, 38.0f};
        Player* receiver = restart == 0 ? home.players[9] : nullptr;
        // Looked up before the kick is announced, from where the defenders stand at that moment.
        TeamPlayer* nearestDefender = away.team->GetClosestPlayerToPoint(target);
        const int toldBefore = heardAway[IndexOf(away, nearestDefender->Player)].becameClosest;
        // The test raises the taker's event itself with a flight time, a landing point and an
        // optional receiver. The hand-over therefore follows the announced 1.5 seconds and not the
        // movement of the ball.
        LeftTaker()->OnTakeCornerKick.Invoke(1.5f, target, receiver);
        EXPECT_EQ(heardAway[IndexOf(away, nearestDefender->Player)].becameClosest, toldBefore + 1);

        const float flight = SecondsUntil([&] { return In<team::DefendMainState>(home); }, 3.0f);
        EXPECT_GE(flight, 1.5f);
        // The teams may change over up to 0.05 seconds after the announced flight, plus one frame
        // for the stepping.
        EXPECT_LE(flight, 1.55f + kFrame);
        EXPECT_EQ(*homeTook, restart + 1);
        EXPECT_TRUE(In<team::DefendMainState>(away));
    }
}

TEST_F(CornerKickTest, AFlightTimeBeyondAnyCornerStillEndsTheCornerAfterFiveSeconds) {
    ASSERT_NO_FATAL_FAILURE(StartHomeCorner());
    StepSeconds(1.1f);
    // An infinite flight would never run out by itself, so only the upper limit can end this
    // corner. The 1.1 seconds before it let the pause of the first corner pass.
    LeftTaker()->OnTakeCornerKick.Invoke(std::numeric_limits<float>::infinity(), Vec3{0.0f, 0.0f, 38.0f}, nullptr);
    // Here -1 is the wanted result: the corner is still on after 4.5 seconds. The next check
    // allows one second more, so it must end between 4.5 and 5.5 seconds.
    EXPECT_EQ(SecondsUntil([&] { return In<team::DefendMainState>(home); }, 4.5f), -1.0f);
    EXPECT_GE(SecondsUntil([&] { return In<team::DefendMainState>(home); }, 1.0f), 0.0f);
    EXPECT_TRUE(In<team::DefendMainState>(away));
}

TEST_F(CornerKickTest, ATakerThatNeverKicksHasTheTeamKickTheCornerToItsNearestTeamMate) {
    ASSERT_NO_FATAL_FAILURE(StartHomeCorner());
    auto homeTook = Count(home.team->OnTakeCornerKick);
    ASSERT_GE(SecondsUntil([&] { return takeCornerKick[0][kLeftCornerTaker] > 0; }, 1.5f), 0.0f);
    // The expected receiver, the ball's spot and the defenders' counts are all taken before the
    // team steps in, because the kick changes what they are compared with.
    Player* nearest = LeftTaker()->GetTeamMemberClosestToPosition(LeftTaker()->Position());
    const Vec3 spot = ball->Position();
    std::vector<int> toldToChase;
    for (const Heard& h : heardAway) toldToChase.push_back(h.becameClosest);

    // Stops 0.2 seconds short of the limit to show that the taker gets its full time. The kick
    // must then come within 0.5 seconds, seen by the ball no longer being kinematic.
    StepSeconds(team::kTakerGiveUpTime - 0.2f);
    EXPECT_TRUE((InSub<CornerKickMainState, TakeCornerKick>(home)));
    EXPECT_GE(SecondsUntil([&] { return !ball->Rigidbody->isKinematic(); }, 0.5f), 0.0f);
    EXPECT_EQ(ball->OwnerWithLastTouch, LeftTaker());
    EXPECT_EQ(receiveBall[0][IndexOf(home, nearest)], 1);
    const Vec3 toMate = (nearest->Position() - spot).Flat().normalized();
    // A dot product of 0.95 between unit vectors allows about 18 degrees off the line to the
    // team-mate.
    EXPECT_GT(Vec3::Dot(ball->Rigidbody->velocity().Flat().normalized(), toMate), 0.95f);
    int defendersSent = 0;
    for (int i = 0; i < kOnThePitch; ++i) defendersSent += heardAway[i].becameClosest - toldToChase[i];
    // Summing over the whole team shows that exactly one defender is sent, whichever it is.
    EXPECT_EQ(defendersSent, 1);

    // Then, as after any corner, both teams defend once the ball is down.
    EXPECT_GE(SecondsUntil([&] { return In<team::DefendMainState>(home); }, 6.0f), 0.0f);
    EXPECT_TRUE(In<team::DefendMainState>(away));
    EXPECT_EQ(*homeTook, 1);
}

TEST_F(CornerKickTest, ATakerBusyWhenToldIsToldToWaitAndToldAgain) {
    // The taker needs a real state machine here, since the test reads which state it ends up in.
    GiveMachine(LeftTaker());
    ASSERT_NO_FATAL_FAILURE(StartHomeCorner());
    IFSM* machine = LeftTaker()->InFieldPlayerFSM;
    // Puts the taker in another state during the first corner's pause, so that it is busy when the
    // instruction comes.
    machine->ChangeState<infield::GoToHomeMainState>();
    ASSERT_GE(SecondsUntil([&] { return takeCornerKick[0][kLeftCornerTaker] > 0; }, 1.5f), 0.0f);
    EXPECT_GE(SecondsUntil([&] { return machine->IsCurrentState<infield::TakeCornerKickMainState>(); }, 0.1f), 0.0f);
}

TEST_F(CornerKickTest, TheCameraLooksAtTheBoxUnlessTheBallWouldBeBehindItThenFollowsTheBallAgain) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.transform().SetPosition({52.0f, 26.0f, 0.0f});
    // From x = 52 the camera looks down towards negative x, which makes -30 the far corner and 30
    // the near one.
    cameraObject.transform().SetRotation(Quat::Euler(28.0f, 270.0f, 0.0f));
    CameraController& camera = cameraObject.AddComponent<CameraController>();
    camera.SetTarget(&ball->transform());
    ASSERT_EQ(CameraController::Instance(), &camera);
    ASSERT_NO_FATAL_FAILURE(StartPlay());

    // The far corner: the box is in view.
    ASSERT_NO_FATAL_FAILURE(HomeCorner(-30.0f));
    EXPECT_EQ(camera.Target(), &homeObjects.supportRegion->transform());
    // The camera must already be at the place worked out for its new target when the call returns,
    // with no frames of gliding towards it.
    ExpectNear(camera.Position(), camera.CalculateNextPosition(), "camera");
    ASSERT_GE(SecondsUntil([&] { return InSub<CornerKickMainState, TakeCornerKick>(home); }, 0.5f), 0.0f);
    LeftTaker()->OnTakeCornerKick.Invoke(0.5f, Vec3{0.0f, 0.0f, 38.0f}, nullptr);
    ASSERT_GE(SecondsUntil([&] { return In<team::DefendMainState>(home); }, 3.0f), 0.0f);
    EXPECT_EQ(camera.Target(), &ball->transform());

    // The near corner would be behind the camera: it follows the ball.
    ASSERT_NO_FATAL_FAILURE(HomeCorner(30.0f));
    // The first corner left the ball as the target, so this shows that a near corner does not
    // switch it to the box.
    EXPECT_EQ(camera.Target(), &ball->transform());
}

TEST_F(CornerKickTest, EveryFootballerOfAPlacementGetsAPointAndTheBudgetEndsTheRedraws) {
    StartTeams(true);
    // A single point: every draw after the first lands on a team-mate.
    GameObject& region = scene.CreateGameObject("Crowded", &home.object->transform());
    region.transform().SetLocalPosition({0.0f, 0.0f, 20.0f});
    const std::vector<Vec3> one{{1.0f, 0.0f, 0.0f}};
    team::corner_kick::RegionPlacement placement(&region, one);
    const Vec3 point = region.transform().TransformPoint(one[0]).Flat();
    // The budget starts at 11. The first footballer takes one draw, the second uses up the other
    // 10 on the same occupied point, and the third and fourth still get one each, which leaves -2.
    // Running out ends the redraws but never the placing.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(placement.Place(*home.team->Players[i]));
        ExpectNear(home.players[i]->Position(), point, "placed");
    }
    // One draw for the first, the rest of the eleven for the second, one each after that.
    EXPECT_EQ(placement.Budget(), 11 - 1 - 10 - 1 - 1);

    // A region without points places nobody.
    const std::vector<Vec3> none;
    // With no point to draw, Place returns false and must leave the footballer where it was.
    team::corner_kick::RegionPlacement empty(&region, none);
    const Vec3 before = home.players[5]->Position();
    EXPECT_FALSE(empty.Place(*home.team->Players[5]));
    ExpectNear(home.players[5]->Position(), before, "unplaced");
}
