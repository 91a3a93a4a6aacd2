/*
 * Receives the match's data in Init and turns calls from outside into events that listeners
 * subscribe to. Init only stores and resets, so the caller must follow it with Invoke_OnInitialize
 * to tell listeners that the data is ready.
 */
#include "game/Managers/MatchManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/StateMachines/MatchManagerFSM.h"
#include "game/Utilities/ActionUtility.h"

void MatchManager::Awake() {
    // When SingletonAwake returns false, the object stops here and its state machine reference is
    // not looked up.
    if (!SingletonAwake()) return;
    _fsm = GetComponent<MatchManagerFSM>();
}

void MatchManager::Init(const MatchDifficultyTeamParam& cpuMatchDifficultyParams,
                        const MatchDifficultyTeamParam& userMatchDifficultyParams,
                        const MatchSettingsDto& matchSettings, std::shared_ptr<InGameScriptableTeam> awayTeamData,
                        std::shared_ptr<InGameScriptableTeam> homeTeamData) {
    _cpuTeamParams = cpuMatchDifficultyParams;
    _userTeamParams = userMatchDifficultyParams;
    _awayTeamData = std::move(awayTeamData);
    _homeTeamData = std::move(homeTeamData);
    _currGameTime = GameTimeEnum::NormalTime;
    // Only the half length is read from the settings here. A value of 3 means three real minutes,
    // while _normalTimeHalfLength keeps its own count of game minutes.
    _actualHalfLength = matchSettings.HalfLength();
    // The match's chances start from the run's seed and its fixed steps afresh here, at the
    // hand-over, whatever the menus and the loading drew and stepped before: the same seed
    // plays the same match.
    engine::Random::StartNextSequence();
    // The check lets Init run where no engine exists.
    if (engine::Engine::Exists()) engine::Engine::Current().RestartFixedSteps();
}

void MatchManager::Invoke_OnInitialize() { ActionUtility::Invoke_Action(OnInitialize); }
void MatchManager::Instance_OnMessagedSwitchToMatchOn() { ActionUtility::Invoke_Action(OnMesssagedToSwitchToMatchOn); }
void MatchManager::Instance_OnMatchPlayPaused() { ActionUtility::Invoke_Action(OnMatchPaused); }
void MatchManager::Instance_ExitMatchPaused() { ActionUtility::Invoke_Action(OnExitMatchPaused); }
void MatchManager::Instance_OnContinueToSecondHalf() { ActionUtility::Invoke_Action(OnContinueToSecondHalf); }
void MatchManager::Invoke_OnContinueToNormalTime() { ActionUtility::Invoke_Action(OnContinueToNormalTime); }
