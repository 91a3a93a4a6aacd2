#pragma once
// Team management during a match, in a pause or at half time: the pre-match screen's
// controls and behaviour on a sub-menu of the game-on menu. Nothing else keeps the utility
// menu (the title bar with the back button) on during a match, so this state shows it and
// hides it again. Leaving puts the changes onto the home team on the pitch; game time is
// frozen meanwhile, so they take effect when play goes on.
//
// The state that registers one of these tells it where its sub-menu is (SetScreen).

#include <functional>

#include "game/States/Managers/GameManager/TeamManagementState.h"

namespace game_manager::game_on {

class InMatchTeamManagementState : public TeamManagementState {
public:
    using ScreenFinder = std::function<PreMatchTeamManagementSubMenu*()>;
    void SetScreen(ScreenFinder finder) { _findScreen = std::move(finder); }

    void Enter() override;
    void Exit() override;

protected:
    PreMatchTeamManagementSubMenu* Screen() const override;

private:
    void ApplyChangesToTheHomeTeam() const;

    ScreenFinder _findScreen;
};

}  // namespace game_manager::game_on
