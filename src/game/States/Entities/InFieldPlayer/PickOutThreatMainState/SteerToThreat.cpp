/*
 * Ends the run by handing over to WaitAtThreatPosition, which returns here once the target moves
 * away.
 */
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/SteerToThreat.h"

#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/WaitAtThreatPosition.h"

namespace infield::pick_out_threat {

void SteerToThreat::OnArrived() { Machine()->ChangeState<WaitAtThreatPosition>(); }

}  // namespace infield::pick_out_threat
