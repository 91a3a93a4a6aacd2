#pragma once
// The authored list of selectable teams, in selection order.

#include <memory>
#include <string>
#include <vector>

#include "game/Data/ScriptableTeam.h"

class TeamsCollection {
public:
    using TeamList = std::vector<std::shared_ptr<ScriptableTeam>>;

    const TeamList& Teams() const { return _teams; }
    TeamList& Teams() { return _teams; }
    void SetTeams(TeamList v) { _teams = std::move(v); }

    // The first team whose short name is "Default"; nullptr if there is none.
    ScriptableTeam* GetDefaultTeam() const;
    // The first team whose short name equals shortName (exact, case-sensitive); nullptr if
    // there is none.
    ScriptableTeam* GetTeam(const std::string& shortName) const;

private:
    TeamList _teams;
};
