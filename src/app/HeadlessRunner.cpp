#include "HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include <sys/resource.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Shell/MyGameManager.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/MatchStatistics.h"
#include "game/Managers/TimeManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RotateToFaceTarget.h"

using nlohmann::json;

namespace {

// Faults of play that must not happen, counted so that a soak shows them if they come back.
struct PlayChecks {
    int twoControllers = 0;  // moments at which a second footballer took the ball too
    int farTackles = 0;      // tackles won with the ball far out of the tackler's reach
};

// A tackle won with the ball farther than this from the tackler's feet pulled it from afar.
constexpr float kFarTackleDistance = 5.0f;
// A goalkeeper holds the ball only while it is this close; its flag alone can outlast the
// ball (a catch completed after play stopped leaves it set).
constexpr float kHandsReach = 1.5f;


// The footballer's machine state down to the innermost sub-state ("ControlBallMainState/
// AutomaticControl").
std::string StatePath(const IFSM* fsm) {
    std::string path;
    for (const IState* s = fsm ? fsm->CurrentState() : nullptr; s;) {
        if (!path.empty()) path += "/";
        path += engine::UnqualifiedTypeName(typeid(*s));
        const auto* inner = dynamic_cast<const IFSM*>(s);
        s = inner ? inner->CurrentState() : nullptr;
    }
    return path;
}

// Watches the match through its events, drives it the way the application does, and
// writes the events file and the summary. The statistics are the game's own count
// (MatchStatistics); this adds the match's log and the checks of play.
class MatchReporter {
public:
    MatchReporter(const HeadlessOptions& options, MatchManager& match)
        : options_(options), match_(match), statistics_(match) {
        if (!options.eventsFile.empty()) {
            events_.open(options.eventsFile);
            if (!events_) throw std::runtime_error("cannot write the events file '" + options.eventsFile + "'");
        }
        WireMatch();
        WireStatistics();
        WireFootballers(*match.TeamHome());
        WireFootballers(*match.TeamAway());
    }

    // Runs requests made during the frame (the application answers between frames).
    void AfterFrame() {
        std::vector<std::function<void()>> pending;
        pending.swap(pending_);
        for (auto& action : pending) action();
        statistics_.Update();
        WatchFootballers();
    }

    bool Finished() const { return finished_; }
    bool PlayRunning() const { return playRunning_; }
    bool Stopped() const { return stopped_; }
    std::vector<json>& Events() { return log_; }
    const std::string& Result() const { return result_; }
    const MatchStatistics& Statistics() const { return statistics_; }
    const PlayChecks& Checks() const { return checks_; }
    std::string Clock() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d", minutes_, seconds_);
        return buf;
    }

private:
    void Emit(const std::string& type, json fields = json::object()) {
        fields["t"] = std::round(engine::Time::time() * 1000.0) / 1000.0;
        fields["clock"] = Clock();
        fields["type"] = type;
        if (events_.is_open()) events_ << fields.dump() << '\n';
        log_.push_back(std::move(fields));
    }
    int SideOf(const Team* t) const { return statistics_.SideOf(t); }
    const char* SideName(int side) const { return side == 0 ? "home" : "away"; }

    void WireMatch() {
        match_.OnEnterExhaustHalfState.Add([this] { playRunning_ = true; });
        match_.OnExitExhaustHalfState.Add([this] { playRunning_ = false; });
        match_.OnStartBroadcastMessage.Add([this](std::string text) {
            Emit("banner", {{"text", text}});
            if (text == "First Half" || text == "Second Half") Emit("half_start", {{"half", text}});
        });
        match_.OnTick.Add([this](int, int m, int s) {
            minutes_ = m;
            seconds_ = s;
        });
        match_.OnStopMatch.Add([this] {
            stopped_ = true;
            Emit("stop");
        });
        match_.OnGoalScored.Add([this](std::string scoreLine) {
            int home = match_.TeamHome()->Goals, away = match_.TeamAway()->Goals;
            int scorer = home > lastGoals_[0] ? 0 : 1;
            lastGoals_[0] = home;
            lastGoals_[1] = away;
            Emit("goal", {{"team", SideName(scorer)}, {"score", scoreLine}});
        });
        // The tap that starts the match: the go signal, then the walk-out, which the first
        // kick-off waits for.
        match_.OnEnterWaitForMatchOnInstruction.Add([this] {
            pending_.push_back([this] {
                match_.Instance_OnMessagedSwitchToMatchOn();
                MyGameManager::StartWalkOut();
            });
        });
        match_.OnEnterHalfTimeState.Add([this](std::string text) {
            Emit("half_end", {{"text", text}});
            pending_.push_back([this] { match_.Instance_OnContinueToSecondHalf(); });
        });
        match_.OnEnterNormalTimeIsOverState.Add([this](std::string text) {
            Emit("half_end", {{"text", text}});
            if (options_.extraTime) {
                pending_.push_back([this] { match_.Invoke_OnContinueToNormalTime(); });
            } else {
                // Without extra time a level match simply ends level.
                finished_ = true;
                result_ = "Draw";
            }
        });
        match_.OnEnterMatchOverState.Add([this](std::string text) {
            Emit("half_end", {{"text", text}});
            Emit("match_over", {{"result", text}});
            finished_ = true;
            result_ = text;
        });
    }

    void WireStatistics() {
        statistics_.OnPossessionChanged.Add([this](int side) { Emit("possession", {{"team", SideName(side)}}); });
        statistics_.OnRestartTaken.Add([this](RestartKind kind, int side) {
            Emit("restart", {{"kind", RestartKindName(kind)}, {"team", SideName(side)}});
        });
        statistics_.OnKeeperCatch.Add([this](int side) { Emit("catch", {{"team", SideName(side)}}); });
        statistics_.OnKeeperDive.Add([this](int side) { Emit("dive", {{"team", SideName(side)}}); });
        statistics_.OnTackleWon.Add([this](const Player& tackler, int side) { CheckTackleReach(tackler, side); });
        statistics_.OnShotOver.Add([this](const ShotReport& shot) {
            Emit("shot", {{"team", SideName(shot.side)},
                          {"power", shot.power},
                          {"on_target", IsOnTarget(shot.outcome)},
                          {"outcome", ShotOutcomeName(shot.outcome)},
                          {"struck_at", std::round(shot.struckAt * 1000.0) / 1000.0}});
        });
    }

    void WireFootballers(Team& team) {
        if (engine::Transform* root = team.RootPlayers())
            for (Player* p : root->gameObject().GetComponentsInChildren<Player>(true))
                footballers_.push_back({p, SideOf(&team)});
    }

    void CheckTackleReach(const Player& tackler, int side) {
        // Where the ball is now, against where a footballer carries it.
        engine::Vec3 feet = tackler.Position() +
                            tackler.transform().forward() * (tackler.Radius() + tackler.BallContrallableDistance());
        if (engine::Vec3::Distance(feet, Ball::Instance()->NormalizedPosition()) > kFarTackleDistance) {
            ++checks_.farTackles;
            Emit("far_tackle", {{"team", SideName(side)}});
        }
    }

    // How many footballers have the ball: looked at once a frame.
    void WatchFootballers() {
        json holders = json::array();
        for (Footballer& f : footballers_) {
            const char* how = nullptr;
            if (IFSM* fsm = f.player->InFieldPlayerFSM) {
                if (fsm->IsCurrentState<infield::ControlBallMainState>()) {
                    how = "dribbling";
                } else if (auto* kick = fsm->GetCurrentState<infield::KickBallMainState>()) {
                    // Turning to face the kick's target with the ball held at the feet.
                    if (kick->IsCurrentState<infield::kick_ball::RotateToFaceTarget>() &&
                        Ball::Instance()->CurrentOwner == f.player)
                        how = "turning";
                }
            } else if (f.player->HasBall &&
                       engine::Vec3::Distance(f.player->Position(), Ball::Instance()->NormalizedPosition()) <
                           kHandsReach) {
                how = "in hands";
            }
            if (how) {
                IFSM* fsm = f.player->InFieldPlayerFSM ? f.player->InFieldPlayerFSM : f.player->GoalKeeperFSM;
                holders.push_back(std::string(SideName(f.side)) + " " + f.player->gameObject().name() + " " +
                                  how + " (" + StatePath(fsm) + ")");
            }
        }
        const int controllers = static_cast<int>(holders.size());
        if (controllers > 1 && lastControllers_ <= 1) {
            ++checks_.twoControllers;
            Emit("two_controllers", {{"count", controllers}, {"footballers", holders}});
        }
        lastControllers_ = controllers;
    }

    const HeadlessOptions& options_;
    MatchManager& match_;
    MatchStatistics statistics_;
    std::ofstream events_;
    int lastGoals_[2] = {0, 0};
    struct Footballer {
        Player* player;
        int side;
    };
    std::vector<Footballer> footballers_;
    int lastControllers_ = 0;
    PlayChecks checks_;
    bool finished_ = false;
    bool playRunning_ = false;
    bool stopped_ = false;
    std::string result_;
    std::vector<json> log_;
    int minutes_ = 0, seconds_ = 0;
    std::vector<std::function<void()>> pending_;
};

json TeamJson(const MatchStatistics& statistics, int side) {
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
             {{"kick_offs", s.kickOffs}, {"throw_ins", s.throwIns}, {"corners", s.corners},
              {"goal_kicks", s.goalKicks}, {"counter_kicks", s.counterKicks}}}};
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
    const double speed = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    const double msPerFrame = frames > 0 ? wallSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
    return {{"game_seconds_per_wall_second", rounded(speed, 1.0)},
            {"ms_per_frame", rounded(msPerFrame, 10000.0)},
            {"peak_memory_mb", rounded(PeakMemoryMegabytes(), 10.0)}};
}

}  // namespace

HeadlessReport PlayHeadlessMatch(const HeadlessOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    engine::LogLevel previousLevel = engine::Log::MinimumLevel();
    if (options.quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    HeadlessReport report;
    json& summary = report.summary;
    int& exitCode = report.exitCode;
    try {
        engine::Engine engine;
        engine::Random::InitState(options.seed);
        MatchLauncher launcher(engine);
        MatchChoice choice;
        choice.homeShortName = options.home;
        choice.awayShortName = options.away;
        choice.homeKit = options.homeKit;
        choice.awayKit = options.awayKit;
        choice.halfLength = options.halfLength;
        choice.difficulty = options.difficulty;
        choice.homeUserControlled = false;  // both sides play themselves
        choice.userRecordSide = options.userSide;
        MatchManager& match = launcher.StartMatch(choice);
        MatchReporter reporter(options, match);

        // A match that has not ended after several times its length is stuck: stop it.
        double limit = options.maxGameSeconds.value_or(options.halfLength * 60.0 * 2.0 * 4.0 + 900.0);
        std::int64_t frames = 0;
        const float frameTime = 1.0f / std::max(options.frameRate, 1.0f);
        while (!reporter.Finished() && engine::Time::time() < limit &&
               !(options.stopAtFirstStoppage && reporter.Stopped())) {
            engine.StepFrame(frameTime);
            reporter.AfterFrame();
            ++frames;
            if (options.afterEachFrame) options.afterEachFrame(reporter.PlayRunning());
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const MatchStatistics& statistics = reporter.Statistics();
        summary = {{"result", reporter.Finished() ? reporter.Result() : "Unfinished"},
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
                   {"performance", PerformanceJson(engine::Time::time(), wall, frames)},
                   {"teams",
                    {{"home", TeamJson(statistics, MatchStatistics::kHome)},
                     {"away", TeamJson(statistics, MatchStatistics::kAway)}}},
                   {"checks",
                    {{"two_controllers", reporter.Checks().twoControllers},
                     {"far_tackles", reporter.Checks().farTackles}}}};
        exitCode = reporter.Finished() ? 0 : 1;
        report.events = std::move(reporter.Events());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("headless match failed: ") + e.what());
        summary = {{"result", "Error"}, {"error", e.what()}, {"seed", options.seed}};
        exitCode = 1;
    }
    engine::Log::SetMinimumLevel(previousLevel);
    return report;
}

int RunHeadlessMatch(const HeadlessOptions& options) {
    HeadlessReport report = PlayHeadlessMatch(options);
    std::cout << report.summary.dump() << std::endl;
    return report.exitCode;
}
