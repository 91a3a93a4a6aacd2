#pragma once
// A match scene on the tests' pitch (Fixtures/MiniPitch.h) for the team machine: 90 m long
// with a goal at each end, a ball, one formation template and two teams of eleven
// footballers (index 0 the goalkeeper) plus three substitutes each. The footballers carry no machines of their own
// unless a test gives them one; the tests watch the footballers' events instead.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/KitDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Formation.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/Entities/Team.h"
#include "game/Fixtures/MiniPitch.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachines/TeamFSM.h"

namespace team_test {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

constexpr int kSquadSize = 14;
constexpr int kOnThePitch = 11;
using fixtures::kFrame;
constexpr float kGoalDistance = 45.0f;  // each goal line from the centre spot

// The formation in the team's own frame: own goal towards negative z.
inline Vec3 AttackingMarker(int i) { return {(i - 5) * 4.0f, 0.0f, i == 0 ? -40.0f : 5.0f + i}; }
inline Vec3 DefendingMarker(int i) { return {(i - 5) * 3.0f, 0.0f, i == 0 ? -43.0f : -30.0f + i}; }
inline Vec3 KickOffMarker(int i) { return {(i - 5) * 3.5f, 0.0f, i == 0 ? -43.0f : -12.0f + i * 0.5f}; }
constexpr float kKickOffYaw = 10.0f;

struct Side {
    GameObject* object = nullptr;
    Team* team = nullptr;
    TeamFSM* fsm = nullptr;
    Goal* goal = nullptr;
    Transform* rootPlayers = nullptr;
    Transform* rootFormations = nullptr;
    Transform* kickOffRefDirection = nullptr;
    GameObject* supportSpots = nullptr;
    std::vector<SupportSpot*> activeSpots;
    std::vector<Player*> players;  // in RootPlayers order
    std::shared_ptr<InGameScriptableTeam> data;
    int initCount = 0;
    int takeKickOffCount = 0;
    int goalKeeperGainedBallControlCount = 0;

    Player* Keeper() const { return players[0]; }
    Player* Taker() const { return players[10]; }
};

// What a footballer has been told: every event the team may raise on it, counted, and one
// log shared by all footballers of both teams in the order the calls came.
struct Heard {
    int wait = 0, goHome = 0, takeKickOff = 0, becameClosest = 0, noLongerClosest = 0;
    int defendCornerKick = 0, shotTaken = 0;
};

class TeamStatesTest : public ::testing::Test {
protected:
    fixtures::MiniPitch pitchScene{PitchOptions()};
    engine::Engine& engine = pitchScene.engine;
    engine::Scene& scene = *pitchScene.scene;
    Ball* ball = pitchScene.ball;
    Pitch* pitch = nullptr;
    Formation* formationTemplate = nullptr;
    ScriptableTeam authoredTeam;
    KitDto kit;
    AttackTactic attack;
    DefendTactic defend;
    Side home, away;
    std::vector<std::string> log;  // "<H|A><index>:<event>"
    std::vector<Heard> heardHome, heardAway;
    // The teams' (and footballers') periodic decision interval, set before StartTeams.
    float aiInterval = 0.5f;

    void SetUp() override {
        BuildFormationTemplateObject();
        BuildAuthoredTeam();
        attack.SetPushForwardFrequency(1.0f);
        attack.SetTransistIntoAttackSpeed(0.5f);
        defend.SetTransistIntoDefendSpeed(0.5f);

        GameObject& root = scene.CreateGameObject("RootTeam");
        home.goal = pitchScene.homeGoal;
        away.goal = pitchScene.awayGoal;
        GameObject& centre = scene.CreateGameObject("CenterSpot");
        BuildSide(home, root, "HomeTeam", 0.0f, 'H', heardHome);
        BuildSide(away, root, "AwayTeam", 180.0f, 'A', heardAway);
        home.team->_opponent = away.team;
        away.team->_opponent = home.team;
        home.team->_isUserControlled = true;

        pitchScene.home = home.team;
        pitchScene.away = away.team;
        pitch = &pitchScene.AddPitch();
        pitch->CenterSpot = &centre.transform();
        pitch->Awake();
        home.team->_pitchCenterSpot = away.team->_pitchCenterSpot = &centre.transform();
    }

    // What the match initialisation does: both teams get their values and records, the
    // draw gives one the first kick-off, the away team and then the home team come to
    // life, and their machines start on the next frame.
    void StartTeams(bool homeKicksOff) {
        for (Side* s : {&away, &home}) {
            s->data = std::make_shared<InGameScriptableTeam>(attack, defend, formationTemplate, kit, authoredTeam);
            s->team->Init(aiInterval, 0.5f, 15, 5, 30, 3, 1, 5, 1, 15, 15, 15, 30, 4, 4, 1, 0.5f, 30, 0.5f, 3.5f,
                          s->data);
        }
        home.team->HasInitialKickOff = homeKicksOff;
        away.team->HasInitialKickOff = !homeKicksOff;
        away.object->SetActive(true);
        home.object->SetActive(true);
        Step(1);
    }

    // The match's kick-off broadcast reaches the away team first.
    void BroadcastKickOff() {
        away.team->Invoke_OnMessagedToTakeKickOff();
        home.team->Invoke_OnMessagedToTakeKickOff();
    }
    void BroadcastStop() {
        away.team->Invoke_OnMessagedToStop();
        home.team->Invoke_OnMessagedToStop();
    }

    void Step(int frames) { pitchScene.Step(frames); }
    void StepSeconds(float seconds) { pitchScene.StepSeconds(seconds); }
    fixtures::Stepped StepUntil(const std::function<bool()>& done, float seconds) {
        return pitchScene.StepUntil(done, seconds);
    }

    std::vector<Heard>& heard(Side& s) { return &s == &home ? heardHome : heardAway; }

    void PlaceBall(const Vec3& p) { ball->SetPosition(p); }

    template <class S>
    static bool In(const Side& s) {
        return s.fsm->IsCurrentState<S>();
    }

private:
    static fixtures::MiniPitchOptions PitchOptions() {
        fixtures::MiniPitchOptions o(0);
        o.sceneName = "GameOnScene";
        o.seed = 7;
        o.groundLayer = false;
        o.ball.layers = false;
        o.ball.frictionless = false;
        o.ball.physics = false;  // the tests place the ball where they want it and nothing kicks it
        o.goals.line = kGoalDistance;
        o.goals.shotTarget = {0.0f, 1.0f, 0.0f};
        o.awakeAsBuilt = true;
        return o;
    }

    void BuildFormationTemplateObject() {
        FormationLayout layout;
        layout.FormationName = "Test";
        for (int i = 0; i < kOnThePitch; ++i) {
            const std::string n = "M" + std::to_string(i);
            layout.Attacking.push_back({n, AttackingMarker(i), 0.0f});
            layout.Defending.push_back({n, DefendingMarker(i), 0.0f});
            layout.CurrentHome.push_back({n, DefendingMarker(i), 0.0f});
            layout.KickOff.push_back({n, KickOffMarker(i), kKickOffYaw});
        }
        formationTemplate = &BuildFormationTemplate(scene, nullptr, layout);
    }

    void BuildAuthoredTeam() {
        std::vector<PlayerDto> squad(kSquadSize);
        for (int i = 0; i < kSquadSize; ++i) {
            squad[i].SetKitName("P" + std::to_string(i));
            squad[i].SetKitNumber(std::to_string(i + 1));
            squad[i].SetSpeed(1.0f);
            squad[i].SetPower(1.0f);
        }
        authoredTeam.SetName("Test Team");
        authoredTeam.SetShortName("TST");
        authoredTeam.SetPlayers(squad);
    }

    void BuildSide(Side& s, GameObject& parent, const std::string& name, float yaw, char tag,
                   std::vector<Heard>& heardBy) {
        // The match brings the team to life only after Init and the kick-off draw.
        s.team = &pitchScene.AddTeam(name, s.goal, &parent.transform(), false, false);
        GameObject& t = s.team->gameObject();
        s.object = &t;
        s.fsm = &t.AddComponent<TeamFSM>();
        GameObject& ref = scene.CreateGameObject("KickOffRefDirection", &t.transform());
        ref.transform().SetRotation(Quat::Euler(0.0f, yaw + 180.0f, 0.0f));
        s.kickOffRefDirection = &ref.transform();
        s.team->_kickOffRefDirection = s.kickOffRefDirection;

        GameObject& spots = scene.CreateGameObject("PlayerSupportSpots", &t.transform());
        s.supportSpots = &spots;
        s.team->_playerSupportSpots = &spots.transform();
        for (int i = 0; i < 4; ++i) {
            GameObject& spot = scene.CreateGameObject("SupportSpot" + std::to_string(i), &spots.transform());
            spot.transform().SetPosition({i * 5.0f, 0.0f, 10.0f});
            SupportSpot& c = spot.AddComponent<SupportSpot>();
            // A spot switched off in the scene is not one of the footballers' spots.
            if (i == 2)
                spot.SetActive(false);
            else
                s.activeSpots.push_back(&c);
        }

        GameObject& formations = scene.CreateGameObject("Formations", &t.transform());
        formations.transform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
        s.rootFormations = &formations.transform();
        s.team->_rootFormations = s.rootFormations;

        GameObject& players = scene.CreateGameObject("Players", &t.transform());
        s.rootPlayers = &players.transform();
        s.team->_rootPlayers = s.rootPlayers;
        heardBy.resize(kOnThePitch);
        for (int i = 0; i < kOnThePitch; ++i) {
            fixtures::FootballerOptions f;
            f.type = i == 0 ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer;
            f.position = {i * 2.0f, 0.0f, yaw == 0.0f ? -20.0f : 20.0f};
            f.playerLayer = false;
            f.capsuleOnGround = false;
            Player& player = pitchScene.AddFootballer("Player" + std::to_string(i), &players.transform(), f);
            s.players.push_back(&player);
            Listen(player, heardBy[i], std::string(1, tag) + std::to_string(i));
        }

        s.team->OnInit.Add([&s] { ++s.initCount; });
        s.team->OnTakeKickOff.Add([&s] { ++s.takeKickOffCount; });
        s.team->OnGoalKeeperGainedBallControl.Add([&s] { ++s.goalKeeperGainedBallControlCount; });
    }

    void Listen(Player& p, Heard& h, const std::string& who) {
        auto note = [this, who](int& counter, const char* what) {
            return [this, who, &counter, what] {
                ++counter;
                log.push_back(who + ":" + what);
            };
        };
        p.OnInstructedToWait.Add(note(h.wait, "wait"));
        p.OnInstructedToGoToHome.Add(note(h.goHome, "home"));
        p.OnInstructedToTakeKickOff.Add(note(h.takeKickOff, "kickoff"));
        p.OnBecameTheClosestPlayerToBall.Add(note(h.becameClosest, "closest"));
        p.OnIsNoLongerClosestPlayerToBall.Add(note(h.noLongerClosest, "noLongerClosest"));
        p.OnInstructedToDefendCornerKick.Add(note(h.defendCornerKick, "defendCorner"));
        p.OnShotTaken.Add([&h](const Shot&) { ++h.shotTaken; });
    }
};

// Positions compared to the centimetre.
inline void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A point given in a team's own frame (own goal towards negative z), in the world.
inline Vec3 InTeamFrame(const Side& s, const Vec3& local) { return s.rootFormations->rotation() * local; }

}  // namespace team_test
