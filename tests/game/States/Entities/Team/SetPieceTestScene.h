#pragma once
// The team test scene with what the set pieces need, laid out as in the match scene: each
// team object carries its corner and goal-kick spots and its two corner regions, the away
// team object is turned round, the squad names its throw-in and corner takers and who goes
// up for corners. Footballers still carry no machines unless a test gives them one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/Entities/PitchRegions.h"
#include "game/Shell/CameraController.h"
#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/StateMachines/InFieldPlayerFSM.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/TeamTestScene.h"

namespace setpiece_test {

using namespace team_test;

// Squad indices of the takers.
constexpr int kLeftThrower = 2;
constexpr int kRightThrower = 3;
constexpr int kLeftCornerTaker = 7;
constexpr int kRightCornerTaker = 8;
// Footballers 6 and up go up for corners; 1 to 5 stay back.
inline bool GoesUpForCorners(int i) { return i >= 6; }

// Spots in the team's own frame (own goal towards negative z), as in the match scene.
const Vec3 kLeftCornerSpot{-29.7f, 0.0f, 44.7f};
const Vec3 kRightCornerSpot{29.7f, 0.0f, 44.7f};
const Vec3 kLeftGoalKickSpot{-6.0f, 0.0f, -39.5f};
const Vec3 kRightGoalKickSpot{6.0f, 0.0f, -39.5f};
const Vec3 kDefendRegionAt{0.0f, 0.0f, 8.0f};
const Vec3 kSupportRegionAt{0.0f, 0.0f, 38.0f};

// Region points, local to their region: a row across the halfway line for those who stay
// back, a grid over the opponent's box for those who go up.
inline std::vector<Vec3> DefendRegionPoints() {
    std::vector<Vec3> out;
    for (int i = -3; i <= 3; ++i) out.push_back({i * 7.0f, 0.0f, 0.0f});
    return out;
}
inline std::vector<Vec3> SupportRegionPoints() {
    std::vector<Vec3> out;
    for (int x = -2; x <= 2; ++x)
        for (int z = -1; z <= 1; ++z) out.push_back({x * 6.0f, 0.0f, z * 6.0f});
    return out;
}

struct SetPieceObjects {
    Transform* leftCorner = nullptr;
    Transform* rightCorner = nullptr;
    Transform* leftGoalKick = nullptr;
    Transform* rightGoalKick = nullptr;
    GameObject* defendRegion = nullptr;
    GameObject* supportRegion = nullptr;
};

class SetPieceTest : public TeamStatesTest {
protected:
    SetPieceObjects homeObjects, awayObjects;
    // What the footballers were told beyond the counters of the base scene.
    std::vector<int> takeThrowIn[2], takeCornerKick[2], supportCornerKick[2], putBallBack[2];
    std::vector<int> receiveBall[2];

    void SetUp() override {
        TeamStatesTest::SetUp();
        authoredTeam.SetLeftSideThrowInTake(kLeftThrower);
        authoredTeam.SetRightSideThrowInTake(kRightThrower);
        authoredTeam.SetLeftSideCornerKickTaker(kLeftCornerTaker);
        authoredTeam.SetRightSideCornerKickTaker(kRightCornerTaker);
        std::vector<PlayerDto> squad = authoredTeam.Players();
        for (int i = 0; i < static_cast<int>(squad.size()); ++i) squad[i].SetCanJoinCornerKick(GoesUpForCorners(i));
        authoredTeam.SetPlayers(squad);

        // In the match scene the away team object faces the other way; everything the base
        // scene put under it keeps its place on the pitch.
        TurnRoundKeepingChildren(away.object->transform());
        // The spots and regions are laid out in each team's own frame.
        BuildSetPieceObjects(home, homeObjects);
        BuildSetPieceObjects(away, awayObjects);
        for (Side* s : {&home, &away}) ListenToSetPieceInstructions(*s);
    }

    int SideIndex(const Side& s) const { return &s == &home ? 0 : 1; }

    // Adds the outfield or goalkeeper machine to a footballer; before StartTeams only.
    void GiveMachine(Player* p) {
        if (p->PlayerType() == PlayerTypes::Goalkeeper) {
            p->gameObject().AddComponent<GoalKeeperFSM>();
            // What holding a ball needs: two hands and a goal line to walk out from.
            for (Transform** hand : {&p->_ballRightHand, &p->_ballLeftHand}) {
                GameObject& h = scene.CreateGameObject("Hand", &p->transform());
                h.transform().SetLocalPosition({0.0f, 1.0f, 0.3f});
                *hand = &h.transform();
            }
        } else {
            p->gameObject().AddComponent<InFieldPlayerFSM>();
        }
    }

    // Kick-off by the home team; afterwards home attacks and away defends.
    void StartPlay() {
        StartTeams(true);
        BroadcastKickOff();
        StepSeconds(1.1f);
        home.Taker()->OnTakeKickOff.Invoke();
        ASSERT_TRUE(In<team::AttackMainState>(home));
        ASSERT_TRUE(In<team::DefendMainState>(away));
    }

    // Play stops with the ball last touched by `lastTouch`.
    void StopPlay(Player* lastTouch) {
        BroadcastStop();
        ASSERT_TRUE(In<team::WaitMainState>(home));
        ASSERT_TRUE(In<team::WaitMainState>(away));
        ball->OwnerWithLastTouch = lastTouch;
    }

    // The match's restart calls reach the away team first. For corners and goal kicks it
    // has told only the team whose restart it is where the ball went out.
    void CallThrowIn(const Vec3& out) {
        away.team->Invoke_OnMessagedToTakeKThrowIn(out);
        home.team->Invoke_OnMessagedToTakeKThrowIn(out);
    }
    void CallGoalKick(Side& kicking, const Vec3& out) {
        kicking.team->CachedBallPosition = out;
        away.team->Invoke_OnMessagedToTakeGoalKick();
        home.team->Invoke_OnMessagedToTakeGoalKick();
    }
    void CallCornerKick(Side& kicking, const Vec3& out) {
        kicking.team->CachedBallPosition = out;
        away.team->Invoke_OnMessagedToTakeCornerKick();
        home.team->Invoke_OnMessagedToTakeCornerKick();
    }

    // Frames until `done` holds, at most `limit` seconds; the seconds it took (none when it
    // holds already), or -1.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        if (done()) return 0.0f;
        const fixtures::Stepped stepped = StepUntil(done, limit);
        return stepped ? stepped.seconds() : -1.0f;
    }

    Side& Other(Side& s) { return &s == &home ? away : home; }

    static int IndexOf(const Side& s, const Player* p) {
        for (int i = 0; i < kOnThePitch; ++i)
            if (s.players[i] == p) return i;
        return -1;
    }

    // The team is in set-piece state Main with sub-state Sub current.
    template <class Main, class Sub>
    static bool InSub(const Side& s) {
        return s.fsm->IsCurrentState<Main>() && s.fsm->GetState<Main>()->template IsCurrentState<Sub>();
    }

    // Counts the raises of a team event from now on.
    static std::shared_ptr<int> Count(engine::Event<>& e) {
        auto n = std::make_shared<int>(0);
        e.Add([n] { ++*n; });
        return n;
    }

    static Vec3 World(const Side& s, const Vec3& local) { return s.object->transform().TransformPoint(local); }

private:
    void BuildSetPieceObjects(Side& s, SetPieceObjects& o) {
        Transform& t = s.object->transform();
        auto spot = [&](const char* name, const Vec3& at) {
            GameObject& g = scene.CreateGameObject(name, &t);
            g.transform().SetLocalPosition(at);
            return &g.transform();
        };
        o.leftCorner = s.team->_leftSideCornerKickSpot = spot("LeftSideCornerKickSpot", kLeftCornerSpot);
        o.rightCorner = s.team->_rightSideCornerKickSpot = spot("RightSideCornerKickSpot", kRightCornerSpot);
        o.leftGoalKick = s.team->_leftSideGoalKickSpot = spot("LeftSideGoalKickSpot", kLeftGoalKickSpot);
        o.rightGoalKick = s.team->_rightSideGoalKickSpot = spot("RightSideGoalKickSpot", kRightGoalKickSpot);

        GameObject& regions = scene.CreateGameObject("PitchRegions", &t);
        auto region = [&](const char* name, const Vec3& at, std::vector<Vec3> points) {
            GameObject& g = scene.CreateGameObject(name, &regions.transform());
            g.transform().SetLocalPosition(at);
            g.AddComponent<RegionMesh>()._vertices = std::move(points);
            return &g;
        };
        o.defendRegion = s.team->_pitchRegions.CornerKickDefendRegion =
            region("CornerKickDefendRegion", kDefendRegionAt, DefendRegionPoints());
        o.supportRegion = s.team->_pitchRegions.CornerKickSupportRegion =
            region("CornerKickSupportRegion", kSupportRegionAt, SupportRegionPoints());

        // Goal lines for goalkeepers that tend their goal.
        GameObject& line = scene.CreateGameObject("GoalLineReference", &s.goal->transform());
        s.goal->GoalLineReference = &line.transform();
    }

    static void TurnRoundKeepingChildren(Transform& root) {
        struct Pose {
            Transform* t;
            Vec3 p;
            Quat r;
        };
        std::vector<Pose> poses;
        std::vector<Transform*> open(root.children().begin(), root.children().end());
        while (!open.empty()) {
            Transform* t = open.front();
            open.erase(open.begin());
            poses.push_back({t, t->position(), t->rotation()});
            for (Transform* c : t->children()) open.push_back(c);
        }
        root.SetRotation(Quat::Euler(0.0f, 180.0f, 0.0f) * root.rotation());
        // Parents come before their children, so each is put back in a restored frame.
        for (const Pose& pose : poses) pose.t->SetPositionAndRotation(pose.p, pose.r);
    }

    void ListenToSetPieceInstructions(Side& s) {
        const int k = SideIndex(s);
        for (auto* v : {&takeThrowIn[k], &takeCornerKick[k], &supportCornerKick[k], &putBallBack[k], &receiveBall[k]})
            v->assign(kOnThePitch, 0);
        for (int i = 0; i < kOnThePitch; ++i) {
            Player& p = *s.players[i];
            p.OnInstructedToTakeThrowIn.Add([this, k, i] { ++takeThrowIn[k][i]; });
            p.OnInstructedToTakeCornerKick.Add([this, k, i] { ++takeCornerKick[k][i]; });
            p.OnInstructedToSupportCornerKick.Add([this, k, i] { ++supportCornerKick[k][i]; });
            p.OnInstructedToPutBallBackIntoPlay.Add([this, k, i] { ++putBallBack[k][i]; });
            p.OnInstructedToReceiveBall.Add([this, k, i](float, Vec3) { ++receiveBall[k][i]; });
        }
    }
};

}  // namespace setpiece_test
