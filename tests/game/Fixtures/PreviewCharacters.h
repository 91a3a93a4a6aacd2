#pragma once
// A menu scene in miniature for the preview characters: a data manager with two small
// teams and the character panel, whose system dresses two characters (each with its look,
// optionally an idling animator, and one child object per hair style).
//
//   "Red Rovers" (RED): plain red kit with white shorts, light skin, long hair; kit 1 has
//                       no preview look.
//   "Blue Town"  (BLU): blue and white stripes, dark skin, curly hair; kit 1 a green sash.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Managers/DataManager.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/PreviewCharacterLook.h"

namespace preview_test {

// The hair styles the characters carry, one child object each.
inline const std::vector<std::string> kHairNames = {"Hair_Short", "Hair_Long", "Hair_Buzz",
                                                    "Hair_Curly", "Hair_Bun",  "Hair_Bald"};

Color Rgb(int r, int g, int b);
KitLook Kit(KitPatternEnum pattern, Color base, Color second, Color shorts, Color socks);
std::vector<std::shared_ptr<ScriptableTeam>> TwoTeams();

struct PreviewScene {
    engine::Scene* scene = nullptr;
    DataManager* data = nullptr;
    engine::GameObject* panel = nullptr;  // the object of the character system
    MyCharacterSystem* system = nullptr;
    PreviewCharacterLook* player = nullptr;
    PreviewCharacterLook* ai = nullptr;

    // The hair object of one side by name.
    engine::GameObject* Hair(bool isPlayer, const std::string& name) const;
    // The names of one side's active hair objects.
    std::vector<std::string> ActiveHair(bool isPlayer) const;
};

// Builds the scene in `engine` and brings it to life. With animators, each character
// idles on the footballer controller.
PreviewScene BuildPreviewScene(engine::Engine& engine, bool withAnimators);

}  // namespace preview_test
