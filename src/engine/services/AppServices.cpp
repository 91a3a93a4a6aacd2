/*
 * Answers the game's requests to its surroundings by passing them to SDL, the audio device,
 * Linux's /proc and the running engine. What it remembers is process-wide: a background flag, a
 * replaceable URL opener and an optional network answer, with no locking around them. An address
 * must pass the web check before either the replacement opener or SDL receives it.
 */
#include "engine/services/AppServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#ifdef __linux__
#include <unistd.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
bool g_inBackground = false;

// A static inside a function is built on first use, so the opener exists whenever another file's
// static initialiser asks for it.
AppServices::UrlOpener& Opener() {
    static AppServices::UrlOpener opener;
    return opener;
}

bool PlatformOpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open '" + url + "': " + SDL_GetError());
    return false;
}

// Lowers `text` but not `prefix`, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

void AppServices::Quit() {
    if (Engine::Exists()) Engine::Current().Quit();
}

bool AppServices::IsInBackground() { return g_inBackground; }

void AppServices::SetInBackground(bool inBackground) {
    // A repeated report stops here, so the log line and the mute call happen on a change of state.
    if (inBackground == g_inBackground) return;
    g_inBackground = inBackground;
    Log::Info(inBackground ? "the game is in the background: sound muted" : "the game is back in front: sound on");
    AudioDevice::Get().SetMuted(inBackground);
}

bool AppServices::IsWebAddress(const std::string& url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    // The address goes to a helper program; spaces and control characters have no place
    // in a real address and could change what that program is asked to do.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (!clean || hostStart >= url.size()) return false;
    char first = url[hostStart];
    return first != '/' && first != '?' && first != '#';
}

bool AppServices::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("not opening '" + url + "': only http and https addresses are opened");
        return false;
    }
    return Opener() ? Opener()(url) : PlatformOpenURL(url);
}

namespace {
std::optional<bool>& ReachableOverride() {
    static std::optional<bool> reachable;
    return reachable;
}
}  // namespace

bool AppServices::IsNetworkReachable() { return ReachableOverride().value_or(false); }

void AppServices::OverrideNetworkReachable(std::optional<bool> reachable) { ReachableOverride() = reachable; }

int AppServices::SystemMemoryMB() { return std::max(0, SDL_GetSystemRAM()); }

double AppServices::ResidentMemoryMB() {
#ifdef __linux__
    // The second figure of statm is the resident set, in pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    if (!read) return 0.0;
    // With 4096-byte pages, 25600 resident pages give 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

AppServices::UrlOpener AppServices::SetUrlOpener(UrlOpener opener) {
    UrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

}  // namespace engine
