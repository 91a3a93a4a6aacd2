#pragma once
// Puts what team management changed onto the team on the pitch: its formation object is
// rebuilt, its tactics replaced, every footballer re-pointed at the new formation's markers
// and given the ratings of the squad entry now at its place, and the bench rebuilt from the
// squad's entries after the first eleven. Runs whether or not anything changed.

class GameManager;
class ScriptableTeam;
class Team;

namespace game_manager::game_on {

// `squad` is the edited team (the user slot's match-day team); the tactics are looked up
// through `manager`. The footballer objects stay: a substitute takes over the object at its
// place, with its ratings, name plate and shirt number.
void UpdateTeamWithChanges(Team& team, const ScriptableTeam& squad, const GameManager& manager);

}  // namespace game_manager::game_on
