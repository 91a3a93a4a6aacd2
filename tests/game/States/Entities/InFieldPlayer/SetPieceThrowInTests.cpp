// The throw-in taker: it lifts the ball above its head, thinks, turns to its target when it
// has to, releases the ball on the throw clip's release frame to a team-mate and reports
// the throw once the ball is 5 m away; and the ways a throw that would otherwise keep the
// restart waiting is still taken.

#include <cmath>

#include "game/States/Entities/InFieldPlayer/SetPieceScene.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/AutomaticTakeThrow.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/PrepareToTakeThrowIn.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"

namespace infield_test {
namespace {

using namespace infield;
using take_throw_in::AutomaticTakeThrow;
using take_throw_in::PrepareToTakeThrowIn;

// The thrower stands on the touch line at x = 30 facing the pitch (-x).
const Vec3 kThrowSpot{30, 0, 0};
const Vec3 kIntoThePitch{-1, 0, 0};

class SetPieceThrowIn : public SetPieceScene {
protected:
    Player* AddThrower() { return AddFootballer(home, kThrowSpot, kIntoThePitch); }
    AutomaticTakeThrow* Throw(const Player* thrower) {
        return SubState<TakeThrowInMainState, AutomaticTakeThrow>(thrower);
    }
    float AngleToTarget(const Player* thrower) {
        return Vec3::Angle(thrower->transform().forward(), Throw(thrower)->_pass->ToPosition() - thrower->Position());
    }
    bool BallInHands(const Player* thrower) const {
        return ball->Rigidbody->isKinematic() && ball->Position().y > thrower->Height &&
               Flat(ball->Position(), thrower->Position()) < 0.01f;
    }
    // The seconds of the throw: when it was decided and when it left the hands.
    struct Timeline {
        float decided = -1.0f;
        float released = -1.0f;
    };
    // Steps until the ball has left the thrower's hands, checking that it is held until then.
    Timeline StepUntilReleased(Player* thrower, float seconds) {
        Timeline t;
        auto* take = Throw(thrower);
        StepUntil(
            [&] {
                if (t.decided < 0.0f && In<TakeThrowInMainState>(thrower) && take->_hasTriggeredThrowBall)
                    t.decided = clock;
                if (take->_hasReleased) {
                    t.released = clock;
                    return true;
                }
                EXPECT_TRUE(BallInHands(thrower)) << "at " << clock;
                return false;
            },
            seconds);
        return t;
    }
};

TEST_F(SetPieceThrowIn, ThrowerThrowsToATeamMateOnTheReleaseFrameAndReportsOnceTheBallIsFiveMetresAway) {
    Player* thrower = AddThrower();
    Player* mate = AddFootballer(home, {5, 0, 0});  // 25 m straight ahead
    AddFootballer(away, {-20, 0, 30});
    engine::Animator* animator = AddModel(thrower);
    Start();
    EveryoneWaits();
    Record(thrower, {mate});
    const float wander = thrower->DistanceMaxWonder();
    thrower->Invoke_OnInstructedToTakeThrowIn();

    // The ball is picked up at once and held above the head.
    ASSERT_TRUE((InSub<TakeThrowInMainState, PrepareToTakeThrowIn>(thrower)));
    EXPECT_EQ(ball->CurrentOwner, thrower);
    EXPECT_TRUE(BallInHands(thrower));
    EXPECT_TRUE(animator->GetBool("IsDoubleHandThrow"));
    thrower->SetDistanceMaxWonder(2.0f);  // whatever happens to it during the throw

    float allowed = -1.0f;
    Timeline t;
    {
        auto* take = Throw(thrower);
        StepUntil(
            [&] {
                if (allowed < 0.0f && animator->GetBool("CanContinueWithThrow")) allowed = clock;
                if (t.decided < 0.0f && take->_hasTriggeredThrowBall) {
                    t.decided = clock;
                    EXPECT_FALSE(animator->GetBool("IsDoubleHandThrow"));
                    EXPECT_TRUE(OnLayer(thrower, 1, "ThrowInHold"));
                }
                if (!received.empty()) {
                    t.released = clock;
                    return true;
                }
                EXPECT_TRUE(BallInHands(thrower)) << "at " << clock;
                return false;
            },
            6.0f);
    }
    ASSERT_GE(t.released, 0.0f);
    // 1 s of preparation, then up to 3 s of thinking.
    EXPECT_GE(t.decided, 1.0f - 1e-4f);
    EXPECT_LE(t.decided, 4.0f + kFrame);
    // Facing within 15 degrees of every option around the mate: no turn, the throw may go on
    // at once, and the ball leaves on the release clip's frame, not on the give-way.
    EXPECT_NEAR(allowed, t.decided, 1e-4f);
    EXPECT_TRUE(OnLayer(thrower, 1, "ThrowInRelease"));
    EXPECT_GT(t.released - allowed, 0.3f);
    EXPECT_LT(t.released - allowed, AutomaticTakeThrow::kMaxReleaseWaitTime - 0.5f);

    // A lofted throw to a point around the mate, who is told when and where to expect it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].receiver, mate);
    EXPECT_LE(Flat(received[0].position, mate->Position()), mate->DistancePassMin() + 1e-3f);
    EXPECT_NEAR(received[0].time, Flat(thrower->Position(), received[0].position) / 8.0f, 0.01f);
    EXPECT_TRUE(In<ReceiveBallMainState>(mate));
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_GT(ball->Rigidbody->velocity().Flat().magnitude(), 5.0f);
    EXPECT_FALSE(animator->GetBool("CanContinueWithThrow"));

    // Not reported at the release, only once the ball is 5 m from the thrower.
    EXPECT_TRUE(throwIns.empty());
    ASSERT_TRUE(StepUntil(
        [&] {
            if (throwIns.empty()) return false;
            EXPECT_GE(Vec3::Distance(thrower->Position(), ball->Position()), 5.0f);
            return true;
        },
        2.0f));
    // Told again on every tick until the team moves the thrower on.
    Run(0.35f);
    EXPECT_GE(throwIns.size(), 3u);

    Machine(thrower)->ChangeState<GoToHomeMainState>();
    EXPECT_FLOAT_EQ(thrower->DistanceMaxWonder(), wander);
    EXPECT_FALSE(animator->GetBool("CanContinueWithThrow"));
}

// How far off the thrower faces its target when it decides, and whether it turns.
struct TurnCase {
    const char* name;
    Vec3 mate;
    bool turns;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class SetPieceThrowInTurn : public SetPieceThrowIn, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SetPieceThrowInTurn, ThrowerTurnsOnlyWhenMoreThanFifteenDegreesOffAndThrowsOnlyWithinFive) {
    Player* thrower = AddThrower();
    AddFootballer(home, GetParam().mate);
    engine::Animator* animator = AddModel(thrower);
    Start();
    EveryoneWaits();
    thrower->Invoke_OnInstructedToTakeThrowIn();
    const Vec3 facing = thrower->transform().forward();

    float decided = -1.0f, allowed = -1.0f;
    bool tracked = false;
    auto* take = Throw(thrower);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!take->_hasTriggeredThrowBall) return false;
            if (decided < 0.0f) decided = clock;
            const bool canContinue = animator->GetBool("CanContinueWithThrow");
            tracked = tracked || Movement(thrower)->Track;
            // The movement turns before the state looks, so what is measured after the frame
            // is what the state saw.
            if (allowed < 0.0f) {
                if (!canContinue) {
                    EXPECT_GT(AngleToTarget(thrower), 5.0f) << "at " << clock;
                    return false;
                }
                allowed = clock;
                const float angle = AngleToTarget(thrower);
                EXPECT_LE(angle, GetParam().turns ? 5.0f + 1e-3f : 15.0f);
            }
            return take->_hasReleased;
        },
        8.0f));
    EXPECT_EQ(tracked, GetParam().turns);
    EXPECT_FALSE(Movement(thrower)->Track);
    if (GetParam().turns) {
        EXPECT_GT(allowed, decided + 0.1f);
        EXPECT_LT(allowed - decided, AutomaticTakeThrow::kMaxTurnTime - 1.0f) << "turned, not given up";
    } else {
        EXPECT_NEAR(allowed, decided, 1e-4f);
        EXPECT_LT(Vec3::Angle(facing, thrower->transform().forward()), 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Facing, SetPieceThrowInTurn,
                         ::testing::Values(TurnCase{"TargetAhead", {5, 0, 0}, false},
                                           TurnCase{"TargetAside", {30, 0, -20}, true}),
                         [](const ::testing::TestParamInfo<TurnCase>& c) { return std::string(c.param.name); });

TEST_F(SetPieceThrowIn, WithNobodyWithinThirtyMetresTheBallGoesToTheNearestOutfieldTeamMate) {
    Player* thrower = AddThrower();
    Player* keeper = AddFootballer(home, {20, 0, 0});   // nearer, but a goalkeeper
    Player* nearest = AddFootballer(home, {-5, 0, 0});  // 35 m
    Player* farther = AddFootballer(home, {-15, 0, 5});
    AddModel(thrower);
    Start();
    keeper->_playerType = PlayerTypes::Goalkeeper;
    EveryoneWaits();
    Record(thrower, {keeper, nearest, farther});
    thrower->Invoke_OnInstructedToTakeThrowIn();

    const Timeline t = StepUntilReleased(thrower, 6.0f);
    ASSERT_GE(t.released, 0.0f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].receiver, nearest);
    EXPECT_LT(Flat(received[0].position, nearest->Position()), 1e-4f);
    const ::Pass& pass = *Throw(thrower)->_pass;
    EXPECT_EQ(pass.PassType(), PassTypesEnum::Long);
    EXPECT_FLOAT_EQ(pass.KickPower(), 8.0f);  // the long arrival speed, under the kick power
    EXPECT_NEAR(pass.BallTimeToTarget(), 35.0f / 8.0f, 1e-3f);
    EXPECT_LT(t.released - t.decided, AutomaticTakeThrow::kMaxReleaseWaitTime) << "on the clip";
}

// ---------------------------------------------------------------- a throw is always taken

TEST_F(SetPieceThrowIn, WithoutAnAnimatorTheBallLeavesTheHandsOnceTheWaitForTheReleaseRunsOut) {
    Player* thrower = AddThrower();
    Player* mate = AddFootballer(home, {5, 0, 0});
    Start();
    EveryoneWaits();
    Record(thrower, {mate});
    thrower->Invoke_OnInstructedToTakeThrowIn();

    const Timeline t = StepUntilReleased(thrower, 8.0f);
    ASSERT_GE(t.released, 0.0f);
    EXPECT_NEAR(t.released - t.decided, AutomaticTakeThrow::kMaxReleaseWaitTime, 1.5f * kFrame);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].receiver, mate);
    ASSERT_TRUE(StepUntil([&] { return !throwIns.empty(); }, 2.0f));
    EXPECT_GE(Vec3::Distance(thrower->Position(), ball->Position()), 5.0f);
}

TEST_F(SetPieceThrowIn, AThrowerThatCannotTurnThrowsFromWhereItFacesAfterTheTurnTimeRunsOut) {
    Player* thrower = AddThrower();
    Player* mate = AddFootballer(home, {30, 0, -20});
    AddModel(thrower);
    Start();
    Movement(thrower)->RotationSpeed = 0.0f;
    EveryoneWaits();
    Record(thrower, {mate});
    thrower->Invoke_OnInstructedToTakeThrowIn();
    const Vec3 facing = thrower->transform().forward();

    const Timeline t = StepUntilReleased(thrower, 10.0f);
    ASSERT_GE(t.released, 0.0f);
    EXPECT_GT(t.released - t.decided, AutomaticTakeThrow::kMaxTurnTime);
    EXPECT_LT(t.released - t.decided, AutomaticTakeThrow::kMaxTurnTime + 1.0f);
    EXPECT_LT(Vec3::Angle(facing, thrower->transform().forward()), 1e-3f);
    EXPECT_FALSE(Movement(thrower)->Track);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(StepUntil([&] { return !throwIns.empty(); }, AutomaticTakeThrow::kMaxTravelWaitTime + 0.5f));
}

TEST_F(SetPieceThrowIn, AThrowThatNeverGetsFiveMetresAwayIsReportedOnceTheWaitForItRunsOut) {
    Player* thrower = AddThrower();
    Player* mate = AddFootballer(home, {5, 0, 0});
    AddModel(thrower);
    Start();
    EveryoneWaits();
    Record(thrower, {mate});
    thrower->Invoke_OnInstructedToTakeThrowIn();
    const Timeline t = StepUntilReleased(thrower, 6.0f);
    ASSERT_GE(t.released, 0.0f);

    // The ball drops dead 2 m in front of the thrower and stays there.
    const Vec3 dead = thrower->Position() + kIntoThePitch * 2.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            PlaceBall(dead);
            return !throwIns.empty();
        },
        AutomaticTakeThrow::kMaxTravelWaitTime + 1.0f));
    const float waited = throwIns[0] - t.released;
    EXPECT_GE(waited, AutomaticTakeThrow::kMaxTravelWaitTime - kFrame);
    // Heard on the first periodic tick after the wait.
    EXPECT_LE(waited, AutomaticTakeThrow::kMaxTravelWaitTime + kAiInterval + 2.0f * kFrame);
}

TEST_F(SetPieceThrowIn, AThrowerWithoutAnOutfieldTeamMateThrowsStraightAhead) {
    Player* thrower = AddThrower();
    Player* keeper = AddFootballer(home, {20, 0, 5});
    AddModel(thrower);
    Start();
    keeper->_playerType = PlayerTypes::Goalkeeper;
    EveryoneWaits();
    Record(thrower, {keeper});
    thrower->Invoke_OnInstructedToTakeThrowIn();

    const Timeline t = StepUntilReleased(thrower, 6.0f);
    ASSERT_GE(t.released, 0.0f);
    const ::Pass& pass = *Throw(thrower)->_pass;
    EXPECT_EQ(pass.Receiver(), nullptr);
    EXPECT_LT(Flat(pass.ToPosition(), kThrowSpot + kIntoThePitch * AutomaticTakeThrow::kThrowAheadDistance), 1e-3f);
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(StepUntil([&] { return !throwIns.empty(); }, 2.0f));
    // It lands where it was thrown.
    Run(1.5f);
    EXPECT_LT(ball->Position().x, kThrowSpot.x - AutomaticTakeThrow::kThrowAheadDistance + 3.0f);
}

TEST_F(SetPieceThrowIn, AThrowerMovedOnBeforeItThrowsLetsGoOfTheBall) {
    Player* thrower = AddThrower();
    AddFootballer(home, {5, 0, 0});
    Start();
    // While lifting it, and just after it starts thinking (no throw is out within 0.3 s of
    // the start of the think).
    for (float holdFor : {0.5f, 1.1f}) {
        SCOPED_TRACE(holdFor);
        EveryoneWaits();
        PlaceBall(kThrowSpot);
        thrower->Invoke_OnInstructedToTakeThrowIn();
        Run(holdFor);
        ASSERT_TRUE(In<TakeThrowInMainState>(thrower));
        ASSERT_TRUE(ball->Rigidbody->isKinematic());

        Machine(thrower)->ChangeState<GoToHomeMainState>();
        EXPECT_FALSE(ball->Rigidbody->isKinematic());
        EXPECT_EQ(ball->CurrentOwner, nullptr);
        // On the ground at its feet, where the ball stays.
        const Vec3 feet = thrower->Position() +
                          thrower->transform().forward() * (thrower->Radius() + thrower->BallContrallableDistance());
        EXPECT_LT(Vec3::Distance(ball->Position(), feet), 1e-3f);
        Step(1);
        EXPECT_LT(Vec3::Distance(ball->Position(), feet), 0.05f);
    }
}

}  // namespace
}  // namespace infield_test
