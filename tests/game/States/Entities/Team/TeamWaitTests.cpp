// The waiting team with real footballer machines: it repeats the wait instruction until
// every footballer stands waiting, also one that could not hear it at first.

#include <gtest/gtest.h>

#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/StateMachines/InFieldPlayerFSM.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/TeamTestScene.h"

using namespace team_test;

namespace {

// Runs the waiting state against footballers with real machines, where a footballer in no state to
// listen can miss an instruction. The machines are added before the teams start; the test then
// plays a kick-off, puts one away footballer on the ground, stops play and steps frames until
// everybody waits. The counters in heardAway show how often the team spoke, whether or not the
// footballer's machine reacted.
class TeamWaitTest : public TeamStatesTest {
protected:
    // Call before StartTeams, so the machines exist when the teams come to life. Child order under
    // the players' root matches the index, so child 0 gets the goalkeeper machine.
    void GiveFootballersTheirMachines() {
        for (Side* s : {&home, &away})
            for (int i = 0; i < kOnThePitch; ++i) {
                GameObject& o = s->rootPlayers->GetChild(i)->gameObject();
                if (i == 0)
                    o.AddComponent<GoalKeeperFSM>();
                else
                    o.AddComponent<InFieldPlayerFSM>();
            }
    }
    // Needs GiveFootballersTheirMachines first, since it reads the machine that matches each
    // footballer's type.
    static bool EverybodyWaits(const Side& s) {
        for (const Player* p : s.players) {
            const bool waiting = p->PlayerType() == PlayerTypes::Goalkeeper
                                     ? p->GoalKeeperFSM->IsCurrentState<goalkeeper::WaitMainState>()
                                     : p->InFieldPlayerFSM->IsCurrentState<infield::WaitMainState>();
            if (!waiting) return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(TeamWaitTest, TheWaitInstructionRepeatsUntilEveryFootballerWaits) {
    GiveFootballersTheirMachines();
    StartTeams(true);
    Step(1);
    EXPECT_FALSE(EverybodyWaits(home)) << "footballers start in their own initial states";
    BroadcastKickOff();
    // The team sent everybody to wait on leaving its initial state; only the taker moves.
    for (Side* s : {&home, &away})
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(s->players[i]->PlayerType() == PlayerTypes::Goalkeeper
                            ? s->players[i]->GoalKeeperFSM->IsCurrentState<goalkeeper::WaitMainState>()
                            : s->players[i]->InFieldPlayerFSM->IsCurrentState<infield::WaitMainState>())
                << s->object->name() << " " << i;

    StepSeconds(1.2f);  // the real taker kicks off
    ASSERT_TRUE(In<team::AttackMainState>(home));
    ASSERT_TRUE(In<team::DefendMainState>(away));
    StepSeconds(1.0f);

    // A footballer lying on the ground hears nothing when play stops.
    Player* down = away.players[4];
    down->InFieldPlayerFSM->ChangeState<infield::TackledMainState>();
    BroadcastStop();
    ASSERT_TRUE(In<team::WaitMainState>(away));
    // Read after the stop, so the stop's own instruction is not counted among the 30 expected
    // below.
    const int toldAtStop = heardAway[4].wait;
    Step(30);
    EXPECT_TRUE(down->InFieldPlayerFSM->IsCurrentState<infield::TackledMainState>());
    EXPECT_GE(heardAway[4].wait, toldAtStop + 30) << "told again every frame";

    int frames = 0;
    // Capped at 1200 frames, so a footballer that never gets up fails the assertions below instead
    // of hanging the test.
    while (!(EverybodyWaits(home) && EverybodyWaits(away)) && frames < 60 * 20) {
        Step(1);
        ++frames;
    }
    ASSERT_TRUE(EverybodyWaits(away)) << "the footballer got up and waits with the others";
    ASSERT_TRUE(EverybodyWaits(home));
    const int toldOnceWaiting = heardAway[4].wait;
    // 30 more frames would add 30 instructions if the team were still repeating them.
    Step(30);
    EXPECT_EQ(heardAway[4].wait, toldOnceWaiting) << "no more instructions once everybody waits";
}
