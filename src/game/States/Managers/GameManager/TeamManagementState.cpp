/*
 * Fills and drives the two team widgets of the team-management screen. PrepareScreen sets up the
 * utility menu, gives the computer's widget empty callbacks and the player's widget live ones, and
 * opens both on the squad page. Changes go straight into UserTeamMatchDayTeam, after which the
 * player's widget is usually rebuilt from it by RefreshUserWidget; a formation change updates just
 * the formation display. The two picked rows are raw pointers into the current squad lists, so
 * every rebuild has to clear them.
 */
#include "game/States/Managers/GameManager/TeamManagementState.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "game/Data/PlayerDto.h"
#include "game/Entities/Formation.h"
#include "game/Managers/FormationManager.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/Utilities/EnumNames.h"

namespace game_manager {

namespace {
// Without a formation manager the widgets get an empty list.
std::vector<Formation*> FormationList() {
    const FormationManager* formations = FormationManager::Instance();
    return formations ? formations->Formations() : std::vector<Formation*>{};
}

void SetChecked(PlayerItem002* item, bool checked) {
    if (item) SetObjectActive(item->CheckMark, checked);
}

// A row's footballer is identified by the number in its id text, and the whole text must be that
// number: "12" gives 12, while "12a", an empty text or a number too large for int gives nothing. A
// null row also gives nothing, so an unset pick can be passed in.
std::optional<int> IdOf(const PlayerItem002* item) {
    if (!item || !item->Id) return std::nullopt;
    const std::string& text = item->Id->text();
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// The next (step +1) or previous (step -1) value of a three-valued enumeration, around
// the ends.
template <class E>
E StepEnum(E value, int step) {
    // Adding count keeps the left side from going negative, since the remainder in C++ takes the
    // sign of the dividend. With three values, 0 stepped by -1 gives 2 % 3 = 2, and 2 stepped by
    // +1 gives 6 % 3 = 0. This relies on the enumerators being numbered from 0 without gaps.
    const int count = static_cast<int>(EnumCount<E>());
    return static_cast<E>((static_cast<int>(value) + step + count) % count);
}

void ShowSquadPage(TeamManagementWidget& widget) {
    if (widget.TglSquad) widget.TglSquad->SetIsOn(true);
    SetObjectActive(widget.SquadRoot, true);
}
}  // namespace

// The buttons of the widget click first, as every button does; its tab and formation
// toggles do not.
std::function<void()> TeamManagementState::Clicked(std::function<void()> action) {
    // The action is moved into the returned function, which is called later from the widget; this
    // state must still exist then.
    return [this, action = std::move(action)] {
        Owner()->OnButtonClicked();
        action();
    };
}

TeamManagementWidget* TeamManagementState::UserWidget() const {
    PreMatchTeamManagementSubMenu* screen = Screen();
    return screen ? &screen->UserTeamManagementWidget : nullptr;
}

bool TeamManagementState::PrepareScreen() {
    GameManager& owner = *Owner();
    owner.InitializeUtilityMenu(true, false, "Team Management",
                                [this] {
                                    Owner()->OnButtonClicked();
                                    OnClickBack();
                                },
                                {});
    PreMatchTeamManagementSubMenu* screen = Screen();
    // Checked only after the utility menu is set up, so the back button is there even when there
    // is nothing to show.
    if (!screen || !owner.CpuTeamMatchDayTeam || !owner.UserTeamMatchDayTeam) return false;
    screen->CpuTeamManagementWidget.DisableChildren();
    screen->UserTeamManagementWidget.DisableChildren();
    // The empty callbacks are what make the computer's team read-only: its widget shows the data
    // but has nothing to call.
    screen->CpuTeamManagementWidget.Init(*owner.CpuTeamMatchDayTeam, FormationList(), {}, {}, {}, {}, {}, {}, {}, {},
                                         {}, {});
    RefreshUserWidget();
    ShowSquadPage(screen->CpuTeamManagementWidget);
    ShowSquadPage(screen->UserTeamManagementWidget);
    return true;
}

void TeamManagementState::SetScreenShown(bool shown) {
    if (PreMatchTeamManagementSubMenu* screen = Screen()) SetSubMenuActive(*screen, shown);
}

void TeamManagementState::RefreshUserWidget() {
    TeamManagementWidget* widget = UserWidget();
    const auto& team = Owner()->UserTeamMatchDayTeam;
    if (!widget || !team) return;
    // The squad lists are rebuilt, so the rows picked before are gone.
    _firstSelectedHomeTeamPlayer = nullptr;
    _secondSelectedHomeTeamPlayer = nullptr;
    // Both picks are cleared before Init, so no pointer to an old row is left while the new lists
    // are built.
    widget->Init(
        *team, FormationList(), [this](const std::string& name) { OnSelectUserTeamFormation(name); },
        [this] { OnClickTab(Page::Formation); }, [this] { OnClickTab(Page::Squad); },
        [this] { OnClickTab(Page::Tactics); }, Clicked([this] { StepAttackTactic(+1); }),
        Clicked([this] { StepDefenceTactic(+1); }), Clicked([this] { StepAttackTactic(-1); }),
        Clicked([this] { StepDefenceTactic(-1); }),
        [this](PlayerItem002& item) {
            // The click is made here by hand because Clicked wraps only actions without a
            // parameter, and this one needs the row.
            Owner()->OnButtonClicked();
            OnSelectHomeTeamPlayer(item);
        },
        Clicked([this] { OnClickSwapHomeTeamPlayers(); }));
}

void TeamManagementState::OnClickTab(Page page) {
    // Rebuilding first also drops the picks, so a half-made swap does not survive a change of tab.
    RefreshUserWidget();
    TeamManagementWidget* widget = UserWidget();
    if (!widget) return;
    // Exactly one of the three pages is switched on, whichever was showing before.
    SetObjectActive(widget->FormationRoot, page == Page::Formation);
    SetObjectActive(widget->SquadRoot, page == Page::Squad);
    SetObjectActive(widget->TacticsRoot, page == Page::Tactics);
}

void TeamManagementState::OnSelectUserTeamFormation(const std::string& name) {
    const auto& team = Owner()->UserTeamMatchDayTeam;
    // The formation arrives as its name and is turned back into the enumeration; an unknown name
    // is logged and leaves the team unchanged.
    std::optional<FormationTypeEnum> type = EnumFromString<FormationTypeEnum>(name);
    if (!team || !type) {
        engine::Log::Error("Team management: no formation named '" + name + "'");
        return;
    }
    team->SetFormationType(*type);
    const FormationManager* formations = FormationManager::Instance();
    const Formation* formation = formations ? formations->GetFormation(*type) : nullptr;
    // Just the formation display is updated, not the whole widget, so the squad rows and the picks
    // pointing at them stay valid. The new type is already stored on the team even if no formation
    // object is found for it.
    if (formation && UserWidget()) UserWidget()->FormationManagementWidget.ShowCurrentFormation(*formation);
}

void TeamManagementState::StepAttackTactic(int step) {
    if (const auto& team = Owner()->UserTeamMatchDayTeam) team->SetAttackType(StepEnum(team->AttackType(), step));
    // The rebuild shows the new tactic, and also clears the picked rows.
    RefreshUserWidget();
}

void TeamManagementState::StepDefenceTactic(int step) {
    if (const auto& team = Owner()->UserTeamMatchDayTeam) team->SetDefenceType(StepEnum(team->DefenceType(), step));
    RefreshUserWidget();
}

void TeamManagementState::OnSelectHomeTeamPlayer(PlayerItem002& item) {
    if (!_firstSelectedHomeTeamPlayer) {
        _firstSelectedHomeTeamPlayer = &item;
        SetChecked(&item, true);
    } else if (_firstSelectedHomeTeamPlayer == &item) {
        SetChecked(&item, false);
        _firstSelectedHomeTeamPlayer = nullptr;
    } else if (!_secondSelectedHomeTeamPlayer) {
        _secondSelectedHomeTeamPlayer = &item;
        SetChecked(&item, true);
    } else {
        // Both places are taken and the first pick stays. Clicking the second pick again only
        // clears it, while another row takes its place: with A and B picked, clicking C leaves A
        // and C.
        SetChecked(_secondSelectedHomeTeamPlayer, false);
        if (_secondSelectedHomeTeamPlayer == &item) {
            _secondSelectedHomeTeamPlayer = nullptr;
        } else {
            _secondSelectedHomeTeamPlayer = &item;
            SetChecked(&item, true);
        }
    }
    // Runs after each of the cases above, so the button follows the picks: visible while both are
    // set, hidden otherwise.
    ShowSwapButton();
}

void TeamManagementState::ShowSwapButton() {
    TeamManagementWidget* widget = UserWidget();
    if (!widget || !widget->SquadManagementWidget.SwapButton) return;
    widget->SquadManagementWidget.SwapButton->gameObject().SetActive(_firstSelectedHomeTeamPlayer &&
                                                                     _secondSelectedHomeTeamPlayer);
}

void TeamManagementState::OnClickSwapHomeTeamPlayers() {
    const auto& team = Owner()->UserTeamMatchDayTeam;
    // The ids must be read before the refresh at the end, which rebuilds the rows these pointers
    // refer to.
    const std::optional<int> firstId = IdOf(_firstSelectedHomeTeamPlayer);
    const std::optional<int> secondId = IdOf(_secondSelectedHomeTeamPlayer);
    if (team && firstId && secondId) {
        // A reference to the team's own list, so the exchange below changes the order the team
        // keeps.
        std::vector<PlayerDto>& squad = team->Players();
        auto byId = [&squad](int id) {
            return std::find_if(squad.begin(), squad.end(), [id](const PlayerDto& p) { return p.Id() == id; });
        };
        auto first = byId(*firstId);
        auto second = byId(*secondId);
        // Both footballers must be found before anything is written; otherwise the squad keeps its
        // order.
        if (first != squad.end() && second != squad.end()) {
            // The copy is needed because the next assignment overwrites the first entry. A squad
            // of ids 7, 9, 4 with 7 and 4 picked becomes 4, 9, 7: whole records trade places and
            // the others do not move.
            const PlayerDto copy(*first);
            *first = *second;
            *second = copy;
        }
    }
    // Runs whether or not a swap took place: the rows are rebuilt in the current squad order and
    // both picks are cleared.
    RefreshUserWidget();
}

}  // namespace game_manager
