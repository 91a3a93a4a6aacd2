#include "game/States/Entities/InFieldPlayer/InitMainState/InitMainState.h"

#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield {

void InitMainState::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Idle");
    // The markers over the footballer stay hidden until a state that needs one shows it.
    ShowWidget(owner->_playerControlInfoWidget, false);
    ShowWidget(owner->_playerDirectionInfoWidget, false);
    ShowWidget(owner->_playerHealthInfoWidget, false);
    ShowWidget(owner->_playerNameInfoWidget, false);
    owner->Init();
    _subscriptions.Add<&InitMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void InitMainState::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    ResetTrigger(owner, "Idle");
}

void InitMainState::Instance_OnInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace infield
