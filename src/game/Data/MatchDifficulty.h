#pragma once
// One row of the difficulty table: the numbers for the human's side and for the computer's
// side at one level.

#include <string>
#include <utility>

#include "game/Data/MatchDifficultyTeamParam.h"
#include "game/Utilities/Enums.h"

class MatchDifficulty {
public:
    // A label for whoever edits the table; the game does not read it.
    const std::string& Name() const { return _name; }
    void SetName(std::string v) { _name = std::move(v); }
    MatchDifficultyEnum MatchDifficultyType() const { return _matchDifficultyType; }
    void SetMatchDifficultyType(MatchDifficultyEnum v) { _matchDifficultyType = v; }
    const MatchDifficultyTeamParam& MatchDifficultyCPUTeamParams() const { return _matchDifficultyCPUTeamParams; }
    MatchDifficultyTeamParam& MatchDifficultyCPUTeamParams() { return _matchDifficultyCPUTeamParams; }
    void SetMatchDifficultyCPUTeamParams(const MatchDifficultyTeamParam& v) { _matchDifficultyCPUTeamParams = v; }
    const MatchDifficultyTeamParam& MatchDifficultyUserTeamParams() const { return _teamMatchDifficultyUserTeamParams; }
    MatchDifficultyTeamParam& MatchDifficultyUserTeamParams() { return _teamMatchDifficultyUserTeamParams; }
    void SetMatchDifficultyUserTeamParams(const MatchDifficultyTeamParam& v) { _teamMatchDifficultyUserTeamParams = v; }

private:
    std::string _name;
    MatchDifficultyEnum _matchDifficultyType = MatchDifficultyEnum::Easy;
    MatchDifficultyTeamParam _matchDifficultyCPUTeamParams;
    MatchDifficultyTeamParam _teamMatchDifficultyUserTeamParams;
};
