// The corner taker (the kick to a team-mate within reach on the contact frame, its report,
// the first corner's pause, the ways a corner that would otherwise keep the restart waiting
// is still taken), the taker's team-mates taking free space from their support region, and
// the defenders marking attackers near their places or taking free space themselves.

#include <set>
#include <string>

#include "game/States/Entities/InFieldPlayer/SetPieceScene.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindCornerKickThreat.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/PickOutCornerKickThreat.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/SteerToDefendCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtCornerKickThreatTarget.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtDefendCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/CornerKickFreeSpace.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SteerToAttackCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SupportCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/WaitAtAttackCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/AutomaticTakeCornerKick.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/PrepareToTakeCornerKick.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/RecoverFromKick.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace infield_test {
namespace {

using namespace infield;
using defend_corner_kick::FindCornerKickThreat;
using defend_corner_kick::PickOutCornerKickThreat;
using defend_corner_kick::SteerToDefendCornerKickPoint;
using defend_corner_kick::WaitAtCornerKickThreatTarget;
using defend_corner_kick::WaitAtDefendCornerKickPoint;
using support_corner_kick::SteerToAttackCornerKickPoint;
using support_corner_kick::WaitAtAttackCornerKickPoint;
using take_corner_kick::AutomaticTakeCornerKick;
using take_corner_kick::PrepareToTakeCornerKick;
using take_corner_kick::RecoverFromKick;

// Home attacks the away goal at z = +50. The corner is taken from the left corner there:
// the ball on the spot, the taker a metre behind it, facing along the goal line.
const Vec3 kCornerSpot{-34, 0, 49};
const Vec3 kTakerSpot{-35, 0, 49};
const Vec3 kAlongTheGoalLine{1, 0, 0};
// The middle of the away goal.
const Vec3 kAwayGoal{0, 0, 50};

class SetPieceCornerKick : public SetPieceScene {
protected:
    Player* AddTaker() { return AddFootballer(home, kTakerSpot, kAlongTheGoalLine); }
    void StartCorner(Player* taker) {
        EveryoneWaits();
        PlaceBall(kCornerSpot);
        taker->Invoke_OnInstructedToTakeCornerKick();
    }
    float BallSpeed() const { return ball->Rigidbody->velocity().Flat().magnitude(); }
};

// ---------------------------------------------------------------- the taker

TEST_F(SetPieceCornerKick, TakerPlaysALongBallToATeamMateWithinFortyThreeMetresOnTheContactFrame) {
    Player* taker = AddTaker();
    Player* near = AddFootballer(home, {0, 0, 40});  // 36.1 m from the taker
    Player* far = AddFootballer(home, {10, 0, 40});  // 45.9 m
    AddFootballer(away, {0, 0, 45});
    engine::Animator* animator = AddModel(taker);
    Start();
    Record(taker, {near, far});
    StartCorner(taker);
    ASSERT_TRUE((InSub<TakeCornerKickMainState, PrepareToTakeCornerKick>(taker)));

    // The first corner: a second's pause, half a second more, then the clip to its contact.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (corners.empty()) {
                EXPECT_LT(BallSpeed(), 1e-3f);
                return false;
            }
            return true;
        },
        4.0f));
    const CornerReport& c = corners[0];
    EXPECT_GT(c.at, 1.5f + 0.3f);
    EXPECT_LT(c.at, 1.5f + AutomaticTakeCornerKick::kMaxContactWaitTime) << "the clip's event";
    EXPECT_TRUE(OnLayer(taker, 1, "PassBallLong"));
    EXPECT_EQ(c.receiver, near);
    ASSERT_TRUE(c.position.has_value());
    EXPECT_LT(Flat(*c.position, near->Position()), 1e-4f);
    EXPECT_NEAR(c.ballTime, Flat(kCornerSpot, near->Position()) / 8.0f, 1e-3f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].receiver, near);
    EXPECT_TRUE(In<ReceiveBallMainState>(near));
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_GT(BallSpeed(), 5.0f);
    EXPECT_EQ(taker->PassType, PassTypesEnum::Long);
    EXPECT_TRUE((InSub<TakeCornerKickMainState, RecoverFromKick>(taker)));
    EXPECT_FALSE(animator->GetBool("IsLongPass"));

    // Home once the kick is played out.
    const float kicked = clock;
    ASSERT_TRUE(StepUntil([&] { return In<GoToHomeMainState>(taker); }, 2.0f));
    EXPECT_GE(clock - kicked, 0.5f - 1e-4f);
    EXPECT_TRUE(OnLayer(taker, 1, "New State"));

    // The same footballer's next corner goes on without the pause.
    Machine(taker)->ChangeState<WaitMainState>();
    Machine(near)->ChangeState<WaitMainState>();
    const float second = clock;
    StartCorner(taker);
    ASSERT_TRUE(StepUntil([&] { return corners.size() == 2; }, 3.0f));
    EXPECT_LT(corners[1].at - second, 0.5f + 0.6f);
    EXPECT_GT(corners[1].at - second, 0.5f + 0.3f);
}

// Corners that would keep the restart waiting, and when and where they still go.
struct StuckCorner {
    const char* name;
    std::vector<Vec3> mates;
    bool animated;
    float earliest, latest;  // seconds after the instruction
    int receiver;            // index into mates, or -1 for none
    Vec3 target;
};
void PrintTo(const StuckCorner& c, std::ostream* os) { *os << c.name; }

class SetPieceCornerKickStuck : public SetPieceCornerKick, public ::testing::WithParamInterface<StuckCorner> {};

TEST_P(SetPieceCornerKickStuck, CornerIsStillTaken) {
    const StuckCorner& c = GetParam();
    Player* taker = AddTaker();
    std::vector<Player*> mates;
    for (const Vec3& m : c.mates) mates.push_back(AddFootballer(home, m));
    if (c.animated) AddModel(taker);
    Start();
    Record(taker, mates);
    StartCorner(taker);

    ASSERT_TRUE(StepUntil([&] { return !corners.empty(); }, 8.0f));
    EXPECT_GE(corners[0].at, c.earliest);
    EXPECT_LE(corners[0].at, c.latest);
    EXPECT_EQ(corners[0].receiver, c.receiver < 0 ? nullptr : mates[static_cast<std::size_t>(c.receiver)]);
    ASSERT_TRUE(corners[0].position.has_value());
    EXPECT_LT(Flat(*corners[0].position, c.target), 1e-3f);
    EXPECT_NEAR(corners[0].ballTime, Flat(kCornerSpot, c.target) / 8.0f, 1e-3f);
    EXPECT_GT(BallSpeed(), 5.0f);
}

constexpr float kSearch = AutomaticTakeCornerKick::kMaxReceiverSearchTime;
constexpr float kContact = AutomaticTakeCornerKick::kMaxContactWaitTime;

INSTANTIATE_TEST_SUITE_P(
    Corners, SetPieceCornerKickStuck,
    ::testing::Values(
        // Nobody within 43 m: after the search, to the nearest team-mate.
        StuckCorner{"NobodyWithinReach",
                    {{20, 0, 10}, {15, 0, 0}},
                    true,
                    1.5f + kSearch,
                    1.5f + kSearch + 0.6f,
                    0,
                    {20, 0, 10}},
        // Nobody on the side at all: into the penalty area, 11 m out.
        StuckCorner{"NobodyOnTheSide", {}, true, 1.5f + kSearch, 1.5f + kSearch + 0.6f, -1, {0, 0, 39}},
        // No contact frame: struck once the wait for it runs out.
        StuckCorner{
            "NoAnimator", {{0, 0, 40}}, false, 1.5f + kContact, 1.5f + kContact + 2.5f * kFrame, 0, {0, 0, 40}}),
    [](const ::testing::TestParamInfo<StuckCorner>& c) { return std::string(c.param.name); });

TEST_F(SetPieceCornerKick, TakerToldToWaitGivesUpTheCorner) {
    Player* taker = AddTaker();
    AddFootballer(home, {40, 0, 0});  // out of reach: the taker keeps looking
    engine::Animator* animator = AddModel(taker);
    Start();
    Record(taker, {});
    StartCorner(taker);
    Run(2.0f);
    ASSERT_TRUE((InSub<TakeCornerKickMainState, AutomaticTakeCornerKick>(taker)));
    ball->CurrentOwner = taker;

    taker->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>(taker));
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_FALSE(animator->IsTriggerSet("PassBall"));
    Run(AutomaticTakeCornerKick::kMaxReceiverSearchTime + 1.0f);
    EXPECT_TRUE(corners.empty());
    EXPECT_LT(BallSpeed(), 1e-3f);
}

// ---------------------------------------------------------------- free space

// The rules of one decision, on a footballer at (0, 0, 40) whose home is there and whose
// team-mate stands at (-8, 0, 40).
TEST_F(SetPieceCornerKick, FreeSpaceIsAPointAwayFromTheFootballerNearItsHomeAndClearOfTeamMates) {
    Player* p = AddFootballer(home, {0, 0, 40});
    AddFootballer(home, {-8, 0, 40});
    AddFootballer(away, {2, 0, 42});  // opponents do not take space
    Start();

    struct Point {
        Vec3 at;
        bool free;
    };
    const Point points[] = {
        {{0, 0, 40.5f}, false},                      // where it stands already
        {{1, 0, 40}, true},                          // exactly 1 m away
        {{0, 0, 45}, true},                          // exactly 5 m from home
        {{0, 0, 45.5f}, false},                      // too far from home
        {{-3, 0, 40}, false},                        // exactly 5 m from the team-mate
        {{-2.9f, 0, 40}, true}, {{2, 0, 42}, true},  // on the opponent
    };
    std::vector<Vec3> all;
    for (const Point& pt : points) all.push_back(pt.at);

    std::vector<int> chosen(all.size(), 0);
    int stays = 0;
    constexpr int kDecisions = 4000;
    for (int i = 0; i < kDecisions; ++i) {
        const auto c = CornerKickFreeSpace::Choose(*p, all);
        if (!c) {
            ++stays;
            continue;
        }
        for (std::size_t k = 0; k < all.size(); ++k)
            if (*c == all[k]) ++chosen[k];
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(k);
        if (points[k].free)
            EXPECT_NEAR(chosen[k], kDecisions * 0.7 / 4, kDecisions * 0.04);  // uniform among the free
        else
            EXPECT_EQ(chosen[k], 0);
    }
    EXPECT_NEAR(stays, kDecisions * 0.3, kDecisions * 0.03);

    // Nothing free: always stays.
    const std::vector<Vec3> taken{{0, 0, 40.5f}, {-4, 0, 40}, {0, 0, 46}};
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(CornerKickFreeSpace::Choose(*p, taken).has_value());
    EXPECT_FALSE(CornerKickFreeSpace::Choose(*p, {}).has_value());
}

// ---------------------------------------------------------------- supporting

TEST_F(SetPieceCornerKick, SupportersJogBetweenFreePointsOfTheirRegionAndTheOnesWhoStayBackNeverMove) {
    // The region's points lie around its object at (0, 0, 42), turned a quarter: local
    // (x, z) is world (z, -x) from there.
    std::vector<Vec3> local;
    for (float x = -6; x <= 6; x += 1.5f)
        for (float z = -6; z <= 6; z += 1.5f) local.push_back({x, 0, z});
    GameObject* region = AddSupportRegion(home, local, {0, 0, 42}, 90.0f);
    Player* goer = AddFootballer(home, {-2, 0, 40});
    Player* stayer = AddFootballer(home, {12, 0, 36});
    AddTaker();
    AddFootballer(away, {20, 0, 44});
    Start();
    goer->SetCanJoinCornerKick(true);
    stayer->SetCanJoinCornerKick(false);
    std::set<std::pair<float, float>> world;
    for (const Vec3& v : local) {
        const Vec3 w = region->transform().TransformPoint(v);
        world.insert({w.x, w.z});
    }
    EveryoneWaits();
    for (Player* p : {goer, stayer}) p->Invoke_OnInstructedToSupportCornerKick();

    const Vec3 stayerAt = stayer->Position();
    const Vec3 goerHome = goer->HomePosition()->position();
    auto* steer = SubState<SupportCornerKickMainState, SteerToAttackCornerKickPoint>(goer);
    std::set<std::pair<float, float>> targets;
    int arrivals = 0;
    bool wasSteering = false;
    Vec3 before = goer->Position();  // where it stood when the frame began
    StepUntil(
        [&] {
            const bool steering = InSub<SupportCornerKickMainState, SteerToAttackCornerKickPoint>(goer);
            if (steering && !wasSteering) {
                // A new decision was taken this frame, from where the footballer stood.
                const Vec3 t = steer->Target();
                targets.insert({t.x, t.z});
                EXPECT_TRUE(world.count({t.x, t.z})) << t.x << "," << t.z;
                EXPECT_GE(Flat(t, before), 1.0f);
                EXPECT_LE(Flat(t, goerHome), 5.0f + 1e-4f);
                for (Player* m : home.players)
                    if (m != goer) {
                        EXPECT_GT(Flat(t, m->Position()), 5.0f);
                    }
                EXPECT_TRUE(Movement(goer)->Steer);
                EXPECT_FLOAT_EQ(Movement(goer)->Speed, goer->ActualJogSpeed);
            }
            if (!steering && wasSteering && InSub<SupportCornerKickMainState, WaitAtAttackCornerKickPoint>(goer)) {
                ++arrivals;
                EXPECT_TRUE(goer->IsAtTarget(steer->Target()));
                EXPECT_FALSE(Movement(goer)->Steer);
            }
            wasSteering = steering;
            before = goer->Position();
            EXPECT_TRUE(In<SupportCornerKickMainState>(stayer));
            EXPECT_FALSE((InSub<SupportCornerKickMainState, SteerToAttackCornerKickPoint>(stayer)));
            return false;
        },
        15.0f);
    EXPECT_GE(targets.size(), 3u);
    EXPECT_GE(arrivals, 3);
    EXPECT_LT(Flat(stayer->Position(), stayerAt), 1e-3f);
}

// Instructions a footballer hears while supporting or defending a corner, and where each
// takes it.
TEST_F(SetPieceCornerKick, SupportersAndDefendersLeaveTheCornerWhenTheirTeamOrTheBallCalls) {
    Player* attacker = AddFootballer(home, {0, 0, 44});
    Player* defender = AddFootballer(away, {1, 0, 45});
    Start();
    struct Case {
        const char* name;
        Player* who;
        std::function<void()> instruct;
        std::function<bool()> landed;
    };
    const Case cases[] = {
        {"support/go home", attacker, [&] { attacker->Invoke_OnInstructedGoToHome(); },
         [&] { return In<GoToHomeMainState>(attacker); }},
        {"support/wait", attacker, [&] { attacker->Invoke_OnInstructedToWait(); },
         [&] { return In<WaitMainState>(attacker); }},
        {"support/receive", attacker,
         [&] { ActionUtility::Invoke_Action(2.0f, Vec3(0, 0, 40), attacker->OnInstructedToReceiveBall); },
         [&] { return In<ReceiveBallMainState>(attacker); }},
        {"defend/closest to the ball", defender, [&] { defender->Invoke_OnBecameTheClosestPlayerToBall(); },
         [&] { return In<ChaseBallMainState>(defender); }},
        {"defend/go home", defender, [&] { defender->Invoke_OnInstructedGoToHome(); },
         [&] { return In<GoToHomeMainState>(defender); }},
        {"defend/wait", defender, [&] { defender->Invoke_OnInstructedToWait(); },
         [&] { return In<WaitMainState>(defender); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EveryoneWaits();
        attacker->Invoke_OnInstructedToSupportCornerKick();
        defender->Invoke_OnInstructedToDefendCornerKick();
        ASSERT_TRUE(In<SupportCornerKickMainState>(attacker));
        ASSERT_TRUE(In<DefendCornerKickMainState>(defender));
        ASSERT_EQ(attacker->SupportSpot->Owner, defender) << "marked";
        Step(1);
        c.instruct();
        EXPECT_TRUE(c.landed());
        // An attacker out of the corner is nobody's to mark any more; a defender's claim
        // stays until then.
        EXPECT_EQ(attacker->SupportSpot->Owner, c.who == attacker ? nullptr : defender);
        attacker->SupportSpot->SetIsNotPickedOut();
    }
}

// ---------------------------------------------------------------- defending

class SetPieceCornerDefence : public SetPieceCornerKick {
protected:
    // Away defends the goal at z = +50. Two attackers gather near the defender's place.
    void SetUpDefence() {
        first = AddFootballer(home, {0, 0, 44});
        second = AddFootballer(home, {3, 0, 43});
        const Vec3 defenderHome{1, 0, 46};
        defender = AddFootballer(away, {4, 0, 47}, {0, 0, -1}, &defenderHome);
        other = AddFootballer(away, {-10, 0, 46});
    }
    Player* first = nullptr;
    Player* second = nullptr;
    Player* defender = nullptr;
    Player* other = nullptr;

    PickOutCornerKickThreat* PickOut() {
        return SubState<DefendCornerKickMainState, PickOutCornerKickThreat>(defender);
    }
    bool Marking(Player* threat) {
        return (InSub<DefendCornerKickMainState, PickOutCornerKickThreat>(defender) ||
                InSub<DefendCornerKickMainState, WaitAtCornerKickThreatTarget>(defender)) &&
               PickOut()->Threat() == threat && threat->SupportSpot->Owner == defender;
    }
};

TEST_F(SetPieceCornerDefence, DefenderMarksTheFirstUnmarkedAttackerNearItsPlaceOnTheGoalSideBodiesAlmostTouching) {
    SetUpDefence();
    Start();
    EveryoneWaits();
    defender->Invoke_OnInstructedToDefendCornerKick();
    ASSERT_TRUE(Marking(first));
    EXPECT_TRUE(Movement(defender)->Steer);

    // It gets there, stands watching the ball, and keeps going back whenever it is off the
    // fixed check point.
    bool stood = false;
    StepUntil(
        [&] {
            EXPECT_TRUE(Marking(first)) << clock;
            if (InSub<DefendCornerKickMainState, WaitAtCornerKickThreatTarget>(defender)) {
                stood = true;
                EXPECT_FALSE(Movement(defender)->Steer);
                EXPECT_TRUE(Movement(defender)->Track);
            }
            return false;
        },
        4.0f);
    EXPECT_TRUE(stood);
    const Vec3 toGoal = (kAwayGoal - first->Position()).normalized();
    const Vec3 toDefender = defender->Position() - first->Position();
    const float bodies = first->Radius() + defender->Radius();
    EXPECT_GE(toDefender.magnitude(), bodies - 0.1f);
    EXPECT_LE(toDefender.magnitude(), bodies + PickOutCornerKickThreat::kMaxThreatTrackDistance + 0.15f);
    EXPECT_GT(Vec3::Dot(toGoal, toDefender.normalized()), 0.95f);
}

TEST_F(SetPieceCornerDefence, DefenderMarksSomebodyElseWhenItsAttackerIsTakenOrGone) {
    SetUpDefence();
    Start();
    EveryoneWaits();
    // Somebody else already marks the first attacker.
    first->SupportSpot->SetIsPickedOut(other);
    defender->Invoke_OnInstructedToDefendCornerKick();
    ASSERT_TRUE(Marking(second));

    // Now the second one is taken from it as well: on the next frame the defender looks
    // again, finds nobody free and takes free space (no region: it stands and waits).
    second->SupportSpot->SetIsPickedOut(other);
    Step(1);
    EXPECT_FALSE(Marking(second));
    EXPECT_TRUE((InSub<DefendCornerKickMainState, WaitAtDefendCornerKickPoint>(defender)) ||
                (InSub<DefendCornerKickMainState, WaitAtCornerKickThreatTarget>(defender)));
    EXPECT_EQ(second->SupportSpot->Owner, other);

    // An attacker that leaves the corner releases its marker: the defender marking it looks
    // for a new threat on its next frame. Here the first attacker, free again, runs off
    // and the defender takes the second, given up by the other defender.
    Machine(defender)->ChangeState<WaitMainState>();
    first->SupportSpot->SetIsNotPickedOut();
    second->SupportSpot->SetIsNotPickedOut();
    first->Invoke_OnInstructedToSupportCornerKick();
    defender->Invoke_OnInstructedToDefendCornerKick();
    ASSERT_TRUE(Marking(first));
    Step(3);
    first->transform().SetPosition({0, 0, 20});
    first->Invoke_OnInstructedGoToHome();
    EXPECT_EQ(first->SupportSpot->Owner, nullptr);
    Step(1);
    EXPECT_TRUE(Marking(second));
}

TEST_F(SetPieceCornerDefence, DefenderWithNobodyToMarkTakesFreeSpaceWhereTheAttackersGather) {
    // Attackers' support region around the defender's place; no attacker nearby.
    std::vector<Vec3> points;
    for (float x = -3; x <= 5; x += 1.0f) points.push_back({x, 0, 46});
    AddSupportRegion(home, points);
    AddFootballer(home, {20, 0, 30});  // far from the defender's place
    const Vec3 defenderHome{1, 0, 46};
    defender = AddFootballer(away, {1, 0, 46}, {0, 0, -1}, &defenderHome);
    Start();
    EveryoneWaits();
    defender->Invoke_OnInstructedToDefendCornerKick();

    auto* steer = SubState<DefendCornerKickMainState, SteerToDefendCornerKickPoint>(defender);
    std::set<float> xs;
    bool wasSteering = false;
    Vec3 before = defender->Position();  // where it stood when the frame began
    StepUntil(
        [&] {
            const bool steering = InSub<DefendCornerKickMainState, SteerToDefendCornerKickPoint>(defender);
            if (steering && !wasSteering) {
                const Vec3 t = steer->Target();
                xs.insert(t.x);
                EXPECT_FLOAT_EQ(t.z, 46.0f);
                EXPECT_GE(t.x, -3.0f);
                EXPECT_LE(t.x, 5.0f);
                EXPECT_GE(Flat(t, before), 1.0f);
            }
            wasSteering = steering;
            before = defender->Position();
            EXPECT_FALSE((InSub<DefendCornerKickMainState, PickOutCornerKickThreat>(defender)));
            return false;
        },
        15.0f);
    EXPECT_GE(xs.size(), 3u);
}

}  // namespace
}  // namespace infield_test
