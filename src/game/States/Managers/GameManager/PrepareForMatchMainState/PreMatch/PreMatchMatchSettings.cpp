/*
 * Lets the player change the difficulty, half length and radar of the coming match. Enter sets the
 * toggles from the match-day settings, and each toggle's handler writes straight back to them, so
 * there is no confirm step and Exit has nothing to save. Initialize ties each toggle to its value
 * and Enter compares against the same values, so the two lists must be changed together.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchMatchSettings.h"

#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace game_manager::prepare {

namespace {
PreMatchMatchSettingsSubMenu* Screen() {
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    return menu ? &menu->PreMatchSubMenu.PreMatchMatchSettingsSubMenu : nullptr;
}
}  // namespace

void PreMatchMatchSettings::Initialize() {
    GameManagerState::Initialize();
    PreMatchMatchSettingsSubMenu* screen = Screen();
    if (!screen) return;
    AttachDifficulty(screen->DifficultySettings.BtnFirst, MatchDifficultyEnum::Easy);
    AttachDifficulty(screen->DifficultySettings.BtnSecond, MatchDifficultyEnum::Normal);
    AttachDifficulty(screen->DifficultySettings.BtnThird, MatchDifficultyEnum::Hard);
    AttachHalfLength(screen->HalfLengthSettings.BtnFirst, 3.0f);
    AttachHalfLength(screen->HalfLengthSettings.BtnSecond, 4.0f);
    AttachHalfLength(screen->HalfLengthSettings.BtnThird, 5.0f);
    // Unlike the choices above, both on and off carry a value here, so neither is skipped.
    OnValueChanged(screen->ToggleIsRadarOn, [this](bool on) {
        if (auto& match = Owner()->MatchDayMatchSettings) match->SetIsRadarOn(on);
    });
}

void PreMatchMatchSettings::AttachDifficulty(engine::Toggle* toggle, MatchDifficultyEnum level) {
    OnValueChanged(toggle, [this, level](bool on) {
        // Only the toggle being switched on counts: going from Easy to Hard must store Hard, and
        // an off report from Easy must not write Easy back.
        if (!on) return;
        Owner()->OnButtonClicked();
        if (auto& match = Owner()->MatchDayMatchSettings) match->SetMatchDifficulty(level);
    });
}

void PreMatchMatchSettings::AttachHalfLength(engine::Toggle* toggle, float minutes) {
    OnValueChanged(toggle, [this, minutes](bool on) {
        if (!on) return;
        Owner()->OnButtonClicked();
        // The settings are looked up at the time of the click, not captured, because entering the
        // pre-match screens makes a fresh copy.
        if (auto& match = Owner()->MatchDayMatchSettings) match->SetHalfLength(minutes);
    });
}

void PreMatchMatchSettings::Enter() {
    GameManager& owner = *Owner();
    PreMatchMatchSettingsSubMenu* screen = Screen();
    if (screen && owner.MatchDayMatchSettings) {
        // This is a copy, so the values compared below stay those at entry even if setting a
        // toggle runs a handler that writes to the record.
        const MatchSettingsDto match = *owner.MatchDayMatchSettings;
        const MatchDifficultyEnum level = match.MatchDifficulty();
        ShowChoice({{screen->DifficultySettings.BtnFirst, level == MatchDifficultyEnum::Easy},
                    {screen->DifficultySettings.BtnSecond, level == MatchDifficultyEnum::Normal},
                    {screen->DifficultySettings.BtnThird, level == MatchDifficultyEnum::Hard}});
        const float half = match.HalfLength();
        // Exact comparison works because 3, 4 and 5 have exact float values. A half length of 3.5
        // would match none of them and pass false for all three toggles.
        ShowChoice({{screen->HalfLengthSettings.BtnFirst, half == 3.0f},
                    {screen->HalfLengthSettings.BtnSecond, half == 4.0f},
                    {screen->HalfLengthSettings.BtnThird, half == 5.0f}});
        if (screen->ToggleIsRadarOn) screen->ToggleIsRadarOn->SetIsOn(match.IsRadarOn());
    }
    // There is no way on to the match from here: the second flag is false and its action empty.
    // Back returns to the state that opened this one.
    owner.InitializeUtilityMenu(true, false, "Match Settings",
                                [this] {
                                    Owner()->OnButtonClicked();
                                    GetMachine<PreMatch>()->GoToPreviousState();
                                },
                                {});
    if (screen) SetSubMenuActive(*screen, true);
}

void PreMatchMatchSettings::Exit() {
    if (PreMatchMatchSettingsSubMenu* screen = Screen()) SetSubMenuActive(*screen, false);
}

}  // namespace game_manager::prepare
