#pragma once
// One shot of the walk-out cut-scene: while its object is active, its camera moves from one
// placement to another over the shot (looking from `fromPosition` at `fromLookAt` at the
// start, from `toPosition` at `toLookAt` at the end), by scaled game time. Each time the
// shot is shown it starts over: the camera at its first placement and everything under the
// shot (walking figures, a rolling cart) back where the scene put it.
//
// With a `track`, the placements are offsets from where the tracked object is at each
// moment, so the camera keeps pace with it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class CutsceneShot : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    // --- authored ---
    engine::Transform* camera = nullptr;
    Vec3 fromPosition, toPosition;
    Vec3 fromLookAt, toLookAt;
    engine::Transform* track = nullptr;
    float duration = 5.0f;
    // Vertical field of view at the start and the end (0: the camera's own).
    float fromFieldOfView = 0.0f, toFieldOfView = 0.0f;
    // Starts and ends the move gently; otherwise it runs at an even pace (for keeping
    // pace with walkers).
    bool ease = true;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // 0 at the start of the shot, 1 at its end (and after).
    float Progress() const;
    float Elapsed() const { return _elapsed; }

private:
    void PlaceCamera();

    struct Pose {
        engine::Transform* transform;
        Vec3 position;
        engine::Quat rotation;
    };
    std::vector<Pose> _authored;
    float _elapsed = 0.0f;
};
