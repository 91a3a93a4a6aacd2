#pragma once
// A goalkeeper on its own, on the tests' pitch (Fixtures/MiniPitch.h): ground, ball, two
// goals 90 m apart along z (each with its goal-line frame, mouth corners and inner volume on
// the "GoalTrigger" layer), and one goalkeeper with a capsule, movement, Player,
// GoalKeeperFSM, the goalkeeper animator, two hands and a home marker. The goalkeeper defends the home goal at z = -45 (facing +z);
// the away goal at z = +45 is turned round. The ball's shot event reaches the goalkeeper as
// the team's initialisation connects it in a match.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
#include "game/Fixtures/MiniPitch.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/Triggers/GoalTrigger.h"

namespace goalkeeper_test {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

using fixtures::kFrame;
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
    std::unique_ptr<fixtures::MiniPitch> pitch;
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

    // Builds the scene and runs the first frame, in which the machine initialises and the
    // goalkeeper enters its initial state.
    void Build(const KeeperOptions& o = {}) {
        fixtures::MiniPitchOptions options;
        options.playersPerSide = 0;
        options.sceneName = "GoalKeeperScene";
        options.seed = 11;
        options.animators = true;
        options.ball.position = {0.0f, 0.0f, 20.0f};
        options.ball.matchBody = true;
        options.ball.minimumFriction = true;
        options.goals.line = kGoalLine;
        options.goals.shotTarget = {0.0f, 0.0f, -0.5f};
        options.goals.volume = true;
        options.finishBuild = false;
        pitch = std::make_unique<fixtures::MiniPitch>(options);
        scene = pitch->scene;
        ball = pitch->ball;
        homeGoal = pitch->homeGoal;
        awayGoal = pitch->awayGoal;
        BuildKeeper(o);
        pitch->FinishBuild();
        ball->OnBallShot.Add<&Player::Invoke_OnShotTaken>(keeper);
        Step(1);
        if (o.aiInterval > 0.0f) {
            // What the team's set-up of its footballers does.
            fsm->SetManualUpdateFrequency(o.aiInterval);
            fsm->StartManualExecute();
        }
    }

    void Step(int frames) { pitch->Step(frames); }
    void StepSeconds(float seconds) { pitch->StepSeconds(seconds); }
    fixtures::Stepped StepUntil(const std::function<bool()>& done, float seconds) {
        return pitch->StepUntil(done, seconds);
    }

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
    void BuildKeeper(const KeeperOptions& o) {
        home = &pitch->AddMarker("Home", o.home, &pitch->AddMarker("Markers"));

        fixtures::FootballerOptions f;
        f.type = PlayerTypes::Goalkeeper;
        f.position = o.position;
        f.supportSpot = false;
        f.animator = "Goalkeeper";
        f.goalKeeperMachine = true;
        keeper = &pitch->AddFootballer("GoalKeeper", nullptr, f);
        GameObject& k = keeper->gameObject();
        animator = keeper->_animator;
        fsm = k.GetComponent<GoalKeeperFSM>();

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
