#pragma once
// Plays a match between two computer-controlled teams (or the computer against a user side
// that nobody steers) with no window, at a fixed frame time, as fast as the machine allows,
// acting as the application does (the go signal, continuing after half time and into extra
// time), and reports what happened.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "MatchChoiceRecord.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Utilities/Enums.h"

struct HeadlessOptions : MatchChoiceRecord {
    // The home side is the user's, steered through the touch-input layer; with nothing
    // feeding that layer its footballers never touch the controls.
    bool homeUserControlled = false;
    // The user's side (always home) is user-controlled and the stand-in player plays it
    // through the input layer (AutoPlayer.h).
    bool autoplayer = false;
    bool extraTime = true;
    std::optional<double> maxGameSeconds;
    std::string eventsFile;
    bool quiet = false;
    // Stop as soon as play stops for the first time (a goal, the ball out of play).
    bool stopAtFirstStoppage = false;
    // Frames per second of game time. The physics keeps its own fixed step (50 a second)
    // whatever this is; fewer frames mean fewer passes over the components, the animator
    // and the decisions, as on a phone drawing 30 frames a second.
    float frameRate = kMatchFrameRate;
    // Called after every frame (benchmarks); `openPlay` while the ball is in play.
    std::function<void(bool openPlay)> afterEachFrame;
};

struct HeadlessReport {
    nlohmann::json summary;              // the summary line's object
    std::vector<nlohmann::json> events;  // the events, as written to the events file
    int exitCode = 1;
};

// Plays the match and reports it without printing anything.
HeadlessReport PlayHeadlessMatch(const HeadlessOptions& options);

// The summary's "performance" object holds what depends on the machine rather than on the
// match: game seconds per wall second, milliseconds per frame and the peak memory so far.
//
// The last line on stdout is one JSON object (the summary). Returns the process exit code:
// 0 when the match ended, 1 on an error or when it was cut short.
int RunHeadlessMatch(const HeadlessOptions& options);
