#include "game/States/Entities/GoalKeeper/InitMainState/InitMainState.h"

#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper {

void InitMainState::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Idle");
    // Goalkeepers are never steered by the user and never tackled, so none of the markers
    // drawn over outfield footballers ever shows over them.
    HideWidget(owner->_playerControlInfoWidget);
    HideWidget(owner->_playerDirectionInfoWidget);
    HideWidget(owner->_playerHealthInfoWidget);
    HideWidget(owner->_playerNameInfoWidget);
    owner->Init();
    _subscriptions.Add<&InitMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void InitMainState::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    ResetTrigger(owner, "Idle");
}

void InitMainState::Instance_OnInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace goalkeeper
