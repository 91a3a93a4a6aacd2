/*
 * Gives out a region's mesh vertices, either copied into world space or by reference in the mesh's
 * local frame.
 */
#include "game/Entities/PitchRegions.h"

std::vector<engine::Vec3> RegionMesh::WorldVertices() const {
    std::vector<engine::Vec3> out;
    out.reserve(_vertices.size());
    for (const engine::Vec3& v : _vertices) out.push_back(transform().TransformPoint(v));
    return out;
}

const std::vector<engine::Vec3>& PitchRegions::MeshVertices(const engine::GameObject* region) {
    // Shared empty result, so a null region or one without a mesh still yields a valid reference.
    static const std::vector<engine::Vec3> none;
    const RegionMesh* mesh = region ? region->GetComponent<RegionMesh>() : nullptr;
    return mesh ? mesh->_vertices : none;
}
