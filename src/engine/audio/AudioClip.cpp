#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/audio/AudioDevice.h"
#include "engine/core/ContentError.h"
#include "engine/services/Storage.h"

namespace engine {

namespace {

// Weak pointers let the cache share a clip without keeping it alive; an expired entry stays until
// the same path is loaded again.
std::map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<AudioClip>> cache;
    return cache;
}

// Bytes divided by bytes per frame, then by frames per second: 88200 bytes of 16-bit stereo at
// 22050 Hz are 88200 / 4 / 22050 = 1 second.
double SecondsOf(Uint32 bytes, int frequency, SDL_AudioFormat format, int channels) {
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frequency <= 0 || frameBytes <= 0) return 0.0;
    return static_cast<double>(bytes) / frameBytes / frequency;
}

[[noreturn]] void FailToRead(const std::string& path) {
    throw ContentError(path, "", std::string("cannot be read as a sound: ") + SDL_GetError());
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

bool HasExtension(const std::string& path, std::string_view ext) {
    return path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
}

// The silent back end needs only the clip's length, which the file's header gives.
double ReadLengthOnly(const std::string& path) {
    if (HasExtension(path, ".ogg")) {
        const std::optional<std::string> bytes = ReadWholeFile(path);
        const std::optional<double> seconds = bytes ? OggVorbisSeconds(*bytes) : std::nullopt;
        if (!seconds) throw ContentError(path, "", "cannot be read as an Ogg Vorbis sound");
        return *seconds;
    }
    SDL_AudioSpec layout;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &layout, &buffer, &bytes)) FailToRead(path);
    SDL_FreeWAV(buffer);
    return SecondsOf(bytes, layout.freq, layout.format, layout.channels);
}

}  // namespace

std::string SoundFileFor(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || !HasExtension(path, ".wav")) return path;
    const std::string ogg = path.substr(0, path.size() - 4) + ".ogg";
    return std::filesystem::exists(ogg, ec) ? ogg : path;
}

std::optional<double> OggVorbisSeconds(std::string_view bytes) {
    // A page: "OggS", version, flags, the granule position (8 bytes), serial, sequence,
    // checksum, the segment count and table; the first page's packet is the identification
    // header: 1, "vorbis", version (4), channels (1), sample rate (4).
    constexpr std::size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader || bytes.substr(0, 4) != "OggS") return std::nullopt;
    const std::size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < packet + 16 || bytes.substr(packet, 7) != std::string_view("\x01vorbis", 7)) return std::nullopt;
    const std::uint64_t rate = LittleEndian(bytes, packet + 12, 4);
    const std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last == std::string_view::npos || last == 0 || bytes.size() < last + 14) return std::nullopt;
    const std::uint64_t samples = LittleEndian(bytes, last + 6, 8);
    // -1 marks a page on which no packet ends; a whole stream's last page has a position.
    if (samples == ~std::uint64_t{0}) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& authoredPath) {
    const std::string path = SoundFileFor(authoredPath);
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
