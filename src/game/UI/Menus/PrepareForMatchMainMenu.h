#pragma once
// The screens between the home screen and the match: team selection, kit selection and the
// pre-match screens (match information, match settings, team management).

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/UI/BMenu.h"
#include "game/UI/BSubMenu.h"
#include "game/UI/Widgets/TeamManagementWidget.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine
class ScriptableTeam;

// Team selection and kit selection share this layout: one panel per slot.
class SelectTeamsSubMenu : public BSubMenu {
public:
    class TeamInfo {
    public:
        engine::Button* BtnSelectNextTeam = nullptr;
        engine::Button* BtnSelectPrevTeam = nullptr;
        engine::Image* ImgTeamIcon = nullptr;
        engine::Text* TxtTeamName = nullptr;
        // The kit screen shows only the buttons, the image and the name.
        engine::Text* TxtTeamFormation = nullptr;
        engine::Text* TxtTeamAttack = nullptr;
        engine::Text* TxtTeamDefence = nullptr;
    };

    TeamInfo CpuControlledTeamInfo;
    TeamInfo UserControlledTeamInfo;
};

// One row of the pre-match squad list; a component on the row template so that each
// instantiated row carries its own.
class PlayerItem001 : public engine::CloneableComponent<PlayerItem001> {
public:
    PlayerItem001() = default;
    PlayerItem001(const PlayerItem001&) = default;

    engine::Text* Name = nullptr;
    engine::Text* Role = nullptr;

    void Init(const std::string& name, const std::string& role);
    // Points the references at the widgets of `clone` (a copy of `original`).
    void RebindInto(const engine::GameObject& original, engine::GameObject& clone);
};

class PreMatchMatchInfoSubMenu : public BSubMenu {
public:
    class TeamInfo {
    public:
        engine::Image* _icon = nullptr;
        engine::Text* _teamName = nullptr;
        engine::GameObject* _playerItemsRoot = nullptr;
        PlayerItem001* _playerItemPrefab = nullptr;

        // Name, badge and the first eleven of the squad with their formation roles.
        void Fill(const ScriptableTeam& team);
    };

    engine::Button* BtnMatchSettings = nullptr;
    engine::Button* BtnTeamManagement = nullptr;
    engine::Text* _txtHalfLength = nullptr;
    engine::Text* _txtMatchDifficulty = nullptr;
    TeamInfo _cpuTeamInfo;
    TeamInfo _userTeamInfo;

    // halfLength as shown in "{0}mins".
    void Init(const std::string& halfLength, const std::string& matchDifficulty, const ScriptableTeam& cpuTeamData,
              const ScriptableTeam& userTeamData);
};

class PreMatchMatchSettingsSubMenu : public BSubMenu {
public:
    // Three exclusive choices.
    class SettingsInfo {
    public:
        engine::Toggle* BtnFirst = nullptr;
        engine::Toggle* BtnSecond = nullptr;
        engine::Toggle* BtnThird = nullptr;
    };

    engine::Toggle* ToggleIsRadarOn = nullptr;
    SettingsInfo DifficultySettings;
    SettingsInfo HalfLengthSettings;
};

// Used three times: before the match, in the pause and at half time.
class PreMatchTeamManagementSubMenu : public BSubMenu {
public:
    TeamManagementWidget CpuTeamManagementWidget;
    TeamManagementWidget UserTeamManagementWidget;
};

class PreMatchSubMenu : public BSubMenu {
public:
    ::PreMatchMatchInfoSubMenu PreMatchMatchInfoSubMenu;
    ::PreMatchMatchSettingsSubMenu PreMatchMatchSettingsSubMenu;
    ::PreMatchTeamManagementSubMenu PreMatchTeamManagementSubMenu;

    void DisableAllSubMenus();
};

class PrepareForMatchMainMenu : public engine::Component, public BMenu {
public:
    SelectTeamsSubMenu SelectTeamSubMenu;
    SelectTeamsSubMenu SelectKitsSubMenu;
    ::PreMatchSubMenu PreMatchSubMenu;

    void DisableAllSubMenus();
};
