/*
 * Plays one match with no window, as fast as frames can be stepped, and reports it as JSON with an
 * exit code. The options become a launcher choice, the match is loaded and handed over while the
 * engine steps, and a reporter then watches it after every frame until it ends or a limit stops
 * it. The summary is built from the reporter, the launcher and the match while all three still
 * exist. Standard exceptions on the way become an error summary, so the caller gets a report in
 * that case too.
 */
#include "HeadlessRunner.h"
#include "AutoPlayer.h"
#include "MatchReporter.h"
#include "UpdatePass.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/MatchStatistics.h"
#include "game/Managers/TimeManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/LoadGameOnScene.h"

using nlohmann::json;

namespace {

json TeamJson(const MatchStatistics& statistics, int side) {
    // The counts are copied as they are; only possession is rounded, to three decimals: a share of
    // 0.54321 becomes 543 / 1000 = 0.543.
    const TeamMatchStatistics& s = statistics.Side(side);
    const double share = statistics.PossessionShare(side);
    return {{"shots", s.shots},
            {"shots_on_target", s.shotsOnTarget},
            {"keeper_catches", s.keeperCatches},
            {"keeper_dives", s.keeperDives},
            {"saves", s.saves},
            {"passes", s.passes},
            {"passes_received", s.passesReceived},
            {"passes_completed", s.passesCompleted},
            {"tackles", s.tackles},
            {"tackles_won", s.tacklesWon},
            {"possession", std::round(share * 1000.0) / 1000.0},
            {"restarts",
             {{"kick_offs", s.kickOffs},
              {"throw_ins", s.throwIns},
              {"corners", s.corners},
              {"goal_kicks", s.goalKicks},
              {"counter_kicks", s.counterKicks}}}};
}

double PeakMemoryMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

json PerformanceJson(double gameSeconds, double wallSeconds, std::int64_t frames) {
    // To `perUnit` steps of one (10: tenths); dividing last keeps 20.4 from printing as
    // 20.400000000000002.
    auto rounded = [](double v, double perUnit) { return std::round(v * perUnit) / perUnit; };
    // A zero wall time or frame count gives 0 here, since JSON has no way to write an infinity or
    // a NaN.
    const double speed = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    // 5400 frames in 2.7 wall seconds come to 0.5 ms a frame.
    const double msPerFrame = frames > 0 ? wallSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
    return {{"game_seconds_per_wall_second", rounded(speed, 1.0)},
            {"ms_per_frame", rounded(msPerFrame, 10000.0)},
            {"peak_memory_mb", rounded(PeakMemoryMegabytes(), 10.0)}};
}

// The match scene comes in as the application's does: the scene runs for the application's
// pause, and then the match is handed over in the update pass. Returns the handed-over
// match; `frames` counts the frames stepped.
MatchManager& LoadAndHandOver(engine::Engine& engine, MatchLauncher& launcher, const MatchChoice& choice,
                              float frameTime, std::int64_t& frames) {
    // The load comes before the wait is posted, as HandOver needs a match to hand over. The posted
    // function holds references to locals of this method, which is sound because the loop below
    // does not let the method return until the function has set `match`.
    launcher.LoadMatch(choice);
    UpdatePass pass;
    MatchManager* match = nullptr;
    float settle = game_manager::game_on::init::LoadGameOnScene::kActivationDelay;
    pass.PostUntilDone([&] {
        // The same sum as the loading state's, so the hand-over falls on the same frame.
        settle -= engine::Time::deltaTime();
        // The hand-over waits for the first frame that brings the rest to zero or below. With a
        // delay of 0.1 s and frames of 0.04 s, the rest goes 0.06, 0.02, -0.02, so it falls on the
        // third call.
        if (settle > 0.0f) return false;
        match = &launcher.HandOver();
        return true;
    });
    while (!match) {
        engine.StepFrame(frameTime);
        // These frames go into the caller's count, so the summary's frames include the loading
        // ones.
        ++frames;
    }
    return *match;
}

// Without the stand-in both sides play themselves, unless the home side is the user's with
// nobody at the controls.
MatchChoice LauncherChoice(const HeadlessOptions& options) {
    MatchChoice choice;
    choice.homeShortName = options.home;
    choice.awayShortName = options.away;
    choice.homeKit = options.homeKit;
    choice.awayKit = options.awayKit;
    choice.halfLength = options.halfLength;
    choice.difficulty = options.difficulty;
    choice.homeUserControlled = options.autoplayer || options.homeUserControlled;
    // A user-controlled home side overrides userSide, which counts only when both sides play
    // themselves. The summary still prints the userSide that was asked for.
    choice.userRecordSide = choice.homeUserControlled ? MatchSide::None : options.userSide;
    return choice;
}

// The summary line of a match that was played (to its end or not).
json SummaryJson(const HeadlessOptions& options, const MatchLauncher& launcher, MatchManager& match,
                 MatchReporter& reporter, std::int64_t frames, double wall) {
    const MatchStatistics& statistics = reporter.Statistics();
    // Result is asked for only once the match has finished; a match stopped by the time limit or
    // at its first stoppage reads "Unfinished".
    return {{"result", reporter.Finished() ? reporter.Result() : "Unfinished"},
            {"home", launcher.homeData->ShortName()},
            {"away", launcher.awayData->ShortName()},
            {"goals", {{"home", match.TeamHome()->Goals}, {"away", match.TeamAway()->Goals}}},
            {"clock", reporter.Clock()},
            {"frames", frames},
            {"sim_seconds", std::round(engine::Time::time() * 1000.0) / 1000.0},
            {"wall_seconds", std::round(wall * 1000.0) / 1000.0},
            {"seed", options.seed},
            {"user_side", options.userSide == MatchSide::Home   ? "home"
                          : options.userSide == MatchSide::Away ? "away"
                                                                : "none"},
            {"autoplayer", options.autoplayer},
            {"performance", PerformanceJson(engine::Time::time(), wall, frames)},
            {"teams",
             {{"home", TeamJson(statistics, MatchStatistics::kHome)},
              {"away", TeamJson(statistics, MatchStatistics::kAway)}}},
            {"checks",
             {{"two_controllers", reporter.Checks().twoControllers}, {"far_tackles", reporter.Checks().farTackles}}}};
}

}  // namespace

HeadlessReport PlayHeadlessMatch(const HeadlessOptions& options) {
    // Taken before the engine is made, so the wall time and the speed worked out from it include
    // set-up and loading.
    auto wallStart = std::chrono::steady_clock::now();
    // Kept so that the level can be put back at the end; it is global, and a caller may play
    // several matches in one process.
    engine::LogLevel previousLevel = engine::Log::MinimumLevel();
    if (options.quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    HeadlessReport report;
    json& summary = report.summary;
    int& exitCode = report.exitCode;
    try {
        // Declared first in the block, so that it is destroyed last: the reporter, the launcher
        // and the input pointer all depend on it.
        engine::Engine engine;
        // Seeded before anything is loaded, so that random draws made during loading also follow
        // from the seed.
        engine::Random::InitState(options.seed);
        // Only a run with the stand-in has an input layer: without it nobody touches one.
        engine::Input* input = options.autoplayer ? &engine.EmplaceModule<engine::Input>() : nullptr;
        if (input) input->EmplaceSource<AutoPlayer>(options.seed);
        UserInputTally tally;
        MatchLauncher launcher(engine);
        const MatchChoice choice = LauncherChoice(options);
        std::int64_t frames = 0;
        // A rate of 50 gives steps of 0.02 s. Rates below 1, zero and negative ones included,
        // count as 1, which avoids a division by zero and keeps a step to one second at most.
        const float frameTime = 1.0f / std::max(options.frameRate, 1.0f);
        MatchManager& match = LoadAndHandOver(engine, launcher, choice, frameTime, frames);
        MatchReporter reporter({options.eventsFile, true, options.extraTime}, match);

        // A match that has not ended after several times its length is stuck: stop it.
        double limit = options.maxGameSeconds.value_or(options.halfLength * 60.0 * 2.0 * 4.0 + 900.0);
        // Without maxGameSeconds, halves of 3 minutes give a limit of 3 * 60 * 2 * 4 + 900 = 2340
        // game seconds. The limit is compared with the engine's time, not with the match clock.
        while (!reporter.Finished() && engine::Time::time() < limit &&
               !(options.stopAtFirstStoppage && reporter.Stopped())) {
            engine.StepFrame(frameTime);
            reporter.AfterFrame();
            if (input) tally.AfterFrame(*input, frameTime);
            ++frames;
            if (options.afterEachFrame) options.afterEachFrame(reporter.PlayRunning());
            // Checked after every frame, so that a failed events file ends the run at once; the
            // handler below turns it into an error report.
            if (!reporter.EventsError().empty()) throw std::runtime_error(reporter.EventsError());
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        summary = SummaryJson(options, launcher, match, reporter, frames, wall);
        if (options.autoplayer)
            summary["user_input"] = {{"presses", tally.presses},
                                     {"stick_seconds", std::round(tally.stickSeconds * 10.0) / 10.0}};
        // A match cut short, even by stopAtFirstStoppage, gives 1 although its summary is
        // complete.
        exitCode = reporter.Finished() ? 0 : 1;
        // Moved out last, after the summary has been built, because the reporter goes at the end
        // of this block.
        report.events = std::move(reporter.Events());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("headless match failed: ") + e.what());
        // Replaces the whole summary, so readers must look at "result" before expecting the other
        // keys. The report's events stay empty on this path.
        summary = {{"result", "Error"}, {"error", e.what()}, {"seed", options.seed}};
        exitCode = 1;
    }
    // Reached after a normal end and after a handled failure alike.
    engine::Log::SetMinimumLevel(previousLevel);
    return report;
}

int RunHeadlessMatch(const HeadlessOptions& options) {
    HeadlessReport report = PlayHeadlessMatch(options);
    std::cout << report.summary.dump() << std::endl;
    return report.exitCode;
}
