#pragma once
// Walks the running application to one of its screens the way a player would get there,
// with the default choices: each step waits until the application machine is in the
// step's state (and, for a click, until the control shows), then presses a key, taps or
// clicks a control by name (through the input-script player, so the widgets and the input
// layer see a real press). Some steps are not in sequence but answer a screen whenever it
// comes up on the way (the tap that starts a match, the button that starts the second
// half). The walk is done once the machine is in the screen's own state (with the
// screen's control showing, where one tells it apart).
//
//   home             a tap on the waiting screen
//   settings         home, BtnSettings
//   trophy           home, BtnTrophy
//   exit             home, BtnExit
//   select-teams     home, BtnKickOff
//   select-kits      select-teams, continue
//   pre-match        select-kits, continue
//   match-settings   pre-match, BtnMatchSettings
//   team-management  pre-match, BtnTeamManagement
//   loading          pre-match, continue: the match scene loading
//   tap-to-start     the loading screen, then waiting
//   cutscene         a tap on the tap screen: the walk-out
//   pause            the match's pause button once play runs
//   pause-team-management   pause, BtnTeamManagement
//   half-time        the first half played out
//   half-time-team-management  half-time, BtnTeamManagement
//   normal-time-over a match level after the second half (another match after each that
//                    is not: its restart button)
//   match-over       the match played to its end (extra time when level)
//
// The screens of a match in play come after minutes of it: the walk plays them as fast
// as frames can be stepped (see laterInMatch()).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/InputScriptPlayer.h"

namespace engine {
class UISystem;
}

class ScreenWalk : public engine::EngineModule {
public:
    struct Step {
        std::string state;   // the machine's state path the step waits for
        std::string action;  // an input-script action: "tap 0.5 0.04", "click BtnSettings"
    };

    // Every screen name, in the order of the list above.
    static const std::vector<std::string>& Names();
    // The steps to a screen, then its own state; nullopt for an unknown name.
    static std::optional<std::vector<Step>> StepsTo(const std::string& screen);
    static std::optional<std::string> StateOf(const std::string& screen);
    // Whether the screen comes after minutes of a match (the walk then has no time to lose).
    static bool LaterInMatch(const std::string& screen);

    // The application machine's current state, one line per level
    // ("PrepareForMatchMainState\nSelectTeams\n..."); empty when there is no machine yet.
    static std::string CurrentStatePath();

    // Throws std::invalid_argument for an unknown screen.
    ScreenWalk(const std::string& screen, engine::UISystem& ui, engine::InputScriptPlayer::Deliver deliver);

    void CollectInput() override;
    // Advances the walk: runs by itself in the input phase; tests may call it directly.
    void Advance();

    bool reached() const { return reachedAt_.has_value(); }
    // The time since the start (engine::Time::unscaledTime, the clock input scripts play by)
    // at which the screen was reached.
    double reachedAt() const { return reachedAt_.value_or(0.0); }
    const std::string& screen() const { return screen_; }
    bool laterInMatch() const { return LaterInMatch(screen_); }

private:
    // The control of a click action shows and a pointer at its centre reaches it.
    bool Ready(const Step& step);
    // Hands both sides of the match to come to the computer.
    void WatchTheMatch();
    bool AtTarget();
    void Press(const Step& step);

    std::string screen_;
    std::vector<Step> steps_;
    std::vector<Step> answers_;
    std::string target_;
    std::string targetControl_;
    bool watched_ = false;
    engine::UISystem& ui_;
    engine::InputScriptPlayer::Deliver deliver_;
    std::size_t next_ = 0;
    int settledFrames_ = 0;
    std::string settledOn_;
    // The step being played: pressed this frame, released at the next.
    std::optional<engine::InputScriptPlayer> pressing_;
    std::optional<double> reachedAt_;
};
