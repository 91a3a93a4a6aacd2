/*
 * Turns the user's buttons and stick into one action per frame. The pass buttons are read first,
 * then the shot, and the stick drives the dribble only when none of them was pressed. A pass or
 * shot that is found is stored on the footballer before the change to KickBallMainState; if none
 * is found, the footballer keeps the ball.
 */
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"

#include "engine/scene/Transform.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"

using engine::Input;
using engine::Quat;
using engine::Vec3;

namespace infield::control_ball {

void ManualControl::Enter() {
    Player* owner = Owner();
    ShowWidget(owner->_playerControlInfoWidget, true);
    SetTrigger(owner, "Move");
}

void ManualControl::Execute() {
    Player* owner = Owner();

    if (Input::GetButtonDown(kButtonLongPass) || Input::GetButtonDown(kButtonShortPassPress)) {
        // If both pass buttons go down in the same frame, the long pass wins.
        bool isLong = Input::GetButtonDown(kButtonLongPass);
        Vec3 input = StickInput();
        // With the stick centred the pass goes where the footballer faces.
        Vec3 direction = HasStickInput(input) ? input : owner->transform().forward();
        bool found =
            isLong ? owner->CanLongPassInDirection(direction, _pass) : owner->CanShortPassInDirection(direction, _pass);
        if (found) {
            owner->KickDecision = KickDecisions::Pass;
            owner->Pass = *_pass;
            SuperMachine()->ChangeState<KickBallMainState>();
        }
        // Ends the frame even when no pass was found, so the press never falls through to the shot
        // or the dribble, and steering stays as the last frame left it.
        return;
    }

    if (Input::GetButtonDown(kButtonShoot)) {
        // The user's shots skip the distance test; the safe aim is tried first.
        if (owner->CanScore(_shot, false, true) || owner->CanScore(_shot, false, false)) {
            owner->KickDecision = KickDecisions::Shot;
            owner->Shot = *_shot;
            SuperMachine()->ChangeState<KickBallMainState>();
        }
        return;
    }

    Dribble();
}

void ManualControl::Dribble() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    PlayerDirectionInfoWidget& aim = owner->_playerDirectionInfoWidget;
    Vec3 input = StickInput();

    // A centred stick stops both running and turning. The flags are tested first so that the
    // switches are only thrown on a change.
    if (!HasStickInput(input)) {
        if (IsWidgetShown(aim)) ShowWidget(aim, false);
        if (movement->Steer) movement->SetSteeringOff();
        if (movement->Track) movement->SetTrackingOff();
        return;
    }

    if (aim.Root && !IsWidgetShown(aim)) ShowWidget(aim, true);
    // The footballer runs where it faces and turns toward the stick meanwhile, so a change of
    // direction becomes a curve and not a sidestep.
    movement->SetMoveDirection(owner->transform().forward());
    movement->SetRotateFaceDirection(input);
    if (aim.Root) {
        engine::Transform& arrow = aim.Root->transform();
        // The arrow covers a share of the remaining angle equal to the frame time: at 0.02
        // seconds, 90 degrees shrink by 1.8. The return above keeps a zero direction away from
        // LookRotation.
        arrow.SetRotation(Quat::Slerp(arrow.rotation(), Quat::LookRotation(input), engine::Time::deltaTime()));
    }
    bool sprint = Input::GetButton(kButtonSprint);
    movement->Speed = sprint ? owner->ActualSprintSpeed : owner->ActualJogSpeed;
    if (!movement->Steer) movement->SetSteeringOn();
    if (!movement->Track) movement->SetTrackingOn();
    SetForward(owner, sprint ? owner->SprintAnimatorValue : 0.5f);
}

void ManualControl::Exit() {
    Player* owner = Owner();
    // The arrow is hidden here too, since a pass or shot can leave the state with the stick still
    // pushed.
    if (IsWidgetShown(owner->_playerDirectionInfoWidget)) ShowWidget(owner->_playerDirectionInfoWidget, false);
    ShowWidget(owner->_playerControlInfoWidget, false);
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
}

}  // namespace infield::control_ball
