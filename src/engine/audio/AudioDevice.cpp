#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 22050;
// The game's sounds are all mono and nothing is panned: a mono mix keeps every clip at half
// the memory, and the device spreads it over its speakers as it would a stereo copy.
constexpr int kMixChannels = 1;
constexpr int kChunkSize = 1024;
// Channels reserved up front; more are added when sources outnumber them.
constexpr int kInitialChannels = 16;
}  // namespace

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

double AudioDevice::Now() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

bool AudioDevice::TryOpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kMixChannels, kChunkSize) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool AudioDevice::Open() {
    if (mode_ != Mode::Closed) return hasMixer();
    bool opened = TryOpenMixer();
    if (!opened) {
        const std::string firstError = SDL_GetError();
        // The usual reason is a machine without sound hardware: the dummy driver still
        // gives the game a mixer that consumes sound in real time.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = TryOpenMixer();
        if (opened)
            Log::Info("audio: no sound device (" + firstError + "); playing to the dummy driver");
        else
            Log::Info("audio: no sound device (" + firstError + "); running silent");
    }
    if (!opened) {
        mode_ = Mode::Silent;
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    mode_ = Mode::Mixer;
    allocatedChannels_ = 0;
    EnsureMixerChannels(std::max<int>(kInitialChannels, static_cast<int>(channelInUse_.size())));
    ApplyMute();
    return true;
}

void AudioDevice::OpenSilent() {
    if (mode_ == Mode::Mixer) Close();
    mode_ = Mode::Silent;
}

void AudioDevice::Close() {
    if (mode_ == Mode::Mixer) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The in-use table is left alone, so sources keep their channel numbers across a close and a
    // later open.
    mode_ = Mode::Closed;
    allocatedChannels_ = 0;
    frequency_ = 0;
}

void AudioDevice::EnsureMixerChannels(int count) {
    if (mode_ != Mode::Mixer || count <= allocatedChannels_) return;
    allocatedChannels_ = Mix_AllocateChannels(count);
}

int AudioDevice::AcquireChannel() {
    int channel = 0;
    while (channel < static_cast<int>(channelInUse_.size()) && channelInUse_[static_cast<std::size_t>(channel)])
        ++channel;
    if (channel == static_cast<int>(channelInUse_.size()))
        channelInUse_.push_back(true);
    else
        channelInUse_[static_cast<std::size_t>(channel)] = true;
    if (channel >= allocatedChannels_) EnsureMixerChannels(std::max(allocatedChannels_ * 2, channel + 1));
    return channel;
}

void AudioDevice::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMute();
}

void AudioDevice::ApplyMute() const {
    if (mode_ == Mode::Mixer) Mix_MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME);
}

float AudioDevice::OutputGain() const {
    if (mode_ != Mode::Mixer) return -1.0f;
    return static_cast<float>(Mix_MasterVolume(-1)) / MIX_MAX_VOLUME;
}

float AudioDevice::ChannelVolume(int channel) const {
    if (mode_ != Mode::Mixer || channel < 0 || channel >= allocatedChannels_) return -1.0f;
    // A volume of -1 makes Mix_Volume report the current level without changing it; 64 out of 128
    // returns 0.5.
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void AudioDevice::ReleaseChannel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channelInUse_.size())) return;
    // Halted before the number is freed, so its next owner does not start with this sound still
    // playing.
    if (mode_ == Mode::Mixer && channel < allocatedChannels_) Mix_HaltChannel(channel);
    channelInUse_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace engine
