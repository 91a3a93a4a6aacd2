#pragma once
// Reads the game's sounds (data/sounds.json): one entry per sound the sound manager plays,
// in the order it creates them.
//
// {"Sounds": [ {"Id": 6, "Name": "kick-off whistle", "AudioClip": "sounds/whistle.wav",
//               "Soundype": "Sfx", "Volume": 1.0, "CanLoop": false,
//               "CanPlayOnAwake": false} ... ]}
//
// Checked: whole-number ids used once each, a clip name, a volume of 0 to 1, a known sound
// type, no unknown members. "Name" only labels the entry in messages.

#include <string>
#include <vector>

#include "game/Data/AudioSourceComponentDto.h"

std::vector<AudioSourceComponentDto> ParseSoundTable(const std::string& text, const std::string& fileName);
std::vector<AudioSourceComponentDto> LoadSoundTable(const std::string& path);
