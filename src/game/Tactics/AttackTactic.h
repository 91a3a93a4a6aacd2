#pragma once
// How a team in possession pushes up and how its footballers take risks.

#include "game/Tactics/Tactic.h"
#include "game/Utilities/Enums.h"

class AttackTactic : public Tactic {
public:
    // Every footballer's chance of making a forward run instead of passing.
    float ForwardRunProbability() const { return _forwardRunProbability; }
    void SetForwardRunProbability(float v) { _forwardRunProbability = v; }
    // Every footballer's chance of choosing a long ball over a short one.
    float LongBallProbability() const { return _longBallProbability; }
    void SetLongBallProbability(float v) { _longBallProbability = v; }
    // With ratio k the home spots reach the attacking spots once the ball is a k-th of the
    // pitch length up-field from the own goal.
    float PushAheadRatio() const { return _pushAheadRatio; }
    void SetPushAheadRatio(float v) { _pushAheadRatio = v; }
    // Chance that one push-up step moves the home spots at all.
    float PushForwardFrequency() const { return _pushForwardFrequency; }
    void SetPushForwardFrequency(float v) { _pushForwardFrequency = v; }
    // Longest random delay (seconds) before a team that has just won the ball pushes up.
    float TransistIntoAttackSpeed() const { return _transistIntoAttackSpeed; }
    void SetTransistIntoAttackSpeed(float v) { _transistIntoAttackSpeed = v; }
    AttackTypeEnum AttackType() const { return _attackType; }
    void SetAttackType(AttackTypeEnum v) { _attackType = v; }

private:
    float _forwardRunProbability = 0.5f;
    float _longBallProbability = 0.5f;
    float _pushAheadRatio = 1.0f;
    float _pushForwardFrequency = 0.5f;
    float _transistIntoAttackSpeed = 0.5f;
    AttackTypeEnum _attackType = AttackTypeEnum::Fast;
};
