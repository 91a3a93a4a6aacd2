#include "game/Managers/DataManager.h"

#include "engine/platform/Assets.h"
#include "game/Data/TacticsLoader.h"
#include "game/Data/TeamsLoader.h"

void DataManager::LoadAuthoredContent() {
    LoadAuthoredContent(engine::AssetPath("data/teams.json"),
                        engine::AssetPath("data/tactics.json"));
}

void DataManager::LoadAuthoredContent(const std::string& teamsPath, const std::string& tacticsPath) {
    TeamsCollection teams = LoadTeamsCollection(teamsPath);
    AuthoredTactics tactics = LoadTactics(tacticsPath);
    _teams = std::move(teams.Teams());
    _attackTactics = std::move(tactics.AttackTactics);
    _defendTactics = std::move(tactics.DefendTactics);
}
