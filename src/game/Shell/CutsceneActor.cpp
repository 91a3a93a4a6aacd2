/*
 * Starts one animator state each time the object is enabled, setting the blend parameter first
 * where the animator has it.
 */
#include "game/Shell/CutsceneActor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

void CutsceneActor::OnEnable() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator || !animator->controller()) return;
    if (animator->HasParameter("Forward")) animator->SetFloat("Forward", forward);
    animator->Play(state, 0, phase);
}
