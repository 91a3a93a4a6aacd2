/*
 * Asks once, in Enter, whether a user controls the footballer, and changes to the matching chase
 * state; having no Execute, it does no running itself.
 */
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChooseChaseType.h"

#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/AutomaticChase.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"

namespace infield::chase_ball {

void ChooseChaseType::Enter() {
    if (Owner()->IsUserControlled())
        Machine()->ChangeState<ManualChase>();
    else
        Machine()->ChangeState<AutomaticChase>();
}

}  // namespace infield::chase_ball
