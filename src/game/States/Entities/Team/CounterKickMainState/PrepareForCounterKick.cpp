#include "game/States/Entities/Team/CounterKickMainState/PrepareForCounterKick.h"

#include "game/Entities/Player.h"
#include "game/States/Entities/Team/CounterKickMainState/AttackCounterKick.h"
#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"
#include "game/States/Entities/Team/CounterKickMainState/DefendCounterKick.h"

namespace team::counter_kick {

namespace {
bool Holds(const Player* keeper) { return keeper && keeper->HasBall; }
}  // namespace

void PrepareForCounterKick::Enter() {
    Team* team = Owner();
    for (const auto& tp : team->Players)
        if (tp->Player->PlayerType() == PlayerTypes::InFieldPlayer) tp->Player->Invoke_OnInstructedToWait();

    // The state that sent the team here guessed whose goalkeeper made the catch from whether
    // the team was attacking or defending. After a corner both teams defend, and both would
    // then wait for their own goalkeeper to put the ball back. When exactly one goalkeeper
    // holds the ball, its hands settle it.
    auto* counterKick = GetMachine<CounterKickMainState>();
    const bool ours = Holds(team->GoalKeeper());
    if (ours != Holds(team->Opponent()->GoalKeeper())) counterKick->GoalKeeperHasBall = ours;

    if (counterKick->GoalKeeperHasBall)
        Machine()->ChangeState<AttackCounterKick>();
    else
        Machine()->ChangeState<DefendCounterKick>();
}

}  // namespace team::counter_kick
