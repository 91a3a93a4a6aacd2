#pragma once
// A sound player on a game object: a clip, a volume from 0 to 1, looping, playing when the
// object comes alive, and a mute switch that silences it without forgetting its volume.
// Volume and mute reach a playing sound at once.
//
// With no audio device the source behaves the same to its callers: Play() starts the
// clip's time, IsPlaying() turns false when a non-looping clip would have ended.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    // Kept within 0 to 1.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next Play().
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Start playing when the component is enabled.
    bool playOnAwake = false;

    // From the start of the clip, also when it is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // The loudness that reaches the output: 0 when muted, else the volume.
    float outputVolume() const { return mute_ ? 0.0f : volume_; }
    // The mixer channel this source plays on; -1 before its first Play().
    int channel() const { return channel_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyVolume() const;
    void ReleaseChannel();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    int channel_ = -1;
    // Silent back end: when the current play started, and whether it was stopped.
    bool silentPlaying_ = false;
    double silentStartedAt_ = 0.0;
};

}  // namespace engine
