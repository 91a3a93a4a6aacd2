/*
 * Turns changes of enabled and active flags into Awake, OnEnable and OnDisable calls. Attach wakes
 * a component added to an active object, SetEnabled handles one component, and SetActive sends a
 * change down the subtree through PropagateActivation. While a scene is being built, Attach and
 * PropagateActivation call none of these. The global counters tell caches and frame passes when
 * what they remember is stale.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {

// --- Component ---

namespace {
std::uint64_t g_componentListsVersion = 1;
std::uint64_t g_componentDeletions = 0;
}  // namespace

void MarkComponentListsStale() { ++g_componentListsVersion; }
std::uint64_t ComponentListsVersion() { return g_componentListsVersion; }
void NoteComponentsDeleted() { ++g_componentDeletions; }
std::uint64_t ComponentDeletions() { return g_componentDeletions; }

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    NoteSwitched();
    // On an unawakened component or inactive object only the flag is stored; ActivateComponents
    // reads it when the object becomes active.
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        // Set before the call, so an OnEnable that disables its own component gets the matching
        // OnDisable at once.
        enabledCalled_ = true;
        OnEnable();
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

// The base version throws, naming the runtime type, so a component type can be cloned only if it
// overrides this.
std::unique_ptr<Component> Component::Clone() const {
    throw std::logic_error("component " + UnqualifiedTypeName(typeid(*this)) + " cannot be cloned");
}

// --- GameObject ---

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(const std::string& layerName) {
    int l = Layers::NameToLayer(layerName);
    if (l < 0) throw std::invalid_argument("unknown layer '" + layerName + "'");
    layer_ = l;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* c = component.get();
    components_.push_back(std::move(component));
    MarkComponentListsStale();
    NoteSwitched();
    if (scene_->isBuilding() || !activeInHierarchy()) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->destroyRequested_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Must be taken before the flag changes, since PropagateActivation compares the old state with
    // the new.
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    PropagateActivation(wasActive);
}

void GameObject::PropagateActivation(bool wasActive) {
    // Has to precede activeInHierarchy below, which would otherwise trust an answer remembered
    // from before the change.
    ++activityEpoch_;
    NoteSwitched();
    bool nowActive = activeInHierarchy();
    // Switching on an object under an inactive parent stops here: it was inactive and still is.
    if (wasActive == nowActive || scene_->isBuilding()) return;
    // Children whose own flag is off were inactive before and stay so.
    if (nowActive) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // The children as they were when the change began (an OnEnable may add or reparent
    // some), kept on one stack shared by the nested calls: switching a menu or a marker on
    // and off allocates nothing once the stack has grown to the deepest tree's needs.
    static std::vector<Transform*> stack;
    const std::size_t begin = stack.size();
    stack.insert(stack.end(), transform_.children().begin(), transform_.children().end());
    const std::size_t end = stack.size();
    struct Truncate {
        std::size_t to;
        ~Truncate() { stack.resize(to); }
    } truncate{begin};
    // Walks by index because nested calls push onto the same vector and may reallocate it. A child
    // whose own flag is on was active exactly when this object was, so `wasActive` holds for it
    // too.
    for (std::size_t i = begin; i < end; ++i) {
        Transform* child = stack[i];
        if (child->gameObject().activeSelf_) child->gameObject().PropagateActivation(wasActive);
    }
}

void GameObject::ActivateComponents() {
    // Components added by an Awake are handled by Attach itself.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Asked again after Awake, which may have disabled the component, switched the object off,
        // or already caused OnEnable through SetEnabled.
        if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // A component that had no OnEnable, such as a disabled one, gets no OnDisable.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
}

}  // namespace engine
