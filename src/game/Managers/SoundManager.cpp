/*
 * Creates an audio source for each authored sound and finds it again by id to play, stop, mute or
 * change its volume. Awake fills the map that the other methods work on, so it has to run before
 * Init or the setters, whose changes reach only sources that already exist. Volumes depend on the
 * sound's type, while the mute switch covers every source alike.
 */
#include "game/Managers/SoundManager.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Assets.h"
#include "game/Utilities/NullReferenceException.h"

void SoundManager::Awake() {
    // When the singleton check fails, this instance creates no sources and its map stays empty.
    if (!SingletonAwake()) return;
    for (const AudioSourceComponentDto& entry : audioSourceComponents) {
        // Tested before the source is made, because the map assignment in CreateSource would
        // replace the first pointer and leave that source out of reach of mute and volume changes.
        if (audioSources.count(entry.Id()))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(entry.Id()));
        CreateSource(entry);
    }
}

void SoundManager::CreateSource(const AudioSourceComponentDto& entry) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    // An entry without a clip still gets a source, so its id is found.
    if (!entry.AudioClip().empty()) source.SetClip(engine::AudioClip::Load(engine::AssetPath(entry.AudioClip())));
    // A music volume of 0.5 and an entry volume of 0.8 start the source at 0.4. It is set before
    // Play so that the sound does not begin at another loudness.
    source.SetVolume(VolumeFor(entry.Soundype()) * entry.Volume());
    source.SetLoop(entry.CanLoop());
    source.playOnAwake = entry.CanPlayOnAwake();
    if (entry.CanPlayOnAwake()) source.Play();
    audioSources[entry.Id()] = &source;
}

void SoundManager::Init(bool isSoundEnabled, float musicVolume, float sfxVolume) {
    _isSoundEnabled = isSoundEnabled;
    _musicVolume = musicVolume;
    _soundVolume = sfxVolume;
    // Has to be set before ApplyMute, which otherwise returns without doing anything.
    _isSoundSwitchKnown = true;
    ApplyVolumes();
    ApplyMute();
}

void SoundManager::SetIsSoundEnabled(bool value) {
    _isSoundEnabled = value;
    _isSoundSwitchKnown = true;
    ApplyMute();
}

void SoundManager::SetMusicVolume(float value) {
    _musicVolume = value;
    ApplyVolumes();
}

void SoundManager::SetSoundVolume(float value) {
    _soundVolume = value;
    ApplyVolumes();
}

// Runs over both sound types whichever volume changed. Entries that have no source are skipped.
void SoundManager::ApplyVolumes() {
    for (const AudioSourceComponentDto& entry : audioSourceComponents)
        if (auto [found, source] = GetAudioSource(entry.Id()); found) source->SetVolume(VolumeFor(entry.Soundype()));
}

void SoundManager::ApplyMute() {
    if (!_isSoundSwitchKnown) return;
    for (auto& [id, source] : audioSources) source->SetMute(!_isSoundEnabled);
}

std::pair<bool, engine::AudioSource*> SoundManager::GetAudioSource(int id) const {
    auto it = audioSources.find(id);
    if (it == audioSources.end()) return {false, nullptr};
    return {true, it->second};
}

// Turns a missing id into an exception, so play and stop never work through a null pointer.
engine::AudioSource& SoundManager::Require(int id) const {
    auto [found, source] = GetAudioSource(id);
    if (!found) throw NullReferenceException("Audio source with id " + std::to_string(id) + " couldn't be found");
    return *source;
}

void SoundManager::PlayAudioClip(int id) { Require(id).Play(); }

void SoundManager::StopAudioClip(int id) { Require(id).Stop(); }
