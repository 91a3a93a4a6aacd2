// The kick-off pass, the holder's turn and strike on the animation's contact frame, and the
// receiver's run, wait and time-out.

#include <cmath>
#include <set>
#include <vector>

#include "game/States/Entities/InFieldPlayer/OffBallTestScene.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/CheckKickType.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/PassBall.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RecoverFromKick.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RotateToFaceTarget.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/ShootBall.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/SteerToReceiveTarget.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/WaitForBallAtReceiveTarget.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeKickOffMainState/TakeKickOffMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield_test {
namespace {

using namespace infield;
using kick_ball::PassBall;
using kick_ball::RecoverFromKick;
using kick_ball::RotateToFaceTarget;
using kick_ball::ShootBall;
using receive_ball::SteerToReceiveTarget;
using receive_ball::WaitForBallAtReceiveTarget;

// Fixture and tests that follow a ball from one footballer's kick to another's feet. Each test
// places footballers and the ball, calls Start, then drives an in-field player's machine by
// raising an instruction event or changing its state directly. Frames are then stepped until the
// expected state shows up. A strike is seen from outside through what it causes: a receive
// instruction recorded in `received`, a shot event, or the ball's speed. Ownership of the ball and
// the team's controlling and receiving players are checked along the way, because these states
// have to take them on entry and give them back on exit.
class KickReceive : public OffBallScene {
protected:
    // Counts the receive instructions each footballer hears.
    void CountReceiveInstructions(const std::vector<Player*>& players) {
        // The handlers hold `this` and stay subscribed, so call this once per footballer: a second
        // call would record every instruction twice and break the checks that expect exactly one.
        for (Player* p : players)
            p->OnInstructedToReceiveBall.Add([this, p](float time, Vec3 position) {
                received.push_back({p, time, position});
            });
    }
    // One instruction as it was heard: who heard it, how long the ball should take, and the spot
    // to receive it at.
    struct Instruction {
        Player* receiver;
        float time;
        Vec3 position;
    };
    // In order of arrival. Tests also use the moment it stops being empty as the sign that a pass
    // has been struck.
    std::vector<Instruction> received;

    // The ground pass the holder would choose to `to`: its power and time as the kick-off
    // works them out.
    static void PreparePass(Player* holder, const Vec3& from, Player* receiver) {
        // Only fills in the decision and the pass; nothing is kicked here. The target is the
        // receiver's position at this moment, so a receiver that moves later is not followed.
        // Power comes first because the travel time is worked out from it.
        Ball* b = Ball::Instance();
        const Vec3 to = receiver->Position();
        float power = holder->FindPower(from, to, holder->BallShortPassArriveVelocity(), b->Friction());
        float time = holder->TimeToTarget(from, to, power, b->Friction());
        holder->KickDecision = KickDecisions::Pass;
        holder->Pass.Init(time, power, PassTypesEnum::Short, from, to, receiver);
    }
    // Enters the kick as the control states do, from a footballer standing with the ball.
    static void StartKick(Player* holder) {
        // Waiting first gives the kick a known starting state, whatever the machine was doing
        // after Start.
        holder->Invoke_OnInstructedToWait();
        Machine(holder)->ChangeState<KickBallMainState>();
    }
    // The spot where a held ball sits: the body's radius plus the controllable distance, straight
    // ahead. It moves round as the footballer turns, so it has to be asked for again each frame.
    static Vec3 Feet(const Player* p) {
        return p->Position() + p->transform().forward() * (p->Radius() + p->BallContrallableDistance());
    }
    // Speed over the ground; any vertical movement is left out.
    float BallSpeed() const { return ball->Rigidbody->velocity().Flat().magnitude(); }
};

// ---------------------------------------------------------------- kick-off

TEST_F(KickReceive, KickOffIsPassedToATeamMateWithinTwentyMetresOnly) {
    Player* taker = AddFootballer(home, {0, 0, -1.3f});
    Player* left = AddFootballer(home, {-8, 0, -6});       // 9.4 m away
    Player* right = AddFootballer(home, {10, 0, -9});      // 12.6 m away
    Player* beyond = AddFootballer(home, {0, 0, -21.8f});  // 20.5 m away
    Start();
    CountReceiveInstructions({left, right, beyond});
    int taken = 0;
    taker->OnTakeKickOff.Add([&] { ++taken; });
    // Saved so that every round of the loop starts from the same layout.
    const std::vector<Vec3> starts = {left->Position(), right->Position(), beyond->Position()};

    std::set<Player*> chosen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed for each round makes the random choice of receiver repeatable, so a failure
        // comes back with the same seed.
        engine::Random::InitState(seed);
        // The round before left the taker going home and one team-mate receiving; all of them must
        // be waiting again before the next kick-off.
        for (Player* p : home.players) p->Invoke_OnInstructedToWait();
        left->SetPosition(starts[0]);
        right->SetPosition(starts[1]);
        beyond->SetPosition(starts[2]);
        PlaceBall({0, 0, 0});
        received.clear();
        // The event counter runs on across rounds, so each round compares against its own starting
        // value.
        const int takenBefore = taken;

        // No frame is stepped in this loop: the choice, the pass, the event and both state changes
        // are all expected before this call returns.
        taker->Invoke_OnInstructedToTakeKickOff();

        ASSERT_EQ(received.size(), 1u);
        Player* receiver = received[0].receiver;
        EXPECT_NE(receiver, beyond);
        EXPECT_LE(Vec3::Distance(receiver->Position(), taker->Position()), 20.0f);
        EXPECT_TRUE(In<ReceiveBallMainState>(receiver));
        // The pass is aimed at the receiver's own position, so it has no run to make.
        EXPECT_EQ(received[0].position, receiver->Position());
        EXPECT_EQ(taken, takenBefore + 1);
        EXPECT_TRUE(In<GoToHomeMainState>(taker));
        // Along the ground, straight at the receiver.
        Vec3 v = ball->Rigidbody->velocity();
        // A dot product above 0.999 allows about 2.5 degrees between the ball's path and the line
        // from the centre spot to the receiver.
        EXPECT_GT(Vec3::Dot(v.Flat().normalized(), (receiver->Position() - Vec3(0, 0, 0)).normalized()), 0.999f);
        chosen.insert(receiver);
    }
    // Were both equally likely, twelve rounds would miss one of them with a chance of 2 in 4096.
    // With fixed seeds the result is the same on every run.
    EXPECT_EQ(chosen.size(), 2u) << "both team-mates within reach get the kick-off sometimes";
}

TEST_F(KickReceive, KickOffPassArrivesWhenTheReceiverWasToldItWould) {
    Player* taker = AddFootballer(home, {0, 0, -1.3f});
    Player* mate = AddFootballer(home, {-9, 0, -8});
    PlaceBall({0, 0, 0});
    Start();
    CountReceiveInstructions({mate});
    taker->Invoke_OnInstructedToWait();
    mate->Invoke_OnInstructedToWait();
    taker->Invoke_OnInstructedToTakeKickOff();
    ASSERT_EQ(received.size(), 1u);
    const float promised = received[0].time;
    // Guards the check below: its tolerance is 0.35 s, which would prove little about a very short
    // pass.
    ASSERT_GT(promised, 0.5f);

    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Counting inside the predicate turns the wait into a measured time: frames * kFrame
            // is the number of seconds stepped.
            ++frames;
            return In<ControlBallMainState>(mate);
        },
        promised + 2.0f));
    // The receiver takes the ball as it comes within reach, a little before the target.
    EXPECT_NEAR(frames * kFrame, promised, 0.35f);
    // The receiver must end up as owner, not merely in the control state.
    EXPECT_EQ(ball->CurrentOwner, mate);
}

TEST_F(KickReceive, KickOffWithNobodyWithinTwentyMetresGoesToTheNearestOutfieldTeamMate) {
    Player* taker = AddFootballer(home, {0, 0, -1.3f});
    Player* keeper = AddFootballer(home, {0, 0, -23.3f});  // 22 m, nearest, but the goalkeeper
    Player* near = AddFootballer(home, {25, 0, -1.3f});    // 25 m
    Player* far = AddFootballer(home, {-30, 0, -1.3f});    // 30 m
    // Without this role the keeper, at 22 m, would be the nearest choice. With it the pass has to
    // skip to the footballer at 25 m.
    keeper->_playerType = PlayerTypes::Goalkeeper;
    Start();
    CountReceiveInstructions({keeper, near, far});
    int taken = 0;
    taker->OnTakeKickOff.Add([&] { ++taken; });
    for (Player* p : home.players) p->Invoke_OnInstructedToWait();
    PlaceBall({0, 0, 0});

    taker->Invoke_OnInstructedToTakeKickOff();

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].receiver, near);
    EXPECT_TRUE(In<ReceiveBallMainState>(near));
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(In<GoToHomeMainState>(taker));
    EXPECT_GT(BallSpeed(), 1.0f);
}

// With no team-mate there is nobody to pass to, yet the event must still be raised and the taker
// must still leave the kick-off state.
TEST_F(KickReceive, KickOffOfASideOfOneIsStillTaken) {
    Player* taker = AddFootballer(home, {0, 0, -1.3f});
    Start();
    int taken = 0;
    taker->OnTakeKickOff.Add([&] { ++taken; });
    taker->Invoke_OnInstructedToWait();
    PlaceBall({0, 0, 0});
    taker->Invoke_OnInstructedToTakeKickOff();
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(In<GoToHomeMainState>(taker));
}

// ---------------------------------------------------------------- receiving

struct ReceiveCase {
    // Shown in the failure trace, to tell which row went wrong.
    const char* name;
    float distance;
    float ballTime;
    // Distance over ball time, held between the jog and sprint speeds. 8 m in 2 s gives 4 m/s as
    // it is; 6 m in 4 s needs only 1.5 and is raised to a jog; 30 m in 2 s needs 15 and is cut to
    // a sprint.
    float expectedSpeed;
};

TEST_F(KickReceive, ReceiverRunsFastEnoughWithinItsJogAndSprintSpeeds) {
    Player* r = AddFootballer(home, {0, 0, -20});
    Start();
    // The last two rows have zero time, where a plain division gives infinity for 6 / 0 and no
    // number at all for 0 / 0. The first must come out as a sprint, the second as a jog.
    const std::vector<ReceiveCase> cases = {
        {"slow pass: jog", 6.0f, 4.0f, kJogSpeed},
        {"in between", 8.0f, 2.0f, 4.0f},
        {"too fast: sprint", 30.0f, 2.0f, kSprintSpeed},
        {"no time at all: sprint", 6.0f, 0.0f, kSprintSpeed},
        {"already there with no time: jog", 0.0f, 0.0f, kJogSpeed},
    };
    // The state object is called directly, without an instruction, so only the working out of
    // speed and time is tested.
    auto* state = Machine(r)->GetState<ReceiveBallMainState>();
    auto* steer = SubState<ReceiveBallMainState, SteerToReceiveTarget>(r);
    for (const ReceiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built from the current position, so the distance in the table is exactly the distance to
        // run.
        Vec3 target = r->Position() + Vec3(c.distance, 0, 0);
        state->SetSteeringTarget(c.ballTime, target);
        EXPECT_FLOAT_EQ(Movement(r)->Speed, c.expectedSpeed);
        // The receiver's patience is the pass time plus 5 s, and the steering sub-state must hold
        // the same figure: a 4 s pass gives 9 s in both.
        EXPECT_FLOAT_EQ(state->_ballTime, c.ballTime + 5.0f);
        EXPECT_FLOAT_EQ(steer->BallTime(), c.ballTime + 5.0f);
        EXPECT_EQ(steer->SteeringTarget(), target);
    }
}

TEST_F(KickReceive, ReceiverThatCanJogThereInTimeJogsToTheTargetAndWaitsFacingTheBall) {
    Player* r = AddFootballer(home, {0, 0, -20});
    PlaceBall({0, 0, 10});
    Start();
    r->Invoke_OnInstructedToWait();
    Vec3 target(6, 0, -20);
    r->OnInstructedToReceiveBall.Invoke(4.0f, target);  // 1.5 m/s would do: it jogs
    ASSERT_TRUE((InSub<ReceiveBallMainState, SteerToReceiveTarget>(r)));
    EXPECT_FALSE((SubState<ReceiveBallMainState, SteerToReceiveTarget>(r)->_isSprinting));
    EXPECT_FLOAT_EQ(Movement(r)->Speed, kJogSpeed);
    // The receiver counts as owner from the moment it is told, although the ball is still 30 m
    // away.
    EXPECT_EQ(ball->CurrentOwner, r);
    EXPECT_EQ(home.team->ReceivingPlayer, r);

    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return InSub<ReceiveBallMainState, WaitForBallAtReceiveTarget>(r);
        },
        4.0f));
    // 6 m at jogging speed (the first steps are slower while the legs get going).
    EXPECT_GT(frames * kFrame, 6.0f / kJogSpeed - 0.05f);
    EXPECT_LT(frames * kFrame, 6.0f / kJogSpeed + 0.3f);
    // Well inside the 9 s it is prepared to wait (4 s of pass plus 5), so it must still be
    // receiving afterwards.
    StepSeconds(1.5f);
    EXPECT_TRUE(In<ReceiveBallMainState>(r));
    // A dot product above 0.99 is within about 8 degrees of the ball.
    EXPECT_GT(Vec3::Dot(r->transform().forward(), (ball->NormalizedPosition() - r->Position()).normalized()), 0.99f);
}

TEST_F(KickReceive, ReceiverWhoseBallNeverComesChasesItAfterThePassTimePlusFiveSeconds) {
    Player* r = AddFootballer(home, {0, 0, -20});
    PlaceBall({12, 0, -12});  // lying still, nowhere near the target
    Start();
    r->Invoke_OnInstructedToWait();
    // The target is only 3 m off, so the receiver has long arrived when its time runs out at 1 + 5
    // = 6 s.
    r->OnInstructedToReceiveBall.Invoke(1.0f, Vec3(0, 0, -17));

    StepSeconds(5.9f);
    ASSERT_TRUE(In<ReceiveBallMainState>(r));
    // Covers the last 0.1 s up to the 6 s mark, then allows one kAiInterval and three frames for
    // the change of state to happen.
    ASSERT_TRUE(StepUntil([&] { return In<ChaseBallMainState>(r); }, 0.1f + kAiInterval + 3 * kFrame));
    EXPECT_EQ(home.team->ReceivingPlayer, nullptr);
    // It no longer counts as the ball's holder, so it runs at the ball itself and gets it.
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_TRUE(StepUntil([&] { return In<ControlBallMainState>(r); }, 6.0f));
}

TEST_F(KickReceive, ReceiverGoesHomeWhenItsTeamLosesTheBallEvenWithTheBallOnItsWay) {
    Player* passer = AddFootballer(home, {0, 0, -5});
    // Ahead of the ball as the passer faces it, so that the pass runs away from the passer.
    Player* r = AddFootballer(home, {0, 0, 12});
    PlaceBall({0, 0, -3.7f});
    Start();
    r->Invoke_OnInstructedToWait();
    PreparePass(passer, ball->Position(), r);
    // Makes the pass directly, without the kick state, since only the receiver's side matters
    // here.
    passer->MakePass(passer->Pass);
    ASSERT_TRUE(In<ReceiveBallMainState>(r));
    // Gets the ball properly under way, so that the lost-control event arrives in the middle of
    // the pass.
    Step(10);
    ASSERT_GT(BallSpeed(), 1.0f);
    r->Invoke_OnTeamLostControl();
    EXPECT_TRUE(In<GoToHomeMainState>(r));
    // Leaving the receive state has to clear both claims, the team's receiver and the ball's
    // owner, or the footballer would still count as holding a ball it has given up.
    EXPECT_EQ(home.team->ReceivingPlayer, nullptr);
    EXPECT_EQ(ball->CurrentOwner, nullptr);
}

TEST_F(KickReceive, ReceiverToldToWaitStopsReceiving) {
    Player* r = AddFootballer(home, {0, 0, -20});
    Start();
    r->Invoke_OnInstructedToWait();
    r->OnInstructedToReceiveBall.Invoke(2.0f, Vec3(4, 0, -20));
    Step(5);
    r->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>(r));
    // Steering must be switched off as well, or the footballer would go on running to the old
    // target while waiting.
    EXPECT_FALSE(Movement(r)->Steer);
    EXPECT_EQ(home.team->ReceivingPlayer, nullptr);
}

// ---------------------------------------------------------------- kicking

TEST_F(KickReceive, HolderTurnsToItsTargetAndPassesOnTheContactFrame) {
    // The target lies 90 degrees off this facing, far outside the 15 degrees at which the turn
    // ends, so the kick has to begin with the rotation.
    Player* holder = AddFootballer(home, {0, 0, -20}, {1, 0, 0});  // facing across the pitch
    Player* r = AddFootballer(home, {0, 0, -10});                  // straight up the pitch
    AddModel(holder);
    Start();
    CountReceiveInstructions({r});
    r->Invoke_OnInstructedToWait();
    // The ball goes down before the pass is prepared, because the pass starts from the ball's
    // position.
    PlaceBall(Feet(holder));
    PreparePass(holder, ball->Position(), r);
    StartKick(holder);

    ASSERT_TRUE((InSub<KickBallMainState, RotateToFaceTarget>(holder)));
    EXPECT_EQ(ball->CurrentOwner, holder);
    // While held, the ball is kinematic: it is carried along at the feet and physics does not move
    // it.
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_EQ(home.team->ControllingPlayer, holder);

    // It turns with the ball at its feet.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (InSub<KickBallMainState, RotateToFaceTarget>(holder)) {
                EXPECT_LT(Vec3::Distance(ball->NormalizedPosition(), Feet(holder)), 1e-3f);
            }
            return InSub<KickBallMainState, PassBall>(holder);
        },
        1.5f));
    EXPECT_LE(Vec3::Angle(holder->transform().forward(), r->Position() - holder->Position()), 15.0f);
    // The ball is let go as the wind-up begins. It has to be an ordinary moving body again by the
    // time the strike gives it speed.
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_EQ(ball->CurrentOwner, nullptr);

    // Nothing is kicked until the pass clip reaches its contact frame.
    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            // The receiver is told at the strike itself, so an empty list means the kick has not
            // happened and the ball must still be at rest.
            if (received.empty()) {
                EXPECT_LT(BallSpeed(), 1e-3f);
                return false;
            }
            EXPECT_TRUE(OnLayer(holder, 1, "PassBallShort"));
            return true;
        },
        1.0f));
    // The lower bound rules out a strike on entering the state; the upper one rules out the
    // fallback that strikes when the wait runs out.
    EXPECT_GT(frames * kFrame, 0.25f);
    EXPECT_LT(frames * kFrame, PassBall::kMaxContactWaitTime - 0.3f) << "the clip's event, not the time-out";
    EXPECT_GT(BallSpeed(), 4.0f);
    EXPECT_TRUE(In<ReceiveBallMainState>(r));
    EXPECT_EQ(holder->PrevPassReceiver(), r);
    EXPECT_TRUE((InSub<KickBallMainState, RecoverFromKick>(holder)));

    // Home once the pause is over and the kick layer is back at rest.
    frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return In<GoToHomeMainState>(holder);
        },
        2.0f));
    // The recovery pause lasts at least 0.5 s; the small margin absorbs rounding in the sum of
    // frame times.
    EXPECT_GE(frames * kFrame, 0.5f - 1e-4f);
    // "New State" is the rest state of layer 1. Going home before it is reached would cut the kick
    // animation short.
    EXPECT_TRUE(OnLayer(holder, 1, "New State"));
    EXPECT_EQ(home.team->ControllingPlayer, nullptr);
}

TEST_F(KickReceive, HolderAlreadyFacingItsTargetKicksWithoutTakingHoldOfTheBall) {
    Player* holder = AddFootballer(home, {0, 0, -20});
    Player* r = AddFootballer(home, {1, 0, -10});  // 6 degrees off the facing
    Start();
    r->Invoke_OnInstructedToWait();
    PlaceBall(Feet(holder));
    PreparePass(holder, ball->Position(), r);
    StartKick(holder);
    // atan(1 / 10) is about 6 degrees, inside the 15 allowed, so the rotation is skipped, and with
    // it the step that makes the kicker the ball's owner.
    EXPECT_TRUE((InSub<KickBallMainState, PassBall>(holder)));
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
}

TEST_F(KickReceive, HolderThatCannotTurnInTimeDribblesOnAfterOneAndAHalfSeconds) {
    Player* holder = AddFootballer(home, {0, 0, -20}, {0, 0, -1});  // back to the target
    Player* r = AddFootballer(home, {0, 0, -10});
    Start();
    PlaceBall(Feet(holder));
    PreparePass(holder, ball->Position(), r);
    holder->Invoke_OnInstructedToWait();
    // With no turning speed the holder stays 180 degrees off and can never finish the turn.
    // StartKick is not used because it does the wait and the state change in one go, leaving no
    // room for this line between them.
    Movement(holder)->RotationSpeed = 0.0f;
    Machine(holder)->ChangeState<KickBallMainState>();
    ASSERT_TRUE((InSub<KickBallMainState, RotateToFaceTarget>(holder)));
    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return !In<KickBallMainState>(holder);
        },
        2.0f));
    EXPECT_TRUE(In<ControlBallMainState>(holder));
    // The turn is given up after 1.5 s, checked to within one frame.
    EXPECT_NEAR(frames * kFrame, 1.5f, kFrame + 1e-4f);
    // Giving up the kick must not lose the ball: the holder goes on as owner.
    EXPECT_EQ(ball->CurrentOwner, holder);
}

TEST_F(KickReceive, HolderShootsOnTheShotClipsContactFrame) {
    Player* holder = AddFootballer(home, {0, 0, 32});
    AddModel(holder);
    Start();
    PlaceBall(Feet(holder));
    int shots = 0;
    ball->OnBallShot.Add([&](const Shot&) { ++shots; });
    // 2 m to the side over a run of 18 m is about 6 degrees, so the holder is already facing well
    // enough and goes straight to the shot.
    Vec3 target(2, 1, kGoalDistance);
    holder->KickDecision = KickDecisions::Shot;
    holder->Shot.Init(1.0f, 18.0f, ShotTypesEnum::Default, ball->Position(), target, nullptr);
    StartKick(holder);
    ASSERT_TRUE((InSub<KickBallMainState, ShootBall>(holder)));
    ASSERT_TRUE(StepUntil(
        [&] {
            if (shots == 0) return false;
            EXPECT_TRUE(OnLayer(holder, 1, "ShootBall"));
            return true;
        },
        1.0f));
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE((InSub<KickBallMainState, RecoverFromKick>(holder)));
    Vec3 v = ball->Rigidbody->velocity();
    // The target is 1 m up, so both directions are flattened and only the sideways aim is
    // compared.
    EXPECT_GT(Vec3::Dot(v.Flat().normalized(), (target - holder->Position()).Flat().normalized()), 0.99f);
}

TEST_F(KickReceive, HolderCloseInTurnsToAShotAimedHighAndTakesIt) {
    // 5 m out, aiming just under the bar: 24 degrees above the line of sight.
    Player* holder = AddFootballer(home, {0, 0, 45}, {1, 0, 0});
    Start();
    PlaceBall(Feet(holder));
    // atan(2.2 / 5) is about 24 degrees. An angle that included height could never fall to the 15
    // needed, even when facing the goal squarely, so the turn has to be judged along the ground.
    Vec3 target(0, 2.2f, kGoalDistance);
    holder->KickDecision = KickDecisions::Shot;
    holder->Shot.Init(0.5f, 15.0f, ShotTypesEnum::Default, ball->Position(), target, nullptr);
    StartKick(holder);
    ASSERT_TRUE((InSub<KickBallMainState, RotateToFaceTarget>(holder)));
    // The limit is longer than the 1.5 s allowed for turning, so a holder that gives up also ends
    // this wait and is caught by the next check.
    ASSERT_TRUE(StepUntil([&] { return !InSub<KickBallMainState, RotateToFaceTarget>(holder); }, 2.0f));
    EXPECT_TRUE((InSub<KickBallMainState, ShootBall>(holder))) << "it must not give up the turn";
}

TEST_F(KickReceive, WithoutAContactFrameThePassIsStruckAfterTheWaitRunsOut) {
    Player* holder = AddFootballer(home, {0, 0, -20});  // no model: no animation events
    Player* r = AddFootballer(home, {0, 0, -10});
    Start();
    CountReceiveInstructions({r});
    r->Invoke_OnInstructedToWait();
    PlaceBall(Feet(holder));
    PreparePass(holder, ball->Position(), r);
    StartKick(holder);
    ASSERT_TRUE((InSub<KickBallMainState, PassBall>(holder)));
    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return !received.empty();
        },
        2.0f));
    // Without a contact event the full wait must pass before the strike; it may be neither early
    // nor left out.
    EXPECT_NEAR(frames * kFrame, PassBall::kMaxContactWaitTime, kFrame + 1e-4f);
    EXPECT_TRUE((InSub<KickBallMainState, RecoverFromKick>(holder)));
    // With no model there is no kick layer to wait for, so the 0.5 s pause alone decides when the
    // kicker goes home.
    EXPECT_TRUE(StepUntil([&] { return In<GoToHomeMainState>(holder); }, 0.5f + 2 * kFrame));
}

TEST_F(KickReceive, OnlyATurningHolderCanBeTackled) {
    // Facing away, with the target 135 degrees round, so it is sure to be turning when the tackle
    // comes.
    Player* turning = AddFootballer(home, {-10, 0, -20}, {0, 0, -1});
    Player* kicked = AddFootballer(home, {10, 0, -20});
    Player* r = AddFootballer(home, {0, 0, -10});
    Start();
    // Tackled while turning: down it goes.
    PlaceBall(Feet(turning));
    PreparePass(turning, ball->Position(), r);
    StartKick(turning);
    ASSERT_TRUE((InSub<KickBallMainState, RotateToFaceTarget>(turning)));
    turning->Invoke_OnTackled();
    EXPECT_TRUE(In<TackledMainState>(turning));
    EXPECT_EQ(ball->CurrentOwner, nullptr);

    // Tackled after the strike: nothing happens.
    PlaceBall(Feet(kicked));
    PreparePass(kicked, ball->Position(), r);
    StartKick(kicked);
    // This kicker is 45 degrees off its target, so the limit has to cover a turn as well as the
    // wait for contact.
    ASSERT_TRUE(StepUntil([&] { return InSub<KickBallMainState, RecoverFromKick>(kicked); }, 2.5f));
    kicked->Invoke_OnTackled();
    EXPECT_TRUE((InSub<KickBallMainState, RecoverFromKick>(kicked)));
}

// Runs the same scene once for a pass and once for a shot, since each has its own strike to hold
// back.
class KickAtATakenBall : public KickReceive, public ::testing::WithParamInterface<KickDecisions> {};

// During the wind-up the ball lies loose at the kicker's feet; an opponent who takes it
// then has it, and the strike finds nothing to kick.
TEST_P(KickAtATakenBall, StaysWithWhoTookIt) {
    Player* kicker = AddFootballer(home, {0, 0, 20});  // no model: struck when the wait runs out
    Player* r = AddFootballer(home, {0, 0, 30});
    Player* thief = AddFootballer(away, {1.0f, 0, 22.3f}, {-1, 0, 0});
    // Otherwise the thief's own decisions could move the ball and spoil the position checks at the
    // end.
    thief->SetIsUserControlled(true);  // stands still with the ball
    Start();
    CountReceiveInstructions({r});
    int shots = 0;
    ball->OnBallShot.Add([&](const Shot&) { ++shots; });
    r->Invoke_OnInstructedToWait();
    PlaceBall(Feet(kicker));
    PreparePass(kicker, ball->Position(), r);
    if (GetParam() == KickDecisions::Shot) {
        // Replaces the pass decision made just above; the pass itself stays filled in but is not
        // the one chosen.
        kicker->KickDecision = KickDecisions::Shot;
        kicker->Shot.Init(1.0f, 20.0f, ShotTypesEnum::Default, ball->Position(), Vec3(0, 1, 45.5f), nullptr);
    }
    StartKick(kicker);
    // Which of the two it is depends on the parameter. In both the ball has been released, and
    // that is what lets the thief take it.
    ASSERT_TRUE((InSub<KickBallMainState, PassBall>(kicker) || InSub<KickBallMainState, ShootBall>(kicker)));
    // Entering the control state is what makes the thief the owner, so no chase or tackle has to
    // be played out.
    Machine(thief)->ChangeState<ControlBallMainState>();
    ASSERT_EQ(ball->CurrentOwner, thief);

    // The kicker still finishes its wind-up and recovers; only the strike itself is dropped.
    ASSERT_TRUE(StepUntil([&] { return InSub<KickBallMainState, RecoverFromKick>(kicker); }, 2.0f));
    // One more frame, so that any speed wrongly given to the ball would show in its position.
    Step(1);
    EXPECT_TRUE(received.empty()) << "no pass was played";
    EXPECT_EQ(shots, 0) << "no shot was struck";
    EXPECT_TRUE(In<ControlBallMainState>(thief));
    EXPECT_EQ(ball->CurrentOwner, thief);
    EXPECT_LT(Vec3::Distance(ball->NormalizedPosition(), Feet(thief)), 1e-3f);
    EXPECT_LT(ball->Rigidbody->velocity().magnitude(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PassAndShot, KickAtATakenBall, ::testing::Values(KickDecisions::Pass, KickDecisions::Shot),
                         [](const ::testing::TestParamInfo<KickDecisions>& p) {
                             // Gives the two runs readable names instead of index numbers.
                             return std::string(p.param == KickDecisions::Pass ? "Pass" : "Shot");
                         });

TEST_F(KickReceive, KickerToldToWaitGivesUpTheKick) {
    // Facing away from the target, so the instruction arrives during the turn, while the ball is
    // held and kinematic.
    Player* holder = AddFootballer(home, {0, 0, -20}, {0, 0, -1});
    Player* r = AddFootballer(home, {0, 0, -10});
    Start();
    PlaceBall(Feet(holder));
    PreparePass(holder, ball->Position(), r);
    StartKick(holder);
    ASSERT_EQ(home.team->ControllingPlayer, holder);
    holder->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>(holder));
    EXPECT_EQ(home.team->ControllingPlayer, nullptr);
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    // Leaving in the middle of a turn must also hand the ball back to physics, or it would hang
    // where the holder left it.
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
}

}  // namespace
}  // namespace infield_test
