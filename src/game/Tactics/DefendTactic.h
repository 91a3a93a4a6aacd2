#pragma once
// How a team without the ball drops back and presses.

#include "game/Tactics/Tactic.h"
#include "game/Utilities/Enums.h"

class DefendTactic : public Tactic {
public:
    // With ratio k the home spots reach the defending spots once the ball is a k-th of the
    // pitch length away from the opponent's goal.
    float PushBackRatio() const { return _pushBackRatio; }
    void SetPushBackRatio(float v) { _pushBackRatio = v; }
    // Every footballer's tight-press tendency; the team scales its own by the difficulty.
    float TightPressFrequency() const { return _tightPressFrequency; }
    void SetTightPressFrequency(float v) { _tightPressFrequency = v; }
    // Longest random delay (seconds) before a team that has just lost the ball starts to
    // chase and drop back.
    float TransistIntoDefendSpeed() const { return _transistIntoDefendSpeed; }
    void SetTransistIntoDefendSpeed(float v) { _transistIntoDefendSpeed = v; }
    DefenceTypeEnum DefendType() const { return _defendType; }
    void SetDefendType(DefenceTypeEnum v) { _defendType = v; }

private:
    float _pushBackRatio = 1.0f;
    float _tightPressFrequency = 0.5f;
    float _transistIntoDefendSpeed = 0.5f;
    DefenceTypeEnum _defendType = DefenceTypeEnum::Deep;
};
