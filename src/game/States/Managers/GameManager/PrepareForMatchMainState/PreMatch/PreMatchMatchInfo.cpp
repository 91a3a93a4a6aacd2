/*
 * Shows the summary of the coming match and branches from it. Match settings and team management
 * are siblings, reached by changing state on PreMatch; going back changes the machine around
 * PreMatch, and going on to the match changes the top machine. Enter fills the screen afresh from
 * the match-day records, so a half length or difficulty changed on the settings screen shows on
 * return.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchMatchInfo.h"

#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchMatchSettings.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchTeamManagement.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeamsKits.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/Utilities/EnumNames.h"

namespace game_manager::prepare {

namespace {
PreMatchMatchInfoSubMenu* Screen() {
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    return menu ? &menu->PreMatchSubMenu.PreMatchMatchInfoSubMenu : nullptr;
}
}  // namespace

void PreMatchMatchInfo::Initialize() {
    GameManagerState::Initialize();
    PreMatchMatchInfoSubMenu* screen = Screen();
    if (!screen) return;
    OnClick(screen->BtnMatchSettings, [this] {
        Owner()->OnButtonClicked();
        GetMachine<PreMatch>()->ChangeState<PreMatchMatchSettings>();
    });
    OnClick(screen->BtnTeamManagement, [this] {
        Owner()->OnButtonClicked();
        GetMachine<PreMatch>()->ChangeState<PreMatchTeamManagement>();
    });
}

void PreMatchMatchInfo::Enter() {
    GameManager& owner = *Owner();
    // Set on every entry, because the match settings screen puts its own title and back action
    // there. It also comes before the check on the records, so the back action is set even when
    // one of them is missing.
    owner.InitializeUtilityMenu(
        true, true, "Pre-Match",
        [this] {
            Owner()->OnButtonClicked();
            // Back goes to kit selection, one level up.
            GetMachine<PreMatch>()->GetMachine<PrepareForMatchMainState>()->ChangeState<SelectTeamsKits>();
        },
        [this] {
            Owner()->OnButtonClicked();
            TopMachine()->ChangeState<GameOnMainState>();
        });
    PreMatchMatchInfoSubMenu* screen = Screen();
    // All three records are dereferenced below; if one is missing, the sub-menu is not switched
    // on.
    if (!screen || !owner.MatchDayMatchSettings || !owner.CpuTeamMatchDayTeam || !owner.UserTeamMatchDayTeam) return;
    const MatchSettingsDto& match = *owner.MatchDayMatchSettings;
    screen->Init(ShortestDecimal(match.HalfLength()), std::string(EnumToString(match.MatchDifficulty())),
                 *owner.CpuTeamMatchDayTeam, *owner.UserTeamMatchDayTeam);
    SetSubMenuActive(*screen, true);
}

void PreMatchMatchInfo::Exit() {
    if (PreMatchMatchInfoSubMenu* screen = Screen()) SetSubMenuActive(*screen, false);
}

}  // namespace game_manager::prepare
