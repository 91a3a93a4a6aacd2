// Goal kicks at team level: which spot, where the goalkeeper and both teams stand, the pause
// before the team's first goal kick, the hand-over to open play, and what the team does when
// its goalkeeper does not kick.

#include <gtest/gtest.h>

#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/GoalKickMainState/DefendGoalKick.h"
#include "game/States/Entities/Team/GoalKickMainState/GoalKickMainState.h"
#include "game/States/Entities/Team/GoalKickMainState/TakeGoalKick.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/States/Entities/Team/SetPieceTestScene.h"

using namespace setpiece_test;
using team::GoalKickMainState;
using team::goal_kick::DefendGoalKick;
using team::goal_kick::TakeGoalKick;

namespace {

struct GoalKickCase {
    const char* name;
    bool homeKicks;
    float worldX;  // where the ball crossed the goal line
    bool leftSpot;
};
void PrintTo(const GoalKickCase& c, std::ostream* os) { *os << c.name; }

class GoalKickSpotTest : public SetPieceTest, public ::testing::WithParamInterface<GoalKickCase> {
protected:
    // Where a team stands between its defending and attacking markers.
    static Vec3 Between(const Side& s, int i, float t) {
        return InTeamFrame(s, Vec3::LerpUnclamped(DefendingMarker(i), AttackingMarker(i), t));
    }
};

}  // namespace

TEST_P(GoalKickSpotTest, TheBallGoesOnTheSpotOfItsHalfWithTheGoalKeeperJustBehindIt) {
    const GoalKickCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    Side& kicking = c.homeKicks ? home : away;
    Side& defending = Other(kicking);
    ASSERT_NO_FATAL_FAILURE(StopPlay(defending.players[9]));
    CallGoalKick(kicking, {c.worldX, 0.0f, c.homeKicks ? -kGoalDistance : kGoalDistance});

    // The kicking team is set at once.
    ASSERT_TRUE((InSub<GoalKickMainState, TakeGoalKick>(kicking)));
    const Vec3 spot = World(kicking, c.leftSpot ? kLeftGoalKickSpot : kRightGoalKickSpot);
    ExpectNear(ball->Position(), spot, "ball");
    Player* keeper = kicking.Keeper();
    const Vec3 behind = spot + defending.goal->transform().forward() * keeper->Radius();
    ExpectNear(keeper->Position(), behind, "goalkeeper");
    ExpectNear(kicking.team->Players[0]->CurrentHomePosition->position(), behind, "goalkeeper's spot");
    ExpectNear(keeper->transform().forward(), (spot - behind).normalized(), "goalkeeper facing");
    EXPECT_EQ(kicking.fsm->GetState<GoalKickMainState>()->GetState<TakeGoalKick>()->ControllingPlayer,
              kicking.team->Players[0].get());
    for (int i = 1; i < kOnThePitch; ++i)
        ExpectNear(kicking.players[i]->Position(), Between(kicking, i, 0.25f), "kicker");

    // The other team gives it a moment, then stands further up.
    EXPECT_FALSE((InSub<GoalKickMainState, DefendGoalKick>(defending)));
    Step(7);
    EXPECT_TRUE((InSub<GoalKickMainState, DefendGoalKick>(defending)));
    for (int i = 1; i < kOnThePitch; ++i)
        ExpectNear(defending.players[i]->Position(), Between(defending, i, 0.65f), "defender");
}

INSTANTIATE_TEST_SUITE_P(Sides, GoalKickSpotTest,
                         ::testing::Values(GoalKickCase{"HomeLeft", true, -10.0f, true},
                                           GoalKickCase{"HomeMiddleCountsAsRight", true, 0.0f, false},
                                           GoalKickCase{"HomeRight", true, 10.0f, false},
                                           GoalKickCase{"AwayLeft", false, 10.0f, true},
                                           GoalKickCase{"AwayMiddleCountsAsRight", false, 0.0f, false},
                                           GoalKickCase{"AwayRight", false, -10.0f, false}),
                         [](const ::testing::TestParamInfo<GoalKickCase>& p) { return std::string(p.param.name); });

// The goalkeeper is put just behind the ball from wherever it stood, touching the ball: the
// ball lying in play on the spot stays there for the kick instead of being struck at the
// speed of the goalkeeper's jump.
TEST_F(SetPieceTest, TheBallLiesStillOnTheSpotWithTheGoalKeeperPutAgainstIt) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[9]));
    ball->EnablePhysics();
    ball->SetPosition({-20.0f, 0.0f, -60.0f});  // rolled on past the line
    Step(2);
    const Vec3 from = home.Keeper()->Position();
    CallGoalKick(home, {-5.0f, 0.0f, -kGoalDistance});
    const Vec3 spot = World(home, kLeftGoalKickSpot);
    ASSERT_GT(Vec3::Distance(from, home.Keeper()->Position()), 5.0f) << "the goalkeeper was put there";
    float fastest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step(1);
        fastest = std::max(fastest, ball->Rigidbody->velocity().magnitude());
    }
    EXPECT_LT(fastest, 1.0f);
    EXPECT_LT(Vec3::Distance(ball->Position(), spot), 0.3f);
}

TEST_F(SetPieceTest, OnlyTheFirstGoalKickWaitsASecondAndTheKickHandsOverToOpenPlay) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    auto awayKicked = Count(away.team->OnTakeGoalKick);
    auto homeKicked = Count(home.team->OnTakeGoalKick);
    TakeGoalKick* take = away.fsm->GetState<GoalKickMainState>()->GetState<TakeGoalKick>();
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        ASSERT_NO_FATAL_FAILURE(StopPlay(home.players[9]));
        CallGoalKick(away, {5.0f, 0.0f, kGoalDistance});
        ASSERT_TRUE((InSub<GoalKickMainState, TakeGoalKick>(away)));
        const float waited = SecondsUntil([&] { return take->executed; }, 3.0f);
        if (restart == 0) {
            EXPECT_NEAR(waited, 1.0f, 2 * kFrame);
        } else {
            EXPECT_LE(waited, kFrame);
        }
        Step(7);
        ASSERT_TRUE((InSub<GoalKickMainState, DefendGoalKick>(home)));

        away.Keeper()->OnTakeGoalKick.Invoke();
        EXPECT_TRUE(In<team::AttackMainState>(away));
        EXPECT_TRUE(In<team::DefendMainState>(home));
        EXPECT_EQ(*awayKicked, restart + 1);
        EXPECT_EQ(*homeKicked, 0);
    }
}

TEST_F(SetPieceTest, TheGoalKeeperIsSentToTakeTheKickAndBackToItWhenToldToWait) {
    GiveMachine(away.Keeper());
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(home.players[9]));
    IFSM* machine = away.Keeper()->GoalKeeperFSM;
    CallGoalKick(away, {5.0f, 0.0f, kGoalDistance});
    ASSERT_GE(SecondsUntil([&] { return machine->IsCurrentState<goalkeeper::TakeGoalKickMainState>(); }, 1.5f), 0.9f);
    // Told to wait half-way through, it would stand there for good.
    away.Keeper()->Invoke_OnInstructedToWait();
    ASSERT_TRUE(machine->IsCurrentState<goalkeeper::WaitMainState>());
    Step(1);
    EXPECT_TRUE(machine->IsCurrentState<goalkeeper::TakeGoalKickMainState>());
}

TEST_F(SetPieceTest, AGoalKeeperThatNeverKicksHasTheTeamKickTheBallOutOfTheBox) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[9]));
    auto homeKicked = Count(home.team->OnTakeGoalKick);
    CallGoalKick(home, {-5.0f, 0.0f, -kGoalDistance});
    const Vec3 spot = ball->Position();
    StepSeconds(1.0f + team::kTakerGiveUpTime - 0.2f);
    EXPECT_TRUE(In<GoalKickMainState>(home)) << "the goalkeeper is given its time";
    EXPECT_GE(SecondsUntil([&] { return *homeKicked > 0; }, 0.5f), 0.0f);

    EXPECT_TRUE(In<team::AttackMainState>(home));
    EXPECT_TRUE(In<team::DefendMainState>(away));
    EXPECT_EQ(*homeKicked, 1);
    EXPECT_EQ(ball->OwnerWithLastTouch, home.Keeper());
    // Away from the own goal, up the pitch.
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_GT(ball->Rigidbody->velocity().z, 1.0f);
    StepSeconds(0.5f);
    EXPECT_GT(ball->Position().z, spot.z + 2.0f);
}
