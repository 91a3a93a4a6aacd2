/*
 * Steps the computer's and the player's team through the shared team list, keeping both indices on
 * the GameManager so that later screens read the same choice. Initialize ties the four arrows to
 * Step, which moves one index, refills that slot's panel and dresses its preview character again.
 * Enter redraws both slots from the stored indices and sets up the utility menu that leads back
 * home or on to the kits. Exit hides the sub-menu and the preview.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeams.h"

#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeamsKits.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/TeamSelection.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace game_manager::prepare {

void SelectTeams::Initialize() {
    GameManagerState::Initialize();
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    SelectTeamsSubMenu& screen = menu->SelectTeamSubMenu;
    OnClick(screen.CpuControlledTeamInfo.BtnSelectNextTeam, [this] { Step(true, +1); });
    OnClick(screen.CpuControlledTeamInfo.BtnSelectPrevTeam, [this] { Step(true, -1); });
    OnClick(screen.UserControlledTeamInfo.BtnSelectNextTeam, [this] { Step(false, +1); });
    OnClick(screen.UserControlledTeamInfo.BtnSelectPrevTeam, [this] { Step(false, -1); });
}

void SelectTeams::Step(bool cpuSlot, int step) {
    GameManager& owner = *Owner();
    owner.OnButtonClicked();
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    // A reference, so the stepping inside OnSelectTeam writes straight into the GameManager's
    // selection.
    int& index = cpuSlot ? owner.SelectedCpuTeamId : owner.SelectedUserTeamId;
    auto& panel =
        cpuSlot ? menu->SelectTeamSubMenu.CpuControlledTeamInfo : menu->SelectTeamSubMenu.UserControlledTeamInfo;
    if (OnSelectTeam(owner, index, step, panel)) DressPreviewCharacter(owner, index, cpuSlot);
}

void SelectTeams::Enter() {
    GameManager& owner = *Owner();
    owner.InitializeUtilityMenu(
        true, true, "Select Teams",
        [this] {
            Owner()->OnButtonClicked();
            // The home screen is a state of the top machine, while the kit screen is a sibling
            // inside PrepareForMatchMainState, so the two buttons change state on different
            // machines.
            TopMachine()->ChangeState<HomeMainState>();
        },
        [this] {
            Owner()->OnButtonClicked();
            GetMachine<PrepareForMatchMainState>()->ChangeState<SelectTeamsKits>();
        });
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    // A step of 0 keeps the choice but pulls an index outside the list back into it, before the
    // dressing below uses it.
    OnSelectTeam(owner, owner.SelectedCpuTeamId, 0, menu->SelectTeamSubMenu.CpuControlledTeamInfo);
    OnSelectTeam(owner, owner.SelectedUserTeamId, 0, menu->SelectTeamSubMenu.UserControlledTeamInfo);
    SetSubMenuActive(menu->SelectTeamSubMenu, true);
    ShowCharacterPreview(true);
    ShowNextImage();
    DressPreviewCharacter(owner, owner.SelectedCpuTeamId, true);
    DressPreviewCharacter(owner, owner.SelectedUserTeamId, false);
}

// The preview footballers belong to the selection screens: back to the home screen (by
// the button or Escape) they must not stay over it; the kit screen shows them again.
void SelectTeams::Exit() {
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) SetSubMenuActive(menu->SelectTeamSubMenu, false);
    ShowCharacterPreview(false);
}

}  // namespace game_manager::prepare
