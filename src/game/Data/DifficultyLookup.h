#pragma once
// Which tuning numbers a side plays with at a level: the first row of the table for that
// level, its user record for the human's side and its CPU record otherwise. The record is
// handed out, not copied: every footballer of the side reads the same values.

#include <vector>

#include "game/Data/MatchDifficulty.h"

// nullptr when the table has no row for the level (the match cannot be set up then).
const MatchDifficultyTeamParam* GetMatchDifficultyTeamParam(const std::vector<MatchDifficulty>& matchDifficulties,
                                                            bool isTeamUserControlled,
                                                            MatchDifficultyEnum matchDifficultyEnum);
