#pragma once
// Where a footballer goes at a corner when it has nobody to mark: a point of a corner
// region near its own place in the box and away from its team-mates. Used by both sides.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class Player;

namespace infield {

struct CornerKickFreeSpace {
    // Share of decisions in which the footballer stays put for another wait.
    static constexpr float kStayProbability = 0.3f;
    // A point closer than this to the footballer is where it already is.
    static constexpr float kMinMoveDistance = 1.0f;
    // Points farther than this from the footballer's home spot are somebody else's.
    static constexpr float kMaxHomeDistance = 5.0f;
    // Points this close to a team-mate are taken.
    static constexpr float kTeamMateClearance = 5.0f;

    // The region's points in world space; none for a missing region or one without a mesh.
    static std::vector<engine::Vec3> WorldVertices(const engine::GameObject* region);
    // One decision: a free point to go to, or none to wait where it stands (a draw of
    // kStayProbability or less, or no point that is free).
    static std::optional<engine::Vec3> Choose(const Player& player, const std::vector<engine::Vec3>& points);
};

}  // namespace infield
