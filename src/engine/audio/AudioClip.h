#pragma once
// A sound loaded into memory, once per file: every holder of the same path shares one clip,
// which is freed when its last holder lets go. WAV files are what the game ships.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // Throws ContentError naming the file when it cannot be read as a sound. Opens the audio
    // device first, so the samples are converted once to what the device plays.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    // Seconds of sound.
    double length() const { return length_; }
    // Null when the device runs silent.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    AudioClip(std::string path, Mix_Chunk* chunk, double length)
        : path_(std::move(path)), chunk_(chunk), length_(length) {}

    std::string path_;
    Mix_Chunk* chunk_ = nullptr;
    double length_ = 0.0;
};

}  // namespace engine
