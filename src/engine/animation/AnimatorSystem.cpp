#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void AnimatorSystem::AnimatorUpdate(float deltaTime) { Animator::UpdateAllEnabled(deltaTime); }

void RegisterAnimatorComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", [](Animator& a, FieldReader& r) {
        std::string controller;
        // Resolved when the object comes to life; a missing or broken controller file fails
        // the scene load there with its own file and location.
        if (r.String("controller", controller, FieldUse::Required)) {
            if (controller.empty()) r.Fail("controller", "names an animator controller asset");
            a.SetControllerName(controller);
        }
        float speed = a.speed();
        if (r.Float("speed", speed)) {
            if (speed < 0.0f) r.Fail("speed", "an animator speed is 0 or more");
            a.SetSpeed(speed);
        }
    });
}

}  // namespace engine
