/*
 * Builds a team for the match and wires it up. Enter copies the formation, pairs eleven
 * footballers with its markers, fills the bench, hands out goals and team-mates, connects the
 * events and finally announces that the team is ready. Connections in _subscriptions end with this
 * state, while those in _connectionsForTheMatch outlive it. The opponent's footballers are filled
 * in later, when its readiness is reported, and the catches of both goalkeepers are connected on
 * leaving.
 */
#include "game/States/Entities/Team/InitMainState/InitMainState.h"

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Formation.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace team {

namespace {
// The first eleven of the squad take the field; the rest sit on the bench.
constexpr int kPlayersOnThePitch = 11;
}  // namespace

// Meant to run once per match: the squad, the bench and the lasting connections are appended to,
// not replaced, so a second entry would double them.
void InitMainState::Enter() {
    Team* team = Owner();
    Team* opponent = team->Opponent();

    // 1.
    _subscriptions.Add<&InitMainState::Instance_OnMessagedToTakeKickOff>(team->OnMessagedToTakeKickOff, this);
    // Heard only until Exit clears it, so the opponent has to report before this team leaves for
    // the kick-off, or OppositionMembers stays unfilled.
    _subscriptions.Add<&InitMainState::Instance_OnOppFinishedInit>(team->OnOppFinishedInit, this);

    // 2. Whatever the opponent wins, this team has lost.
    _connectionsForTheMatch.Add<&Team::Invoke_OnLostPossession>(opponent->OnGainPossession, team);

    // 3. The team plays on its own copy of the formation, turned to its end of the pitch.
    InGameScriptableTeam& data = *team->TeamData();
    // Has to come before the squad is built, because each TeamPlayer takes its markers from this
    // copy.
    team->SetFormation(&CreateFormationInstance(*team->_rootFormations, *data.Formation()));
    ::Formation& formation = *team->Formation();

    // 4. Footballer i, squad entry i and marker i of every formation root belong together.
    engine::Transform& rootPlayers = *team->RootPlayers();
    // The players' root and the four marker roots each need at least eleven children in matching
    // order, and each footballer's object needs a Player component.
    for (int i = 0; i < kPlayersOnThePitch; ++i) {
        Player* player = rootPlayers.GetChild(i)->gameObject().GetComponent<Player>();
        team->Players.push_back(std::make_unique<TeamPlayer>(
            player, team, formation.PositionsAttackingRoot()->GetChild(i),
            formation.PositionsDefendingRoot()->GetChild(i), formation.PositionsCurrentHomeRoot()->GetChild(i),
            formation.PositionsKickOffRoot()->GetChild(i), team->AiUpdateFrequency(), team->DistancePassMax(),
            team->DistancePassMin(), team->DistanceShotValidMax(), team->DistanceTendGoal(), team->DistanceThreatMax(),
            team->DistanceThreatMin(), team->DistanceThreatTrack(), team->DistanceWonderMax(),
            team->VelocityLongPassArrive(), team->VelocityShortPassArrive(), team->VelocityShotArrive(),
            team->DiveDistance(), team->DiveSpeed(), team->JogSpeed(), team->JumpHeight(), team->Power(), team->Reach(),
            team->Speed(), i, team->_pitchRegions, data));
        player->gameObject().SetActive(true);
    }

    // 5.
    const auto& squad = data.Players();
    // A squad of 16 puts entries 11 to 15 on the bench; one of eleven or fewer leaves it empty.
    // The bench holds pointers into the squad list, so that list must not be resized while they
    // are in use.
    for (std::size_t i = kPlayersOnThePitch; i < squad.size(); ++i) team->Substitues.push_back(&squad[i]);

    // 6.
    std::vector<Player*> members;
    // The full list is gathered first, so that each footballer gets all eleven, itself included.
    for (const auto& tp : team->Players) members.push_back(tp->Player);
    for (const auto& tp : team->Players) {
        Player& p = *tp->Player;
        p.SetOppGoal(opponent->Goal());
        p.PlayerSupportSpots() = team->_playerSupportSpots
                                     ? team->_playerSupportSpots->gameObject().GetComponentsInChildren<SupportSpot>()
                                     : std::vector<SupportSpot*>{};
        p.SetTeamGoal(team->Goal());
        p.TeamMembers() = members;
    }

    // 7. Team instructions fan out to every footballer, one event after the other.
    for (const auto& tp : team->Players)
        _connectionsForTheMatch.Add<&Player::Invoke_OnInstructedToDefendCornerKick>(team->OnDefendCornerKick,
                                                                                    tp->Player);
    for (const auto& tp : team->Players)
        _connectionsForTheMatch.Add<&Player::Invoke_OnTeamGainedPossession>(team->OnGainPossession, tp->Player);
    for (const auto& tp : team->Players)
        _connectionsForTheMatch.Add<&Player::Invoke_OnTeamLostControl>(team->OnLostPossession, tp->Player);
    for (const auto& tp : team->Players)
        _connectionsForTheMatch.Add<&Player::Invoke_OnInstructedToWait>(team->OnInstructPlayersToWait, tp->Player);
    if (Player* keeper = team->GoalKeeper())
        _connectionsForTheMatch.Add<&Player::Invoke_OnShotTaken>(Ball::Instance()->OnBallShot, keeper);
    // From here the direction turns: the footballers' own events report up to the team.
    for (const auto& tp : team->Players)
        _connectionsForTheMatch.Add<&Team::Invoke_OnPlayerChaseBall>(tp->Player->OnChaseBall, team);
    for (const auto& tp : team->Players)
        _connectionsForTheMatch.Add<&Team::Invoke_OnGainPossession>(tp->Player->OnControlBall, team);

    // 8.
    for (const auto& tp : team->Players) tp->Player->SetIsUserControlled(team->IsUserControlled());

    // 9.
    ActionUtility::Invoke_Action(team->OnInit);
}

// The goalkeeper connections go into the match-long set, so clearing _subscriptions leaves them
// alone. The wait order reaches the footballers through the fan-out made in Enter.
void InitMainState::Exit() {
    Team* team = Owner();
    // Either goalkeeper's catch concerns both teams: both go to their counter-kick states.
    if (Player* keeper = team->GoalKeeper())
        _connectionsForTheMatch.Add<&Team::Invoke_OnGoalKeeperGainedBallControl>(
            keeper->OnGoalKeeperGainedControlOfBall, team);
    if (Player* oppKeeper = team->Opponent()->GoalKeeper())
        _connectionsForTheMatch.Add<&Team::Invoke_OnGoalKeeperGainedBallControl>(
            oppKeeper->OnGoalKeeperGainedControlOfBall, team);
    ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);
    _subscriptions.Clear();
}

void InitMainState::Instance_OnMessagedToTakeKickOff() { Machine()->ChangeState<KickOffMainState>(); }

// Relies on the opponent's Players being complete by the time of this report, because the list is
// gathered only here.
void InitMainState::Instance_OnOppFinishedInit() {
    Team* team = Owner();
    std::vector<Player*> opponents;
    for (const auto& tp : team->Opponent()->Players) opponents.push_back(tp->Player);
    for (const auto& tp : team->Players) tp->Player->OppositionMembers() = opponents;
}

}  // namespace team
