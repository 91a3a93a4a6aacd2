/*
 * Counts waitTime down by the frame time and hands over to AutomaticTakeCornerKick on the tick it
 * reaches zero or below.
 */
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/PrepareToTakeCornerKick.h"

#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/AutomaticTakeCornerKick.h"

namespace infield::take_corner_kick {

void PrepareToTakeCornerKick::Execute() {
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) Machine()->ChangeState<AutomaticTakeCornerKick>();
}

}  // namespace infield::take_corner_kick
