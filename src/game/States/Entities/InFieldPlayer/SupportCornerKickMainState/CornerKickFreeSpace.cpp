/*
 * Turns a pitch region's mesh into world points and picks one at random for a footballer to move
 * to. A point has to pass all three distance tests to become a candidate; the class keeps no state
 * between calls.
 */
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/CornerKickFreeSpace.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/PitchRegions.h"
#include "game/Entities/Player.h"

using engine::Vec3;

namespace infield {

std::vector<Vec3> CornerKickFreeSpace::WorldVertices(const engine::GameObject* region) {
    std::vector<Vec3> out;
    if (!region) return out;
    const std::vector<Vec3>& local = PitchRegions::MeshVertices(region);
    out.reserve(local.size());
    for (const Vec3& v : local) out.push_back(region->transform().TransformPoint(v));
    return out;
}

std::optional<Vec3> CornerKickFreeSpace::Choose(const Player& player, const std::vector<Vec3>& points) {
    if (engine::Random::value() <= kStayProbability) return std::nullopt;

    const Vec3 position = player.Position();
    // Without a home spot the search centres on the footballer itself, leaving points from 1 to 5
    // units away.
    const Vec3 home = player.HomePosition() ? player.HomePosition()->position() : position;
    // Pointers into the caller's vector, which outlives them; the chosen point is returned as a
    // copy.
    std::vector<const Vec3*> candidates;
    for (const Vec3& p : points) {
        if (Vec3::Distance(position, p) < kMinMoveDistance) continue;
        if (!player.IsPositionWithinDistance(home, p, kMaxHomeDistance)) continue;
        if (player.IsTeamMemberWithinDistance(kTeamMateClearance, p)) continue;
        candidates.push_back(&p);
    }
    if (candidates.empty()) return std::nullopt;
    return *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace infield
