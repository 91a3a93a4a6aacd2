#pragma once
// Lines the team up for a corner kick. The kicking team puts the ball on the corner spot of
// its side, the side's taker one metre behind it, the footballers who go up for corners in
// the box and the rest back at the edge of their own half; the camera turns to the box.

#include <vector>

#include "engine/core/Math.h"
#include "game/States/Entities/Team/TeamState.h"

namespace team::corner_kick {

class PrepareForCornerKick : public TeamState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;

    bool _hasPlacedPlayers = false;
    bool isBallOnLeftSide = false;
    float _waitTime = 0.0f;
    engine::Vec3 _rotationVector;
    TeamPlayer* _teamPlayer = nullptr;
    std::vector<engine::Vec3> cornerKickDefendMeshVertices;
    std::vector<engine::Vec3> cornerKickSupportMeshVertices;

private:
    void PlaceBall();
    void PlaceTaker();
    void PlaceOthers();
    void PointCamera();
};

}  // namespace team::corner_kick
