#pragma once
// Plays the game's sounds by id. At creation it makes one audio source per authored sound,
// on its own scene object, and keeps them for the rest of the run.
//
// The sound switch and the two volumes take effect on playing sounds at once. The switch
// is applied when Init or the settings screen sets it: before Init the sounds play, at
// their authored loudness, so the flag's "false until Init" means "not known yet".

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/AudioSourceComponentDto.h"
#include "game/Utilities/Singleton.h"

namespace engine {
class AudioSource;
}

class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager() = default;
    // A manager built in code with its sounds and the volumes authored on it.
    explicit SoundManager(std::vector<AudioSourceComponentDto> sounds, float musicVolume = 1.0f,
                          float soundVolume = 1.0f)
        : _musicVolume(musicVolume), _soundVolume(soundVolume), audioSourceComponents(std::move(sounds)) {}

    // Singleton check, then one source per entry, in order. Throws std::invalid_argument
    // with the map's duplicate-key text on a repeated id; later entries get no source.
    void Awake() override;

    // The saved sound settings, once at start-up.
    void Init(bool isSoundEnabled, float musicVolume, float sfxVolume);

    bool IsSoundEnabled() const { return _isSoundEnabled; }
    void SetIsSoundEnabled(bool value);
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float value);

    // (found, source); the source is null when not found.
    std::pair<bool, engine::AudioSource*> GetAudioSource(int id) const;
    // From the start. Throws NullReferenceException for an unknown id.
    void PlayAudioClip(int id);
    void StopAudioClip(int id);

    bool _isSoundEnabled = false;
    float _musicVolume = 1.0f;
    float _soundVolume = 1.0f;
    std::vector<AudioSourceComponentDto> audioSourceComponents;
    std::map<int, engine::AudioSource*> audioSources;

private:
    engine::AudioSource& Require(int id) const;
    void CreateSource(const AudioSourceComponentDto& entry);
    // Every source takes its type's volume (the entries' own volumes are creation-only).
    void ApplyVolumes();
    void ApplyMute();
    float VolumeFor(SoundTypeEnum type) const { return type == SoundTypeEnum::Sfx ? _soundVolume : _musicVolume; }

    // Set once Init or the settings screen has told the manager the player's switch.
    bool _isSoundSwitchKnown = false;
};
