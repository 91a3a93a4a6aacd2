#pragma once
// The team-management screen's two widgets (one per team), each with three tabs: the
// formation, the squad and the tactics. A widget only shows a team and hands the player's
// actions to the handlers it is given; the calling state changes the team. The read-only
// widget of the computer's team is given no handlers.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine
class Formation;
class ScriptableTeam;

// The name of position `index` of the team's formation as the formation manager holds it
// ("GK", "LB", ...); "" when there is no such formation or position.
std::string FormationRole(const ScriptableTeam& team, int index);

// One choosable formation; a component on the item template.
class FormationItem001 : public engine::CloneableComponent<FormationItem001> {
public:
    FormationItem001() = default;
    FormationItem001(const FormationItem001&) = default;

    engine::Text* _formationId = nullptr;
    engine::Text* FormationName = nullptr;
    engine::Toggle* ItemToggle = nullptr;

    // Sets the texts and the toggle (calling nothing), joins the group, then calls action
    // with the id text whenever the toggle turns on.
    void Init(bool isOn, const std::string& formationId, const std::string& formationName,
              engine::ToggleGroup* toggleGroup, std::function<void(const std::string&)> action);
    // Points the references at the widgets of `clone` (a copy of `original`).
    void RebindInto(const engine::GameObject& original, engine::GameObject& clone);

    // A small diagram of the formation beside its name; optional in the template.
    engine::Image* Icon = nullptr;
    // Draws the diagram of `formation` on Icon (when there is one).
    void ShowIcon(const Formation& formation);
};

// One footballer row of the squad lists; a component on the row template.
class PlayerItem002 : public engine::CloneableComponent<PlayerItem002> {
public:
    PlayerItem002() = default;
    PlayerItem002(const PlayerItem002&) = default;

    engine::Button* Button = nullptr;
    // The child named "CheckMark", shown while the row is picked.
    engine::GameObject* CheckMark = nullptr;
    engine::Text* Id = nullptr;
    engine::Text* Name = nullptr;
    engine::Text* KitNumber = nullptr;
    engine::Text* Role = nullptr;

    // Fills the texts, hides the check mark and makes the row's button call onClick with
    // this row (nothing when onClick is empty).
    void Init(int id, const std::string& kitNumber, const std::string& name, const std::string& role,
              const std::function<void(PlayerItem002&)>& onClick);
    void RebindInto(const engine::GameObject& original, engine::GameObject& clone);
};

class FormationManagementWidget {
public:
    FormationItem001* _formationItemPrefab = nullptr;
    engine::Image* _currFormationIcon = nullptr;
    engine::Text* _currFormationNameText = nullptr;
    engine::ToggleGroup* _formationItemsToggleGroup = nullptr;
    engine::GameObject* _formationsRoot = nullptr;

    void Init(const ScriptableTeam& teamData, const std::vector<Formation*>& formations,
              std::function<void(const std::string&)> onClickFormationItem);
    // The formation shown as current (after the player picks another).
    void ShowCurrentFormation(const Formation& formation);
};

class SquadManagementWidget {
public:
    PlayerItem002* _playerItemPrefab = nullptr;
    engine::Button* SwapButton = nullptr;
    engine::GameObject* FirstElevenRoot = nullptr;
    engine::GameObject* SubstitutesRoot = nullptr;

    // Rebuilds both lists from the squad: the first eleven with their formation roles, the
    // rest with their natural positions; no row is picked afterwards.
    void InitSquadPlayersList(const ScriptableTeam& teamData, std::function<void(PlayerItem002&)> onClickPlayerItem);
};

class TacticSetting {
public:
    engine::Button* BtnPrevButton = nullptr;
    engine::Button* BtnNextButton = nullptr;
    engine::Text* TextCurrTactic = nullptr;
};

class TacticsManagementWidget {
public:
    using Action = std::function<void()>;

    TacticSetting _attackTacticSetting;
    TacticSetting _defenceTacticSetting;

    void Init(const ScriptableTeam& teamData, Action onClickNextAttackTactic, Action onClickNextDefenceTactic,
              Action onClickPrevAttackTactic, Action onClickPrevDefenceTactic);
};

class TeamManagementWidget {
public:
    using Action = std::function<void()>;

    engine::Toggle* TglFormation = nullptr;
    engine::Toggle* TglSquad = nullptr;
    engine::Toggle* TglTactics = nullptr;
    engine::Text* _teamName = nullptr;
    engine::GameObject* FormationRoot = nullptr;
    engine::GameObject* SquadRoot = nullptr;
    engine::GameObject* TacticsRoot = nullptr;
    ::FormationManagementWidget FormationManagementWidget;
    ::SquadManagementWidget SquadManagementWidget;
    TacticsManagementWidget _tacticsManagementWidget;

    // Hides the three tab pages and switches the three tab toggles off.
    void DisableChildren();

    // Every handler may be empty (the read-only widget gets none).
    void Init(const ScriptableTeam& teamData, const std::vector<Formation*>& formations,
              std::function<void(const std::string&)> onClickFormationItem, Action onClickFormationTgl,
              Action onClickSquadTgl, Action onClickTacticsTgl, Action onClickNextAttackTactic,
              Action onClickNextDefenceTactic, Action onClickPrevAttackTactic, Action onClickPrevDefenceTactic,
              std::function<void(PlayerItem002&)> onClickPlayerItem, Action onClickSwapButton);
};
