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
    OnClick(screen.CpuControlledTeamInfo.BtnSelectNextTeam, [this] { Step(true, +1); });
    OnClick(screen.CpuControlledTeamInfo.BtnSelectPrevTeam, [this] { Step(true, -1); });
    OnClick(screen.UserControlledTeamInfo.BtnSelectNextTeam, [this] { Step(false, +1); });
    OnClick(screen.UserControlledTeamInfo.BtnSelectPrevTeam, [this] { Step(false, -1); });
}

void SelectTeamsKits::Step(bool cpuSlot, int step) {
    GameManager& owner = *Owner();
    owner.OnButtonClicked();
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    const int team = cpuSlot ? owner.SelectedCpuTeamId : owner.SelectedUserTeamId;
    int& kit = cpuSlot ? owner.SelectedCpuTeamKitId : owner.SelectedUserTeamKitId;
    auto& panel =
        cpuSlot ? menu->SelectKitsSubMenu.CpuControlledTeamInfo : menu->SelectKitsSubMenu.UserControlledTeamInfo;
    if (!OnSelectTeamKit(owner, team, kit, step, panel)) return;
    DressPreviewKit(owner, team, kit, cpuSlot);
    // Stepping onto the other side's kit: the computer's goes on past it, the way its own
    // arrow went or forwards when the player's kit moved.
    if (StepCpuKitOffUserKit(owner, cpuSlot ? step : +1)) ShowCpuKit(owner, *menu);
}

void SelectTeamsKits::ShowCpuKit(GameManager& owner, PrepareForMatchMainMenu& menu) {
    if (OnSelectTeamKit(owner, owner.SelectedCpuTeamId, owner.SelectedCpuTeamKitId, 0,
                        menu.SelectKitsSubMenu.CpuControlledTeamInfo))
        DressPreviewKit(owner, owner.SelectedCpuTeamId, owner.SelectedCpuTeamKitId, true);
}

void SelectTeamsKits::Enter() {
    GameManager& owner = *Owner();
    owner.InitializeUtilityMenu(
        true, true, "Select Kits",
        [this] {
            Owner()->OnButtonClicked();
            GetMachine<PrepareForMatchMainState>()->ChangeState<SelectTeams>();
        },
        [this] {
            Owner()->OnButtonClicked();
            GetMachine<PrepareForMatchMainState>()->ChangeState<PreMatch>();
        });
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    if (!menu) return;
    // Repairs a kit index left over from a team with more kits.
    OnSelectTeamKit(owner, owner.SelectedCpuTeamId, owner.SelectedCpuTeamKitId, 0,
                    menu->SelectKitsSubMenu.CpuControlledTeamInfo);
    OnSelectTeamKit(owner, owner.SelectedUserTeamId, owner.SelectedUserTeamKitId, 0,
                    menu->SelectKitsSubMenu.UserControlledTeamInfo);
    StepCpuKitOffUserKit(owner);
    // Each footballer wears the kit its card shows from the start: team selection dressed
    // them in their teams' usual kits, which need not be the chosen ones.
    ShowCpuKit(owner, *menu);
    DressPreviewKit(owner, owner.SelectedUserTeamId, owner.SelectedUserTeamKitId, false);
    SetSubMenuActive(menu->SelectKitsSubMenu, true);
    ShowCharacterPreview(true);
    ShowNextImage();
}

// The preview footballers belong to the selection screens: whichever way this one is
// left, they go with it (the team screen shows them again).
void SelectTeamsKits::Exit() {
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) SetSubMenuActive(menu->SelectKitsSubMenu, false);
    ShowCharacterPreview(false);
}

}  // namespace game_manager::prepare
