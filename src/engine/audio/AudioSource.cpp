/*
 * Plays one clip at a time on a channel acquired at the first Play and held until destruction.
 * With a mixer and loaded samples, the mixer holds the playing state; otherwise a flag and a start
 * time stand in for it.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

AudioSource::~AudioSource() { ReleaseChannel(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through to the rounding in ApplyVolume, so NaN and infinities
    // become 0.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    if (channel_ < 0 || !AudioDevice::Get().hasMixer()) return;
    // An output volume of 0.5 becomes 64 on the mixer's 0 to 128 scale.
    Mix_Volume(channel_, static_cast<int>(std::lround(outputVolume() * MIX_MAX_VOLUME)));
}

void AudioSource::Play() {
    if (!clip_) return;
    AudioDevice& device = AudioDevice::Get();
    device.Open();
    if (channel_ < 0) channel_ = device.AcquireChannel();
    if (device.hasMixer() && clip_->chunk()) {
        // Volume first, so the first samples already play at the right loudness.
        ApplyVolume();
        Mix_PlayChannel(channel_, clip_->chunk(), loop_ ? -1 : 0);
        return;
    }
    // Also reached with a mixer open when the clip has no samples, as when it was loaded while the
    // device was silent.
    silentPlaying_ = true;
    silentStartedAt_ = AudioDevice::Now();
}

void AudioSource::Stop() {
    silentPlaying_ = false;
    if (channel_ >= 0 && AudioDevice::Get().hasMixer()) Mix_HaltChannel(channel_);
}

bool AudioSource::IsPlaying() const {
    if (!clip_ || channel_ < 0) return false;
    if (AudioDevice::Get().hasMixer() && clip_->chunk())
        return Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == clip_->chunk();
    if (!silentPlaying_) return false;
    // A 2-second clip without looping reports false from 2 seconds after Play; a looping one plays
    // until stopped.
    return loop_ || AudioDevice::Now() - silentStartedAt_ < clip_->length();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseChannel(); }

void AudioSource::ReleaseChannel() {
    if (channel_ < 0) return;
    AudioDevice::Get().ReleaseChannel(channel_);
    // Makes a second call harmless, since both OnDestroy and the destructor come here.
    channel_ = -1;
    silentPlaying_ = false;
}

}  // namespace engine
