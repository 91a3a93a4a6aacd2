#pragma once
// The settings that are kept between runs: one live record, changed in place by the
// settings screens.

#include "game/Data/MatchSettingsDto.h"
#include "game/Data/SoundSettingsDto.h"

class SettingsDto {
public:
    SettingsDto() = default;

    const MatchSettingsDto& MatchSettings() const { return _matchSettings; }
    MatchSettingsDto& MatchSettings() { return _matchSettings; }
    void SetMatchSettings(const MatchSettingsDto& v) { _matchSettings = v; }
    const SoundSettingsDto& SoundSettings() const { return _soundSettings; }
    SoundSettingsDto& SoundSettings() { return _soundSettings; }
    void SetSoundSettings(const SoundSettingsDto& v) { _soundSettings = v; }

private:
    MatchSettingsDto _matchSettings;
    SoundSettingsDto _soundSettings;
};
