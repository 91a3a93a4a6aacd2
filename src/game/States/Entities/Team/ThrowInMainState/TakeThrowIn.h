#pragma once
// The thrower is told to throw (after a short pause before the team's first throw-in of the
// match); once it reports the throw, the team attacks. Meanwhile the others look for space
// to support it.

#include "game/States/Entities/Team/TeamState.h"

namespace team::throw_in {

class TakeThrowIn : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool _isExecuted = false;
    // Used up by the first throw-in of the match and never reset.
    float _waitTime = 1.0f;
    // Time since the thrower was told to throw.
    float _sinceInstructed = 0.0f;
    // The thrower has been seen taking the throw since it was told to.
    bool _throwerStarted = false;

private:
    // The instruction went out but the thrower was not standing ready to hear it (notes
    // when it has been seen throwing).
    bool ThrowerMissedInstruction();
    // The thrower never reported a throw: the team throws for it.
    void ThrowForThrower();

    void Instance_OnTakeThrowIn();

    Player* _thrower = nullptr;
};

}  // namespace team::throw_in
