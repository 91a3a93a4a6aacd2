#pragma once
// Runs step 5 of every frame: the update of every enabled animator on an active object
// (state changes, behaviours, animation events, root-motion and IK passes), after the timed
// tasks and before LateUpdate. Add it once: engine.EmplaceModule<engine::AnimatorSystem>().

#include "engine/core/Engine.h"

namespace engine {

class ComponentRegistry;

class AnimatorSystem : public EngineModule {
public:
    void AnimatorUpdate(float deltaTime) override;
};

// Lets scene files author an "Animator" with its fields "controller" (asset name, e.g.
// "Footballer") and "speed".
void RegisterAnimatorComponents(ComponentRegistry& registry);

}  // namespace engine
