/*
 * Registers the three corner phases and starts both the kicking and the defending team in
 * PrepareForCornerKick, which chooses between the other two once its short wait is over.
 */
#include "game/States/Entities/Team/CornerKickMainState/CornerKickMainState.h"

#include "game/States/Entities/Team/CornerKickMainState/DefendCornerKick.h"
#include "game/States/Entities/Team/CornerKickMainState/PrepareForCornerKick.h"
#include "game/States/Entities/Team/CornerKickMainState/TakeCornerKick.h"

namespace team {

void CornerKickMainState::AddStates() {
    TeamHState::AddStates();
    AddState<corner_kick::DefendCornerKick>();
    AddState<corner_kick::PrepareForCornerKick>();
    AddState<corner_kick::TakeCornerKick>();
    SetInitialState<corner_kick::PrepareForCornerKick>();
}

}  // namespace team
