/*
 * Records the poses under the shot once, restores them at each showing, and then places the camera
 * every frame from the elapsed time.
 */
#include "game/Shell/CutsceneShot.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "engine/scene/Transform.h"

namespace {

// Gathers all descendants, parents before children, but not `t` itself.
void Collect(engine::Transform& t, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : t.children()) {
        out.push_back(child);
        Collect(*child, out);
    }
}

}  // namespace

void CutsceneShot::Awake() {
    std::vector<engine::Transform*> all;
    Collect(transform(), all);
    for (engine::Transform* t : all) _authored.push_back({t, t->localPosition(), t->localRotation()});
}

void CutsceneShot::OnEnable() {
    // Restored before PlaceCamera, since the tracked object may be among them.
    for (const Pose& p : _authored) {
        p.transform->SetLocalPosition(p.position);
        p.transform->SetLocalRotation(p.rotation);
    }
    _elapsed = 0.0f;
    PlaceCamera();
}

void CutsceneShot::LateUpdate() {
    _elapsed += engine::Time::deltaTime();
    PlaceCamera();
}

// A duration of zero or less counts as finished, which also avoids dividing by zero.
float CutsceneShot::Progress() const { return duration > 0.0f ? std::clamp(_elapsed / duration, 0.0f, 1.0f) : 1.0f; }

void CutsceneShot::PlaceCamera() {
    if (!camera) return;
    float t = Progress();
    // Progress 0.25 becomes 0.0625 x 2.5 = 0.156, while 0, 0.5 and 1 stay put.
    if (ease) t = t * t * (3.0f - 2.0f * t);
    const Vec3 base = track ? track->position() : Vec3::zero();
    const Vec3 eye = base + Vec3::Lerp(fromPosition, toPosition, t);
    const Vec3 at = base + Vec3::Lerp(fromLookAt, toLookAt, t);
    camera->SetPosition(eye);
    camera->LookAt(at);
    if (fromFieldOfView > 0.0f && toFieldOfView > 0.0f)
        if (engine::Camera* c = camera->gameObject().GetComponent<engine::Camera>())
            c->fieldOfView = fromFieldOfView + (toFieldOfView - fromFieldOfView) * t;
}
