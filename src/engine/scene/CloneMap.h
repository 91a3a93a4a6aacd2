#pragma once
// What Instantiate made from what: each object and component of the original tree and
// its copy. A cloned component that points into its own template (a list row's texts, its
// button, its check mark) asks the map in RemapReferences so that the copy points into the
// copy; anything outside the template is not in the map and keeps pointing where it did.
// A component of the template that was being destroyed is not copied: references to it
// come out empty.

#include <type_traits>
#include <unordered_map>

#include "engine/core/WeakRef.h"
#include "engine/scene/GameObject.h"

namespace engine {

class CloneMap {
public:
    void Add(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    // The copy of `original` when it belongs to the cloned tree, else `original` itself.
    GameObject* Map(GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    Transform* Map(Transform* original) const {
        if (!original) return nullptr;
        return &Map(&original->gameObject())->transform();
    }
    template <class T>
    T* Map(T* original) const {
        static_assert(std::is_base_of_v<Component, T>);
        auto it = components_.find(original);
        if (it == components_.end()) {
            // A part of the template that was on its way out when the tree was cloned has
            // no copy; pointing the copy at the dying original would outlive it.
            if (original && objects_.count(&original->gameObject())) return nullptr;
            return original;
        }
        // A copy of another type would be a faulty Clone(); treat it as gone.
        return dynamic_cast<T*>(it->second);
    }
    template <class T>
    WeakRef<T> Map(const WeakRef<T>& original) const {
        T* target = original.get();
        if (!target) return original;
        T* copy = Map(target);
        if (copy == target) return original;
        return copy ? copy->WeakSelf(copy) : WeakRef<T>();
    }
    // Whether the object or component is part of the cloned tree.
    bool Contains(const GameObject* original) const { return objects_.count(original) != 0; }
    bool Contains(const Component* original) const { return components_.count(original) != 0; }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
