// The goalkeeper and a loose ball: the chase, the pick-up inside its own penalty area, the
// pass or clearance outside it, giving the chase up far from goal, and the instructions
// that end a chase.

#include <cmath>
#include <ostream>
#include <string>

#include "game/States/Entities/GoalKeeper/BallHandlingTestScene.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/GetBall.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/RunDownBall.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/PassBall.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/RecoverFromKick.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper_test {
namespace {

using engine::AvatarIKGoal;
using goalkeeper::ChaseBallMainState;
using goalkeeper::GoToHomeMainState;
using goalkeeper::IdleMainState;
using goalkeeper::KickBallMainState;
using goalkeeper::ProtectGoalMainState;
using goalkeeper::WaitMainState;
using goalkeeper::chase_ball::GetBall;
using goalkeeper::chase_ball::RunDownBall;

float GroundDistance(const Vec3& a, const Vec3& b) { return Vec3::Distance(a.Flat(), b.Flat()); }

class ChaseTest : public BallHandlingTest {
protected:
    // The goalkeeper on its line, the ball lying still at `at`, and the call to chase it.
    void ChaseFromTheLine(const Vec3& at) {
        BuildForBall();
        PlaceBall(at);
        ball->EnablePhysics();  // a loose ball, lying still
        SendToGoalLine();
        Step(2);
        keeper->Invoke_OnBecameTheClosestPlayerToBall();
        ASSERT_TRUE((InSub<ChaseBallMainState, RunDownBall>()));
    }
    bool PickingUp() const { return InSub<ChaseBallMainState, GetBall>(); }
    bool HoldingBall() const { return InSub<IdleMainState, goalkeeper::idle::HoldBall>(); }
};

// ------------------------------------------------------------------ inside the area

TEST_F(ChaseTest, LooseBallInTheOwnAreaIsRunDownAndPickedUpEvenFromAnOpponentsFeet) {
    ChaseFromTheLine({5, 0, -36});
    Player& opponent = AddOpponent({5.5f, 0, -35.5f});
    int tackled = 0;
    opponent.OnTackled.Add([&] { ++tackled; });
    ball->CurrentOwner = &opponent;

    // Sprinting at the ball, facing it.
    const Vec3 start = keeper->Position();
    EXPECT_TRUE(keeper->RPGMovement()->Steer);
    EXPECT_FLOAT_EQ(keeper->RPGMovement()->Speed, keeper->ActualSprintSpeed);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 1.0f);
    StepSeconds(0.5f);
    EXPECT_LT(GroundDistance(keeper->Position(), ball->Position()), GroundDistance(start, ball->Position()) - 1.0f);
    EXPECT_GT(Vec3::Dot(keeper->transform().forward(), (ball->Position() - keeper->Position()).Flat().normalized()),
              0.9f);

    StepUntil([&] { return PickingUp(); }, 5.0f);
    ASSERT_TRUE(PickingUp());
    EXPECT_TRUE(keeper->IsBallWithinControllableDistance());
    // The ball is the goalkeeper's at once: it stops dead, the opponent is told.
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 1);
    EXPECT_EQ(tackled, 1);
    EXPECT_TRUE(BallIsKinematic());
    EXPECT_EQ(ball->transform().rotation(), keeper->Rotation());
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.0f);
    const Vec3 pickedAt = ball->Position();
    Step(1);
    EXPECT_TRUE(LayerPlays(2, "ScoopBall"));

    // The hands go to the ball's sides as the clip's curves say, then carry it.
    float reach = 0.0f;
    auto* getBall = fsm->GetState<ChaseBallMainState>()->GetState<GetBall>();
    while (!getBall->hasGrabbedBall) {
        Step(1);
        if (getBall->hasGrabbedBall) break;
        EXPECT_LT(Vec3::Distance(ball->Position(), pickedAt), 1e-4f);
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), animator->GetFloat("WeightHandRight"));
        reach = std::max(reach, animator->GetIKPositionWeight(AvatarIKGoal::LeftHand));
        ASSERT_LT(engine::Time::frameCount(), 2000);
    }
    EXPECT_GT(reach, 0.5f);
    Step(1);
    EXPECT_LT(Vec3::Distance(ball->Position(), rightHand->position()), 1e-3f);

    // Once the clip has ended: idle, holding the ball.
    StepUntil([&] { return !PickingUp(); }, 2.0f);
    EXPECT_TRUE(HoldingBall());
    EXPECT_EQ(gainedControl, 1);
}

TEST_F(ChaseTest, AGoalKeeperNeverTacklesATeamMate) {
    // The ball at a team-mate's feet: the goalkeeper runs up and leaves it there.
    ChaseFromTheLine({5, 0, -36});
    Player& mate = AddMate({5.0f, 0, -35.3f});
    int tackled = 0, takenOver = 0;
    mate.OnTackled.Add([&] { ++tackled; });
    mate.OnBallTakenOver.Add([&] { ++takenOver; });
    ball->CurrentOwner = &mate;
    ASSERT_TRUE(mate.IsBallWithinControllableDistance());
    StepUntil([&] { return !In<ChaseBallMainState>(); }, 5.0f);
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_EQ(tackled, 0);
    EXPECT_EQ(ball->CurrentOwner, &mate);

    // A team-mate still waiting for a pass that the goalkeeper picks up first is told the
    // ball has been taken, not tackled.
    mate.SetPosition({12, 0, -30});
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    StepUntil([&] { return PickingUp(); }, 5.0f);
    ASSERT_TRUE(PickingUp());
    EXPECT_EQ(tackled, 0);
    EXPECT_EQ(takenOver, 1);
}

TEST_F(ChaseTest, PickUpIsFinishedThoughTheCounterKickSendsEverybodyHome) {
    ChaseFromTheLine({3, 0, -38});
    // What the own team's counter kick does the moment the goalkeeper has the ball.
    keeper->OnGoalKeeperGainedControlOfBall.Add([&] { keeper->Invoke_OnInstructedGoToHome(); });
    StepUntil([&] { return PickingUp(); }, 5.0f);
    ASSERT_TRUE(PickingUp());
    StepUntil([&] { return !PickingUp(); }, 3.0f);
    EXPECT_TRUE(HoldingBall());
    EXPECT_TRUE(keeper->HasBall);
    // A later call home while holding is the idle state's business: it ignores it.
    keeper->Invoke_OnInstructedGoToHome();
    EXPECT_TRUE(HoldingBall());
}

TEST_F(ChaseTest, PlayStoppingDuringAPickUpLeavesAFreeBall) {
    ChaseFromTheLine({3, 0, -38});
    StepUntil([&] { return PickingUp(); }, 5.0f);
    ASSERT_TRUE(PickingUp());
    ASSERT_TRUE(BallIsKinematic());
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(BallIsKinematic());
}

// ------------------------------------------------------------------ outside the area

struct KickAwayCase {
    const char* name;
    bool mateAhead;
};
void PrintTo(const KickAwayCase& c, std::ostream* os) { *os << c.name; }

class KickAway : public ChaseTest, public ::testing::WithParamInterface<KickAwayCase> {};

TEST_P(KickAway, BallOutsideTheAreaIsPassedToAFreeMateOrClearedUpToFortyMetresAhead) {
    const KickAwayCase& c = GetParam();
    // 4 m outside the penalty area, 21.5 m from the goal.
    ChaseFromTheLine({0, 0, -24.5f});
    int receiveCalls = 0;
    if (c.mateAhead) {
        Player& mate = AddMate({2, 0, -14});
        mate.OnInstructedToReceiveBall.Add([&](float, Vec3) { ++receiveCalls; });
        keeper->_distancePassMin = 0.0f;  // pass to the mate's feet
    }
    StepUntil([&] { return In<KickBallMainState>(); }, 5.0f);
    ASSERT_TRUE((InSub<KickBallMainState, goalkeeper::kick_ball::PassBall>()));
    EXPECT_FALSE(keeper->IsInsideMyTeamEighteenArea());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_EQ(gainedControl, 0);
    EXPECT_FALSE(keeper->RPGMovement()->Steer);

    const ::Pass pass = keeper->Pass;
    if (c.mateAhead) {
        EXPECT_EQ(keeper->KickDecision, KickDecisions::Pass);
        EXPECT_EQ(pass.Receiver(), mates[0]);
        EXPECT_LT(GroundDistance(pass.ToPosition(), mates[0]->Position()), 1e-3f);
    } else {
        EXPECT_EQ(keeper->KickDecision, KickDecisions::Clear);
        EXPECT_EQ(pass.PassType(), PassTypesEnum::Long);
        EXPECT_GE(pass.KickPower(), kLongPassArrive);
        EXPECT_LE(pass.KickPower(), 2.0f * kLongPassArrive);
        // Straight ahead along the goalkeeper's facing, at most 40 m.
        const Vec3 ahead = pass.ToPosition() - keeper->Position();
        EXPECT_LE(ahead.magnitude(), 40.0f + 1e-3f);
        if (ahead.magnitude() > 0.5f) {
            EXPECT_GT(Vec3::Dot(ahead.normalized(), keeper->transform().forward()), 0.9999f);
        }
    }
    EXPECT_EQ(animator->GetBool("IsLongPass"), pass.PassType() == PassTypesEnum::Long);
    EXPECT_EQ(animator->GetBool("IsShortPass"), pass.PassType() == PassTypesEnum::Short);

    // The ball goes at the clip's contact frame, then the goalkeeper recovers and goes home.
    const Vec3 ballBefore = ball->Position();
    StepUntil([&] { return InSub<KickBallMainState, goalkeeper::kick_ball::RecoverFromKick>(); }, 2.0f);
    ASSERT_TRUE((InSub<KickBallMainState, goalkeeper::kick_ball::RecoverFromKick>()));
    EXPECT_GT(ball->Rigidbody->velocity().Flat().magnitude(), 1.0f);
    EXPECT_EQ(receiveCalls, c.mateAhead ? 1 : 0);
    EXPECT_FALSE(animator->GetBool("IsLongPass"));
    EXPECT_FALSE(animator->GetBool("IsShortPass"));
    StepSeconds(0.2f);
    EXPECT_GT(GroundDistance(ball->Position(), ballBefore), 1.0f);

    // Instructions do not interrupt the kick's recovery.
    keeper->Invoke_OnInstructedToWait();
    const int frames = StepUntil([&] { return !In<KickBallMainState>(); }, 3.0f).frames;
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_GE(frames * kFrame, 0.5f - 0.2f - 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, KickAway,
                         ::testing::Values(KickAwayCase{"PassToAFreeMate", true},
                                           KickAwayCase{"ClearanceWithNobodyToPassTo", false}),
                         [](const ::testing::TestParamInfo<KickAwayCase>& p) { return std::string(p.param.name); });

TEST_F(ChaseTest, KickWhoseClipNeverReachesItsContactFrameIsKickedAllTheSame) {
    ChaseFromTheLine({0, 0, -24.5f});
    StepUntil([&] { return In<KickBallMainState>(); }, 5.0f);
    ASSERT_TRUE(In<KickBallMainState>());
    // The animator stops: no clip plays on, no contact frame comes.
    animator->SetEnabled(false);
    const int frames = StepUntil([&] { return !In<KickBallMainState>(); }, 10.0f).frames;
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_GT(GroundDistance(ball->Position(), {0, 0, -24.5f}), 1.0f);
    EXPECT_LT(frames * kFrame, 5.0f);
}

// ------------------------------------------------------------------ giving up

TEST_F(ChaseTest, ChaseThatTakesTheGoalKeeperBeyondThirtyMetresTurnsBackHome) {
    // 35 m out; the goalkeeper may not run more than 30 m from its goal.
    ChaseFromTheLine({0, 0, -10});
    float farthest = 0.0f;
    StepUntil(
        [&] {
            farthest = std::max(farthest, GroundDistance(keeper->Position(), homeGoal->Position()));
            return !In<ChaseBallMainState>();
        },
        10.0f);
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_GT(farthest, 30.0f);
    // It turned back on the first frame beyond.
    EXPECT_LE(farthest, 30.0f + keeper->ActualSprintSpeed * kFrame + 1e-3f);
    EXPECT_FALSE(keeper->HasBall);
}

TEST_F(ChaseTest, GoHomeOrWaitInstructionsEndTheRun) {
    ChaseFromTheLine({0, 0, -25});
    StepSeconds(0.3f);
    keeper->Invoke_OnInstructedGoToHome();
    EXPECT_TRUE(In<GoToHomeMainState>());

    SendToGoalLine();
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    ASSERT_TRUE(In<ChaseBallMainState>());
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
}

}  // namespace
}  // namespace goalkeeper_test
