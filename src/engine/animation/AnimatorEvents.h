#pragma once
// Animation events reach game code through components on the animator's object that
// implement AnimationEventReceiver: the animator offers each event to every such component
// by its function name, and a component that knows the name handles it and says so.

#include <string>

namespace engine {

class Animator;

struct AnimationEvent {
    const std::string* function = nullptr;  // never null while the event is delivered
    float time = 0.0f;                      // seconds into the clip
    float normalizedTime = 0.0f;
    const std::string* stringParameter = nullptr;
    float floatParameter = 0.0f;
    int intParameter = 0;
    const std::string* stateName = nullptr;
    int layerIndex = 0;
    Animator* animator = nullptr;

    const std::string& functionName() const { return *function; }
    const std::string& stringValue() const { return *stringParameter; }
    const std::string& state() const { return *stateName; }
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Returns true when this receiver handled `function`. An event no receiver handles is
    // reported once per controller as a warning.
    virtual bool OnAnimationEvent(const std::string& function, const AnimationEvent& event) = 0;
};

}  // namespace engine
