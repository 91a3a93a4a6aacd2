#pragma once
// The team defends a corner: its outfield footballers spread among the places where the
// attackers gather, the goalkeeper stands on its spot, and every footballer is told to
// defend the corner. The defender nearest to where the corner is aimed goes for the ball;
// once the opponent's corner is over, the team defends.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/States/Entities/Team/TeamState.h"

namespace team::corner_kick {

class DefendCornerKick : public TeamState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool _hasMessagedPlayers = false;
    float _waitTime = 0.1f;
    std::vector<engine::Vec3> _oppTeamcornerKickAttackMeshVertices;

private:
    void PlaceDefenders();

    void Instance_OnOppTakeCornerKick();
    void Instance_OnOppPlayerTakeCornerKick(float ballTime, std::optional<engine::Vec3> position, Player* receiver);

    Player* _oppTaker = nullptr;
};

}  // namespace team::corner_kick
