#pragma once
// The match part of the saved settings.

#include "game/Utilities/Enums.h"

class MatchSettingsDto {
public:
    MatchSettingsDto() = default;
    MatchSettingsDto(bool isRadarOn, float halfLength, MatchDifficultyEnum matchDifficulty)
        : _isRadarOn(isRadarOn), _halfLength(halfLength), _matchDifficulty(matchDifficulty) {}
    // The match-day copy that the pre-match screens change without touching the saved one.
    MatchSettingsDto(const MatchSettingsDto& other) = default;
    MatchSettingsDto& operator=(const MatchSettingsDto& other) = default;

    bool IsRadarOn() const { return _isRadarOn; }
    void SetIsRadarOn(bool v) { _isRadarOn = v; }
    // Minutes of real time per half; the menus offer 3, 4 and 5.
    float HalfLength() const { return _halfLength; }
    void SetHalfLength(float v) { _halfLength = v; }
    MatchDifficultyEnum MatchDifficulty() const { return _matchDifficulty; }
    void SetMatchDifficulty(MatchDifficultyEnum v) { _matchDifficulty = v; }

private:
    bool _isRadarOn = false;
    float _halfLength = 0.0f;
    MatchDifficultyEnum _matchDifficulty = MatchDifficultyEnum::Easy;
};
