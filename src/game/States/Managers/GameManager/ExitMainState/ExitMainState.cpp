/*
 * Asks the player to confirm quitting. The button handlers are attached in Initialize and not in
 * Enter, where each visit would add them again; Enter and Exit only show and hide the question
 * with its background.
 */
#include "game/States/Managers/GameManager/ExitMainState/ExitMainState.h"

#include "engine/services/AppServices.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/AdsManager.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager {

void ExitMainState::Initialize() {
    GameManagerState::Initialize();
    auto* menu = FindMenu<ExitMainMenu>();
    // FindMenu has already logged the missing menu, and without it there are no buttons to attach
    // to.
    if (!menu) return;
    OnClick(menu->BtnCancelQuit, [this] {
        Owner()->OnButtonClicked();
        TopMachine()->ChangeState<HomeMainState>();
    });
    OnClick(menu->BtnConfirmQuit, [this] { Instance_OnConfirmQuit(); });
}

void ExitMainState::Enter() {
    engine::Log::Info("ExitMainState - Enter");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<ExitMainMenu>();
}

void ExitMainState::Exit() {
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<ExitMainMenu>();
}

void ExitMainState::Instance_OnConfirmQuit() {
    GameManager& owner = *Owner();
    owner.OnButtonClicked();
    // The live sound values go into the settings before the save, or the file would keep the older
    // ones. Without a sound manager the settings are saved as they stand.
    if (SoundManager* sound = SoundManager::Instance())
        owner.DefaultSettings.SetSoundSettings(
            SoundSettingsDto(sound->IsSoundEnabled(), sound->MusicVolume(), sound->SoundVolume()));
    if (DataManager* data = DataManager::Instance()) data->SaveData(owner.DefaultSettings, owner.SettingsSaveFileName);
    engine::AppServices::Quit();
}

}  // namespace game_manager
