#pragma once
// The components of one type in the loaded scenes, found by a walk over every object and
// walked for again only when the scenes change: objects or components come or go, scenes
// load or unload. What is drawn each frame (the camera, the widget canvases) asks for them
// every frame, and a match's scene holds hundreds of objects.
//
// Whether each one counts is asked at the visit, as FindObjectsOfType asks it: enabled or
// not, alive, and on an object active in the hierarchy; switching objects on and off costs
// the cache nothing.

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class T>
class CachedComponents {
public:
    // Visits those FindObjectsOfType<T>(false) would give, in the same order.
    template <class F>
    void ForEachActive(F&& visit) {
        Refresh();
        for (T* t : all_)
            if (t->IsAlive() && !t->gameObject().IsDestroyed() && t->gameObject().activeInHierarchy()) visit(*t);
    }
    // How many walks over the scenes it has made (tests).
    int walks() const { return walks_; }

private:
    void Refresh() {
        SceneManager* scenes = Engine::Exists() ? &Engine::Current().scenes() : nullptr;
        if (scenes == scenes_ && version_ == ComponentListsVersion()) return;
        scenes_ = scenes;
        version_ = ComponentListsVersion();
        all_.clear();
        if (!scenes) return;
        all_ = scenes->FindObjectsOfType<T>(true);
        ++walks_;
    }

    std::vector<T*> all_;
    SceneManager* scenes_ = nullptr;
    std::uint64_t version_ = 0;
    int walks_ = 0;
};

}  // namespace engine
