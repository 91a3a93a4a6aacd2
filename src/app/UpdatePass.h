#pragma once
// Runs actions in the update pass of the frames to come, after the scenes' own components:
// where the application's controller acts on a match (it lives among the objects that
// survive scene loads, which update last). A headless run that answers the match there, and
// not between frames, steps exactly the frames a window steps.

#include <functional>
#include <vector>

namespace engine {
class Component;
}

class UpdatePass {
public:
    // Adds its component to the objects that survive scene loads of the current engine.
    UpdatePass();
    ~UpdatePass();
    UpdatePass(const UpdatePass&) = delete;
    UpdatePass& operator=(const UpdatePass&) = delete;

    // Runs `action` once, in the next update pass.
    void Post(std::function<void()> action);
    // Runs `step` in every update pass until it returns true.
    void PostUntilDone(std::function<bool()> step);

private:
    friend class UpdatePassComponent;
    void Run();

    std::vector<std::function<bool()>> steps_;
    engine::Component* component_ = nullptr;
};
