#pragma once
// The authored match scene with one component taken out, registered under the match
// scene's name in place of the real one (before the game registers it, or after).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Assets.h"
#include "engine/services/Storage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

inline void RegisterMatchSceneWithout(engine::Engine& engine, const std::string& component) {
    const std::string path = engine::AssetPath("scenes/GameOnScene.json");
    std::optional<std::string> text = engine::ReadWholeFile(path);
    ASSERT_TRUE(text);
    const std::string entry = ",\n        {\"type\": \"" + component + "\"}";
    const std::size_t at = text->find(entry);
    ASSERT_NE(at, std::string::npos) << component << " is not where this test expects it";
    text->erase(at, entry.size());
    engine.scenes().Register(
        "GameOnScene", [path, spoilt = *text](engine::Scene& scene) { engine::LoadSceneText(scene, spoilt, path); });
}
