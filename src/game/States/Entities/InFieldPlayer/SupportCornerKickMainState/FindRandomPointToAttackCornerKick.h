#pragma once
// Decides where the supporter goes next in the penalty area: a free point of its team's
// corner support region near its place, or nowhere for another wait.

#include <vector>

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::support_corner_kick {

class FindRandomPointToAttackCornerKick : public InFieldPlayerState {
public:
    void Enter() override;

    engine::Vec3 _target;
    // The region's points in world space, read on the first entry.
    std::vector<engine::Vec3> _cornerKickSupportMeshVertices;
    bool _hasReadVertices = false;
};

}  // namespace infield::support_corner_kick
