/*
 * Reads user control once, in Enter, and moves straight on to the matching control state; later
 * changes of control are not looked at here.
 */
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ChooseControlType.h"

#include "game/States/Entities/InFieldPlayer/ControlBallMainState/AutomaticControl.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"

namespace infield::control_ball {

void ChooseControlType::Enter() {
    if (Owner()->IsUserControlled())
        Machine()->ChangeState<ManualControl>();
    else
        Machine()->ChangeState<AutomaticControl>();
}

}  // namespace infield::control_ball
