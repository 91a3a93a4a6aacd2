#pragma once
// How a match went, for both sides, counted from the match's own events: possession, shots
// and how they ended, passes and who got them, tackles, restarts, the goalkeepers' catches,
// dives and saves. The full-time screens show it and the headless runner prints it, from
// these same counters.
//
// A shot is followed by watching the ball itself (ShotWatch): on target when its flight
// crosses the goal line inside the mouth or the goalkeeper stops it. A pass counts when a
// footballer is told to receive it; it is completed when a team-mate of the passer is next
// to control the ball, received when that is the footballer it was meant for; play stopping
// ends it unfinished. A tackle counts when a footballer starts one and is won when the
// tackler takes the ball. Possession is the time in play after each side last gained the
// ball.
//
// Update once a frame, after the frame's work (MatchStatisticsRecorder does that in a
// match scene).

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "game/Managers/ShotWatch.h"

class MatchManager;
class Player;
class Shot;
class Team;

struct TeamMatchStatistics {
    int shots = 0;
    int shotsOnTarget = 0;
    int saves = 0;  // by this side's goalkeeper
    int keeperCatches = 0;
    int keeperDives = 0;
    int counterKicks = 0;
    int passes = 0;
    int passesReceived = 0;   // by the footballer the pass was meant for
    int passesCompleted = 0;  // by any team-mate
    int tackles = 0;
    int tacklesWon = 0;
    double possessionSeconds = 0.0;
    int throwIns = 0;
    int corners = 0;
    int goalKicks = 0;
    int kickOffs = 0;
};

enum class RestartKind { KickOff, ThrowIn, CornerKick, GoalKick, CounterKick };
// "kick_off", "throw_in", "corner_kick", "goal_kick", "counter_kick".
const char* RestartKindName(RestartKind kind);

// How one shot ended, reported when it is over.
struct ShotReport {
    int side = 0;  // who shot
    float power = 0.0f;
    ShotOutcome outcome = ShotOutcome::Wide;
    double struckAt = 0.0;  // game time of the strike
};

class MatchStatistics {
public:
    static constexpr int kHome = 0;
    static constexpr int kAway = 1;

    // Follows the match from now on: its teams, their footballers and the ball.
    explicit MatchStatistics(MatchManager& match);
    MatchStatistics(const MatchStatistics&) = delete;
    MatchStatistics& operator=(const MatchStatistics&) = delete;

    // Once a frame, after the frame has run: possession time, dives and tackles begun
    // (seen in the footballers' states), the open shot's flight.
    void Update();

    const TeamMatchStatistics& Side(int side) const { return _sides[side]; }
    // The side's share of the possession time so far, 0 to 1; 0 for both before anyone
    // has had the ball in play.
    double PossessionShare(int side) const;
    // The side (kHome or kAway) a team plays as.
    int SideOf(const Team* team) const;

    // What was counted, as it happens, for whoever keeps a log of the match.
    engine::Event<int> OnPossessionChanged;  // the side that now has the ball
    engine::Event<RestartKind, int> OnRestartTaken;
    engine::Event<int> OnKeeperCatch;
    engine::Event<int> OnKeeperDive;
    engine::Event<const Player&, int> OnTackleWon;  // raised just before the tackler takes the ball
    engine::Event<const ShotReport&> OnShotOver;

private:
    struct Footballer {
        Player* player;
        int side;
        bool wasTackling = false;
    };

    void WireMatch();
    void WireTeam(Team& team);
    void WireFootballer(Player& player, int side);
    void WatchDives();
    void WatchTackles();
    void OnBallControlled(const Player* holder, int side);
    void OnShot(const Shot& shot);
    void EndShot();
    void ReportShot(ShotOutcome outcome);
    // Handlers hold this rather than the counter alone: the match's objects may outlive it,
    // and a handler taken off during a raise still runs in that raise.
    std::weak_ptr<const bool> Alive() const { return _alive; }

    MatchManager& _match;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    TeamMatchStatistics _sides[2];
    int _possessionSide = -1;
    bool _playRunning = false;
    struct OpenPass {
        const Player* receiver = nullptr;
        int side = 0;
    } _openPass;
    std::vector<Footballer> _footballers;
    Player* _keepers[2] = {nullptr, nullptr};
    bool _wasDiving[2] = {false, false};
    ShotWatch _shot;
    int _shooter = 0;
    float _shotPower = 0.0f;
    double _shotAt = 0.0;
    // What this recorder listens to, from its making to its end: the record takes it all
    // back when the recorder goes, unless the match scene went first.
    engine::Subscriptions _subscriptionsForLife;
};
