#pragma once
// Team management before the match: the computer's team shown read-only, the player's
// team with its formation, squad order and tactics to change. Two picked footballers can
// swap places.

#include <functional>
#include <string>

#include "game/States/Managers/GameManager/GameManagerState.h"

class PlayerItem002;
class PreMatchTeamManagementSubMenu;
class TeamManagementWidget;

namespace game_manager::prepare {

class PreMatchTeamManagement : public GameManagerState {
public:
    // The footballers picked for a swap; rows of the current squad lists.
    PlayerItem002* _firstSelectedHomeTeamPlayer = nullptr;
    PlayerItem002* _secondSelectedHomeTeamPlayer = nullptr;

    void Enter() override;
    void Exit() override;

    void OnSelectUserTeamFormation(const std::string& name);
    void OnSelectHomeTeamPlayer(PlayerItem002& item);
    void OnClickSwapHomeTeamPlayers();

private:
    enum class Page { Formation, Squad, Tactics };
    void RefreshUserWidget();
    void OnClickTab(Page page);
    void StepAttackTactic(int step);
    void StepDefenceTactic(int step);
    void ShowSwapButton();
    TeamManagementWidget* UserWidget() const;
    std::function<void()> Clicked(std::function<void()> action);
};

}  // namespace game_manager::prepare
