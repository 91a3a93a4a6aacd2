/*
 * Searches the list in order, skipping null entries; the returned pointer stays owned by the list.
 */
#include "game/Data/TeamsCollection.h"

ScriptableTeam* TeamsCollection::GetDefaultTeam() const { return GetTeam("Default"); }

ScriptableTeam* TeamsCollection::GetTeam(const std::string& shortName) const {
    for (const auto& team : _teams)
        if (team && team->ShortName() == shortName) return team.get();
    return nullptr;
}
