/*
 * Turns a choice of free ground into a steering target, or into a wait when no point is offered.
 * The region's points are kept between entries, while the choice among them is made afresh each
 * time.
 */
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindRandomPointToDefendCornerKick.h"

#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/SteerToDefendCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtDefendCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/CornerKickFreeSpace.h"

namespace infield::defend_corner_kick {

void FindRandomPointToDefendCornerKick::Enter() {
    Player* owner = Owner();
    if (!_hasReadVertices) {
        _hasReadVertices = true;
        const auto& opponents = owner->OppositionMembers();
        // The region is reached through an opponent, and front() on an empty list is undefined.
        if (!opponents.empty())
            _cornerKickDefendMeshVertices =
                CornerKickFreeSpace::WorldVertices(opponents.front()->PitchRegions().CornerKickSupportRegion);
    }
    const auto point = CornerKickFreeSpace::Choose(*owner, _cornerKickDefendMeshVertices);
    if (!point) {
        Machine()->ChangeState<WaitAtDefendCornerKickPoint>();
        return;
    }
    _target = *point;
    // The target goes in first, so it is in place when the steering state is entered.
    Machine()->GetState<SteerToDefendCornerKickPoint>()->SetTarget(_target);
    Machine()->ChangeState<SteerToDefendCornerKickPoint>();
}

}  // namespace infield::defend_corner_kick
