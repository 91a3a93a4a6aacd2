#pragma once
// The sound part of the saved settings.

class SoundSettingsDto {
public:
    SoundSettingsDto() = default;
    SoundSettingsDto(bool isSoundOn, float musicVolume, float soundVolume)
        : _isSoundOn(isSoundOn), _musicVolume(musicVolume), _soundVolume(soundVolume) {}

    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool v) { _isSoundOn = v; }
    // Slider values.
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float v) { _musicVolume = v; }
    float SfxVolume() const { return _soundVolume; }
    void SetSfxVolume(float v) { _soundVolume = v; }

private:
    bool _isSoundOn = false;
    float _musicVolume = 0.0f;
    float _soundVolume = 0.0f;
    // Part of the saved layout of this record; nothing sets or reads it, so it stays false.
    [[maybe_unused]] bool isSoundEnabled = false;
};
