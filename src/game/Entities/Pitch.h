#pragma once
// The pitch of the match scene: its two teams, the centre spot and its length (the pitch
// runs along z, from the home team's goal to the away team's).

#include "engine/scene/Transform.h"
#include "game/Utilities/Singleton.h"

class Team;

class Pitch : public Singleton<Pitch> {
public:
    // --- scene set-up ---
    Team* _awayTeam = nullptr;
    Team* _homeTeam = nullptr;
    engine::Transform* CenterSpot = nullptr;

    // Metres between the two goals along z, worked out at creation.
    float Length = 0.0f;

    void Awake() override;
};
