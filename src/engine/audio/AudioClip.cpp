#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/ContentError.h"

namespace engine {

namespace {

std::map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<AudioClip>> cache;
    return cache;
}

double SecondsOf(Uint32 bytes, int frequency, SDL_AudioFormat format, int channels) {
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frequency <= 0 || frameBytes <= 0) return 0.0;
    return static_cast<double>(bytes) / frameBytes / frequency;
}

[[noreturn]] void FailToRead(const std::string& path) {
    throw ContentError(path, "", std::string("cannot be read as a sound: ") + SDL_GetError());
}

// The silent back end needs only the clip's length, which the file's header gives.
double ReadLengthOnly(const std::string& path) {
    SDL_AudioSpec layout;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &layout, &buffer, &bytes)) FailToRead(path);
    SDL_FreeWAV(buffer);
    return SecondsOf(bytes, layout.freq, layout.format, layout.channels);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (std::shared_ptr<AudioClip> known = Cache()[path].lock()) return known;
    AudioDevice& device = AudioDevice::Get();
    std::shared_ptr<AudioClip> clip;
    if (device.Open()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) FailToRead(path);
        // The converter's buffer is sized for its widest step (float samples, more
        // channels); the chunk needs only the samples it plays.
        if (chunk->allocated && chunk->alen > 0)
            if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        clip.reset(new AudioClip(path, chunk, SecondsOf(chunk->alen, frequency, format, channels)));
    } else {
        clip.reset(new AudioClip(path, nullptr, ReadLengthOnly(path)));
    }
    Cache()[path] = clip;
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine
