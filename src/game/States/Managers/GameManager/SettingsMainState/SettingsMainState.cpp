/*
 * Binds the settings controls to DefaultSettings on the GameManager, which is edited in place
 * while the screen is open. Initialize attaches the callbacks, each of which writes its value into
 * that record; the sound callbacks also pass it to the sound manager. Enter goes the other way and
 * sets the controls from the current values before enabling the menus. Exit hands the whole record
 * to the data manager, so there is no separate confirm or cancel step.
 */
#include "game/States/Managers/GameManager/SettingsMainState/SettingsMainState.h"

#include "game/Managers/DataManager.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/UtilityMainMenu.h"

namespace game_manager {

void SettingsMainState::Initialize() {
    GameManagerState::Initialize();
    SettingsMainMenu* menu = FindMenu<SettingsMainMenu>();
    if (!menu) return;
    AttachDifficulty(menu->BtnDifficultyEasy, MatchDifficultyEnum::Easy);
    AttachDifficulty(menu->BtnDifficultyHard, MatchDifficultyEnum::Hard);
    AttachDifficulty(menu->BtnDifficultyNormal, MatchDifficultyEnum::Normal);
    AttachHalfLength(menu->BtnHalfLengthFiveMins, 5.0f);
    AttachHalfLength(menu->BtnHalfLengthFourMins, 4.0f);
    AttachHalfLength(menu->BtnHalfLengthThreeMins, 3.0f);
    // A plain switch rather than one of a group, so turning it off is stored as well as turning it
    // on.
    OnValueChanged(menu->ToggleRadar, [this](bool on) {
        Owner()->OnButtonClicked();
        Owner()->DefaultSettings.MatchSettings().SetIsRadarOn(on);
    });
    AttachSound(*menu);
}

// The groups act as radio groups: only the toggle that turns on does anything.
void SettingsMainState::AttachDifficulty(engine::Toggle* toggle, MatchDifficultyEnum level) {
    // The level is captured by value because the callback runs long after this method has
    // returned.
    OnValueChanged(toggle, [this, level](bool on) {
        if (!on) return;
        Owner()->OnButtonClicked();
        Owner()->DefaultSettings.MatchSettings().SetMatchDifficulty(level);
    });
}

void SettingsMainState::AttachHalfLength(engine::Toggle* toggle, float minutes) {
    OnValueChanged(toggle, [this, minutes](bool on) {
        if (!on) return;
        Owner()->OnButtonClicked();
        Owner()->DefaultSettings.MatchSettings().SetHalfLength(minutes);
    });
}

// The sound manager applies the switch and the volumes to the playing sounds at once, so
// the player hears the change while still on this screen.
void SettingsMainState::AttachSound(SettingsMainMenu& menu) {
    // The sliders store and apply their value without the click sound that the toggles make.
    OnValueChanged(menu.SliderMusicVolume, [this](float value) {
        Owner()->DefaultSettings.SoundSettings().SetMusicVolume(value);
        if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(value);
    });
    OnValueChanged(menu.SliderSoundVolume, [this](float value) {
        Owner()->DefaultSettings.SoundSettings().SetSfxVolume(value);
        if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundVolume(value);
    });
    // The menu is captured by reference for the call that enables or disables the sliders, so it
    // must outlive this callback.
    OnValueChanged(menu.ToggleSounds, [this, &menu](bool on) {
        Owner()->OnButtonClicked();
        Owner()->DefaultSettings.SoundSettings().SetIsSoundOn(on);
        if (SoundManager* sound = SoundManager::Instance()) sound->SetIsSoundEnabled(on);
        ShowVolumesUsable(menu, on);
    });
}

void SettingsMainState::ShowVolumesUsable(SettingsMainMenu& menu, bool usable) {
    for (engine::Slider* slider : {menu.SliderMusicVolume, menu.SliderSoundVolume})
        if (slider) slider->SetInteractable(usable);
}

void SettingsMainState::ShowLiveValues(SettingsMainMenu& menu) {
    const MatchSettingsDto& match = Owner()->DefaultSettings.MatchSettings();
    const MatchDifficultyEnum level = match.MatchDifficulty();
    // Each toggle is paired with whether it matches the stored level, so at most one of the three
    // is marked as chosen.
    ShowChoice({{menu.BtnDifficultyEasy, level == MatchDifficultyEnum::Easy},
                {menu.BtnDifficultyHard, level == MatchDifficultyEnum::Hard},
                {menu.BtnDifficultyNormal, level == MatchDifficultyEnum::Normal}});
    const float half = match.HalfLength();
    // Exact comparison of floats works here because the toggles store the same literals, and 3, 4
    // and 5 have exact float values. A stored length of 4.5 would match none of the three.
    ShowChoice({{menu.BtnHalfLengthFiveMins, half == 5.0f},
                {menu.BtnHalfLengthFourMins, half == 4.0f},
                {menu.BtnHalfLengthThreeMins, half == 3.0f}});
    // The sound controls show what is playing: the sound manager's values.
    const SoundSettingsDto& saved = Owner()->DefaultSettings.SoundSettings();
    // Without a sound manager the controls fall back to the saved settings.
    SoundManager* sound = SoundManager::Instance();
    if (menu.SliderMusicVolume) menu.SliderMusicVolume->SetValue(sound ? sound->MusicVolume() : saved.MusicVolume());
    if (menu.SliderSoundVolume) menu.SliderSoundVolume->SetValue(sound ? sound->SoundVolume() : saved.SfxVolume());
    const bool soundOn = sound ? sound->IsSoundEnabled() : saved.IsSoundOn();
    if (menu.ToggleSounds) menu.ToggleSounds->SetIsOn(soundOn);
    // Uses the same value as the toggle above, so the sliders' enabled state agrees with the
    // switch as soon as the screen opens.
    ShowVolumesUsable(menu, soundOn);
    if (menu.ToggleRadar) menu.ToggleRadar->SetIsOn(match.IsRadarOn());
}

void SettingsMainState::Enter() {
    // The controls are filled before the menus are enabled below, so the screen appears with the
    // current values.
    if (SettingsMainMenu* menu = FindMenu<SettingsMainMenu>()) ShowLiveValues(*menu);
    Owner()->InitializeUtilityMenu(true, false, "Settings",
                                   [this] {
                                       Owner()->OnButtonClicked();
                                       // Returns to the state that was active before instead of a
                                       // fixed one, so this screen need not know where it was
                                       // opened from.
                                       TopMachine()->GoToPreviousState();
                                   },
                                   {});
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<SettingsMainMenu>();
    EnableMenu<UtilityMainMenu>();
}

void SettingsMainState::Exit() {
    // Always written, changed or not: leaving the screen is the save point.
    if (DataManager* data = DataManager::Instance())
        data->SaveData(Owner()->DefaultSettings, Owner()->SettingsSaveFileName);
    // The menus are disabled even when there is no data manager and the save above was skipped.
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<SettingsMainMenu>();
    DisableMenu<UtilityMainMenu>();
}

}  // namespace game_manager
