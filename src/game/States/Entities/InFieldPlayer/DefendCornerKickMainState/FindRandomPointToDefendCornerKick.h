#pragma once
// Decides where an unmarking defender goes next: a free point of the region where the
// attackers gather (the opponents' corner support region) near its place, or nowhere for
// another wait.

#include <vector>

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::defend_corner_kick {

class FindRandomPointToDefendCornerKick : public InFieldPlayerState {
public:
    void Enter() override;

    engine::Vec3 _target;
    // The region's points in world space, read on the first entry.
    std::vector<engine::Vec3> _cornerKickDefendMeshVertices;
    bool _hasReadVertices = false;
};

}  // namespace infield::defend_corner_kick
