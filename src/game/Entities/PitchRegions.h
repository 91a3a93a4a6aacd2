#pragma once
// A team's two corner-kick regions: scene objects whose points (their mesh vertices) are
// the candidate positions for defending and for attacking a corner kick.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"

// The vertices of a region's mesh, in the region object's own frame; the region object's
// transform places them on the pitch.
class RegionMesh : public engine::Component {
public:
    std::vector<engine::Vec3> _vertices;

    const std::vector<engine::Vec3>& Vertices() const { return _vertices; }
    // The vertices in world space.
    std::vector<engine::Vec3> WorldVertices() const;
};

struct PitchRegions {
    engine::GameObject* CornerKickDefendRegion = nullptr;
    engine::GameObject* CornerKickSupportRegion = nullptr;

    // Region-local vertices of a region object; empty for none or a region without a mesh.
    static const std::vector<engine::Vec3>& MeshVertices(const engine::GameObject* region);
    const std::vector<engine::Vec3>& CornerKickDefendMeshVertices() const {
        return MeshVertices(CornerKickDefendRegion);
    }
    const std::vector<engine::Vec3>& CornerKickSupportMeshVertices() const {
        return MeshVertices(CornerKickSupportRegion);
    }
};
