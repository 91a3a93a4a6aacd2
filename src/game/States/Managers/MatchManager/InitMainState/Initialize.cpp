/*
 * Runs the set-up as one pass in Enter and then waits for events. Enter listens to both teams,
 * fills them with data and wakes them last; each OnInit then raises a shared counter, and the
 * second one moves the machine on to WaitForMatchOnInstruction. That change runs Exit, where both
 * teams learn that their opponent is ready too.
 */
#include "game/States/Managers/MatchManager/InitMainState/Initialize.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Random.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Managers/TimeManager.h"
#include "game/States/Managers/MatchManager/InitMainState/WaitForMatchOnInstruction.h"

namespace match::init {

void Initialize::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    Team& away = *m.TeamAway();
    Team& home = *m.TeamHome();

    finishedInitializedTeamCount = 0;
    if (Ball* ball = Ball::Instance()) ball->SetIsAutoRotatingBall(true);

    // Subscribed before the teams are woken below: a report raised while they wake would otherwise
    // be missed and the count would stay short of 2.
    _subscriptions.Add<&Initialize::Instance_OnInit>(away.OnInit, this);
    _subscriptions.Add<&Initialize::Instance_OnInit>(home.OnInit, this);

    InitTeam(away, m.AwayTeamDataShared());
    InitTeam(home, m.HomeTeamDataShared());

    // One draw decides for both, so a single team gets the flag; the other team's flag is not
    // written.
    if (engine::Random::value() <= 0.5f)
        away.HasInitialKickOff = true;
    else
        home.HasInitialKickOff = true;

    m.SetCurrentHalf(1);
    m.SetNextStopTime(m.NormalTimeHalfLength());
    // Real length over clock length: an actual length of 90 against 45 clock minutes gives 2.
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetTimeUpdateFrequency(m.ActualHalfLength() / m.NormalTimeHalfLength());

    // Waking the teams starts their own machines, which build the squads and report back.
    away.gameObject().SetActive(true);
    home.gameObject().SetActive(true);
}

void Initialize::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    m.TeamAway()->Invoke_OnOppFinishedInit();
    m.TeamHome()->Invoke_OnOppFinishedInit();
    _subscriptions.Clear();
}

void Initialize::InitTeam(Team& team, const std::shared_ptr<InGameScriptableTeam>& teamData) {
    const MatchManager& m = *Owner();
    // Each team is judged by its own flag, so both may play with the same set of numbers.
    const MatchDifficultyTeamParam& p = team.TakesUserDifficulty() ? m.UserTeamParams() : m.CpuTeamParams();
    team.Init(p.AiUpdateFrequency(), p.TightPressFrequency(), p.DistancePassMax(), p.DistancePassMin(),
              p.DistanceShotValidMax(), p.DistanceTendGoal(), p.DistanceThreatMax(), p.DistanceThreatMin(),
              p.DistanceThreatTrack(), p.DistanceWonderMax(), p.VelocityLongPassArrive(), p.VelocityShortPassArrive(),
              p.VelocityShotArrive(), p.DiveSpeed(), p.JogSpeed(), p.DiveDistance(), p.JumpHeight(), p.Power(),
              p.Reach(), p.Speed(), teamData);
}

void Initialize::Instance_OnInit() {
    finishedInitializedTeamCount += 1;
    if (finishedInitializedTeamCount == 2) Machine()->ChangeState<WaitForMatchOnInstruction>();
}

}  // namespace match::init
