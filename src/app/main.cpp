// Elevens: the command line of the game.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "ScreenWalk.h"
#include "SettingsCommand.h"
#include "WindowedRunner.h"
#include "game/Utilities/Enums.h"

namespace {
std::string ScreenNames() {
    std::string names;
    for (const std::string& n : ScreenWalk::Names()) names += (names.empty() ? "" : ", ") + n;
    return names;
}

// Smaller than this nothing can be read; larger than this no display shows it.
constexpr int kMinWindowSide = 240;
constexpr int kMaxWindowSide = 7680;

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: elevens [--headless | --quick-match | --watch | --screen NAME] [OPTIONS] [--version] [--help]\n"
                 "\n"
                 "  (no mode)               the game: start-up screen, menus, matches\n"
                 "  --headless              play one match between two computer teams, no window\n"
                 "  --quick-match           straight to a match in a window, the home team yours\n"
                 "  --watch                 straight to a match between two computer teams\n"
                 "  --screen NAME           start the game and go to a screen with the default choices:\n"
                 "                          %s\n"
                 "  --screenshot FILE       with a window: write a PNG at --at and exit\n"
                 "  --at SECONDS            game seconds at which to take the screenshot (with\n"
                 "                          --screen: after reaching the screen; with --quick-match\n"
                 "                          or --watch: after the tap that starts the match, so the\n"
                 "                          twenty-second walk-out comes first)\n"
                 "  --input-script FILE     with a window: play timed input from FILE, lines of\n"
                 "                          'SECONDS key NAME', 'SECONDS click CONTROL', 'SECONDS tap X Y'\n"
                 "  --fast                  with a window: step frames as fast as they go, drawing\n"
                 "                          every one (soaks and scripted runs)\n"
                 "  --window-size WxH       with a window: its size in points, each side %d to %d\n"
                 "                          (default 1280x720; 480x800 is a phone held upright)\n"
                 "  --seed N                random seed (same seed, same match)\n"
                 "  --half-length 3|4|5     real minutes per half (default 3)\n"
                 "  --difficulty Easy|Normal|Hard\n"
                 "  --user-side home|away   headless: that side takes the user's difficulty record,\n"
                 "                          the computer still playing it\n"
                 "  --autoplayer            a stand-in player plays your side (home) through the\n"
                 "                          controls: with --headless or --quick-match\n"
                 "  --home SHORTNAME        home team (default: the first team)\n"
                 "  --away SHORTNAME        away team (default: the next team)\n"
                 "  --home-kit I            kit index of the home team (default 0)\n"
                 "  --away-kit I            kit index of the away team (default 1)\n"
                 "  --no-extra-time         end a level match after normal time\n"
                 "  --max-game-seconds S    stop after S seconds of game time (with a window: S\n"
                 "                          unscaled game seconds after the start, the clock of\n"
                 "                          input scripts)\n"
                 "  --frame-stats           with a window: print one JSON line when the run ends:\n"
                 "                          frames, fps, frame/simulation/drawing ms (p50, p99, max),\n"
                 "                          CPU cores used and peak memory\n"
                 "  --events FILE           write one JSON object per line for every event of the match\n"
                 "  --quiet                 log errors only\n"
                 "  --settings [KEY=VALUE ...]  show the saved settings, or change and save them:\n"
                 "                          radar=on|off half-length=3|4|5 difficulty=Easy|Normal|Hard\n"
                 "                          sound=on|off music=0..1 sfx=0..1\n"
                 "  --version               print the version and exit\n"
                 "  --help                  print this text and exit\n"
                 "\n"
                 "The last line of a headless run is a JSON summary of the match.\n"
                 "Without a mode: the game when there is a display, else a headless match.\n",
                 ScreenNames().c_str(), kMinWindowSide, kMaxWindowSide);
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "elevens: %s\n\n", message.c_str());
    PrintUsage(stderr);
    return 2;
}

bool ParseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0';
}

// A finite number and nothing else: "nan" and "inf" would pass every comparison that
// checks a time and leave a run that never ends.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// "1280x720" into its two sides; false for anything else or a side out of range.
bool ParseWindowSize(const std::string& v, int& width, int& height) {
    const std::size_t x = v.find('x');
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h)) return false;
    if (w < kMinWindowSide || w > kMaxWindowSide || h < kMinWindowSide || h > kMaxWindowSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// Whether a file can be written at path, found out before a run that would only fail at
// its end; a file that was not there before is not left behind. Empty when it can.
static std::string CheckWritable(const std::string& path) {
    const bool existed = std::filesystem::exists(path);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    if (!existed) std::remove(path.c_str());
    return {};
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--settings")
        return RunSettingsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    HeadlessOptions options;
    options.seed = static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    bool headless = false;
    bool quickMatch = false;
    bool watch = false;
    std::string screenshotPath;
    std::optional<double> screenshotAt;
    std::string inputScriptPath;
    std::string screen;
    int windowWidth = 1280, windowHeight = 720;
    bool windowSize = false;
    bool fast = false;
    bool frameStats = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option's value is the next word, unless that word is itself an option
        // ("--screenshot --watch" would otherwise write a file named --watch).
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        double d = 0.0;
        if (a == "--version") {
            std::printf("Elevens %s\n", ELEVENS_VERSION);
            return 0;
        } else if (a == "--help") {
            PrintUsage(stdout);
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--quick-match") {
            quickMatch = true;
        } else if (a == "--watch") {
            watch = true;
        } else if (a == "--screen") {
            if (!value(v) || v.empty()) return UsageError("--screen needs a screen's name: " + ScreenNames());
            if (!ScreenWalk::StateOf(v)) return UsageError("no screen named '" + v + "'; the screens are " + ScreenNames());
            screen = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return UsageError("--screenshot needs a file name");
            screenshotPath = v;
        } else if (a == "--input-script") {
            if (!value(v) || v.empty()) return UsageError("--input-script needs a file name");
            inputScriptPath = v;
        } else if (a == "--at") {
            if (!value(v) || !ParseDouble(v, d) || d < 0.0)
                return UsageError("--at needs a number of game seconds");
            screenshotAt = d;
        } else if (a == "--fast") {
            fast = true;
        } else if (a == "--frame-stats") {
            frameStats = true;
        } else if (a == "--window-size") {
            if (!value(v) || !ParseWindowSize(v, windowWidth, windowHeight))
                return UsageError("--window-size needs WIDTHxHEIGHT in points, each side from " +
                                  std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
                                  " (1280x720)");
            windowSize = true;
        } else if (a == "--seed") {
            if (!value(v) || !ParseInt(v, n) || n < 0 || n > 0xffffffffLL)
                return UsageError("--seed needs a whole number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--half-length") {
            if (!value(v) || (v != "3" && v != "4" && v != "5"))
                return UsageError("--half-length takes 3, 4 or 5");
            options.halfLength = static_cast<float>(std::stoi(v));
        } else if (a == "--difficulty") {
            std::optional<MatchDifficultyEnum> level;
            if (value(v)) level = EnumFromString<MatchDifficultyEnum>(v);
            if (!level) return UsageError("--difficulty takes Easy, Normal or Hard");
            options.difficulty = *level;
        } else if (a == "--user-side") {
            if (!value(v) || (v != "home" && v != "away")) return UsageError("--user-side takes home or away");
            options.userSide = v == "home" ? MatchSide::Home : MatchSide::Away;
        } else if (a == "--autoplayer") {
            options.autoplayer = true;
        } else if (a == "--home" || a == "--away") {
            if (!value(v) || v.empty()) return UsageError(a + " needs a team's short name");
            (a == "--home" ? options.home : options.away) = v;
        } else if (a == "--home-kit" || a == "--away-kit") {
            if (!value(v) || !ParseInt(v, n) || n < 0 || n > 99)
                return UsageError(a + " needs a kit index");
            (a == "--home-kit" ? options.homeKit : options.awayKit) = static_cast<int>(n);
        } else if (a == "--no-extra-time") {
            options.extraTime = false;
        } else if (a == "--max-game-seconds") {
            if (!value(v) || !ParseDouble(v, d) || d <= 0.0)
                return UsageError("--max-game-seconds needs a positive number");
            options.maxGameSeconds = d;
        } else if (a == "--events") {
            if (!value(v) || v.empty()) return UsageError("--events needs a file name");
            options.eventsFile = v;
        } else if (a == "--quiet") {
            options.quiet = true;
        } else {
            return UsageError("unknown option '" + a + "'");
        }
    }
    if (static_cast<int>(headless) + static_cast<int>(quickMatch) + static_cast<int>(watch) +
            static_cast<int>(!screen.empty()) > 1)
        return UsageError("choose one of --headless, --quick-match, --watch and --screen");
    if (screenshotAt && screenshotPath.empty()) return UsageError("--at goes with --screenshot");
    if (!screenshotPath.empty() && headless) return UsageError("--screenshot needs a window");
    if (!inputScriptPath.empty() && headless) return UsageError("--input-script needs a window");
    if (windowSize && headless) return UsageError("--window-size needs a window");
    if (frameStats && headless)
        return UsageError("--frame-stats needs a window (a headless run reports its speed in its summary)");
    if (fast && headless) return UsageError("--fast needs a window (a headless run is always as fast as it goes)");
    if (options.autoplayer && options.userSide == MatchSide::Away)
        return UsageError("--autoplayer plays the user's side, which is the home side");
    if (options.autoplayer && (watch || !screen.empty()))
        return UsageError("--autoplayer goes with --headless or --quick-match");
    if (options.autoplayer) options.userSide = MatchSide::Home;
    // With no mode chosen: a window when one can be opened, otherwise the headless match.
    bool windowed = quickMatch || watch || !screen.empty() || !screenshotPath.empty() || windowSize || fast || frameStats ||
                    !inputScriptPath.empty() || (!headless && HasDisplay());
    if (!windowed) return RunHeadlessMatch(options);
    // Asked for a window where none can open, SDL would fall back to drawing offscreen and
    // play an invisible match in real time: say so at once instead.
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "elevens: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "use --headless, or SDL_VIDEODRIVER=offscreen to draw without a screen\n");
        return 2;
    }
    if (!screenshotPath.empty()) {
        if (std::string why = CheckWritable(screenshotPath); !why.empty()) {
            std::fprintf(stderr, "elevens: cannot write the screenshot '%s': %s\n", screenshotPath.c_str(), why.c_str());
            return 2;
        }
    }

    WindowedOptions window;
    window.seed = options.seed;
    window.halfLength = options.halfLength;
    window.difficulty = options.difficulty;
    window.home = options.home;
    window.away = options.away;
    window.homeKit = options.homeKit;
    window.awayKit = options.awayKit;
    window.watch = watch;
    window.autoplayer = options.autoplayer;
    window.quickMatch = quickMatch;
    window.screenshotPath = screenshotPath;
    window.screenshotAt = screenshotAt.value_or(0.0);
    window.quiet = options.quiet;
    window.inputScriptPath = inputScriptPath;
    window.screen = screen;
    window.eventsFile = options.eventsFile;
    window.windowWidth = windowWidth;
    window.windowHeight = windowHeight;
    window.fast = fast;
    window.frameStats = frameStats;
    window.maxGameSeconds = options.maxGameSeconds;
    // The match options start a match at once; everything else starts the game itself.
    if (quickMatch || watch) return RunWindowedMatch(window);
    return RunApplication(window);
}
