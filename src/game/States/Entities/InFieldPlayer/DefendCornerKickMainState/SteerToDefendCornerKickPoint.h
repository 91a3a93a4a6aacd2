#pragma once
// The defender jogs to the free point it chose, straight along the line it set off on.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::defend_corner_kick {

class SteerToDefendCornerKickPoint : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Set by the finding state before the change.
    const engine::Vec3& Target() const { return _target; }
    void SetTarget(const engine::Vec3& v) { _target = v; }

    engine::Vec3 _target;
};

}  // namespace infield::defend_corner_kick
