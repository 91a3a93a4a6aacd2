#include "game/States/Entities/InFieldPlayer/KickBallMainState/CheckKickType.h"

#include "game/States/Entities/InFieldPlayer/KickBallMainState/PassBall.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/ShootBall.h"

namespace infield::kick_ball {

void CheckKickType::Enter() {
    // Outfield footballers only ever decide to pass or shoot; clearances are the
    // goalkeeper's.
    switch (Owner()->KickDecision) {
        case KickDecisions::Pass:
            Machine()->ChangeState<PassBall>();
            break;
        case KickDecisions::Shot:
            Machine()->ChangeState<ShootBall>();
            break;
        default:
            break;
    }
}

}  // namespace infield::kick_ball
