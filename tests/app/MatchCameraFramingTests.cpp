// The match camera of the authored match scene, looked at through the renderer's own camera
// maths while real matches play headless: the ball stays in the picture (landscape and
// portrait), the footballers around it are big enough to read, and the stands do not eat
// the picture. Nothing here needs a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/Entities/Goal.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Shell/MyGameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Rendering.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/CameraController.h"
#include "render/CameraView.h"

namespace {

constexpr float kNear = 0.5f, kFar = 700.0f;
constexpr float kDefaultFieldOfView = 50.0f;  // the renderer's own, for cameras without one
constexpr float kBallRadius = 0.11f;
constexpr float kHeadHeight = 1.8f;
// Inside the boards round the pitch: the ground a ray from the camera may land on without
// showing the stands (or the sky).
constexpr float kBowlHalfWidth = 34.0f, kBowlHalfLength = 49.5f;

struct Size {
    int width, height;
};
constexpr Size kLandscape{1280, 720};
constexpr Size kPortrait{480, 800};

// How far inside the picture a point is, in pixels (negative: outside or behind).
float InsideBy(const render::CameraView& view, const glm::vec3& p) {
    glm::vec2 s;
    if (!view.WorldToScreen(p, s)) return -1e6f;
    return std::min({s.x, static_cast<float>(view.width) - s.x, s.y, static_cast<float>(view.height) - s.y});
}

float StandingHeightInPixels(const render::CameraView& view, const glm::vec3& feet) {
    glm::vec2 a, b;
    if (!view.WorldToScreen(feet, a) || !view.WorldToScreen(feet + glm::vec3(0, kHeadHeight, 0), b)) return 0.0f;
    return glm::length(b - a);
}

// The share of a 64 x 36 grid of the picture whose rays miss the ground inside the boards.
float StandsShare(const render::CameraView& view) {
    constexpr int kColumns = 64, kRows = 36;
    int misses = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const glm::vec2 pixel((column + 0.5f) * view.width / kColumns, (row + 0.5f) * view.height / kRows);
            const glm::vec3 ray = view.RayThrough(pixel);
            bool ground = false;
            if (ray.y < -1e-6f) {
                const glm::vec3 hit = view.position + ray * (-view.position.y / ray.y);
                ground = std::abs(hit.x) < kBowlHalfWidth && std::abs(hit.z) < kBowlHalfLength;
            }
            if (!ground) ++misses;
        }
    return static_cast<float>(misses) / (kColumns * kRows);
}

render::CameraView ViewAt(Size size) {
    const render::ViewingCamera cam = render::FindViewingCamera(kDefaultFieldOfView);
    return render::MakeCameraView(cam.world, cam.fieldOfView, size.width, size.height, kNear, kFar);
}

glm::vec3 G(const engine::Vec3& v) { return {v.x, v.y, v.z}; }

std::vector<glm::vec3> FootballersOnThePitch() {
    std::vector<glm::vec3> out;
    MatchManager* match = MatchManager::Instance();
    if (!match) return out;
    for (Team* team : {match->TeamHome(), match->TeamAway()})
        if (team)
            for (const auto& tp : team->Players)
                if (tp && tp->Player) out.push_back(G(tp->Player->Position()));
    return out;
}

// The match camera is the one that draws (not a cut-scene shot's).
bool MatchCameraDraws() {
    CameraController* controller = CameraController::Instance();
    const engine::Camera* current = engine::Camera::Current();
    return controller && current && &current->gameObject() == &controller->gameObject();
}

// Between a stoppage and its restart's call the camera is held where play stopped while the
// ball already lies on its spot (the centre spot after a goal, the goal-kick spot); the call
// places the camera.
bool CameraHeldForTheCall() {
    const CameraController* camera = CameraController::Instance();
    if (camera->CanAutoFollowTarget()) return false;
    const engine::Vec3 placed = camera->CalculateNextPosition(Ball::Instance()->Position());
    return engine::Vec3::Distance(placed, camera->Position()) > 0.5f;
}

// A corner kick keeps the camera on the penalty area it was lined up for until the ball has
// landed, and the camera then catches up with the ball at its own pace: a ball played from
// the flag away from the box is out of the picture meanwhile. That hold is the corner
// states' business; the framing is looked at from the kick's line-up (the ball on the flag)
// and again once the camera has caught up.
bool CameraOnTheBoxForACorner(bool& holding) {
    const CameraController* camera = CameraController::Instance();
    const Ball* ball = Ball::Instance();
    const bool onTheBox = camera->Target() != &ball->transform();
    if (onTheBox && ball->Rigidbody->velocity().magnitude() > 1.0f) holding = true;
    if (holding && !onTheBox &&
        engine::Vec3::Distance(camera->Position(), camera->CalculateNextPosition(ball->Position())) < 1.0f)
        holding = false;
    return holding;
}

// The figures of one match, worst first.
struct Framing {
    int samples = 0, frames = 0, heldFrames = 0, lostFrames = 0, cornerFlightFrames = 0;
    float highestBall = 0.0f;
    int corners = 0, throwIns = 0, goalKicks = 0;
    float smallestFootballer = 1e9f;  // px, the smallest of the three nearest the ball
    float largestStandsShare = 0.0f;
    float ballInsideLandscape = 1e9f, ballInsidePortrait = 1e9f;  // px, every frame
    float ballInsideInCornerFlight = 1e9f;                        // px, 1280x720
    float fastestBall = 0.0f;                                     // m/s, among the frames checked
    float ballInsideAtFastest = 1e9f;
    std::vector<std::string> faults;

    void Fault(const std::string& what) {
        if (faults.size() < 12) faults.push_back(what);
    }
};

std::string Where(const glm::vec3& ball, const glm::vec3& camera) {
    char buf[160];
    std::snprintf(buf, sizeof buf, " at t %.1f, ball (%.1f %.1f %.1f), camera (%.1f %.1f %.1f)", engine::Time::time(),
                  ball.x, ball.y, ball.z, camera.x, camera.y, camera.z);
    return buf;
}

constexpr float kBallMargin = 12.0f;  // px the ball keeps from the edge
constexpr float kSmallestFootballer = 40.0f;
constexpr float kLargestStandsShare = 0.2f;

// Looks through the camera after every frame (the ball) and every half second (the
// footballers and the stands) while the match camera draws and the ball is on the pitch:
// open play, restarts as they are lined up and taken.
class CameraWatch {
public:
    explicit CameraWatch(Framing& f) : f_(f) {}

    void AfterFrame() {
        MatchManager* match = MatchManager::Instance();
        if (match && !wired_) {
            wired_ = true;
            match->OnEnterHalfTimeState.Add([this](std::string) { halfOver_ = true; });
            for (Team* team : {match->TeamHome(), match->TeamAway()}) {
                team->OnTakeCornerKick.Add([this] { ++f_.corners; });
                team->OnTakeThrowIn.Add([this] { ++f_.throwIns; });
                team->OnTakeGoalKick.Add([this] { ++f_.goalKicks; });
            }
        }
        if (halfOver_ || !MatchCameraDraws() || !Ball::Instance()) {
            haveLast_ = false;
            return;
        }
        const glm::vec3 ball = G(Ball::Instance()->Position()) + glm::vec3(0, kBallRadius, 0);
        const float dt = engine::Time::deltaTime();
        const float speed = haveLast_ && dt > 0.0f ? glm::length(ball - lastBall_) / dt : 0.0f;
        lastBall_ = ball;
        haveLast_ = true;
        // A ball that got away beyond the stands is lost to play until it is back on the
        // pitch for a restart (the restarts hold the camera while they are lined up).
        if (std::abs(ball.x) > 70.0f || std::abs(ball.z) > 80.0f || ball.y > 40.0f) lost_ = true;
        if (std::abs(ball.x) <= 30.5f && std::abs(ball.z) <= 45.5f && ball.y < 40.0f) lost_ = false;
        if (lost_) {
            ++f_.lostFrames;
            return;
        }
        if (std::abs(ball.x) > 30.5f || std::abs(ball.z) > 45.5f) return;  // out of play
        f_.highestBall = std::max(f_.highestBall, ball.y);
        if (CameraHeldForTheCall()) {
            ++f_.heldFrames;
            return;
        }
        ++f_.frames;
        const bool cornerFlight = CameraOnTheBoxForACorner(cornerHold_);
        if (cornerFlight) ++f_.cornerFlightFrames;
        const render::CameraView landscape = ViewAt(kLandscape);
        const render::CameraView portrait = ViewAt(kPortrait);
        const float inside = InsideBy(landscape, ball), insidePortrait = InsideBy(portrait, ball);
        if (!cornerFlight) {
            f_.ballInsideLandscape = std::min(f_.ballInsideLandscape, inside);
            f_.ballInsidePortrait = std::min(f_.ballInsidePortrait, insidePortrait);
        } else {
            f_.ballInsideInCornerFlight = std::min(f_.ballInsideInCornerFlight, inside);
        }
        // Faster than any kick: the ball was placed for a restart (and the camera with it).
        if (speed > f_.fastestBall && speed < 45.0f) {
            f_.fastestBall = speed;
            f_.ballInsideAtFastest = inside;
        }
        if (inside < kBallMargin && !cornerFlight)
            f_.Fault("ball out of the 1280x720 picture" + Where(ball, landscape.position));
        if (insidePortrait < kBallMargin && !cornerFlight)
            f_.Fault("ball out of the 480x800 picture" + Where(ball, portrait.position));
        if (engine::Time::time() < nextSample_) return;
        nextSample_ = engine::Time::time() + 0.5;
        Sample(landscape, ball);
    }

private:
    void Sample(const render::CameraView& landscape, const glm::vec3& ball) {
        ++f_.samples;
        std::vector<glm::vec3> footballers = FootballersOnThePitch();
        const glm::vec3 flatBall(ball.x, 0.0f, ball.z);
        std::sort(footballers.begin(), footballers.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::length(a - flatBall) < glm::length(b - flatBall);
        });
        for (std::size_t i = 0; i < std::min<std::size_t>(3, footballers.size()); ++i) {
            const float px = StandingHeightInPixels(landscape, footballers[i]);
            f_.smallestFootballer = std::min(f_.smallestFootballer, px);
            if (px < kSmallestFootballer)
                f_.Fault("footballer " + std::to_string(px) + " px tall" + Where(ball, landscape.position));
        }
        const float share = StandsShare(landscape);
        f_.largestStandsShare = std::max(f_.largestStandsShare, share);
        if (share > kLargestStandsShare)
            f_.Fault("stands take " + std::to_string(share) + " of the picture" + Where(ball, landscape.position));
    }

    Framing& f_;
    bool wired_ = false, halfOver_ = false, haveLast_ = false, lost_ = false, cornerHold_ = false;
    double nextSample_ = 0.0;
    glm::vec3 lastBall_{0.0f};
};

// The walk-out and one 3-minute half with its stoppages.
Framing WatchAHalf(std::uint32_t seed) {
    Framing f;
    CameraWatch watch(f);
    HeadlessOptions options;
    options.seed = seed;
    options.quiet = true;
    options.frameRate = 60.0f;
    options.afterEachFrame = [&](bool) { watch.AfterFrame(); };
    options.maxGameSeconds = 260.0;
    PlayHeadlessMatch(options);
    return f;
}

std::string Report(const Framing& f) {
    std::ostringstream s;
    s << f.corners << " corners, " << f.throwIns << " throw-ins, " << f.goalKicks << " goal kicks; " << f.samples
      << " samples, " << f.frames << " frames (" << f.heldFrames << " more with the camera held for a call, "
      << f.cornerFlightFrames << " of them with the camera held on the box for a corner (ball inside by "
      << f.ballInsideInCornerFlight << " px then), " << f.lostFrames
      << " with the ball lost beyond the stands); highest ball " << f.highestBall << " m; smallest footballer "
      << f.smallestFootballer << " px; largest stands share " << f.largestStandsShare << "; ball inside by "
      << f.ballInsideLandscape << " px (1280x720), " << f.ballInsidePortrait << " px (480x800); fastest ball "
      << f.fastestBall << " m/s, inside by " << f.ballInsideAtFastest << " px then";
    for (const std::string& fault : f.faults) s << "\n  " << fault;
    return s.str();
}

}  // namespace

// A phone held upright sees across what a 16:9 window sees; wider windows keep the authored
// field, and the widening stops short of a fish-eye.
TEST(MatchCameraLens, NarrowWindowsWidenTheFieldToKeepTheViewAcross) {
    auto across = [](float vertical, float aspect) {
        return glm::degrees(2.0f * std::atan(std::tan(glm::radians(vertical) * 0.5f) * aspect));
    };
    struct Case {
        float fov, aspect;
    };
    for (const Case c : {Case{40.0f, 16.0f / 9.0f}, Case{30.0f, 2.0f}, Case{50.0f, 21.0f / 9.0f}})
        EXPECT_FLOAT_EQ(render::FieldOfViewForAspect(c.fov, c.aspect), c.fov) << c.aspect;
    for (const Case c : {Case{40.0f, 0.6f}, Case{36.0f, 4.0f / 3.0f}, Case{30.0f, 9.0f / 16.0f}}) {
        const float widened = render::FieldOfViewForAspect(c.fov, c.aspect);
        EXPECT_GT(widened, c.fov);
        EXPECT_NEAR(across(widened, c.aspect), across(c.fov, render::kNarrowestAspectKept), 0.01f) << c.aspect;
    }
    EXPECT_FLOAT_EQ(render::FieldOfViewForAspect(40.0f, 0.05f), render::kWidestFieldOfView);
    // The view built for a portrait window uses the widened field.
    const render::CameraView v = render::MakeCameraView(glm::mat4(1.0f), 40.0f, 480, 800, kNear, kFar);
    EXPECT_FLOAT_EQ(v.fieldOfView, render::FieldOfViewForAspect(40.0f, 0.6f));
}

// A camera built in code: points straight ahead land in the middle, the ray through a pixel
// goes back through the point that landed there, and what is behind is refused.
TEST(MatchCameraLens, ProjectionAndRaysAgree) {
    // At (10, 5, 0), looking along -x (yaw 270) and 30 degrees down.
    glm::mat4 world = glm::rotate(glm::mat4(1.0f), glm::radians(270.0f), glm::vec3(0, 1, 0)) *
                      glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), glm::vec3(1, 0, 0));
    world[3] = glm::vec4(10, 5, 0, 1);
    const render::CameraView v = render::MakeCameraView(world, 40.0f, 1280, 720, kNear, kFar);
    const glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
    EXPECT_NEAR(forward.x, -std::cos(glm::radians(30.0f)), 1e-5f);
    EXPECT_NEAR(forward.y, -std::sin(glm::radians(30.0f)), 1e-5f);
    glm::vec2 s;
    ASSERT_TRUE(v.WorldToScreen(v.position + forward * 20.0f, s));
    EXPECT_NEAR(s.x, 640.0f, 0.01f);
    EXPECT_NEAR(s.y, 360.0f, 0.01f);
    // +z is to the camera's right: a point there lands right of the middle.
    ASSERT_TRUE(v.WorldToScreen(v.position + forward * 20.0f + glm::vec3(0, 0, 3), s));
    EXPECT_GT(s.x, 700.0f);
    EXPECT_FALSE(v.WorldToScreen(v.position - forward * 5.0f, s));
    for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-20, 0, 8), glm::vec3(3, 1.8f, -6)}) {
        ASSERT_TRUE(v.WorldToScreen(p, s));
        const glm::vec3 ray = v.RayThrough(s);
        const glm::vec3 toP = glm::normalize(p - v.position);
        EXPECT_GT(glm::dot(ray, toP), 0.99999f) << p.x << " " << p.z;
    }
    // Looking down at the middle of a big ground from low: nothing but ground.
    EXPECT_FLOAT_EQ(StandsShare(render::MakeCameraView(
                        [] {
                            glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
                            m[3] = glm::vec4(0, 10, 0, 1);
                            return m;
                        }(),
                        40.0f, 1280, 720, kNear, kFar)),
                    0.0f);
    // Looking level from 2 m up along the pitch: the upper half is sky, and of the lower
    // half the rows too flat to land before the boards behind the goal show the stand.
    const float beyondBoards = 0.5f * (2.0f / kBowlHalfLength) / std::tan(glm::radians(20.0f));
    EXPECT_NEAR(StandsShare(render::MakeCameraView(glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0)), 40.0f, 1280,
                                                   720, kNear, kFar)),
                0.5f + beyondBoards, 1.0f / 36.0f);
}

class MatchCameraFraming : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MatchCameraFraming, TheBallStaysInThePictureWithTheFootballersBigAndTheStandsSmall) {
    const Framing f = WatchAHalf(GetParam());
    const std::string report = Report(f);
    std::printf("seed %u: %s\n", GetParam(), report.c_str());
    ASSERT_GT(f.samples, 200) << "a whole half looked at: " << report;
    EXPECT_GE(f.ballInsideLandscape, kBallMargin) << report;
    EXPECT_GE(f.ballInsidePortrait, kBallMargin) << report;
    EXPECT_GE(f.smallestFootballer, kSmallestFootballer) << report;
    EXPECT_LE(f.largestStandsShare, kLargestStandsShare) << report;
    EXPECT_GT(f.fastestBall, 15.0f) << "shots and long passes were among the balls looked at: " << report;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchCameraFraming, ::testing::Values(5u, 11u, 23u, 42u, 77u, 101u));

// Restarts are few in one half: each corner and both touch lines forced, the ball sent
// over the line from open play as a defender or the wall of players would, and the camera
// looked through from the call to a few seconds after the taker played the ball.
class MatchCameraAtRestarts : public ::testing::Test {
protected:
    using Vec3 = engine::Vec3;

    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Random::InitState(7);
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = false;
        match = &launcher->StartMatch(choice);
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
        match->OnEnterExhaustHalfState.Add([this] { playing = true; });
        match->OnExitExhaustHalfState.Add([this] { playing = false; });
    }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            if (condition()) return true;
            engine.StepFrame(1.0f / 60.0f);
            watch.AfterFrame();
            if (waitingForGo) {
                waitingForGo = false;
                match->Instance_OnMessagedSwitchToMatchOn();
                MyGameManager::StartWalkOut();
                for (int shot = 0; shot < 4; ++shot) MyGameManager::Instance()->SkipButtonPressed();
            }
        }
        return condition();
    }

    // Sends the loose ball from `from` along `velocity` out of play, the last touch by a
    // footballer of `lastTouch`, and watches the restart through.
    void SendOut(const Vec3& from, const Vec3& velocity, Team* lastTouch, int& restartsSeen) {
        Ball* ball = Ball::Instance();
        // Loose: nobody has it at the feet, and it is simulated, not placed by code (a
        // goalkeeper's hands hold it kinematic with no owner, and would carry it off).
        ASSERT_TRUE(RunUntil([&] { return playing && !ball->CurrentOwner && !ball->Rigidbody->isKinematic(); }, 60.0));
        const int before = restartsSeen;
        ball->SetPosition(from);
        ball->Rigidbody->SetVelocity(velocity);
        ball->OwnerWithLastTouch = lastTouch->Players[5]->Player;
        // The camera as if it had followed the ball there.
        CameraController* camera = CameraController::Instance();
        camera->SetPosition(camera->CalculateNextPosition(from));
        ASSERT_TRUE(RunUntil([&] { return !playing; }, 2.0)) << "the ball went out";
        ASSERT_TRUE(RunUntil([&] { return restartsSeen > before; }, 30.0)) << "the restart is taken";
        RunUntil([] { return false; }, 3.0);
    }

    engine::Engine engine;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    bool waitingForGo = false, playing = false;
    Framing f;
    CameraWatch watch{f};
};

TEST_F(MatchCameraAtRestarts, CornersAtAllFourFlagsAndThrowInsOnBothTouchLines) {
    Team* home = match->TeamHome();
    Team* away = match->TeamAway();
    for (Team* defenders : {home, away}) {
        Goal& goal = *defenders->Goal();
        for (float side : {-15.0f, 15.0f}) {
            SCOPED_TRACE("corner by the goal at z " + std::to_string(goal.transform().position().z) + ", side " +
                         std::to_string(goal.transform().TransformPoint(Vec3(side, 0, 0)).x));
            // Over the goal line wide of the goal, last touched by a defender, too fast for
            // anyone near by to take it first.
            SendOut(goal.transform().TransformPoint(Vec3(side, 0, 0.5f)),
                    goal.transform().TransformDirection(Vec3(side > 0 ? 12.0f : -12.0f, 0, -24)), defenders, f.corners);
        }
    }
    EXPECT_GE(f.corners, 4);
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "far touch line" : "near touch line");
        SendOut(Vec3(side * 29.5f, 0, 10.0f), Vec3(side * 12.0f, 0, 2.0f), home, f.throwIns);
    }
    EXPECT_GE(f.throwIns, 2);
    const std::string report = Report(f);
    std::printf("restarts: %s\n", report.c_str());
    ASSERT_GT(f.samples, 30) << report;
    EXPECT_GE(f.ballInsideLandscape, kBallMargin) << report;
    EXPECT_GE(f.ballInsidePortrait, kBallMargin) << report;
    EXPECT_GE(f.smallestFootballer, kSmallestFootballer) << report;
    EXPECT_LE(f.largestStandsShare, kLargestStandsShare) << report;
}
