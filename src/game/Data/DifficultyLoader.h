#pragma once
// Reads the difficulty table (data/difficulty.json): one row per level, each with the
// numbers for the human's side and for the computer's side.
//
// {"MatchDifficulties": [ {"Name": "Easy", "MatchDifficultyType": "Easy",
//     "MatchDifficultyUserTeamParams": <params>, "MatchDifficultyCPUTeamParams": <params>} ...]}
// <params>: all twenty values by their property names: AiUpdateFrequency,
//   TightPressFrequency, DistancePassMax, DistancePassMin, DistanceShotValidMax,
//   DistanceTendGoal, DistanceThreatMax, DistanceThreatMin, DistanceThreatTrack,
//   DistanceWonderMax, VelocityLongPassArrive, VelocityShortPassArrive, VelocityShotArrive,
//   DiveDistance, DiveSpeed, JogSpeed, JumpHeight, Power, Reach, Speed.
//
// Checked: every value present and in a plausible range, the shortest pass shorter than the
// longest, the inner threat radius inside the outer one, top speed above jog speed, exactly
// one row per level, no unknown members.

#include <string>
#include <vector>

#include "game/Data/MatchDifficulty.h"

std::vector<MatchDifficulty> ParseMatchDifficulties(const std::string& text, const std::string& fileName);
std::vector<MatchDifficulty> LoadMatchDifficulties(const std::string& path);
