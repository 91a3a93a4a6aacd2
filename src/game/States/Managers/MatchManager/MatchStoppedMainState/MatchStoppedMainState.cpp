/*
 * Sets up the nested machine that runs while play is stopped and sends out the stop. The run
 * begins at CheckNextMatchStatus, and from there the states pass control on among themselves or
 * leave through the super machine. Entering the nested machine and raising OnStopMatch happen in a
 * fixed order.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/MatchStoppedMainState.h"

#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastCornerKick.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastGoalKick.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastGoalScored.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastHalfTimeStatus.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastNormalTimeIsOver.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastThrowIn.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/CheckNextMatchStatus.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/HalfTime.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/NormalTimeOver.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/SwitchSides.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/TriggerMatchOver.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void MatchStoppedMainState::AddStates() {
    // States name their successor by type, as HalfTime does with SwitchSides, so a state that is
    // switched to on this machine needs its entry in this list.
    AddState<match_stopped::BroadcastCornerKick>();
    AddState<match_stopped::BroadcastGoalKick>();
    AddState<match_stopped::BroadcastGoalScored>();
    AddState<match_stopped::BroadcastHalfTimeStatus>();
    AddState<match_stopped::BroadcastNormalTimeIsOver>();
    AddState<match_stopped::BroadcastThrowIn>();
    AddState<match_stopped::CheckNextMatchStatus>();
    AddState<match_stopped::HalfTime>();
    AddState<match_stopped::NormalTimeOver>();
    AddState<match_stopped::SwitchSides>();
    AddState<match_stopped::TriggerMatchOver>();
    SetInitialState<match_stopped::CheckNextMatchStatus>();
}

void MatchStoppedMainState::Enter() {
    // The banner starts (or the match ends) before the teams are told to stop.
    MatchManagerHState::Enter();
    // Raised on every entry, even when the nested states have already handed the match over to its
    // end, so listeners must cope with a stop that arrives after that.
    ActionUtility::Invoke_Action(Owner()->OnStopMatch);
}

}  // namespace match::match_on
