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
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/TimeManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/DiveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"

using nlohmann::json;

namespace {

struct TeamStats {
    int shots = 0;
    int shotsOnTarget = 0;
    int keeperCatches = 0;
    int keeperDives = 0;
    int counterKicks = 0;
    int passes = 0;
    int passesReceived = 0;
    int tackles = 0;
    double possessionSeconds = 0.0;
    int throwIns = 0, corners = 0, goalKicks = 0, kickOffs = 0;
};

// Watches the match through its events, drives it the way the application does, and
// writes the events file and the summary.
class MatchReporter {
public:
    MatchReporter(const HeadlessOptions& options, MatchManager& match)
        : options_(options), match_(match) {
        if (!options.eventsFile.empty()) {
            events_.open(options.eventsFile);
            if (!events_) throw std::runtime_error("cannot write the events file '" + options.eventsFile + "'");
        }
        WireMatch();
        WireTeam(*match.TeamHome(), stats_[0]);
        WireTeam(*match.TeamAway(), stats_[1]);
        if (Ball* ball = Ball::Instance()) ball->OnBallShot.Add([this](const Shot& shot) { OnShot(shot); });
    }

    // Runs requests made during the frame (the application answers between frames).
    void AfterFrame() {
        std::vector<std::function<void()>> pending;
        pending.swap(pending_);
        for (auto& action : pending) action();
        if (playRunning_ && possessionTeam_ >= 0)
            stats_[possessionTeam_].possessionSeconds += engine::Time::deltaTime();
        WatchDives();
    }

    bool Finished() const { return finished_; }
    bool PlayRunning() const { return playRunning_; }
    bool Stopped() const { return stopped_; }
    std::vector<json>& Events() { return log_; }
    const std::string& Result() const { return result_; }
    const TeamStats& Stats(int side) const { return stats_[side]; }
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
    int SideOf(const Team* t) const { return t == match_.TeamHome() ? 0 : 1; }
    const char* SideName(int side) const { return side == 0 ? "home" : "away"; }

    void WireMatch() {
        match_.OnStartBroadcastMessage.Add([this](std::string text) {
            Emit("banner", {{"text", text}});
            if (text == "First Half" || text == "Second Half") Emit("half_start", {{"half", text}});
        });
        match_.OnTick.Add([this](int, int m, int s) {
            minutes_ = m;
            seconds_ = s;
        });
        match_.OnEnterExhaustHalfState.Add([this] { playRunning_ = true; });
        match_.OnExitExhaustHalfState.Add([this] { playRunning_ = false; });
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
        match_.OnEnterWaitForMatchOnInstruction.Add(
            [this] { pending_.push_back([this] { match_.Instance_OnMessagedSwitchToMatchOn(); }); });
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

    void WireTeam(Team& team, TeamStats& stats) {
        int side = SideOf(&team);
        team.OnGainPossession.Add([this, side] {
            if (possessionTeam_ != side) Emit("possession", {{"team", SideName(side)}});
            possessionTeam_ = side;
        });
        team.OnTakeKickOff.Add([this, &stats, side] {
            ++stats.kickOffs;
            Emit("restart", {{"kind", "kick_off"}, {"team", SideName(side)}});
        });
        team.OnTakeThrowIn.Add([this, &stats, side] {
            ++stats.throwIns;
            Emit("restart", {{"kind", "throw_in"}, {"team", SideName(side)}});
        });
        team.OnTakeCornerKick.Add([this, &stats, side] {
            ++stats.corners;
            Emit("restart", {{"kind", "corner_kick"}, {"team", SideName(side)}});
        });
        team.OnTakeGoalKick.Add([this, &stats, side] {
            ++stats.goalKicks;
            Emit("restart", {{"kind", "goal_kick"}, {"team", SideName(side)}});
        });
        if (engine::Transform* root = team.RootPlayers()) {
            for (Player* p : root->gameObject().GetComponentsInChildren<Player>(true)) {
                p->OnInstructedToReceiveBall.Add([this, p, &stats, side](float, engine::Vec3) {
                    ++stats.passes;
                    intendedReceiver_[side] = p;
                });
                p->OnControlBall.Add([this, &stats, side](Player* holder) {
                    if (intendedReceiver_[side] == holder) ++stats.passesReceived;
                    intendedReceiver_[side] = nullptr;
                });
                // A tackle on this footballer counts for the other side.
                p->OnTackled.Add([this, side] { ++stats_[1 - side].tackles; });
                if (p->PlayerType() == PlayerTypes::Goalkeeper && !keepers_[side]) keepers_[side] = p;
                p->OnGoalKeeperGainedControlOfBall.Add([this, &stats, side] {
                    ++stats.keeperCatches;
                    Emit("catch", {{"team", SideName(side)}});
                });
                p->OnPutBallBackIntoPlay.Add([this, &stats, side] {
                    ++stats.counterKicks;
                    Emit("restart", {{"kind", "counter_kick"}, {"team", SideName(side)}});
                });
            }
        }
    }

    // A dive shows only as the goalkeeper's machine entering its dive: look each frame.
    void WatchDives() {
        for (int side = 0; side < 2; ++side) {
            Player* keeper = keepers_[side];
            IFSM* fsm = keeper ? keeper->GoalKeeperFSM : nullptr;
            bool diving = false;
            if (fsm && fsm->IsCurrentState<goalkeeper::InterceptShotMainState>()) {
                auto* intercept = fsm->GetCurrentState<goalkeeper::InterceptShotMainState>();
                diving = intercept->IsCurrentState<goalkeeper::intercept_shot::DiveToInterceptPoint>();
            }
            if (diving && !wasDiving_[side]) {
                ++stats_[side].keeperDives;
                Emit("dive", {{"team", SideName(side)}});
            }
            wasDiving_[side] = diving;
        }
    }

    void OnShot(const Shot& shot) {
        // The shot flies at the goal of the team that defends it; the other side took it.
        const Team& home = *match_.TeamHome();
        const Team& away = *match_.TeamAway();
        float toHomeGoal = engine::Vec3::Distance(shot.ToPosition(), home.Goal()->Position());
        float toAwayGoal = engine::Vec3::Distance(shot.ToPosition(), away.Goal()->Position());
        int shooter = toAwayGoal < toHomeGoal ? 0 : 1;
        ++stats_[shooter].shots;
        // On target: aimed inside the posts and under the bar of the goal it flies at.
        const Goal& goal = *(shooter == 0 ? away : home).Goal();
        engine::Vec3 local = goal.transform().InverseTransformPoint(shot.ToPosition());
        float halfWidth = std::fabs(goal.BottomRightRelativePosition.x - goal.BottomLeftRelativePosition.x) * 0.5f;
        bool onTarget = std::fabs(local.x) <= halfWidth && shot.ToPosition().y <= goal.GoalHeight();
        if (onTarget) ++stats_[shooter].shotsOnTarget;
        Emit("shot", {{"team", SideName(shooter)}, {"power", shot.KickPower()}, {"on_target", onTarget}});
    }

    const HeadlessOptions& options_;
    MatchManager& match_;
    std::ofstream events_;
    TeamStats stats_[2];
    int lastGoals_[2] = {0, 0};
    int possessionTeam_ = -1;
    Player* intendedReceiver_[2] = {nullptr, nullptr};
    Player* keepers_[2] = {nullptr, nullptr};
    bool wasDiving_[2] = {false, false};
    bool playRunning_ = false;
    bool finished_ = false;
    bool stopped_ = false;
    std::string result_;
    std::vector<json> log_;
    int minutes_ = 0, seconds_ = 0;
    std::vector<std::function<void()>> pending_;
};

json TeamJson(const TeamStats& s, double totalPossession) {
    double share = totalPossession > 0.0 ? s.possessionSeconds / totalPossession : 0.0;
    return {{"shots", s.shots},
            {"shots_on_target", s.shotsOnTarget},
            {"keeper_catches", s.keeperCatches},
            {"keeper_dives", s.keeperDives},
            {"passes", s.passes},
            {"passes_received", s.passesReceived},
            {"tackles", s.tackles},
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
        const TeamStats& home = reporter.Stats(0);
        const TeamStats& away = reporter.Stats(1);
        double possession = home.possessionSeconds + away.possessionSeconds;
        summary = {{"result", reporter.Finished() ? reporter.Result() : "Unfinished"},
                   {"home", launcher.homeData->ShortName()},
                   {"away", launcher.awayData->ShortName()},
                   {"goals", {{"home", match.TeamHome()->Goals}, {"away", match.TeamAway()->Goals}}},
                   {"clock", reporter.Clock()},
                   {"frames", frames},
                   {"sim_seconds", std::round(engine::Time::time() * 1000.0) / 1000.0},
                   {"wall_seconds", std::round(wall * 1000.0) / 1000.0},
                   {"seed", options.seed},
                   {"performance", PerformanceJson(engine::Time::time(), wall, frames)},
                   {"teams", {{"home", TeamJson(home, possession)}, {"away", TeamJson(away, possession)}}}};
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
