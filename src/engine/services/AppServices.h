#pragma once
// What the game asks of the device around it: to quit, to open a web page, whether the
// network can be reached, how much memory there is. Game code reaches the platform only
// through these calls.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class AppServices {
public:
    // Asks the frame driver to stop after the current frame (the window closes, a headless
    // run ends). Without a running engine it does nothing.
    static void Quit();

    // Opens `url` in the user's browser. Only http:// and https:// addresses are passed on;
    // anything else (files, other schemes, text with spaces or control characters) is
    // refused and logged. True when the platform accepted the request.
    static bool OpenURL(const std::string& url);
    static bool IsWebAddress(const std::string& url);

    // This desktop build has no online services, so it reports the network as unreachable
    // and everything that needs it (adverts, store pages) is skipped.
    static bool IsNetworkReachable();
    // Stands in for a device that can (or cannot) reach the network, for tests of what
    // happens online; std::nullopt gives the platform's answer back.
    static void OverrideNetworkReachable(std::optional<bool> reachable);

    // Physical memory in MB, as the platform reports it (0 when unknown).
    static int SystemMemoryMB();
    // The memory this process holds in RAM now, in MB (0 when the platform cannot say):
    // what a long session watches for growth.
    static double ResidentMemoryMB();

    // Whether the game is out of the player's sight or attention: its window hidden,
    // minimised, or without the focus (another window or browser tab in front). A run
    // without a window is never in the background. The window reports it; meanwhile the
    // sound is muted (the settings' volumes stay as they are) and a match in play waits
    // for the player in the pause menu.
    static bool IsInBackground();
    static void SetInBackground(bool inBackground);

    // Replaces what OpenURL hands addresses to (tests; an empty function restores the
    // platform's). Returns the previous one.
    using UrlOpener = std::function<bool(const std::string&)>;
    static UrlOpener SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
