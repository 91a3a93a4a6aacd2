#pragma once
// The shot a footballer's kick evaluation chose: flight time, kick power (the ball's
// horizontal speed), type, from where and the point in the goal it is aimed at. Every
// evaluation overwrites it with Init.

#include <string>

#include "engine/core/Math.h"
#include "game/Utilities/Enums.h"

class Player;

class Shot {
public:
    void Init(float ballTimeToTarget, float kickPower, ShotTypesEnum shotTypeEnum, const engine::Vec3& fromPosition,
              const engine::Vec3& toPosition, Player* receiver);

    float BallTimeToTarget() const { return _ballTimeToTarget; }
    void SetBallTimeToTarget(float v) { _ballTimeToTarget = v; }
    float KickPower() const { return _kickPower; }
    void SetKickPower(float v) { _kickPower = v; }
    ShotTypesEnum ShotTypeEnum() const { return _shotTypeEnum; }
    void SetShotTypeEnum(ShotTypesEnum v) { _shotTypeEnum = v; }
    const engine::Vec3& FromPosition() const { return _fromPosition; }
    void SetFromPosition(const engine::Vec3& v) { _fromPosition = v; }
    const engine::Vec3& ToPosition() const { return _toPosition; }
    void SetToPosition(const engine::Vec3& v) { _toPosition = v; }
    Player* Receiver() const { return _receiver; }
    void SetReceiver(Player* v) { _receiver = v; }

    // One line per field, for the log.
    std::string ToString() const;

private:
    float _ballTimeToTarget = 0.0f;
    float _kickPower = 0.0f;
    ShotTypesEnum _shotTypeEnum = ShotTypesEnum::Default;
    engine::Vec3 _fromPosition;
    engine::Vec3 _toPosition;
    Player* _receiver = nullptr;
};
