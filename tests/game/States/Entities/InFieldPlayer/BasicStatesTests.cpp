// The outfield machine's roster and its states away from the ball: the start-up state,
// waiting for instructions and going home.

#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "game/States/Entities/InFieldPlayer/InFieldTestScene.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/SteerToHome.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/WaitAtHome.h"
#include "game/States/Entities/InFieldPlayer/InitMainState/InitMainState.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SupportAttackerMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SupportCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeKickOffMainState/TakeKickOffMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield_test {
namespace {

using namespace infield;
using go_to_home::SteerToHome;
using go_to_home::WaitAtHome;

// gtest builds a new fixture object for each test, so footballers, ball and markers never carry
// over. Within a test, footballers have to be added before Start, because Start finishes the scene
// and hands out team values by walking the players each side holds at that moment.
class BasicStates : public InFieldScene {};

TEST_F(BasicStates, MachineRegistersEverySixteenStatesInOrderAndStartsInInit) {
    Player* p = AddFootballer(home, {0, 0, -10});
    Start();
    std::vector<std::string> names;
    // typeid on the dereferenced state gives its runtime type, so the list holds concrete class
    // names and not the common base's.
    for (const auto& e : Machine(p)->States().entries()) names.push_back(engine::UnqualifiedTypeName(typeid(*e.state)));
    // The whole vector is compared, so adding, removing, renaming or reordering a state fails
    // here. The expected order is alphabetical.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "ChaseBallMainState", "ControlBallMainState", "DefendCornerKickMainState", "GoToHomeMainState",
                  "InitMainState", "KickBallMainState", "PickOutThreatMainState", "ReceiveBallMainState",
                  "SupportAttackerMainState", "SupportCornerKickMainState", "TackleMainState", "TackledMainState",
                  "TakeCornerKickMainState", "TakeKickOffMainState", "TakeThrowInMainState", "WaitMainState"}));
    // Start has already run one frame, so this also shows that the machine does not leave its
    // first state by itself.
    EXPECT_TRUE(In<InitMainState>(p));
    EXPECT_EQ(Machine(p)->CurrentState()->StateName(), "InitMainState");
}

TEST_F(BasicStates, InitDerivesTheMatchValuesOnceAndOnlyTheWaitInstructionMovesOn) {
    Player* p = AddFootballer(home, {0, 0, -10});
    // The mate is only needed as the argument of the support-spot event below.
    Player* mate = AddFootballer(home, {5, 0, -10});
    Start();
    // Sprint = (team speed - jog) x rating + jog; the movement gets it as its top speed.
    EXPECT_FLOAT_EQ(p->ActualSprintSpeed, kSprintSpeed);
    // With the scene's numbers the formula gives (6 - 3) x 1 + 3 = 6, which is kSprintSpeed.
    EXPECT_FLOAT_EQ(Movement(p)->Speed, kSprintSpeed);
    EXPECT_FLOAT_EQ(Movement(p)->RotationSpeed, p->ActualRotationSpeed);

    // Instructions other than the wait are not heard yet.
    p->Invoke_OnInstructedGoToHome();
    p->Invoke_OnBecameTheClosestPlayerToBall();
    p->Invoke_OnInstructedToTakeKickOff();
    p->OnGoToSupportSpot.Invoke(mate, mate->SupportSpot);
    p->OnInstructedToReceiveBall.Invoke(1.0f, Vec3(0, 0, 0));
    // Three frames also catch a reaction that would come in a later update and not inside the call
    // itself.
    Step(3);
    EXPECT_TRUE(In<InitMainState>(p));

    p->Invoke_OnInstructedToWait();
    // No frame is stepped in between: the change of state has to be complete when the call
    // returns.
    EXPECT_TRUE(In<WaitMainState>(p));
    // Leaving the start-up state unsubscribed it: a second wait is heard by the wait state
    // only, and the values are not derived again.
    p->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>(p));
    EXPECT_FLOAT_EQ(p->ActualSprintSpeed, kSprintSpeed);
}

// The footballer looks along +x and not towards the ball, so that turning to follow it would
// change the rotation.
TEST_F(BasicStates, WaitingFootballerNeitherMovesNorTurnsWhenTheBallPasses) {
    Player* p = AddFootballer(home, {0, 0, -10}, {1, 0, 0});
    Start();
    p->Invoke_OnInstructedToWait();
    // Position and rotation are taken after the wait instruction, so only what happens during the
    // wait is measured.
    Vec3 position = p->Position();
    Quat rotation = p->Rotation();
    PlaceBall({-3, 0, -8});
    // The line from (-3, 0, -8) to (3, 0, -12) has its midpoint at (0, 0, -10), the footballer's
    // own spot, so the ball is sent as close as it can be.
    ball->KickToPoint({3, 0, -12}, 6.0f);
    StepSeconds(1.5f);
    EXPECT_LT(Vec3::Distance(p->Position(), position), 1e-4f);
    EXPECT_TRUE(p->Rotation() == rotation);
    EXPECT_FALSE(Movement(p)->Steer);
    EXPECT_FALSE(Movement(p)->Track);
    EXPECT_TRUE(In<WaitMainState>(p));
}

// Every instruction the waiting footballer hears, and the state it leads to.
struct WaitInstruction {
    // Goes into SCOPED_TRACE, so that a failure inside the loop tells which instruction it belongs
    // to.
    const char* name;
    // All cases share one signature; each lambda uses the players it needs and leaves the others
    // unnamed.
    std::function<void(Player* p, Player* mate, Player* opponent)> raise;
    // A predicate and not a state type, because In needs its type at compile time and one case
    // accepts two answers.
    std::function<bool(Player* p)> arrived;
};

// Each case gets its own footballer, since following an instruction takes him out of the waiting
// state.
TEST_F(BasicStates, WaitingFootballerFollowsEachInstruction) {
    const std::vector<WaitInstruction> cases = {
        {"go home", [](Player* p, Player*, Player*) { p->Invoke_OnInstructedGoToHome(); },
         [](Player* p) { return In<GoToHomeMainState>(p); }},
        {"defend corner", [](Player* p, Player*, Player*) { p->Invoke_OnInstructedToDefendCornerKick(); },
         [](Player* p) { return In<DefendCornerKickMainState>(p); }},
        {"support corner", [](Player* p, Player*, Player*) { p->Invoke_OnInstructedToSupportCornerKick(); },
         [](Player* p) { return In<SupportCornerKickMainState>(p); }},
        {"take corner", [](Player* p, Player*, Player*) { p->Invoke_OnInstructedToTakeCornerKick(); },
         [](Player* p) { return In<TakeCornerKickMainState>(p); }},
        {"take throw-in", [](Player* p, Player*, Player*) { p->Invoke_OnInstructedToTakeThrowIn(); },
         [](Player* p) { return In<TakeThrowInMainState>(p); }},
        // The kick-off is played on entry, and the taker goes home at once.
        {"take kick-off", [](Player* p, Player*, Player*) { p->Invoke_OnInstructedToTakeKickOff(); },
         [](Player* p) { return In<TakeKickOffMainState>(p) || Machine(p)->IsPreviousState<TakeKickOffMainState>(); }},
        {"receive", [](Player* p, Player*, Player*) { p->OnInstructedToReceiveBall.Invoke(2.0f, Vec3(4, 0, -6)); },
         [](Player* p) { return In<ReceiveBallMainState>(p); }},
        {"support", [](Player* p, Player* mate, Player*) { p->OnGoToSupportSpot.Invoke(mate, mate->SupportSpot); },
         [](Player* p) { return In<SupportAttackerMainState>(p); }},
        {"track threat", [](Player* p, Player*, Player* opponent) { p->OnTrackThreat.Invoke(opponent); },
         [](Player* p) { return In<PickOutThreatMainState>(p); }},
    };
    std::vector<Player*> players;
    // The row is 4 m apart at z = -20: index 0 stands at x = -14 and index 8, the last of the nine
    // cases, at x = 18.
    for (std::size_t i = 0; i < cases.size(); ++i)
        players.push_back(AddFootballer(home, {static_cast<float>(i) * 4.0f - 14.0f, 0, -20}));
    Player* mate = AddFootballer(home, {0, 0, -5});
    Player* opponent = AddFootballer(away, {0, 0, 5});
    PlaceBall({0, 0, 0});
    Start();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        Player* p = players[i];
        p->Invoke_OnInstructedToWait();
        // An assertion and not an expectation: if the footballer is not waiting, the instruction
        // raised next would prove nothing about the waiting state.
        ASSERT_TRUE(In<WaitMainState>(p));
        cases[i].raise(p, mate, opponent);
        // Checked without stepping, so the instruction must take effect inside the call. A failure
        // here does not stop the remaining cases.
        EXPECT_TRUE(cases[i].arrived(p));
    }
}

TEST_F(BasicStates, GoingHomeWalksToTheSpotThenStandsFacingTheBall) {
    // The spot lies 6 m to the side, which takes about 2 s at the 3 m/s jog and fits the 5 s
    // allowed below.
    Vec3 spot(6, 0, -14);
    Player* p = AddFootballer(home, {0, 0, -14}, {0, 0, 1}, &spot);
    PlaceBall({0, 0, 10});
    Start();
    // The start-up state hears nothing but the wait, so the way to any other state leads through
    // WaitMainState first.
    p->Invoke_OnInstructedToWait();
    p->Invoke_OnInstructedGoToHome();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    ASSERT_TRUE((InSub<GoToHomeMainState, SteerToHome>(p)));
    // The start-up state left the movement at sprint speed, 6 m/s, so going home has to lower it
    // to the jog.
    EXPECT_FLOAT_EQ(Movement(p)->Speed, kJogSpeed);
    EXPECT_TRUE(Movement(p)->Steer);

    ASSERT_TRUE(StepUntil([&] { return InSub<GoToHomeMainState, WaitAtHome>(p); }, 5.0f));
    // The margin is 0.1 m plus the distance covered in one frame of jogging.
    EXPECT_LE(Vec3::Distance(p->Position(), spot), 0.1f + kJogSpeed * kFrame);
    // At home steering stops but tracking goes on, unlike in WaitMainState, where both are off.
    EXPECT_FALSE(Movement(p)->Steer);
    EXPECT_TRUE(Movement(p)->Track);
    // Standing there it turns to the ball (straight up the pitch from here).
    StepSeconds(2.0f);
    Vec3 toBall = (ball->NormalizedPosition() - p->Position()).normalized();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.99 allows
    // about 8 degrees.
    EXPECT_GT(Vec3::Dot(p->transform().forward(), toBall), 0.99f);
    // Measured again after two seconds of standing, so that turning to the ball may not carry him
    // off the spot.
    EXPECT_LE(Vec3::Distance(p->Position(), spot), 0.15f);
}

TEST_F(BasicStates, GoingHomeFromTheSpotItselfStandsAtOnce) {
    // Without a home spot argument the marker is put at the footballer's own position, so there is
    // no distance to walk.
    Player* p = AddFootballer(home, {2, 0, -14});
    PlaceBall({0, 0, 10});
    Start();
    p->Invoke_OnInstructedToWait();
    p->Invoke_OnInstructedGoToHome();
    ASSERT_TRUE((InSub<GoToHomeMainState, SteerToHome>(p)));
    // Entry still goes through SteerToHome; one frame is enough to find the spot reached and move
    // on.
    Step(1);
    EXPECT_TRUE((InSub<GoToHomeMainState, WaitAtHome>(p)));
}

TEST_F(BasicStates, WithSpeedRatingZeroTheFootballerFollowsAMovedSpotAtTheNextTick) {
    Player* p = AddFootballer(home, {2, 0, -14});
    PlaceBall({0, 0, 10});
    Start();
    // Set after Start, which hands out the team values, and before going home, so the rating is in
    // place when the wait is drawn.
    p->_speed = 0.0f;  // the wait before following is a random fraction of this rating
    p->Invoke_OnInstructedToWait();
    p->Invoke_OnInstructedGoToHome();
    Step(1);
    ASSERT_TRUE((InSub<GoToHomeMainState, WaitAtHome>(p)));
    // Index 0 is this footballer's marker, as homes is filled in the same order as players.
    home.homes[0]->SetPosition(Vec3(2, 0, -10));
    // The frame notices, the next periodic tick walks.
    ASSERT_TRUE(StepUntil([&] { return InSub<GoToHomeMainState, SteerToHome>(p); }, kAiInterval + 3 * kFrame));
    // The new spot is 4 m away, about 1.3 s of jogging.
    ASSERT_TRUE(StepUntil([&] { return InSub<GoToHomeMainState, WaitAtHome>(p); }, 3.0f));
    EXPECT_LE(Vec3::Distance(p->Position(), Vec3(2, 0, -10)), 0.15f);
}

TEST_F(BasicStates, FootballerWaitsItsDrawnTimeBeforeFollowingAMovedSpot) {
    Player* p = AddFootballer(home, {2, 0, -14});
    PlaceBall({0, 0, 10});
    Start();
    p->_speed = 4.0f;  // the wait is a random fraction of this rating, in seconds
    p->Invoke_OnInstructedToWait();
    p->Invoke_OnInstructedGoToHome();
    Step(1);
    ASSERT_TRUE((InSub<GoToHomeMainState, WaitAtHome>(p)));
    // Read before the marker moves, while the value is still the full drawn wait and has not begun
    // to count down.
    float wait = SubState<GoToHomeMainState, WaitAtHome>(p)->_randomWaitTime;
    ASSERT_GE(wait, 0.0f);
    ASSERT_LE(wait, 4.0f);
    home.homes[0]->SetPosition(Vec3(2, 0, -10));
    // The wait only counts down once the spot has moved; the walk starts at the first
    // periodic tick after it is over.
    int frames = 0;
    // The condition doubles as a frame counter, which relies on being asked once per frame. Five
    // seconds cover the longest wait of 4 s plus one periodic tick.
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return InSub<GoToHomeMainState, SteerToHome>(p);
        },
        5.0f));
    float elapsed = frames * kFrame;
    // For a drawn wait of 1.5 s, the walk may start from one frame before 1.5 s up to two frames
    // after 1.6 s.
    EXPECT_GE(elapsed, wait - kFrame);
    EXPECT_LE(elapsed, wait + kAiInterval + 2 * kFrame);
}

// Each event heard while going home, and where it leads.
TEST_F(BasicStates, GoingHomeFootballerFollowsEachInstruction) {
    Player* chaser = AddFootballer(home, {-8, 0, -20});
    Player* receiver = AddFootballer(home, {-4, 0, -20});
    Player* supporter = AddFootballer(home, {0, 0, -20});
    Player* marker = AddFootballer(home, {4, 0, -20});
    Player* waiter = AddFootballer(home, {8, 0, -20});
    Player* mate = AddFootballer(home, {0, 0, -5});
    Player* opponent = AddFootballer(away, {0, 0, 5});
    PlaceBall({0, 0, 0});
    Start();
    // The mate and the opponent are left out: they only serve as event arguments and stay in the
    // start-up state.
    for (Player* p : {chaser, receiver, supporter, marker, waiter}) {
        p->Invoke_OnInstructedToWait();
        p->Invoke_OnInstructedGoToHome();
        ASSERT_TRUE(In<GoToHomeMainState>(p));
    }
    // This event is not among the waiting state's cases above; here it sends a footballer on his
    // way home to chase the ball.
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    receiver->OnInstructedToReceiveBall.Invoke(2.0f, Vec3(-4, 0, -14));
    supporter->OnGoToSupportSpot.Invoke(mate, mate->SupportSpot);
    marker->OnTrackThreat.Invoke(opponent);
    waiter->Invoke_OnInstructedToWait();
    // The checks come after all five events, so a footballer who also reacted to a teammate's
    // event would show up here.
    EXPECT_TRUE(In<ChaseBallMainState>(chaser));
    EXPECT_TRUE(In<ReceiveBallMainState>(receiver));
    EXPECT_TRUE(In<SupportAttackerMainState>(supporter));
    EXPECT_TRUE(In<PickOutThreatMainState>(marker));
    EXPECT_TRUE(In<WaitMainState>(waiter));
}

}  // namespace
}  // namespace infield_test
