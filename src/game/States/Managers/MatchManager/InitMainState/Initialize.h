#pragma once
// Hands each team its difficulty numbers and data, draws the first kick-off, sets up the
// clock and wakes the teams; moves on once both teams report that they are ready.

#include <memory>

#include "game/States/Managers/MatchManager/MatchManagerState.h"

class InGameScriptableTeam;
class Team;

namespace match::init {

class Initialize : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

    int finishedInitializedTeamCount = 0;

private:
    void InitTeam(Team& team, const std::shared_ptr<InGameScriptableTeam>& teamData);
    void Instance_OnInit();
};

}  // namespace match::init
