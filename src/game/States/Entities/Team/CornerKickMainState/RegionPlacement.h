#pragma once
// Spreading footballers over a corner region: each takes one of the region's points at
// random, drawn again while a team-mate stands within 5 m of it, as long as the pass's
// shared budget of draws lasts.

#include <vector>

#include "engine/core/Math.h"

class Player;
class TeamPlayer;

namespace engine {
class GameObject;
}

namespace team::corner_kick {

class RegionPlacement {
public:
    // `region` places the region-local `vertices` on the pitch.
    RegionPlacement(const engine::GameObject* region, const std::vector<engine::Vec3>& vertices);

    // The next footballer's point; uses up the budget as it draws. None for a region
    // without points (a set-up error: the footballer stays where it is).
    bool Draw(const Player& player, engine::Vec3& point);

    // Draws a point for `player` and puts its home spot and the footballer there. False
    // when the region has no points.
    bool Place(TeamPlayer& player);

    int Budget() const { return _budget; }

private:
    engine::Vec3 DrawOne() const;

    const engine::GameObject* _region;
    const std::vector<engine::Vec3>& _vertices;
    int _budget = 11;
};

}  // namespace team::corner_kick
