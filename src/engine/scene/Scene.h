#pragma once
// Scenes own their objects. The scene manager keeps the loaded scenes (plus the scene of
// objects that survive loads) and finds components across them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> GetRootGameObjects() const;
    // "Root/Child/Grandchild"; the first segment names a root object. nullptr if absent.
    GameObject* Find(const std::string& path) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While building, added components are not awoken; EndBuild awakens the whole scene
    // in creation order, the way a loaded scene comes to life at once.
    void BeginBuild() { building_ = true; }
    void EndBuild();
    bool isBuilding() const { return building_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    friend GameObject& Instantiate(const GameObject&, Transform*);
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Deletes objects whose destruction was requested (end of frame).
    void FlushDestroyed();
    void DestroyAll();

    std::string name_;
    int buildIndex_;
    bool building_ = false;
    // Some destruction was requested since the last flush (saves a walk every frame).
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// Loading held back until the caller allows activation.
class AsyncSceneLoad {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::unique_ptr<Scene> pending_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Makes a scene loadable by name; its build index is the registration order.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;

    // An empty scene loaded beside the others (tests, code-built content).
    Scene& CreateScene(const std::string& name);
    // Single mode, at once: unloads every other scene (not the surviving objects).
    Scene& LoadScene(const std::string& name);
    Scene& LoadScene(int buildIndex);
    // Single mode at the end of the current frame (safe from inside an Update).
    void LoadSceneDeferred(const std::string& name);
    void LoadSceneDeferred(int buildIndex);
    // Builds the scene held back, then activates it at the end of the first frame in
    // which allowSceneActivation is true.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    void UnloadScene(Scene& scene);
    void UnloadAll();

    Scene* GetActiveScene() const;
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    Scene& persistentScene() { return *persistent_; }
    // Moves the object's root tree into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (std::size_t i = 0; i < SearchedSceneCount(); ++i)
            for (const auto& o : SearchedScene(i)->objects())
                if (!o->IsDestroyed() && (includeInactive || o->activeInHierarchy()))
                    if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (std::size_t i = 0; i < SearchedSceneCount(); ++i)
            for (const auto& o : SearchedScene(i)->objects())
                if (!o->IsDestroyed() && (includeInactive || o->activeInHierarchy()))
                    for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // First object with this name in any loaded scene.
    GameObject* Find(const std::string& pathOrName) const;
    GameObject* FindWithTag(const std::string& tag) const;

    // Raised after a scene has been loaded and awoken.
    Event<Scene&> sceneLoaded;

private:
    friend class Engine;
    // The loaded scenes in order, then the scene of objects that survive loads. Walked by
    // index, so that a walk sees scenes come and go safely and allocates nothing.
    std::size_t SearchedSceneCount() const { return scenes_.size() + 1; }
    Scene* SearchedScene(std::size_t i) const { return i < scenes_.size() ? scenes_[i].get() : persistent_.get(); }
    void EndOfFrame();  // deferred loads, async activation, destruction
    Scene& Activate(std::unique_ptr<Scene> scene);
    const Builder& BuilderFor(const std::string& name) const;

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::string deferredLoad_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
};

// Convenience over the current engine.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
// Requests destruction at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// A copy of the object tree (components through Clone()), under `parent` if given, in
// the parent's scene or else the original's.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
