/*
 * Copies the hand's pose to the ball without reparenting it; both transforms must be set.
 */
#include "game/Entities/AnimationRelays/ParentBallToHand.h"

#include "engine/scene/Transform.h"

void ParentBallToHand::Update() {
    if (!_ball || !_hand) return;
    _ball->SetPosition(_hand->position());
    _ball->SetRotation(_hand->rotation());
}
