/*
 * Makes its whole decision on entry: one search, then a change either to marking or to free space,
 * so there is nothing to do per tick. The attacker found is only passed on here;
 * PickOutCornerKickThreat claims it when it enters.
 */
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindCornerKickThreat.h"

#include "engine/scene/Transform.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindRandomPointToDefendCornerKick.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/PickOutCornerKickThreat.h"

namespace infield::defend_corner_kick {

Player* FindCornerKickThreat::FindThreat(const Player& defender) {
    // A defender without a home spot searches around where it stands.
    const engine::Vec3 home = defender.HomePosition() ? defender.HomePosition()->position() : defender.Position();
    for (Player* o : defender.OppositionMembers()) {
        // Marking claims the attacker's marker; one without a marker cannot be marked.
        if (!o->SupportSpot) continue;
        if (!defender.IsPositionWithinDistance(home, o->Position(), kThreatHomeDistance)) continue;
        if (o->IsPickedOut(&defender)) continue;
        return o;
    }
    return nullptr;
}

void FindCornerKickThreat::Enter() {
    if (Player* threat = FindThreat(*Owner())) {
        // Must precede the change, because PickOutCornerKickThreat::Enter dereferences the threat
        // at once.
        Machine()->GetState<PickOutCornerKickThreat>()->SetThreat(threat);
        Machine()->ChangeState<PickOutCornerKickThreat>();
    } else {
        Machine()->ChangeState<FindRandomPointToDefendCornerKick>();
    }
}

}  // namespace infield::defend_corner_kick
