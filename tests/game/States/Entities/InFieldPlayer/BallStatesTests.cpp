// Chasing and controlling the ball: the computer's chaser and holder, the user's chaser and
// holder under scripted input, and the chase hand-over between team-mates.

#include <cctype>
#include <string>
#include <vector>

#include "game/States/Entities/InFieldPlayer/InFieldTestScene.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/AutomaticChase.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/AutomaticControl.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield_test {
namespace {

using namespace infield;
using chase_ball::AutomaticChase;
using chase_ball::ManualChase;
using control_ball::AutomaticControl;
using control_ball::ManualControl;

class BallStates : public InFieldScene {
protected:
    // What the team does with a footballer it sends after the ball.
    static void SendToChase(Player* p) {
        p->Invoke_OnInstructedToWait();
        p->Invoke_OnInstructedGoToHome();
        p->Invoke_OnBecameTheClosestPlayerToBall();
    }
    static void SendHome(Player* p) {
        p->Invoke_OnInstructedToWait();
        p->Invoke_OnInstructedGoToHome();
    }
    // Puts the ball at the footballer's feet and lets it take it (the user's footballer
    // by a touch of "ShortPass/Press").
    void GiveBall(Player* p) {
        PlaceBall(p->Position() + p->transform().forward() * 1.0f);
        SendToChase(p);
        if (p->IsUserControlled()) {
            input->SetButton("ShortPass/Press", true);
            Step(2);
            input->SetButton("ShortPass/Press", false);
        }
        Step(1);
        ASSERT_TRUE(In<ControlBallMainState>(p));
    }
};

TEST_F(BallStates, ComputerChaserRunsDownALooseBallAndTakesControl) {
    Player* p = AddFootballer(home, {0, 0, -20});
    PlaceBall({4, 0, -10});
    Start();
    SendToChase(p);
    ASSERT_TRUE((InSub<ChaseBallMainState, AutomaticChase>(p)));
    ASSERT_TRUE(StepUntil([&] { return In<ControlBallMainState>(p); }, 5.0f));
    EXPECT_TRUE((InSub<ControlBallMainState, AutomaticControl>(p)));
    EXPECT_EQ(ball->CurrentOwner, p);
    EXPECT_EQ(ball->OwnerWithLastTouch, p);
    EXPECT_EQ(home.team->ControllingPlayer, p);
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_FALSE(ball->IsAutoRotatingBall());
    // It carries the ball at its feet toward the opponents' goal.
    Step(30);
    Vec3 feet = p->Position() + p->transform().forward() * (p->Radius() + p->BallContrallableDistance());
    EXPECT_LT(Vec3::Distance(ball->NormalizedPosition(), feet), 1e-3f);
    EXPECT_GT(Vec3::Dot(p->transform().forward(), Vec3(0, 0, 1)), 0.9f);
}

TEST_F(BallStates, ComputerChaserDoesNotTakeABallAboveItsHeight) {
    Player* p = AddFootballer(home, {0, 0, -20});
    Start();
    // Held in the air just ahead, within reach along the ground.
    PlaceBall({0, 2.5f, -19.0f});
    ball->DisablePhysics();
    SendToChase(p);
    StepSeconds(1.0f);
    EXPECT_TRUE((InSub<ChaseBallMainState, AutomaticChase>(p)));
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_LE(Vec3::Distance(p->Position(), ball->NormalizedPosition()), p->BallContrallableDistance() + p->Radius());
}

struct ChasePace {
    const char* name;
    Vec3 chaser;
    Vec3 ball;
    bool sprints;
};

TEST_F(BallStates, ComputerChaserJogsOnlyWhenGoalSideOfTheBall) {
    const std::vector<ChasePace> cases = {
        {"between ball and own goal", {0, 0, -30}, {0, 0, -12}, false},
        {"beyond the ball", {0, 0, -2}, {0, 0, -20}, true},
        {"level with the ball", {15, 0, -12}, {0, 0, -12}, true},
    };
    std::vector<Player*> chasers;
    for (const ChasePace& c : cases) chasers.push_back(AddFootballer(home, c.chaser));
    Start();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        PlaceBall(cases[i].ball);
        SendToChase(chasers[i]);
        Step(1);
        ASSERT_TRUE((InSub<ChaseBallMainState, AutomaticChase>(chasers[i])));
        EXPECT_FLOAT_EQ(Movement(chasers[i])->Speed, cases[i].sprints ? kSprintSpeed : kJogSpeed);
        auto* chase = SubState<ChaseBallMainState, AutomaticChase>(chasers[i]);
        EXPECT_EQ(chase->_isBewteenBallAndTeamGoal, !cases[i].sprints);
        chasers[i]->Invoke_OnInstructedToWait();
    }
}

TEST_F(BallStates, ComputerChaserAimsAheadOfARollingBall) {
    Player* p = AddFootballer(home, {0, 0, -30});
    PlaceBall({10, 0, -20});
    Start();
    ball->KickInDirection({1, 0, 0}, 4.0f);
    SendToChase(p);
    Step(1);
    auto* chase = SubState<ChaseBallMainState, AutomaticChase>(p);
    // Half of its own jogging time to the ball, at the ball's speed, along its path.
    float t = Vec3::Distance(p->Position(), ball->NormalizedPosition()) / kJogSpeed;
    Vec3 expected = ball->Position() + Vec3(1, 0, 0) * (ball->Rigidbody->velocity().magnitude() * t * 0.5f);
    EXPECT_LT(Vec3::Distance(chase->SteeringTarget, expected), 0.15f);
    EXPECT_GT(chase->SteeringTarget.x - ball->Position().x, 3.0f);
}

// Where on the pitch the holder runs matters to float rounding of the ball's carried
// position; the tackle must be on everywhere.
class TackleAnywhere : public BallStates, public ::testing::WithParamInterface<float> {};

TEST_P(TackleAnywhere, ComputerChaserTacklesAnOpponentWhoHasTheBall) {
    const float z = GetParam();
    Player* holder = AddFootballer(away, {0, 0, z}, {0, 0, -1});
    Player* chaser = AddFootballer(home, {2, 0, z - 3});
    Start();
    GiveBall(holder);
    ASSERT_EQ(ball->CurrentOwner, holder);
    SendToChase(chaser);
    Step(1);
    EXPECT_TRUE(In<TackleMainState>(chaser));
}

INSTANTIATE_TEST_SUITE_P(AlongThePitch, TackleAnywhere, ::testing::Values(-3.0f, -10.0f, -20.0f, 30.0f),
                         [](const ::testing::TestParamInfo<float>& param) {
                             return "Z" +
                                    std::to_string(static_cast<int>(param.param < 0 ? -param.param : param.param)) +
                                    (param.param < 0 ? "Home" : "Away");
                         });

TEST_F(BallStates, ComputerChaserDoesNotStealTheBallFromAHolderItCannotTackle) {
    // A chaser close enough to control the ball, with a holder that has it: it tackles and
    // never simply takes the ball over.
    Player* holder = AddFootballer(away, {0, 0, -10}, {0, 0, -1});
    Player* chaser = AddFootballer(home, {0.9f, 0, -11.8f});
    Start();
    GiveBall(holder);
    SendToChase(chaser);
    Step(1);
    EXPECT_TRUE(In<TackleMainState>(chaser));
    EXPECT_FALSE(In<ControlBallMainState>(chaser));
}

// The user's footballer runs to where a pass will reach it, turns to face the ball, takes it
// and stands on it with the stick centred: its movement still points along that run, at the
// speed of that run. A computer chaser coming at it from any side reaches it and tackles
// within a few seconds. Reaches as in the match scene: the ball is carried 1 m beyond the
// body and tackled from within 0.9 m beyond the body.
struct StillHolderApproach {
    const char* name;
    float ahead, across;  // the chaser's start from the holder, along and across its facing
};

class StillHolder : public BallStates, public ::testing::WithParamInterface<StillHolderApproach> {};

TEST_P(StillHolder, ComputerChaserReachesAndTacklesAUserHolderWhoStandsOnTheBall) {
    Player* holder = AddFootballer(home, {0, 0, -10}, {1, 0, 0});
    Player* chaser = AddFootballer(away, {0, 0, 20});
    Start();
    for (Player* p : {holder, chaser}) {
        p->SetBallContrallableDistance(1.0f);
        p->SetBallTacklableDistance(0.9f);
    }
    holder->SetIsUserControlled(true);
    // The pass comes from the side of where the footballer runs to meet it.
    const Vec3 meet = holder->Position() + Vec3(0, 0, 3);
    PlaceBall(meet + Vec3(8, 0, 0));
    holder->Invoke_OnInstructedToWait();
    holder->OnInstructedToReceiveBall.Invoke(3.0f, meet);
    ASSERT_TRUE(StepUntil([&] { return Vec3::Distance(holder->Position(), meet) < 0.2f; }, 3.0f));
    StepSeconds(1.5f);  // turned to the ball
    PlaceBall(holder->Position() + holder->transform().forward() * 1.0f);
    Step(1);
    ASSERT_TRUE((InSub<ControlBallMainState, ManualControl>(holder)));
    const Vec3 stood = holder->Position();
    const Vec3 forward = holder->transform().forward();
    const Vec3 across = Vec3::Cross(Vec3::up(), forward);
    chaser->SetPosition(stood + forward * GetParam().ahead + across * GetParam().across);
    SendToChase(chaser);
    ASSERT_TRUE((InSub<ChaseBallMainState, AutomaticChase>(chaser)));

    bool tackled = false;
    Vec3 tackledAt;
    holder->OnTackled.Add([&] {
        tackled = true;
        tackledAt = holder->Position();
    });
    EXPECT_TRUE(StepUntil([&] { return tackled; }, 5.0f));
    EXPECT_LT(Vec3::Distance(tackledAt, stood), 1e-3f) << "the holder moved";
    EXPECT_TRUE(In<TackleMainState>(chaser));
    // The tackle wins the ball once its animation is over (at most 3 s here, with none).
    EXPECT_TRUE(StepUntil([&] { return ball->CurrentOwner == chaser; }, 3.5f));
}

INSTANTIATE_TEST_SUITE_P(Approaches, StillHolder,
                         ::testing::Values(StillHolderApproach{"FromTheLeft", 0.0f, -6.0f},
                                           StillHolderApproach{"FromBehind", -6.0f, 1.0f},
                                           StillHolderApproach{"FromAheadLeft", 5.0f, -4.0f},
                                           StillHolderApproach{"FromFarBehindLeft", -8.0f, -8.0f}),
                         [](const ::testing::TestParamInfo<StillHolderApproach>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(BallStates, ChaserAsksItsTeamEveryTickOnlyWhileItsSideHasTheBall) {
    Player* p = AddFootballer(home, {0, 0, -20});
    PlaceBall({0, 0, 20});
    Start();
    int asked = 0;
    p->OnChaseBall.Add([&](Player* who) {
        EXPECT_EQ(who, p);
        ++asked;
    });
    SendToChase(p);
    StepSeconds(1.0f);
    EXPECT_EQ(asked, 0);
    p->Invoke_OnTeamGainedPossession();
    StepSeconds(1.0f);
    EXPECT_GE(asked, 9);
    EXPECT_LE(asked, 11);
}

TEST_F(BallStates, ChaseHandsOverToATeamMateWhoGetsNearer) {
    Player* first = AddFootballer(home, {0, 0, -20});
    Player* second = AddFootballer(home, {10, 0, -20});
    PlaceBall({0, 0, -12});
    Start();
    // As the team wires its footballers.
    for (Player* p : {first, second}) {
        p->OnChaseBall.Add<&Team::Invoke_OnPlayerChaseBall>(home.team);
        p->Invoke_OnTeamGainedPossession();
    }
    SendToChase(first);
    SendHome(second);
    StepSeconds(0.3f);
    EXPECT_TRUE(In<ChaseBallMainState>(first));
    EXPECT_TRUE(In<GoToHomeMainState>(second));
    // The ball runs off toward the team-mate.
    PlaceBall({14, 0, -16});
    ASSERT_TRUE(StepUntil([&] { return In<ChaseBallMainState>(second); }, kAiInterval + 2 * kFrame));
    EXPECT_TRUE(In<GoToHomeMainState>(first));
}

// The footballer the user chases with is swapped only for a team-mate clearly nearer the
// ball: nearer by a quarter of its own distance and by more than two metres. Distances are
// to the ball's ground spot; the user's chaser stands still with the stick centred.
struct UserHandOverCase {
    const char* what;
    float user, mate;  // distances from the ball
    bool handsOver;
};

class UserChaseHandOver : public BallStates, public ::testing::WithParamInterface<UserHandOverCase> {};

TEST_P(UserChaseHandOver, OnlyAClearlyNearerTeamMateTakesTheUsersChase) {
    const UserHandOverCase& c = GetParam();
    const Vec3 spot{0, 0, -12};
    Player* user = AddFootballer(home, spot + Vec3{-c.user, 0, 0});
    Player* mate = AddFootballer(home, spot + Vec3{c.mate, 0, 0});
    PlaceBall(spot);
    Start();
    user->SetIsUserControlled(true);
    mate->SetIsUserControlled(true);
    for (Player* p : {user, mate}) {
        p->OnChaseBall.Add<&Team::Invoke_OnPlayerChaseBall>(home.team);
        p->Invoke_OnTeamGainedPossession();
    }
    SendToChase(user);
    SendHome(mate);
    ASSERT_TRUE((InSub<ChaseBallMainState, ManualChase>(user)));
    // Several of the chaser's periodic ticks, each asking the team.
    StepSeconds(3 * kAiInterval + 2 * kFrame);
    EXPECT_EQ((InSub<ChaseBallMainState, ManualChase>(mate)), c.handsOver);
    EXPECT_EQ((InSub<ChaseBallMainState, ManualChase>(user)), !c.handsOver);
}

INSTANTIATE_TEST_SUITE_P(Distances, UserChaseHandOver,
                         ::testing::Values(UserHandOverCase{"a step nearer", 8.3f, 7.5f, false},
                                           UserHandOverCase{"a fifth nearer", 11.0f, 8.8f, false},
                                           UserHandOverCase{"near the ball, under two metres nearer", 6.0f, 4.2f,
                                                            false},
                                           UserHandOverCase{"far off, by a third", 18.0f, 12.0f, true},
                                           UserHandOverCase{"at the ball", 6.5f, 0.8f, true}),
                         [](const ::testing::TestParamInfo<UserHandOverCase>& param) {
                             std::string name;
                             for (const char* ch = param.param.what; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

TEST_F(BallStates, TheComputersChaserHandsOverToAnyNearerTeamMate) {
    // The keep-the-chase margin is the user's only: a computer chaser a step farther goes.
    Player* first = AddFootballer(home, {-8.3f, 0, -12});
    Player* second = AddFootballer(home, {7.5f, 0, -12});
    PlaceBall({0, 0, -12});
    Start();
    for (Player* p : {first, second}) {
        p->OnChaseBall.Add<&Team::Invoke_OnPlayerChaseBall>(home.team);
        p->Invoke_OnTeamGainedPossession();
    }
    SendToChase(first);
    SendHome(second);
    ASSERT_TRUE(StepUntil([&] { return In<ChaseBallMainState>(second); }, kAiInterval + 2 * kFrame));
    EXPECT_TRUE(In<GoToHomeMainState>(first));
}

TEST_F(BallStates, ComputerHolderInRangeShoots) {
    Player* p = AddFootballer(home, {1, 0, 35});
    Start();
    GiveBall(p);
    ASSERT_TRUE(StepUntil([&] { return In<KickBallMainState>(p); }, kAiInterval + 2 * kFrame));
    EXPECT_EQ(p->KickDecision, KickDecisions::Shot);
    // Along the goal line between the posts.
    EXPECT_NEAR(p->Shot.ToPosition().z, kGoalDistance + 0.5f, 1e-3f);
    EXPECT_LE(std::abs(p->Shot.ToPosition().x), 3.66f + 1e-3f);
    EXPECT_GT(p->Shot.KickPower(), 0.0f);
}

// A holder with an opponent right in its face (threatened, and blocked from dribbling on)
// and a free team-mate to its side. Its kicks are too weak to reach the goal, strong
// enough for the short pass.
struct PressedHolder {
    Player* holder;
    Player* mate;
};

class PressedHolderStates : public BallStates {
protected:
    PressedHolder SetUp(float z) {
        PressedHolder s{AddFootballer(home, {0, 0, z}), AddFootballer(home, {6, 0, z - 1})};
        AddFootballer(away, {0, 0, z + 1.6f}, {0, 0, -1});
        Start();
        s.holder->ActualPower = 8.0f;
        SendHome(s.mate);
        GiveBall(s.holder);
        EXPECT_TRUE(s.holder->IsThreatened());
        return s;
    }
};

TEST_F(PressedHolderStates, InShootingRangeItNeverPassesAndShootsOnlyWhenOutOfTries) {
    PressedHolder s = SetUp(34.0f);
    auto* control = SubState<ControlBallMainState, AutomaticControl>(s.holder);
    int tries = control->_maxNumOfTries;
    ASSERT_GE(tries, 5);
    ASSERT_LE(tries, 9);
    // One safe attempt per tick fails (the ball would stop short); no pass meanwhile.
    StepSeconds((tries - 1) * kAiInterval - 0.05f);
    EXPECT_TRUE(In<ControlBallMainState>(s.holder));
    EXPECT_GE(control->_maxNumOfTries, 1);
    EXPECT_TRUE(In<GoToHomeMainState>(s.mate));
    // The tick that uses up the last attempt takes the last-resort shot.
    ASSERT_TRUE(StepUntil([&] { return In<KickBallMainState>(s.holder); }, 2 * kAiInterval + 2 * kFrame));
    EXPECT_EQ(control->_maxNumOfTries, 0);
    EXPECT_EQ(s.holder->KickDecision, KickDecisions::Shot);
    EXPECT_TRUE(In<GoToHomeMainState>(s.mate));
}

TEST_F(PressedHolderStates, OutOfShootingRangeItPassesAtOnce) {
    PressedHolder s = SetUp(0.0f);
    ASSERT_TRUE(StepUntil([&] { return In<KickBallMainState>(s.holder); }, kAiInterval + 2 * kFrame));
    EXPECT_EQ(s.holder->KickDecision, KickDecisions::Pass);
    EXPECT_EQ(s.holder->Pass.Receiver(), s.mate);
    EXPECT_TRUE(In<WaitMainState>(s.mate));
}

TEST_F(BallStates, ComputerHolderKeepsTheBallForItsDrawnTimeThenPasses) {
    Player* p = AddFootballer(home, {0, 0, -20});
    Player* mate = AddFootballer(home, {6, 0, -21});
    Start();
    SendHome(mate);
    int toldToWait = 0;
    mate->OnInstructedToWait.Add([&] { ++toldToWait; });
    GiveBall(p);
    float keep = SubState<ControlBallMainState, AutomaticControl>(p)->_maxPassTime;
    ASSERT_GE(keep, 0.5f - kFrame);
    ASSERT_LE(keep, 5.0f);
    StepSeconds(keep - 0.15f);
    EXPECT_TRUE(In<ControlBallMainState>(p));
    ASSERT_TRUE(StepUntil([&] { return In<KickBallMainState>(p); }, 0.15f + kAiInterval + 2 * kFrame));
    EXPECT_EQ(p->KickDecision, KickDecisions::Pass);
    EXPECT_EQ(p->Pass.Receiver(), mate);
    // The receiver is told to stand still until the ball is played.
    EXPECT_EQ(toldToWait, 1);
    EXPECT_FALSE(In<GoToHomeMainState>(mate));
}

TEST_F(BallStates, ComputerHolderLooksForAPassAtOnceWhenAnOpponentCloses) {
    Player* p = AddFootballer(home, {0, 0, -20});
    Player* mate = AddFootballer(home, {6, 0, -21});
    Player* opponent = AddFootballer(away, {-20, 0, 20}, {0, 0, -1});
    Start();
    SendHome(mate);
    GiveBall(p);
    auto* control = SubState<ControlBallMainState, AutomaticControl>(p);
    opponent->SetPosition(p->Position() + p->transform().forward() * 1.8f + Vec3(0.8f, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return In<KickBallMainState>(p); }, kAiInterval + 2 * kFrame));
    EXPECT_GT(control->_maxPassTime, 0.0f);
    EXPECT_EQ(p->Pass.Receiver(), mate);
}

TEST_F(BallStates, UserChaserRunsTheWayItFacesAndTurnsToTheStick) {
    Player* p = AddFootballer(home, {0, 0, -20}, {-1, 0, 0});
    PlaceBall({0, 0, 20});
    Start();
    p->SetIsUserControlled(true);
    SendToChase(p);
    ASSERT_TRUE((InSub<ChaseBallMainState, ManualChase>(p)));
    input->SetAxis("Horizontal", 1.0f);  // the stick maps to +z on the pitch
    Vec3 start = p->Position();
    StepSeconds(1.0f);
    EXPECT_GT(Vec3::Dot(p->transform().forward(), Vec3(0, 0, 1)), 0.9f);
    EXPECT_GT(Vec3::Distance(p->Position(), start), 1.5f);
    EXPECT_FLOAT_EQ(Movement(p)->Speed, kJogSpeed);
    input->SetButton("Sprint", true);
    Step(1);
    EXPECT_FLOAT_EQ(Movement(p)->Speed, kSprintSpeed);

    // Let go of everything: it stops and stops turning.
    input->SetButton("Sprint", false);
    input->SetAxis("Horizontal", 0.0f);
    Step(1);
    EXPECT_FALSE(Movement(p)->Steer);
    EXPECT_FALSE(Movement(p)->Track);
    Vec3 stopped = p->Position();
    Quat facing = p->Rotation();
    StepSeconds(0.5f);
    EXPECT_LT(Vec3::Distance(p->Position(), stopped), 1e-4f);
    EXPECT_TRUE(p->Rotation() == facing);
}

TEST_F(BallStates, UserChaserHoldingPressRunsAtTheBallAndTakesIt) {
    Player* p = AddFootballer(home, {0, 0, -20}, {1, 0, 0});
    PlaceBall({-5, 0, -14});
    Start();
    p->SetIsUserControlled(true);
    SendToChase(p);
    input->SetButton("ShortPass/Press", true);
    ASSERT_TRUE(StepUntil([&] { return In<ControlBallMainState>(p); }, 5.0f));
    EXPECT_TRUE((InSub<ControlBallMainState, ManualControl>(p)));
    EXPECT_EQ(ball->CurrentOwner, p);
}

TEST_F(BallStates, UserHolderShootsInRange) {
    Player* p = AddFootballer(home, {0, 0, 36});
    Start();
    p->SetIsUserControlled(true);
    GiveBall(p);
    ASSERT_TRUE((InSub<ControlBallMainState, ManualControl>(p)));
    Step(2);
    EXPECT_TRUE(In<ControlBallMainState>(p));
    input->Tap("Shoot");
    Step(1);
    EXPECT_TRUE(In<KickBallMainState>(p));
    EXPECT_EQ(p->KickDecision, KickDecisions::Shot);
    EXPECT_NEAR(p->Shot.ToPosition().z, kGoalDistance + 0.5f, 1e-3f);
}

struct LongPassCase {
    const char* name;
    float horizontal;  // stick
    Vec3 direction;    // expected direction of play
};

TEST_F(BallStates, UserLongPassFollowsTheStickOrElseTheFacing) {
    const std::vector<LongPassCase> cases = {{"stick centred", 0.0f, {1, 0, 0}}, {"stick pushed", 1.0f, {0, 0, 1}}};
    Player* p = AddFootballer(home, {0, 0, -20}, {1, 0, 0});
    Start();
    p->SetIsUserControlled(true);
    for (const LongPassCase& c : cases) {
        SCOPED_TRACE(c.name);
        p->SetRotation(Quat::LookRotation({1, 0, 0}));
        GiveBall(p);
        ASSERT_TRUE((InSub<ControlBallMainState, ManualControl>(p)));
        Step(2);
        Vec3 from = ball->Position();
        input->SetAxis("Horizontal", c.horizontal);
        input->Tap("LongPass");
        Step(1);
        EXPECT_TRUE(In<KickBallMainState>(p));
        EXPECT_EQ(p->KickDecision, KickDecisions::Pass);
        EXPECT_EQ(p->Pass.PassType(), PassTypesEnum::Long);
        EXPECT_EQ(p->Pass.Receiver(), nullptr);
        Vec3 expected = from + c.direction * 30.0f;
        EXPECT_LT(Vec3::Distance(p->Pass.ToPosition(), expected), 1e-3f);
        input->SetAxis("Horizontal", 0.0f);
        p->Invoke_OnInstructedToWait();
        Step(1);
    }
}

}  // namespace
}  // namespace infield_test
