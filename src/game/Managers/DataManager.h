#pragma once
// The authored lists the application needs for the whole run: the selectable teams, in
// selection order, and the attack and defence tactics (looked up by type).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/ScriptableTeam.h"
#include "game/Tactics/AttackTactic.h"
#include "game/Tactics/DefendTactic.h"
#include "game/Utilities/Singleton.h"

class DataManager : public Singleton<DataManager> {
public:
    using TeamList = std::vector<std::shared_ptr<ScriptableTeam>>;

    const TeamList& Teams() const { return _teams; }
    TeamList& Teams() { return _teams; }
    void SetTeams(TeamList v) { _teams = std::move(v); }
    const std::vector<AttackTactic>& AttackTactics() const { return _attackTactics; }
    void SetAttackTactics(std::vector<AttackTactic> v) { _attackTactics = std::move(v); }
    const std::vector<DefendTactic>& DefendTactics() const { return _defendTactics; }
    void SetDefendTactics(std::vector<DefendTactic> v) { _defendTactics = std::move(v); }

    // Replaces the three lists with the game's authored content (data/teams.json and
    // data/tactics.json under the assets folder). Throws engine::ContentError for content
    // that cannot be used, leaving the lists as they were.
    void LoadAuthoredContent();
    void LoadAuthoredContent(const std::string& teamsPath, const std::string& tacticsPath);

    TeamList _teams;
    std::vector<AttackTactic> _attackTactics;
    std::vector<DefendTactic> _defendTactics;
};
