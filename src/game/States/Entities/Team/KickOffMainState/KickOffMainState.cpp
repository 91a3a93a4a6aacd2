/*
 * Registers the three kick-off sub-states and starts with the one that lines the team up, which
 * then picks taking or waiting from HasKickOff.
 */
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"

#include "game/States/Entities/Team/KickOffMainState/PrepareForKickOff.h"
#include "game/States/Entities/Team/KickOffMainState/TakeKickOff.h"
#include "game/States/Entities/Team/KickOffMainState/WaitForKickOff.h"

namespace team {

void KickOffMainState::AddStates() {
    AddState<kick_off::TakeKickOff>();
    AddState<kick_off::PrepareForKickOff>();
    AddState<kick_off::WaitForKickOff>();
    SetInitialState<kick_off::PrepareForKickOff>();
}

}  // namespace team
