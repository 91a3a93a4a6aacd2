/*
 * Moves the chaser in one of two modes and goes for the ball when it comes within reach. Execute
 * first acts on the mode set in an earlier frame and then reads the press button, so a press or a
 * release changes the mode from the next frame on. Both modes share ApplySprintRule for speed and
 * TakeControlOfBall for the change to tackling or control.
 */
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"

using engine::Input;
using engine::Vec3;

namespace infield::chase_ball {

void ManualChase::Enter() {
    Player* owner = Owner();
    ShowWidget(owner->_playerControlInfoWidget, true);
    // A button already held on entry still counts: Execute reads whether it is down, not the
    // moment it went down, and sets this again in the first frame.
    _updateLogic = false;
    SteeringTarget = Ball::Instance()->NormalizedPosition();
    // Steering and tracking stay as they were: the stick or the press button decides.
    owner->RPGMovement()->SetMoveTarget(SteeringTarget);
    owner->RPGMovement()->SetRotateFacePosition(SteeringTarget);
}

void ManualChase::Execute() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();

    if (_updateLogic) {
        TakeControlOfBall();
        SteeringTarget = Ball::Instance()->NormalizedPosition();
        movement->SetMoveTarget(SteeringTarget);
        movement->SetRotateFacePosition(SteeringTarget);
    } else {
        Vec3 input = StickInput();
        if (!HasStickInput(input)) {
            // With no stick the footballer stops; if the press button is down, ApplySprintRule
            // below switches both on again in the same frame.
            if (movement->Steer) movement->SetSteeringOff();
            if (movement->Track) movement->SetTrackingOff();
        } else {
            // The footballer runs the way it faces and turns toward the stick.
            movement->SetMoveDirection(owner->transform().forward());
            movement->SetRotateFaceDirection(input);
            ApplySprintRule();
            TakeControlOfBall();
        }
    }

    if (Input::GetButton(kButtonShortPassPress)) {
        _updateLogic = true;
        ApplySprintRule();
        return;
    }
    if (Input::GetButtonUp(kButtonShortPassPress)) {
        _updateLogic = false;
        // Ends the run at the ball; a stick still pushed starts both again next frame through
        // ApplySprintRule.
        movement->SetSteeringOff();
        movement->SetTrackingOff();
    }
}

void ManualChase::Exit() {
    Player* owner = Owner();
    ShowWidget(owner->_playerControlInfoWidget, false);
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    SetForwardNow(owner, 0.0f);
}

void ManualChase::ApplySprintRule() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    bool sprint = Input::GetButton(kButtonSprint);
    movement->Speed = sprint ? owner->ActualSprintSpeed : owner->ActualJogSpeed;
    if (!movement->Steer) movement->SetSteeringOn();
    if (!movement->Track) movement->SetTrackingOn();
    SetForward(owner, sprint ? owner->SprintAnimatorValue : 0.5f);
}

void ManualChase::TakeControlOfBall() {
    Player* owner = Owner();
    // Unlike the computer's chaser, the user's one does not check the ball's height.
    // A team-mate with the ball at its feet keeps it.
    Player* holder = Ball::Instance()->CurrentOwner;
    // A holder whose ball is not at its feet counts as none: the ball is then taken, not tackled
    // for, even from a team-mate.
    const bool heldAtFeet = holder && IsBallAtHoldersFeet(holder);
    if (!owner->IsBallWithinControllableDistance() || (heldAtFeet && owner->IsTeamMate(holder))) return;
    if (heldAtFeet)
        SuperMachine()->ChangeState<TackleMainState>();
    else
        SuperMachine()->ChangeState<ControlBallMainState>();
}

}  // namespace infield::chase_ball
