#pragma once
// Looks for an attacker to mark: the first opponent standing near the defender's own
// place in the box whom nobody else marks. Without one the defender takes free space.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::defend_corner_kick {

class FindCornerKickThreat : public InFieldPlayerState {
public:
    // Attackers this close to the defender's home spot are its to mark.
    static constexpr float kThreatHomeDistance = 5.0f;

    void Enter() override;

    // The attacker `defender` would mark now, or none.
    static Player* FindThreat(const Player& defender);
};

}  // namespace infield::defend_corner_kick
