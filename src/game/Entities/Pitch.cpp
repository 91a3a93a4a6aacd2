/*
 * Measures the z distance between the goals once at creation; it stays 0 when a team or goal is
 * missing.
 */
#include "game/Entities/Pitch.h"

#include <cmath>

#include "game/Entities/Goal.h"
#include "game/Entities/Team.h"

void Pitch::Awake() {
    if (!SingletonAwake()) return;
    if (_awayTeam && _homeTeam && _awayTeam->Goal() && _homeTeam->Goal())
        Length = std::fabs(_awayTeam->Goal()->Position().z - _homeTeam->Goal()->Position().z);
}
