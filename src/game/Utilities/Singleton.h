#pragma once
// The access pattern of the scene-wide managers and the ball: one live component of the
// class, found by type on first use; any later one destroys its own object.

#include <string>

#include "engine/scene/Component.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        T* current = instance.get();
        if (!current || !current->IsAlive()) {
            current = engine::Engine::Exists() ? engine::FindObjectOfType<T>() : nullptr;
            instance = current ? engine::WeakRef<T>(current, current->Life()) : engine::WeakRef<T>();
        }
        return current;
    }

    void Awake() override { SingletonAwake(); }

protected:
    // The creation-time check. Returns false when this component was a duplicate and its
    // object is being destroyed; subclasses doing their own Awake work stop then.
    bool SingletonAwake() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Log::Warning("Attempted to spawn more then one singleton object. destroying new instance of " +
                             gameObject().name() +
                             "\nIf you would like more than one instance, ensure that the class you have "
                             "written does not Inherit from a Singleton class.");
        engine::Destroy(gameObject());
        return false;
    }

private:
    static inline engine::WeakRef<T> instance;
};
