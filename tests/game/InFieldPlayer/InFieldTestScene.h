/*
 * Builds an engine with physics, scripted input, a ball, two goals and two linked teams in the
 * fixture's constructor, and leaves the scene open so that a test can add footballers to either
 * side. AddFootballer records the Player and its marker in the Side; Start closes the scene and
 * turns those records into squad data, team entries, member lists and goals. Footballers therefore
 * have to be added before Start, since one added later gets none of that wiring. From then on a
 * test moves time forward with the Step helpers and looks into the machines through In, InSub and
 * SubState.
 */
#pragma once
// A small pitch built in code for the outfield footballer's machine: ground, ball, two goals
// 100 m apart along z and two teams whose footballers carry a capsule, movement, a support
// spot marker, the outfield machine and Player, each with its own home marker. The home
// team defends the goal at z = -50 and attacks the one at z = +50. Input comes from a
// script the test sets.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/KitDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/Entities/Team.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachines/InFieldPlayerFSM.h"

namespace infield_test {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// Handed to the footballers' team entries as the first number; tests that wait for a timed
// decision allow one such interval as slack.
constexpr float kAiInterval = 0.1f;
constexpr float kGoalDistance = 50.0f;
// What every footballer gets from its team (jog 3 m/s, sprint 6 m/s with rating 1, kick
// power 20, inner threat radius 2 m so that tests can threaten without bumping bodies).
constexpr float kJogSpeed = 3.0f;
constexpr float kSprintSpeed = 6.0f;
constexpr float kPower = 20.0f;
constexpr float kThreatRadius = 2.0f;

// One team and what belongs to it. players and homes run in parallel: Start pairs footballer i
// with marker i, so an entry added to one list needs its partner in the other.
struct Side {
    Team* team = nullptr;
    Goal* goal = nullptr;
    std::vector<Player*> players;
    std::vector<Transform*> homes;
    // Kept here because the team entries are constructed from this object; holding it in the
    // fixture keeps it alive after Start returns.
    std::shared_ptr<InGameScriptableTeam> data;
};

class InFieldScene : public ::testing::Test {
protected:
    // Has to stay above scene: members are initialised in the order of declaration, and scene is a
    // reference obtained from this engine.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("InFieldScene");
    engine::ScriptedInput* input = nullptr;
    Ball* ball = nullptr;
    Side home, away;

    InFieldScene() {
        // A fixed seed makes random choices repeat from run to run. A test that wants other draws
        // seeds again itself.
        engine::Random::InitState(11);
        engine.EmplaceModule<engine::PhysicsWorld>();
        auto& layer = engine.EmplaceModule<engine::Input>();
        input = &layer.EmplaceSource<engine::ScriptedInput>();
        scene.BeginBuild();

        GameObject& ground = scene.CreateGameObject("Ground");
        ground.SetLayer("Ground");
        ground.AddComponent<engine::PlaneCollider>();

        GameObject& b = scene.CreateGameObject("Ball");
        b.SetTag("Ball");
        b.SetLayer("Ball");
        b.AddComponent<engine::Rigidbody>();
        auto& sphere = b.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.11f;
        // Lifted by its own radius, so the ball object's origin is the lowest point of the sphere
        // and a ball placed at y = 0 just touches the ground.
        sphere.center = Vec3(0, 0.11f, 0);
        sphere.material.friction = 0.0f;
        sphere.material.frictionCombine = engine::PhysicMaterialCombine::Minimum;
        ball = &b.AddComponent<Ball>();
        ball->_groundMaskName = "Ground";
        ball->BallModel = &scene.CreateGameObject("BallModel", &b.transform());

        home.goal = MakeGoal("HomeGoal", -kGoalDistance, 0.0f);
        // Turned by 180 degrees so that this goal, like the other one, has its local forward axis
        // pointing into the pitch. Local offsets then mean the same for both: negative z is behind
        // the goal line.
        away.goal = MakeGoal("AwayGoal", kGoalDistance, 180.0f);
        home.team = MakeTeam("HomeTeam", home.goal);
        away.team = MakeTeam("AwayTeam", away.goal);
        // Linked only now because both teams must exist before either can point at the other.
        home.team->_opponent = away.team;
        away.team->_opponent = home.team;
    }

    // A footballer of `side` at `position`, looking along `facing`, whose home spot is
    // `homeSpot` (its own position when not given).
    Player* AddFootballer(Side& side, const Vec3& position, const Vec3& facing = {0, 0, 1},
                          const Vec3* homeSpot = nullptr) {
        // The count is read before the footballer is added, so the number equals its index: the
        // first two home players are H0 and H1. The side is recognised by address, so a Side other
        // than the fixture's own home would be named with A.
        const std::string name = (&side == &home ? "H" : "A") + std::to_string(side.players.size());
        GameObject& p = scene.CreateGameObject(name, &side.team->transform());
        p.SetLayer("Player");
        p.transform().SetPosition(position);
        p.transform().SetRotation(Quat::LookRotation(facing));
        auto& cc = p.AddComponent<engine::CharacterController>();
        cc.radius = 0.3f;
        cc.height = 1.8f;
        // Half the height of 1.8, which puts the bottom of the capsule at the footballer's origin.
        cc.center = Vec3(0, 0.9f, 0);
        p.AddComponent<RPGMovement>();
        p.AddComponent<SupportSpot>();
        p.AddComponent<InFieldPlayerFSM>();
        Player& player = p.AddComponent<Player>();
        player._playerType = PlayerTypes::InFieldPlayer;
        side.players.push_back(&player);
        // Created without a parent, so the home spot stays put when the footballer runs.
        GameObject& marker = scene.CreateGameObject(name + "Home");
        marker.transform().SetPosition(homeSpot ? *homeSpot : position);
        side.homes.push_back(&marker.transform());
        return &player;
    }

    // Brings the scene to life, gives every footballer its team values the way a team does
    // at initialisation, and runs the first frame, in which the machines start.
    void Start() {
        scene.EndBuild();
        for (Side* s : {&home, &away}) {
            Side& other = s == &home ? away : home;
            ScriptableTeam authored;
            authored.SetName("Side");
            authored.SetShortName("SDE");
            std::vector<PlayerDto> squad(s->players.size());
            for (std::size_t i = 0; i < squad.size(); ++i) {
                squad[i].SetKitName("P" + std::to_string(i));
                squad[i].SetKitNumber(std::to_string(i + 1));
                squad[i].SetSpeed(1.0f);
                squad[i].SetPower(1.0f);
                squad[i].SetAccuracy(0.5f);
            }
            authored.SetPlayers(squad);
            s->data = std::make_shared<InGameScriptableTeam>(AttackTactic{}, DefendTactic{}, nullptr,
                                                             KitDto{}, authored);
            for (std::size_t i = 0; i < s->players.size(); ++i) {
                Player* p = s->players[i];
                Transform* h = s->homes[i];
                // The same marker fills the four transform arguments, so the footballer has one
                // home spot whichever of them its team uses.
                s->team->Players.push_back(std::make_unique<TeamPlayer>(
                    p, s->team, h, h, h, h, kAiInterval, 15.0f, 5.0f, 20.0f, 1.0f, kThreatRadius,
                    3.0f, 1.0f, 15.0f, 8.0f, 5.0f, 10.0f, 1.0f, 1.0f, kJogSpeed, 0.5f, kPower, 1.0f,
                    kSprintSpeed, static_cast<int>(i), s->team->_pitchRegions, *s->data));
                // This list includes the footballer itself. It is assigned here, when the side is
                // complete, so that early additions know the later ones too.
                p->_teamMembers = s->players;
                p->_oppositionMembers = other.players;
                p->_teamGoal = s->goal;
                p->_oppGoal = other.goal;
            }
        }
        Step(1);
    }

    void Step(int frames) { engine.RunFrames(frames, kFrame); }
    // Adding a half rounds to the nearest frame instead of cutting off: 1.5 s gives 90 frames even
    // if the division comes out slightly below 90.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Steps until `done` holds (checked after every frame) or `seconds` have passed.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        // The condition is first looked at after a frame has run, so a test that counts inside
        // `done` ends up with the number of frames stepped. Running out of time returns false,
        // even if `done` already held before the call.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Step(1);
            if (done()) return true;
        }
        return false;
    }

    // A loose ball resting on the ground.
    void PlaceBall(const Vec3& p) {
        ball->SetPosition(p);
        ball->Trap();
    }

    static IFSM* Machine(const Player* p) { return p->InFieldPlayerFSM; }
    template <class S>
    static bool In(const Player* p) {
        return p->InFieldPlayerFSM->IsCurrentState<S>();
    }
    template <class Main, class Sub>
    static bool InSub(const Player* p) {
        // Null when Main is not the current state, which makes the answer false instead of a
        // crash.
        auto* main = p->InFieldPlayerFSM->GetCurrentState<Main>();
        return main && main->template IsCurrentState<Sub>();
    }
    template <class Main, class Sub>
    static Sub* SubState(const Player* p) {
        // Reaches the sub-state whether or not it is current, so its values can be read without
        // entering it.
        return p->InFieldPlayerFSM->GetState<Main>()->template GetState<Sub>();
    }
    static RPGMovement* Movement(Player* p) { return p->RPGMovement(); }

private:
    Goal* MakeGoal(const char* name, float z, float yaw) {
        GameObject& g = scene.CreateGameObject(name);
        g.transform().SetPosition(Vec3(0, 0, z));
        g.transform().SetRotation(Quat::Euler(0, yaw, 0));
        Goal& goal = g.AddComponent<Goal>();
        // Corners are children of the goal and turn with it: the away goal's left corner, at local
        // x = -3.66, ends up at world x = +3.66. The mouth is 7.32 m wide and 2.44 m high.
        auto corner = [&](const char* cornerName, float x, float y) {
            GameObject& c = scene.CreateGameObject(cornerName, &g.transform());
            c.transform().SetLocalPosition(Vec3(x, y, 0));
            return &c.transform();
        };
        goal._goalMouth._pointBottomLeft = corner("BottomLeft", -3.66f, 0.0f);
        goal._goalMouth._pointBottomRight = corner("BottomRight", 3.66f, 0.0f);
        goal._goalMouth._pointTopLeft = corner("TopLeft", -3.66f, 2.44f);
        goal._goalMouth._pointTopRight = corner("TopRight", 3.66f, 2.44f);
        GameObject& line = scene.CreateGameObject("GoalLineReference", &g.transform());
        goal.GoalLineReference = &line.transform();
        GameObject& target = scene.CreateGameObject("ShotTarget", &g.transform());
        // Half a metre up and half a metre behind the line: z = -50.5 for the home goal and +50.5
        // for the away goal.
        target.transform().SetLocalPosition(Vec3(0, 0.5f, -0.5f));
        goal._shotTargetReferencePoint = &target.transform();
        return &goal;
    }

    Team* MakeTeam(const char* name, Goal* goal) {
        GameObject& t = scene.CreateGameObject(name);
        Team& team = t.AddComponent<Team>();
        team._goal = goal;
        // The team's own transform is the root, matching AddFootballer, which parents the
        // footballers to it.
        team._rootPlayers = &t.transform();
        return &team;
    }
};

}  // namespace infield_test
