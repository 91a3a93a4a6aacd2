#pragma once
// One sound of the sound manager as authored.

#include <cstdint>
#include <string>
#include <utility>

#include "game/Utilities/Enums.h"

class AudioSourceComponentDto {
public:
    bool CanLoop() const { return _canLoop; }
    void SetCanLoop(bool v) { _canLoop = v; }
    // Starts playing as soon as its source is created.
    bool CanPlayOnAwake() const { return _canPlayOnAwake; }
    void SetCanPlayOnAwake(bool v) { _canPlayOnAwake = v; }
    float Volume() const { return _volume; }
    void SetVolume(float v) { _volume = v; }
    std::int32_t Id() const { return _id; }
    void SetId(std::int32_t v) { _id = v; }
    SoundTypeEnum Soundype() const { return _soundype; }
    void SetSoundype(SoundTypeEnum v) { _soundype = v; }
    // The clip's asset name, e.g. "sounds/whistle.wav".
    const std::string& AudioClip() const { return _audioClip; }
    void SetAudioClip(std::string v) { _audioClip = std::move(v); }

private:
    bool _canLoop = false;
    bool _canPlayOnAwake = false;
    float _volume = 1.0f;
    std::int32_t _id = 0;
    SoundTypeEnum _soundype = SoundTypeEnum::Music;
    std::string _audioClip;
};
