#pragma once
// The team-management screen as every state that shows it behaves: before the match, in a
// pause and at half time. The computer's team is shown read-only; the player's team can
// change its formation, its squad order (two picked footballers swap places) and its
// tactics. Each state says only which sub-menu it shows and where its back button leads.

#include <functional>
#include <string>

#include "game/States/Managers/GameManager/GameManagerState.h"

class PlayerItem002;
class PreMatchTeamManagementSubMenu;
class TeamManagementWidget;

namespace game_manager {

class TeamManagementState : public GameManagerState {
public:
    // The footballers picked for a swap; rows of the current squad lists.
    PlayerItem002* _firstSelectedHomeTeamPlayer = nullptr;
    PlayerItem002* _secondSelectedHomeTeamPlayer = nullptr;

    void OnSelectUserTeamFormation(const std::string& name);
    void OnSelectHomeTeamPlayer(PlayerItem002& item);
    void OnClickSwapHomeTeamPlayers();

protected:
    // The sub-menu this state shows; nullptr (and the screen stays empty) when there is none.
    virtual PreMatchTeamManagementSubMenu* Screen() const = 0;
    // The utility menu's back button, after its click sound.
    virtual void OnClickBack() = 0;

    // Everything Enter does before the sub-menu is shown: the utility menu with the back
    // button and the heading, both widgets filled, both on their squad page. False when
    // there is no screen or no team to show in it.
    bool PrepareScreen();
    void SetScreenShown(bool shown);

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

}  // namespace game_manager
