/*
 * Shows one team's formation, squad and tactics and connects the controls to the caller's
 * handlers, without changing the team itself. TeamManagementWidget::Init sets the name and tabs,
 * then hands the data to the three tab widgets, which fill their texts and build rows from
 * templates. Old rows and old handlers are removed before new ones are added, so Init can be
 * repeated for another team or after a change. Texts, buttons and toggles that are null are
 * skipped.
 */
#include "game/UI/Widgets/TeamManagementWidget.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Formation.h"
#include "game/Managers/FormationManager.h"
#include "game/UI/ImageLookView.h"
#include "game/UI/Widgets/ListRows.h"
#include "game/Utilities/EnumNames.h"

namespace {

// Squad order decides who starts: indices 0 to 10 are the first eleven, 11 and up the substitutes.
constexpr std::size_t kStartingEleven = 11;

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Replaces the button's handlers with `action`, or with none.
void Bind(engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    // Removal comes before the test of `action`, so an empty action leaves the button without a
    // handler instead of keeping the previous one.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(action);
}

// Replaces the toggle's handlers with one that calls `action` when it turns on.
void BindTab(engine::Toggle* toggle, const std::function<void()>& action) {
    if (!toggle) return;
    toggle->onValueChanged.RemoveAllListeners();
    // The lambda holds its own copy of `action`, since the reference parameter is gone by the time
    // the toggle changes. Turning off is ignored, so switching tabs runs just the handler of the
    // newly chosen one.
    toggle->onValueChanged.AddListener([action](bool isOn) {
        if (isOn && action) action();
    });
}

}  // namespace

// The index is checked against the children of the formation's kick-off root before GetPosition is
// asked: with 11 children, 0 to 10 are valid and 11 gives "". A missing manager or formation also
// gives "", so a row can be shown with a blank role.
std::string FormationRole(const ScriptableTeam& team, int index) {
    const FormationManager* manager = FormationManager::Instance();
    const Formation* formation = manager ? manager->GetFormation(team.FormationType()) : nullptr;
    if (!formation || !formation->PositionsKickOffRoot() || index < 0 ||
        index >= formation->PositionsKickOffRoot()->childCount())
        return "";
    return formation->GetPosition(index);
}

// ---------------------------------------------------------------- rows

void FormationItem001::Init(bool isOn, const std::string& formationId, const std::string& formationName,
                            engine::ToggleGroup* toggleGroup, std::function<void(const std::string&)> action) {
    if (_formationId) _formationId->SetText(formationId);
    if (FormationName) FormationName->SetText(formationName);
    if (!ItemToggle) return;
    // The order matters: old handlers go before SetIsOn and the new one is added after SetGroup,
    // so setting up the row's initial state doesn't count as the user choosing a formation.
    ItemToggle->onValueChanged.RemoveAllListeners();
    ItemToggle->SetIsOn(isOn);
    ItemToggle->SetGroup(toggleGroup);
    // The handler captures the text object, not this component, and reads the id when the toggle
    // turns on. Without an id text it uses the formationId given here.
    engine::Text* idText = _formationId;
    ItemToggle->onValueChanged.AddListener([idText, formationId, action](bool on) {
        if (on && action) action(idText ? idText->text() : formationId);
    });
}

// A copied component starts with the pointers of the original, so each one is replaced by its
// counterpart in the clone. A new widget reference needs a line here too, or the clone would go on
// writing to the template's widget.
void FormationItem001::RebindInto(const engine::GameObject& original, engine::GameObject& clone) {
    _formationId = rows::Rebind(original, clone, _formationId);
    FormationName = rows::Rebind(original, clone, FormationName);
    ItemToggle = rows::Rebind(original, clone, ItemToggle);
    Icon = rows::Rebind(original, clone, Icon);
}

void FormationItem001::ShowIcon(const Formation& formation) { ShowFormationIcon(Icon, formation); }

void PlayerItem002::Init(int id, const std::string& kitNumber, const std::string& name, const std::string& role,
                         const std::function<void(PlayerItem002&)>& onClick) {
    if (Id) Id->SetText(std::to_string(id));
    if (KitNumber) KitNumber->SetText(kitNumber);
    if (Name) Name->SetText(name);
    if (Role) Role->SetText(role);
    // A new row starts unpicked, whatever state the template's mark was left in.
    SetShown(CheckMark, false);
    if (!Button) return;
    Button->onClick.RemoveAllListeners();
    // The row outlives no rebuild, so holding it by reference is safe for its handler.
    Button->onClick.AddListener([this, onClick] {
        if (onClick) onClick(*this);
    });
}

void PlayerItem002::RebindInto(const engine::GameObject& original, engine::GameObject& clone) {
    Button = rows::Rebind(original, clone, Button);
    // CheckMark is a plain object and not a component, hence the different helper.
    CheckMark = rows::RebindObject(original, clone, CheckMark);
    Id = rows::Rebind(original, clone, Id);
    Name = rows::Rebind(original, clone, Name);
    KitNumber = rows::Rebind(original, clone, KitNumber);
    Role = rows::Rebind(original, clone, Role);
}

// ---------------------------------------------------------------- tabs

void FormationManagementWidget::ShowCurrentFormation(const Formation& formation) {
    ShowFormationIcon(_currFormationIcon, formation);
    if (_currFormationNameText) _currFormationNameText->SetText(formation.FormationName());
}

void FormationManagementWidget::Init(const ScriptableTeam& teamData, const std::vector<Formation*>& formations,
                                     std::function<void(const std::string&)> onClickFormationItem) {
    // Clearing first makes a repeated Init replace the list instead of adding to it. Past the next
    // check both pointers are non-null, as the dereferences in the loop require.
    rows::DestroyRows(_formationsRoot, _formationItemPrefab);
    if (!_formationsRoot || !_formationItemPrefab) return;
    for (const Formation* formation : formations) {
        if (!formation) continue;
        // If no formation in the list has the team's type, no item is switched on and the current
        // icon and name stay as they were.
        const bool isOn = formation->FormationType() == teamData.FormationType();
        FormationItem001& item = rows::AddRow(*_formationItemPrefab, *_formationsRoot);
        if (isOn) ShowCurrentFormation(*formation);
        item.ShowIcon(*formation);
        // The id is the enumeration's name, such as "FourFourTwo". It is what onClickFormationItem
        // receives, and EnumFromString can turn it back into the value.
        item.Init(isOn, std::string(EnumToString(formation->FormationType())), formation->FormationName(),
                  _formationItemsToggleGroup, onClickFormationItem);
    }
}

void SquadManagementWidget::InitSquadPlayersList(const ScriptableTeam& teamData,
                                                 std::function<void(PlayerItem002&)> onClickPlayerItem) {
    rows::DestroyRows(FirstElevenRoot, _playerItemPrefab);
    rows::DestroyRows(SubstitutesRoot, _playerItemPrefab);
    if (!_playerItemPrefab) return;
    const auto& players = teamData.Players();
    // A squad of 18 puts players 0 to 10 in the first list and 11 to 17 in the second.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const bool starter = i < kStartingEleven;
        engine::GameObject* root = starter ? FirstElevenRoot : SubstitutesRoot;
        // A missing list drops just its own players; the other list is still filled.
        if (!root) continue;
        const PlayerDto& p = players[i];
        // A starter's role comes from the slot he fills, not from his own position: a CM placed at
        // index 1 shows the formation's name for slot 1.
        const std::string role =
            starter ? FormationRole(teamData, static_cast<int>(i)) : std::string(EnumToString(p.PlayerPosition()));
        PlayerItem002& row = rows::AddRow(*_playerItemPrefab, *root);
        row.Init(p.Id(), p.KitNumber(), p.KitName(), role, onClickPlayerItem);
    }
}

void TacticsManagementWidget::Init(const ScriptableTeam& teamData, Action onClickNextAttackTactic,
                                   Action onClickNextDefenceTactic, Action onClickPrevAttackTactic,
                                   Action onClickPrevDefenceTactic) {
    // The four handlers have the same type and arrive as next attack, next defence, previous
    // attack, previous defence, so a swapped argument would still compile.
    Bind(_attackTacticSetting.BtnNextButton, onClickNextAttackTactic);
    Bind(_attackTacticSetting.BtnPrevButton, onClickPrevAttackTactic);
    Bind(_defenceTacticSetting.BtnNextButton, onClickNextDefenceTactic);
    Bind(_defenceTacticSetting.BtnPrevButton, onClickPrevDefenceTactic);
    // The text is written here alone; a press on the buttons just calls its handler, so a changed
    // tactic shows after Init runs again or the caller sets the text.
    if (_attackTacticSetting.TextCurrTactic)
        _attackTacticSetting.TextCurrTactic->SetText(std::string(EnumToString(teamData.AttackType())));
    if (_defenceTacticSetting.TextCurrTactic)
        _defenceTacticSetting.TextCurrTactic->SetText(std::string(EnumToString(teamData.DefenceType())));
}

// ---------------------------------------------------------------- the widget

void TeamManagementWidget::DisableChildren() {
    SetShown(FormationRoot, false);
    SetShown(SquadRoot, false);
    SetShown(TacticsRoot, false);
    // Handlers bound by BindTab ignore a change to off, so this reset runs no tab action.
    for (engine::Toggle* t : {TglFormation, TglSquad, TglTactics})
        if (t) t->SetIsOn(false);
}

void TeamManagementWidget::Init(const ScriptableTeam& teamData, const std::vector<Formation*>& formations,
                                std::function<void(const std::string&)> onClickFormationItem,
                                Action onClickFormationTgl, Action onClickSquadTgl, Action onClickTacticsTgl,
                                Action onClickNextAttackTactic, Action onClickNextDefenceTactic,
                                Action onClickPrevAttackTactic, Action onClickPrevDefenceTactic,
                                std::function<void(PlayerItem002&)> onClickPlayerItem, Action onClickSwapButton) {
    if (_teamName) _teamName->SetText(teamData.Name());
    // Binding leaves the toggles' state alone, so no tab is opened by Init.
    BindTab(TglFormation, onClickFormationTgl);
    BindTab(TglSquad, onClickSquadTgl);
    BindTab(TglTactics, onClickTacticsTgl);
    FormationManagementWidget.Init(teamData, formations, std::move(onClickFormationItem));
    SquadManagementWidget.InitSquadPlayersList(teamData, std::move(onClickPlayerItem));
    Bind(SquadManagementWidget.SwapButton, onClickSwapButton);
    // Every row has just been rebuilt unpicked, so there is nothing to swap yet; showing the
    // button again is up to the caller.
    if (SquadManagementWidget.SwapButton) SquadManagementWidget.SwapButton->gameObject().SetActive(false);
    _tacticsManagementWidget.Init(teamData, std::move(onClickNextAttackTactic), std::move(onClickNextDefenceTactic),
                                  std::move(onClickPrevAttackTactic), std::move(onClickPrevDefenceTactic));
}
