// The user's footballer under scripted input, in the authored match scene with the home
// team user-controlled (no window): the stick steers the chaser, the press button sends it
// at the ball; and the radar follows the real teams.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/Data/InGameKitDto.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Shot.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"
#include "game/UI/Widgets/Radar.h"

using engine::Vec3;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class UserControl : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Random::InitState(6);
        input = &engine.EmplaceModule<engine::Input>();
        script = &input->EmplaceSource<engine::ScriptedInput>();
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = true;
        match = &launcher->StartMatch(choice);
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
    }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    void Frame() {
        engine.StepFrame(kFrame);
        if (waitingForGo) {
            waitingForGo = false;
            match->Instance_OnMessagedSwitchToMatchOn();
        }
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    void RunSeconds(double seconds) { RunUntil([] { return false; }, seconds); }

    // The home footballer the user is chasing the ball with, if any.
    Player* ManualChaser() const {
        for (const auto& tp : match->TeamHome()->Players) {
            Player* p = tp->Player;
            IFSM* fsm = p ? p->InFieldPlayerFSM : nullptr;
            if (!fsm || !fsm->IsCurrentState<infield::ChaseBallMainState>()) continue;
            if (fsm->GetCurrentState<infield::ChaseBallMainState>()->IsCurrentState<infield::chase_ball::ManualChase>())
                return p;
        }
        return nullptr;
    }
    // Waits with the stick centred for the user to be chasing the ball, with the ball far
    // enough away that the chaser does not reach it during the test.
    Player* WaitForChaser() {
        Player* chaser = nullptr;
        RunUntil([&] {
            chaser = ManualChaser();
            return chaser && Vec3::Distance(chaser->transform().position(), Ball::Instance()->Position()) > 6.0f;
        }, 240.0);
        return chaser;
    }
    // The home footballer the user has the ball with, if any.
    Player* ManualHolder() const {
        for (const auto& tp : match->TeamHome()->Players) {
            Player* p = tp->Player;
            IFSM* fsm = p ? p->InFieldPlayerFSM : nullptr;
            if (!fsm || !fsm->IsCurrentState<infield::ControlBallMainState>()) continue;
            if (fsm->GetCurrentState<infield::ControlBallMainState>()->IsCurrentState<infield::control_ball::ManualControl>())
                return p;
        }
        return nullptr;
    }
    static Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

    engine::Engine engine;
    engine::Input* input = nullptr;
    engine::ScriptedInput* script = nullptr;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    bool waitingForGo = false;
};

}  // namespace

TEST_F(UserControl, TheStickSteersTheChaserItsWay) {
    Player* chaser = WaitForChaser();
    ASSERT_NE(chaser, nullptr) << "the user never chased the ball";
    // The stick's right is the pitch's +z, its up the pitch's -x. Steer across the line to
    // the ball, so that the user keeps this footballer (running away would hand the
    // control to a team-mate nearer the ball).
    struct Case {
        const char* what;
        float horizontal, vertical;
        Vec3 expected;
    };
    Vec3 toBall = Flat(Ball::Instance()->Position() - chaser->transform().position());
    const Case c = std::abs(toBall.x) > std::abs(toBall.z) ? Case{"stick right", 1.0f, 0.0f, {0, 0, 1}}
                                                           : Case{"stick up", 0.0f, 1.0f, {-1, 0, 0}};
    SCOPED_TRACE(c.what);
    script->SetAxis("Horizontal", c.horizontal);
    script->SetAxis("Vertical", c.vertical);
    RunSeconds(0.5);  // time to turn
    Vec3 from = chaser->transform().position();
    RunSeconds(0.25);
    ASSERT_EQ(ManualChaser(), chaser) << "the chase ended early";
    Vec3 moved = Flat(chaser->transform().position() - from);
    EXPECT_GT(moved.magnitude(), 0.4f) << "it should run";
    EXPECT_GT(Vec3::Dot(moved.normalized(), c.expected), 0.9f) << "moved " << moved.x << ", " << moved.z;
    EXPECT_GT(Vec3::Dot(Flat(chaser->transform().forward()).normalized(), c.expected), 0.9f) << "and faces its way";

    // Centred again: the chaser stops.
    script->SetAxis("Horizontal", 0.0f);
    script->SetAxis("Vertical", 0.0f);
    RunSeconds(0.4);
    ASSERT_EQ(ManualChaser(), chaser);
    Vec3 still = chaser->transform().position();
    RunSeconds(0.25);
    ASSERT_EQ(ManualChaser(), chaser);
    EXPECT_LT(Flat(chaser->transform().position() - still).magnitude(), 0.25f);
}

TEST_F(UserControl, HoldingPressRunsTheChaserAtTheBall) {
    Player* chaser = WaitForChaser();
    ASSERT_NE(chaser, nullptr) << "the user never chased the ball";
    // Standing still without the button.
    Vec3 still = chaser->transform().position();
    RunSeconds(0.25);
    ASSERT_EQ(ManualChaser(), chaser);
    EXPECT_LT(Flat(chaser->transform().position() - still).magnitude(), 0.25f);

    script->SetButton("ShortPass/Press", true);
    RunSeconds(0.4);
    Vec3 from = chaser->transform().position();
    RunSeconds(0.25);
    ASSERT_EQ(ManualChaser(), chaser) << "the chase ended early";
    Vec3 moved = Flat(chaser->transform().position() - from);
    Vec3 toBall = Flat(Ball::Instance()->Position() - chaser->transform().position());
    ASSERT_GT(toBall.magnitude(), 1.0f);
    EXPECT_GT(moved.magnitude(), 0.4f) << "it should run";
    EXPECT_GT(Vec3::Dot(moved.normalized(), toBall.normalized()), 0.85f) << "moved " << moved.x << ", " << moved.z;

    // Letting go stops the run.
    script->SetButton("ShortPass/Press", false);
    RunSeconds(0.4);
    if (ManualChaser() == chaser) {
        Vec3 stopped = chaser->transform().position();
        RunSeconds(0.25);
        EXPECT_LT(Flat(chaser->transform().position() - stopped).magnitude(), 0.25f);
    }
}

TEST_F(UserControl, ShootWithTheBallShootsAtTheOpponentsGoal) {
    Player* holder = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (holder = ManualHolder()) != nullptr; }, 240.0)) << "the user never had the ball";
    int shots = 0;
    Vec3 target{};
    Ball::Instance()->OnBallShot.Add([&](const Shot& shot) {
        ++shots;
        target = shot.ToPosition();
    });
    script->Tap("Shoot");
    RunUntil([&] { return shots > 0; }, 2.0);
    ASSERT_EQ(shots, 1) << "no shot";
    const Vec3 goal = match->TeamAway()->Goal()->Position();
    EXPECT_LT(std::abs(target.z - goal.z), 3.0f) << "aimed at the away goal at z " << goal.z << ", not " << target.z;
}

TEST_F(UserControl, TheRadarHasADotPerFootballerInKitColourAndOneForTheBall) {
    auto& ui = engine.EmplaceModule<engine::UISystem>();
    ui.SetScreenSize(1280, 720);
    engine::GameObject& canvas = engine.scenes().GetActiveScene()->CreateGameObject("GameOnCanvas");
    canvas.AddComponent<engine::Canvas>();
    // The radar as the match play menu lays it out: 252 x 163 at the bottom centre.
    engine::GameObject& radarObject = engine.scenes().GetActiveScene()->CreateGameObject("RadarRoot", &canvas.transform());
    radarObject.AddComponent<engine::RectTransform>().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -12}, {252, 163});
    radarObject.AddComponent<engine::Image>();
    radarObject.AddComponent<Radar>();
    RunSeconds(0.5);

    Radar* radar = radarObject.GetComponent<Radar>();
    ASSERT_NE(radar, nullptr);
    const std::size_t footballers = match->TeamHome()->Players.size() + match->TeamAway()->Players.size();
    EXPECT_EQ(footballers, 22u);
    EXPECT_EQ(radar->DotCount(), footballers + 1);

    // The ball's dot sits where the ball is on the map.
    ui.Layout();
    engine::Transform& root = radarObject.transform();
    const engine::RectTransform* ballDot = nullptr;
    for (int i = 0; i < root.childCount(); ++i)
        if (root.GetChild(i)->gameObject().name() == "BallDot")
            ballDot = root.GetChild(i)->gameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(ballDot, nullptr);
    Vec3 ball = Ball::Instance()->Position();
    engine::UIVec2 expected = radar->MapPoint(ball.x, ball.z, Pitch::Instance()->Length);
    EXPECT_NEAR(ballDot->anchorMin.x, expected.x, 1e-4f);
    EXPECT_NEAR(ballDot->anchorMin.y, expected.y, 1e-4f);
    const engine::UIRect map = root.gameObject().GetComponent<engine::RectTransform>()->rect();
    const engine::UIRect dot = ballDot->rect();
    EXPECT_NEAR(dot.x + dot.width * 0.5f, map.x + map.width * expected.x, 0.5f);

    // Ends of the pitch go to the map's left and right edges; the touch line on the
    // camera's side (+x) to the bottom, as on the screen.
    const float length = Pitch::Instance()->Length;
    EXPECT_NEAR(radar->MapPoint(0, -length * 0.5f, length).x, 0.0f, 1e-5f);
    EXPECT_NEAR(radar->MapPoint(0, length * 0.5f, length).x, 1.0f, 1e-5f);
    EXPECT_NEAR(radar->MapPoint(radar->pitchWidth * 0.5f, 0, length).y, 1.0f, 1e-5f);
    EXPECT_NEAR(radar->MapPoint(-radar->pitchWidth * 0.5f, 0, length).y, 0.0f, 1e-5f);

    // A home outfield footballer's dot wears the home shirt's colour.
    const Player* homePlayer = nullptr;
    for (const auto& tp : match->TeamHome()->Players)
        if (tp->Player->PlayerType() != PlayerTypes::Goalkeeper) homePlayer = tp->Player;
    ASSERT_NE(homePlayer, nullptr);
    ASSERT_NE(homePlayer->Kit(), nullptr);
    const Color shirt = homePlayer->Kit()->InFieldPlayerKit().Base;
    int matching = 0;
    for (int i = 0; i < root.childCount(); ++i) {
        const engine::Image* img = root.GetChild(i)->gameObject().GetComponent<engine::Image>();
        if (img && root.GetChild(i)->gameObject().name() == "Dot" && img->color().r == shirt.r &&
            img->color().g == shirt.g && img->color().b == shirt.b)
            ++matching;
    }
    EXPECT_GE(matching, 10) << "ten outfield footballers in the home shirt";
}

TEST_F(UserControl, LongPassWithTheStickCentredPlaysAlongTheFacing) {
    Player* holder = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (holder = ManualHolder()) != nullptr; }, 240.0)) << "the user never had the ball";
    script->SetAxis("Horizontal", 0.0f);
    script->SetAxis("Vertical", 0.0f);
    int launches = 0;
    Vec3 from{}, to{};
    Ball::Instance()->OnBallLaunched.Add([&](float, float, Vec3 initial, Vec3 target) {
        if (launches++ == 0) {
            from = initial;
            to = target;
        }
    });
    Vec3 facing = Flat(holder->transform().forward()).normalized();
    script->Tap("LongPass");
    RunUntil([&] { return launches > 0; }, 2.0);
    ASSERT_GT(launches, 0) << "no pass";
    // Into space it flies straight along the facing; to a team-mate within the 30-degree
    // cone around it, or to a point around him, it still goes that way.
    Vec3 flight = Flat(to - from).normalized();
    EXPECT_GT(Vec3::Dot(flight, facing), 0.7f) << "facing " << facing.x << ", " << facing.z
                                               << " flight " << flight.x << ", " << flight.z;
}
