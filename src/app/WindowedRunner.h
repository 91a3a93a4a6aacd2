#pragma once
// The game in a window: the start-up screen, the menus and the matches started from them,
// with the 3D view, the menus and the match's display, and the on-screen controls in a
// match. --quick-match and --watch are shortcuts into the same game: they make their
// choices and start the match at once (MatchShortcut.h).

#include <cstdint>
#include <optional>
#include <string>

#include "MatchChoiceRecord.h"

struct WindowedOptions : MatchChoiceRecord {
    // The match shortcuts: straight to a match with the match choices, the home team
    // yours (quickMatch) or both computer-controlled (watch).
    bool quickMatch = false;
    bool watch = false;
    // A stand-in player plays the user's side through the controls (AutoPlayer.h).
    bool autoplayer = false;
    // Write a PNG of the window screenshotAt seconds after the start (with a shortcut:
    // after the tap that starts the match; with a screen: after reaching it), then exit.
    // The frames are then of fixed length, so the same seed gives the same picture.
    std::string screenshotPath;
    double screenshotAt = 0.0;
    bool quiet = false;
    // Timed input played into the window (engine/platform/InputScript.h); empty: none.
    std::string inputScriptPath;
    // Log every event of each match to this file (as the headless runner does); empty:
    // none.
    std::string eventsFile;
    // Walk to this screen (ScreenWalk.h) first; empty: start at the start-up screen.
    std::string screen;
    // Frames stepped one after another with no pacing, each one drawn (--fast): a soak or a
    // scripted run that must exercise the renderer, in less than the game's own time.
    bool fast = false;
    // Print the window's frame figures as one JSON line when the run ends (FrameStats.h).
    bool frameStats = false;
    // End the run this many unscaled game seconds after it started (the clock of input
    // scripts); none: when the window is closed.
    std::optional<double> maxGameSeconds;
    // The window's size in screen points (--window-size WxH).
    int windowWidth = 1280;
    int windowHeight = 720;
};

// True when a window can be opened here: an X or Wayland display, or a video driver named
// in SDL_VIDEODRIVER (offscreen renders without any display).
bool HasDisplay();

// Returns the process exit code: 0 when the window was closed or the screenshot written.
int RunApplication(const WindowedOptions& options);

// RunApplication with the match shortcut of quickMatch or watch (watch when neither is set).
int RunWindowedMatch(const WindowedOptions& options);
