#pragma once
// A sound loaded into memory, once per file: every holder of the same path shares one clip,
// which is freed when its last holder lets go. WAV files are what the game ships; the web
// build ships the same sounds as Ogg Vorbis beside the names the content gives (.wav).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// The file a sound named by the content is read from: `path` itself when it exists, else the
// same name with .ogg for .wav when that exists (the web build's compressed copy), else
// `path` (whose error then names what the content asked for).
std::string SoundFileFor(const std::string& path);

// Seconds of sound in an Ogg Vorbis stream, from its headers alone (the last page's sample
// position over the stream's sample rate), for the silent back end; none when the bytes
// are not such a stream.
std::optional<double> OggVorbisSeconds(std::string_view bytes);

}  // namespace engine
