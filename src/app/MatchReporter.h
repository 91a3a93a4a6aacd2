#pragma once
// Watches a match through its events and keeps its log: every event as one JSON object
// (written to a file as it happens, when one is named), the game's own statistics and the
// checks of play that must never fail. The headless runner also lets it drive the match the
// way the application does (the go signal, continuing after half time and into extra
// time); in a window the application drives the match and the reporter only watches.

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "UpdatePass.h"
#include "game/Managers/MatchStatistics.h"

class MatchManager;
class Player;
class Team;

// Faults of play that must not happen, counted so that a soak shows them if they come back.
struct PlayChecks {
    int twoControllers = 0;  // moments at which a second footballer took the ball too
    int farTackles = 0;      // tackles won with the ball far out of the tackler's reach
};

struct MatchReporterOptions {
    std::string eventsFile;  // empty: no file
    // Answer the match's requests as the application would (headless).
    bool drive = true;
    // Driving: play extra time after a level normal time, or end the match level.
    bool extraTime = true;
};

class MatchReporter {
public:
    // Throws std::runtime_error when the events file cannot be written.
    MatchReporter(MatchReporterOptions options, MatchManager& match);
    ~MatchReporter();
    MatchReporter(const MatchReporter&) = delete;
    MatchReporter& operator=(const MatchReporter&) = delete;

    // Once after every frame: counts and looks at the footballers. (Driving, the match's
    // requests are answered in the next frame's update pass, as the application answers.)
    void AfterFrame();

    bool Finished() const { return finished_; }
    bool PlayRunning() const { return playRunning_; }
    bool Stopped() const { return stopped_; }
    // Every event so far, as JSON objects.
    std::vector<nlohmann::json>& Events();
    const std::string& Result() const { return result_; }
    const MatchStatistics& Statistics() const { return statistics_; }
    const PlayChecks& Checks() const { return checks_; }
    const MatchManager& Match() const { return match_; }
    // Why the events file stopped taking events (a full disk); empty while it takes them.
    const std::string& EventsError() const { return eventsError_; }
    std::string Clock() const;

private:
    void Emit(const std::string& type, nlohmann::json fields = nlohmann::json::object());
    // The same as Emit("possession", {{"team", ...}}), without allocating.
    void EmitPossession(int side);
    // Writes one event line to the file and keeps it.
    void Keep(std::string_view line);
    // Seconds since the hand-over, to the millisecond.
    double EventTime() const;
    int SideOf(const Team* t) const { return statistics_.SideOf(t); }
    static const char* SideName(int side) { return side == 0 ? "home" : "away"; }
    // Answers a request of the match after the frame, when the reporter drives it.
    void Drive(std::function<void()> action);
    // The same, `passes` update passes later.
    void DriveAfter(int passes, std::function<void()> action);
    void WireMatch();
    void WireStatistics();
    void WireFootballers(Team& team);
    void CheckTackleReach(const Player& tackler, int side);
    void WatchFootballers();
    // How many footballers have the ball now.
    int CountControllers();
    // "dribbling", "turning" (about to kick with the ball at its feet), "in hands", or
    // nullptr when the footballer does not have the ball.
    static const char* HowItHasTheBall(const Player& player);

    MatchReporterOptions options_;
    MatchManager& match_;
    // Expires with the reporter, for the handlers the match keeps.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    MatchStatistics statistics_;
    // Event times count from the hand-over, so that a match in a window and the same match
    // headless log the same times whatever came before it.
    double startedAt_ = 0.0;
    std::ofstream events_;
    std::string eventsError_;
    int lastGoals_[2] = {0, 0};
    struct Footballer {
        Player* player;
        int side;
    };
    std::vector<Footballer> footballers_;
    int lastControllers_ = 0;
    // The outfield footballers' part of the count, and what it was taken with.
    int outfieldControllers_ = 0;
    bool outfieldCounted_ = false;
    std::uint64_t countedStateChanges_ = 0;
    const Player* countedOwner_ = nullptr;
    PlayChecks checks_;
    bool finished_ = false;
    bool playRunning_ = false;
    bool stopped_ = false;
    std::string result_;
    // The event lines as written, one after another: text can take a line without
    // allocating; the JSON objects are made from it when asked for.
    std::string lines_;
    std::size_t linesRead_ = 0;  // how much of lines_ is in log_ already
    std::vector<nlohmann::json> log_;
    int minutes_ = 0, seconds_ = 0;
    // Answers the match's requests when driving, where the application would.
    std::unique_ptr<UpdatePass> pass_;
};
