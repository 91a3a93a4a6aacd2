#pragma once
// A match scene on the tests' pitch (Fixtures/MiniPitch.h) for the match machine: the match
// controller with its clock and machine, a camera following the ball, a ball on a ground
// plane, two goals with their volumes, the two touch-line volumes, each team's goal-line volumes, and two teams that
// have no machines of their own. The tests play the teams' side by raising the teams'
// reports themselves, and listen to everything the match says and calls.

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
#include "engine/core/Time.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/KitDto.h"
#include "game/Data/MatchDifficultyTeamParam.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Fixtures/MiniPitch.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/TimeManager.h"
#include "game/Shell/CameraController.h"
#include "game/StateMachines/MatchManagerFSM.h"
#include "game/Triggers/CornerGoalKickTrigger.h"
#include "game/Triggers/CornerGoalKickTriggers.h"
#include "game/Triggers/GoalTrigger.h"
#include "game/Triggers/ThrowInTrigger.h"

namespace match_test {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

using fixtures::kFrame;
constexpr float kGoalLine = 45.0f;   // each goal line from the centre spot, along z
constexpr float kTouchLine = 34.0f;  // each touch line from the centre spot, along x

struct Side {
    GameObject* object = nullptr;
    Team* team = nullptr;
    Goal* goal = nullptr;
    CornerGoalKickTriggers* goalLine = nullptr;
    Player* player = nullptr;  // one footballer, enough to have touched the ball last
    std::shared_ptr<InGameScriptableTeam> data;
    char tag = '?';
};

// One line of what was said, with the frame it was said in.
struct Heard {
    std::int64_t frame;
    std::string what;
};

class MatchTest : public ::testing::Test {
protected:
    fixtures::MiniPitch pitch{PitchOptions()};
    engine::Engine& engine = pitch.engine;
    engine::Scene& scene = *pitch.scene;
    MatchManager* match = nullptr;
    MatchManagerFSM* fsm = nullptr;
    TimeManager* clock = nullptr;
    CameraController* camera = nullptr;
    Ball* ball = pitch.ball;
    Transform* rootTeam = nullptr;
    Transform* centreSpot = nullptr;
    ThrowInTrigger* leftTouchLine = nullptr;
    ThrowInTrigger* rightTouchLine = nullptr;
    Side home, away;

    ScriptableTeam homeAuthored, awayAuthored;
    KitDto kit;
    AttackTactic attack;
    DefendTactic defend;
    MatchDifficultyTeamParam userParams, cpuParams;

    std::vector<Heard> heard;
    std::vector<std::string> ticks;  // "half:mm:ss" of the match's OnTick

    void SetUp() override {
        defend.SetTightPressFrequency(0.5f);
        userParams.SetAiUpdateFrequency(0.25f);
        userParams.SetDiveDistance(1.5f);
        cpuParams.SetAiUpdateFrequency(0.75f);
        cpuParams.SetDiveDistance(2.5f);
        homeAuthored.SetName("Home Town");
        homeAuthored.SetShortName("HOM");
        awayAuthored.SetName("Away United");
        awayAuthored.SetShortName("AWY");
        std::vector<PlayerDto> squad(1);
        squad[0].SetKitName("Striker");
        homeAuthored.SetPlayers(squad);
        awayAuthored.SetPlayers(squad);

        // Built the way a loaded scene is: everything wakes at once, in creation order.
        GameObject& centre = scene.CreateGameObject("CentreSpot");
        centreSpot = &centre.transform();
        GameObject& root = scene.CreateGameObject("RootTeam");
        rootTeam = &root.transform();
        home.tag = 'H';
        away.tag = 'A';
        home.goal = pitch.homeGoal;
        away.goal = pitch.awayGoal;
        BuildSide(home, root, "HomeTeam");
        BuildSide(away, root, "AwayTeam");
        home.team->_opponent = away.team;
        away.team->_opponent = home.team;
        home.goalLine = &BuildGoalLine("HomeGoalLine", -kGoalLine - 2.5f, home.team);
        away.goalLine = &BuildGoalLine("AwayGoalLine", kGoalLine + 2.5f, away.team);
        home.team->_cornerGoalKickTriggers = home.goalLine;
        away.team->_cornerGoalKickTriggers = away.goalLine;
        leftTouchLine = &BuildTouchLine("LeftTouchLine", -kTouchLine - 1.5f);
        rightTouchLine = &BuildTouchLine("RightTouchLine", kTouchLine + 1.5f);
        BuildCamera();
        BuildMatchManager();
        pitch.FinishBuild();
        Listen();
    }

    // ------------------------------------------------------------------ driving the match

    void Step(int frames) { pitch.Step(frames); }
    void StepSeconds(float seconds) { pitch.StepSeconds(seconds); }
    fixtures::Stepped StepUntil(const std::function<bool()>& condition, float seconds) {
        return pitch.StepUntil(condition, seconds);
    }

    // What the application does once the scene is loaded.
    void HandOver(float halfLength = 3.0f, bool afterFirstFrame = true) {
        if (afterFirstFrame) Step(1);
        home.data = MakeData(homeAuthored);
        away.data = MakeData(awayAuthored);
        match->Init(cpuParams, userParams, MatchSettingsDto(false, halfLength, MatchDifficultyEnum::Normal), away.data,
                    home.data);
        match->Invoke_OnInitialize();
    }

    // The teams report that their squads stand ready; then the go signal.
    void TeamsReady() {
        away.team->OnInit.Invoke();
        home.team->OnInit.Invoke();
        match->Instance_OnMessagedSwitchToMatchOn();
    }

    // Up to the kick-off call, then the team with the kick-off takes it.
    void KickOff() {
        const std::size_t before = Count("call:kickoff");
        ASSERT_TRUE(StepUntil([&] { return Count("call:kickoff") > before; }, 30.0f)) << "no kick-off call";
        Side& taker = home.team->HasKickOff ? home : away;
        taker.team->OnTakeKickOff.Invoke();
    }

    // From the hand-over to the ball in play.
    void StartMatch(float halfLength = 3.0f) {
        HandOver(halfLength);
        TeamsReady();
        KickOff();
    }

    // Runs the clock on to one second before `minutes`:00, then lets the last tick come.
    void RunClockTo(int minutes) {
        clock->SetMinutes(minutes - 1);
        clock->SetSeconds(59);
        Step(8);
    }

    // Teleports the ball into a volume; the next physics step reports it.
    void PutBallAt(const Vec3& p) {
        ball->SetPosition(p);
        Step(3);
    }
    Vec3 InGoal(const Side& s) const { return {0.0f, 0.5f, (&s == &home ? -1.0f : 1.0f) * (kGoalLine + 1.0f)}; }
    Vec3 OverTouchLine(float side, float z) const { return {side * (kTouchLine + 1.5f), 0.0f, z}; }
    Vec3 OverGoalLine(const Side& s, float x) const {
        return {x, 0.0f, (&s == &home ? -1.0f : 1.0f) * (kGoalLine + 2.5f)};
    }

    // ------------------------------------------------------------------ what was heard

    std::size_t Count(const std::string& what) const {
        std::size_t n = 0;
        for (const Heard& h : heard)
            if (h.what == what) ++n;
        return n;
    }
    // Index of the first line `what` at or after `from`, or -1.
    int IndexOf(const std::string& what, std::size_t from = 0) const {
        for (std::size_t i = from; i < heard.size(); ++i)
            if (heard[i].what == what) return static_cast<int>(i);
        return -1;
    }
    std::int64_t FrameOf(const std::string& what, std::size_t from = 0) const {
        const int i = IndexOf(what, from);
        return i < 0 ? -1 : heard[static_cast<std::size_t>(i)].frame;
    }
    // The lines from `from` on, for failure messages and order checks.
    std::vector<std::string> Since(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < heard.size(); ++i) out.push_back(heard[i].what);
        return out;
    }

    template <class State>
    bool InTop() const {
        return fsm->IsCurrentState<State>();
    }
    // The innermost current state's name, one line per level from the top.
    std::string StateName() const { return fsm->CurrentState()->StateName(); }

private:
    std::shared_ptr<InGameScriptableTeam> MakeData(const ScriptableTeam& authored) {
        return std::make_shared<InGameScriptableTeam>(attack, defend, nullptr, kit, authored);
    }

    void Note(const std::string& what) { heard.push_back({engine::Time::frameCount(), what}); }

    void Listen() {
        MatchManager& m = *match;
        auto plain = [this](engine::Event<>& e, const std::string& what) { e.Add([this, what] { Note(what); }); };
        auto text = [this](engine::Event<std::string>& e, const std::string& what) {
            e.Add([this, what](std::string s) { Note(what + ":" + s); });
        };
        plain(m.OnEnterWaitForMatchOnInstruction, "enterWaitForGo");
        plain(m.OnExitWaitForMatchOnInstruction, "exitWaitForGo");
        text(m.OnStartBroadcastMessage, "banner");
        plain(m.OnFinishBroadcastMessage, "bannerEnd");
        plain(m.OnBroadcastTakeKickOff, "call:kickoff");
        plain(m.OnBroadcastTakeCornerKick, "call:corner");
        plain(m.OnBroadcastTakeGoalKick, "call:goalkick");
        m.OnBroadcastTakeThrowIn.Add([this](Vec3) { Note("call:throwin"); });
        plain(m.OnEnterExhaustHalfState, "play");
        plain(m.OnExitExhaustHalfState, "playEnd");
        text(m.OnGoalScored, "goal");
        plain(m.OnStopMatch, "stop");
        text(m.OnEnterMatchPausedState, "paused");
        plain(m.OnExitMatchPausedState, "resumed");
        text(m.OnEnterHalfTimeState, "halfTime");
        plain(m.OnExitHalfTimeState, "halfTimeEnd");
        text(m.OnEnterNormalTimeIsOverState, "normalTimeOver");
        plain(m.OnExitNormalTimeIsOverState, "normalTimeOverEnd");
        text(m.OnEnterMatchOverState, "matchOver");
        m.OnTick.Add([this](int half, int minutes, int seconds) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%d:%02d:%02d", half, minutes, seconds);
            ticks.emplace_back(buf);
        });
        for (Side* s : {&away, &home}) {
            const std::string t(1, s->tag);
            plain(s->team->OnOppFinishedInit, t + ":oppFinishedInit");
            plain(s->team->OnMessagedToStop, t + ":stop");
            plain(s->team->OnMessagedToTakeKickOff, t + ":takeKickOff");
            plain(s->team->OnMessagedToTakeThrowIn, t + ":takeThrowIn");
            plain(s->team->OnMessagedToTakeCornerKick, t + ":takeCornerKick");
            plain(s->team->OnMessagedToTakeGoalKick, t + ":takeGoalKick");
        }
    }

    static fixtures::MiniPitchOptions PitchOptions() {
        fixtures::MiniPitchOptions o(0);
        o.sceneName = "GameOnScene";
        o.seed = 7;
        // The ball as these tests have always had it: on no layer, with the shape's own
        // friction.
        o.ball.layers = false;
        o.ball.frictionless = false;
        o.goals.line = kGoalLine;
        o.goals.mouth = false;
        o.goals.volume = true;
        o.finishBuild = false;
        return o;
    }

    engine::BoxCollider& Volume(GameObject& o, const Vec3& size) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        return box;
    }

    CornerGoalKickTriggers& BuildGoalLine(const std::string& name, float z, Team* owner) {
        GameObject& line = scene.CreateGameObject(name);
        CornerGoalKickTrigger* parts[3];
        const float xs[3] = {-20.0f, 0.0f, 20.0f};
        for (int i = 0; i < 3; ++i) {
            GameObject& p = scene.CreateGameObject(name + std::to_string(i), &line.transform());
            p.transform().SetPosition({xs[i], 0.5f, z});
            Volume(p, {19.9f, 1.0f, 1.0f});
            parts[i] = &p.AddComponent<CornerGoalKickTrigger>();
        }
        auto& triggers = line.AddComponent<CornerGoalKickTriggers>();
        triggers.LeftCornerGoalKickTrigger = parts[0];
        triggers.CentralCornerGoalKickTrigger = parts[1];
        triggers.RightCornerGoalKickTrigger = parts[2];
        triggers._owner = owner;
        return triggers;
    }

    ThrowInTrigger& BuildTouchLine(const std::string& name, float x) {
        GameObject& t = scene.CreateGameObject(name);
        t.transform().SetPosition({x, 0.5f, 0.0f});
        Volume(t, {1.0f, 1.0f, 2.0f * kGoalLine});
        return t.AddComponent<ThrowInTrigger>();
    }

    void BuildSide(Side& s, GameObject& root, const std::string& name) {
        // The match wakes the teams once they have their data.
        s.team = &pitch.AddTeam(name, s.goal, &root.transform(), false, false);
        // The tests play the teams' side: no footballers' root to look through.
        s.team->_rootPlayers = nullptr;
        GameObject& t = s.team->gameObject();
        const Vec3 at{0.0f, 0.0f, &s == &home ? -10.0f : 10.0f};
        t.transform().SetPosition(at);
        s.object = &t;
        fixtures::FootballerOptions f;
        f.position = at;
        f.playerLayer = false;
        f.capsuleOnGround = false;
        f.movement = false;
        s.player = &pitch.AddFootballer(name + "Player", &t.transform(), f);
    }

    void BuildCamera() {
        GameObject& c = scene.CreateGameObject("MatchCamera");
        c.transform().SetPosition({20.0f, 15.0f, 0.0f});
        camera = &c.AddComponent<CameraController>();
        camera->_target = &ball->transform();
    }

    void BuildMatchManager() {
        GameObject& o = scene.CreateGameObject("MatchManager");
        match = &o.AddComponent<MatchManager>();
        fsm = &o.AddComponent<MatchManagerFSM>();
        clock = &o.AddComponent<TimeManager>();
        match->_teamAway = away.team;
        match->_teamHome = home.team;
        match->_rootTeam = rootTeam;
        match->_transformCentreSpot = centreSpot;
        match->_leftThrowInTrigger = leftTouchLine;
        match->_rightThrowInTrigger = rightTouchLine;
    }

public:
    // Gives the side a footballer on the pitch (the match asks who touched the ball last).
    void GiveTeamItsFootballer(Side& s) {
        s.team->Players.push_back(std::make_unique<TeamPlayer>(
            s.player, s.team, nullptr, nullptr, nullptr, nullptr, 0.5f, 15, 5, 30, 3, 1, 5, 1, 15, 15, 15, 30, 1, 4, 4,
            0.5f, 30, 0.5f, 3.5f, 0, s.team->_pitchRegions, *s.data));
    }
};

inline const char* Name(bool b) { return b ? "true" : "false"; }

}  // namespace match_test
