/*
 * Scans the table from the front and picks one side's numbers for a level.
 */
#include "game/Data/DifficultyLookup.h"

const MatchDifficultyTeamParam* GetMatchDifficultyTeamParam(const std::vector<MatchDifficulty>& matchDifficulties,
                                                            bool isTeamUserControlled,
                                                            MatchDifficultyEnum matchDifficultyEnum) {
    for (const MatchDifficulty& row : matchDifficulties) {
        if (row.MatchDifficultyType() != matchDifficultyEnum) continue;
        // The address points into the caller's vector, so it must not be used once that vector is
        // destroyed or reallocated.
        return isTeamUserControlled ? &row.MatchDifficultyUserTeamParams() : &row.MatchDifficultyCPUTeamParams();
    }
    return nullptr;
}
