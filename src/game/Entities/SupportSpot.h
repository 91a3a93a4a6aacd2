#pragma once
// A spot one footballer can claim: the team's support spots in the attacking half, and the
// marker every footballer carries, claimed by whoever marks that footballer.

#include "engine/scene/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class Player;

class SupportSpot : public engine::Component {
public:
    bool _isPickedOut = false;
    // The spot's marker mesh (the object drawn for it), if it has one.
    engine::GameObject* MeshRenderer = nullptr;
    // Who claimed it.
    Player* Owner = nullptr;

    engine::Vec3 Position() const;
    // Claimed by somebody other than `player`; one's own claim does not count as taken.
    bool IsPickedOut(const Player* player) const { return _isPickedOut && Owner != player; }
    void SetIsPickedOut(Player* player) {
        Owner = player;
        _isPickedOut = true;
    }
    void SetIsNotPickedOut() {
        Owner = nullptr;
        _isPickedOut = false;
    }
};
