#pragma once
// The match in a window: the quick match (the home team under the user's control) and
// watching a match between two computer-controlled teams, with the 3D view, the in-match
// display and the on-screen controls. It drives the match as the application does: the go
// signal on a tap or a key (or after a second), continuing after half time and into extra
// time, pausing and resuming on the pause key, the gamepad's start button or the pause
// button.

#include <cstdint>
#include <optional>
#include <string>

#include "game/Utilities/Enums.h"

struct WindowedOptions {
    std::uint32_t seed = 1;
    float halfLength = 3.0f;
    MatchDifficultyEnum difficulty = MatchDifficultyEnum::Normal;
    std::string home;
    std::string away;
    int homeKit = 0;
    int awayKit = 1;
    // Both teams computer-controlled.
    bool watch = false;
    // Write a PNG of the window once the match has run this many game seconds, then exit.
    // The frames are then of fixed length, so the same seed gives the same picture.
    std::string screenshotPath;
    double screenshotAt = 0.0;
    bool quiet = false;
    // Timed input played into the window (engine/input/InputScript.h); empty: none.
    std::string inputScriptPath;
    // The application only: walk to this screen (ScreenWalk.h) and take the screenshot
    // screenshotAt seconds after reaching it; empty: start at the start-up screen and stay.
    std::string screen;
};

// True when a window can be opened here: an X or Wayland display, or a video driver named
// in SDL_VIDEODRIVER (offscreen renders without any display).
bool HasDisplay();

// Returns the process exit code: 0 when the window was closed or the screenshot written.
int RunWindowedMatch(const WindowedOptions& options);

// The whole game in a window: the start-up screen, the menus and the matches started from
// them (seed, screenshot, input script, quiet and screen are used). Same exit codes.
int RunApplication(const WindowedOptions& options);
