/*
 * Makes one decision on entry and leaves at once, either for a run to a new point or for a wait.
 * The waiting state comes back here when its time is up, so the two form a loop that repeats the
 * decision.
 */
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/FindRandomPointToAttackCornerKick.h"

#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/CornerKickFreeSpace.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SteerToAttackCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/WaitAtAttackCornerKickPoint.h"

namespace infield::support_corner_kick {

void FindRandomPointToAttackCornerKick::Enter() {
    Player* owner = Owner();
    if (!_hasReadVertices) {
        // Set before the read and kept whatever it returns, so a region that yields no points is
        // not read again. The list then stays empty and each decision ends in a wait.
        _hasReadVertices = true;
        _cornerKickSupportMeshVertices =
            CornerKickFreeSpace::WorldVertices(owner->PitchRegions().CornerKickSupportRegion);
    }
    // Footballers who do not go up for corners stay where their team put them.
    if (!owner->CanJoinCornerKick()) {
        Machine()->ChangeState<WaitAtAttackCornerKickPoint>();
        // The state has already been changed, so going on would request a second change from a
        // state that has been left.
        return;
    }
    const auto point = CornerKickFreeSpace::Choose(*owner, _cornerKickSupportMeshVertices);
    if (!point) {
        Machine()->ChangeState<WaitAtAttackCornerKickPoint>();
        return;
    }
    _target = *point;
    // The target must be set before the change, because the running state's Enter passes it
    // straight to the movement component.
    Machine()->GetState<SteerToAttackCornerKickPoint>()->SetTarget(_target);
    Machine()->ChangeState<SteerToAttackCornerKickPoint>();
}

}  // namespace infield::support_corner_kick
