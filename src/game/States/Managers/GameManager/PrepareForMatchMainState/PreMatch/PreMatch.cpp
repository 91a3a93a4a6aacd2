/*
 * Prepares the match-day data on the controller and hosts the three pre-match child screens. Enter
 * copies the settings and looks up both teams, then enters the child machine, whose first screen
 * reads those values. Moving between the child screens does not run this Enter again, so settings
 * changed in one of them last until the pre-match part is entered anew.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"

#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchMatchInfo.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchMatchSettings.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchTeamManagement.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/TeamSelection.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace game_manager::prepare {

void PreMatch::AddStates() {
    AddState<PreMatchMatchInfo>();
    AddState<PreMatchMatchSettings>();
    AddState<PreMatchTeamManagement>();
    SetInitialState<PreMatchMatchInfo>();
}

void PreMatch::Initialize() {
    GameManagerHState::Initialize();
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) menu->PreMatchSubMenu.DisableAllSubMenus();
}

void PreMatch::Enter() {
    GameManager& owner = *Owner();
    owner.MatchDayMatchSettings = MatchSettingsDto(owner.DefaultSettings.MatchSettings());
    // Gives null for an index outside the list: with 8 teams, both -1 and 8 do, and
    // PreMatchMatchInfo then leaves its sub menu hidden.
    const auto team = [&owner](int index) {
        return index >= 0 && index < static_cast<int>(owner.TeamsData.size())
                   ? owner.TeamsData[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    owner.CpuTeamMatchDayTeam = team(owner.SelectedCpuTeamId);
    owner.UserTeamMatchDayTeam = team(owner.SelectedUserTeamId);
    // Must follow the assignments above, since PreMatchMatchInfo::Enter reads the settings and
    // both teams.
    GameManagerHState::Enter();
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) SetSubMenuActive(menu->PreMatchSubMenu, true);
    ShowCharacterPreview(false);
    ShowPlayImage();
}

void PreMatch::Exit() {
    GameManagerHState::Exit();
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) SetSubMenuActive(menu->PreMatchSubMenu, false);
}

}  // namespace game_manager::prepare
