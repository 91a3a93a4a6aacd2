#include "game/States/Entities/Team/CornerKickMainState/RegionPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"

using engine::Vec3;

namespace team::corner_kick {

namespace {
// Team-mates closer than this to a point make it a poor place to stand.
constexpr float kTeamMateClearance = 5.0f;
}  // namespace

RegionPlacement::RegionPlacement(const engine::GameObject* region, const std::vector<Vec3>& vertices)
    : _region(region), _vertices(vertices) {}

Vec3 RegionPlacement::DrawOne() const {
    const Vec3& local =
        _vertices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_vertices.size())))];
    return _region ? _region->transform().TransformPoint(local) : local;
}

bool RegionPlacement::Draw(const Player& player, Vec3& point) {
    if (_vertices.empty()) return false;
    // Everybody gets a first draw, even once the budget is spent.
    point = DrawOne();
    --_budget;
    while (_budget > 0 && player.IsTeamMemberWithinDistance(kTeamMateClearance, point)) {
        point = DrawOne();
        --_budget;
    }
    return true;
}

bool RegionPlacement::Place(TeamPlayer& tp) {
    Vec3 point;
    if (!Draw(*tp.Player, point)) return false;
    tp.CurrentHomePosition->SetPosition(point);
    tp.Player->SetPosition(point);
    return true;
}

}  // namespace team::corner_kick
