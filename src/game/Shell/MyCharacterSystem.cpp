/*
 * Dresses two preview characters from the data manager's team list. SetCharacter and SetKit both
 * look the team up through FindTeam, then pick one side's renderers by isPlayer and overwrite
 * their look. The list is borrowed, not owned: its pointer is cached once a data manager is found,
 * and both calls share it.
 */
#include "game/Shell/MyCharacterSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/GameObject.h"

namespace {

// Weak, because this static outlives any scene; once the component is gone, Instance() searches
// again.
engine::WeakRef<MyCharacterSystem> stored;

}  // namespace

MyCharacterSystem* MyCharacterSystem::Instance() {
    MyCharacterSystem* current = stored.get();
    if (!current || !current->IsAlive()) {
        current = engine::Engine::Exists() ? engine::FindObjectOfType<MyCharacterSystem>(true) : nullptr;
        stored = current ? engine::WeakRef<MyCharacterSystem>(current, current->Life())
                         : engine::WeakRef<MyCharacterSystem>();
    }
    return current;
}

void MyCharacterSystem::Awake() {
    if (DataManager* data = DataManager::Instance()) _teamsCollection = &data->Teams();
}

const ScriptableTeam* MyCharacterSystem::FindTeam(const std::string& shortTeamName) {
    // The menu scene may bring the data manager to life after this component.
    if (!_teamsCollection)
        if (DataManager* data = DataManager::Instance()) _teamsCollection = &data->Teams();
    if (!_teamsCollection) return nullptr;
    // The short name must match exactly, and the first team that has it wins.
    for (const auto& team : *_teamsCollection)
        if (team && team->ShortName() == shortTeamName) return team.get();
    return nullptr;
}

void MyCharacterSystem::SetCharacter(const std::string& shortTeamName, bool isPlayer) {
    const ScriptableTeam* team = FindTeam(shortTeamName);
    if (!team) {
        engine::Log::Error("Team with short name " + shortTeamName + " not found. The defaul skin applied");
        return;
    }
    // Kit and skin may point at the same look, since each writes a different field; either may be
    // unset.
    if (PreviewCharacterLook* kit = isPlayer ? playerKitmesh : AIKitmesh) kit->kit = team->PreviewCharacterKit();
    if (PreviewCharacterLook* skin = isPlayer ? PlayerSkinmesh : AISkinmesh) skin->skin = team->PreviewCharacterSkin();
    // Each hair object is switched, not just the matching one, so the previous team's hair goes
    // off. If no name matches, the character is left with none of them shown.
    for (engine::GameObject* hair : isPlayer ? PlayerHairmesh : AIHairmesh)
        if (hair) hair->SetActive(hair->name() == team->PreviewCharacterHairMeshName());
}

void MyCharacterSystem::SetKit(const std::string& shortTeamName, int kitIndex, bool isPlayer) {
    const ScriptableTeam* team = FindTeam(shortTeamName);
    if (!team) {
        engine::Log::Error("Team with short name " + shortTeamName + " not found.");
        return;
    }
    // An index past the team's kits is reported like a kit without a look rather than read.
    const auto& kits = team->Kits();
    // With three kits, indices 0 to 2 pass, while -1 and 3 go to the error at the end.
    const bool inRange = kitIndex >= 0 && static_cast<std::size_t>(kitIndex) < kits.size();
    if (inRange && kits[static_cast<std::size_t>(kitIndex)].PreviewCharacterKit()) {
        if (PreviewCharacterLook* kit = isPlayer ? playerKitmesh : AIKitmesh)
            kit->kit = *kits[static_cast<std::size_t>(kitIndex)].PreviewCharacterKit();
        return;
    }
    engine::Log::Error("The Kits[" + std::to_string(kitIndex) + "].PreviewPlayerKit for the " + shortTeamName +
                       " team is missing.");
}
