/*
 * Fills the match information screen and hides the sub-menus of the preparation screens. Init
 * writes the two settings texts, then has each team panel rebuild its squad list from a row
 * template, so it can run again with other teams.
 */
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/ScriptableTeam.h"
#include "game/UI/ImageLookView.h"
#include "game/UI/Widgets/ListRows.h"

namespace {

constexpr std::size_t kStartingEleven = 11;

void Hide(BSubMenu& menu) {
    if (menu.Root()) menu.Root()->SetActive(false);
}

}  // namespace

void PlayerItem001::Init(const std::string& name, const std::string& role) {
    if (Name) Name->SetText(name);
    if (Role) Role->SetText(role);
}

void PlayerItem001::RebindInto(const engine::GameObject& original, engine::GameObject& clone) {
    // The copy constructor copies the pointers as they are, so until this runs a cloned row would
    // write into the original's texts.
    Name = rows::Rebind(original, clone, Name);
    Role = rows::Rebind(original, clone, Role);
}

void PreMatchMatchInfoSubMenu::TeamInfo::Fill(const ScriptableTeam& team) {
    if (_teamName) _teamName->SetText(team.Name());
    ShowImageLook(_icon, team.Icon());
    // Old rows go before new ones are added, otherwise a second Fill would append to the first
    // team's list.
    rows::DestroyRows(_playerItemsRoot, _playerItemPrefab);
    if (!_playerItemsRoot || !_playerItemPrefab) return;
    // A squad of 18 gives 11 rows and a squad of 7 gives 7, so the index stays within Players().
    const std::size_t count = std::min(team.Players().size(), kStartingEleven);
    for (std::size_t i = 0; i < count; ++i) {
        PlayerItem001& row = rows::AddRow(*_playerItemPrefab, *_playerItemsRoot);
        // The same index picks the player and the formation role, so squad order decides who is
        // listed in which role.
        row.Init(team.Players()[i].KitName(), FormationRole(team, static_cast<int>(i)));
    }
}

void PreMatchMatchInfoSubMenu::Init(const std::string& halfLength, const std::string& matchDifficulty,
                                    const ScriptableTeam& cpuTeamData, const ScriptableTeam& userTeamData) {
    if (_txtHalfLength) _txtHalfLength->SetText(halfLength + "mins");
    if (_txtMatchDifficulty) _txtMatchDifficulty->SetText(matchDifficulty);
    _cpuTeamInfo.Fill(cpuTeamData);
    _userTeamInfo.Fill(userTeamData);
}

void PreMatchSubMenu::DisableAllSubMenus() {
    Hide(PreMatchMatchInfoSubMenu);
    Hide(PreMatchMatchSettingsSubMenu);
    Hide(PreMatchTeamManagementSubMenu);
}

void PrepareForMatchMainMenu::DisableAllSubMenus() {
    Hide(SelectTeamSubMenu);
    Hide(SelectKitsSubMenu);
    Hide(PreMatchSubMenu);
}
