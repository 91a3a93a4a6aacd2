#pragma once
// The game's command line: one table of options drives both the parser and --help, so
// that an option cannot be taken without being described, nor described without being
// taken. Parsing reads nothing but the words and the list of screens: whether a display
// is there, and whether files can be written, is the caller's to find out.

#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "WindowedRunner.h"

// The smallest and largest side of a window: smaller than this nothing can be read; larger
// than this no display shows it.
constexpr int kMinWindowSide = 240;
constexpr int kMaxWindowSide = 7680;

struct CommandLine {
    enum class Action { Run, Help, Version, Settings };
    Action action = Action::Run;
    // --headless; a window is wanted when windowAsked() says so, and otherwise only when
    // neither this is set nor is there no display.
    bool headless = false;
    // The match choices and what a headless run needs: the choices are the window's too.
    HeadlessOptions match;
    // The window's own options, its match choices copied from `match` once parsing is done.
    WindowedOptions window;
    bool windowSizeGiven = false;
    bool screenshotAtGiven = false;
    // With Action::Settings: the words after --settings.
    std::vector<std::string> settings;

    // An option or mode that only a window can serve.
    bool windowAsked() const;
};

struct CommandLineResult {
    CommandLine line;
    // Empty when the words make a run; otherwise what is wrong with them, in one line.
    std::string error;
};

// `args` are the words after the program's name; `defaultSeed` is the seed of a run that
// names none.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, std::uint32_t defaultSeed);

// The --help text, every option in the table's order.
std::string UsageText();
