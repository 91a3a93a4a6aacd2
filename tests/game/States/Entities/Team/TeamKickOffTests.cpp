// The kick-off: lining up, the taker's place, the instruction after the pause, and the
// hand-over into attack and defence.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/StateMachines/InFieldPlayerFSM.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Entities/Team/KickOffMainState/TakeKickOff.h"
#include "game/States/Entities/Team/KickOffMainState/WaitForKickOff.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"
#include "game/Utilities/ActionUtility.h"
#include "game/States/Entities/Team/TeamTestScene.h"

using namespace team_test;

namespace {

class TeamKickOffTest : public TeamStatesTest {
protected:
    template <class Sub>
    static bool InKickOff(const Side& s) {
        auto* k = s.fsm->GetCurrentState<team::KickOffMainState>();
        return k && k->IsCurrentState<Sub>();
    }
};

// A stand-in for the taker's own machine: it is busy with something else (and hears no
// instruction) until the test makes it ready, then kicks off when told to.
class TakerRigFSM;
struct Busy : BState {};
struct ReadyToKickOff : BState {
    Player* Owner() const;
    void Enter() override { Owner()->OnInstructedToTakeKickOff.Add<&ReadyToKickOff::Kick>(this); }
    void Exit() override { Owner()->OnInstructedToTakeKickOff.Remove<&ReadyToKickOff::Kick>(this); }
    void Kick() { ActionUtility::Invoke_Action(Owner()->OnTakeKickOff); }
};
class TakerRigFSM : public InFieldPlayerFSM {
public:
    void AddStates() override {
        AddState<Busy>();
        AddState<ReadyToKickOff>();
        SetInitialState<Busy>();
    }
};
Player* ReadyToKickOff::Owner() const { return static_cast<TakerRigFSM*>(SuperMachine())->Owner; }

}  // namespace

TEST_F(TeamKickOffTest, BothTeamsLineUpOnTheirKickOffMarkersAndTheTakerNextToTheBall) {
    StartTeams(true);
    BroadcastKickOff();
    ASSERT_TRUE(InKickOff<team::kick_off::TakeKickOff>(home));
    ASSERT_TRUE(InKickOff<team::kick_off::WaitForKickOff>(away));

    const Quat kickOffFacing = Quat::Euler(0.0f, kKickOffYaw, 0.0f);
    for (Side* s : {&home, &away}) {
        SCOPED_TRACE(s->object->name());
        const int lastLinedUp = s == &home ? 9 : 10;
        for (int i = 0; i <= lastLinedUp; ++i) {
            const TeamPlayer& tp = *s->team->Players[i];
            const Vec3 marker = InTeamFrame(*s, KickOffMarker(i));
            ExpectNear(tp.CurrentHomePosition->position(), marker, "home spot on the marker");
            ExpectNear(tp.Player->Position(), marker, "footballer on its home spot");
            EXPECT_LT(Quat::Angle(tp.Player->Rotation(), s->rootFormations->rotation() * kickOffFacing), 0.01f);
        }
    }

    // The taker: its own side of the ball along its goal's forward, the marker moved onto
    // it, facing as the marker does.
    const TeamPlayer& taker = *home.team->Players[10];
    Player& p = *taker.Player;
    const Vec3 spot =
        pitch->CenterSpot->position() + home.goal->transform().forward() * (p.BallContrallableDistance() + p.Radius());
    EXPECT_GT(p.BallContrallableDistance() + p.Radius(), p.BallContrallableDistance());
    ExpectNear(p.Position(), spot, "taker");
    ExpectNear(taker.CurrentHomePosition->position(), spot, "taker's home spot");
    ExpectNear(home.kickOffRefDirection->position(), spot, "reference marker");
    EXPECT_EQ(p.HomePosition(), home.kickOffRefDirection);
    EXPECT_LT(Quat::Angle(p.Rotation(), home.kickOffRefDirection->rotation()), 0.01f);
    EXPECT_EQ(home.fsm->GetState<team::KickOffMainState>()->GetState<team::kick_off::TakeKickOff>()->ControllingPlayer,
              &taker);
}

TEST_F(TeamKickOffTest, TheTakerIsInstructedAfterOneSecondAndItsKickStartsPlay) {
    StartTeams(false);  // the away team kicks off
    BroadcastKickOff();
    ASSERT_TRUE(InKickOff<team::kick_off::TakeKickOff>(away));
    ASSERT_TRUE(InKickOff<team::kick_off::WaitForKickOff>(home));

    StepSeconds(0.95f);
    EXPECT_EQ(heardAway[10].takeKickOff, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(heardAway[10].takeKickOff, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(heardAway[10].takeKickOff, 1) << "told once";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(heardAway[i].takeKickOff, 0);
    for (const Heard& h : heardHome) EXPECT_EQ(h.takeKickOff, 0);
    EXPECT_TRUE(InKickOff<team::kick_off::WaitForKickOff>(home)) << "nothing moves the other team but the kick";

    // When the team tells the others, it is already attacking.
    bool attackingWhenAnnounced = false;
    away.team->OnTakeKickOff.Add([&] { attackingWhenAnnounced = In<team::AttackMainState>(away); });
    for (Heard& h : heardAway) h.goHome = 0;
    for (Heard& h : heardHome) h.goHome = 0;
    away.Taker()->OnTakeKickOff.Invoke();
    EXPECT_TRUE(attackingWhenAnnounced);
    EXPECT_EQ(away.takeKickOffCount, 1);
    EXPECT_EQ(home.takeKickOffCount, 0);
    EXPECT_TRUE(In<team::AttackMainState>(away));
    EXPECT_TRUE(In<team::DefendMainState>(home));
    for (const Heard& h : heardAway) EXPECT_EQ(h.goHome, 1);
    for (const Heard& h : heardHome) EXPECT_EQ(h.goHome, 1);
    // Back to its current-home marker, which still stands on the kick-off spot.
    EXPECT_EQ(away.Taker()->HomePosition(), away.team->Players[10]->CurrentHomePosition);
}

TEST_F(TeamKickOffTest, TheNonTakingTeamWaitsForTheOpponentsKickHoweverLong) {
    StartTeams(true);
    BroadcastKickOff();
    StepSeconds(30.0f);
    EXPECT_TRUE(InKickOff<team::kick_off::WaitForKickOff>(away));
    // Its own taker reporting is not the opponent's kick.
    away.Taker()->OnTakeKickOff.Invoke();
    EXPECT_TRUE(InKickOff<team::kick_off::WaitForKickOff>(away));
    home.team->OnTakeKickOff.Invoke();
    EXPECT_TRUE(In<team::DefendMainState>(away));
}

TEST_F(TeamKickOffTest, OnlyTheFirstKickOffOfTheMatchWaits) {
    StartTeams(true);
    BroadcastKickOff();
    StepSeconds(1.1f);
    ASSERT_EQ(heardHome[10].takeKickOff, 1);
    home.Taker()->OnTakeKickOff.Invoke();

    // A goal: both teams stop; the home team has the kick-off again.
    BroadcastStop();
    ASSERT_TRUE(In<team::WaitMainState>(home));
    home.team->HasKickOff = true;
    away.team->HasKickOff = false;
    BroadcastKickOff();
    ASSERT_TRUE(InKickOff<team::kick_off::TakeKickOff>(home));
    EXPECT_EQ(heardHome[10].takeKickOff, 1);
    Step(1);
    EXPECT_EQ(heardHome[10].takeKickOff, 2) << "instructed on the first frame";

    // The other team's first kick-off still waits its second.
    home.Taker()->OnTakeKickOff.Invoke();
    BroadcastStop();
    home.team->HasKickOff = false;
    away.team->HasKickOff = true;
    BroadcastKickOff();
    StepSeconds(0.5f);
    EXPECT_EQ(heardAway[10].takeKickOff, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(heardAway[10].takeKickOff, 1);
}

TEST_F(TeamKickOffTest, ATakerThatMissedTheInstructionIsToldAgainUntilItKicksOff) {
    // Without this the match would stand at the centre spot for ever.
    auto& rig = home.rootPlayers->GetChild(10)->gameObject().AddComponent<TakerRigFSM>();
    StartTeams(true);
    BroadcastKickOff();
    StepSeconds(1.1f);
    const int told = heardHome[10].takeKickOff;
    EXPECT_GE(told, 1);
    Step(5);
    EXPECT_EQ(heardHome[10].takeKickOff, told + 5) << "once a frame while it is busy";
    EXPECT_GE(heardHome[10].wait, 5) << "told to wait first, so that it can hear it";
    EXPECT_TRUE(InKickOff<team::kick_off::TakeKickOff>(home));

    rig.ChangeState<ReadyToKickOff>();
    Step(1);
    EXPECT_TRUE(In<team::AttackMainState>(home));
    EXPECT_TRUE(In<team::DefendMainState>(away));
    EXPECT_EQ(home.takeKickOffCount, 1);
    const int total = heardHome[10].takeKickOff;
    Step(10);
    EXPECT_EQ(heardHome[10].takeKickOff, total) << "nothing more once it has kicked";
}
