// Meeting shots at the own goal: the plan (dive or step across, side, height), the dive with
// its catch, its hands and its giving up, the step across with its catch and its giving up,
// and shots that start no interception.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "game/States/Entities/GoalKeeper/BallHandlingTestScene.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/CheckIfIShouldDiveOrMoveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/DiveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/MoveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper_test {
namespace {

using engine::AvatarIKGoal;
using goalkeeper::IdleMainState;
using goalkeeper::InterceptShotMainState;
using goalkeeper::ProtectGoalMainState;
using goalkeeper::intercept_shot::CheckIfIShouldDiveOrMoveToInterceptPoint;
using goalkeeper::intercept_shot::DiveToInterceptPoint;
using goalkeeper::intercept_shot::MoveToInterceptPoint;

float GroundDistance(const Vec3& a, const Vec3& b) { return Vec3::Distance(a.Flat(), b.Flat()); }

class InterceptTest : public BallHandlingTest {
protected:
    // The goalkeeper on its line in front of the middle of the goal, facing up the pitch.
    void OnTheLine(float goalKeeping = 1.0f) {
        BuildForBall({.goalKeeping = goalKeeping});
        PlaceBall({0, 0, -20});
        SendToGoalLine();
        Step(5);
        ASSERT_TRUE(In<ProtectGoalMainState>());
        ASSERT_LT(GroundDistance(keeper->Position(), OnHomeLine(0.0f)), 0.1f);
    }
    DiveToInterceptPoint* Dive() { return fsm->GetState<InterceptShotMainState>()->GetState<DiveToInterceptPoint>(); }
    MoveToInterceptPoint* Move() { return fsm->GetState<InterceptShotMainState>()->GetState<MoveToInterceptPoint>(); }
    CheckIfIShouldDiveOrMoveToInterceptPoint* Plan() {
        return fsm->GetState<InterceptShotMainState>()->GetState<CheckIfIShouldDiveOrMoveToInterceptPoint>();
    }
    bool Diving() const { return InSub<InterceptShotMainState, DiveToInterceptPoint>(); }
    bool Stepping() const { return InSub<InterceptShotMainState, MoveToInterceptPoint>(); }
    bool HoldingBall() const { return InSub<IdleMainState, goalkeeper::idle::HoldBall>(); }
};

// ------------------------------------------------------------------ the dive

TEST_F(InterceptTest, FarShotStraightAtTheGoalKeeperIsDivedAtOnTheSpotAndCaught) {
    OnTheLine();
    const Vec3 start = keeper->Position();
    RealShot({0, 0, -20}, {0, 1, -45.5f}, 20.0f);

    ASSERT_TRUE(Diving());
    const DiveToInterceptPoint& dive = *Dive();
    // Standing on the ball's path: the intercept point is where it stands, nothing to dive.
    EXPECT_LT(GroundDistance(Plan()->_initialBallInterceptPoint, start), 1e-4f);
    EXPECT_NEAR(Plan()->_timeOfBallToInitialBallInterceptPoint, 24.0f / 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(dive._playerDiveDistance, 0.0f);
    EXPECT_LT(GroundDistance(dive._finalBallInterceptPoint, start), 1e-4f);
    // Straight ahead counts as the left side.
    EXPECT_FLOAT_EQ(dive._turn, -1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), -1.0f);
    // The ball is due at the line at about head height: most of the goalkeeper's reach.
    const float reach = (kJumpHeight + keeper->Height) * 0.75f;
    EXPECT_NEAR(dive._animatorHeightValue, Plan()->_relativeBallPositionAtInitialBallInterceptPoint.y / reach, 1e-5f);
    EXPECT_GT(dive._animatorHeightValue, 0.5f);
    EXPECT_LT(dive._animatorHeightValue, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Height"), dive._animatorHeightValue);
    EXPECT_FALSE(keeper->RPGMovement()->Steer);

    // The catch: when the ball comes within reach, not before.
    int frames = StepUntil([&] { return keeper->HasBall; }, 3.0f).frames;
    ASSERT_TRUE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 1);
    EXPECT_TRUE(BallIsKinematic());
    EXPECT_LE(GroundDistance(ball->Position(), start), keeper->BallContrallableDistance() + keeper->Radius() + 0.3f);
    EXPECT_NEAR(frames * kFrame, (24.0f - 1.3f) / 20.0f, 0.1f);
    EXPECT_LT(GroundDistance(keeper->Position(), start), 1e-4f);
    EXPECT_TRUE(LayerPlays(3, "Dive"));

    // The ball follows the right hand until the dive clip has played out; then idle.
    StepUntil([&] { return !Diving(); }, 5.0f);
    EXPECT_TRUE(In<IdleMainState>());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(3).IsName("New State"));
    Step(1);
    EXPECT_TRUE(HoldingBall());
    EXPECT_LT(Vec3::Distance(ball->Position(), rightHand->position()), 1e-3f);
    EXPECT_EQ(gainedControl, 1);
}

struct SideCase {
    const char* name;
    Vec3 from, to;
    float diveDistance;  // the goalkeeper's dive reach
    float expectedTurn;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class DiveSide : public InterceptTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DiveSide, GoesToTheSideOfTheInterceptPointAsFarAsItsDiveReachesAndCatches) {
    const SideCase& c = GetParam();
    OnTheLine();
    keeper->ActuaDiveDistance = c.diveDistance;
    const Vec3 start = keeper->Position();
    RealShot(c.from, c.to, 14.0f);
    ASSERT_TRUE(Diving());
    const DiveToInterceptPoint& dive = *Dive();
    const Vec3 intercept = dive._initialBallInterceptPoint;
    EXPECT_FLOAT_EQ(dive._turn, c.expectedTurn);
    EXPECT_EQ(intercept.x > start.x ? 1.0f : -1.0f, c.expectedTurn);
    const float toIntercept = GroundDistance(intercept, start);
    EXPECT_NEAR(dive._playerDiveDistance, std::min(toIntercept, c.diveDistance), 1e-4f);
    // The dive heads straight for the intercept point.
    const Vec3 along = (dive._finalBallInterceptPoint - start).normalized();
    EXPECT_GT(Vec3::Dot(along, (intercept - start).normalized()), 0.9999f);

    float widest = 0.0f;
    StepUntil(
        [&] {
            widest = std::max(widest, GroundDistance(keeper->Position(), start));
            return keeper->HasBall;
        },
        3.0f);
    ASSERT_TRUE(keeper->HasBall) << "the ball passes within reach of the intercept point";
    // Never past the dive's end, and at the tending speed.
    EXPECT_LE(widest, dive._playerDiveDistance + 1e-4f);
    EXPECT_EQ(gainedControl, 1);
    StepUntil([&] { return HoldingBall(); }, 5.0f);
    EXPECT_TRUE(HoldingBall());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiveSide,
    ::testing::Values(SideCase{"ToTheRight", {12, 0, -14}, {2.6f, 0.5f, -45.5f}, kDiveDistance, 1.0f},
                      SideCase{"ToTheLeft", {-12, 0, -14}, {-2.6f, 0.5f, -45.5f}, kDiveDistance, -1.0f},
                      // Out of the dive's reach: it ends short of the ball's path, and the ball, passing
                      // within reach of the intercept point, is still caught there.
                      SideCase{"BeyondTheDivesReach", {14, 0, -14}, {3.2f, 0.5f, -45.5f}, 1.5f, 1.0f}),
    [](const ::testing::TestParamInfo<SideCase>& p) { return std::string(p.param.name); });

TEST_F(InterceptTest, DiveHandsReachForTheBallOverItsLastMetresAndLetGoAfterTheCatch) {
    OnTheLine();
    RealShot({0, 0, -20}, {0, 1, -45.5f}, 15.0f);
    ASSERT_TRUE(Diving());
    const DiveToInterceptPoint& dive = *Dive();

    float weightFarOut = -1.0f;
    float lastApproach = 0.0f;
    while (!keeper->HasBall) {
        Step(1);
        const float w = animator->GetIKPositionWeight(AvatarIKGoal::LeftHand);
        const float d = GroundDistance(ball->Position(), dive._initialBallInterceptPoint);
        if (d > 6.0f) weightFarOut = std::max(weightFarOut, w);
        if (d < 5.0f && !keeper->HasBall) {
            // Hands and look together, rising as the ball comes, aimed at the stand-in's sides.
            EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), w);
            EXPECT_FLOAT_EQ(animator->lookAt().weight, w);
            EXPECT_GE(w, lastApproach - 1e-5f);
            lastApproach = w;
            EXPECT_LT(Vec3::Distance(animator->GetIKPosition(AvatarIKGoal::LeftHand),
                                     reference->BallIkTargets().IkTargetLeft()->position()),
                      1e-4f);
        }
        if (!keeper->HasBall) {
            // The stand-in sits on the ball, turned the goalkeeper's way.
            EXPECT_LT(Vec3::Distance(reference->transform().position(), ball->Position()), 1e-4f);
            EXPECT_EQ(reference->transform().rotation(), keeper->Rotation());
        }
        ASSERT_LT(engine::Time::frameCount(), 1000);
    }
    EXPECT_FLOAT_EQ(weightFarOut, 0.0f);
    EXPECT_GT(lastApproach, 0.6f);

    // After the catch the hands stay on the stand-in's sides, their weight easing off at
    // 0.25 a second.
    Step(1);
    const float first = animator->GetIKPositionWeight(AvatarIKGoal::LeftHand);
    StepSeconds(0.5f);
    ASSERT_TRUE(Diving()) << "still getting up";
    const float second = animator->GetIKPositionWeight(AvatarIKGoal::LeftHand);
    EXPECT_NEAR(first - second, 0.125f, 0.005f);
    EXPECT_LT(Vec3::Distance(animator->GetIKPosition(AvatarIKGoal::RightHand),
                             reference->BallIkTargets().IkTargetRight()->position()),
              1e-4f);
}

TEST_F(InterceptTest, DiveAtABallThatNeverComesIsGivenUpAndPlayedOutBeforeTheGoalKeeperIsIdle) {
    OnTheLine();
    // The ball lies still far up the pitch; only the record says a shot is coming.
    ShotRecordOnly({0, 0, -20}, {0, 1, -45.5f}, 12.0f);
    ASSERT_TRUE(Diving());
    DiveToInterceptPoint& dive = *Dive();
    const float due = dive._waitTime;
    EXPECT_NEAR(due, 24.0f / 12.0f + 0.1f, 1e-4f);

    // The dive holds its last pose, hands out of play (the ball is far), until the ball
    // was due; then it is given up.
    Step(10);
    int frames = 10;
    while (!dive.IsGivenUp()) {
        ASSERT_TRUE(LayerPlays(3, "Dive"));
        ASSERT_FALSE(LayerPlays(3, "DiveGetUp"));
        ASSERT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
        Step(1);
        ++frames;
        ASSERT_LT(frames, 600);
    }
    EXPECT_NEAR(frames * kFrame, due, 1.5f * kFrame);
    EXPECT_TRUE(Diving());

    // The goalkeeper gets up and is idle only once the dive clip is over.
    const int gettingUp = StepUntil([&] { return !Diving(); }, 5.0f).frames;
    EXPECT_GT(gettingUp * kFrame, 0.8f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(3).IsName("New State"));
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 0);
    // Idle without the ball and the ball within 50 m: back to the line.
    Step(2);
    EXPECT_TRUE(In<ProtectGoalMainState>());
}

TEST_F(InterceptTest, GivenUpDiveLetsTheHandsDropSlowly) {
    OnTheLine();
    ShotRecordOnly({0, 0, -20}, {0, 1, -45.5f}, 12.0f);
    ASSERT_TRUE(Diving());
    DiveToInterceptPoint& dive = *Dive();
    Step(10);
    ASSERT_TRUE(LayerPlays(3, "Dive"));
    // Hands held out as the dive is given up.
    dive._waitTime = 0.0f;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.8f);
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.6f);
    Step(1);
    ASSERT_TRUE(dive.IsGivenUp());
    const float left = animator->GetIKPositionWeight(AvatarIKGoal::LeftHand);
    const float right = animator->GetIKPositionWeight(AvatarIKGoal::RightHand);
    StepSeconds(0.5f);
    EXPECT_NEAR(left - animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0625f, 0.003f);
    EXPECT_NEAR(right - animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0625f, 0.003f);
}

TEST_F(InterceptTest, ShotWithoutSpeedIsDivedAtButGivenUpAfterAFewSeconds) {
    OnTheLine();
    // No speed, no time of arrival: the plan still dives, but the dive cannot wait for ever
    // (nothing else ends an interception).
    ShotRecordOnly({0, 0, -20}, {0, 1, -45.5f}, 0.0f);
    ASSERT_TRUE(Diving());
    EXPECT_FLOAT_EQ(Dive()->_animatorHeightValue, 0.0f);
    const int frames = StepUntil([&] { return !In<InterceptShotMainState>(); }, 15.0f).frames;
    EXPECT_FALSE(In<InterceptShotMainState>());
    EXPECT_LT(frames * kFrame, 6.0f);
}

TEST_F(InterceptTest, ShotFromTheGoalKeepersOwnSpotStepsAcrossToIt) {
    OnTheLine();
    // Start and intercept point coincide and the ball has no time to cover: undefined, so
    // the step across.
    ShotRecordOnly(keeper->Position(), {0, 1, -45.5f}, 0.0f);
    EXPECT_TRUE(Stepping());
}

// ------------------------------------------------------------------ the step across

TEST_F(InterceptTest, FastCloseShotIsMetBySteppingAcrossAndCaughtWithinReach) {
    OnTheLine();
    const Vec3 start = keeper->Position();
    RealShot({7, 0, -36}, {-2.5f, 0.4f, -45.5f}, 26.0f);
    ASSERT_TRUE(Stepping());
    const MoveToInterceptPoint& move = *Move();
    const Vec3 intercept = move._initialBallInterceptPoint;
    EXPECT_GT(GroundDistance(intercept, start), 0.3f);
    EXPECT_FLOAT_EQ(move._turn, intercept.x > start.x ? 1.0f : -1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), move._turn);

    // Straight at the intercept point, at the tending speed.
    Step(1);
    EXPECT_NEAR(GroundDistance(keeper->Position(), start), keeper->TendGoalSpeed() * kFrame, 1e-3f);
    StepUntil([&] { return keeper->HasBall; }, 1.0f);
    ASSERT_TRUE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 1);
    EXPECT_TRUE(BallIsKinematic());
    // Caught within reach of the goalkeeper, whatever the ball's height.
    EXPECT_LE(GroundDistance(ball->Position(), keeper->Position()),
              keeper->BallContrallableDistance() + keeper->Radius() + 1e-3f);
    Step(1);
    EXPECT_TRUE(LayerPlays(1, "CatchBall"));

    // The hands close on the ball at the clip's contact frame and carry it from then on.
    const Vec3 caughtAt = ball->Position();
    StepSeconds(0.2f);
    EXPECT_LT(Vec3::Distance(ball->Position(), caughtAt), 1e-4f);
    StepUntil([&] { return move._hasGrabbedBall; }, 1.0f);
    ASSERT_TRUE(move._hasGrabbedBall);
    Step(1);
    EXPECT_LT(Vec3::Distance(ball->Position(), rightHand->position()), 0.2f);

    StepUntil([&] { return !Stepping(); }, 2.0f);
    EXPECT_TRUE(In<IdleMainState>());
    Step(1);
    EXPECT_TRUE(HoldingBall());
    EXPECT_EQ(gainedControl, 1);
}

TEST_F(InterceptTest, StepAcrossThatFindsNoBallGoesBackToTheLineHalfASecondAfterArriving) {
    OnTheLine();
    const Vec3 start = keeper->Position();
    // A fast shot on the record, but the ball stays far away.
    ShotRecordOnly({8, 0, -38}, {-3, 0.4f, -45.5f}, 30.0f);
    ASSERT_TRUE(Stepping());
    const Vec3 intercept = Move()->_initialBallInterceptPoint;
    const float walk = (GroundDistance(intercept, start) - 0.3f) / keeper->TendGoalSpeed();
    const int frames = StepUntil([&] { return !Stepping(); }, 3.0f).frames;
    EXPECT_TRUE(In<ProtectGoalMainState>());
    EXPECT_NEAR(frames * kFrame, walk + 0.5f, 3 * kFrame);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 0);
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
}

// The ends change at half time while the goalkeeper steps across to a shot that came with
// the whistle: its team's set-up puts it in front of the other goal, far from the intercept
// point. It gives up when the walk would have brought it there and the half second is over,
// as it would have on the spot, instead of walking the length of the pitch after a ball long
// gone and catching whatever it finds there (the other goalkeeper's ball).
TEST_F(InterceptTest, StepAcrossWhoseGoalKeeperIsPutElsewhereGivesUpInItsOwnTime) {
    OnTheLine();
    const Vec3 start = keeper->Position();
    RealShot({7, 0, -36}, {-2.5f, 0.4f, -45.5f}, 26.0f);
    ASSERT_TRUE(Stepping());
    const Vec3 intercept = Move()->_initialBallInterceptPoint;
    const float walk = GroundDistance(intercept, start) / keeper->TendGoalSpeed();
    Step(2);
    const Vec3 otherEnd{0, 0, kGoalLine - 1.0f};
    keeper->SetPosition(otherEnd);

    const int frames = 2 + StepUntil([&] { return !Stepping(); }, 5.0f).frames;
    EXPECT_TRUE(In<ProtectGoalMainState>());
    EXPECT_NEAR(frames * kFrame, walk + 0.5f, 3 * kFrame);
    EXPECT_LT(GroundDistance(keeper->Position(), otherEnd), 3.0f);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 0);
}

// The ball comes within reach on the very frame the half second on the point runs out: it
// is caught, and the catch is played out to holding the ball, as any catch is, so that the
// counter kick follows. (Caught on the way back to the line, the ball stayed frozen where
// it was caught, the goalkeeper tending its line and walking home believing it held it.)
TEST_F(InterceptTest, BallArrivingAsTheStepAcrossGivesUpIsCaughtAndHeld) {
    OnTheLine();
    ShotRecordOnly({8, 0, -38}, {-3, 0.4f, -45.5f}, 30.0f);
    ASSERT_TRUE(Stepping());
    StepUntil([&] { return Move()->_isCountingDown; }, 2.0f);
    ASSERT_TRUE(Move()->_isCountingDown);
    Move()->_waitTime = 0.5f * kFrame;
    PlaceBall(keeper->Position() + Vec3(0, 0.5f, 0.6f));
    Step(1);
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 1);
    EXPECT_TRUE(Stepping()) << "the catch is played out";
    StepUntil([&] { return !Stepping(); }, 3.0f);
    Step(1);
    EXPECT_TRUE(HoldingBall());
    EXPECT_LT(Vec3::Distance(ball->Position(), rightHand->position()), 1e-3f);
}

// Back on the line after waiting (a corner to defend) or after an interception, the
// goalkeeper turns to keep the ball in front of it wherever it goes.
TEST_F(InterceptTest, BackOnTheLineTheGoalKeeperTurnsToTheBallAgain) {
    auto facesBall = [&] {
        const Vec3 toBall = (ball->NormalizedPosition() - keeper->Position()).normalized();
        return Vec3::Dot(keeper->transform().forward(), toBall) > 0.95f;
    };
    // After a wait: on the line from WaitMainState, the ball moves out to the right.
    OnTheLine();
    PlaceBall({20, 0, -38});
    StepSeconds(2.0f);
    EXPECT_TRUE(In<ProtectGoalMainState>());
    EXPECT_TRUE(facesBall()) << "after a wait";

    // After an interception that found no ball, the ball moves out to the left.
    ShotRecordOnly({8, 0, -38}, {-3, 0.4f, -45.5f}, 30.0f);
    ASSERT_TRUE(Stepping());
    ASSERT_TRUE(StepUntil([&] { return !Stepping(); }, 3.0f).frames < static_cast<int>(3.0f / kFrame));
    ASSERT_TRUE(In<ProtectGoalMainState>());
    PlaceBall({-20, 0, -38});
    StepSeconds(2.0f);
    EXPECT_TRUE(facesBall()) << "after an interception";
}

// ------------------------------------------------------------------ the ball taken from others, and let go

// The two ways of meeting a shot: a dive, or a step across.
struct CatchCase {
    const char* name;
    Vec3 from, to;
    float power;
    bool dives;
    bool letGoAfterTheHandsClosed;  // in the let-go case: after the clip's contact frame
};
void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class CatchFrom : public InterceptTest, public ::testing::WithParamInterface<CatchCase> {
protected:
    void ShootAndCatch() {
        const CatchCase& c = GetParam();
        RealShot(c.from, c.to, c.power);
        ASSERT_EQ(Diving(), c.dives);
        StepUntil([&] { return keeper->HasBall; }, 3.0f);
        ASSERT_TRUE(keeper->HasBall);
    }
    bool Intercepting() const { return Diving() || Stepping(); }
};

// A shot caught from under the nose of a footballer who claims the ball (dribbling it at
// its feet, or about to receive it): the ball is the goalkeeper's alone, the footballer told
// as if tackled.
TEST_P(CatchFrom, TheFootballerWhoClaimedTheBallLosesItAsToATackle) {
    OnTheLine();
    Player& opponent = AddOpponent({3, 0, -40});
    int tackled = 0, takenOver = 0;
    opponent.OnTackled.Add([&] { ++tackled; });
    opponent.OnBallTakenOver.Add([&] { ++takenOver; });
    ball->CurrentOwner = &opponent;
    ShootAndCatch();
    EXPECT_EQ(tackled, 1);
    EXPECT_EQ(takenOver, 0);
    EXPECT_EQ(gainedControl, 1);
}

// Play stops halfway through a catch and the team takes the ball out of the goalkeeper's
// hands, so that the restart finds a free ball. The interception still runs to its end, but
// the ball let go stays let go: not caught again, not carried in the hand, not held
// afterwards - or the goalkeeper would go on believing it held a ball the others play with.
TEST_P(CatchFrom, BallLetGoDuringTheCatchIsNeitherCaughtAgainNorHeld) {
    const CatchCase& c = GetParam();
    OnTheLine();
    ShootAndCatch();
    if (c.letGoAfterTheHandsClosed && !c.dives) {
        StepUntil([&] { return Move()->_hasGrabbedBall; }, 1.0f);
        ASSERT_TRUE(Move()->_hasGrabbedBall);
    }

    // What the team does with a goalkeeper holding the ball when play stops.
    keeper->HasBall = false;
    ball->EnablePhysics();
    Step(10);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(BallIsKinematic());
    EXPECT_GT(Vec3::Distance(ball->Position(), rightHand->position()), 0.1f);

    StepUntil([&] { return !Intercepting(); }, 5.0f);
    Step(2);
    EXPECT_FALSE(Intercepting());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(HoldingBall());
    EXPECT_EQ(gainedControl, 1);
}

// Play stops while the shot is in the air (the half-time whistle, say): the goalkeeper, who
// hears no instructions while it intercepts, still makes the catch. Told to wait for the
// restart once it is done, it lets the ball go, for the ball is the restart's now; and when
// later it is idle again (after a dive at nothing, say) it has no ball to hold, so it does
// not pull the ball into its hands from wherever play has taken it.
TEST_P(CatchFrom, CatchMadeAfterPlayStoppedIsLetGoWhenTheGoalKeeperWaitsForTheRestart) {
    OnTheLine();
    const CatchCase& c = GetParam();
    RealShot(c.from, c.to, c.power);
    ASSERT_TRUE(Intercepting());
    // The whistle: what the team tells every footballer.
    keeper->Invoke_OnInstructedToWait();
    ASSERT_TRUE(Intercepting());
    StepUntil([&] { return keeper->HasBall; }, 3.0f);
    ASSERT_TRUE(keeper->HasBall);
    StepUntil([&] { return !Intercepting(); }, 5.0f);
    Step(1);
    ASSERT_TRUE(HoldingBall());

    // The team repeats the instruction until its goalkeeper stands waiting.
    keeper->Invoke_OnInstructedToWait();
    ASSERT_TRUE(In<goalkeeper::WaitMainState>());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(BallIsKinematic());

    // The restart: the ball on the centre spot, the goalkeeper sent home; later it is idle.
    const Vec3 spot{0, 0, 0};
    PlaceBall(spot);
    keeper->Invoke_OnInstructedGoToHome();
    Step(10);
    fsm->ChangeState<IdleMainState>();
    Step(2);
    EXPECT_FALSE(HoldingBall());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_LT(GroundDistance(ball->Position(), spot), 0.1f);
    EXPECT_EQ(gainedControl, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchFrom,
    ::testing::Values(CatchCase{"Dive", {0, 0, -20}, {0, 1, -45.5f}, 20.0f, true, true},
                      CatchCase{"StepAcrossHandsClosed", {7, 0, -36}, {-2.5f, 0.4f, -45.5f}, 26.0f, false, true},
                      CatchCase{"StepAcrossHandsOpen", {7, 0, -36}, {-2.5f, 0.4f, -45.5f}, 26.0f, false, false}),
    [](const ::testing::TestParamInfo<CatchCase>& p) { return std::string(p.param.name); });

// ------------------------------------------------------------------ nothing to intercept

TEST_F(InterceptTest, InterceptionHearsNoInstructionsAndShotsElsewhereStartNone) {
    OnTheLine();
    // At the other goal: the goalkeeper stays on its line.
    RealShot({0, 0, 20}, {0, 1, 45.5f}, 20.0f);
    Step(1);
    EXPECT_TRUE(In<ProtectGoalMainState>());

    // Into the own goal: once it has begun, wait instructions do not stop the interception.
    RealShot({0, 0, -20}, {0, 1, -45.5f}, 15.0f);
    ASSERT_TRUE(Diving());
    keeper->Invoke_OnInstructedToWait();
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    EXPECT_TRUE(Diving());
}

}  // namespace
}  // namespace goalkeeper_test
