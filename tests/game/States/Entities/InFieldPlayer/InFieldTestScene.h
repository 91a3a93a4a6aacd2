#pragma once
// The tests' pitch (Fixtures/MiniPitch.h) for the outfield footballer's machine: ground,
// ball, two goals 100 m apart along z and two teams whose footballers carry a capsule,
// movement, a support spot marker, the outfield machine and Player, each with its own home
// marker. The home team defends the goal at z = -50 and attacks the one at z = +50. Input
// comes from a script the test sets.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/KitDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Fixtures/MiniPitch.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachines/InFieldPlayerFSM.h"

namespace infield_test {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

using fixtures::kFrame;
constexpr float kAiInterval = 0.1f;
constexpr float kGoalDistance = 50.0f;
// What every footballer gets from its team (jog 3 m/s, sprint 6 m/s with rating 1, kick
// power 20, inner threat radius 2 m so that tests can threaten without bumping bodies).
constexpr float kJogSpeed = 3.0f;
constexpr float kSprintSpeed = 6.0f;
constexpr float kPower = 20.0f;
constexpr float kThreatRadius = 2.0f;

struct Side {
    Team* team = nullptr;
    Goal* goal = nullptr;
    std::vector<Player*> players;
    std::vector<Transform*> homes;
    std::shared_ptr<InGameScriptableTeam> data;
};

class InFieldScene : public ::testing::Test {
protected:
    fixtures::MiniPitch pitch{PitchOptions()};
    engine::Engine& engine = pitch.engine;
    engine::Scene& scene = *pitch.scene;
    engine::ScriptedInput* input = pitch.input;
    Ball* ball = pitch.ball;
    Side home, away;

    InFieldScene() {
        home.goal = pitch.homeGoal;
        away.goal = pitch.awayGoal;
        home.team = &pitch.AddTeam("HomeTeam", home.goal, nullptr, false);
        away.team = &pitch.AddTeam("AwayTeam", away.goal, nullptr, false);
        home.team->_opponent = away.team;
        away.team->_opponent = home.team;
    }

    // A footballer of `side` at `position`, looking along `facing`, whose home spot is
    // `homeSpot` (its own position when not given).
    Player* AddFootballer(Side& side, const Vec3& position, const Vec3& facing = {0, 0, 1},
                          const Vec3* homeSpot = nullptr) {
        const std::string name = (&side == &home ? "H" : "A") + std::to_string(side.players.size());
        fixtures::FootballerOptions f;
        f.position = position;
        f.facing = facing;
        f.inFieldMachine = true;
        Player& player = pitch.AddFootballer(name, &side.team->transform(), f);
        side.players.push_back(&player);
        side.homes.push_back(&pitch.AddMarker(name + "Home", homeSpot ? *homeSpot : position));
        return &player;
    }

    // Brings the scene to life, gives every footballer its team values the way a team does
    // at initialisation, and runs the first frame, in which the machines start.
    void Start() {
        pitch.FinishBuild();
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
            s->data =
                std::make_shared<InGameScriptableTeam>(AttackTactic{}, DefendTactic{}, nullptr, KitDto{}, authored);
            for (std::size_t i = 0; i < s->players.size(); ++i) {
                Player* p = s->players[i];
                Transform* h = s->homes[i];
                s->team->Players.push_back(std::make_unique<TeamPlayer>(
                    p, s->team, h, h, h, h, kAiInterval, 15.0f, 5.0f, 20.0f, 1.0f, kThreatRadius, 3.0f, 1.0f, 15.0f,
                    8.0f, 5.0f, 10.0f, 1.0f, 1.0f, kJogSpeed, 0.5f, kPower, 1.0f, kSprintSpeed, static_cast<int>(i),
                    s->team->_pitchRegions, *s->data));
                p->_teamMembers = s->players;
                p->_oppositionMembers = other.players;
                p->_teamGoal = s->goal;
                p->_oppGoal = other.goal;
            }
        }
        Step(1);
    }

    void Step(int frames) { pitch.Step(frames); }
    void StepSeconds(float seconds) { pitch.StepSeconds(seconds); }
    fixtures::Stepped StepUntil(const std::function<bool()>& done, float seconds) {
        return pitch.StepUntil(done, seconds);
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
        auto* main = p->InFieldPlayerFSM->GetCurrentState<Main>();
        return main && main->template IsCurrentState<Sub>();
    }
    template <class Main, class Sub>
    static Sub* SubState(const Player* p) {
        return p->InFieldPlayerFSM->GetState<Main>()->template GetState<Sub>();
    }
    static RPGMovement* Movement(Player* p) { return p->RPGMovement(); }

private:
    static fixtures::MiniPitchOptions PitchOptions() {
        fixtures::MiniPitchOptions o(0);
        o.sceneName = "InFieldScene";
        o.seed = 11;
        o.scriptedInput = true;
        o.ball.minimumFriction = true;
        o.ball.model = true;
        o.goals.line = kGoalDistance;
        o.finishBuild = false;
        return o;
    }
};

}  // namespace infield_test
