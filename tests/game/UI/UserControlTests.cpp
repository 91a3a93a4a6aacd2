// The user's footballer under scripted input, in the authored match scene with the home
// team user-controlled (no window): the stick steers the chaser, the press button sends it
// at the ball, the buttons shoot and pass; and the radar follows the real teams. The play
// tests run over a table of seeds: in a real match the ball may reach a team-mate, be won
// or go out during any one attempt, so each tries the next chase or spell on the ball
// until one runs to its end, and every hand-over of the user's chase is checked on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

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
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/UI/Widgets/Radar.h"

using engine::Vec3;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class UserControlMatch : public ::testing::Test {
protected:
    virtual int Seed() const { return 6; }
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Random::InitState(Seed());
        input = &engine.EmplaceModule<engine::Input>();
        script = &input->EmplaceSource<engine::ScriptedInput>();
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = true;
        match = &launcher->StartMatch(choice);
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
    }
    // Whenever the team takes the chase from the footballer the user is chasing with, notes
    // how far it and the team-mate taking over were from the ball.
    struct HandOver {
        float kept, offered;
    };
    void WatchHandOvers() {
        watching = true;
        for (const auto& tp : match->TeamHome()->Players) {
            Player* p = tp->Player;
            p->OnIsNoLongerClosestPlayerToBall.Add([this, p] {
                if (!IsManualChaser(p)) return;
                const Vec3 ball = Ball::Instance()->NormalizedPosition();
                float offered = -1.0f;
                for (const auto& other : match->TeamHome()->Players) {
                    Player* q = other->Player;
                    if (q == p || q->PlayerType() != PlayerTypes::InFieldPlayer) continue;
                    if (q->InFieldPlayerFSM && q->InFieldPlayerFSM->IsCurrentState<infield::TackledMainState>())
                        continue;
                    const float d = Vec3::Distance(q->Position(), ball);
                    if (offered < 0.0f || d < offered) offered = d;
                }
                handOvers.push_back({Vec3::Distance(p->Position(), ball), offered});
            });
        }
    }
    // The user's footballer is only swapped for a team-mate clearly nearer the ball.
    void ExpectEveryHandOverToAClearlyNearerTeamMate() const {
        for (const HandOver& h : handOvers) {
            EXPECT_LT(h.offered, h.kept * Team::kUserChaseKeepRatio) << "kept " << h.kept << " offered " << h.offered;
            EXPECT_GT(h.kept - h.offered, Team::kUserChaseKeepMargin) << "kept " << h.kept << " offered " << h.offered;
        }
    }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    void Frame() {
        // The squad is built when the team first runs.
        if (!watching && !match->TeamHome()->Players.empty()) WatchHandOvers();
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
    void RunSeconds(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    static bool IsManualChaser(const Player* p) {
        const IFSM* fsm = p ? p->InFieldPlayerFSM : nullptr;
        if (!fsm || !fsm->IsCurrentState<infield::ChaseBallMainState>()) return false;
        return fsm->GetCurrentState<infield::ChaseBallMainState>()->IsCurrentState<infield::chase_ball::ManualChase>();
    }
    // The home footballer the user is chasing the ball with, if any.
    Player* ManualChaser() const {
        for (const auto& tp : match->TeamHome()->Players)
            if (IsManualChaser(tp->Player)) return tp->Player;
        return nullptr;
    }
    // Waits with the stick centred for the user to be chasing the ball, with the ball far
    // enough away that the chaser does not reach it during the test.
    Player* WaitForChaser() {
        Player* chaser = nullptr;
        RunUntil(
            [&] {
                chaser = ManualChaser();
                return chaser && Vec3::Distance(chaser->transform().position(), Ball::Instance()->Position()) > 6.0f;
            },
            240.0);
        return chaser;
    }
    // The home footballer the user has the ball with, if any.
    Player* ManualHolder() const {
        for (const auto& tp : match->TeamHome()->Players) {
            Player* p = tp->Player;
            IFSM* fsm = p ? p->InFieldPlayerFSM : nullptr;
            if (!fsm || !fsm->IsCurrentState<infield::ControlBallMainState>()) continue;
            if (fsm->GetCurrentState<infield::ControlBallMainState>()
                    ->IsCurrentState<infield::control_ball::ManualControl>())
                return p;
        }
        return nullptr;
    }
    static Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }
    static bool IsKicking(const Player* p) {
        return p && p->InFieldPlayerFSM && p->InFieldPlayerFSM->IsCurrentState<infield::KickBallMainState>();
    }
    void CentreEverything() {
        script->SetAxis("Horizontal", 0.0f);
        script->SetAxis("Vertical", 0.0f);
        script->SetButton("ShortPass/Press", false);
    }
    // Runs `attempt` on the user's chasers one after another until one runs to its end (it
    // returns false when the chase was no longer the user's at one of its checks).
    bool OnSomeChase(const std::function<bool(Player*)>& attempt) {
        for (int tries = 0; tries < kTries; ++tries) {
            Player* chaser = WaitForChaser();
            if (!chaser) return false;
            if (attempt(chaser)) return true;
            CentreEverything();
        }
        return false;
    }
    // Taps `button` each time the user has the ball until `made` says the kick left the
    // user's footballer's feet; a holder can lose the ball to a tackle while it turns.
    Player* KickOnSomeSpell(const char* button, const std::function<bool()>& made) {
        for (int tries = 0; tries < kTries; ++tries) {
            Player* holder = nullptr;
            if (!RunUntil([&] { return (holder = ManualHolder()) != nullptr; }, 240.0)) return nullptr;
            kicker = holder;
            kickerFacing = Flat(holder->transform().forward()).normalized();
            script->Tap(button);
            if (RunUntil(made, 2.0)) return holder;
        }
        return nullptr;
    }
    // Chases and spells on the ball are often cut short by a pass or a tackle, more or less
    // often as the teams play; enough tries that a match of short ones still shows one.
    static constexpr int kTries = 20;
    Player* kicker = nullptr;
    Vec3 kickerFacing{};
    std::vector<HandOver> handOvers;
    bool watching = false;

    engine::Engine engine;
    engine::Input* input = nullptr;
    engine::ScriptedInput* script = nullptr;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    bool waitingForGo = false;
};

class UserControl : public UserControlMatch {};

class UserPlay : public UserControlMatch, public ::testing::WithParamInterface<int> {
protected:
    int Seed() const override { return GetParam(); }
};

}  // namespace

TEST_F(UserControl, TheRadarHasADotPerFootballerInKitColourAndOneForTheBall) {
    auto& ui = engine.EmplaceModule<engine::UISystem>();
    ui.SetScreenSize(1280, 720);
    engine::GameObject& canvas = engine.scenes().GetActiveScene()->CreateGameObject("GameOnCanvas");
    canvas.AddComponent<engine::Canvas>();
    // The radar as the match play menu lays it out: 252 x 163 at the bottom centre.
    engine::GameObject& radarObject =
        engine.scenes().GetActiveScene()->CreateGameObject("RadarRoot", &canvas.transform());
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

TEST_P(UserPlay, TheStickSteersTheChaserItsWay) {
    bool ran = OnSomeChase([&](Player* chaser) {
        // The stick's right is the pitch's +z, its up the pitch's -x. Steer across the line
        // to the ball, so that no team-mate becomes clearly nearer because of the run itself.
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
        if (ManualChaser() != chaser) return false;
        Vec3 moved = Flat(chaser->transform().position() - from);
        EXPECT_GT(moved.magnitude(), 0.4f) << "it should run";
        EXPECT_GT(Vec3::Dot(moved.normalized(), c.expected), 0.9f) << "moved " << moved.x << ", " << moved.z;
        EXPECT_GT(Vec3::Dot(Flat(chaser->transform().forward()).normalized(), c.expected), 0.9f) << "and faces its way";

        // Centred again: the chaser stops.
        CentreEverything();
        RunSeconds(0.4);
        Vec3 still = chaser->transform().position();
        RunSeconds(0.25);
        if (ManualChaser() != chaser) return false;
        EXPECT_LT(Flat(chaser->transform().position() - still).magnitude(), 0.25f);
        return true;
    });
    EXPECT_TRUE(ran) << "no chase of the user's ran to its end";
    ExpectEveryHandOverToAClearlyNearerTeamMate();
}

TEST_P(UserPlay, HoldingPressRunsTheChaserAtTheBall) {
    bool ran = OnSomeChase([&](Player* chaser) {
        // Standing still without the button.
        Vec3 still = chaser->transform().position();
        RunSeconds(0.25);
        if (ManualChaser() != chaser) return false;
        EXPECT_LT(Flat(chaser->transform().position() - still).magnitude(), 0.25f);

        script->SetButton("ShortPass/Press", true);
        RunSeconds(0.4);
        Vec3 from = chaser->transform().position();
        RunSeconds(0.25);
        if (ManualChaser() != chaser) return false;
        Vec3 moved = Flat(chaser->transform().position() - from);
        Vec3 toBall = Flat(Ball::Instance()->Position() - chaser->transform().position());
        EXPECT_GT(toBall.magnitude(), 1.0f);
        EXPECT_GT(moved.magnitude(), 0.4f) << "it should run";
        EXPECT_GT(Vec3::Dot(moved.normalized(), toBall.normalized()), 0.85f) << "moved " << moved.x << ", " << moved.z;

        // Letting go stops the run.
        script->SetButton("ShortPass/Press", false);
        RunSeconds(0.4);
        Vec3 stopped = chaser->transform().position();
        RunSeconds(0.25);
        if (ManualChaser() != chaser) return false;
        EXPECT_LT(Flat(chaser->transform().position() - stopped).magnitude(), 0.25f);
        return true;
    });
    EXPECT_TRUE(ran) << "no chase of the user's ran to its end";
    ExpectEveryHandOverToAClearlyNearerTeamMate();
}

TEST_P(UserPlay, ShootWithTheBallShootsAtTheOpponentsGoal) {
    int shots = 0;
    Vec3 target{};
    Ball::Instance()->OnBallShot.Add([&](const Shot& shot) {
        if (!IsKicking(kicker)) return;  // somebody else's shot
        ++shots;
        target = shot.ToPosition();
    });
    ASSERT_NE(KickOnSomeSpell("Shoot", [&] { return shots > 0; }), nullptr) << "the user never shot";
    EXPECT_EQ(shots, 1);
    const Vec3 goal = match->TeamAway()->Goal()->Position();
    EXPECT_LT(std::abs(target.z - goal.z), 3.0f) << "aimed at the away goal at z " << goal.z << ", not " << target.z;
}

TEST_P(UserPlay, LongPassWithTheStickCentredPlaysAlongTheFacing) {
    CentreEverything();
    int launches = 0;
    Vec3 from{}, to{}, facing{};
    Ball::Instance()->OnBallLaunched.Add([&](float, float, Vec3 initial, Vec3 target) {
        if (!IsKicking(kicker) || launches++ > 0) return;
        from = initial;
        to = target;
        facing = kickerFacing;
    });
    ASSERT_NE(KickOnSomeSpell("LongPass", [&] { return launches > 0; }), nullptr) << "the user never passed";
    // Into space it flies straight along the facing; to a team-mate within the 30-degree
    // cone around it, or to a point around him, it still goes that way.
    Vec3 flight = Flat(to - from).normalized();
    EXPECT_GT(Vec3::Dot(flight, facing), 0.7f)
        << "facing " << facing.x << ", " << facing.z << " flight " << flight.x << ", " << flight.z;
}

// Nobody touches the controls: every time the ball comes to one of the user's footballers,
// it stands on it. The computer side comes and tackles it within a few seconds, every time.
TEST_P(UserPlay, AHolderStandingOnTheBallIsTackledWithinAFewSeconds) {
    CentreEverything();
    RunUntil([&] { return !match->TeamHome()->Players.empty(); }, 30.0);
    int tackled = 0;
    for (const auto& tp : match->TeamHome()->Players) tp->Player->OnTackled.Add([&] { ++tackled; });
    Player* holder = nullptr;
    double heldSince = 0.0, longest = 0.0, longestAt = 0.0;
    int spells = 0;
    const double end = engine::Time::time() + 420.0;
    while (engine::Time::time() < end) {
        Frame();
        Player* now = ManualHolder();
        if (now == holder) continue;
        const double held = engine::Time::time() - heldSince;
        if (holder && held > longest) {
            longest = held;
            longestAt = heldSince;
        }
        spells += holder ? 1 : 0;
        holder = now;
        heldSince = engine::Time::time();
    }
    ASSERT_GE(spells, 3) << "the ball should come to the user's footballers now and then";
    EXPECT_LT(longest, 8.0) << "a holder kept the ball from " << longestAt << " s game time";
    EXPECT_GE(tackled, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UserPlay, ::testing::Range(1, 9));
