#pragma once
// Reads the settings a first run starts with (data/default-settings.json); the saved
// settings file replaces them once the player has changed something.
//
// {"MatchSettings": {"IsRadarOn": true, "HalfLength": 3, "MatchDifficulty": "Normal"},
//  "SoundSettings": {"IsSoundOn": true, "MusicVolume": 0.6, "SfxVolume": 0.8}}
//
// Checked: a half of 1 to 45 minutes, volumes in 0 to 1, no unknown members.

#include <string>

#include "game/Data/SettingsDto.h"

SettingsDto ParseDefaultSettings(const std::string& text, const std::string& fileName);
SettingsDto LoadDefaultSettings(const std::string& path);
