/*
 * Turns match events and per-frame looks at player states into counters for the two sides. The
 * constructor subscribes handlers to the match, both teams, their footballers and the ball; these
 * handlers add to the per-side counters and raise this class's own events. What no event handled
 * here reports, such as possession time, dives and started tackles, is picked up by polling in
 * Update. A shot opens on the ball's event and closes either in Update or when play stops, a goal
 * is scored or another shot is struck, and its outcome always passes through ReportShot.
 */
#include "game/Managers/MatchStatistics.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Shot.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/DiveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"

const char* RestartKindName(RestartKind kind) {
    switch (kind) {
        case RestartKind::KickOff:
            return "kick_off";
        case RestartKind::ThrowIn:
            return "throw_in";
        case RestartKind::CornerKick:
            return "corner_kick";
        case RestartKind::GoalKick:
            return "goal_kick";
        case RestartKind::CounterKick:
            return "counter_kick";
    }
    return "";
}

MatchStatistics::MatchStatistics(MatchManager& match) : _match(match) {
    WireMatch();
    WireTeam(*match.TeamHome());
    WireTeam(*match.TeamAway());
    // With no ball instance at this moment nothing calls OnShot, so shots, shots on target and
    // saves all stay at zero.
    if (Ball* ball = Ball::Instance())
        _subscriptionsForLife.Add(ball->OnBallShot, [this, alive = Alive()](const ::Shot& shot) {
            if (!alive.expired()) OnShot(shot);
        });
}

// Anything that is not the home team counts as away, a null pointer included.
int MatchStatistics::SideOf(const Team* team) const { return team == _match.TeamHome() ? kHome : kAway; }

// With 30 s for home and 10 s for away this gives 0.75 and 0.25. The check on the total avoids
// dividing zero by zero before any time has been counted.
double MatchStatistics::PossessionShare(int side) const {
    const double total = _sides[kHome].possessionSeconds + _sides[kAway].possessionSeconds;
    return total > 0.0 ? _sides[side].possessionSeconds / total : 0.0;
}

void MatchStatistics::WireMatch() {
    auto alive = Alive();
    _subscriptionsForLife.Add(_match.OnEnterExhaustHalfState, [this, alive] {
        if (!alive.expired()) _playRunning = true;
    });
    _subscriptionsForLife.Add(_match.OnExitExhaustHalfState, [this, alive] {
        if (!alive.expired()) _playRunning = false;
    });
    // Play stopping ends the shot and the pass in flight.
    _subscriptionsForLife.Add(_match.OnStopMatch, [this, alive] {
        if (alive.expired()) return;
        EndShot();
        _openPass = {};
    });
    // The shot closes on the goal event itself instead of waiting for the next Update. If Update
    // already saw the ball cross the line, no shot is open and EndShot does nothing, so the goal
    // is not reported twice.
    _subscriptionsForLife.Add(_match.OnGoalScored, [this, alive](const std::string&) {
        if (!alive.expired()) EndShot();
    });
}

void MatchStatistics::WireTeam(Team& team) {
    const int side = SideOf(&team);
    TeamMatchStatistics& stats = _sides[side];
    auto alive = Alive();
    _subscriptionsForLife.Add(team.OnGainPossession, [this, alive, side] {
        if (alive.expired()) return;
        // A side that gains the ball again while already holding possession raises no event. The
        // starting value of -1 matches neither side, so the first gain of the match counts as a
        // change.
        const bool changed = _possessionSide != side;
        _possessionSide = side;
        if (changed) OnPossessionChanged.Invoke(side);
    });
    // Builds one handler per kind of restart. The counter is captured by reference into _sides, a
    // member array that never moves, so the reference holds as long as this object does; the alive
    // check therefore has to come before the increment.
    auto restart = [this, alive, side](int& count, RestartKind kind) {
        return [this, alive, side, &count, kind] {
            if (alive.expired()) return;
            ++count;
            OnRestartTaken.Invoke(kind, side);
        };
    };
    _subscriptionsForLife.Add(team.OnTakeKickOff, restart(stats.kickOffs, RestartKind::KickOff));
    _subscriptionsForLife.Add(team.OnTakeThrowIn, restart(stats.throwIns, RestartKind::ThrowIn));
    _subscriptionsForLife.Add(team.OnTakeCornerKick, restart(stats.corners, RestartKind::CornerKick));
    _subscriptionsForLife.Add(team.OnTakeGoalKick, restart(stats.goalKicks, RestartKind::GoalKick));
    if (engine::Transform* root = team.RootPlayers())
        for (Player* p : root->gameObject().GetComponentsInChildren<Player>(true)) WireFootballer(*p, side);
}

void MatchStatistics::WireFootballer(Player& player, int side) {
    TeamMatchStatistics& stats = _sides[side];
    Player* p = &player;
    auto alive = Alive();
    // Handlers capture the player pointer and the side, not this element, because the vector may
    // reallocate as more footballers are added.
    _footballers.push_back({p, side});
    _subscriptionsForLife.Add(p->OnInstructedToReceiveBall, [this, alive, p, side](float, engine::Vec3) {
        if (alive.expired()) return;
        ++_sides[side].passes;
        // A new pass replaces one still in flight. The earlier one stays in passes but can no
        // longer be completed or received.
        _openPass = {p, side};
    });
    _subscriptionsForLife.Add(p->OnControlBall, [this, alive, p, side](Player*) {
        if (alive.expired()) return;
        // The tackle reports the ball won just before the tackler takes it.
        IFSM* fsm = p->InFieldPlayerFSM;
        // The state is read inside the event, while the player is still in the tackle; by the next
        // Update it may have moved on.
        if (fsm && fsm->IsCurrentState<infield::TackleMainState>()) {
            ++_sides[side].tacklesWon;
            OnTackleWon.Invoke(*p, side);
        }
        OnBallControlled(p, side);
    });
    // The first goalkeeper found on a side is kept, and dives and shots are judged by that one
    // alone.
    if (p->PlayerType() == PlayerTypes::Goalkeeper && !_keepers[side]) _keepers[side] = p;
    _subscriptionsForLife.Add(p->OnGoalKeeperGainedControlOfBall, [this, alive, p, side] {
        if (alive.expired()) return;
        ++_sides[side].keeperCatches;
        OnKeeperCatch.Invoke(side);
        // A catch also settles the open pass: a ball played back to the side's own goalkeeper is
        // completed, and received too if the goalkeeper was its target.
        OnBallControlled(p, side);
    });
    _subscriptionsForLife.Add(p->OnPutBallBackIntoPlay, [this, alive, &stats, side] {
        if (alive.expired()) return;
        ++stats.counterKicks;
        OnRestartTaken.Invoke(RestartKind::CounterKick, side);
    });
}

void MatchStatistics::Update() {
    // Possession stays with the last side to gain the ball through a stoppage, but the clock runs
    // only between entering and leaving the exhaust-half state.
    if (_playRunning && _possessionSide >= 0) _sides[_possessionSide].possessionSeconds += engine::Time::deltaTime();
    WatchDives();
    WatchTackles();
    if (auto outcome = _shot.Update()) ReportShot(*outcome);
}

// A dive shows only as the goalkeeper's machine entering its dive.
void MatchStatistics::WatchDives() {
    for (int side = 0; side < 2; ++side) {
        Player* keeper = _keepers[side];
        IFSM* fsm = keeper ? keeper->GoalKeeperFSM : nullptr;
        bool diving = false;
        // The dive is a state nested inside the intercept state, so the outer state is confirmed
        // before its inner machine is asked.
        if (fsm && fsm->IsCurrentState<goalkeeper::InterceptShotMainState>()) {
            auto* intercept = fsm->GetCurrentState<goalkeeper::InterceptShotMainState>();
            diving = intercept->IsCurrentState<goalkeeper::intercept_shot::DiveToInterceptPoint>();
        }
        // Counts only the frame on which a dive begins. Frames reading no, yes, yes, no, yes make
        // two dives, not three.
        if (diving && !_wasDiving[side]) {
            ++_sides[side].keeperDives;
            OnKeeperDive.Invoke(side);
        }
        _wasDiving[side] = diving;
    }
}

void MatchStatistics::WatchTackles() {
    // Taken by reference because wasTackling must survive to the next frame; on a copy, each frame
    // of one tackle would count as a new tackle.
    for (Footballer& f : _footballers) {
        IFSM* fsm = f.player->InFieldPlayerFSM;
        const bool tackling = fsm && fsm->IsCurrentState<infield::TackleMainState>();
        if (tackling && !f.wasTackling) ++_sides[f.side].tackles;
        f.wasTackling = tackling;
    }
}

// The footballer of `side` has the ball at its feet or in its hands: the pass in flight,
// if any, is over.
void MatchStatistics::OnBallControlled(const Player* holder, int side) {
    // Only the first control after a pass settles it, since the pass is cleared below. For a home
    // pass meant for one player, a different home player taking it adds to passesCompleted only,
    // the intended player adds to both counters, and an away player adds to neither.
    if (!_openPass.receiver) return;
    TeamMatchStatistics& passer = _sides[_openPass.side];
    if (side == _openPass.side) ++passer.passesCompleted;
    if (holder == _openPass.receiver) ++passer.passesReceived;
    _openPass = {};
}

void MatchStatistics::OnShot(const ::Shot& shot) {
    // Must come first: ReportShot reads _shooter, _shotPower and _shotAt, which are overwritten
    // below, so a shot still open would otherwise be credited with the new shot's data.
    EndShot();
    // The shot flies at the goal of the team that defends it; the other side took it.
    const Team& home = *_match.TeamHome();
    const Team& away = *_match.TeamAway();
    const float toHomeGoal = engine::Vec3::Distance(shot.ToPosition(), home.Goal()->Position());
    const float toAwayGoal = engine::Vec3::Distance(shot.ToPosition(), away.Goal()->Position());
    // A shot aimed 2 units from the away goal and 100 from the home goal belongs to home. The
    // defending side is then 1 - _shooter, which turns 0 into 1 and 1 into 0. Equal distances go
    // to away.
    _shooter = toAwayGoal < toHomeGoal ? kHome : kAway;
    _shotPower = shot.KickPower();
    _shotAt = engine::Time::time();
    ++_sides[_shooter].shots;
    // Whether it is on target shows in the ball's flight, followed from here on.
    _shot.Begin(*(_shooter == kHome ? away : home).Goal(), _keepers[1 - _shooter]);
}

void MatchStatistics::EndShot() {
    if (auto outcome = _shot.End()) ReportShot(*outcome);
}

// The shot itself was counted at the strike, so only its result is added here. A home shot that is
// saved adds one to home's shotsOnTarget and one to away's saves; a goal adds only the former.
void MatchStatistics::ReportShot(ShotOutcome outcome) {
    if (IsOnTarget(outcome)) ++_sides[_shooter].shotsOnTarget;
    if (outcome == ShotOutcome::Saved) ++_sides[1 - _shooter].saves;
    OnShotOver.Invoke(ShotReport{_shooter, _shotPower, outcome, _shotAt});
}
