#include "game/States/Entities/InFieldPlayer/KickBallMainState/RecoverFromKick.h"

#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/Utilities/Globals.h"

namespace infield::kick_ball {

namespace {
// The footballer controllers keep their kick and throw clips on this layer.
constexpr int kKickLayer = 1;
}  // namespace

void RecoverFromKick::Enter() {
    _waitTime = Globals::RecoverFromKickWaitTime;
    _kickLayerWaitTime = 0.0f;
}

void RecoverFromKick::Execute() {
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime > 0.0f) return;
    if (!KickLayerIsIdle()) {
        _kickLayerWaitTime += engine::Time::deltaTime();
        if (_kickLayerWaitTime < kMaxKickLayerWaitTime) return;
    }
    SuperMachine()->ChangeState<GoToHomeMainState>();
}

bool RecoverFromKick::KickLayerIsIdle() const {
    const engine::Animator* animator = Owner()->Animator();
    // Nothing animates a footballer without an animator or without a kick layer.
    if (!animator || animator->layerCount() <= kKickLayer) return true;
    return animator->GetCurrentAnimatorStateInfo(kKickLayer).IsName("New State");
}

}  // namespace infield::kick_ball
