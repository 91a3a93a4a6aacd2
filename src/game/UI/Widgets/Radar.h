#pragma once
// The radar of the match play menu.

#include <memory>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class MatchManager;
class Player;

// A small map of the pitch with a dot per footballer in their kit's colour and one for the
// ball, refreshed after the frame's movement. It shows the pitch as the broadcast camera
// does from its side (+x): the long axis (z) runs from left to right, which suits a
// landscape screen, and the near touch line (+x) is the map's bottom edge.
class Radar : public engine::Component {
public:
    Radar() = default;
    // A copy has the settings; it makes its own dots.
    std::unique_ptr<engine::Component> Clone() const override;

    // Metres across the pitch (the scene only gives its length).
    float pitchWidth = 60.0f;
    float dotSize = 11.0f;
    float ballDotSize = 8.0f;

    void LateUpdate() override;

    // Where a point of the pitch falls on the map, as fractions of the map (y down).
    engine::UIVec2 MapPoint(float x, float z, float pitchLength) const;
    // For tests: the dots made so far (footballers first, then the ball).
    std::size_t DotCount() const { return dots_.size() + (ballDot_ ? 1 : 0); }

private:
    struct Dot {
        const Player* player;
        engine::RectTransform* rect;
        engine::Image* image;
    };
    void EnsureDots();

    std::vector<Dot> dots_;
    engine::RectTransform* ballDot_ = nullptr;
    // The radar outlives the match scenes it shows (it belongs to the menus): the dots are
    // made afresh for each match, and a match that has gone is never mistaken for the next.
    engine::WeakRef<MatchManager> builtFor_;
};
