#pragma once
// A named object in a scene: tag, layer, active flag, a transform and its components.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
GameObject& Instantiate(const GameObject& original, Transform* parent);

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layerIndex) { layer_ = layerIndex; }
    // Throws std::invalid_argument for an unknown layer name.
    void SetLayer(const std::string& layerName);
    const std::string& layerName() const { return Layers::LayerToName(layer_); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        if (!activeSelf_) return false;
        const Transform* parent = transform_.parent();
        if (!parent) return true;
        // Every frame pass asks this of every object; the walk up the parents is remembered
        // until some object is switched or moved to another parent.
        if (parentActiveEpoch_ != activityEpoch_) {
            parentActive_ = parent->gameObject().activeInHierarchy();
            parentActiveEpoch_ = activityEpoch_;
        }
        return parentActive_;
    }
    // Activation runs Awake/OnEnable (or OnDisable) over the affected subtree.
    void SetActive(bool value);
    // Destroy was requested (it takes effect at the end of the frame).
    bool IsDestroyed() const { return destroyRequested_; }

    // Adds a component; Awake and OnEnable run at once if the object is active and its
    // scene is not being built.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = MakeComponent<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend void Destroy(GameObject&);
    friend GameObject& Instantiate(const GameObject&, Transform*);

    void Attach(std::unique_ptr<Component> component);
    // Called when this object's activeInHierarchy may have changed from `wasActive`.
    void PropagateActivation(bool wasActive);
    void ActivateComponents();
    void DeactivateComponents();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    // Bumped whenever any object's own flag or parent changes (both end in
    // PropagateActivation): every remembered answer about the parents is stale then.
    static inline std::uint64_t activityEpoch_ = 1;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::uint64_t parentActiveEpoch_ = 0;
    mutable bool parentActive_ = true;
};

// Every frame pass and every message delivery asks this: inline.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
