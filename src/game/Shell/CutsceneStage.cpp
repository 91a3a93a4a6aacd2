/*
 * Answers from the loaded scenes on each call: one enabled stage with its flag set is enough, and
 * without an engine the answer is false.
 */
#include "game/Shell/CutsceneStage.h"

#include "engine/core/Engine.h"

bool CutsceneStage::HidesMatchFootballers() {
    if (!engine::Engine::Exists()) return false;
    for (const CutsceneStage* stage : engine::Engine::Current().scenes().FindObjectsOfType<CutsceneStage>(false))
        if (stage->enabled() && stage->hidesMatchFootballers) return true;
    return false;
}
