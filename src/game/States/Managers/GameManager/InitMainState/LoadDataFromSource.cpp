/*
 * Fills the parent's staged fields from the DataManager, or from fallbacks, and moves on in the
 * same call, so start-up goes on even if nothing could be loaded.
 */
#include "game/States/Managers/GameManager/InitMainState/LoadDataFromSource.h"

#include "game/Managers/DataManager.h"
#include "game/States/Managers/GameManager/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/InitMainState/InitializeDataDependentEntities.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager::init {

void LoadDataFromSource::Enter() {
    if (auto* menu = FindMenu<InitMainMenu>()) menu->EnableLoadSubMenu();
    auto* parent = GetMachine<InitMainState>();
    DataManager* data = DataManager::Instance();
    if (!data) {
        engine::Log::Error("LoadDataFromSource: the scene has no DataManager; no team can be chosen");
        parent->TeamsData.clear();
        parent->Settings = Owner()->DefaultSettings;
    } else {
        parent->TeamsData = data->Teams();
        // An empty optional means there are no saved settings to use. The controller still holds
        // the authored defaults here, because the next state is what overwrites them.
        std::optional<SettingsDto> saved = data->GetData<SettingsDto>(Owner()->SettingsSaveFileName);
        parent->Settings = saved ? *saved : Owner()->DefaultSettings;
    }
    parent->ChangeState<InitializeDataDependentEntities>();
}

}  // namespace game_manager::init
