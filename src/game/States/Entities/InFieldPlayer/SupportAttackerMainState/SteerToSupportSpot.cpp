/*
 * Ends the run to the support spot by switching to the waiting state, which sends the footballer
 * back here when its target moves away.
 */
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SteerToSupportSpot.h"

#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/WaitAtSupportSpot.h"

namespace infield::support_attacker {

void SteerToSupportSpot::OnArrived() { Machine()->ChangeState<WaitAtSupportSpot>(); }

}  // namespace infield::support_attacker
