/*
 * Creates, wakes, copies and deletes game objects, and loads and unloads the scenes that own them.
 * Destroy only sets flags; FlushDestroyed later runs the callbacks and frees the objects, so
 * pointers stay usable until then. Waking is held back in the same way: while a scene is building,
 * components are only added, and ActivateComponents runs once everything is in place. EndOfFrame
 * ties this together: it flushes the searched scenes, then performs the deferred load, then the
 * async ones.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/core/Log.h"

namespace engine {

// --- Scene ---

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    DestroyAll();
    MarkComponentListsStale();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = Adopt(std::move(obj));
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    destroyPending_ = true;  // an arriving object may carry a destruction request
    objects_.push_back(std::move(object));
    MarkComponentListsStale();
    return *objects_.back();
}

// Hands over ownership without running any callback; null if the object is not in this scene. The
// object keeps its address.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<GameObject> out = std::move(*it);
            objects_.erase(it);
            MarkComponentListsStale();
            return out;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::Find(const std::string& path) const {
    std::size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    // For "A/B/C" the root name is "A" and Transform::Find gets "B/C". If one root named A lacks
    // that child, the loop goes on to the next root of that name.
    for (const auto& o : objects_) {
        if (o->transform().parent() || o->name() != rootName || o->IsDestroyed()) continue;
        if (slash == std::string::npos) return o.get();
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::EndBuild() {
    if (!building_) return;
    building_ = false;
    // Over a copy of the list: an Awake may create objects (they are awoken on creation)
    // or move its tree to the scene that survives loads, which takes those objects out of
    // this list while they still have to wake up.
    std::vector<GameObject*> built;
    built.reserve(objects_.size());
    for (const auto& o : objects_) built.push_back(o.get());
    // Tested just before each object wakes, so one that an earlier Awake destroyed or deactivated
    // is skipped. Destroy only flags, which keeps the copied pointers valid.
    for (GameObject* o : built)
        if (!o->IsDestroyed() && o->activeInHierarchy()) o->ActivateComponents();
}

void Scene::FlushDestroyed() {
    if (!destroyPending_) return;
    // Cleared before the callbacks run, so a Destroy made inside OnDisable or OnDestroy raises it
    // again for the next flush.
    destroyPending_ = false;
    bool any = false;
    for (const auto& o : objects_) {
        if (o->destroyRequested_) {
            any = true;
            continue;
        }
        auto& comps = o->components_;
        bool compGone = false;
        for (const auto& c : comps) compGone |= c->destroyRequested_;
        if (!compGone) continue;
        for (const auto& c : comps) {
            if (!c->destroyRequested_) continue;
            // OnDisable goes only to components with enabledCalled_ set, and OnDestroy only to
            // awoken ones, so a component that never came to life leaves without callbacks.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
        }
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyRequested_; }),
                    comps.end());
        MarkComponentListsStale();
        NoteComponentsDeleted();
    }
    if (!any) return;
    // All doomed objects get OnDisable before the first OnDestroy, and they are freed only after
    // both passes, so these callbacks can still reach one another's objects.
    for (const auto& o : objects_) {
        if (!o->destroyRequested_) continue;
        for (const auto& c : o->components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (const auto& o : objects_) {
        if (!o->destroyRequested_) continue;
        for (const auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    }
    for (const auto& o : objects_) {
        if (!o->destroyRequested_) continue;
        Transform* p = o->transform().parent();
        // A surviving parent must forget the child, or its child list would point at freed memory.
        // A doomed parent goes in the same erase and needs no detaching.
        if (p && !p->gameObject().destroyRequested_) o->transform().DetachFromParent();
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyRequested_; }),
                   objects_.end());
    MarkComponentListsStale();
    NoteComponentsDeleted();
}

void Scene::DestroyAll() {
    destroyPending_ = true;
    NoteSwitched();
    for (const auto& o : objects_) {
        o->destroyRequested_ = true;
        for (const auto& c : o->components_) c->destroyRequested_ = true;
    }
    FlushDestroyed();
}

// --- free functions ---

void Destroy(GameObject& object) {
    object.scene().destroyPending_ = true;
    NoteSwitched();
    // Flags the whole subtree, objects and components alike, so no child is left behind by its
    // parent. Only one scene's destroyPending_ is raised, which relies on a tree lying within a
    // single scene.
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& o = t->gameObject();
        o.destroyRequested_ = true;
        for (const auto& c : o.components_) c->destroyRequested_ = true;
        for (Transform* child : t->children()) stack.push_back(child);
    }
}

void Destroy(Component& component) {
    component.destroyRequested_ = true;
    NoteSwitched();
    if (component.gameObject_) component.gameObject().scene().destroyPending_ = true;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : original.scene();
    // Building mode keeps AddComponent from waking copies before their references are remapped. If
    // the scene was already building, it stays so and the copies wake with the rest in EndBuild.
    bool wasBuilding = scene.isBuilding();
    scene.BeginBuild();
    std::vector<GameObject*> created;
    CloneMap map;
    // Copies depth first, parent before children, recording each new object in created and each
    // original with its copy in map. Only the root gets the suffix: "Crate" becomes
    // "Crate(Clone)", while its children keep their names.
    struct Cloner {
        Scene& scene;
        std::vector<GameObject*>& created;
        CloneMap& map;
        GameObject& Clone(const GameObject& src, Transform* newParent, bool isRoot) {
            GameObject& dst = scene.CreateGameObject(isRoot ? src.name() + "(Clone)" : src.name(), nullptr);
            created.push_back(&dst);
            map.Add(src, dst);
            dst.SetTag(src.tag());
            dst.SetLayer(src.layer());
            dst.activeSelf_ = src.activeSelf();
            const Transform& st = src.transform();
            dst.transform().SetLocalPosition(st.localPosition());
            dst.transform().SetLocalRotation(st.localRotation());
            dst.transform().SetLocalScale(st.localScale());
            if (newParent) dst.transform().SetParent(newParent, false);
            for (const auto& c : src.components()) {
                if (!c->IsAlive()) continue;
                auto& copy = dst.AddComponent(c->Clone());
                // A copy ticks as its original does, whatever its Clone made it.
                copy.ticks_ = c->ticks_;
                map.Add(*c, copy);
            }
            for (Transform* child : st.children()) Clone(child->gameObject(), &dst.transform(), false);
            return dst;
        }
    } cloner{scene, created, map};
    // Cloned without a parent and attached afterwards, so a copy placed under its own original is
    // not met by the walk over the original's children.
    GameObject& root = cloner.Clone(original, nullptr, true);
    // Only now is every copy there to point at.
    for (GameObject* o : created)
        for (const auto& c : o->components()) c->RemapReferences(map);
    // Under a parent the copied local values stand. Without one the copy is a root and takes the
    // world position and rotation: an original at x = 1 under an unrotated, unscaled root at x = 5
    // gives a copy at x = 6.
    if (parent) {
        root.transform().SetParent(parent, false);
    } else {
        root.transform().SetPosition(original.transform().position());
        root.transform().SetRotation(original.transform().rotation());
    }
    if (!wasBuilding) {
        // EndBuild would call ActivateComponents on the scene's other active objects too; here
        // only the copies are due.
        scene.building_ = false;
        for (GameObject* o : created)
            if (o->activeInHierarchy()) o->ActivateComponents();
    }
    return root;
}

void DontDestroyOnLoad(GameObject& object) { Engine::Current().scenes().DontDestroyOnLoad(object); }

// --- SceneManager ---

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again swaps the builder but keeps its place, so build indices do not
    // shift.
    for (Entry& e : registry_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    registry_.push_back(Entry{name, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) const { return BuildIndexOf(name) >= 0; }

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < registry_.size(); ++i)
        if (registry_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The reference points into registry_, so it holds only until Register next adds an entry.
const SceneManager::Builder& SceneManager::BuilderFor(const std::string& name) const {
    int i = BuildIndexOf(name);
    if (i < 0) throw std::invalid_argument("scene '" + name + "' is not registered");
    return registry_[static_cast<std::size_t>(i)].builder;
}

Scene& SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    MarkComponentListsStale();
    return *scenes_.back();
}

// The scene arrives already built. It joins scenes_ before EndBuild so that searches made from an
// Awake find it, and sceneLoaded is raised last, when its active objects have been awoken.
Scene& SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // Single mode: everything else goes first, then the new scene comes to life.
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    scenes_.push_back(std::move(scene));
    MarkComponentListsStale();
    Scene& s = *scenes_.back();
    s.EndBuild();
    sceneLoaded.Invoke(s);
    return s;
}

Scene& SceneManager::LoadScene(const std::string& name) {
    const Builder& build = BuilderFor(name);
    auto scene = std::make_unique<Scene>(name, BuildIndexOf(name));
    scene->BeginBuild();
    // Runs before Activate unloads anything, so a builder that throws leaves the loaded scenes as
    // they were.
    build(*scene);
    return Activate(std::move(scene));
}

Scene& SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size()))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    return LoadScene(registry_[static_cast<std::size_t>(buildIndex)].name);
}

void SceneManager::LoadSceneDeferred(const std::string& name) {
    BuilderFor(name);  // fail now, where the caller is, for an unknown name
    // There is one slot: a second request in the same frame replaces the first.
    deferredLoad_ = name;
}

void SceneManager::LoadSceneDeferred(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size()))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    deferredLoad_ = registry_[static_cast<std::size_t>(buildIndex)].name;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    BuilderFor(name);
    auto op = std::make_shared<AsyncSceneLoad>();
    op->name_ = name;
    // The manager holds its own share, so the load goes ahead even if the caller drops the handle.
    asyncLoads_.push_back(op);
    return op;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (Engine::Exists()) Engine::Current().NotifySceneUnloading(scene);
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == &scene) {
            // Taken out of scenes_ before its objects are destroyed, so searches made from
            // OnDestroy no longer find them. The scene is freed on return, and the caller's
            // reference dies with it.
            std::unique_ptr<Scene> doomed = std::move(*it);
            scenes_.erase(it);
            MarkComponentListsStale();
            doomed->DestroyAll();
            return;
        }
    }
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    if (persistent_) {
        if (Engine::Exists()) Engine::Current().NotifySceneUnloading(*persistent_);
        persistent_->DestroyAll();
    }
    asyncLoads_.clear();
}

Scene* SceneManager::GetActiveScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root()->gameObject();
    if (&root.scene() == persistent_.get()) return;
    Scene& from = root.scene();
    std::vector<GameObject*> tree;
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(&t->gameObject());
        for (Transform* c : t->children()) stack.push_back(c);
    }
    // The whole tree moves, even when a child was passed in, so parents and children stay in one
    // scene and are flushed together.
    for (GameObject* o : tree) {
        o->dontDestroyOnLoad_ = true;
        persistent_->Adopt(from.Release(*o));
    }
}

GameObject* SceneManager::Find(const std::string& pathOrName) const {
    for (std::size_t i = 0; i < SearchedSceneCount(); ++i) {
        const Scene* s = SearchedScene(i);
        // The path search comes first and accepts inactive roots; a plain name then matches an
        // active object at any depth. Both steps finish in one scene before the next is tried.
        if (GameObject* o = s->Find(pathOrName)) return o;
        if (pathOrName.find('/') == std::string::npos)
            for (const auto& o : s->objects())
                if (!o->IsDestroyed() && o->activeInHierarchy() && o->name() == pathOrName) return o.get();
    }
    return nullptr;
}

GameObject* SceneManager::FindWithTag(const std::string& tag) const {
    for (std::size_t i = 0; i < SearchedSceneCount(); ++i)
        for (const auto& o : SearchedScene(i)->objects())
            if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

void SceneManager::EndOfFrame() {
    for (std::size_t i = 0; i < SearchedSceneCount(); ++i) SearchedScene(i)->FlushDestroyed();
    if (!deferredLoad_.empty()) {
        std::string name = std::move(deferredLoad_);
        // Emptied before loading, so a deferred load requested by an Awake in the new scene is
        // kept for the next frame.
        deferredLoad_.clear();
        LoadScene(name);
    }
    for (std::size_t i = 0; i < asyncLoads_.size();) {
        // A copy of the pointer, because an Awake run by Activate may start another async load and
        // make the vector reallocate.
        auto op = asyncLoads_[i];
        if (!op->pending_) {
            // Build now, hold back activation: the scene's objects exist but nothing runs.
            op->pending_ = std::make_unique<Scene>(op->name_, BuildIndexOf(op->name_));
            op->pending_->BeginBuild();
            BuilderFor(op->name_)(*op->pending_);
            // Stays at 0.9 while the built scene waits for permission. If allowSceneActivation is
            // already true, building and activation happen in this same pass.
            op->progress_ = 0.9f;
        }
        if (op->allowSceneActivation) {
            Activate(std::move(op->pending_));
            op->progress_ = 1.0f;
            op->done_ = true;
            // The next entry slides into slot i, hence no increment. If two loads are ready in one
            // frame, activating the second unloads the first one's scene.
            asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

}  // namespace engine
