#pragma once
// Start-up: the team list and the settings are loaded, handed to the controller and the
// sound manager, then the screen waits for any key or touch. Runs once per run.

#include <memory>
#include <vector>

#include "game/Data/ScriptableTeam.h"
#include "game/Data/SettingsDto.h"
#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager {

class InitMainState : public GameManagerHState {
public:
    // Staged here between loading and handing over.
    SettingsDto Settings;
    std::vector<std::shared_ptr<ScriptableTeam>> TeamsData;

    void AddStates() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager
