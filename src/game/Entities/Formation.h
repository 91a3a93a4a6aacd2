#pragma once
// A formation: four sets of eleven position markers in the team's own frame (own goal
// towards negative z). Child i of each root belongs to the footballer with squad index i.
// The scene-object names of the kick-off markers are the position labels shown beside the
// squad ("GK", "LB", ...).
//
// Templates are kept inactive; a team plays on its own instance, created under its
// formations root with that root's rotation, so one template serves either end of the
// pitch.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/Data/Appearance.h"
#include "game/Utilities/Enums.h"

namespace engine {
class Scene;
}

class Formation : public engine::CloneableComponent<Formation> {
public:
    Formation() = default;
    // A copy made for a cloned object refers to the clone's own marker roots, found by their
    // place below the formation object; BindMarkerRoots does that once the clone's children
    // exist (Awake does it too, for a copy activated without it).
    Formation(const Formation& other);
    Formation& operator=(const Formation&) = delete;

    void Awake() override;

    const std::string& FormationName() const { return _formationName; }
    void SetFormationName(std::string v) { _formationName = std::move(v); }
    FormationTypeEnum FormationType() const { return _formationType; }
    void SetFormationType(FormationTypeEnum v) { _formationType = v; }
    const ImageLook& Icon() const { return _icon; }
    void SetIcon(ImageLook v) { _icon = std::move(v); }

    engine::Transform* PositionsAttackingRoot() const { return _positionsAttackingRoot; }
    void SetPositionsAttackingRoot(engine::Transform* v) { _positionsAttackingRoot = v; }
    engine::Transform* PositionsDefendingRoot() const { return _positionsDefendingRoot; }
    void SetPositionsDefendingRoot(engine::Transform* v) { _positionsDefendingRoot = v; }
    engine::Transform* PositionsCurrentHomeRoot() const { return _positionCurrentHomeRoot; }
    void SetPositionsCurrentHomeRoot(engine::Transform* v) { _positionCurrentHomeRoot = v; }
    engine::Transform* PositionsKickOffRoot() const { return _positionsKickOffRoot; }
    void SetPositionsKickOffRoot(engine::Transform* v) { _positionsKickOffRoot = v; }

    // The name of kick-off marker index: the label of squad position index. Throws
    // std::out_of_range for an index the root has no child for.
    const std::string& GetPosition(int index) const;

    // Points the four roots at this object's own children (see the copy constructor).
    void BindMarkerRoots();

    std::string _formationName;
    FormationTypeEnum _formationType = FormationTypeEnum::FourFourTwo;
    ImageLook _icon;
    engine::Transform* _positionsAttackingRoot = nullptr;
    engine::Transform* _positionsDefendingRoot = nullptr;
    engine::Transform* _positionCurrentHomeRoot = nullptr;
    engine::Transform* _positionsKickOffRoot = nullptr;

private:
    // For each root (attacking, defending, current home, kick-off): the sibling indices
    // leading from the formation object down to it; none when there is nothing to bind.
    std::array<std::optional<std::vector<int>>, 4> _rootPaths;
};

// One marker of an authored layout, in the team's frame.
struct FormationMarker {
    std::string Name;
    engine::Vec3 Position;
    float Yaw = 0.0f;  // degrees about the vertical; 0 faces the opponent's goal
};

// A formation as authored in the content files.
struct FormationLayout {
    std::string FormationName;
    FormationTypeEnum FormationType = FormationTypeEnum::FourFourTwo;
    ImageLook Icon;
    std::vector<FormationMarker> Attacking;
    std::vector<FormationMarker> Defending;
    std::vector<FormationMarker> CurrentHome;
    std::vector<FormationMarker> KickOff;
};

// Builds an inactive template object for the layout (in parent's scene when a parent is
// given) and returns its Formation.
Formation& BuildFormationTemplate(engine::Scene& scene, engine::Transform* parent, const FormationLayout& layout);

// A team's own formation: a copy of the template under rootFormations, at the world origin
// with rootFormations' rotation, activated.
Formation& CreateFormationInstance(engine::Transform& rootFormations, const Formation& formationTemplate);
