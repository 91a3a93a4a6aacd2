#include "game/Managers/MatchManager.h"

#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/StateMachines/MatchManagerFSM.h"
#include "game/Utilities/ActionUtility.h"

void MatchManager::Awake() {
    if (!SingletonAwake()) return;
    _fsm = GetComponent<MatchManagerFSM>();
}

void MatchManager::Init(const MatchDifficultyTeamParam& cpuMatchDifficultyParams,
                        const MatchDifficultyTeamParam& userMatchDifficultyParams,
                        const MatchSettingsDto& matchSettings,
                        std::shared_ptr<InGameScriptableTeam> awayTeamData,
                        std::shared_ptr<InGameScriptableTeam> homeTeamData) {
    _cpuTeamParams = cpuMatchDifficultyParams;
    _userTeamParams = userMatchDifficultyParams;
    _awayTeamData = std::move(awayTeamData);
    _homeTeamData = std::move(homeTeamData);
    _currGameTime = GameTimeEnum::NormalTime;
    _actualHalfLength = matchSettings.HalfLength();
}

void MatchManager::Invoke_OnInitialize() { ActionUtility::Invoke_Action(OnInitialize); }
void MatchManager::Instance_OnMessagedSwitchToMatchOn() {
    ActionUtility::Invoke_Action(OnMesssagedToSwitchToMatchOn);
}
void MatchManager::Instance_OnMatchPlayPaused() { ActionUtility::Invoke_Action(OnMatchPaused); }
void MatchManager::Instance_ExitMatchPaused() { ActionUtility::Invoke_Action(OnExitMatchPaused); }
void MatchManager::Instance_OnContinueToSecondHalf() {
    ActionUtility::Invoke_Action(OnContinueToSecondHalf);
}
void MatchManager::Invoke_OnContinueToNormalTime() {
    ActionUtility::Invoke_Action(OnContinueToNormalTime);
}
