// The initialising state: the squad is built from the record and the scene, and the
// connections that last the whole match are made.

#include <gtest/gtest.h>

#include "game/States/Entities/Team/InitMainState/InitMainState.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Entities/Team/TeamTestScene.h"

using namespace team_test;

namespace {
// Checks what a team has built and connected once StartTeams has run, and what comes only later.
// The tests raise events by hand and read the counters, the log or the footballers straight
// afterwards, without stepping frames. Two later calls carry the set-up on:
// Invoke_OnOppFinishedInit fills in the opponents, and the kick-off broadcast takes the team out
// of its initialising state and connects the goalkeepers' catches. The order of these two matters,
// because the first has no effect once the state has been left.
class TeamInitTest : public TeamStatesTest {};
}  // namespace

TEST_F(TeamInitTest, BuildsTheSquadFromTheRecordTheSceneAndItsOwnFormationCopy) {
    StartTeams(true);
    for (Side* s : {&home, &away}) {
        SCOPED_TRACE(s->object->name());
        EXPECT_TRUE(In<team::InitMainState>(*s));
        EXPECT_EQ(s->initCount, 1);

        // The formation is a fresh copy under the team's formations root, not the template.
        Formation* formation = s->team->Formation();
        // Fatal, because the checks below dereference the formation.
        ASSERT_NE(formation, nullptr);
        EXPECT_NE(formation, formationTemplate);
        EXPECT_EQ(formation->transform().parent(), s->rootFormations);
        EXPECT_TRUE(formation->gameObject().activeInHierarchy());

        // Fatal, because the loop below indexes all eleven entries.
        ASSERT_EQ(s->team->Players.size(), 11u);
        // One index ties everything together: for i = 7 the entry holds footballer 7, squad name
        // P7 and child 7 of each marker root. Reordering the children of any root would give
        // footballers the wrong spots.
        for (int i = 0; i < kOnThePitch; ++i) {
            const TeamPlayer& tp = *s->team->Players[i];
            EXPECT_EQ(tp.Player, s->players[i]) << "entry " << i;
            EXPECT_EQ(tp.AttackingHomePosition, formation->PositionsAttackingRoot()->GetChild(i));
            EXPECT_EQ(tp.DefendingHomePosition, formation->PositionsDefendingRoot()->GetChild(i));
            EXPECT_EQ(tp.CurrentHomePosition, formation->PositionsCurrentHomeRoot()->GetChild(i));
            EXPECT_EQ(tp.KickOffHomePosition, formation->PositionsKickOffRoot()->GetChild(i));
            // The same transform, not a copy of its position, so a footballer's home moves along
            // with the current-home marker.
            EXPECT_EQ(tp.Player->HomePosition(), tp.CurrentHomePosition);
            EXPECT_EQ(tp.Player->Team(), s->team);
            EXPECT_EQ(tp.Player->PlayerName(), "P" + std::to_string(i)) << "squad entry i";
            // The copy stands at the team's end of the pitch: turned with the root.
            ExpectNear(tp.AttackingHomePosition->position(), InTeamFrame(*s, AttackingMarker(i)));
        }
        EXPECT_EQ(s->team->GoalKeeper(), s->players[0]);

        ASSERT_EQ(s->team->Substitues.size(), 3u);
        // Substitutes follow the eleven in the record, at entries 11, 12 and 13. Addresses are
        // compared, so the team must point at the record's own entries and not at copies.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s->team->Substitues[k], &s->data->Players()[11 + k]) << "substitute " << k;
    }
}

TEST_F(TeamInitTest, GivesEveryFootballerItsGoalsTeamMatesSpotsAndControlFlag) {
    StartTeams(true);
    for (Side* s : {&home, &away}) {
        SCOPED_TRACE(s->object->name());
        Side& other = s == &home ? away : home;
        for (Player* p : s->players) {
            EXPECT_EQ(p->TeamGoal(), s->goal);
            EXPECT_EQ(p->OppGoal(), other.goal);
            EXPECT_EQ(p->TeamMembers(), s->players) << "all eleven, itself included, in order";
            EXPECT_EQ(p->PlayerSupportSpots(), s->activeSpots) << "active spots only, in order";
            EXPECT_EQ(p->IsUserControlled(), s == &home);
            // The opponents' list has to wait because the other team may not have built its squad
            // yet when this one initialises.
            EXPECT_TRUE(p->OppositionMembers().empty()) << "filled once both teams are ready";
        }
    }

    // The match tells both teams once both have initialised.
    away.team->Invoke_OnOppFinishedInit();
    home.team->Invoke_OnOppFinishedInit();
    for (Player* p : home.players) EXPECT_EQ(p->OppositionMembers(), away.players);
    for (Player* p : away.players) EXPECT_EQ(p->OppositionMembers(), home.players);
}

TEST_F(TeamInitTest, TeamInstructionsReachEveryFootballerInSquadOrder) {
    StartTeams(true);
    // Drops whatever was logged during the start, so that the log holds this instruction alone.
    log.clear();
    home.team->OnInstructPlayersToWait.Invoke();
    ASSERT_EQ(log.size(), 11u);
    // Comparing entry by entry checks the order as well as the number: H0 comes first and H10
    // last.
    for (int i = 0; i < kOnThePitch; ++i) EXPECT_EQ(log[i], "H" + std::to_string(i) + ":wait");
    for (const Heard& h : heardAway) EXPECT_EQ(h.wait, 0) << "the other team is not told";

    home.team->OnDefendCornerKick.Invoke();
    for (const Heard& h : heardHome) EXPECT_EQ(h.defendCornerKick, 1);
    for (const Heard& h : heardAway) EXPECT_EQ(h.defendCornerKick, 0);
}

TEST_F(TeamInitTest, TakingTheBallGivesPossessionToOneTeamAndTakesItFromTheOther) {
    StartTeams(true);
    int homeGained = 0, homeLost = 0, awayGained = 0, awayLost = 0;
    home.team->OnGainPossession.Add([&] { ++homeGained; });
    home.team->OnLostPossession.Add([&] { ++homeLost; });
    away.team->OnGainPossession.Add([&] { ++awayGained; });
    away.team->OnLostPossession.Add([&] { ++awayLost; });

    Player* holder = away.players[6];
    holder->Invoke_OnControlBall();
    EXPECT_EQ(away.team->ControllingPlayer, holder);
    EXPECT_EQ(awayGained, 1);
    EXPECT_EQ(homeLost, 1);
    // Neither counter can go below zero, so a sum of zero means that both are zero.
    EXPECT_EQ(homeGained + awayLost, 0);
    // The flag is set on the whole team, not just on the footballer with the ball, and it is
    // cleared on the whole other team.
    for (Player* p : away.players) EXPECT_TRUE(p->IsTeamInControl);
    for (Player* p : home.players) EXPECT_FALSE(p->IsTeamInControl);

    home.players[3]->Invoke_OnControlBall();
    EXPECT_EQ(home.team->ControllingPlayer, home.players[3]);
    EXPECT_EQ(awayLost, 1);
    for (Player* p : home.players) EXPECT_TRUE(p->IsTeamInControl);
    for (Player* p : away.players) EXPECT_FALSE(p->IsTeamInControl);
}

TEST_F(TeamInitTest, AChaserReportingHandsTheChaseToANearerTeamMate) {
    StartTeams(true);
    Player* chaser = home.players[4];
    Player* nearer = home.players[7];
    // Half a unit from footballer 7, which makes it nearer to the ball than the reporting
    // footballer 4.
    PlaceBall(nearer->Position() + Vec3{0.5f, 0.0f, 0.0f});
    log.clear();
    chaser->OnChaseBall.Invoke(chaser);
    // The order counts: the old chaser is released before the new one is named, so two footballers
    // are never both told to chase.
    EXPECT_EQ(log, (std::vector<std::string>{"H4:noLongerClosest", "H7:closest"}));

    // The nearest reporting itself changes nothing.
    log.clear();
    nearer->OnChaseBall.Invoke(nearer);
    EXPECT_TRUE(log.empty());
}

TEST_F(TeamInitTest, EveryShotReachesBothGoalkeepersOnly) {
    StartTeams(true);
    Shot shot;
    // The shot is left at its defaults, since only who hears of it matters here. Both goalkeepers
    // listen to the one ball, so a shot reaches the shooter's own keeper too.
    ball->OnBallShot.Invoke(shot);
    for (Side* s : {&home, &away}) {
        const std::vector<Heard>& h = heard(*s);
        // Index 0 is the goalkeeper in each squad.
        EXPECT_EQ(h[0].shotTaken, 1);
        for (int i = 1; i < kOnThePitch; ++i) EXPECT_EQ(h[i].shotTaken, 0);
    }
}

TEST_F(TeamInitTest, GoalkeeperCatchesAreConnectedWhenTheTeamLeavesInitialisation) {
    StartTeams(true);
    // Raised while the team is still initialising, so neither its catch counter nor its
    // footballers may react.
    home.Keeper()->OnGoalKeeperGainedControlOfBall.Invoke();
    EXPECT_EQ(home.goalKeeperGainedBallControlCount, 0) << "not yet connected";
    for (const Heard& h : heardHome) EXPECT_EQ(h.wait, 0);

    // The kick-off is what ends initialisation for both teams, and the single wait instruction
    // counted below comes from that exit.
    BroadcastKickOff();
    EXPECT_TRUE(In<team::KickOffMainState>(home));
    EXPECT_TRUE(In<team::KickOffMainState>(away));
    for (const Heard& h : heardHome) EXPECT_EQ(h.wait, 1) << "sent to wait on leaving";
    for (const Heard& h : heardAway) EXPECT_EQ(h.wait, 1);

    // Either goalkeeper's catch reaches both teams.
    home.Keeper()->OnGoalKeeperGainedControlOfBall.Invoke();
    away.Keeper()->OnGoalKeeperGainedControlOfBall.Invoke();
    // Two catches were raised, one by each goalkeeper, and each team counts both. The catch raised
    // before the kick-off is not made up for later.
    EXPECT_EQ(home.goalKeeperGainedBallControlCount, 2);
    EXPECT_EQ(away.goalKeeperGainedBallControlCount, 2);

    // Leaving also ended the wait for the opponent's readiness.
    home.team->Invoke_OnOppFinishedInit();
    // The same call fills these lists while the team is initialising, so empty lists show that its
    // listener was removed on leaving.
    for (Player* p : home.players) EXPECT_TRUE(p->OppositionMembers().empty());
}
