// The goalkeeper's restarts: the goal kick (first one waits, pass search, clip, contact,
// report, recovery) and the counter kick from the hands (throw or drop kick by the pass,
// turning to the target, release, report, recovery), with the fallbacks that keep a restart
// from waiting for ever.

#include <cmath>
#include <ostream>
#include <string>

#include "game/States/Entities/GoalKeeper/BallHandlingTestScene.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/PutBallBackIntoPlayMainState.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/RecoverFromKick.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/TakeCounterKick.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/AutomaticTakeGoalKick.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/PrepareToTakeGoalKick.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/RecoverFromKick.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper_test {
namespace {

using engine::AvatarIKGoal;
using goalkeeper::GoToHomeMainState;
using goalkeeper::IdleMainState;
using goalkeeper::PutBallBackIntoPlayMainState;
using goalkeeper::TakeGoalKickMainState;
using goalkeeper::WaitMainState;
namespace gk = goalkeeper::take_goal_kick;
namespace ck = goalkeeper::put_ball_back_into_play;

float GroundDistance(const Vec3& a, const Vec3& b) { return Vec3::Distance(a.Flat(), b.Flat()); }

GameObject* NamePlate(Player* p) { return p->_playerNameInfoWidget.Root; }

// ------------------------------------------------------------------ goal kicks

class GoalKickTest : public BallHandlingTest {
protected:
    int goalKicks = 0;
    // Sub-state the goalkeeper was in when it reported each goal kick.
    bool reportedFromTheKick = false;
    Vec3 spot{-6, 0, -39.5f};

    // Ball on the left goal-kick spot, the goalkeeper one body radius behind it looking at
    // it, the team's goal kick handing over to the goalkeeper.
    void PlaceForGoalKick() {
        keeper->Invoke_OnInstructedToWait();
        ball->EnablePhysics();
        ball->Trap();
        ball->SetPosition(spot);
        const Vec3 p = spot + awayGoal->transform().forward() * keeper->Radius();
        keeper->SetPosition(p);
        keeper->transform().LookAt(spot);
        fsm->ChangeState<TakeGoalKickMainState>();
    }
    void BuildGoalKickScene() {
        BuildForBall();
        keeper->_distancePassMin = 0.0f;  // passes to the mates' feet
        keeper->OnTakeGoalKick.Add([this] {
            ++goalKicks;
            reportedFromTheKick = InSub<TakeGoalKickMainState, gk::AutomaticTakeGoalKick>();
        });
    }
    gk::AutomaticTakeGoalKick* Kick() {
        return fsm->GetState<TakeGoalKickMainState>()->GetState<gk::AutomaticTakeGoalKick>();
    }
};

TEST_F(GoalKickTest, FirstGoalKickWaitsThenPassesToAMateOnTheClipsContactAndGoesHome) {
    BuildGoalKickScene();
    Player& mate = AddMate({-10, 0, -28});
    int receiveCalls = 0;
    mate.OnInstructedToReceiveBall.Add([&](float, Vec3) { ++receiveCalls; });
    PlaceForGoalKick();
    ASSERT_TRUE((InSub<TakeGoalKickMainState, gk::PrepareToTakeGoalKick>()));
    EXPECT_EQ(ball->OwnerWithLastTouch, keeper);
    EXPECT_TRUE(NamePlate(keeper)->activeSelf());

    // The first goal kick of the match waits a second before the search.
    const int waited =
        StepUntil([&] { return !InSub<TakeGoalKickMainState, gk::PrepareToTakeGoalKick>(); }, 3.0f).frames;
    EXPECT_NEAR(waited * kFrame, 1.0f, 1.5f * kFrame);
    ASSERT_TRUE((InSub<TakeGoalKickMainState, gk::AutomaticTakeGoalKick>()));

    // The pass is found on a frame, the clip is asked for on the next.
    gk::AutomaticTakeGoalKick& kick = *Kick();
    StepUntil([&] { return kick._isValidPlayerFound; }, 1.0f);
    ASSERT_TRUE(kick._isValidPlayerFound);
    EXPECT_FALSE(kick._isTakeGoalKickAnimationTriggered);
    EXPECT_EQ(kick._pass->Receiver(), &mate);
    Step(1);
    EXPECT_TRUE(kick._isTakeGoalKickAnimationTriggered);
    EXPECT_TRUE(LayerPlays(2, "TakeGoalKick"));

    // Until the contact the ball lies still; hands and feet go to its back as the curves say.
    float footReach = 0.0f;
    while (goalKicks == 0) {
        Step(1);
        if (goalKicks) break;
        EXPECT_LT(ball->Rigidbody->velocity().magnitude(), 1e-3f);
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), animator->GetFloat("WeightFootRight"));
        footReach = std::max(footReach, animator->GetIKPositionWeight(AvatarIKGoal::RightFoot));
        EXPECT_LT(Vec3::Distance(animator->GetIKPosition(AvatarIKGoal::LeftFoot),
                                 ball->BallIkTargets.IkTargetBack()->position()),
                  1e-4f);
        ASSERT_LT(engine::Time::frameCount(), 2000);
    }
    EXPECT_GT(footReach, 0.5f);
    EXPECT_EQ(goalKicks, 1);
    EXPECT_TRUE(reportedFromTheKick);
    EXPECT_EQ(receiveCalls, 1);
    EXPECT_FALSE(BallIsKinematic());
    EXPECT_GT(ball->Rigidbody->velocity().Flat().magnitude(), 1.0f);
    EXPECT_TRUE((InSub<TakeGoalKickMainState, gk::RecoverFromKick>()));

    // Half a second later, home, the name plate off.
    const int recovered = StepUntil([&] { return !In<TakeGoalKickMainState>(); }, 2.0f).frames;
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_NEAR(recovered * kFrame, 0.5f, 1.5f * kFrame);
    EXPECT_FALSE(NamePlate(keeper)->activeSelf());

    // The next goal kick does not wait.
    PlaceForGoalKick();
    Step(1);
    EXPECT_TRUE((InSub<TakeGoalKickMainState, gk::AutomaticTakeGoalKick>()));
}

TEST_F(GoalKickTest, GoalKickWithNobodyToPassToIsClearedUpFieldAfterAFewSeconds) {
    BuildGoalKickScene();
    PlaceForGoalKick();  // nobody on the pitch to pass to
    const int frames = StepUntil([&] { return goalKicks > 0; }, 15.0f).frames;
    ASSERT_EQ(goalKicks, 1);
    // 1 s first wait, 3 s of search, then the clip to its contact frame.
    EXPECT_GT(frames * kFrame, 4.0f);
    EXPECT_LT(frames * kFrame, 6.0f);
    const ::Pass& pass = *Kick()->_pass;
    EXPECT_EQ(pass.PassType(), PassTypesEnum::Long);
    EXPECT_EQ(pass.Receiver(), nullptr);
    const Vec3 out = pass.ToPosition() - keeper->Position();
    EXPECT_GE(out.magnitude(), 20.0f - 1e-3f);
    EXPECT_LE(out.magnitude(), 40.0f + 1e-3f);
    EXPECT_GT(Vec3::Dot(out.normalized(), Vec3::forward()), 0.9999f);  // up the pitch
    EXPECT_GT(ball->Rigidbody->velocity().z, 1.0f);
}

TEST_F(GoalKickTest, GoalKickWhoseClipNeverReachesItsContactFrameIsKickedAllTheSame) {
    BuildGoalKickScene();
    AddMate({-10, 0, -28});
    PlaceForGoalKick();
    StepSeconds(1.1f);
    animator->SetEnabled(false);
    const int frames = StepUntil([&] { return goalKicks > 0; }, 10.0f).frames;
    EXPECT_EQ(goalKicks, 1);
    EXPECT_LT(frames * kFrame, 4.0f);
}

TEST_F(GoalKickTest, WaitInstructionEndsTheGoalKickAtAnyPoint) {
    BuildGoalKickScene();
    AddMate({-10, 0, -28});
    PlaceForGoalKick();
    StepSeconds(1.2f);
    ASSERT_TRUE((InSub<TakeGoalKickMainState, gk::AutomaticTakeGoalKick>()));
    keeper->Invoke_OnInstructedGoToHome();  // not heard during a goal kick
    EXPECT_TRUE(In<TakeGoalKickMainState>());
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
    EXPECT_FALSE(NamePlate(keeper)->activeSelf());
    EXPECT_FALSE(animator->IsTriggerSet("TakeGoalKick"));
    StepSeconds(2.0f);
    EXPECT_EQ(goalKicks, 0);
}

// ------------------------------------------------------------------ counter kicks

class CounterKickTest : public BallHandlingTest {
protected:
    int released = 0;
    bool reportedFromRecovery = false;
    Vec3 release;  // ball position at the release

    // The goalkeeper holding a caught ball 15 m out (outside the goal mouth, so it stands),
    // facing up the pitch, then told by its team to put the ball back into play.
    void HoldAndInstruct(float longBallFrequency) {
        BuildForBall({.position = {0, 0, -30}});
        keeper->_distancePassMin = 0.0f;
        keeper->LongBallFrequency = longBallFrequency;
        keeper->OnPutBallBackIntoPlay.Add([this] {
            ++released;
            reportedFromRecovery = InSub<PutBallBackIntoPlayMainState, ck::RecoverFromKick>();
            release = ball->Position();
        });
        keeper->HasBall = true;
        ball->DisablePhysics();
        fsm->ChangeState<IdleMainState>();
        Step(5);
        ASSERT_TRUE((InSub<IdleMainState, goalkeeper::idle::HoldBall>()));
    }
    void Instruct() {
        keeper->Invoke_OnInstructedToPutBallBackIntoPlay();
        ASSERT_TRUE((InSub<PutBallBackIntoPlayMainState, ck::TakeCounterKick>()));
    }
    ck::TakeCounterKick* Throw() {
        return fsm->GetState<PutBallBackIntoPlayMainState>()->GetState<ck::TakeCounterKick>();
    }
};

struct ThrowCase {
    const char* name;
    Vec3 mate;
    float longBallFrequency;  // 0: short passes, 1: long ones
    const char* clip;
    bool rightHand;
};
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class CounterKickThrow : public CounterKickTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(CounterKickThrow, PassDecidesThrowOrDropKickAndTheBallIsReleasedOnTheClip) {
    const ThrowCase& c = GetParam();
    HoldAndInstruct(c.longBallFrequency);
    Player& mate = AddMate(c.mate);
    int receiveCalls = 0;
    mate.OnInstructedToReceiveBall.Add([&](float, Vec3) { ++receiveCalls; });
    Instruct();
    EXPECT_TRUE(NamePlate(keeper)->activeSelf());

    ck::TakeCounterKick& kick = *Throw();
    StepUntil([&] { return kick._isValidPlayerFound; }, 1.0f);
    ASSERT_TRUE(kick._pass.has_value());
    EXPECT_EQ(kick._pass->Receiver(), &mate);
    EXPECT_EQ(kick._handTarget, c.rightHand ? rightHand : leftHand);
    Step(2);
    EXPECT_TRUE(LayerPlays(2, c.clip)) << animator->GetCurrentAnimatorStateInfo(2).name();
    // Carried in that hand until the release.
    EXPECT_LT(Vec3::Distance(ball->Position(), kick._handTarget->position()), 0.2f);

    StepUntil([&] { return released > 0; }, 3.0f);
    ASSERT_EQ(released, 1);
    EXPECT_TRUE(reportedFromRecovery);
    EXPECT_EQ(receiveCalls, 1);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(BallIsKinematic());
    EXPECT_GT(ball->Rigidbody->velocity().Flat().magnitude(), 1.0f);
    EXPECT_FALSE(animator->IsTriggerSet(c.clip));

    // Idle half a second after the release, the name plate off.
    const int frames = StepUntil([&] { return !In<PutBallBackIntoPlayMainState>(); }, 2.0f).frames;
    EXPECT_TRUE(In<IdleMainState>());
    EXPECT_NEAR(frames * kFrame, 0.5f, 1.5f * kFrame);
    EXPECT_FALSE(NamePlate(keeper)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CounterKickThrow,
    ::testing::Values(ThrowCase{"ShortPassIsThrownUnderarm", {0, 0, -20}, 0.0f, "BelowHandThrow", true},
                      ThrowCase{"LongPassOfThirtyMetresIsThrownOverarm", {0, 0, 0}, 1.0f, "OverHandThrow", true},
                      ThrowCase{"LongerPassIsDropKicked", {0, 0, 0.5f}, 1.0f, "DropBallKick", false}),
    [](const ::testing::TestParamInfo<ThrowCase>& p) { return std::string(p.param.name); });

TEST_F(CounterKickTest, TargetOffToTheSideIsFacedFirstAndThrownOnTheFirstFrameWithinFifteenDegrees) {
    HoldAndInstruct(0.0f);
    AddMate({12, 0, -30});  // square to the goalkeeper's right
    Instruct();
    ck::TakeCounterKick& kick = *Throw();
    StepUntil([&] { return kick._isValidPlayerFound; }, 1.0f);
    ASSERT_TRUE(kick._isValidPlayerFound);
    EXPECT_TRUE(kick._isRotatingToFaceTarget);
    EXPECT_TRUE(keeper->RPGMovement()->Track);
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    EXPECT_FALSE(kick._isThrowChosen);

    const Vec3 target = kick._pass->ToPosition();
    auto offAngle = [&] { return Vec3::Angle(keeper->transform().forward(), target - keeper->Position()); };
    float before = offAngle();
    while (!kick._isThrowChosen) {
        before = offAngle();
        Step(1);
        ASSERT_LT(engine::Time::frameCount(), 2000);
    }
    // Chosen on the first frame the target was within 15 degrees, turning on the spot.
    EXPECT_GT(before, 15.0f);
    EXPECT_LE(offAngle(), 15.0f);
    EXPECT_LT(GroundDistance(keeper->Position(), {0, 0, -30}), 1e-3f);
    StepUntil([&] { return released > 0; }, 3.0f);
    EXPECT_EQ(released, 1);
}

TEST_F(CounterKickTest, EveryCounterKickSearchesItsOwnPass) {
    HoldAndInstruct(0.0f);
    Player& first = AddMate({0, 0, -20});
    Instruct();
    StepUntil([&] { return released > 0; }, 3.0f);
    ASSERT_EQ(released, 1);
    EXPECT_EQ(Throw()->_pass->Receiver(), &first);

    // Caught again; now only another mate is there.
    keeper->_teamMembers.clear();
    Player& second = AddMate({-3, 0, -21});
    keeper->HasBall = true;
    ball->DisablePhysics();
    fsm->ChangeState<IdleMainState>();
    Step(1);
    Instruct();
    EXPECT_FALSE(Throw()->_pass.has_value());
    StepUntil([&] { return released > 1; }, 3.0f);
    ASSERT_EQ(released, 2);
    EXPECT_EQ(Throw()->_pass->Receiver(), &second);
}

TEST_F(CounterKickTest, CounterKickWithNobodyToPassToIsClearedUpFieldAfterAFewSeconds) {
    HoldAndInstruct(0.0f);
    Instruct();  // nobody on the pitch to pass to
    const int frames = StepUntil([&] { return released > 0; }, 15.0f).frames;
    ASSERT_EQ(released, 1);
    EXPECT_GT(frames * kFrame, 3.0f);
    EXPECT_LT(frames * kFrame, 5.5f);
    const ::Pass& pass = *Throw()->_pass;
    EXPECT_EQ(pass.PassType(), PassTypesEnum::Long);
    const Vec3 out = pass.ToPosition() - keeper->Position();
    EXPECT_GE(out.magnitude(), 20.0f - 1e-3f);
    EXPECT_LE(out.magnitude(), 40.0f + 1e-3f);
    EXPECT_GT(Vec3::Dot(out.normalized(), Vec3::forward()), 0.9999f);
    EXPECT_GT(ball->Rigidbody->velocity().z, 1.0f);
    EXPECT_FALSE(keeper->HasBall);
}

TEST_F(CounterKickTest, CounterKickSentHomeBeforeTheReleaseDropsTheBallInsteadOfHoldingItInTheAir) {
    HoldAndInstruct(0.0f);
    AddMate({0, 0, -20});
    Instruct();
    Step(3);
    ASSERT_TRUE(BallIsKinematic());
    keeper->Invoke_OnInstructedGoToHome();
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(BallIsKinematic());
    EXPECT_FALSE(NamePlate(keeper)->activeSelf());
    const float height = ball->Position().y;
    StepSeconds(0.5f);
    EXPECT_LT(ball->Position().y, height - 0.3f) << "the ball falls";
    EXPECT_EQ(released, 0);
}

TEST_F(CounterKickTest, CounterKickToldToWaitDropsTheBall) {
    HoldAndInstruct(0.0f);
    AddMate({0, 0, -20});
    Instruct();
    Step(3);
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(BallIsKinematic());
    EXPECT_EQ(released, 0);
}

}  // namespace
}  // namespace goalkeeper_test
