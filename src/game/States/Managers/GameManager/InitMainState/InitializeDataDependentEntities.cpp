/*
 * Copies the parent's staged records to the controller, sets up the sound from them and moves on
 * within the same Enter call.
 */
#include "game/States/Managers/GameManager/InitMainState/InitializeDataDependentEntities.h"

#include "game/Managers/SoundManager.h"
#include "game/States/Managers/GameManager/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/InitMainState/WaitForContinueInstruction.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager::init {

void InitializeDataDependentEntities::Enter() {
    auto* parent = GetMachine<InitMainState>();
    GameManager& owner = *Owner();
    owner.DefaultSettings = parent->Settings;
    owner.TeamsData = parent->TeamsData;
    // Reads the controller's settings, so it must follow the assignment above.
    if (SoundManager* sound = SoundManager::Instance()) {
        const SoundSettingsDto& s = owner.DefaultSettings.SoundSettings();
        sound->Init(s.IsSoundOn(), s.MusicVolume(), s.SfxVolume());
    }
    parent->ChangeState<WaitForContinueInstruction>();
}

// Takes down the loading message that LoadDataFromSource put up, since that state has no Exit of
// its own.
void InitializeDataDependentEntities::Exit() {
    if (auto* menu = FindMenu<InitMainMenu>()) menu->DisableLoadSubMenu();
}

}  // namespace game_manager::init
