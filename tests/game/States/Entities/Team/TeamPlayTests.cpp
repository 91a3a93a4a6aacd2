// Open play and stoppages: attacking and defending switch with possession, the start-up
// delays, the chase trigger and the home spots, the stop and the restart flags.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Math.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/CornerKickMainState.h"
#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/GoalKickMainState/GoalKickMainState.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Entities/Team/ThrowInMainState/ThrowInMainState.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/TeamTestScene.h"

using namespace team_test;

namespace {

// Checks how the two team machines answer messages and possession events in open play and at
// stoppages. Each test calls StartPlay, which leaves home attacking and away defending, then
// raises events by hand and steps frames where a delay or periodic decision must run. Results are
// read from machine states, team fields, home spots and the shared event log. StartPlay asserts,
// so callers wrap it in ASSERT_NO_FATAL_FAILURE; otherwise a failed start would end only the
// helper and the test would go on.
class TeamPlayTest : public TeamStatesTest {
protected:
    // Kick-off by the home team; afterwards home attacks and away defends.
    void StartPlay() {
        StartTeams(true);
        BroadcastKickOff();
        StepSeconds(1.1f);
        // The footballers here have no machines, so the taker (index 10) cannot kick by itself and
        // its event is raised by hand.
        home.Taker()->OnTakeKickOff.Invoke();
        ASSERT_TRUE(In<team::AttackMainState>(home));
        ASSERT_TRUE(In<team::DefendMainState>(away));
    }
    std::vector<Vec3> HomeSpots(const Side& s) const {
        std::vector<Vec3> out;
        for (const auto& tp : s.team->Players) out.push_back(tp->CurrentHomePosition->position());
        return out;
    }
};

}  // namespace

TEST_F(TeamPlayTest, PossessionSwitchesAttackAndDefenceBackAndForth) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // Round 0 starts from the kick-off; round 1 starts after home has won the ball back, so it
    // covers entering both states again.
    for (int round = 0; round < 2; ++round) {
        away.players[5]->Invoke_OnControlBall();
        EXPECT_TRUE(In<team::AttackMainState>(away));
        EXPECT_TRUE(In<team::DefendMainState>(home));
        EXPECT_EQ(away.team->ControllingPlayer, away.players[5]);

        home.players[2]->Invoke_OnControlBall();
        EXPECT_TRUE(In<team::AttackMainState>(home));
        EXPECT_TRUE(In<team::DefendMainState>(away));
    }
    // A team-mate taking over keeps the team attacking.
    home.players[8]->Invoke_OnControlBall();
    EXPECT_TRUE(In<team::AttackMainState>(home));
    EXPECT_EQ(home.team->ControllingPlayer, home.players[8]);
}

TEST_F(TeamPlayTest, TheSupportSpotsAreOnOnlyWhileAttackingOrDefending) {
    // Switched off first, so finding them on later shows that the start of play did it and not the
    // scene's default.
    home.supportSpots->SetActive(false);
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    EXPECT_TRUE(home.supportSpots->activeSelf());
    EXPECT_TRUE(away.supportSpots->activeSelf());
    BroadcastStop();
    EXPECT_TRUE(In<team::WaitMainState>(home));
    EXPECT_TRUE(In<team::WaitMainState>(away));
    EXPECT_FALSE(home.supportSpots->activeSelf());
    EXPECT_FALSE(away.supportSpots->activeSelf());
}

TEST_F(TeamPlayTest, MessagesAStateDoesNotListenToAreDropped) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    BroadcastKickOff();  // heard only while initialising or waiting
    EXPECT_TRUE(In<team::AttackMainState>(home));
    EXPECT_TRUE(In<team::DefendMainState>(away));
    home.team->Invoke_OnMessagedToTakeGoalKick();
    home.team->Invoke_OnMessagedToTakeKThrowIn({30, 0, 0});
    EXPECT_TRUE(In<team::AttackMainState>(home));

    BroadcastStop();
    home.players[3]->Invoke_OnControlBall();  // possession means nothing while waiting
    EXPECT_TRUE(In<team::WaitMainState>(home));
    EXPECT_TRUE(In<team::WaitMainState>(away));
    home.Keeper()->OnGoalKeeperGainedControlOfBall.Invoke();
    EXPECT_TRUE(In<team::WaitMainState>(home));
}

TEST_F(TeamPlayTest, AGoalkeepersCatchSendsBothTeamsToTheirCounterKick) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // The home team attacks; the away goalkeeper catches.
    away.Keeper()->OnGoalKeeperGainedControlOfBall.Invoke();
    ASSERT_TRUE(In<team::CounterKickMainState>(home));
    ASSERT_TRUE(In<team::CounterKickMainState>(away));
    EXPECT_FALSE(home.fsm->GetState<team::CounterKickMainState>()->GoalKeeperHasBall);
    EXPECT_TRUE(away.fsm->GetState<team::CounterKickMainState>()->GoalKeeperHasBall);
}

TEST_F(TeamPlayTest, EachEntryIntoAttackOrDefenceWaitsANewDelayBeforeActing) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // Fetched once and reused: the checks rely on the machine keeping the same state object each
    // time the state is entered again.
    auto* attackState = home.fsm->GetState<team::AttackMainState>();
    auto* defendState = away.fsm->GetState<team::DefendMainState>();
    // The first spell follows the kick-off, the next two a change of possession. A flag left set
    // from the previous spell would fail the first checks of the loop.
    for (int spell = 0; spell < 3; ++spell) {
        SCOPED_TRACE(spell);
        EXPECT_FALSE(attackState->_canAttack);
        EXPECT_FALSE(defendState->_canDefend);
        // SetUp sets both speeds to 0.5, so each delay lies between 0.1 and 0.5 s and the 0.55 s
        // step below outlasts it.
        EXPECT_GE(attackState->_waitTime, 0.1f);
        EXPECT_LE(attackState->_waitTime, attack.TransistIntoAttackSpeed());
        EXPECT_GE(defendState->_waitTime, 0.1f);
        EXPECT_LE(defendState->_waitTime, defend.TransistIntoDefendSpeed());
        StepSeconds(0.55f);
        EXPECT_TRUE(attackState->_canAttack);
        EXPECT_TRUE(defendState->_canDefend);
        // Lose the ball and win it back: both teams enter their states again.
        away.players[4]->Invoke_OnControlBall();
        home.players[4]->Invoke_OnControlBall();
    }
    EXPECT_FLOAT_EQ(defendState->_pitchLength, 2 * kGoalDistance);
}

TEST_F(TeamPlayTest, AnAttackWithNobodyOnTheBallSendsTheNearestOutfieldFootballer) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // The goalkeeper stands nearest, but only outfield footballers chase.
    home.team->ControllingPlayer = nullptr;
    home.team->ReceivingPlayer = nullptr;
    PlaceBall(home.Keeper()->Position() + Vec3{0.2f, 0.3f, 0.0f});
    // Footballer 6 stands 1.8 m from the ball along the ground, the goalkeeper only 0.2 m, so
    // picking the nearest of all eleven would name the goalkeeper.
    home.players[6]->SetPosition(home.Keeper()->Position() + Vec3{2.0f, 0.0f, 0.0f});
    StepSeconds(0.6f);  // at least one periodic tick
    EXPECT_EQ(home.team->ControllingPlayer, home.players[6]);

    // Somebody expecting a pass keeps the team from naming one.
    home.team->ControllingPlayer = nullptr;
    home.team->ReceivingPlayer = home.players[9];
    StepSeconds(0.6f);
    EXPECT_EQ(home.team->ControllingPlayer, nullptr);
}

TEST_F(TeamPlayTest, NeitherSideActsBeforeItsStartUpDelayIsOver) {
    aiInterval = kFrame;  // decisions every frame, so any early one shows
    PlaceBall({0, 0, 10});
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    const std::vector<Vec3> kickOffSpots = HomeSpots(home);
    log.clear();
    Step(5);  // less than the shortest delay of 0.1 s
    EXPECT_EQ(HomeSpots(home), kickOffSpots) << "no push-up yet";
    // Away entries start with "A", and no home tag or event name contains a capital A, so this
    // finds any message to an away footballer.
    for (const std::string& e : log) EXPECT_EQ(e.find("A"), std::string::npos) << e;
    EXPECT_NE(home.team->ControllingPlayer, nullptr) << "a chaser is named at once";

    StepSeconds(0.6f);
    EXPECT_TRUE(home.fsm->GetState<team::AttackMainState>()->_canAttack);
    // The ball 55 m up-field from the own goal line of a 90 m pitch.
    const float t = engine::Mathf::Clamp01(55.0f / 90.0f * attack.PushAheadRatio());
    // Home spots slide from the defending marker at t = 0 to the attacking one at t = 1. For
    // footballer 5, z runs from -25 to 10, so t = 0.5 would give -7.5.
    for (int i = 0; i < kOnThePitch; ++i)
        ExpectNear(home.team->Players[i]->CurrentHomePosition->position(),
                   Vec3::LerpUnclamped(DefendingMarker(i), AttackingMarker(i), t));
    // Footballer 5's kick-off marker, turned by the away side's 180 degrees, is (0, 0, 9.5), half
    // a metre from the ball.
    EXPECT_NE(std::find(log.begin(), log.end(), "A5:closest"), log.end())
        << "the away footballer nearest the ball is sent once the delay is over";
}

TEST_F(TeamPlayTest, TheDefendingTeamKeepsSendingItsNearestFootballerAndHandsOverWhenAnotherIsNearer) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    Player* first = away.players[3];
    Player* second = away.players[8];
    PlaceBall(first->Position() + Vec3{0.3f, 0.5f, 0.0f});
    StepSeconds(0.6f);  // the delay is over
    log.clear();
    StepSeconds(1.0f);  // two periodic ticks
    std::vector<std::string> awayLog;
    for (const std::string& e : log)
        if (e[0] == 'A') awayLog.push_back(e);
    // The footballers have no machines and so never start chasing, which is why the instruction
    // goes out at each tick.
    EXPECT_EQ(awayLog, (std::vector<std::string>{"A3:closest", "A3:closest"})) << "sent again while it is not chasing";

    log.clear();
    PlaceBall(second->Position() + Vec3{0.3f, 0.0f, 0.0f});
    StepSeconds(0.5f);
    ASSERT_GE(log.size(), 2u);
    // The order matters: the old chaser is released before the new one is sent.
    EXPECT_EQ(log[0], "A3:noLongerClosest");
    EXPECT_EQ(log[1], "A8:closest");

    // The chaser is remembered from one defending spell to the next.
    away.players[1]->Invoke_OnControlBall();
    home.players[1]->Invoke_OnControlBall();
    log.clear();
    // Room for a new delay of up to 0.5 s and at least one decision after it. The ball has stayed
    // beside footballer 8, so it is sent again without being released first.
    StepSeconds(1.2f);
    for (const std::string& e : log) EXPECT_NE(e, "A8:noLongerClosest");
    EXPECT_NE(std::find(log.begin(), log.end(), "A8:closest"), log.end());
}

TEST_F(TeamPlayTest, TheDefendingTeamsHomeSpotsDropBackWithTheBall) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    StepSeconds(0.6f);
    for (float z : {40.0f, 0.0f, -40.0f}) {
        SCOPED_TRACE(z);
        PlaceBall({3, 0, z});
        StepSeconds(0.5f);
        // The ball's distance up-field from the home goal, which the away team attacks.
        const float t = engine::Mathf::Clamp01((z + kGoalDistance) / 90.0f * defend.PushBackRatio());
        // Here t = 0 is the attacking marker and t = 1 the defending one, so a ball close to the
        // away goal at z = 45 pulls the team back. The markers are in the team's own frame and
        // must be turned into the world.
        for (int i = 0; i < kOnThePitch; ++i)
            ExpectNear(away.team->Players[i]->CurrentHomePosition->position(),
                       InTeamFrame(away, Vec3::LerpUnclamped(AttackingMarker(i), DefendingMarker(i), t)));
    }
}

TEST_F(TeamPlayTest, AStopSendsBothTeamsToWaitAndTheirFootballersWithThem) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    // The start of play has already sent wait instructions, so the counts restart here to show
    // only those from the stop.
    for (Heard& h : heardHome) h.wait = 0;
    for (Heard& h : heardAway) h.wait = 0;
    BroadcastStop();
    EXPECT_TRUE(In<team::WaitMainState>(home));
    EXPECT_TRUE(In<team::WaitMainState>(away));
    // Read before any frame is stepped: a waiting team may repeat the instruction each frame,
    // which would push the count above 1.
    for (const Heard& h : heardHome) EXPECT_EQ(h.wait, 1);
    for (const Heard& h : heardAway) EXPECT_EQ(h.wait, 1);
}

namespace {
enum class Restart { ThrowIn, GoalKick, CornerKick };
// One run of the restart test: name labels it in the output, and homeTouchedLast decides which
// team should get the restart.
struct RestartCase {
    const char* name;
    Restart restart;
    bool homeTouchedLast;
};
// GoogleTest finds this by overload lookup; without it a failing case would be shown as raw bytes.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

// Adds the test parameter to the play fixture and maps each Restart to its message, team flag and
// state, so one test body serves all three kinds.
class TeamRestartTest : public TeamPlayTest, public ::testing::WithParamInterface<RestartCase> {
protected:
    void Announce(Team& t, Restart r) {
        switch (r) {
            case Restart::ThrowIn:
                t.Invoke_OnMessagedToTakeKThrowIn({30, 0, 5});
                break;
            case Restart::GoalKick:
                t.Invoke_OnMessagedToTakeGoalKick();
                break;
            case Restart::CornerKick:
                t.Invoke_OnMessagedToTakeCornerKick();
                break;
        }
    }
    static bool Flag(const Team& t, Restart r) {
        switch (r) {
            case Restart::ThrowIn:
                return t.HasThrowIn;
            case Restart::GoalKick:
                return t.HasGoalKick;
            case Restart::CornerKick:
                return t.HasCornerKick;
        }
        return false;
    }
    static bool InRestartState(const Side& s, Restart r) {
        switch (r) {
            case Restart::ThrowIn:
                return In<team::ThrowInMainState>(s);
            case Restart::GoalKick:
                return In<team::GoalKickMainState>(s);
            case Restart::CornerKick:
                return In<team::CornerKickMainState>(s);
        }
        return false;
    }
};
}  // namespace

// Both teams enter the restart state, but only one gets the flag. In ThrowInHomeTouched, home's
// footballer 7 touched last, so HasThrowIn must be false for home and true for away.
TEST_P(TeamRestartTest, TheTeamThatDidNotTouchTheBallLastTakesTheRestart) {
    const RestartCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    BroadcastStop();
    ball->OwnerWithLastTouch = c.homeTouchedLast ? home.players[7] : away.players[2];
    Announce(*away.team, c.restart);
    Announce(*home.team, c.restart);
    EXPECT_TRUE(InRestartState(home, c.restart));
    EXPECT_TRUE(InRestartState(away, c.restart));
    EXPECT_EQ(Flag(*home.team, c.restart), !c.homeTouchedLast);
    EXPECT_EQ(Flag(*away.team, c.restart), c.homeTouchedLast);
}

// Each kind runs with either team touching last. The names become part of the test names, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Restarts, TeamRestartTest,
                         ::testing::Values(RestartCase{"ThrowInHomeTouched", Restart::ThrowIn, true},
                                           RestartCase{"ThrowInAwayTouched", Restart::ThrowIn, false},
                                           RestartCase{"GoalKickHomeTouched", Restart::GoalKick, true},
                                           RestartCase{"GoalKickAwayTouched", Restart::GoalKick, false},
                                           RestartCase{"CornerKickHomeTouched", Restart::CornerKick, true},
                                           RestartCase{"CornerKickAwayTouched", Restart::CornerKick, false}),
                         [](const ::testing::TestParamInfo<RestartCase>& p) { return std::string(p.param.name); });

TEST_F(TeamPlayTest, WaitingClearsTheGoalKickAndCornerFlagsButKeepsTheThrowIn) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    BroadcastStop();
    // Set after the first stop, so a flag found false later was cleared after this point and not
    // by the earlier stop.
    home.team->HasThrowIn = home.team->HasGoalKick = home.team->HasCornerKick = true;
    // The set-piece states hand back to open play; here the machine is sent back directly.
    home.fsm->ChangeState<team::AttackMainState>();
    home.team->Invoke_OnMessagedToStop();
    ASSERT_TRUE(In<team::WaitMainState>(home));
    EXPECT_TRUE(home.team->HasThrowIn);
    EXPECT_FALSE(home.team->HasGoalKick);
    EXPECT_FALSE(home.team->HasCornerKick);

    // From waiting, a kick-off message lines the team up again.
    BroadcastKickOff();
    EXPECT_TRUE(In<team::KickOffMainState>(home));
}
