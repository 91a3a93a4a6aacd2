#include "MatchReporter.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/StateMachine/BFSM.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RotateToFaceTarget.h"

using nlohmann::json;

namespace {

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

// The tap that starts a watched match in a window comes this many update passes after the
// tap screen shows (the shortcut taps in the next frame's input, and the window hands the
// touch on one frame later); the footballers idle meanwhile, so the headless tap waits as
// long to play the same match.
constexpr int kTapFrames = 2;

}  // namespace

MatchReporter::MatchReporter(MatchReporterOptions options, MatchManager& match)
    : options_(std::move(options)), match_(match), statistics_(match), startedAt_(engine::Time::time()) {
    if (!options_.eventsFile.empty()) {
        events_.open(options_.eventsFile);
        if (!events_) throw std::runtime_error("cannot write the events file '" + options_.eventsFile + "'");
    }
    // Room for a long match's lines, so that keeping one allocates nothing.
    lines_.reserve(std::size_t{1} << 20);
    if (options_.drive) pass_ = std::make_unique<UpdatePass>();
    WireMatch();
    WireStatistics();
    WireFootballers(*match.TeamHome());
    WireFootballers(*match.TeamAway());
}

MatchReporter::~MatchReporter() = default;

void MatchReporter::AfterFrame() {
    statistics_.Update();
    WatchFootballers();
}

void MatchReporter::Drive(std::function<void()> action) {
    if (pass_) pass_->Post(std::move(action));
}

void MatchReporter::DriveAfter(int passes, std::function<void()> action) {
    if (!pass_) return;
    pass_->PostUntilDone([passes, action = std::move(action)]() mutable {
        if (passes-- > 0) return false;
        action();
        return true;
    });
}

std::string MatchReporter::Clock() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes_, seconds_);
    return buf;
}

double MatchReporter::EventTime() const { return std::round((engine::Time::time() - startedAt_) * 1000.0) / 1000.0; }

void MatchReporter::Emit(const std::string& type, json fields) {
    fields["t"] = EventTime();
    fields["clock"] = Clock();
    fields["type"] = type;
    Keep(fields.dump());
}

void MatchReporter::EmitPossession(int side) {
    // The line Emit would write ({"clock","t","team","type"}, keys in order, the time as
    // the JSON writer prints a number), put together in place: possession changes all
    // through open play, and building a JSON object for each allocated every time.
    char line[128];
    char* out = line;
    auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes_, seconds_);
    put("{\"clock\":\"");
    put(clock);
    put("\",\"t\":");
    const double t = EventTime();
    if (std::isfinite(t))
        out = nlohmann::detail::to_chars(out, line + sizeof line, t);
    else
        put("null");
    put(",\"team\":\"");
    put(SideName(side));
    put("\",\"type\":\"possession\"}");
    Keep(std::string_view(line, static_cast<std::size_t>(out - line)));
}

void MatchReporter::Keep(std::string_view line) {
    if (events_.is_open() && eventsError_.empty()) {
        events_.write(line.data(), static_cast<std::streamsize>(line.size()));
        events_.put('\n');
        events_.flush();
        // A full disk fails here, long after the file opened; the run must not go on as if
        // the events were kept.
        if (!events_) {
            const int why = errno;
            eventsError_ = "cannot write the events file '" + options_.eventsFile +
                           "': " + (why != 0 ? std::strerror(why) : "the write failed");
        }
    }
    lines_.append(line);
    lines_.push_back('\n');
}

std::vector<json>& MatchReporter::Events() {
    while (linesRead_ < lines_.size()) {
        const std::size_t end = lines_.find('\n', linesRead_);
        log_.push_back(json::parse(std::string_view(lines_).substr(linesRead_, end - linesRead_)));
        linesRead_ = end + 1;
    }
    return log_;
}

void MatchReporter::WireMatch() {
    // The match outlives its reporter when the player quits (it sleeps behind the menus).
    const std::weak_ptr<const bool> alive = alive_;
    match_.OnEnterExhaustHalfState.Add([this, alive] {
        if (!alive.expired()) playRunning_ = true;
    });
    match_.OnExitExhaustHalfState.Add([this, alive] {
        if (!alive.expired()) playRunning_ = false;
    });
    match_.OnStartBroadcastMessage.Add([this, alive](std::string text) {
        if (alive.expired()) return;
        Emit("banner", {{"text", text}});
        if (text == "First Half" || text == "Second Half") Emit("half_start", {{"half", text}});
    });
    match_.OnTick.Add([this, alive](int, int m, int s) {
        if (alive.expired()) return;
        minutes_ = m;
        seconds_ = s;
    });
    match_.OnStopMatch.Add([this, alive] {
        if (alive.expired()) return;
        stopped_ = true;
        Emit("stop");
    });
    match_.OnGoalScored.Add([this, alive](std::string scoreLine) {
        if (alive.expired()) return;
        int home = match_.TeamHome()->Goals, away = match_.TeamAway()->Goals;
        int scorer = home > lastGoals_[0] ? 0 : 1;
        lastGoals_[0] = home;
        lastGoals_[1] = away;
        Emit("goal", {{"team", SideName(scorer)}, {"score", scoreLine}});
    });
    // The tap that starts the match: the go signal, then the walk-out, which the first
    // kick-off waits for.
    match_.OnEnterWaitForMatchOnInstruction.Add([this, alive] {
        if (alive.expired()) return;
        DriveAfter(kTapFrames, [this] {
            match_.Instance_OnMessagedSwitchToMatchOn();
            MyGameManager::StartWalkOut();
        });
    });
    match_.OnEnterHalfTimeState.Add([this, alive](std::string text) {
        if (alive.expired()) return;
        Emit("half_end", {{"text", text}});
        Drive([this] { match_.Instance_OnContinueToSecondHalf(); });
    });
    match_.OnEnterNormalTimeIsOverState.Add([this, alive](std::string text) {
        if (alive.expired()) return;
        Emit("half_end", {{"text", text}});
        if (!options_.drive) return;
        if (options_.extraTime) {
            Drive([this] { match_.Invoke_OnContinueToNormalTime(); });
        } else {
            // Without extra time a level match simply ends level.
            finished_ = true;
            result_ = "Draw";
        }
    });
    match_.OnEnterMatchOverState.Add([this, alive](std::string text) {
        if (alive.expired()) return;
        Emit("half_end", {{"text", text}});
        Emit("match_over", {{"result", text}});
        finished_ = true;
        result_ = text;
    });
}

void MatchReporter::WireStatistics() {
    statistics_.OnPossessionChanged.Add([this](int side) { EmitPossession(side); });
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
                      {"struck_at", std::round((shot.struckAt - startedAt_) * 1000.0) / 1000.0}});
    });
}

void MatchReporter::WireFootballers(Team& team) {
    if (engine::Transform* root = team.RootPlayers())
        for (Player* p : root->gameObject().GetComponentsInChildren<Player>(true))
            footballers_.push_back({p, SideOf(&team)});
}

void MatchReporter::CheckTackleReach(const Player& tackler, int side) {
    // Where the ball is now, against where a footballer carries it.
    engine::Vec3 feet =
        tackler.Position() + tackler.transform().forward() * (tackler.Radius() + tackler.BallContrallableDistance());
    if (engine::Vec3::Distance(feet, Ball::Instance()->NormalizedPosition()) > kFarTackleDistance) {
        ++checks_.farTackles;
        Emit("far_tackle", {{"team", SideName(side)}});
    }
}

// How many footballers have the ball: looked at once a frame.
const char* MatchReporter::HowItHasTheBall(const Player& player) {
    if (IFSM* fsm = player.InFieldPlayerFSM) {
        if (fsm->IsCurrentState<infield::ControlBallMainState>()) return "dribbling";
        // Exact type tests: a cast that fails for nearly every footballer in every frame
        // costs more than the rest of the check.
        if (fsm->IsCurrentState<infield::KickBallMainState>()) {
            const auto* kick = static_cast<const infield::KickBallMainState*>(fsm->CurrentState());
            // Turning to face the kick's target with the ball held at the feet.
            if (kick->IsCurrentState<infield::kick_ball::RotateToFaceTarget>() &&
                Ball::Instance()->CurrentOwner == &player)
                return "turning";
        }
        return nullptr;
    }
    if (player.HasBall &&
        engine::Vec3::Distance(player.Position(), Ball::Instance()->NormalizedPosition()) < kHandsReach)
        return "in hands";
    return nullptr;
}

int MatchReporter::CountControllers() {
    // An outfield footballer has the ball through its machine's state and the ball's owner
    // alone: while neither changed, last frame's count of them still holds. A goalkeeper's
    // hold also depends on how far the ball is, so those few are looked at every frame.
    const Ball* ball = Ball::Instance();
    const Player* owner = ball ? ball->CurrentOwner : nullptr;
    const std::uint64_t stateChanges = BFSM::StateChanges();
    if (!outfieldCounted_ || stateChanges != countedStateChanges_ || owner != countedOwner_) {
        outfieldControllers_ = 0;
        for (const Footballer& f : footballers_)
            if (f.player->InFieldPlayerFSM && HowItHasTheBall(*f.player)) ++outfieldControllers_;
        outfieldCounted_ = true;
        countedStateChanges_ = stateChanges;
        countedOwner_ = owner;
    }
    int controllers = outfieldControllers_;
    for (const Footballer& f : footballers_)
        if (!f.player->InFieldPlayerFSM && HowItHasTheBall(*f.player)) ++controllers;
    return controllers;
}

void MatchReporter::WatchFootballers() {
    // Looked at every frame: counted without building anything, described only when the
    // fault shows.
    const int controllers = CountControllers();
    if (controllers > 1 && lastControllers_ <= 1) {
        ++checks_.twoControllers;
        json holders = json::array();
        for (const Footballer& f : footballers_) {
            const char* how = HowItHasTheBall(*f.player);
            if (!how) continue;
            IFSM* fsm = f.player->InFieldPlayerFSM ? f.player->InFieldPlayerFSM : f.player->GoalKeeperFSM;
            holders.push_back(std::string(SideName(f.side)) + " " + f.player->gameObject().name() + " " + how + " (" +
                              StatePath(fsm) + ")");
        }
        Emit("two_controllers", {{"count", controllers}, {"footballers", holders}});
    }
    lastControllers_ = controllers;
}
