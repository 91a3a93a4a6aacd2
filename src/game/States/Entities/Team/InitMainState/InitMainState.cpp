/*
 * Sets a team up for the match in numbered steps and then waits for the kick-off message. The
 * order matters: the formation copy must exist before footballers are tied to its markers, and
 * Players must be filled before the steps that loop over it. OnInit is raised last, when this
 * team's own list is complete. Links that need the opponent's footballers are made later, in the
 * handler for the opponent's finished setup and in Exit.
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

// Meant to run once per match: it appends to Players and Substitues without clearing them and adds
// listeners that Exit leaves in place, so a second run would double both.
void InitMainState::Enter() {
    Team* team = Owner();
    Team* opponent = team->Opponent();

    // 1.
    team->OnMessagedToTakeKickOff.Add<&InitMainState::Instance_OnMessagedToTakeKickOff>(this);
    // The opponent's Players list is filled by that team's own Enter, which may not have run yet,
    // so the opposition lists wait for this event.
    team->OnOppFinishedInit.Add<&InitMainState::Instance_OnOppFinishedInit>(this);

    // 2. Whatever the opponent wins, this team has lost.
    opponent->OnGainPossession.Add<&Team::Invoke_OnLostPossession>(team);

    // 3. The team plays on its own copy of the formation, turned to its end of the pitch.
    InGameScriptableTeam& data = *team->TeamData();
    team->SetFormation(&CreateFormationInstance(*team->_rootFormations, *data.Formation()));
    ::Formation& formation = *team->Formation();

    // 4. Footballer i, squad entry i and marker i of every formation root belong together.
    engine::Transform& rootPlayers = *team->RootPlayers();
    // The pairing is by child index alone. The player root and all four formation roots therefore
    // need at least eleven children in matching order, and reordering one of them would give
    // footballers the wrong markers.
    for (int i = 0; i < kPlayersOnThePitch; ++i) {
        Player* player = rootPlayers.GetChild(i)->gameObject().GetComponent<Player>();
        team->Players.push_back(std::make_unique<TeamPlayer>(
            player, team, formation.PositionsAttackingRoot()->GetChild(i),
            formation.PositionsDefendingRoot()->GetChild(i),
            formation.PositionsCurrentHomeRoot()->GetChild(i),
            formation.PositionsKickOffRoot()->GetChild(i), team->AiUpdateFrequency(),
            team->DistancePassMax(), team->DistancePassMin(), team->DistanceShotValidMax(),
            team->DistanceTendGoal(), team->DistanceThreatMax(), team->DistanceThreatMin(),
            team->DistanceThreatTrack(), team->DistanceWonderMax(),
            team->VelocityLongPassArrive(), team->VelocityShortPassArrive(),
            team->VelocityShotArrive(), team->DiveDistance(), team->DiveSpeed(),
            team->JogSpeed(), team->JumpHeight(), team->Power(), team->Reach(), team->Speed(),
            i, team->_pitchRegions, data));
        player->gameObject().SetActive(true);
    }

    // 5.
    const auto& squad = data.Players();
    // A squad of 18 puts entries 11 to 17, seven in all, on the bench; a squad of eleven or fewer
    // leaves it empty. The bench holds pointers to the squad entries, not copies.
    for (std::size_t i = kPlayersOnThePitch; i < squad.size(); ++i)
        team->Substitues.push_back(&squad[i]);

    // 6.
    std::vector<Player*> members;
    // The list is completed before it is handed out, so that each footballer receives all eleven
    // members, itself included.
    for (const auto& tp : team->Players) members.push_back(tp->Player);
    for (const auto& tp : team->Players) {
        Player& p = *tp->Player;
        p.SetOppGoal(opponent->Goal());
        p.PlayerSupportSpots() =
            team->_playerSupportSpots
                ? team->_playerSupportSpots->gameObject().GetComponentsInChildren<SupportSpot>()
                : std::vector<SupportSpot*>{};
        p.SetTeamGoal(team->Goal());
        p.TeamMembers() = members;
    }

    // 7. Team instructions fan out to every footballer, one event after the other.
    for (const auto& tp : team->Players)
        team->OnDefendCornerKick.Add<&Player::Invoke_OnInstructedToDefendCornerKick>(tp->Player);
    for (const auto& tp : team->Players)
        team->OnGainPossession.Add<&Player::Invoke_OnTeamGainedPossession>(tp->Player);
    for (const auto& tp : team->Players)
        team->OnLostPossession.Add<&Player::Invoke_OnTeamLostControl>(tp->Player);
    for (const auto& tp : team->Players)
        team->OnInstructPlayersToWait.Add<&Player::Invoke_OnInstructedToWait>(tp->Player);
    // Only the goalkeeper is told of shots, and a team without one skips the connection.
    if (Player* keeper = team->GoalKeeper())
        Ball::Instance()->OnBallShot.Add<&Player::Invoke_OnShotTaken>(keeper);
    for (const auto& tp : team->Players)
        tp->Player->OnChaseBall.Add<&Team::Invoke_OnPlayerChaseBall>(team);
    // Control of the ball by one of the eleven counts as possession for the whole team, which is
    // what takes a defending team into its attack.
    for (const auto& tp : team->Players)
        tp->Player->OnControlBall.Add<&Team::Invoke_OnGainPossession>(team);

    // 8.
    for (const auto& tp : team->Players) tp->Player->SetIsUserControlled(team->IsUserControlled());

    // 9.
    ActionUtility::Invoke_Action(team->OnInit);
}

// Runs when the first kick-off is called. The catch connections and those made in Enter's later
// steps outlast this state; only its own two listeners are removed.
void InitMainState::Exit() {
    Team* team = Owner();
    // Either goalkeeper's catch concerns both teams: both go to their counter-kick states.
    if (Player* keeper = team->GoalKeeper())
        keeper->OnGoalKeeperGainedControlOfBall.Add<&Team::Invoke_OnGoalKeeperGainedBallControl>(team);
    if (Player* oppKeeper = team->Opponent()->GoalKeeper())
        oppKeeper->OnGoalKeeperGainedControlOfBall.Add<&Team::Invoke_OnGoalKeeperGainedBallControl>(team);
    // This reaches the footballers through the listeners added in step 7 of Enter.
    ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);
    team->OnMessagedToTakeKickOff.Remove<&InitMainState::Instance_OnMessagedToTakeKickOff>(this);
    team->OnOppFinishedInit.Remove<&InitMainState::Instance_OnOppFinishedInit>(this);
}

void InitMainState::Instance_OnMessagedToTakeKickOff() { Machine()->ChangeState<KickOffMainState>(); }

// Each footballer's opposition list is replaced as a whole, so a repeated event would not leave
// duplicates in it.
void InitMainState::Instance_OnOppFinishedInit() {
    Team* team = Owner();
    std::vector<Player*> opponents;
    for (const auto& tp : team->Opponent()->Players) opponents.push_back(tp->Player);
    for (const auto& tp : team->Players) tp->Player->OppositionMembers() = opponents;
}

}  // namespace team
