/*
 * Builds formations as trees of marker objects and makes working copies of them.
 * BuildFormationTemplate creates an inactive object with four marker roots, and
 * CreateFormationInstance clones it under a given parent. The copy constructor does not point the
 * copy at the source's own roots; it records each as a path of child indices, which
 * BindMarkerRoots later follows from the copy's transform. Until that has run, those root pointers
 * are null.
 */
#include "game/Entities/Formation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Sibling indices leading from the object that holds `owner` down to `t`. False when t is
// not below that object.
bool PathBelowOwner(const engine::Component& owner, const engine::Transform* t, std::vector<int>& path) {
    path.clear();
    // Indices are collected from t upwards and reversed once the owner's object is reached. A root
    // that is the owner's second child gives {1}; t on the owner's own object gives an empty path,
    // which Follow resolves to the top itself.
    for (const engine::Transform* cur = t; cur; cur = cur->parent()) {
        for (const auto& c : cur->gameObject().components())
            if (c.get() == &owner) {
                std::reverse(path.begin(), path.end());
                return true;
            }
        const engine::Transform* parent = cur->parent();
        if (!parent) break;
        const auto& siblings = parent->children();
        auto it = std::find(siblings.begin(), siblings.end(), cur);
        path.push_back(static_cast<int>(it - siblings.begin()));
    }
    path.clear();
    return false;
}

engine::Transform* Follow(engine::Transform& top, const std::vector<int>& path) {
    engine::Transform* cur = &top;
    for (int index : path) {
        // A tree that no longer has the child the path names gives null, and the root stays unset.
        if (index < 0 || index >= cur->childCount()) return nullptr;
        cur = cur->GetChild(index);
    }
    return cur;
}

const char* const kRootNames[4] = {"PositionsAttacking", "PositionsDefending", "PositionsCurrentHome",
                                   "PositionsKickOff"};

}  // namespace

Formation::Formation(const Formation& other)
    : engine::CloneableComponent<Formation>(other),
      _formationName(other._formationName),
      _formationType(other._formationType),
      _icon(other._icon) {
    engine::Transform* const roots[4] = {other._positionsAttackingRoot, other._positionsDefendingRoot,
                                         other._positionCurrentHomeRoot, other._positionsKickOffRoot};
    engine::Transform** const mine[4] = {&_positionsAttackingRoot, &_positionsDefendingRoot, &_positionCurrentHomeRoot,
                                         &_positionsKickOffRoot};
    for (int i = 0; i < 4; ++i) {
        // Matters when the source is itself a copy whose roots are not bound yet: its pointer is
        // null, but its path still lets the new copy bind.
        _rootPaths[i] = other._rootPaths[i];
        if (!roots[i]) continue;
        // A root inside the copied object becomes the copy's own; one outside it is shared.
        std::vector<int> path;
        if (PathBelowOwner(other, roots[i], path)) {
            _rootPaths[i] = std::move(path);
            *mine[i] = nullptr;
        } else {
            _rootPaths[i].reset();
            *mine[i] = roots[i];
        }
    }
}

void Formation::Awake() {
    if (!_positionsAttackingRoot || !_positionsDefendingRoot || !_positionCurrentHomeRoot || !_positionsKickOffRoot)
        BindMarkerRoots();
}

void Formation::BindMarkerRoots() {
    engine::Transform** const mine[4] = {&_positionsAttackingRoot, &_positionsDefendingRoot, &_positionCurrentHomeRoot,
                                         &_positionsKickOffRoot};
    // Only null roots with a recorded path are filled, so roots that were set directly or are
    // shared stay as they are, and calling this again leaves bound roots alone.
    for (int i = 0; i < 4; ++i)
        if (!*mine[i] && _rootPaths[i]) *mine[i] = Follow(transform(), *_rootPaths[i]);
}

const std::string& Formation::GetPosition(int index) const {
    // The result is the marker object's name, not its place; index has to be that of an existing
    // child of the kick-off root.
    if (!_positionsKickOffRoot) throw std::logic_error("Formation '" + _formationName + "' has no kick-off positions");
    return _positionsKickOffRoot->GetChild(index)->gameObject().name();
}

Formation& BuildFormationTemplate(engine::Scene& scene, engine::Transform* parent, const FormationLayout& layout) {
    engine::GameObject& object = scene.CreateGameObject(std::string(EnumToString(layout.FormationType)), parent);
    // Templates never tick; only their instances do.
    object.SetActive(false);
    Formation& formation = object.AddComponent<Formation>();
    formation.SetFormationName(layout.FormationName);
    formation.SetFormationType(layout.FormationType);
    formation.SetIcon(layout.Icon);

    // The order must match kRootNames and the four setters below, since the index alone links a
    // marker set to its root.
    const std::vector<FormationMarker>* const sets[4] = {&layout.Attacking, &layout.Defending, &layout.CurrentHome,
                                                         &layout.KickOff};
    engine::Transform* roots[4] = {};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& root = scene.CreateGameObject(kRootNames[i], &object.transform());
        roots[i] = &root.transform();
        for (const FormationMarker& marker : *sets[i]) {
            engine::GameObject& m = scene.CreateGameObject(marker.Name, roots[i]);
            m.transform().SetLocalPosition(marker.Position);
            m.transform().SetLocalRotation(engine::Quat::Euler(0.0f, marker.Yaw, 0.0f));
        }
    }
    formation.SetPositionsAttackingRoot(roots[0]);
    formation.SetPositionsDefendingRoot(roots[1]);
    formation.SetPositionsCurrentHomeRoot(roots[2]);
    formation.SetPositionsKickOffRoot(roots[3]);
    return formation;
}

Formation& CreateFormationInstance(engine::Transform& rootFormations, const Formation& formationTemplate) {
    engine::GameObject& copy = engine::Instantiate(formationTemplate.gameObject(), &rootFormations);
    // The copy sits at the world origin wherever the parent is, so only the parent's rotation
    // moves the markers: at a yaw of 180 degrees and unit scale, a marker at local (2, 0, 10)
    // stands at (-2, 0, -10).
    copy.transform().SetPositionAndRotation(engine::Vec3::zero(), rootFormations.rotation());
    Formation& formation = *copy.GetComponent<Formation>();
    // Bound before activation, so that the copy already has its own roots when it becomes active.
    formation.BindMarkerRoots();
    copy.SetActive(true);
    return formation;
}
