/*
 * Chooses anew at each enable; the ground mode returns before the object list is touched.
 */
#include "game/Shell/SceneScripts/Randomshow.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

void Randomshow::OnEnable() {
    if (isGround) {
        if (!Ground || groundMat.empty()) return;
        Ground->material = groundMat[static_cast<std::size_t>(engine::Random::Range(0, 1))];
        return;
    }
    if (objecttoshow.empty()) return;
    // Hiding all first leaves at most one shown, and none if the draw lands on an empty slot.
    for (engine::GameObject* o : objecttoshow)
        if (o) o->SetActive(false);
    const int pick = engine::Random::Range(0, static_cast<int>(objecttoshow.size()));
    if (engine::GameObject* o = objecttoshow[static_cast<std::size_t>(pick)]) o->SetActive(true);
}
