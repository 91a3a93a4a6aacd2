#pragma once
// Choosing a kit for each of the two teams, each with its previous and next buttons; the
// preview characters wear the chosen kits.

#include "game/States/Managers/GameManager/GameManagerState.h"

class PrepareForMatchMainMenu;

namespace game_manager::prepare {

class SelectTeamsKits : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void Step(bool cpuSlot, int step);
    // The computer's kit on its card and its preview footballer.
    void ShowCpuKit(GameManager& owner, PrepareForMatchMainMenu& menu);
};

}  // namespace game_manager::prepare
