#pragma once
// Lives on the footballer's model next to its animator (the animator talks only to the
// components on its own object) and passes what the animation says on to the footballer:
// the contact frame of a kick, throw or catch, the goalkeeper's return to idle, and the
// animator's root-motion and IK passes, which go to the footballer's active machine.
// It belongs on the model child, not on the footballer's own object: the machine there
// hears an animator on its own object directly and would get every pass twice.

#include <string>

#include "engine/animation/AnimatorEvents.h"
#include "engine/scene/Component.h"

class Player;

class PlayerAnimationEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The footballer this model belongs to (authored).
    Player* Owner = nullptr;

    // Animation event on the contact frame of kick, throw and catch clips.
    void Invoke_InteractWithBall();
    // Animation event at the end of a goalkeeper's catch; outfield footballers ignore it.
    void GoToIdleState();

    bool OnAnimationEvent(const std::string& function, const engine::AnimationEvent& event) override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;
};
