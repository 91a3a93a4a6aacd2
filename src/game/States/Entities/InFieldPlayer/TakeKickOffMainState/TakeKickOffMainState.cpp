#include "game/States/Entities/InFieldPlayer/TakeKickOffMainState/TakeKickOffMainState.h"

#include "engine/core/Math.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Pass.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace infield {

Player* TakeKickOffMainState::ChooseReceiver(const Player& taker) {
    if (!taker.GetTeamMembersInRadius(kKickOffPassRadius).empty())
        return taker.GetRandomTeamMemberInRadius(kKickOffPassRadius);
    // A formation can leave everybody farther away than that; the kick-off must still be
    // played, so it goes to whoever is nearest.
    if (Player* nearest = taker.GetTeamMemberClosestToPosition(taker.Position())) return nearest;
    Player* nearest = nullptr;
    float best = 0.0f;
    for (Player* m : taker.TeamMembers()) {
        if (m == &taker) continue;
        const float d = engine::Vec3::Distance(m->Position(), taker.Position());
        if (!nearest || d < best) {
            nearest = m;
            best = d;
        }
    }
    return nearest;
}

void TakeKickOffMainState::Enter() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();

    if (Player* receiver = ChooseReceiver(*owner)) {
        const float power =
            engine::Mathf::Clamp(owner->FindPower(ball->NormalizedPosition(), receiver->Position(),
                                                  owner->BallShortPassArriveVelocity(), ball->Friction()),
                                 0.0f, owner->ActualPower);
        const float time = owner->TimeToTarget(ball->Position(), receiver->Position(), power, ball->Friction());
        ::Pass pass;
        pass.Init(time, power, PassTypesEnum::Short, ball->Position(), receiver->Position(), receiver);
        // Along the ground; the receiver hears where and when to expect it.
        owner->MakePass(pass);
    }

    ActionUtility::Invoke_Action(owner->OnTakeKickOff);
    Machine()->ChangeState<GoToHomeMainState>();
}

}  // namespace infield
