// Counter kicks at team level: a goalkeeper's catch sends both teams into their counter
// kick, the goalkeeper is told to put the ball back three seconds on once it stands idle,
// its release hands both teams back to open play; a stop ends the counter kick; and what
// the teams do when the goalkeeper never gets there.

#include <gtest/gtest.h>

#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/CornerKickMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/TakeCornerKick.h"
#include "game/States/Entities/Team/CounterKickMainState/AttackCounterKick.h"
#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"
#include "game/States/Entities/Team/CounterKickMainState/DefendCounterKick.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Entities/Team/SetPieceTestScene.h"

using namespace setpiece_test;
using team::CounterKickMainState;
using team::counter_kick::AttackCounterKick;
using team::counter_kick::DefendCounterKick;

namespace {

class CounterKickTest : public SetPieceTest {
protected:
    // The away goalkeeper takes the ball into its hands near its goal, as its catches do.
    void AwayKeeperCatches() {
        Player* keeper = away.Keeper();
        ball->SetPosition({3.0f, 1.0f, 40.0f});
        keeper->HasBall = true;
        keeper->OnGoalKeeperGainedControlOfBall.Invoke();
    }
    int& PutBack() { return putBallBack[1][0]; }
};

}  // namespace

TEST_F(CounterKickTest, ACatchSendsTheCatchersTeamUpAndTheOtherBackAndTheReleaseEndsIt) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    for (auto* heard : {&heardHome, &heardAway})
        for (Heard& h : *heard) h.goHome = h.wait = 0;
    AwayKeeperCatches();
    ASSERT_TRUE((InSub<CounterKickMainState, AttackCounterKick>(away)));
    ASSERT_TRUE((InSub<CounterKickMainState, DefendCounterKick>(home)));

    // The catchers push up a little with the ball, the others drop right back.
    const float awayZ = away.goal->transform().InverseTransformPoint(ball->Position()).z;
    for (int i = 0; i < kOnThePitch; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(
            away.team->Players[i]->CurrentHomePosition->position(),
            InTeamFrame(away, Vec3::LerpUnclamped(DefendingMarker(i), AttackingMarker(i), awayZ / 90.0f * 0.15f)),
            "catchers");
        ExpectNear(home.team->Players[i]->CurrentHomePosition->position(), InTeamFrame(home, DefendingMarker(i)),
                   "others");
        EXPECT_TRUE(away.players[i]->IsTeamInControl);
        EXPECT_FALSE(home.players[i]->IsTeamInControl);
        // Outfield footballers are stopped, then everybody goes home.
        EXPECT_EQ(heardAway[i].wait, i == 0 ? 0 : 1);
        EXPECT_EQ(heardHome[i].wait, i == 0 ? 0 : 1);
        EXPECT_EQ(heardAway[i].goHome, 1);
        EXPECT_EQ(heardHome[i].goHome, 1);
    }

    StepSeconds(2.95f);
    EXPECT_EQ(PutBack(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(PutBack(), 1);
    StepSeconds(1.0f);
    EXPECT_EQ(PutBack(), 1) << "told once";
    for (int n : putBallBack[0]) EXPECT_EQ(n, 0);

    away.Keeper()->OnPutBallBackIntoPlay.Invoke();
    EXPECT_TRUE(In<team::AttackMainState>(away));
    EXPECT_TRUE(In<team::DefendMainState>(home));
}

TEST_F(CounterKickTest, TheGoalKeeperIsToldOnlyOnceItStandsIdleWithTheBall) {
    GiveMachine(away.Keeper());
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    IFSM* machine = away.Keeper()->GoalKeeperFSM;
    AwayKeeperCatches();
    ASSERT_FALSE(machine->IsCurrentState<goalkeeper::IdleMainState>());
    // Still busy with the catch past the three seconds.
    StepSeconds(4.0f);
    EXPECT_EQ(PutBack(), 0);
    machine->ChangeState<goalkeeper::IdleMainState>();
    Step(1);
    EXPECT_EQ(PutBack(), 1);
}

TEST_F(CounterKickTest, AGoalKeeperThatNeverComesToStandIdleWithTheBallIsPutBackToHoldingIt) {
    GiveMachine(away.Keeper());
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    IFSM* machine = away.Keeper()->GoalKeeperFSM;
    AwayKeeperCatches();
    StepSeconds(5.9f);
    EXPECT_EQ(PutBack(), 0);
    EXPECT_FALSE(machine->IsCurrentState<goalkeeper::IdleMainState>());
    EXPECT_GE(SecondsUntil([&] { return PutBack() > 0; }, 0.3f), 0.0f);
    // From there on it is an ordinary counter kick, and both teams are back in open play
    // soon after.
    EXPECT_GE(SecondsUntil([&] { return In<team::AttackMainState>(away); }, 9.0f), 0.0f);
    EXPECT_TRUE(In<team::DefendMainState>(home));
    EXPECT_FALSE(away.Keeper()->HasBall);
}

TEST_F(CounterKickTest, AGoalKeeperThatNeverReleasesTheBallHasTheTeamPutItBackIntoPlay) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    AwayKeeperCatches();
    ball->DisablePhysics();
    ASSERT_GE(SecondsUntil([&] { return PutBack() > 0; }, 3.5f), 0.0f);
    StepSeconds(7.9f);
    EXPECT_TRUE(In<CounterKickMainState>(away)) << "the goalkeeper is given its time";
    EXPECT_GE(SecondsUntil([&] { return In<team::AttackMainState>(away); }, 0.3f), 0.0f);
    EXPECT_TRUE(In<team::DefendMainState>(home));
    EXPECT_FALSE(away.Keeper()->HasBall);
    EXPECT_EQ(ball->OwnerWithLastTouch, away.Keeper());
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_GT(ball->Rigidbody->velocity().Flat().magnitude(), 1.0f);
}

TEST_F(CounterKickTest, AfterACornerBothTeamsDefendAndTheGoalKeeperHoldingTheBallDecidesWhoAttacks) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[3]));
    CallCornerKick(home, {-30.0f, 0.0f, kGoalDistance});
    ASSERT_GE(
        SecondsUntil([&] { return InSub<team::CornerKickMainState, team::corner_kick::TakeCornerKick>(home); }, 0.5f),
        0.0f);
    home.players[kLeftCornerTaker]->OnTakeCornerKick.Invoke(0.5f, Vec3{0.0f, 0.0f, 38.0f}, nullptr);
    ASSERT_GE(SecondsUntil([&] { return In<team::DefendMainState>(home); }, 1.0f), 0.0f);
    ASSERT_TRUE(In<team::DefendMainState>(away));

    AwayKeeperCatches();
    EXPECT_TRUE((InSub<CounterKickMainState, AttackCounterKick>(away)));
    EXPECT_TRUE((InSub<CounterKickMainState, DefendCounterKick>(home)));
}

TEST_F(CounterKickTest, WhenNobodyIsGoingToPutTheBallBackTheWaitingTeamsGoBackToDefending) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // Both teams think they have the ball and neither goalkeeper holds it: each waits for
    // the other's goalkeeper.
    away.fsm->ChangeState<team::AttackMainState>();
    home.Keeper()->OnGoalKeeperGainedControlOfBall.Invoke();
    ASSERT_TRUE((InSub<CounterKickMainState, DefendCounterKick>(home)));
    ASSERT_TRUE((InSub<CounterKickMainState, DefendCounterKick>(away)));
    StepSeconds(19.9f);
    EXPECT_TRUE(In<CounterKickMainState>(home));
    EXPECT_GE(SecondsUntil([&] { return In<team::DefendMainState>(home) && In<team::DefendMainState>(away); }, 0.3f),
              0.0f);
}

TEST_F(CounterKickTest, AStopDuringTheCounterKickSendsBothTeamsToWaitAndTheGoalKeeperLetsGo) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    AwayKeeperCatches();
    ball->DisablePhysics();
    StepSeconds(1.0f);
    // The half ends with the ball still in the goalkeeper's hands.
    BroadcastStop();
    EXPECT_TRUE(In<team::WaitMainState>(home));
    EXPECT_TRUE(In<team::WaitMainState>(away));
    EXPECT_FALSE(away.Keeper()->HasBall);
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_FALSE(away.fsm->GetState<CounterKickMainState>()->GoalKeeperHasBall);
    // Nothing of the counter kick carries on.
    StepSeconds(4.0f);
    EXPECT_EQ(PutBack(), 0);
    // Both take part in the next kick-off.
    BroadcastKickOff();
    EXPECT_TRUE(In<team::KickOffMainState>(home));
    EXPECT_TRUE(In<team::KickOffMainState>(away));
}
