/*
 * Checks how a footballer judges kicks and answers simple questions about space, using a small
 * fixture pitch instead of a running match. The kick tests share one set-up: the passer stands on
 * the ball at the origin, the others are parked far to the sides, and each test moves the few
 * players or the ball its rule depends on. The evaluated time and power come back through two
 * fixture members, so an expectation on them refers to the latest call. The remaining tests build
 * a pitch of their own and cover initialisation from a rating record, reach, and the choice of the
 * closest team-mate.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/Data/InGamePlayerDto.h"
#include "game/Data/PlayerDto.h"
#include "game/Fixtures/MiniPitch.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachine/BFSM.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"

using engine::Vec3;
using fixtures::MiniPitch;

namespace {
// Home attacks towards +z. Footballer 1 passes; the others are placed per test.
class KickEvaluation : public ::testing::Test {
protected:
    // Passer and ball share the origin, so a target's z coordinate is also its pass distance.
    // Team-mates wait at x = -25 behind the passer and opponents at x = 25 up-field; index 1 of
    // the away side, for example, starts at (25, 0, 32), well away from lines along the z axis.
    void SetUp() override {
        pitch.PrepareFootballers();
        passer = pitch.homePlayers[1];
        pitch.Place(passer, {0, 0, 0});
        pitch.PlaceBall({0, 0, 0});
        // Everybody else well out of the way unless a test moves them.
        for (std::size_t i = 0; i < pitch.homePlayers.size(); ++i)
            if (pitch.homePlayers[i] != passer)
                pitch.Place(pitch.homePlayers[i], {-25.0f, 0, -30.0f + 2.0f * static_cast<float>(i)});
        for (std::size_t i = 0; i < pitch.awayPlayers.size(); ++i)
            pitch.Place(pitch.awayPlayers[i], {25.0f, 0, 30.0f + 2.0f * static_cast<float>(i)});
    }
    MiniPitch pitch;
    Player* passer = nullptr;
    // Written by the pass checks: t is the ball's travel time in seconds and p its launch speed.
    // Every call may overwrite them, so read them straight after the call under test.
    float t = 0.0f, p = 0.0f;
};
}  // namespace

// The lower bound is strict and the upper one is not: 5.0 m is refused while 15.0 m is accepted.
// The sixth argument switches this distance test on, which is why 4.9 m passes once it is false.
TEST_F(KickEvaluation, ShortPassDistanceBoundsExcludeTheMinimumAndIncludeTheMaximum) {
    struct Case {
        float distance;
        bool accepted;
    } cases[] = {{4.9f, false}, {5.0f, false}, {5.1f, true}, {15.0f, true}, {15.1f, false}};
    for (const Case& c : cases) {
        bool ok = passer->CanMakeShortPass({0, 0, 0}, {0, 0, c.distance}, nullptr, t, p, true, false);
        EXPECT_EQ(ok, c.accepted) << "distance " << c.distance;
    }
    // Without the distance test the same short pass of 4.9 m is fine.
    EXPECT_TRUE(passer->CanMakeShortPass({0, 0, 0}, {0, 0, 4.9f}, nullptr, t, p, false, false));
    // The power decelerates to the arrival speed exactly at the target.
    passer->CanMakeShortPass({0, 0, 0}, {0, 0, 10}, nullptr, t, p, true, false);
    // The ball loses 3 m/s each second and should arrive at 5 m/s, so v² = u² + 2as gives 5² + 2 *
    // 3 * 10 = 85 and a launch speed of about 9.22 m/s. The time follows from the loss of speed:
    // (5 - 9.22) / -3 = 1.406 s.
    EXPECT_NEAR(p, std::sqrt(25.0f + 60.0f), 1e-4f);
    EXPECT_NEAR(t, (5.0f - p) / -3.0f, 1e-4f);
}

// Two separate rules are at work, so each refused case breaks just one of them. The 15 m pass
// points straight ahead and fails on length alone, whereas (20, 0, 5) is 20.6 m long but has a
// cosine of 5 / 20.6 = 0.24.
TEST_F(KickEvaluation, LongPassesMustBeLongerThanTheShortRangeAndGoForward) {
    struct Case {
        Vec3 to;
        bool accepted;
        const char* why;
    } cases[] = {
        {{0, 0, 15}, false, "exactly the short-pass maximum"},
        {{0, 0, 20}, true, "straight up-field"},
        {{12, 0, 16}, true, "cosine 0.8"},
        {{20, 0, 0}, false, "sideways"},
        {{0, 0, -20}, false, "backwards"},
        {{20, 0, 5}, false, "cosine below 0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passer->CanMakeLongPass({0, 0, 0}, c.to, nullptr, t, p, false), c.accepted) << c.why;
    passer->CanMakeLongPass({0, 0, 0}, {0, 0, 30}, nullptr, t, p, false);
    // A lofted ball is given a flat 15 m/s and keeps it, so 30 m takes 30 / 15 = 2 s. The
    // ground-pass formula with its deceleration does not apply here.
    EXPECT_FLOAT_EQ(p, 15.0f);
    EXPECT_FLOAT_EQ(t, 2.0f) << "no friction on a lofted ball";
}

// The receiver's run to the target is compared with the ball's travel time. The positions bracket
// each limit: 18.5 leaves 8.5 m to run against 8.43 m possible, 18.3 leaves 8.3 m; for the long
// pass 42.5 leaves 12.5 m against 12 m, and 41.5 leaves 11.5 m.
TEST_F(KickEvaluation, AReceiverWhoWouldArriveLateFailsBothPasses) {
    Player* receiver = pitch.homePlayers[2];
    // Ground pass of 10 m: 1.406 s. At 6 m/s the receiver covers 8.43 m in that time.
    pitch.Place(receiver, {0, 0, 18.5f});
    EXPECT_FALSE(passer->CanMakeShortPass({0, 0, 0}, {0, 0, 10}, receiver, t, p, true, false));
    pitch.Place(receiver, {0, 0, 18.3f});
    EXPECT_TRUE(passer->CanMakeShortPass({0, 0, 0}, {0, 0, 10}, receiver, t, p, true, false));
    // Long pass of 30 m takes 2 s: 12 m of running is the limit.
    pitch.Place(receiver, {0, 0, 42.5f});
    EXPECT_FALSE(passer->CanMakeLongPass({0, 0, 0}, {0, 0, 30}, receiver, t, p, true));
    // The last flag makes no difference to a late receiver: the pass is refused with it set and
    // with it cleared.
    EXPECT_FALSE(passer->CanMakeLongPass({0, 0, 0}, {0, 0, 30}, receiver, t, p, false));
    pitch.Place(receiver, {0, 0, 41.5f});
    EXPECT_TRUE(passer->CanMakeLongPass({0, 0, 0}, {0, 0, 30}, receiver, t, p, true));
}

// Both stand 2 m beyond the target at first, and equal distance counts in the receiver's favour.
// Moving the opponent 1 mm nearer, to 1.999 m, flips the answer, so the comparison must stay
// strict. The ground pass and the lofted pass follow the same rule.
TEST_F(KickEvaluation, AnOpponentAsFarFromTheTargetAsTheReceiverDoesNotMakeThePassUnsafe) {
    Player* receiver = pitch.homePlayers[2];
    Player* opponent = pitch.awayPlayers[1];
    pitch.Place(receiver, {0, 0, 12});
    pitch.Place(opponent, {0, 0, 12});
    EXPECT_TRUE(passer->CanMakeShortPass({0, 0, 0}, {0, 0, 10}, receiver, t, p, true, true));
    EXPECT_TRUE(passer->IsLongPassSafeFromAllOpponents({0, 0, 0}, receiver->Position(), {0, 0, 10}, 15, 1));
    pitch.Place(opponent, {0, 0, 11.999f});
    EXPECT_FALSE(passer->CanMakeShortPass({0, 0, 0}, {0, 0, 10}, receiver, t, p, true, true));
    EXPECT_FALSE(passer->IsLongPassSafeFromAllOpponents({0, 0, 0}, receiver->Position(), {0, 0, 10}, 15, 1));
}

TEST_F(KickEvaluation, AnOpponentBehindThePasserOnlyCountsNearTheTarget) {
    Player* receiver = pitch.homePlayers[2];
    pitch.Place(receiver, {0, 0, 12});
    for (Vec3 behind : {Vec3(0, 0, -3), Vec3(1, 0, -1), Vec3(-2, 0, -0.5f)})
        EXPECT_TRUE(
            passer->IsShortBallKickSafeFromOpponent({0, 0, 0}, {0, 0, 10}, behind, receiver->Position(), 10.0f));
    // The target-area test still applies, wherever the passer stands.
    EXPECT_FALSE(
        passer->IsShortBallKickSafeFromOpponent({0, 0, 0}, {0, 0, 10}, {0, 0, 10.4f}, receiver->Position(), 10.0f));
}

TEST_F(KickEvaluation, ABallThatStopsBeforeTheInterceptionPointIsSafeFromThatOpponent) {
    // The opponent stands 1 m off the line at 10 m: a quick ball gets there well before
    // it could react, but only if the ball gets there at all.
    const Vec3 opponent(1, 0, 10);
    // At 2 m/s with a deceleration of 3 the ball rolls 2² / (2 * 3) = 0.67 m, so it never reaches
    // the opponent's level at 10 m. The empty optional means there is no receiver to compare the
    // opponent with.
    EXPECT_TRUE(passer->IsShortBallKickSafeFromOpponent({0, 0, 0}, {0, 0, 20}, opponent, std::nullopt, 2.0f))
        << "the ball stops after 0.67 m";
    EXPECT_FALSE(passer->IsShortBallKickSafeFromOpponent({0, 0, 0}, {0, 0, 20}, opponent, std::nullopt, 20.0f))
        << "the opponent is within reach of the line";
    // At 20 m/s the ball passes the 10 m mark after about 0.52 s. Closing 8 m in that time would
    // take more than 15 m/s, so this opponent cannot cut the pass out, while the one standing 1 m
    // from the line can.
    const Vec3 farOff(8, 0, 10);
    EXPECT_TRUE(passer->IsShortBallKickSafeFromOpponent({0, 0, 0}, {0, 0, 20}, farOff, std::nullopt, 20.0f));
}

TEST_F(KickEvaluation, FindBestShortPassIgnoresOptions100MetresAwayAndPrefersTheNearest) {
    std::vector<Vec3> far{{0, 0, 100}, {100, 0, 0}};
    EXPECT_FALSE(passer->FindBestShortPass({0, 0, 0}, far, nullptr, false, false));
    // Two options are 8 m away, (0, 0, 8) and (8, 0, 0). The earlier one must win, so a later
    // option replaces the best so far only when it is strictly nearer.
    std::vector<Vec3> options{{0, 0, 100}, {0, 0, 12}, {0, 0, 8}, {8, 0, 0}};
    auto best = passer->FindBestShortPass({0, 0, 0}, options, nullptr, false, false);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->ToPosition(), Vec3(0, 0, 8)) << "nearest feasible, earlier on ties";
    EXPECT_EQ(best->PassType(), PassTypesEnum::Short);
}

// The three mates stand between 9 and 9.5 m from the ball, comfortably inside short-pass range, so
// distance cannot be the reason for the refusal. Clearing the previous receiver makes just that
// mate eligible, and he is chosen although the goalkeeper is slightly nearer.
TEST_F(KickEvaluation, CanPassSkipsItselfThePreviousReceiverGoalkeepersAndTackledMates) {
    Player* keeper = pitch.homePlayers[0];
    Player* previous = pitch.homePlayers[2];
    Player* tackled = pitch.homePlayers[3];
    pitch.Place(keeper, {0, 0, 9});
    pitch.Place(previous, {3, 0, 9});
    pitch.Place(tackled, {-3, 0, 9});
    passer->LongBallFrequency = 0.0f;
    passer->SetPrevPassReceiver(previous);
    // The footballer holds a plain pointer to this local machine, so the machine has to outlive
    // every call that asks whether he is down.
    BFSM downMachine;
    downMachine.AddState<infield::TackledMainState>();
    downMachine.SetCurrentState<infield::TackledMainState>();
    tackled->InFieldPlayerFSM = &downMachine;

    std::optional<Pass> pass;
    EXPECT_FALSE(passer->CanPass(pass, true));
    EXPECT_FALSE(pass);

    passer->SetPrevPassReceiver(nullptr);
    ASSERT_TRUE(passer->CanPass(pass, true));
    EXPECT_EQ(pass->Receiver(), previous);
    // The pitch belongs to the fixture and outlives this function, whereas the machine is
    // destroyed at its end. Leaving the pointer set would make it dangle.
    tackled->InFieldPlayerFSM = nullptr;
}

// The mate at (0, 0, 10) is 90 degrees away from the +x direction, so both passes go to a bare
// point with no receiver. The long one reaches 30 m and the short one 0.85 of that, 25.5 m, which
// is beyond the 15 m limit of an ordinary short pass.
TEST_F(KickEvaluation, DirectionalPassesIntoSpaceWhenNobodyIsInTheCone) {
    pitch.Place(pitch.homePlayers[2], {0, 0, 10});  // ahead, not to the right
    std::optional<Pass> pass;
    ASSERT_TRUE(passer->CanShortPassInDirection({1, 0, 0}, pass));
    EXPECT_EQ(pass->Receiver(), nullptr);
    EXPECT_NEAR(Vec3::Distance(pass->ToPosition(), pitch.ball->Position()), 0.85f * 30.0f, 1e-3f);
    EXPECT_NEAR(pass->ToPosition().x, 25.5f, 1e-3f);
    ASSERT_TRUE(passer->CanLongPassInDirection({1, 0, 0}, pass));
    EXPECT_NEAR(pass->ToPosition().x, 30.0f, 1e-3f);
    EXPECT_EQ(pass->PassType(), PassTypesEnum::Long);
    // With the mate in the cone, the pass goes to him.
    ASSERT_TRUE(passer->CanShortPassInDirection({0, 0, 1}, pass));
    EXPECT_EQ(pass->Receiver(), pitch.homePlayers[2]);
}

// Exactly 43 m still counts as in range, while mates at 44 m give no candidate and leave the
// optional empty. Repeating the call shows that the receiver does not change from one evaluation
// to the next when there is a single candidate.
TEST_F(KickEvaluation, CornerKickPicksTheOnlyCandidateWithin43MetresOrFails) {
    for (Player* mate : pitch.homePlayers)
        if (mate != passer) pitch.Place(mate, {0, 0, -44});
    std::optional<Pass> pass;
    EXPECT_FALSE(passer->CanMakeCornerKick(pass));
    EXPECT_FALSE(pass);
    pitch.Place(pitch.homePlayers[3], {0, 0, 43});
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(passer->CanMakeCornerKick(pass));
        EXPECT_EQ(pass->Receiver(), pitch.homePlayers[3]);
        EXPECT_FLOAT_EQ(pass->KickPower(), 15.0f);
    }
}

TEST_F(KickEvaluation, NoShotFromBeyondTheShootingDistanceAndNoRandomDrawForIt) {
    // With the goal line at z = 45, the passer first stands 20.5 m from it and then 19.5 m, on
    // either side of the 20 m limit.
    passer->_distanceShotMaxValid = 20.0f;
    pitch.Place(passer, {0, 0, 45.0f - 20.5f});
    pitch.PlaceBall(passer->Position());
    engine::Random::InitState(99);
    std::optional<Shot> shot;
    EXPECT_FALSE(passer->CanScore(shot, true, true));
    EXPECT_FALSE(shot);
    // The first value drawn after the refusal is compared with the first value drawn after seeding
    // again with 99. They match only if the refusal left the generator untouched, which keeps
    // seeded sequences reproducible.
    float next = engine::Random::value();
    engine::Random::InitState(99);
    EXPECT_EQ(next, engine::Random::value()) << "the refusal drew no target";

    pitch.Place(passer, {0, 0, 45.0f - 19.5f});
    pitch.PlaceBall(passer->Position());
    ASSERT_TRUE(passer->CanScore(shot, true, true));
    EXPECT_LE(std::fabs(shot->ToPosition().x), 3.66f + 1e-4f) << "between the posts";
    EXPECT_NEAR(shot->ToPosition().z, 45.5f, 1e-3f) << "at the reference point's depth";
}

// A launch speed of 5 m/s against a deceleration of 3 carries the ball 25 / 6 = 4.2 m, far short
// of the goal 25 m away. Clearing the last argument drops the demand that the ball gets there, but
// a power of zero is still refused.
TEST_F(KickEvaluation, TheLastResortShotStillShootsWhenFrictionWouldStopTheBall) {
    passer->ActualPower = 5.0f;  // too weak to roll the ball 25 m
    pitch.Place(passer, {0, 0, 20});
    pitch.PlaceBall(passer->Position());
    std::optional<Shot> shot;
    EXPECT_FALSE(passer->CanScore(shot, false, true));
    ASSERT_TRUE(passer->CanScore(shot, false, false));
    EXPECT_FLOAT_EQ(shot->KickPower(), 5.0f);
    EXPECT_LE(std::fabs(shot->ToPosition().x), 3.66f + 1e-4f);
    passer->ActualPower = 0.0f;
    EXPECT_FALSE(passer->CanScore(shot, false, false)) << "no power, no shot";
}

TEST_F(KickEvaluation, GeometryHelpers) {
    // Being between two points is judged along the line and excludes both ends. The sideways
    // offset does not matter: (3, 0, 5) counts, while (3, 0, 11) lies past the end.
    EXPECT_FALSE(passer->IsPositionBetweenTwoPoints({0, 0, 0}, {0, 0, 10}, {0, 0, 0}));
    EXPECT_FALSE(passer->IsPositionBetweenTwoPoints({0, 0, 0}, {0, 0, 10}, {0, 0, 10}));
    EXPECT_TRUE(passer->IsPositionBetweenTwoPoints({0, 0, 0}, {0, 0, 10}, {3, 0, 5}));
    EXPECT_FALSE(passer->IsPositionBetweenTwoPoints({0, 0, 0}, {0, 0, 10}, {3, 0, 11}));
    EXPECT_EQ(passer->GetPointOrthogonalToLine({0, 0, 0}, {0, 0, 10}, {4, 0, 20}), Vec3(0, 0, 20))
        << "the line, not the segment";
    // Two equal points define no direction, so the result falls back to that point instead of
    // dividing by a zero length.
    EXPECT_EQ(passer->GetPointOrthogonalToLine({1, 0, 1}, {1, 0, 1}, {4, 0, 20}), Vec3(1, 0, 1));
    EXPECT_TRUE(passer->IsPositionCloserThanPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    EXPECT_FALSE(passer->IsPositionCloserThanPosition({0, 0, 0}, {2, 0, 0}, {2, 0, 0}));
    // The angle is measured to either side of the direction: (1, 0, 2) is 26.6 degrees off and
    // passes a limit of 30, (2, 0, 2) is 45 degrees off and fails. The passer's own position has
    // no direction at all and counts as inside, even with a limit of 0.
    EXPECT_TRUE(passer->IsPositionInDirection({0, 0, 1}, {1, 0, 2}, 30.0f));
    EXPECT_FALSE(passer->IsPositionInDirection({0, 0, 1}, {2, 0, 2}, 30.0f));
    EXPECT_TRUE(passer->IsPositionInDirection({0, 0, 1}, passer->Position(), 0.0f));
}

// The speed rating blends between jog and team sprint speed: 4 + (8 - 4) * 0.5 = 6 for a rating of
// 0.5. Power is the rating times the team value, 0.5 * 30 = 15. Both cases run on the same
// footballer, so initialising again must replace the earlier results and not build on them.
TEST(PlayerInit, SprintSpeedAnimatorValueAndThreatRadii) {
    MiniPitch pitch;
    Player* player = pitch.homePlayers[1];
    engine::GameObject& plate = pitch.scene->CreateGameObject("NamePlate", &player->transform());
    player->_playerNameInfoWidget.Root = &plate;
    player->_playerNameInfoWidget._displayName = &plate.AddComponent<engine::Text>();
    struct Case {
        float ratingSpeed, sprintAfterInit, animatorValue;
    } cases[] = {{1.0f, 8.0f, 1.0f}, {0.5f, 6.0f, 1.5f}};
    for (const Case& c : cases) {
        PlayerDto dto;
        dto.SetSpeed(c.ratingSpeed);
        dto.SetPower(0.5f);
        dto.SetKitName("Okafor");
        dto.SetKitNumber("9");
        InGamePlayerDto record(dto);
        // team speed 8, jog 4, power 30, threat radii 0.5 / 1
        player->Init(0.3f, 15, 5, 30, 3, 0.5f, 1.0f, 1, 15, 15, 5, 20, 1, 4, 4.0f, 0.5f, 0.4f, 0.2f, 0.6f, 30.0f, 0.5f,
                     8.0f, PitchRegions{}, nullptr, record, pitch.home);
        EXPECT_FLOAT_EQ(player->SprintAnimatorValue, c.animatorValue);
        // The long overload takes the tuning and the record; this one is called after it, and the
        // actual speed and power are checked from here on. The movement component must end up with
        // the same sprint speed.
        player->Init();
        EXPECT_FLOAT_EQ(player->ActualSprintSpeed, c.sprintAfterInit);
        EXPECT_FLOAT_EQ(player->ActualPower, 15.0f);
        EXPECT_FLOAT_EQ(player->RPGMovement()->Speed, c.sprintAfterInit);
        EXPECT_EQ(player->_playerNameInfoWidget.DisplayName(), "9. Okafor");
    }
    EXPECT_FLOAT_EQ(player->Radius(), 0.3f);
    // The accessors add the body radius to the stored distances: 0.5 + 0.3 = 0.8 and 1.0 + 0.3 =
    // 1.3. The maximum is the smaller number because the threat is greatest close by.
    EXPECT_FLOAT_EQ(player->DistanceThreatMax(), 0.8f);
    EXPECT_FLOAT_EQ(player->DistanceThreatMin(), 1.3f);
    EXPECT_FLOAT_EQ(player->_distanceThreatMax, 0.5f) << "the raw field the threat helpers read";
    EXPECT_EQ(player->Team(), pitch.home);
}

TEST(PlayerPredicates, PositionIsOnTheGroundAndReachIncludesTheBody) {
    MiniPitch pitch;
    Player* player = pitch.homePlayers[1];
    // The height of 5 is discarded, both in the reported position and in the transform itself.
    player->SetPosition({3, 5, 4});
    EXPECT_EQ(player->Position(), Vec3(3, 0, 4));
    EXPECT_EQ(player->transform().position(), Vec3(3, 0, 4));
    // Reach: controllable distance 1 + body radius 0.3.
    pitch.PlaceBall({3, 0, 5.29f});
    EXPECT_TRUE(player->IsBallWithinControllableDistance());
    pitch.PlaceBall({3, 0, 5.31f});
    EXPECT_FALSE(player->IsBallWithinControllableDistance());
    // The ball hangs directly above the footballer, so its height alone decides the answer.
    pitch.PlaceBall({3, 1.9f, 4});
    EXPECT_FALSE(player->IsBallWithinControllableHeight()) << "above the 1.8 m capsule";
    // As with short passes, the lower bound is excluded and the upper one included.
    EXPECT_TRUE(player->IsWithinDistanceRange({0, 0, 0}, {2, 0, 0}, 1.0f, 2.0f));
    EXPECT_FALSE(player->IsWithinDistanceRange({0, 0, 0}, {1, 0, 0}, 1.0f, 2.0f));
}

// With two footballers a side, the one asking is left out of the first search, and so is the
// goalkeeper, which leaves nobody. Callers must therefore expect null. The second search accepts a
// goalkeeper.
TEST(PlayerPredicates, ClosestOutfieldMateNeverReturnsAGoalkeeper) {
    MiniPitch pitch({2, {}});
    pitch.PrepareFootballers();
    Player* only = pitch.homePlayers[1];
    EXPECT_EQ(only->GetTeamMemberClosestToPosition({0, 0, 0}), nullptr) << "the only team-mate is the goalkeeper";
    EXPECT_EQ(only->GetClosestTeamPlayerToPosition({0, 0, 0}), pitch.homePlayers[0]) << "a goalkeeper is ready to play";
}
