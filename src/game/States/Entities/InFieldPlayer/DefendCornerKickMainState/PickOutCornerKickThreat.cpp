#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/PickOutCornerKickThreat.h"

#include "engine/core/Random.h"
#include "game/Entities/SupportSpot.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindCornerKickThreat.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtCornerKickThreatTarget.h"

namespace infield::defend_corner_kick {

void PickOutCornerKickThreat::Enter() {
    Player* owner = Owner();
    _threatTrackDistance = engine::Random::value() * kMaxThreatTrackDistance;
    _threat->SupportSpot->SetIsPickedOut(owner);
    SetTrigger(owner, "Move");
    MoveToMarkingPoint();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->Speed = owner->ActualJogSpeed;
    movement->Steer = true;
    movement->Track = true;
}

void PickOutCornerKickThreat::Execute() {
    Player* owner = Owner();
    const ::SupportSpot* spot = _threat->SupportSpot;
    // Somebody else marks the attacker now, or it has left the corner: look again. The
    // rest of this tick still runs.
    if (!spot->_isPickedOut || spot->Owner != owner) Machine()->ChangeState<FindCornerKickThreat>();
    if (owner->IsAtTarget(_target)) {
        Machine()->GetState<WaitAtCornerKickThreatTarget>()->SetThreat(_threat);
        Machine()->ChangeState<WaitAtCornerKickThreatTarget>();
    }
}

void PickOutCornerKickThreat::ManualExecute() { MoveToMarkingPoint(); }

void PickOutCornerKickThreat::Exit() {
    // The run is over; a "Move" left pending would set an idle defender jogging on the spot.
    ResetTrigger(Owner(), "Move");
}

void PickOutCornerKickThreat::MoveToMarkingPoint() {
    Player* owner = Owner();
    _target = DefendCornerKickMainState::MarkingPoint(*owner, *_threat, engine::Random::value() * _threatTrackDistance);
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetRotateFacePosition(_target);
    movement->SetMoveTarget(_target);
}

}  // namespace infield::defend_corner_kick
