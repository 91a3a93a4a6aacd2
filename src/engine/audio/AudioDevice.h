#pragma once
// The one audio output of the process. It opens lazily, the first time a clip is loaded or
// a source plays, and stays open until the process ends (or Close() in tests).
//
// Machines without sound hardware are normal here (servers, CI, headless matches): when the
// chosen driver cannot be opened the device retries with SDL's dummy driver, and when even
// that fails it runs silent. Silent sources keep their state and time their clips on the
// wall clock, so callers see the same Play/Stop/IsPlaying behaviour either way.

#include <chrono>
#include <vector>

namespace engine {

class AudioDevice {
public:
    enum class Mode { Closed, Mixer, Silent };

    static AudioDevice& Get();

    // Opens the output if it is not yet open; returns true when sound reaches the mixer.
    bool Open();
    // Skips the mixer for good (tests of the silent path, runs that want no sound).
    void OpenSilent();
    // Stops every channel and releases the output; the next Open() starts over.
    void Close();

    Mode mode() const { return mode_; }
    bool hasMixer() const { return mode_ == Mode::Mixer; }
    int frequency() const { return frequency_; }

    // Each source gets its own mixer channel for as long as it lives, so a looping sound
    // never loses its channel to an effect.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    // The loudness the mixer gives a channel now, 0 to 1; -1 without a mixer.
    float ChannelVolume(int channel) const;

    // Silences everything the mixer plays, music and effects, while the game is out of the
    // player's sight, without touching any source's volume: unmuting brings back exactly
    // what the sources were set to. Kept across opening and closing the output.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }
    // What the mixer multiplies every channel by now, 0 to 1; -1 without a mixer.
    float OutputGain() const;

    // Seconds on the clock the silent back end plays its clips against.
    static double Now();

private:
    AudioDevice() = default;
    bool TryOpenMixer();
    void EnsureMixerChannels(int count);
    void ApplyMute() const;

    Mode mode_ = Mode::Closed;
    int frequency_ = 0;
    int allocatedChannels_ = 0;
    std::vector<bool> channelInUse_;
    bool muted_ = false;
};

}  // namespace engine
