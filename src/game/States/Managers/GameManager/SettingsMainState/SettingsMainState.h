#pragma once
// The settings screen: difficulty, half length, radar and sound, edited in the live
// settings record; leaving the screen saves the record.

#include "game/States/Managers/GameManager/GameManagerState.h"

class SettingsMainMenu;

namespace game_manager {

class SettingsMainState : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void AttachDifficulty(engine::Toggle* toggle, MatchDifficultyEnum level);
    void AttachHalfLength(engine::Toggle* toggle, float minutes);
    void AttachSound(SettingsMainMenu& menu);
    void ShowLiveValues(SettingsMainMenu& menu);
    // With the sound off the volumes have nothing to act on: their sliders show disabled.
    static void ShowVolumesUsable(SettingsMainMenu& menu, bool usable);
};

}  // namespace game_manager
