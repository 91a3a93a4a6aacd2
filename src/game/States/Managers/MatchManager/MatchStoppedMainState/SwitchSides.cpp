#include "game/States/Managers/MatchManager/MatchStoppedMainState/SwitchSides.h"

#include "engine/core/Math.h"
#include "game/Entities/Team.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastHalfStatus.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"

namespace match::match_stopped {

void SwitchSides::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();

    if (m.CurrGameTime() == GameTimeEnum::NormalTime) {
        m.SetCurrentHalf(2);
        m.SetNextStopTime(m.NextStopTime() + m.NormalTimeHalfLength());
    } else if (m.CurrGameTime() == GameTimeEnum::ExtraTime) {
        m.SetCurrentHalf(2);
        m.SetNextStopTime(m.NextStopTime() + m.ExtraTimeHalfLength());
    }

    // Turned by its own angles plus a half turn: from the starting orientation the teams
    // change ends; at the extra-time switch this comes to a full turn and the ends stay.
    engine::Transform* root = m.RootTeam();
    const engine::Vec3 euler = root->eulerAngles();
    root->Rotate(engine::Vec3(euler.x, euler.y + 180.0f, euler.z));

    m.TeamAway()->HasKickOff = !m.TeamAway()->HasInitialKickOff;
    m.TeamHome()->HasKickOff = !m.TeamHome()->HasInitialKickOff;

    SuperMachine()->GetState<MatchOnMainState>()->ChangeState<match_on::BroadcastHalfStatus>();
}

}  // namespace match::match_stopped
