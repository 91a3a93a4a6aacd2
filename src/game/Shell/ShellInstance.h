#pragma once
// The shell's components are reached through a class-wide Instance that finds the live
// component when none is stored. Unlike the managers' singletons it does not police
// duplicates: the scene decides.

#include "engine/core/Engine.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

template <class T>
class ShellInstance : public engine::Component {
public:
    static T* Instance() {
        T* current = stored.get();
        if (!current || !current->IsAlive()) {
            current = engine::Engine::Exists() ? engine::FindObjectOfType<T>() : nullptr;
            stored = current ? engine::WeakRef<T>(current, current->Life()) : engine::WeakRef<T>();
        }
        return current;
    }

protected:
    static void Store(T* instance) {
        stored = instance ? engine::WeakRef<T>(instance, instance->Life()) : engine::WeakRef<T>();
    }

private:
    static inline engine::WeakRef<T> stored;
};
