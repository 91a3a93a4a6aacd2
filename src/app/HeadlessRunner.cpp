#include "HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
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
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RotateToFaceTarget.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"
#include "ShotWatch.h"

using nlohmann::json;

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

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

struct TeamStats {
    int shots = 0;
    int shotsOnTarget = 0;
    int saves = 0;  // by this team's goalkeeper
    int keeperCatches = 0;
    int keeperDives = 0;
    int counterKicks = 0;
    int passes = 0;
    int passesReceived = 0;   // by the footballer the pass was meant for
    int passesCompleted = 0;  // by any team-mate
    int tackles = 0;
    int tacklesWon = 0;
    double possessionSeconds = 0.0;
    int throwIns = 0, corners = 0, goalKicks = 0, kickOffs = 0;
};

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
        WatchFootballers();
        if (auto outcome = shot_.Update()) ReportShot(*outcome);
    }

    bool Finished() const { return finished_; }
    bool Stopped() const { return stopped_; }
    std::vector<json>& Events() { return log_; }
    const std::string& Result() const { return result_; }
    const TeamStats& Stats(int side) const { return stats_[side]; }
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
            EndShot();
            openPass_ = {};
            stopped_ = true;
            Emit("stop");
        });
        match_.OnGoalScored.Add([this](std::string scoreLine) {
            EndShot();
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
                footballers_.push_back({p, side});
                p->OnInstructedToReceiveBall.Add([this, p, &stats, side](float, engine::Vec3) {
                    ++stats.passes;
                    openPass_ = {p, side};
                });
                p->OnControlBall.Add([this, p, side](Player*) {
                    // The tackle reports the ball won just before the tackler takes it.
                    IFSM* fsm = p->InFieldPlayerFSM;
                    if (fsm && fsm->IsCurrentState<infield::TackleMainState>()) OnTackleWon(p, side);
                    OnBallControlled(p, side);
                });
                if (p->PlayerType() == PlayerTypes::Goalkeeper && !keepers_[side]) keepers_[side] = p;
                p->OnGoalKeeperGainedControlOfBall.Add([this, p, &stats, side] {
                    ++stats.keeperCatches;
                    Emit("catch", {{"team", SideName(side)}});
                    OnBallControlled(p, side);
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

    // The footballer of `side` has the ball at its feet or in its hands: the pass in flight,
    // if any, is over.
    void OnBallControlled(const Player* holder, int side) {
        if (!openPass_.receiver) return;
        TeamStats& passer = stats_[openPass_.side];
        if (side == openPass_.side) ++passer.passesCompleted;
        if (holder == openPass_.receiver) ++passer.passesReceived;
        openPass_ = {};
    }

    void OnTackleWon(const Player* tackler, int side) {
        ++stats_[side].tacklesWon;
        // Where the ball is now, against where a footballer carries it.
        engine::Vec3 feet = tackler->Position() +
                            tackler->transform().forward() * (tackler->Radius() + tackler->BallContrallableDistance());
        if (engine::Vec3::Distance(feet, Ball::Instance()->NormalizedPosition()) > kFarTackleDistance) {
            ++checks_.farTackles;
            Emit("far_tackle", {{"team", SideName(side)}});
        }
    }

    // Tackles begun, and how many footballers have the ball: looked at once a frame.
    void WatchFootballers() {
        json holders = json::array();
        for (Footballer& f : footballers_) {
            bool tackling = false;
            const char* how = nullptr;
            if (IFSM* fsm = f.player->InFieldPlayerFSM) {
                tackling = fsm->IsCurrentState<infield::TackleMainState>();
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
            if (tackling && !f.wasTackling) ++stats_[f.side].tackles;
            f.wasTackling = tackling;
        }
        const int controllers = static_cast<int>(holders.size());
        if (controllers > 1 && lastControllers_ <= 1) {
            ++checks_.twoControllers;
            Emit("two_controllers", {{"count", controllers}, {"footballers", holders}});
        }
        lastControllers_ = controllers;
    }

    void OnShot(const Shot& shot) {
        EndShot();
        // The shot flies at the goal of the team that defends it; the other side took it.
        const Team& home = *match_.TeamHome();
        const Team& away = *match_.TeamAway();
        float toHomeGoal = engine::Vec3::Distance(shot.ToPosition(), home.Goal()->Position());
        float toAwayGoal = engine::Vec3::Distance(shot.ToPosition(), away.Goal()->Position());
        shooter_ = toAwayGoal < toHomeGoal ? 0 : 1;
        shotPower_ = shot.KickPower();
        shotAt_ = engine::Time::time();
        ++stats_[shooter_].shots;
        // Whether it is on target shows in the ball's flight, followed from here on.
        shot_.Begin(*(shooter_ == 0 ? away : home).Goal(), keepers_[1 - shooter_]);
    }

    void EndShot() {
        if (auto outcome = shot_.End()) ReportShot(*outcome);
    }

    void ReportShot(ShotOutcome outcome) {
        const bool onTarget = IsOnTarget(outcome);
        if (onTarget) ++stats_[shooter_].shotsOnTarget;
        if (outcome == ShotOutcome::Saved) ++stats_[1 - shooter_].saves;
        Emit("shot", {{"team", SideName(shooter_)},
                      {"power", shotPower_},
                      {"on_target", onTarget},
                      {"outcome", ShotOutcomeName(outcome)},
                      {"struck_at", std::round(shotAt_ * 1000.0) / 1000.0}});
    }

    const HeadlessOptions& options_;
    MatchManager& match_;
    std::ofstream events_;
    TeamStats stats_[2];
    int lastGoals_[2] = {0, 0};
    int possessionTeam_ = -1;
    struct OpenPass {
        const Player* receiver = nullptr;
        int side = 0;
    } openPass_;
    struct Footballer {
        Player* player;
        int side;
        bool wasTackling = false;
    };
    std::vector<Footballer> footballers_;
    int lastControllers_ = 0;
    PlayChecks checks_;
    ShotWatch shot_;
    int shooter_ = 0;
    float shotPower_ = 0.0f;
    double shotAt_ = 0.0;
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
        while (!reporter.Finished() && engine::Time::time() < limit &&
               !(options.stopAtFirstStoppage && reporter.Stopped())) {
            engine.StepFrame(kFrameTime);
            reporter.AfterFrame();
            ++frames;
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
                   {"teams", {{"home", TeamJson(home, possession)}, {"away", TeamJson(away, possession)}}},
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
