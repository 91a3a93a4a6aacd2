#pragma once
// Lines the team up for a throw-in: the side's thrower stands where the ball went out,
// facing into the pitch, and everybody else takes the home spots of the moment, pushed up
// when the throw is ours and dropped back when it is theirs.

#include "engine/core/Math.h"
#include "game/States/Entities/Team/TeamState.h"

namespace team::throw_in {

class PrepareForThrowIn : public TeamState {
public:
    void Enter() override;
    void Execute() override;

    float _waitTime = 0.1f;
    engine::Vec3 _normalizedBallPosition;
    engine::Vec3 _rotationVector;
    TeamPlayer* _teamPlayer = nullptr;

private:
    void PlaceThrower();
    // Every outfield footballer but the thrower turns to the ball and stands on its home
    // spot of the moment.
    void PlaceOthers();
};

}  // namespace team::throw_in
