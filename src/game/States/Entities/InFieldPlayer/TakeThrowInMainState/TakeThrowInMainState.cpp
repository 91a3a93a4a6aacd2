/*
 * Runs the preparation and the throw as sub-states and restores what the throw may have changed
 * when it ends. The shared _isHoldingBall flag tells Exit whether the ball was released or still
 * has to be put down.
 */
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"

#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/AutomaticTakeThrow.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/PrepareToTakeThrowIn.h"

namespace infield {

void TakeThrowInMainState::AddStates() {
    AddState<take_throw_in::PrepareToTakeThrowIn>();
    AddState<take_throw_in::AutomaticTakeThrow>();
    SetInitialState<take_throw_in::PrepareToTakeThrowIn>();
}

void TakeThrowInMainState::Enter() {
    // Cleared before the base Enter, because PrepareToTakeThrowIn sets it as it starts and a later
    // reset could wipe that out.
    _isHoldingBall = false;
    InFieldPlayerHState::Enter();
    _cachedMaxWonderDistance = Owner()->DistanceMaxWonder();
}

void TakeThrowInMainState::Exit() {
    InFieldPlayerHState::Exit();
    Player* owner = Owner();
    owner->SetDistanceMaxWonder(_cachedMaxWonderDistance);
    if (_isHoldingBall) {
        // Put down at its feet, not dropped on its head.
        _isHoldingBall = false;
        Ball* ball = Ball::Instance();
        ball->EnablePhysics();
        ball->Trap();
        owner->PlaceBallInfronOfMe();
        // Ownership is given up only if it is still the thrower's.
        if (ball->CurrentOwner == owner) ball->CurrentOwner = nullptr;
    }
}

}  // namespace infield
