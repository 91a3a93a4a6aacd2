#pragma once
// The ball on the centre spot, the teams lining up: the kick-off is called one second
// after entry, or when the walk-out cut-scene ends (at most 19 s), and play starts when a
// team reports the kick-off taken.

#include "engine/core/WeakRef.h"
#include "game/States/Managers/MatchManager/MatchManagerState.h"

class MyGameManager;

namespace match::match_on {

class WaitForKickOffToComplete : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedKickOffEvent = false;
    // The end of the cut-scene has been handled (or there was none).
    bool once = false;
    // Counts down to repeating an unanswered call.
    float callRepeatWaitTime = 0.0f;

private:
    bool IsCutScenePlaying() const;
    // The walk-out theme stops; the whistle and the crowd take over.
    void HandOverFromWalkOutToCrowd();
    void PlaceBallOnCentreSpot();
    void MakeCall();
    void Instance_OnTakeKickOff();

    engine::WeakRef<MyGameManager> _cutScene;
};

}  // namespace match::match_on
