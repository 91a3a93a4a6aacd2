/*
 * Lets the player page through the kits of the two teams already chosen, using the same panel type
 * as team selection. The buttons call Step, which changes the kit index on the controller and
 * hands it to the preview; the team indexes are read but not changed here. Back returns to the
 * teams, and next enters PreMatch, which sets up the match-day data at that point.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeamsKits.h"

#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeams.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/TeamSelection.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace game_manager::prepare {

void SelectTeamsKits::Initialize() {
    GameManagerState::Initialize();
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    SelectTeamsSubMenu& screen = menu->SelectKitsSubMenu;
    OnClick(screen.CpuControlledTeamInfo.BtnSelectNextTeam, "CpuControlledTeamInfo.BtnSelectNextTeam",
            [this] { Step(true, +1); });
    OnClick(screen.CpuControlledTeamInfo.BtnSelectPrevTeam, "CpuControlledTeamInfo.BtnSelectPrevTeam",
            [this] { Step(true, -1); });
    OnClick(screen.UserControlledTeamInfo.BtnSelectNextTeam, "UserControlledTeamInfo.BtnSelectNextTeam",
            [this] { Step(false, +1); });
    OnClick(screen.UserControlledTeamInfo.BtnSelectPrevTeam, "UserControlledTeamInfo.BtnSelectPrevTeam",
            [this] { Step(false, -1); });
}

void SelectTeamsKits::Step(bool cpuSlot, int step) {
    GameManager& owner = *Owner();
    owner.OnButtonClicked();
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    // The team is a plain copy because it stays fixed here, while the kit is a reference so that
    // OnSelectTeamKit stores the new index in the controller.
    const int team = cpuSlot ? owner.SelectedCpuTeamId : owner.SelectedUserTeamId;
    int& kit = cpuSlot ? owner.SelectedCpuTeamKitId : owner.SelectedUserTeamKitId;
    auto& panel = cpuSlot ? menu->SelectKitsSubMenu.CpuControlledTeamInfo
                          : menu->SelectKitsSubMenu.UserControlledTeamInfo;
    // By now kit holds the new index. For a team without kits the call returns false and the
    // preview is left alone.
    if (OnSelectTeamKit(owner, team, kit, step, panel)) DressPreviewKit(owner, team, kit, cpuSlot);
}

void SelectTeamsKits::Enter() {
    GameManager& owner = *Owner();
    owner.InitializeUtilityMenu(true, true, "Select Kits", [this] {
        Owner()->OnButtonClicked();
        GetMachine<PrepareForMatchMainState>()->ChangeState<SelectTeams>();
    }, [this] {
        Owner()->OnButtonClicked();
        GetMachine<PrepareForMatchMainState>()->ChangeState<PreMatch>();
    });
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    // Repairs a kit index left over from a team with more kits.
    OnSelectTeamKit(owner, owner.SelectedCpuTeamId, owner.SelectedCpuTeamKitId, 0,
                    menu->SelectKitsSubMenu.CpuControlledTeamInfo);
    // A leftover index of 3 with a team of 2 kits becomes 0, while an index of 1 stays, so a
    // choice that still fits is kept.
    OnSelectTeamKit(owner, owner.SelectedUserTeamId, owner.SelectedUserTeamKitId, 0,
                    menu->SelectKitsSubMenu.UserControlledTeamInfo);
    SetSubMenuActive(menu->SelectKitsSubMenu, true);
    ShowCharacterPreview(true);
    ShowNextImage();
}

void SelectTeamsKits::Exit() {
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) SetSubMenuActive(menu->SelectKitsSubMenu, false);
}

}  // namespace game_manager::prepare
