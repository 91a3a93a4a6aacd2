/*
 * Checks the decisions a team takes for its footballers: who is closest to the ball, who marks
 * which threat, who runs to which support spot, and where the home markers lie as the ball moves.
 * The fixture gives every footballer an attacking and a defending marker, and a test then places
 * people and the ball and calls one team method. Results are read from the markers or from
 * listeners on the footballers' events. Some listeners also do what the footballers' states would
 * do in a match, because the team looks at that outcome before its next assignment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Data/InGameScriptableTeam.h"
#include "game/Fixtures/MiniPitch.h"
#include "game/StateMachine/BFSM.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"

using engine::Vec3;
using fixtures::MiniPitch;
using fixtures::MiniPitchOptions;

namespace {
// Home defends z = -45. Attacking markers 30 m further up-field than the defending ones.
std::vector<Vec3> Defending(std::size_t n) {
    // Marker i stands at x = 5 * i, so footballer 2 defends at (10, 0, -35). The index ties a
    // marker to the footballer at the same place in the list.
    std::vector<Vec3> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back({static_cast<float>(i) * 5.0f, 0, -35});
    return v;
}
// The x values equal those of the defending markers, so blending between the two lists changes z
// alone: a fraction of 0.5 gives z = -20.
std::vector<Vec3> Attacking(std::size_t n) {
    std::vector<Vec3> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back({static_cast<float>(i) * 5.0f, 0, -5});
    return v;
}

class TeamTest : public ::testing::Test {
protected:
    // The default argument lets the test framework construct the fixture without arguments: five
    // footballers a side and no support spots.
    explicit TeamTest(MiniPitchOptions options = {5, {}}) : pitch(options) {}
    void SetUp() override {
        std::size_t n = pitch.homePlayers.size();
        // The attacking list goes first. Both lists have the same type, so swapping them would
        // compile and silently reverse every blend.
        pitch.BuildTeamPlayers(Attacking(n), Defending(n));
    }
    // Puts a footballer into one of the listed outfield states without entering it.
    template <class State>
    void PutInto(Player* p) {
        auto machine = std::make_unique<BFSM>();
        machine->AddState<State>();
        machine->template SetCurrentState<State>();
        // The footballer gets a plain pointer while the list keeps ownership. Growing the list
        // moves the owning pointers but not the machines, so earlier footballers keep valid ones.
        // A second call for the same footballer replaces his machine, and the old one stays alive
        // until the fixture goes.
        p->InFieldPlayerFSM = machine.get();
        machines.push_back(std::move(machine));
    }
    // Members are destroyed in reverse order, so the machines go before the pitch. Clearing the
    // pointers first keeps the footballers from holding on to destroyed machines.
    void TearDown() override {
        for (Player* p : pitch.homePlayers) p->InFieldPlayerFSM = nullptr;
        for (Player* p : pitch.awayPlayers) p->InFieldPlayerFSM = nullptr;
    }
    // Reads the movable marker, not the footballer, who may be standing somewhere else.
    Vec3 Current(std::size_t i) { return pitch.home->Players[i]->CurrentHomePosition->position(); }

    MiniPitch pitch;
    std::vector<std::unique_ptr<BFSM>> machines;
};

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}
}  // namespace

// Footballers 2 and 3 are both 3 m from the ball, and the earlier one in the list wins. The
// goalkeeper at 0.5 m and the tackled one at 1 m are nearer but do not qualify.
TEST_F(TeamTest, TheClosestFootballerIsNeverTheGoalkeeperOrATackledOneAndTiesKeepListOrder) {
    const Vec3 ball(0, 0, 0);
    pitch.Place(pitch.homePlayers[0], {0, 0, 0.5f});  // goalkeeper, nearest of all
    pitch.Place(pitch.homePlayers[1], {0, 0, 1});     // tackled, next nearest
    pitch.Place(pitch.homePlayers[2], {3, 0, 0});
    pitch.Place(pitch.homePlayers[3], {0, 0, -3});  // as near as 2, later in the list
    pitch.Place(pitch.homePlayers[4], {10, 0, 0});
    PutInto<infield::TackledMainState>(pitch.homePlayers[1]);
    EXPECT_EQ(pitch.home->GetClosestPlayerToPoint(ball)->Player, pitch.homePlayers[2]);

    // The goalkeeper is still on his feet here, yet the result is null. Callers have to check it
    // before using the footballer inside.
    for (std::size_t i = 1; i < pitch.homePlayers.size(); ++i) PutInto<infield::TackledMainState>(pitch.homePlayers[i]);
    EXPECT_EQ(pitch.home->GetClosestPlayerToPoint(ball), nullptr) << "everybody is down";
}

// One counter listens on the current chaser and the other on the rival, so a hand-over has to
// notify both, once each. At 2 m against 6 m nothing may fire; after the rival moves to 1 m the
// same call hands the chase over.
TEST_F(TeamTest, TheChaseHandOverOnlyMovesWhenSomebodyElseIsCloser) {
    int lost = 0, gained = 0;
    pitch.homePlayers[2]->OnIsNoLongerClosestPlayerToBall.Add([&] { ++lost; });
    pitch.homePlayers[3]->OnBecameTheClosestPlayerToBall.Add([&] { ++gained; });
    pitch.PlaceBall({0, 0, 0});
    pitch.Place(pitch.homePlayers[2], {2, 0, 0});
    pitch.Place(pitch.homePlayers[3], {6, 0, 0});
    pitch.home->Invoke_OnPlayerChaseBall(pitch.homePlayers[2]);
    EXPECT_EQ(lost + gained, 0) << "the chaser is already the closest";
    pitch.Place(pitch.homePlayers[3], {1, 0, 0});
    pitch.home->Invoke_OnPlayerChaseBall(pitch.homePlayers[2]);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 1);
}

// Threats are taken in order of distance to the home goal at (0, 0, -45): threat 1 is 15 m away
// and threat 2 is 18.8 m. Threat 4 has the ball and is left out, and threat 3 stands 45 m or more
// from every defender's home.
TEST_F(TeamTest, ThreatsNearestTheOwnGoalAreMarkedFirstByTheNearestFreeDefender) {
    // Away outfield footballers 1..4 stand in the home half; defender homes are within
    // 15 m (wander distance) of only some of them.
    pitch.Place(pitch.awayPlayers[1], {0, 0, -30});  // nearest the home goal
    pitch.Place(pitch.awayPlayers[2], {8, 0, -28});
    pitch.Place(pitch.awayPlayers[3], {10, 0, 10});  // out of every defender's reach
    pitch.Place(pitch.awayPlayers[4], {15, 0, -33});
    pitch.away->ControllingPlayer = pitch.awayPlayers[4];  // the ball holder is no threat
    for (std::size_t i = 1; i < 5; ++i) pitch.Place(pitch.homePlayers[i], Defending(5)[i]);
    pitch.Place(pitch.homePlayers[1], {2, 0, -31});  // nearest to threat 1
    std::vector<std::pair<Player*, Player*>> marks;
    for (Player* defender : pitch.homePlayers)
        defender->OnTrackThreat.Add([&, defender](Player* threat) {
            // This runs while the team is still handing out threats, so the changes below affect
            // the next choice. Defender 1 is also the nearest to threat 2, at 6.7 m against 7.3 m
            // for defender 2, and would be picked twice if he did not become busy here.
            marks.emplace_back(defender, threat);
            // As the marking state does: the defender is now busy, the threat taken.
            PutInto<infield::PickOutThreatMainState>(defender);
            threat->SupportSpot->SetIsPickedOut(defender);
        });
    pitch.home->TriggerPlayersToPickOutThreats();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].second, pitch.awayPlayers[1]);
    EXPECT_EQ(marks[0].first, pitch.homePlayers[1]);
    EXPECT_EQ(marks[1].second, pitch.awayPlayers[2]);
    EXPECT_NE(marks[1].first, pitch.homePlayers[1]) << "already marking";
    // Of the four outfield opponents two are now marked and one holds the ball, which leaves one.
    // A threat counts as marked once its support spot is claimed.
    EXPECT_EQ(pitch.home->GetThreateningPlayers().size(), 1u) << "threat 3 stays unmarked";
}

// The fraction is the ball's distance from the own goal line, divided by the pitch length and
// multiplied by the push-ahead ratio, then limited to 0..1. A ball at z = -22.5 gives 22.5 / 90 *
// 2 = 0.5, and at z = 40 the raw 1.89 becomes 1. A push-forward frequency of 1 keeps the random
// gate open.
TEST_F(TeamTest, HomeSpotsSlideBetweenDefendingAndAttackingMarkersWithTheBall) {
    AttackTactic attack;
    attack.SetPushForwardFrequency(1.0f);
    attack.SetPushAheadRatio(2.0f);
    DefendTactic defend;
    defend.SetPushBackRatio(1.0f);
    pitch.homeData->SetAttackTactic(attack);
    pitch.homeData->SetDefendTactic(defend);
    const float L = pitch.pitch->Length;
    // The ball positions in the table are worked out for a length of 90, so the cases mean nothing
    // with another pitch.
    ASSERT_FLOAT_EQ(L, 90.0f);

    struct Case {
        float ballZ;  // world z; home goal line at -45
        float upT;    // expected fraction from defending to attacking
    } cases[] = {{-45, 0.0f}, {-45 + 22.5f, 0.5f}, {0, 1.0f}, {40, 1.0f}};
    for (const Case& c : cases) {
        pitch.PlaceBall({0, 0, c.ballZ});
        pitch.home->MovePlayersUpField();
        ExpectNear(Current(2), Vec3::Lerp(Defending(5)[2], Attacking(5)[2], c.upT));
    }
    // Dropping back measures from the opponent's goal (z = +45).
    pitch.PlaceBall({0, 0, 45});
    pitch.home->MovePlayersDownField();
    ExpectNear(Current(3), Attacking(5)[3]);
    pitch.PlaceBall({0, 0, 0});
    pitch.home->MovePlayersDownField();
    // The ball is 45 m from the opponent's goal line and the push-back ratio is 1, so 45 / 90 =
    // 0.5 of the way back from attacking to defending.
    ExpectNear(Current(3), Vec3::Lerp(Attacking(5)[3], Defending(5)[3], 0.5f));
    // The counter-kick form with a negative factor stays on the defending markers.
    pitch.home->MovePlayersUpField(90.0f, -0.35f, {0, 0, 10});
    ExpectNear(Current(4), Defending(5)[4]);
}

// The ball is well inside the opponent's half, where an open gate would pull the markers forward.
// An exact comparison is fine because a closed gate leaves the marker unwritten.
TEST_F(TeamTest, PushingUpIsGatedByThePushForwardFrequency) {
    AttackTactic attack;
    attack.SetPushForwardFrequency(0.0f);
    pitch.homeData->SetAttackTactic(attack);
    pitch.PlaceBall({0, 0, 20});
    int moved = 0;
    for (int i = 0; i < 50; ++i) {
        pitch.home->MovePlayersUpField();
        moved += Current(1) != Defending(5)[1];
    }
    // A draw of exactly 0 would pass the gate; it never comes up in 50 draws.
    EXPECT_EQ(moved, 0);
}

// Ratios outside 0..1 are limited to the nearer end, so 1.5 places the footballers on the
// attacking markers and -1 on the defending ones. The target point has a height of 0.11, but the
// expected direction uses 0: footballers turn on the spot and never tilt.
TEST_F(TeamTest, PlacingEveryFootballerClampsTheRatioAndFacesThePoint) {
    struct Case {
        float ratio;
        float t;
    } cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}};
    for (const Case& c : cases) {
        pitch.home->PlaceEveryPlayerAtHomePosition(c.ratio, Vec3(0, 0.11f, 40));
        ExpectNear(pitch.homePlayers[2]->Position(), Vec3::Lerp(Defending(5)[2], Attacking(5)[2], c.t));
        Vec3 toPoint = (Vec3(0, 0, 40) - pitch.homePlayers[2]->Position()).normalized();
        ExpectNear(pitch.homePlayers[2]->transform().forward(), toPoint);
    }
    // Placing moves the footballers but not their current home markers, which still lie on the
    // defending positions after three different ratios.
    ExpectNear(Current(2), Defending(5)[2]);  // the markers themselves stay
}

TEST(TeamSupport, SupportSpotsAreOfferedInOrderAndClaimedSpotsAreSkipped) {
    MiniPitch withSpots({4, {{0, 0, 8}, {6, 0, 8}, {-6, 0, 8}}});
    // The same list serves as attacking and defending markers, so the home positions do not depend
    // on where the ball is.
    std::vector<Vec3> near{{0, 0, -40}, {0, 0, 5}, {5, 0, 5}, {-5, 0, 5}};
    withSpots.BuildTeamPlayers(near, near);
    Team& team = *withSpots.home;
    for (std::size_t i = 0; i < 4; ++i) withSpots.Place(withSpots.homePlayers[i], near[i]);
    // Opponents far away, so that no pass to a spot is unsafe.
    for (std::size_t i = 0; i < 4; ++i)
        withSpots.Place(withSpots.awayPlayers[i], {25, 0, 30.0f + 2.0f * static_cast<float>(i)});
    withSpots.PlaceBall({0, 0, 0});

    int noSpot = 0;
    withSpots.homePlayers[1]->OnNoSupportSpotFound.Add([&] { ++noSpot; });
    // Without a ball holder there is nobody to support, and the footballers are told so through
    // the event instead of being sent anywhere.
    team.ControllingPlayer = nullptr;
    team.TriggerPlayersToSupportAttacker();
    EXPECT_EQ(noSpot, 1) << "nobody to support";

    Player* holder = withSpots.homePlayers[1];
    withSpots.Place(holder, {0, 0, 0});
    team.ControllingPlayer = holder;
    std::vector<std::pair<Player*, SupportSpot*>> offers;
    for (Player* p : withSpots.homePlayers)
        p->OnGoToSupportSpot.Add([&, p](Player*, SupportSpot* spot) {
            offers.emplace_back(p, spot);
            // The claim has to happen inside the offer. Spot 0 is 5.8 m from team-mate 2, so
            // without a claim it would be acceptable to footballer 3 as well and be offered twice.
            spot->SetIsPickedOut(p);  // as the support state does on entry
        });
    team.TriggerPlayersToSupportAttacker();
    // Four footballers give two offers, because neither the goalkeeper nor the ball holder is sent
    // to support.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].first, withSpots.homePlayers[2]);
    EXPECT_EQ(offers[0].second->Position(), Vec3(0, 0, 8)) << "the first acceptable spot";
    EXPECT_EQ(offers[1].first, withSpots.homePlayers[3]);
    // Spot 0 is claimed and spot 1 has team-mate 2 within the minimum pass distance.
    EXPECT_EQ(offers[1].second->Position(), Vec3(-6, 0, 8));
}

TEST_F(TeamTest, MessagesGoalsAndTheGoalkeeper) {
    Vec3 seen;
    // The listener copies the cached position at the moment the event fires, so it would see an
    // old value if the team stored the ball position after notifying.
    pitch.home->OnMessagedToTakeThrowIn.Add([&] { seen = pitch.home->CachedBallPosition; });
    pitch.home->Invoke_OnMessagedToTakeKThrowIn({30, 0, 12});
    EXPECT_EQ(seen, Vec3(30, 0, 12)) << "stored before anybody hears the message";

    // Scoring raises the count and gives up the kick-off; conceding gains the kick-off and leaves
    // the count alone.
    pitch.home->OnTeamScoredAGoal();
    pitch.home->OnTeamScoredAGoal();
    EXPECT_EQ(pitch.home->Goals, 2);
    EXPECT_FALSE(pitch.home->HasKickOff);
    pitch.home->OnOppScoredAGoal();
    EXPECT_TRUE(pitch.home->HasKickOff);
    EXPECT_EQ(pitch.home->Goals, 2);

    EXPECT_EQ(pitch.home->GoalKeeper(), pitch.homePlayers[0]);
    // The goalkeeper is looked up by type on every call, not remembered and not tied to the first
    // place in the list. With nobody of that type the result is null.
    pitch.homePlayers[0]->_playerType = PlayerTypes::InFieldPlayer;
    pitch.homePlayers[3]->_playerType = PlayerTypes::Goalkeeper;
    EXPECT_EQ(pitch.home->GoalKeeper(), pitch.homePlayers[3]);
    pitch.homePlayers[3]->_playerType = PlayerTypes::InFieldPlayer;
    EXPECT_EQ(pitch.home->GoalKeeper(), nullptr);
}

// The tactic has to be in the team data before this call, because the product is formed from it:
// 0.4 from the tactic times the 0.5 passed as second argument gives 0.2. The arguments all differ
// from one another, so mixing up one of the checked ones would show.
TEST_F(TeamTest, InitStoresTheTuningAndTheTightPressProduct) {
    DefendTactic defend;
    defend.SetTightPressFrequency(0.4f);
    pitch.homeData->SetDefendTactic(defend);
    pitch.home->Init(0.3f, 0.5f, 20, 6, 25, 2, 1, 4, 1.5f, 12, 16, 9, 28, 5, 4.5f, 1.2f, 0.6f, 32, 0.7f, 7.5f,
                     pitch.homeData);
    EXPECT_FLOAT_EQ(pitch.home->TightPressFrequency(), 0.2f);
    EXPECT_FLOAT_EQ(pitch.home->AiUpdateFrequency(), 0.3f);
    EXPECT_FLOAT_EQ(pitch.home->DiveDistance(), 1.2f);
    EXPECT_FLOAT_EQ(pitch.home->Speed(), 7.5f);
    EXPECT_EQ(pitch.home->TeamData(), pitch.homeData.get());
}

TEST_F(TeamTest, TeamPlayerHandsTheTacticsToTheFootballerAndPointsItHome) {
    Player* p = pitch.homePlayers[2];
    // This compares pointers, not coordinates: the footballer refers to the very marker the team
    // moves, so he follows its shifts without being told again.
    EXPECT_EQ(p->HomePosition(), pitch.home->Players[2]->CurrentHomePosition);
    EXPECT_FLOAT_EQ(p->ForwardRunFrequency, AttackTactic{}.ForwardRunProbability());
    EXPECT_FLOAT_EQ(p->TightPressFrequency(), DefendTactic{}.TightPressFrequency());
    EXPECT_EQ(p->Team(), pitch.home);
}
