#pragma once
// Base of everything that lives on a game object.
//
// Lifecycle: created -> Awake (when its object is first active in the hierarchy) ->
// OnEnable -> Start (before its first Update) -> FixedUpdate / Update / LateUpdate ->
// OnDisable -> OnDestroy. Components of inactive objects and disabled components get no
// ticks. The physics and animator layers call the message functions at the bottom.

#include <memory>
#include <string>

#include "engine/core/WeakRef.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

class Scene;
class Component;
class CloneMap;
void Destroy(GameObject& object);
void Destroy(Component& component);

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // False once Destroy has taken effect or been requested.
    bool IsAlive() const { return !destroyRequested_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    template <class T>
    WeakRef<T> WeakSelf(T* self) const {
        return WeakRef<T>(self, life_);
    }
    const LifeToken& Life() const { return life_; }

    // Copy of this component for a cloned object; components that can live on templates
    // override it (CloneableComponent does it by copy construction).
    virtual std::unique_ptr<Component> Clone() const;
    // Called on each copy once its whole tree has been cloned, before anything of the copy
    // wakes: references into the template are turned into references into the copy (see
    // CloneMap.h). Components that hold such references override it.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // --- lifecycle ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- messages from physics and animation ---
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

protected:
    // For Clone(): the copy starts unattached, with this one's enabled flag.
    Component(const Component& other, int /*cloneTag*/) : enabled_(other.enabled_) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class TaskScheduler;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    LifeToken life_ = std::make_shared<const bool>(true);
};

// Gives a component type Clone() through its copy constructor (which must copy fields
// only; the engine attaches the copy).
template <class Derived>
class CloneableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    CloneableComponent() = default;
    CloneableComponent(const CloneableComponent& other) : Component(other, 0) {}
};

}  // namespace engine
