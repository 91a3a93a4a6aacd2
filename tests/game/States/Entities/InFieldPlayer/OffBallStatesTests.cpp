// Play away from the ball and the duel for it: support runs to spots, marking an opponent,
// the tackle and the tackled footballer's time on the ground.

#include <ostream>
#include <string>
#include <vector>

#include "game/States/Entities/InFieldPlayer/OffBallTestScene.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/SteerToThreat.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/WaitAtThreatPosition.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SteerToSupportSpot.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SupportAttackerMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/WaitAtSupportSpot.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield_test {
namespace {

using namespace infield;
using pick_out_threat::SteerToThreat;
using pick_out_threat::WaitAtThreatPosition;
using support_attacker::SteerToSupportSpot;
using support_attacker::WaitAtSupportSpot;

class OffBall : public OffBallScene {
protected:
    ::SupportSpot* AddSpot(const Vec3& position) {
        GameObject& s = scene.CreateGameObject("Spot" + std::to_string(spotCount++));
        s.transform().SetPosition(position);
        return &s.AddComponent<::SupportSpot>();
    }
    static bool FacesBall(const Player* p) {
        Vec3 toBall = (Ball::Instance()->NormalizedPosition() - p->Position()).normalized();
        return Vec3::Dot(p->transform().forward(), toBall) > 0.99f;
    }
    // What the team does with a footballer it sends after the ball, and with the holder.
    static void SendToChase(Player* p) {
        p->Invoke_OnInstructedToWait();
        p->Invoke_OnInstructedGoToHome();
        p->Invoke_OnBecameTheClosestPlayerToBall();
    }
    void GiveBall(Player* p) {
        PlaceBall(p->Position() + p->transform().forward() * (p->Radius() + p->BallContrallableDistance()));
        SendToChase(p);
        Step(1);
        ASSERT_TRUE(In<ControlBallMainState>(p));
    }

    int spotCount = 0;
};

// ---------------------------------------------------------------- support

TEST_F(OffBall, SupporterClaimsItsSpotRunsThereAndWaitsFacingTheBall) {
    Player* supporter = AddFootballer(home, {0, 0, -20});
    Player* holder = AddFootballer(home, {0, 0, -5});
    Player* other = AddFootballer(home, {-10, 0, -20});
    ::SupportSpot* first = AddSpot({5, 0, -15});
    ::SupportSpot* second = AddSpot({-6, 0, -12});
    PlaceBall({0, 0, -3.7f});
    Start();
    supporter->Invoke_OnInstructedToWait();
    supporter->OnGoToSupportSpot.Invoke(holder, first);

    ASSERT_TRUE(In<SupportAttackerMainState>(supporter));
    auto* state = Machine(supporter)->GetState<SupportAttackerMainState>();
    EXPECT_EQ(state->ControllingPlayer(), holder);
    EXPECT_EQ(first->Owner, supporter);
    EXPECT_TRUE(first->IsPickedOut(other));
    EXPECT_FALSE(first->IsPickedOut(supporter)) << "its own claim does not bar it";

    ASSERT_TRUE(StepUntil([&] { return InSub<SupportAttackerMainState, WaitAtSupportSpot>(supporter); }, 5.0f));
    EXPECT_LE(Vec3::Distance(supporter->Position(), first->Position()), 0.1f + kSprintSpeed * kFrame);
    EXPECT_FALSE(Movement(supporter)->Steer);
    StepSeconds(1.5f);
    EXPECT_TRUE(FacesBall(supporter));
    EXPECT_TRUE((InSub<SupportAttackerMainState, WaitAtSupportSpot>(supporter)));

    // A new spot: the old one is free again at once, the run starts with the next ticks.
    supporter->OnGoToSupportSpot.Invoke(holder, second);
    EXPECT_FALSE(first->_isPickedOut);
    EXPECT_EQ(first->Owner, nullptr);
    EXPECT_EQ(second->Owner, supporter);
    EXPECT_TRUE((InSub<SupportAttackerMainState, WaitAtSupportSpot>(supporter)));
    ASSERT_TRUE(StepUntil([&] { return InSub<SupportAttackerMainState, SteerToSupportSpot>(supporter); },
                          2 * kAiInterval + 3 * kFrame));
    ASSERT_TRUE(StepUntil([&] { return InSub<SupportAttackerMainState, WaitAtSupportSpot>(supporter); }, 5.0f));
    EXPECT_LE(Vec3::Distance(supporter->Position(), second->Position()), 0.1f + kSprintSpeed * kFrame);

    // No spot for it any more: home, and the spot is free.
    supporter->OnNoSupportSpotFound.Invoke();
    EXPECT_TRUE(In<GoToHomeMainState>(supporter));
    EXPECT_FALSE(second->_isPickedOut);
    EXPECT_EQ(state->SupportSpot(), nullptr);
}

struct SupportRunCase {
    const char* name;
    Vec3 spot;
    bool sprint;
};

TEST_F(OffBall, SupporterSprintsWhenAPassWouldBeatItToTheSpot) {
    Player* supporter = AddFootballer(home, {0, 0, -20});
    Player* holder = AddFootballer(home, {0, 0, -5});
    const std::vector<SupportRunCase> cases = {
        // 4 m from the ball (a pass takes 0.7 s), 12 m to run (4 s jogging).
        {"spot near the ball", {0, 0, -8}, true},
        // 15 m from the ball (1.9 s), 1 m to run.
        {"spot near the supporter", {0, 0, -19}, false},
    };
    std::vector<::SupportSpot*> spots;
    for (const SupportRunCase& c : cases) spots.push_back(AddSpot(c.spot));
    PlaceBall({0, 0, -4});
    ball->DisablePhysics();  // the ball stays where it is for the whole test
    Start();
    auto* steer = SubState<SupportAttackerMainState, SteerToSupportSpot>(supporter);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        supporter->Invoke_OnInstructedToWait();
        supporter->SetPosition({0, 0, -20});
        supporter->OnGoToSupportSpot.Invoke(holder, spots[i]);
        EXPECT_EQ(steer->IsSprinting(), cases[i].sprint);
        const float speed = cases[i].sprint ? kSprintSpeed : kJogSpeed;
        EXPECT_FLOAT_EQ(steer->SteeringSpeed(), speed);
        EXPECT_EQ(steer->SteeringTarget(), cases[i].spot);
        // The run takes the speed at the next periodic tick.
        ASSERT_TRUE(StepUntil([&] { return Movement(supporter)->Speed == speed; }, kAiInterval + 2 * kFrame));
    }
}

TEST_F(OffBall, SupporterOutsideItsWanderRadiusGoesHomeAtTheNextTick) {
    Player* supporter = AddFootballer(home, {0, 0, -20});
    Player* holder = AddFootballer(home, {0, 0, -5});
    ::SupportSpot* spot = AddSpot({6, 0, -18});
    PlaceBall({0, 0, -3.7f});
    Start();
    supporter->Invoke_OnInstructedToWait();
    supporter->OnGoToSupportSpot.Invoke(holder, spot);
    StepSeconds(0.5f);
    ASSERT_TRUE(In<SupportAttackerMainState>(supporter));
    // The formation moves its home 20 m away: outside its 15 m wander radius.
    home.homes[0]->SetPosition(Vec3(0, 0, -40));
    ASSERT_TRUE(StepUntil([&] { return In<GoToHomeMainState>(supporter); }, kAiInterval + 2 * kFrame));
    EXPECT_FALSE(spot->_isPickedOut);
}

// Each event the supporter hears and where it leads.
TEST_F(OffBall, SupporterFollowsEachInstruction) {
    struct Case {
        const char* name;
        std::function<void(Player*)> raise;
        std::function<bool(Player*)> arrived;
    };
    const std::vector<Case> cases = {
        {"chase", [](Player* p) { p->Invoke_OnBecameTheClosestPlayerToBall(); },
         [](Player* p) { return In<ChaseBallMainState>(p); }},
        {"receive", [](Player* p) { p->OnInstructedToReceiveBall.Invoke(2.0f, Vec3(3, 0, -12)); },
         [](Player* p) { return In<ReceiveBallMainState>(p); }},
        {"team lost the ball", [](Player* p) { p->Invoke_OnTeamLostControl(); },
         [](Player* p) { return In<GoToHomeMainState>(p); }},
        {"no spot", [](Player* p) { p->OnNoSupportSpotFound.Invoke(); },
         [](Player* p) { return In<GoToHomeMainState>(p); }},
        {"wait", [](Player* p) { p->Invoke_OnInstructedToWait(); }, [](Player* p) { return In<WaitMainState>(p); }},
    };
    Player* supporter = AddFootballer(home, {0, 0, -20});
    Player* holder = AddFootballer(home, {0, 0, -5});
    ::SupportSpot* spot = AddSpot({4, 0, -14});
    PlaceBall({0, 0, -3.7f});
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        supporter->Invoke_OnInstructedToWait();
        supporter->OnGoToSupportSpot.Invoke(holder, spot);
        ASSERT_TRUE(In<SupportAttackerMainState>(supporter));
        c.raise(supporter);
        EXPECT_TRUE(c.arrived(supporter));
        EXPECT_FALSE(spot->_isPickedOut);
    }
}

// ---------------------------------------------------------------- marking

struct MarkCase {
    const char* name;
    Vec3 threat;
    Vec3 ball;
    // Where the marker should stand: from the threat toward this point...
    Vec3 toward;
    // ...this far off it.
    float distance;
};

TEST_F(OffBall, MarkerStandsOffItsThreatByLessTheFartherUpThePitchTheBallIs) {
    // Home defends the goal at z = -50; the tracking distance is 1 m and both bodies 0.3 m.
    const Vec3 goal(0, 0, -kGoalDistance);
    const std::vector<MarkCase> cases = {
        {"ball on the own goal line: full distance, goal side", {0, 0, -40}, {6, 0, -50}, goal, 1.0f + 0.6f},
        {"ball 90 m up the pitch: just the bodies", {0, 0, -30}, {0, 0, 40}, goal, 0.6f},
        {"ball 40 m up, threat goal-side of it", {2, 0, -30}, {0, 0, -10}, goal, 1.0f * (1 - 40.0f / 90) + 0.6f},
        {"threat up-field of the ball: cut the pass",
         {4, 0, -25},
         {0, 0, -30},
         {0, 0, -30},
         1.0f * (1 - 20.0f / 90) + 0.6f},
    };
    Player* marker = AddFootballer(home, {3, 0, -35});
    Player* threat = AddFootballer(away, {0, 0, -30});
    Player* other = AddFootballer(home, {-10, 0, -35});
    Start();
    auto* steer = SubState<PickOutThreatMainState, SteerToThreat>(marker);
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        marker->Invoke_OnInstructedToWait();
        threat->Invoke_OnInstructedToWait();
        threat->SetPosition(c.threat);
        PlaceBall(c.ball);
        marker->OnTrackThreat.Invoke(threat);
        ASSERT_TRUE(In<PickOutThreatMainState>(marker));
        EXPECT_EQ(threat->SupportSpot->Owner, marker);
        EXPECT_TRUE(threat->IsPickedOut(other));
        const Vec3 expected = c.threat + (c.toward - c.threat).normalized() * c.distance;
        EXPECT_LT(Vec3::Distance(steer->SteeringTarget(), expected), 1e-4f);
        auto* wait = SubState<PickOutThreatMainState, WaitAtThreatPosition>(marker);
        EXPECT_EQ(wait->SteeringTarget(), steer->SteeringTarget());
    }
    // It gets there and stays, watching the ball.
    ASSERT_TRUE(StepUntil([&] { return InSub<PickOutThreatMainState, WaitAtThreatPosition>(marker); }, 6.0f));
    StepSeconds(1.0f);
    EXPECT_TRUE(In<PickOutThreatMainState>(marker));
    EXPECT_TRUE(FacesBall(marker));

    // Its team wins the ball: home, and the opponent is free to be marked by others.
    marker->Invoke_OnTeamGainedPossession();
    EXPECT_TRUE(In<GoToHomeMainState>(marker));
    EXPECT_FALSE(threat->SupportSpot->_isPickedOut);
    EXPECT_EQ(Machine(marker)->GetState<PickOutThreatMainState>()->Threat(), nullptr);
}

TEST_F(OffBall, MarkerLeavesOnTheEventsItHearsAndWhenOutsideItsArea) {
    Player* marker = AddFootballer(home, {3, 0, -35});
    Player* threat = AddFootballer(away, {0, 0, -30});
    PlaceBall({0, 0, -10});
    Start();
    auto mark = [&] {
        marker->Invoke_OnInstructedToWait();
        marker->OnTrackThreat.Invoke(threat);
        ASSERT_TRUE(In<PickOutThreatMainState>(marker));
    };
    mark();
    marker->Invoke_OnBecameTheClosestPlayerToBall();
    EXPECT_TRUE(In<ChaseBallMainState>(marker));
    mark();
    marker->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>(marker));
    EXPECT_FALSE(threat->SupportSpot->_isPickedOut);

    mark();
    home.homes[0]->SetPosition(Vec3(3, 0, -10));  // 25 m away from where it stands
    ASSERT_TRUE(StepUntil([&] { return In<GoToHomeMainState>(marker); }, kAiInterval + 2 * kFrame));
    EXPECT_FALSE(threat->SupportSpot->_isPickedOut);
}

// ---------------------------------------------------------------- tackling

class Tackling : public OffBall {
protected:
    // The away footballer slides in at the home footballer dribbling up the pitch.
    void Build(bool withModels, const Vec3& tacklerAt) {
        holder = AddFootballer(home, {0, 0, 0});
        tackler = AddFootballer(away, tacklerAt, {0, 0, -1});
        if (withModels) {
            AddModel(holder);
            AddModel(tackler);
        }
        health = AddWidget(holder->_playerHealthInfoWidget, "HealthBar");
        Start();
        tackler->OnControlBall.Add([this](Player* p) {
            EXPECT_EQ(p, tackler);
            ++controlReports;
        });
        GiveBall(holder);
        SendToChase(tackler);
        Step(1);
        ASSERT_TRUE(In<TackleMainState>(tackler));
    }

    Player* holder = nullptr;
    Player* tackler = nullptr;
    GameObject* health = nullptr;
    int controlReports = 0;
};

TEST_F(Tackling, TacklerWinsTheBallOnceItsAnimationIsOverAndTheTackledOneGetsUp) {
    Build(true, {2, 0, 3});
    // The holder goes down at once.
    EXPECT_TRUE(In<TackledMainState>(holder));
    EXPECT_EQ(ball->OwnerWithLastTouch, tackler);
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_TRUE(health->activeSelf());
    EXPECT_FALSE(holder->IsPlayerReadyToPlay());
    EXPECT_FALSE(tackler->IsPlayerReadyToPlay());

    // The tackler slides its 3 m and takes the ball 0.1 s after the recovery clip ends.
    float t = 0.0f, recoverLeft = -1.0f, slideEnd = -1.0f, fillAtHalf = -1.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            t += kFrame;
            if (slideEnd < 0 && !Movement(tackler)->Steer) slideEnd = t;
            if (OnLayer(tackler, 0, "TackleRecover")) recoverLeft = t + kFrame;
            if (fillAtHalf < 0 && t >= 1.5f) fillAtHalf = holder->_playerHealthInfoWidget.FillAmount();
            return In<ControlBallMainState>(tackler);
        },
        3.0f));
    EXPECT_GT(slideEnd, 0.0f);
    EXPECT_GT(recoverLeft, slideEnd) << "the recovery clip plays after the slide";
    EXPECT_NEAR(t - recoverLeft, 0.1f, 2 * kFrame);
    EXPECT_LT(t, TackleMainState::kMaxTackleAnimationTime) << "the clip, not the time-out";
    EXPECT_EQ(controlReports, 2) << "once by the tackle, once on taking control";
    EXPECT_EQ(ball->CurrentOwner, tackler);
    EXPECT_EQ(away.team->ControllingPlayer, tackler);

    // The tackled footballer lies 3 s under a draining bar, then gets up and goes home.
    ASSERT_TRUE(StepUntil(
        [&] {
            t += kFrame;
            if (fillAtHalf < 0 && t >= 1.5f) fillAtHalf = holder->_playerHealthInfoWidget.FillAmount();
            return In<GoToHomeMainState>(holder);
        },
        6.0f));
    EXPECT_NEAR(fillAtHalf, 0.5f, 0.02f);
    EXPECT_GT(t, 3.5f) << "down for 3 s, then the get-up clip";
    EXPECT_LT(t, 3.0f + TackledMainState::kMaxGetUpTime) << "the clip, not the time-out";
    EXPECT_FALSE(health->activeSelf());
    EXPECT_TRUE(holder->IsPlayerReadyToPlay());
}

TEST_F(Tackling, WithoutAnimationsTheTackleAndTheGetUpStillEnd) {
    Build(false, {2, 0, 3});
    ASSERT_TRUE(In<TackledMainState>(holder));
    float t = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            t += kFrame;
            return In<ControlBallMainState>(tackler);
        },
        4.0f));
    EXPECT_NEAR(t, TackleMainState::kMaxTackleAnimationTime + 0.1f, 3 * kFrame);
    const Vec3 start = Machine(tackler)->GetState<TackleMainState>()->_playerStartPosition;
    EXPECT_NEAR(Vec3::Distance(tackler->Position(), start), 3.0f, kSprintSpeed * kFrame + 1e-3f);
    ASSERT_TRUE(StepUntil(
        [&] {
            t += kFrame;
            return In<GoToHomeMainState>(holder);
        },
        4.0f));
    EXPECT_NEAR(t, 3.0f + TackledMainState::kMaxGetUpTime, 3 * kFrame);
}

TEST_F(Tackling, TacklerStoppedShortOfItsSlideTakesTheBallWhenItsAnimationEnds) {
    // Straight at the holder, into a barrier at chest height across its path: the slide
    // ends against it, short of 3 m, with the ball carried under it at the tackler's feet.
    GameObject& barrier = scene.CreateGameObject("Barrier");
    barrier.transform().SetPosition(Vec3(0, 1.2f, 1.6f));
    barrier.AddComponent<engine::BoxCollider>().size = Vec3(4, 1.6f, 0.1f);
    Build(true, {0, 0, 3.2f});
    float t = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            t += kFrame;
            return In<ControlBallMainState>(tackler);
        },
        3.0f));
    auto* state = Machine(tackler)->GetState<TackleMainState>();
    EXPECT_FALSE(state->_hasReachedTarget);
    EXPECT_LT(Vec3::Distance(tackler->Position(), state->_playerStartPosition), 3.0f);
    // The slide clip ran to its end (1 s) instead of being cut short.
    EXPECT_GT(t, 1.0f + 0.8f * 0.85f);
    EXPECT_LT(t, TackleMainState::kMaxTackleAnimationTime);
}

// ---------------------------------------------------------------- one ball, one holder

int Controllers(const std::vector<Player*>& players) {
    int n = 0;
    for (const Player* p : players) n += p->InFieldPlayerFSM->IsCurrentState<ControlBallMainState>() ? 1 : 0;
    return n;
}

struct PickUp {
    const char* name;
    bool tacklersMate;  // who picks the loose ball up during the slide
};
void PrintTo(const PickUp& c, std::ostream* os) { *os << c.name; }

class BallPickedUpDuringTheSlide : public Tackling, public ::testing::WithParamInterface<PickUp> {};

// While the tackler slides, the ball is loose at its feet; another footballer who comes by
// picks it up. When the tackle is over only one of them has the ball.
TEST_P(BallPickedUpDuringTheSlide, LeavesOneFootballerWithTheBall) {
    const PickUp& c = GetParam();
    // It stands still once it has the ball: the user's footballer without input.
    Player* picker = AddFootballer(c.tacklersMate ? away : home, {-3, 0, 0}, {1, 0, 0});
    picker->SetIsUserControlled(true);
    Build(true, {2, 0, 3});
    std::vector<Player*> everyone = {holder, tackler, picker};
    ASSERT_TRUE(StepUntil([&] { return !Movement(tackler)->Steer; }, 2.0f)) << "the slide ends";
    ASSERT_TRUE(In<TackleMainState>(tackler));
    ASSERT_EQ(ball->CurrentOwner, nullptr) << "the ball is loose at the tackler's feet";

    picker->SetPosition(ball->NormalizedPosition() - Vec3(picker->Radius() + 0.5f, 0, 0));
    Machine(picker)->ChangeState<ControlBallMainState>();
    ASSERT_EQ(ball->CurrentOwner, picker);
    ASSERT_TRUE(StepUntil(
        [&] {
            EXPECT_LE(Controllers(everyone), 1);
            if (In<TackleMainState>(tackler)) {
                // Until the tackle is over the ball is the picker's to carry.
                const Vec3 feet = picker->Position() + picker->transform().forward() *
                                                           (picker->Radius() + picker->BallContrallableDistance());
                EXPECT_LT(Vec3::Distance(ball->NormalizedPosition(), feet), 1e-3f);
            }
            return !In<TackleMainState>(tackler);
        },
        3.0f));
    Step(2);
    EXPECT_EQ(Controllers(everyone), 1);
    if (c.tacklersMate) {
        EXPECT_TRUE(In<ControlBallMainState>(picker)) << "a team-mate keeps what it picked up";
        EXPECT_TRUE(In<GoToHomeMainState>(tackler));
        EXPECT_EQ(ball->CurrentOwner, picker);
    } else {
        EXPECT_TRUE(In<TackledMainState>(picker)) << "an opponent loses it to the tackle";
        EXPECT_TRUE(In<ControlBallMainState>(tackler));
        EXPECT_EQ(ball->CurrentOwner, tackler);
        EXPECT_EQ(away.team->ControllingPlayer, tackler);
        EXPECT_EQ(home.team->ControllingPlayer, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BallPickedUpDuringTheSlide,
                         ::testing::Values(PickUp{"ByTheTackledFootballersTeamMate", false},
                                           PickUp{"ByTheTacklersTeamMate", true}),
                         [](const ::testing::TestParamInfo<PickUp>& p) { return std::string(p.param.name); });

struct GetAway {
    const char* name;
    bool pickedUp;  // an opponent of the tackler carries it off, or it rolls away loose
};
void PrintTo(const GetAway& c, std::ostream* os) { *os << c.name; }

class BallOutOfReachWhenTheTackleIsOver : public Tackling, public ::testing::WithParamInterface<GetAway> {};

// The ball gets away from the slide: when the tackle is over the ball is 8 m off. The
// tackle misses; the ball is not pulled to the tackler.
TEST_P(BallOutOfReachWhenTheTackleIsOver, TheTackleMissesAndTheBallStaysWhereItIs) {
    const GetAway& c = GetParam();
    Player* picker = AddFootballer(home, {-12, 0, 0}, {1, 0, 0});
    picker->SetIsUserControlled(true);  // stands still with the ball
    Build(true, {2, 0, 3});
    ASSERT_TRUE(StepUntil([&] { return !Movement(tackler)->Steer; }, 2.0f)) << "the slide ends";
    ASSERT_TRUE(In<TackleMainState>(tackler));
    const Vec3 offTo = tackler->Position() + Vec3(-8, 0, 0);
    if (c.pickedUp) {
        picker->SetPosition(offTo - Vec3(picker->Radius() + picker->BallContrallableDistance(), 0, 0));
        PlaceBall(offTo);
        Machine(picker)->ChangeState<ControlBallMainState>();
        ASSERT_EQ(ball->CurrentOwner, picker);
    } else {
        PlaceBall(offTo);
    }
    const Vec3 ballBefore = ball->NormalizedPosition();
    ASSERT_TRUE(StepUntil([&] { return !In<TackleMainState>(tackler); }, 3.0f));
    Step(2);
    EXPECT_TRUE(In<GoToHomeMainState>(tackler));
    EXPECT_FALSE(Machine(tackler)->GetState<TackleMainState>()->_isTackleSuccessful);
    EXPECT_LT(Vec3::Distance(ball->NormalizedPosition(), ballBefore), 0.01f) << "the ball was not pulled";
    EXPECT_EQ(controlReports, 0);
    if (c.pickedUp) {
        EXPECT_TRUE(In<ControlBallMainState>(picker)) << "out of reach, it keeps the ball";
        EXPECT_EQ(ball->CurrentOwner, picker);
    } else {
        EXPECT_EQ(ball->CurrentOwner, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BallOutOfReachWhenTheTackleIsOver,
                         ::testing::Values(GetAway{"Loose", false}, GetAway{"CarriedOffByAnOpponent", true}),
                         [](const ::testing::TestParamInfo<GetAway>& p) { return std::string(p.param.name); });

// A pass arrives at its receiver's feet just as an opponent slides in: the receiver, still
// receiving, goes down like any tackled footballer, and the tackler takes the ball.
TEST_F(Tackling, AReceiverTackledAsTheBallArrivesGoesDown) {
    Player* receiver = AddFootballer(home, {0, 0, 0});
    Player* slider = AddFootballer(away, {2, 0, 3}, {0, 0, -1});
    AddModel(receiver);
    AddModel(slider);
    GameObject* bar = AddWidget(receiver->_playerHealthInfoWidget, "ReceiverHealthBar");
    Start();
    receiver->Invoke_OnInstructedToWait();
    receiver->OnInstructedToReceiveBall.Invoke(1.0f, receiver->Position());
    ASSERT_TRUE(In<ReceiveBallMainState>(receiver));
    ASSERT_EQ(ball->CurrentOwner, receiver);
    PlaceBall(receiver->Position() + Vec3(0, 0, 1.6f));  // just short of its reach

    Machine(slider)->ChangeState<TackleMainState>();
    EXPECT_TRUE(In<TackledMainState>(receiver));
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_EQ(home.team->ReceivingPlayer, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] {
            EXPECT_LE(Controllers({receiver, slider}), 1);
            return !In<TackleMainState>(slider);
        },
        3.5f));
    EXPECT_TRUE(In<ControlBallMainState>(slider));
    EXPECT_TRUE(In<TackledMainState>(receiver)) << "still down";
}

class ChaserBesideATeamMate : public OffBall, public ::testing::WithParamInterface<bool> {};

// A footballer sent after the ball finds it at a team-mate's feet, within tackling reach:
// it leaves the ball to its team-mate. An opponent in its place tackles.
TEST_P(ChaserBesideATeamMate, NeverTacklesItsTeamMate) {
    const bool userControlled = GetParam();
    Player* dribbler = AddFootballer(home, {0, 0, 0});
    Player* mate = AddFootballer(home, {1.5f, 0, 2.0f}, {-1, 0, 0});
    Player* opponent = AddFootballer(away, {-1.5f, 0, 2.0f}, {1, 0, 0});
    mate->SetIsUserControlled(userControlled);
    opponent->SetIsUserControlled(userControlled);
    // The user's chaser runs at the ball by itself while the press button is held.
    input->script = [](engine::ScriptedInput& in) { in.SetButton("ShortPass/Press", true); };
    Start();
    int tackled = 0;
    dribbler->OnTackled.Add([&] { ++tackled; });
    GiveBall(dribbler);
    dribbler->SetIsUserControlled(true);  // keeps still with the ball
    Machine(dribbler)->ChangeState<ControlBallMainState>();

    SendToChase(mate);
    Step(30);
    EXPECT_EQ(tackled, 0);
    EXPECT_FALSE(In<TackleMainState>(mate));
    EXPECT_FALSE(In<ControlBallMainState>(mate));
    EXPECT_TRUE(In<ControlBallMainState>(dribbler));
    EXPECT_EQ(ball->CurrentOwner, dribbler);

    SendToChase(opponent);
    ASSERT_TRUE(StepUntil([&] { return In<TackleMainState>(opponent); }, 1.0f));
    EXPECT_EQ(tackled, 1);
}

INSTANTIATE_TEST_SUITE_P(AutomaticAndManual, ChaserBesideATeamMate, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "Manual" : "Automatic");
                         });

TEST_F(OffBall, TakingControlOfTheBallTakesItOverFromItsHolderOrItsReceiver) {
    Player* dribbler = AddFootballer(home, {0, 0, 0});
    Player* receiver = AddFootballer(home, {-10, 0, 5});
    Player* interceptor = AddFootballer(away, {1.5f, 0, 1.3f}, {-1, 0, 0});
    Start();
    GiveBall(dribbler);

    // An opponent by the ball takes control of it: the dribbler lets it go.
    Machine(interceptor)->ChangeState<ControlBallMainState>();
    EXPECT_TRUE(In<ControlBallMainState>(interceptor));
    EXPECT_TRUE(In<GoToHomeMainState>(dribbler));
    EXPECT_EQ(ball->CurrentOwner, interceptor);
    EXPECT_EQ(away.team->ControllingPlayer, interceptor);
    EXPECT_EQ(home.team->ControllingPlayer, nullptr);
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    Step(1);
    EXPECT_EQ(Controllers({dribbler, receiver, interceptor}), 1);

    // A pass is on its way to a receiver, who has the ball to itself; the dribbler (back in
    // control) takes it first: the receiver stops receiving.
    interceptor->Invoke_OnInstructedToWait();
    receiver->Invoke_OnInstructedToWait();
    PlaceBall(dribbler->Position() + dribbler->transform().forward() * 1.2f);
    receiver->OnInstructedToReceiveBall.Invoke(3.0f, Vec3(-8, 0, 5));
    ASSERT_TRUE(In<ReceiveBallMainState>(receiver));
    ASSERT_EQ(ball->CurrentOwner, receiver);
    Machine(dribbler)->ChangeState<ControlBallMainState>();
    EXPECT_TRUE(In<GoToHomeMainState>(receiver));
    EXPECT_EQ(ball->CurrentOwner, dribbler);
    EXPECT_EQ(home.team->ReceivingPlayer, nullptr);
}

}  // namespace
}  // namespace infield_test
