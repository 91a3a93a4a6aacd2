#pragma once
// Base of everything that lives on a game object.
//
// Lifecycle: created -> Awake (when its object is first active in the hierarchy) ->
// OnEnable -> Start (before its first Update) -> FixedUpdate / Update / LateUpdate ->
// OnDisable -> OnDestroy. Components of inactive objects and disabled components get no
// ticks. The physics and animator layers call the message functions at the bottom.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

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

// Which per-frame methods a component type overrides: the frame passes visit a component
// only for those (and for its Start).
enum ComponentTicks : std::uint8_t {
    kTicksFixedUpdate = 1,
    kTicksUpdate = 2,
    kTicksLateUpdate = 4,
    kTicksAll = 7,
};
template <class T>
constexpr std::uint8_t TicksOf();

// A new component that the frame passes visit only for the methods its type overrides.
// Components made otherwise are visited for all of them.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

// Whenever components come or go, or objects or scenes are added, removed or reordered,
// the engine's per-method lists are stale.
void MarkComponentListsStale();
std::uint64_t ComponentListsVersion();
// Counts the times components were deleted: a frame pass over such a list stops if one
// was deleted under it.
void NoteComponentsDeleted();
std::uint64_t ComponentDeletions();
// Counts the times some component or object may have been switched on or off or marked for
// destruction (enabled, activated, reparented, destroyed). While it stands still, whatever
// was found alive, active and enabled still is: the frame passes and the animator ask once
// instead of after every call they make.
namespace detail {
inline std::uint64_t g_switchCount = 0;
}
inline void NoteSwitched() { ++detail::g_switchCount; }
inline std::uint64_t SwitchCount() { return detail::g_switchCount; }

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
    // Enabled and its object active in the hierarchy (defined with GameObject).
    inline bool isActiveAndEnabled() const;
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
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);
    friend GameObject& Instantiate(const GameObject&, Transform*);

    GameObject* gameObject_ = nullptr;
    std::uint8_t ticks_ = kTicksAll;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    LifeToken life_ = std::make_shared<const bool>(true);
};

template <class T>
constexpr std::uint8_t TicksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    // A method a type inherits from Component names Component's own member; an override
    // anywhere between names the overriding class's.
    using Inherited = void (Component::*)();
    std::uint8_t t = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>) t |= kTicksFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), Inherited>) t |= kTicksUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Inherited>) t |= kTicksLateUpdate;
    return t;
}

template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->ticks_ = TicksOf<T>();
    return c;
}

// Gives a component type Clone() through its copy constructor (which must copy fields
// only; the engine attaches the copy).
template <class Derived>
class CloneableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return MakeComponent<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    CloneableComponent() = default;
    CloneableComponent(const CloneableComponent& other) : Component(other, 0) {}
};

}  // namespace engine
