#pragma once
// The pass a footballer's kick evaluation chose: when the ball arrives, how hard it is kicked,
// what kind of pass, from where to where and for whom. Every evaluation overwrites it with
// Init, so it only means something right after the evaluation that filled it.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/Utilities/Enums.h"

class Player;

class Pass {
public:
    void Init(float ballTimeToTarget, float kickPower, PassTypesEnum passTypesEnum, const engine::Vec3& fromPosition,
              const engine::Vec3& toPosition, Player* receiver);

    float BallTimeToTarget() const { return _ballTimeToTarget; }
    void SetBallTimeToTarget(float v) { _ballTimeToTarget = v; }
    float KickPower() const { return _kickPower; }
    void SetKickPower(float v) { _kickPower = v; }
    PassTypesEnum PassType() const { return _passType; }
    void SetPassType(PassTypesEnum v) { _passType = v; }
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
    PassTypesEnum _passType = PassTypesEnum::Long;
    engine::Vec3 _fromPosition;
    engine::Vec3 _toPosition;
    Player* _receiver = nullptr;
};

// The debug text of a pass or shot record; `typeLabel` names the third field ("PassType").
std::string KickRecordText(float ballTimeToTarget, float kickPower, std::string_view typeLabel,
                           std::string_view typeName, const engine::Vec3& fromPosition, const engine::Vec3& toPosition,
                           const Player* receiver);
