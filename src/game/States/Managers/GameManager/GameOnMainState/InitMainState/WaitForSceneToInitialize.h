#pragma once
// The match sets its teams up; once both are ready it waits for the go signal, and so
// does this machine, on the tap screen.

#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on::init {

class WaitForSceneToInitialize : public GameOnState {
public:
    void Enter() override;
    void Exit() override;

    void Instance_OnEnterWaitForMatchOnInstruction();

private:
    MatchManager* _subscribed = nullptr;
};

}  // namespace game_manager::game_on::init
