#pragma once
// A small match built in code for tests: ground, ball, two goals on a 90 m pitch along z,
// the pitch, and two teams whose footballers carry a capsule, movement, support spot
// marker and Player. Home defends the goal at z = -45, away the one at z = +45.
// Footballers are placed by the test; index 0 of each side is its goalkeeper.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/Entities/Team.h"

namespace fixtures {

struct MiniPitchOptions {
    int playersPerSide = 4;  // goalkeeper included
    // Support spots for the home team at these positions (under its support root).
    std::vector<engine::Vec3> homeSupportSpots;
};

class MiniPitch {
public:
    explicit MiniPitch(const MiniPitchOptions& options = {});
    ~MiniPitch();

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Pitch* pitch = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
    std::vector<Player*> homePlayers;
    std::vector<Player*> awayPlayers;

    // Gives every footballer working values as a match would (sprint 6 m/s, power 30,
    // arrival speeds, pass distances) and the team-mate / opponent lists and goals.
    void PrepareFootballers();
    // Builds Players entries for both teams (TeamPlayer, so every footballer is Init-ed as in
    // a match) with the home markers at the given positions (attacking, defending) per
    // footballer index; current-home starts on the defending marker. The away markers sit
    // where its footballers stand.
    void BuildTeamPlayers(const std::vector<engine::Vec3>& homeAttacking,
                          const std::vector<engine::Vec3>& homeDefending);
    void Place(Player* p, const engine::Vec3& position, const engine::Vec3& facing = {0, 0, 1});
    void PlaceBall(const engine::Vec3& position);

    std::shared_ptr<InGameScriptableTeam> homeData;
    std::shared_ptr<InGameScriptableTeam> awayData;

private:
    Goal* MakeGoal(const char* name, float z, float yaw);
    Team* MakeTeam(const char* name, Goal* goal, std::vector<Player*>& players, int count,
                   float zSign);
};

}  // namespace fixtures
