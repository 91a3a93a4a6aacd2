#pragma once
// The two 3D footballers of the team and kit selection screens: the player-side one,
// dressed as the CPU-slot team, and the AI-side one, dressed as the user-slot team (that
// is how the selection screens call it). Each side has a kit renderer, a skin renderer
// (both usually the look on the character's object) and the hair objects of its model,
// of which the team's hair is shown.
//
// The renderer draws the characters while this component's object is active; nothing
// here knows about drawing.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Managers/DataManager.h"
#include "game/Shell/PreviewCharacterLook.h"

namespace engine {
class GameObject;
}

class MyCharacterSystem : public engine::Component {
public:
    // The live component: the stored one, else the first one found in the loaded scenes
    // (inactive objects included, so the screens may dress a hidden panel).
    static MyCharacterSystem* Instance();

    // --- authored ---
    PreviewCharacterLook* playerKitmesh = nullptr;
    PreviewCharacterLook* AIKitmesh = nullptr;
    PreviewCharacterLook* PlayerSkinmesh = nullptr;
    PreviewCharacterLook* AISkinmesh = nullptr;
    std::vector<engine::GameObject*> PlayerHairmesh;
    std::vector<engine::GameObject*> AIHairmesh;

    // --- found at creation: the data manager's team list ---
    const DataManager::TeamList* _teamsCollection = nullptr;

    void Awake() override;

    // Dresses one side as the team with that short name: its preview kit, its skin, and of
    // that side's hair objects exactly those named as its hair. An unknown team is logged
    // and leaves the character as it was.
    void SetCharacter(const std::string& shortTeamName, bool isPlayer);
    // Puts the team's kit number kitIndex on one side's kit renderer; an unknown team, or a
    // kit without a preview look (or no such kit), is logged and changes nothing.
    void SetKit(const std::string& shortTeamName, int kitIndex, bool isPlayer);

private:
    const ScriptableTeam* FindTeam(const std::string& shortTeamName);
};
