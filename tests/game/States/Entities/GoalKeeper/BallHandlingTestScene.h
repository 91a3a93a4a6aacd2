#pragma once
// The goalkeeper scene of GoalKeeperTestScene.h made ready for play with the ball: the
// clips' animation events reach the goalkeeper as on a match model, the ball and the
// goalkeeper's ball stand-in carry their IK points, each goal has its penalty area, the
// goalkeeper has match values for diving, jumping and kicking, and team-mates or opponents
// can be put on the pitch for its passes.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/Entities/AnimationRelays/PlayerAnimationEvents.h"
#include "game/States/Entities/GoalKeeper/GoalKeeperTestScene.h"
#include "game/Utilities/Enums.h"

namespace goalkeeper_test {

// The clips' events (contact frames, the end of a catch) reach the goalkeeper; the IK pass
// reaches its machine directly already, animator and machine sharing the object here.
class ClipEventRelay : public PlayerAnimationEvents {
public:
    void OnAnimatorIK(int /*layerIndex*/) override {}
    void OnAnimatorMove() override {}
};

constexpr float kDiveDistance = 2.5f;
constexpr float kJumpHeight = 0.5f;
constexpr float kLongPassArrive = 8.0f;
// Where the penalty area in front of each goal ends (metres from the goal line).
constexpr float kAreaDepth = 16.5f;

class BallHandlingTest : public GoalKeeperTest {
protected:
    BallReference* reference = nullptr;
    std::vector<Player*> mates;
    std::vector<Player*> opponents;
    int gainedControl = 0;  // the goalkeeper's reports that it took the ball into its hands

    void BuildForBall(const KeeperOptions& o = {}) {
        Build(o);
        keeper->gameObject().AddComponent<ClipEventRelay>().Owner = keeper;
        ball->BallIkTargets = BuildIkTargets(ball->gameObject());
        GameObject& ref = scene->CreateGameObject("BallReference");
        reference = &ref.AddComponent<BallReference>();
        reference->_ballIkTargets = BuildIkTargets(ref);
        keeper->_ballReference = reference;
        pitch->AddPenaltyArea(*homeGoal, kAreaDepth);
        pitch->AddPenaltyArea(*awayGoal, kAreaDepth);

        keeper->ActuaDiveDistance = kDiveDistance;
        keeper->ActuaJumpHeight = kJumpHeight;
        keeper->ActualPower = 30.0f;
        keeper->_ballLongPassArriveVelocity = kLongPassArrive;
        keeper->OnGoalKeeperGainedControlOfBall.Add([this] { ++gainedControl; });
    }

    Player& AddFootballer(const std::string& name, const Vec3& position, bool mate) {
        GameObject& o = scene->CreateGameObject(name);
        o.transform().SetPosition(position);
        Player& p = o.AddComponent<Player>();
        p._playerType = PlayerTypes::InFieldPlayer;
        (mate ? mates : opponents).push_back(&p);
        (mate ? keeper->_teamMembers : keeper->_oppositionMembers).push_back(&p);
        return p;
    }
    Player& AddMate(const Vec3& position) {
        return AddFootballer("Mate" + std::to_string(mates.size()), position, true);
    }
    Player& AddOpponent(const Vec3& position) {
        return AddFootballer("Opponent" + std::to_string(opponents.size()), position, false);
    }

    // A real shot: the ball flies from `from` to `to` at `power` along the ground, and the
    // shot record goes out as a footballer's shot sends it.
    void RealShot(const Vec3& from, const Vec3& to, float power) {
        ball->EnablePhysics();
        ball->SetPosition(from);
        ball->LaunchToPoint(to, power);
        Shot shot;
        shot.Init(Vec3::Distance(from.Flat(), to.Flat()) / power, power, ShotTypesEnum::Default, from, to, nullptr);
        ball->OnBallShot.Invoke(shot);
    }
    // Only the shot record, with the ball left where it is.
    void ShotRecordOnly(const Vec3& from, const Vec3& to, float power) {
        Shot shot;
        shot.Init(1.0f, power, ShotTypesEnum::Default, from, to, nullptr);
        ball->OnBallShot.Invoke(shot);
    }

    // Whether the given animator layer is playing (or fading into) a state of this name.
    bool LayerPlays(int layer, const std::string& state) const {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state) ||
               animator->GetNextAnimatorStateInfo(layer).IsName(state);
    }

    bool BallIsKinematic() const { return ball->Rigidbody->isKinematic(); }

private:
    IKTargets BuildIkTargets(GameObject& owner) {
        auto point = [&](const char* name, const Vec3& local) {
            GameObject& c = scene->CreateGameObject(name, &owner.transform());
            c.transform().SetLocalPosition(local);
            return &c.transform();
        };
        IKTargets t;
        t._ikTargetBack = point("IkTargetBack", {0.0f, 0.11f, -0.11f});
        t._ikTargetBottom = point("IkTargetBottom", {});
        t._ikTargetFront = point("IkTargetFront", {0.0f, 0.11f, 0.11f});
        t._ikTargetLeft = point("IkTargetLeft", {-0.11f, 0.11f, 0.0f});
        t._ikTargetRight = point("IkTargetRight", {0.11f, 0.11f, 0.0f});
        t._ikTargetTop = point("IkTargetTop", {0.0f, 0.22f, 0.0f});
        return t;
    }
};

}  // namespace goalkeeper_test
