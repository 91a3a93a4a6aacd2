#pragma once
// The home screen: kick off, settings, the trophy panel and exit. The menu music runs here.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager {

class HomeMainState : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager
