// Elevens: the command line of the game.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "SettingsCommand.h"
#include "WindowedRunner.h"

namespace {

int UsageError(const std::string& message) {
    std::fprintf(stderr, "elevens: %s\n\n%s", message.c_str(), UsageText().c_str());
    return 2;
}

// Whether a file can be written at path, found out before a run that would only fail at
// its end; a file that was not there before is not left behind. Empty when it can.
std::string CheckWritable(const std::string& path) {
    const bool existed = std::filesystem::exists(path);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    if (!existed) std::remove(path.c_str());
    return {};
}

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int RunWindow(const WindowedOptions& window) {
    // Asked for a window where none can open, SDL would fall back to drawing offscreen and
    // play an invisible match in real time: say so at once instead.
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "elevens: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "use --headless, or SDL_VIDEODRIVER=offscreen to draw without a screen\n");
        return 2;
    }
    if (!window.screenshotPath.empty()) {
        if (std::string why = CheckWritable(window.screenshotPath); !why.empty()) {
            std::fprintf(stderr, "elevens: cannot write the screenshot '%s': %s\n", window.screenshotPath.c_str(),
                         why.c_str());
            return 2;
        }
    }
    // The match options start a match at once; everything else starts the game itself.
    if (window.quickMatch || window.watch) return RunWindowedMatch(window);
    return RunApplication(window);
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLineResult parsed = ParseCommandLine({argv + 1, argv + argc}, ClockSeed());
    if (!parsed.error.empty()) return UsageError(parsed.error);
    const CommandLine& line = parsed.line;
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::printf("Elevens %s\n", ELEVENS_VERSION);
            return 0;
        case CommandLine::Action::Settings:
            return RunSettingsCommand(line.settings, std::cout, std::cerr);
        case CommandLine::Action::Run:
            break;
    }
    // With no mode chosen: a window when one can be opened, otherwise the headless match.
    if (line.windowAsked() || (!line.headless && HasDisplay())) return RunWindow(line.window);
    return RunHeadlessMatch(line.match);
}
