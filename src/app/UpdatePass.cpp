/*
 * Keeps a queue of callables and works through it from the Update of a component in the persistent
 * scene, so it goes on running across scene loads. Run calls each queued step once per pass and
 * puts back those that return false.
 */
#include "UpdatePass.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

class UpdatePassComponent : public engine::Component {
public:
    UpdatePass* owner = nullptr;
    void Update() override {
        if (owner) owner->Run();
    }
};

UpdatePass::UpdatePass() {
    engine::GameObject& object = engine::Engine::Current().scenes().persistentScene().CreateGameObject("UpdatePass");
    UpdatePassComponent& component = object.AddComponent<UpdatePassComponent>();
    component.owner = this;
    component_ = &component;
}

UpdatePass::~UpdatePass() {
    // Cut first, so an Update that still comes does nothing.
    static_cast<UpdatePassComponent*>(component_)->owner = nullptr;
    if (engine::Engine::Exists()) engine::Destroy(component_->gameObject());
}

void UpdatePass::Post(std::function<void()> action) {
    steps_.push_back([action = std::move(action)] {
        action();
        // True marks it done, so Run drops it after one call.
        return true;
    });
}

void UpdatePass::PostUntilDone(std::function<bool()> step) { steps_.push_back(std::move(step)); }

void UpdatePass::Run() {
    // What an action posts waits for the next pass.
    std::vector<std::function<bool()>> steps;
    steps.swap(steps_);
    std::vector<std::function<bool()>> unfinished;
    for (auto& step : steps)
        if (!step()) unfinished.push_back(std::move(step));
    // Unfinished steps go ahead of newly posted ones, which keeps the posting order.
    unfinished.insert(unfinished.end(), std::make_move_iterator(steps_.begin()), std::make_move_iterator(steps_.end()));
    steps_.swap(unfinished);
}
