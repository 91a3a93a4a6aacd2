#pragma once
// The defender marks its attacker: it claims the attacker's marker and keeps moving to a
// point between the attacker and its own goal, picking a slightly different gap on every
// periodic tick, until it stands there.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::defend_corner_kick {

class PickOutCornerKickThreat : public InFieldPlayerState {
public:
    // The most the marking gap may add to the two bodies' radii.
    static constexpr float kMaxThreatTrackDistance = 0.25f;

    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Set by whoever sends the defender here, before the change.
    Player* Threat() const { return _threat; }
    void SetThreat(Player* threat) { _threat = threat; }

    Player* _threat = nullptr;
    float _threatTrackDistance = 0.0f;
    engine::Vec3 _target;

private:
    void MoveToMarkingPoint();
};

}  // namespace infield::defend_corner_kick
