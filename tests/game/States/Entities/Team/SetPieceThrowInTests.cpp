// Throw-ins at team level: who throws and where everybody stands, the pause before the
// team's first throw-in, the hand-over to open play, and what the team does when its
// thrower does not throw.

#include <gtest/gtest.h>

#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/States/Entities/Team/ThrowInMainState/DefendThrowIn.h"
#include "game/States/Entities/Team/ThrowInMainState/TakeThrowIn.h"
#include "game/States/Entities/Team/ThrowInMainState/ThrowInMainState.h"
#include "game/States/Entities/Team/SetPieceTestScene.h"

using namespace setpiece_test;
using team::ThrowInMainState;
using team::throw_in::DefendThrowIn;
using team::throw_in::TakeThrowIn;

namespace {

// Plays throw-ins at team level: each test brings both teams to a stopped ball, calls the restart
// and checks the states, the thrower and the ball. The order StartPlay, StopPlay, CallThrowIn
// matters, because StartPlay asserts attack against defence and StopPlay asserts that both teams
// wait. Those helpers assert fatally, which only returns from the helper itself, so the calls are
// wrapped to end the test as well. Most throwers have no machine, so the tests raise the thrower's
// OnTakeThrowIn themselves. The parameterised cases cover both teams and both touch lines, while
// the other tests use the home team's left thrower.
struct ThrowInCase {
    const char* name;
    bool homeThrows;
    float worldX;  // where the ball crossed the touch line
    bool leftThrower;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the bytes of the struct.
void PrintTo(const ThrowInCase& c, std::ostream* os) { *os << c.name; }

class ThrowInSideTest : public SetPieceTest, public ::testing::WithParamInterface<ThrowInCase> {};

}  // namespace

TEST_P(ThrowInSideTest, TheSidesThrowerStandsWhereTheBallWentOutFacingIntoThePitch) {
    const ThrowInCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    Side& throwing = c.homeThrows ? home : away;
    Side& defending = Other(throwing);
    // Both teams receive the same call with the same point, so the last touch by a defender is
    // what decides which side throws.
    ASSERT_NO_FATAL_FAILURE(StopPlay(defending.players[5]));
    // On the halfway line the middle of the pitch is exactly x = 0 in either team's frame.
    const Vec3 out{c.worldX, 0.0f, 0.0f};
    CallThrowIn(out);

    ASSERT_TRUE(In<ThrowInMainState>(throwing));
    ASSERT_TRUE(In<ThrowInMainState>(defending));
    Player* thrower = throwing.players[c.leftThrower ? kLeftThrower : kRightThrower];
    EXPECT_EQ(throwing.team->ControllingPlayer, thrower);
    EXPECT_EQ(ball->CurrentOwner, thrower);
    ExpectNear(thrower->transform().position(), out, "thrower");
    // Facing the team's right from its left touch line, its left from the right one.
    const Vec3 teamRight = throwing.object->transform().right();
    // Both throwers look into the pitch. The left one stands on the team's left touch line and so
    // faces its right, and for the right one the vector is negated.
    ExpectNear(thrower->transform().forward(), c.leftThrower ? teamRight : -teamRight, "facing");

    // Everybody else stands on the home spot of the moment.
    for (Side* s : {&throwing, &defending})
        for (const auto& tp : s->team->Players) {
            // The thrower is skipped because it stands on the touch line, not on its home spot.
            // The goalkeeper is left out by its type.
            if (tp->Player == thrower || tp->Player->PlayerType() != PlayerTypes::InFieldPlayer) continue;
            ExpectNear(tp->Player->Position(), tp->CurrentHomePosition->position().Flat(), "home spot");
            // Positions are compared here, not pointers, so the footballer's home may be another
            // transform as long as it lies in the same place.
            EXPECT_EQ(tp->Player->HomePosition()->position(), tp->CurrentHomePosition->position());
        }

    // The defenders are ready at once, the throwing team shortly after.
    Step(8);
    // The doubled parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((InSub<ThrowInMainState, DefendThrowIn>(defending)));
    // Still false after 8 frames and true after 20, so the entry of the throwing team is held to a
    // window, not to an exact frame.
    EXPECT_FALSE((InSub<ThrowInMainState, TakeThrowIn>(throwing)));
    Step(12);
    EXPECT_TRUE((InSub<ThrowInMainState, TakeThrowIn>(throwing)));
}

// Left and right are meant in the throwing team's own frame. The away team object is turned by 180
// degrees, so world x = 30 is x = -30 for it and calls for its left thrower. At x = 0 the left
// thrower is expected for both teams. The last argument turns each case name into the test's
// suffix, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(Sides, ThrowInSideTest,
                         ::testing::Values(ThrowInCase{"HomeLeft", true, -30.0f, true},
                                           ThrowInCase{"HomeMiddleCountsAsLeft", true, 0.0f, true},
                                           ThrowInCase{"HomeRight", true, 30.0f, false},
                                           ThrowInCase{"AwayLeft", false, 30.0f, true},
                                           ThrowInCase{"AwayMiddleCountsAsLeft", false, 0.0f, true},
                                           ThrowInCase{"AwayRight", false, -30.0f, false}),
                         [](const ::testing::TestParamInfo<ThrowInCase>& p) { return std::string(p.param.name); });

TEST_F(SetPieceTest, OnlyTheFirstThrowInWaitsASecondAndTheThrowHandsOverToOpenPlay) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // Counted from before the loop, so the total grows by one with each restart.
    auto homeTook = Count(home.team->OnTakeThrowIn);
    auto awayTook = Count(away.team->OnTakeThrowIn);
    Player* thrower = home.players[kLeftThrower];

    // The end of a round leaves home attacking and away defending, just as StartPlay does, so the
    // second round can stop play in the same way.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[4]));
        // Cleared so that the wait measured below ends on this restart's instruction and not on
        // the previous one.
        takeThrowIn[0][kLeftThrower] = 0;
        CallThrowIn({-30.0f, 0.0f, -10.0f});
        ASSERT_GE(SecondsUntil([&] { return InSub<ThrowInMainState, TakeThrowIn>(home); }, 1.0f), 0.0f);
        // Timed from the moment TakeThrowIn is current, so the short lead-in before that state is
        // not part of the measured second.
        const float waited = SecondsUntil([&] { return takeThrowIn[0][kLeftThrower] > 0; }, 3.0f);
        if (restart == 0) {
            EXPECT_NEAR(waited, 1.0f, 2 * kFrame);
        } else {
            EXPECT_LE(waited, kFrame);
        }
        // Told once; the other team's footballers are told nothing.
        Step(30);
        EXPECT_EQ(takeThrowIn[0][kLeftThrower], 1);
        for (int n : takeThrowIn[1]) EXPECT_EQ(n, 0);
        EXPECT_TRUE(In<ThrowInMainState>(home));

        // No frame is stepped between this event and the checks, so both teams must change state
        // within the call itself.
        thrower->OnTakeThrowIn.Invoke();
        EXPECT_TRUE(In<team::AttackMainState>(home));
        EXPECT_TRUE(In<team::DefendMainState>(away));
        EXPECT_EQ(*homeTook, restart + 1);
        EXPECT_EQ(*awayTook, 0);
    }
}

TEST_F(SetPieceTest, TheThrowersTeamMatesGoHomeOnceTheBallIsThrownExceptTheOneReceivingIt) {
    // Machines have to be added before StartPlay, which starts the teams. The thrower gets none,
    // so its throw is raised by hand below.
    for (int i : {1, 4, 5}) GiveMachine(home.players[i]);
    for (int i : {1, 6}) GiveMachine(away.players[i]);
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[4]));
    CallThrowIn({-30.0f, 0.0f, -10.0f});
    StepSeconds(1.5f);
    Player* receiver = home.players[5];
    // Puts the receiver into its receiving state before the throw, so that the order to go home
    // finds it already busy with the ball.
    receiver->OnInstructedToReceiveBall.Invoke(1.0f, receiver->Position());
    ASSERT_TRUE(receiver->InFieldPlayerFSM->IsCurrentState<infield::ReceiveBallMainState>());

    home.players[kLeftThrower]->OnTakeThrowIn.Invoke();
    EXPECT_TRUE(receiver->InFieldPlayerFSM->IsCurrentState<infield::ReceiveBallMainState>());
    for (int i : {1, 4})
        EXPECT_TRUE(home.players[i]->InFieldPlayerFSM->IsCurrentState<infield::GoToHomeMainState>()) << i;
    // The defenders go home too when they hear of the throw.
    for (int i : {1, 6})
        EXPECT_TRUE(away.players[i]->InFieldPlayerFSM->IsCurrentState<infield::GoToHomeMainState>()) << i;
}

TEST_F(SetPieceTest, AThrowerThatNeverThrowsHasTheTeamThrowTheBallToItsNearestTeamMate) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[4]));
    auto homeTook = Count(home.team->OnTakeThrowIn);
    Player* thrower = home.players[kLeftThrower];
    CallThrowIn({-30.0f, 0.0f, -10.0f});
    ASSERT_GE(SecondsUntil([&] { return takeThrowIn[0][kLeftThrower] > 0; }, 2.0f), 0.0f);
    // Looked up while the thrower still stands at the touch line, before the team acts for it.
    Player* nearest = thrower->GetTeamMemberClosestToPosition(thrower->Position());
    ASSERT_NE(nearest, nullptr);

    // The clock starts at the first instruction, where the wait above ended. The give-up must then
    // fall between 0.2 seconds before and 0.3 seconds after kTakerGiveUpTime.
    StepSeconds(team::kTakerGiveUpTime - 0.2f);
    EXPECT_TRUE(In<ThrowInMainState>(home)) << "the thrower is given its time";
    EXPECT_EQ(*homeTook, 0);
    EXPECT_GE(SecondsUntil([&] { return *homeTook > 0; }, 0.5f), 0.0f);

    EXPECT_TRUE(In<team::AttackMainState>(home));
    EXPECT_TRUE(In<team::DefendMainState>(away));
    EXPECT_EQ(*homeTook, 1);
    // The ball is in flight towards the nearest team-mate, who has been told to receive it.
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    const Vec3 toMate = (nearest->Position() - ball->NormalizedPosition()).Flat().normalized();
    // A dot product of 0.95 between unit vectors allows about 18 degrees of deviation on the
    // ground plane.
    EXPECT_GT(Vec3::Dot(ball->Rigidbody->velocity().Flat().normalized(), toMate), 0.95f);
    EXPECT_EQ(receiveBall[0][IndexOf(home, nearest)], 1);
    // The thrower counts as the last to touch the ball although the team threw it in its place.
    EXPECT_EQ(ball->OwnerWithLastTouch, thrower);
}

TEST_F(SetPieceTest, AThrowerBusyWhenToldIsToldToWaitAndToldAgain) {
    GiveMachine(home.players[kLeftThrower]);
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[4]));
    Player* thrower = home.players[kLeftThrower];
    IFSM* machine = thrower->InFieldPlayerFSM;
    CallThrowIn({-30.0f, 0.0f, -10.0f});
    Step(5);
    // Walking home, the thrower does not hear the instruction to throw.
    machine->ChangeState<infield::GoToHomeMainState>();
    // This counter belongs to the fixture's own listener, so it shows that the instruction was
    // raised, not that the machine reacted to it.
    ASSERT_GE(SecondsUntil([&] { return takeThrowIn[0][kLeftThrower] > 0; }, 2.0f), 0.0f);
    // Only a repeated instruction can bring the machine here, since it was walking home when the
    // first one came.
    EXPECT_GE(SecondsUntil([&] { return machine->IsCurrentState<infield::TakeThrowInMainState>(); }, 0.1f), 0.0f);
}

TEST_F(SetPieceTest, TheMatchsReminderToStopDoesNotUndoAThrowInBeingTaken) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(StopPlay(away.players[4]));
    CallThrowIn({-30.0f, 0.0f, -10.0f});
    StepSeconds(0.5f);
    // Half a second in, the team is in TakeThrowIn but still within the one-second pause of its
    // first throw-in, so the stop arrives before the thrower has been told.
    BroadcastStop();
    EXPECT_TRUE((InSub<ThrowInMainState, TakeThrowIn>(home)));
    EXPECT_TRUE((InSub<ThrowInMainState, DefendThrowIn>(away)));
}
