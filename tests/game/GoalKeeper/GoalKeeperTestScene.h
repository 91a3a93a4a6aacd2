#pragma once
// A goalkeeper on its own, built in code: ground, ball, two goals 90 m apart along z (each
// with its goal-line frame, mouth corners and inner volume on the "GoalTrigger" layer), and
// one goalkeeper with a capsule, movement, Player, GoalKeeperFSM, the goalkeeper animator,
// two hands and a home marker. The goalkeeper defends the home goal at z = -45 (facing +z);
// the away goal at z = +45 is turned round. The ball's shot event reaches the goalkeeper as
// the team's initialisation connects it in a match.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/core/TypeName.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Shot.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/Triggers/GoalTrigger.h"

namespace goalkeeper_test {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGoalLine = 45.0f;  // each goal line from the centre spot
constexpr float kPostX = 3.66f;     // inner edge of each post from the middle of the goal
constexpr float kJogSpeed = 4.0f;
constexpr float kTendGoalDistance = 1.0f;
constexpr float kTendGoalInfluence = 3.0f;

struct KeeperOptions {
    float goalKeeping = 1.0f;
    Vec3 position{0.0f, 0.0f, -kGoalLine + 1.0f};
    Vec3 home{0.0f, 0.0f, -30.0f};
    // Interval of the goalkeeper's periodic decisions; 0 gives none.
    float aiInterval = 0.1f;
};

class GoalKeeperTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Player* keeper = nullptr;
    GoalKeeperFSM* fsm = nullptr;
    engine::Animator* animator = nullptr;
    Transform* home = nullptr;
    Transform* rightHand = nullptr;
    Transform* leftHand = nullptr;
    GameObject* widgets[4] = {};

    void SetUp() override {
        engine::Random::InitState(11);
        engine.EmplaceModule<engine::PhysicsWorld>();
        engine.EmplaceModule<engine::AnimatorSystem>();
    }

    // Builds the scene and runs the first frame, in which the machine initialises and the
    // goalkeeper enters its initial state.
    void Build(const KeeperOptions& o = {}) {
        scene = &engine.scenes().CreateScene("GoalKeeperScene");
        scene->BeginBuild();
        GameObject& ground = scene->CreateGameObject("Ground");
        ground.SetLayer("Ground");
        ground.AddComponent<engine::PlaneCollider>();
        BuildBall();
        homeGoal = &BuildGoal("HomeGoal", -kGoalLine, 0.0f);
        awayGoal = &BuildGoal("AwayGoal", kGoalLine, 180.0f);
        BuildKeeper(o);
        scene->EndBuild();
        ball->OnBallShot.Add<&Player::Invoke_OnShotTaken>(keeper);
        Step(1);
        if (o.aiInterval > 0.0f) {
            // What the team's set-up of its footballers does.
            fsm->SetManualUpdateFrequency(o.aiInterval);
            fsm->StartManualExecute();
        }
    }

    void Step(int frames) { engine.RunFrames(frames, kFrame); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    template <class S>
    bool In() const {
        return fsm->IsCurrentState<S>();
    }
    // The sub-state the goalkeeper's current main state is running.
    template <class Main>
    IState* SubState() const {
        Main* main = fsm->GetCurrentState<Main>();
        return main ? main->CurrentState() : nullptr;
    }
    template <class Main, class Sub>
    bool InSub() const {
        IState* s = SubState<Main>();
        return s && typeid(*s) == typeid(Sub);
    }

    // From waiting, the instruction that sends the goalkeeper onto its line.
    void SendToGoalLine() {
        keeper->Invoke_OnInstructedToWait();
        keeper->Invoke_OnInstructedToDefendCornerKick();
    }

    void PlaceBall(const Vec3& p) {
        ball->DisablePhysics();
        ball->SetPosition(p);
    }

    void Shoot(const Vec3& from, const Vec3& to) {
        Shot shot;
        shot.Init(1.0f, 20.0f, ShotTypesEnum::Default, from, to, nullptr);
        ball->OnBallShot.Invoke(shot);
    }

    // The home goal's frame: x across the mouth, z into the pitch.
    Vec3 OnHomeLine(float x) const { return {x, 0.0f, -kGoalLine + kTendGoalDistance}; }

private:
    void BuildBall() {
        GameObject& b = scene->CreateGameObject("Ball");
        b.SetTag("Ball");
        b.SetLayer("Ball");
        // Set up as the match scene's ball: a body that does not turn (its pivot stays its
        // lowest point, where the ground ray starts) and a material that adds no friction.
        auto& body = b.AddComponent<engine::Rigidbody>();
        body.angularDrag = 0.0f;
        body.freezeRotation = true;
        auto& sphere = b.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.11f;
        sphere.center = Vec3(0, 0.11f, 0);
        sphere.material.friction = 0.0f;
        sphere.material.frictionCombine = engine::PhysicMaterialCombine::Minimum;
        sphere.material.restitution = 0.5f;
        ball = &b.AddComponent<Ball>();
        ball->_groundMaskName = "Ground";
        b.transform().SetPosition({0.0f, 0.0f, 20.0f});
    }

    Goal& BuildGoal(const std::string& name, float z, float yaw) {
        GameObject& g = scene->CreateGameObject(name);
        g.transform().SetPosition({0.0f, 0.0f, z});
        g.transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
        Goal& goal = g.AddComponent<Goal>();
        auto child = [&](const std::string& childName, const Vec3& local) -> Transform* {
            GameObject& c = scene->CreateGameObject(childName, &g.transform());
            c.transform().SetLocalPosition(local);
            return &c.transform();
        };
        goal._goalMouth._pointBottomLeft = child("PointBottomLeft", {-kPostX, 0.0f, 0.0f});
        goal._goalMouth._pointBottomRight = child("PointBottomRight", {kPostX, 0.0f, 0.0f});
        goal._goalMouth._pointTopLeft = child("PointTopLeft", {-kPostX, 2.44f, 0.0f});
        goal._goalMouth._pointTopRight = child("PointTopRight", {kPostX, 2.44f, 0.0f});
        goal.GoalLineReference = child("GoalLineReference", {});
        goal._shotTargetReferencePoint = child("ShotTargetReferencePoint", {0.0f, 0.0f, -0.5f});
        // The volume inside the goal, behind the line.
        GameObject& t = scene->CreateGameObject("GoalTrigger", &g.transform());
        t.SetLayer("GoalTrigger");
        t.transform().SetLocalPosition({0.0f, 1.22f, -1.085f});
        auto& box = t.AddComponent<engine::BoxCollider>();
        box.size = Vec3(7.32f, 2.44f, 1.73f);
        box.isTrigger = true;
        goal._goalTrigger = &t.AddComponent<GoalTrigger>();
        return goal;
    }

    void BuildKeeper(const KeeperOptions& o) {
        GameObject& markers = scene->CreateGameObject("Markers");
        GameObject& h = scene->CreateGameObject("Home", &markers.transform());
        h.transform().SetPosition(o.home);
        home = &h.transform();

        GameObject& k = scene->CreateGameObject("GoalKeeper");
        k.SetLayer("Player");
        k.transform().SetPosition(o.position);
        auto& cc = k.AddComponent<engine::CharacterController>();
        cc.radius = 0.3f;
        cc.height = 1.8f;
        cc.center = Vec3(0.0f, 0.9f, 0.0f);
        k.AddComponent<RPGMovement>();
        animator = &k.AddComponent<engine::Animator>("Goalkeeper");
        keeper = &k.AddComponent<Player>();
        fsm = &k.AddComponent<GoalKeeperFSM>();

        keeper->_playerType = PlayerTypes::Goalkeeper;
        keeper->_animator = animator;
        keeper->_teamGoal = homeGoal;
        keeper->_oppGoal = awayGoal;
        keeper->_homeRegion = home;
        keeper->_goalKeeping = o.goalKeeping;
        keeper->_tendGoalDistance = kTendGoalDistance;
        keeper->_tendGoalHorizontalMovemetInfluence = kTendGoalInfluence;
        keeper->_tendGoalSpeed = 4.0f;
        keeper->_speed = 1.0f;
        keeper->ActualJogSpeed = kJogSpeed;
        keeper->ActualSprintSpeed = 2.0f;  // headroom over jogging; Init() adds the jog speed
        keeper->IsTeamInControl = false;

        auto hand = [&](const char* name, const Vec3& local) {
            GameObject& c = scene->CreateGameObject(name, &k.transform());
            c.transform().SetLocalPosition(local);
            return &c.transform();
        };
        rightHand = hand("BallRightHand", {0.25f, 1.1f, 0.3f});
        leftHand = hand("BallLeftHand", {-0.25f, 1.1f, 0.3f});
        leftHand->SetLocalRotation(Quat::Euler(0.0f, 30.0f, 0.0f));
        keeper->_ballRightHand = rightHand;
        keeper->_ballLeftHand = leftHand;

        engine::GameObject** roots[4] = {&keeper->_playerControlInfoWidget.Root,
                                         &keeper->_playerDirectionInfoWidget.Root,
                                         &keeper->_playerHealthInfoWidget.Root, &keeper->_playerNameInfoWidget.Root};
        for (int i = 0; i < 4; ++i) {
            widgets[i] = &scene->CreateGameObject("Widget" + std::to_string(i), &k.transform());
            *roots[i] = widgets[i];
        }
    }
};

}  // namespace goalkeeper_test
