#pragma once
// The team's first state: it builds its squad from the match-time record, ties every
// footballer to its formation markers and makes the connections that last the whole match,
// then reports that it is ready and waits for the first kick-off.

#include "engine/core/Subscriptions.h"
#include "game/States/Entities/Team/TeamState.h"

namespace team {

class InitMainState : public TeamState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnMessagedToTakeKickOff();
    void Instance_OnOppFinishedInit();

    // The fan-out of the team's instructions to its footballers and the reports that come
    // back: made once, kept until the match goes.
    engine::Subscriptions _connectionsForTheMatch;
};

}  // namespace team
