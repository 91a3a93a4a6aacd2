/*
 * Checks the ball's motion twice: first the closed-form predictions and the velocity each kick
 * sets, then the same formulas against simulated physics steps. BallPitch builds a small scene
 * with ground, ball and model, and the tests kick the ball, step the scene and compare position,
 * speed or rotation with values worked out by hand. The fields must be set before the build ends,
 * because the ball takes its friction from them at creation. The last test covers the pass and
 * shot records, which need no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Pass.h"
#include "game/Entities/Shot.h"

using engine::GameObject;
using engine::Vec3;
using physics_test::PhysicsScene;

namespace {

// A ground plane and a match ball with its model, built the way the match scene is: all
// fields in place before the objects come to life.
struct BallPitch {
    PhysicsScene s;
    Ball* ball = nullptr;
    GameObject* model = nullptr;

    explicit BallPitch(const Vec3& at = Vec3::zero(), float friction = 3.0f) {
        s.scene.BeginBuild();
        s.Ground();
        GameObject& b = s.Ball(at);
        model = &s.scene.CreateGameObject("BallModel", &b.transform());
        // The ball's position is its lowest point, at height 0 when it lies on the ground, so the
        // model is raised by the radius of 0.11.
        model->transform().SetLocalPosition(Vec3(0, 0.11f, 0));
        ball = &b.AddComponent<Ball>();
        // Authored as a positive number; the ball turns it into a negative acceleration when the
        // build ends, so setting it later would miss that step.
        ball->_friction = friction;
        ball->_groundMaskName = "Ground";
        ball->BallModel = model;
        s.scene.EndBuild();
    }
    Vec3 Velocity() const { return ball->Rigidbody->velocity(); }
};

float Horizontal(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

// ------------------------------------------------------------------ closed-form predictions

TEST(BallPredictions, TimeToCoverDistanceAndFindPower) {
    BallPitch p;
    Ball& ball = *p.ball;
    ASSERT_FLOAT_EQ(ball.Friction(), -3.0f) << "made negative at creation";
    const Vec3 o(0, 0, 0), ten(10, 0, 0);
    struct Case {
        const char* name;
        float u;
        bool friction;
        float expected;
    };
    // From d = u*t + a*t*t/2 the speed on arrival is sqrt(u*u + 2*a*d), and t = (arrival - u) / a.
    // For u = 8: 64 - 60 = 4, so the ball arrives at 2 after (2 - 8) / -3 = 2 s. For u = 5 the
    // root would be of 25 - 60, so the ball stops short and the answer is -1.
    const Case cases[] = {
        {"no friction: distance over speed", 10, false, 1.0f},
        {"friction -3, u 10, d 10", 10, true, (std::sqrt(40.0f) - 10.0f) / -3.0f},
        {"stops first: unreachable", 5, true, -1.0f},
        {"friction -3, u 8, d 10: disc 4", 8, true, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ball.TimeToCoverDistance(o, ten, c.u, c.friction), c.expected, 1e-4f);
    }
    EXPECT_NEAR(ball.TimeToCoverDistance(o, ten, 10, true), 1.2251f, 1e-4f);
    // All three components count.
    EXPECT_NEAR(ball.TimeToCoverDistance(o, Vec3(6, 8, 0), 10, false), 1.0f, 1e-6f);
    // The same formula solved for the start speed: sqrt(2 * 2 + 2 * 3 * 10) = 8.
    EXPECT_FLOAT_EQ(ball.FindPower(o, ten, 2.0f), 8.0f);
    // The power found arrives with exactly the speed asked for.
    const float power = ball.FindPower(o, Vec3(0, 0, 25), 4.0f);
    const float t = ball.TimeToCoverDistance(o, Vec3(0, 0, 25), power, true);
    EXPECT_NEAR(power + ball.Friction() * t, 4.0f, 1e-3f);
}

TEST(BallPredictions, FrictionKeepsItsSignAtCreation) {
    for (float authored : {3.0f, -2.0f, 0.0f}) {
        BallPitch p(Vec3::zero(), authored);
        EXPECT_FLOAT_EQ(p.ball->Friction(), -std::fabs(authored)) << authored;
    }
    // With zero friction the formula would divide by zero, so the plain 8 / 4 = 2 s must come out
    // even though friction is asked for.
    BallPitch none(Vec3::zero(), 0.0f);
    EXPECT_NEAR(none.ball->TimeToCoverDistance(Vec3(), Vec3(8, 0, 0), 4, true), 2.0f, 1e-6f)
        << "without friction the ball keeps its speed";
}

TEST(BallPredictions, KicksSetTheVelocityAndAnnounceTheLaunch) {
    BallPitch p(Vec3(1, 0, 2));
    Ball& ball = *p.ball;
    std::vector<std::tuple<float, float, Vec3, Vec3>> launches;
    ball.OnBallLaunched.Add([&](float t, float v, Vec3 a, Vec3 b) { launches.emplace_back(t, v, a, b); });

    ball.KickToPoint(Vec3(1, 0, 12), 10.0f);
    EXPECT_EQ(p.Velocity(), Vec3(0, 0.15f, 10)) << "a ground pass with a small lift";
    ball.KickToPoint(Vec3(1, 5, 2), 10.0f);
    EXPECT_EQ(p.Velocity(), Vec3(0, 0.15f, 0)) << "straight up: no horizontal part";
    // The direction is normalised: its length of 3 plays no part and the speed is exactly the 7
    // asked for.
    ball.KickInDirection(Vec3(0, 0, -3), 7.0f);
    EXPECT_EQ(p.Velocity(), Vec3(0, 0, -7));
    // Normalising a zero vector must give zero and not NaN, so the ball stops.
    ball.KickInDirection(Vec3::zero(), 7.0f);
    EXPECT_EQ(p.Velocity(), Vec3::zero());

    // 20 m away at the same height with power 20: one second of flight.
    ball.LaunchToPoint(Vec3(1, 0, 22), 20.0f);
    EXPECT_NEAR(p.Velocity().z, 20.0f, 1e-4f);
    // Half of gravity times the flight time, 9.81 * 1 / 2, brings the ball back to its starting
    // height at the target.
    EXPECT_NEAR(p.Velocity().y, 4.905f, 1e-4f);
    EXPECT_NEAR(p.Velocity().x, 0.0f, 1e-6f);

    ASSERT_EQ(launches.size(), 5u);
    EXPECT_EQ(launches[0], std::make_tuple(0.0f, 10.0f, Vec3(1, 0, 2), Vec3(1, 0, 12)));
    // A kick in a direction has no target, so its launch is announced with zeros throughout, the
    // power of 7 included.
    EXPECT_EQ(launches[2], std::make_tuple(0.0f, 0.0f, Vec3::zero(), Vec3::zero()));
    EXPECT_NEAR(std::get<0>(launches[4]), 1.0f, 1e-6f);
    EXPECT_EQ(std::get<1>(launches[4]), 20.0f);
    EXPECT_EQ(std::get<2>(launches[4]), Vec3(1, 0, 2));
    EXPECT_EQ(std::get<3>(launches[4]), Vec3(1, 0, 22));
}

// A launch with nothing to fly across would divide by a zero flight time.
TEST(BallPredictions, LaunchWithoutHorizontalDistanceOrSpeedLeavesTheBallAtRest) {
    BallPitch p(Vec3(3, 0, 3));
    p.s.Steps(2);
    // Gives the ball some speed first, so that the zero below proves the launch cleared it.
    p.ball->Rigidbody->SetVelocity(Vec3(1, 0, 0));
    // Starts at -1 to tell an announced time of 0 from no announcement.
    float announced = -1.0f;
    p.ball->OnBallLaunched.Add([&](float t, float, Vec3, Vec3) { announced = t; });
    p.ball->LaunchToPoint(Vec3(3, 2, 3), 15.0f);
    EXPECT_EQ(p.Velocity(), Vec3::zero());
    EXPECT_EQ(announced, 0.0f);
    p.ball->LaunchToPoint(Vec3(10, 0, 3), 0.0f);
    EXPECT_EQ(p.Velocity(), Vec3::zero());
    // A NaN or infinite velocity might not show at once, but would spoil the position as soon as
    // the physics steps.
    p.s.Seconds(0.5f);
    const Vec3 at = p.ball->Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(Vec3::Distance(at, Vec3(3, 0, 3)), 0.0f, 1e-3f);
}

TEST(BallPredictions, FuturePositionIsBallisticFromTheCurrentVelocity) {
    BallPitch p(Vec3(0, 2, 0));
    p.ball->Rigidbody->SetVelocity(Vec3(3, 4, -4));
    const Vec3 f = p.ball->FuturePosition(0.5f);
    EXPECT_NEAR(f.x, 1.5f, 1e-5f);
    // Start height 2, plus 4 * 0.5 upwards, minus the fall of about 1.23, gives about 2.77, so the
    // ball is still in the air when the physics is compared.
    EXPECT_NEAR(f.y, 2.0f + 2.0f - 0.5f * 9.81f * 0.25f, 1e-5f);
    EXPECT_NEAR(f.z, -2.0f, 1e-5f);
    // The physics flight agrees (before the ball comes down).
    p.s.Seconds(0.5f);
    EXPECT_LT(Vec3::Distance(p.ball->Position(), f), 0.05f);
}

// ------------------------------------------------------------------ under real physics

TEST(BallPhysics, AGroundPassDeceleratesByFrictionAndStopsWhereThePredictionsSay) {
    BallPitch p;
    Ball& ball = *p.ball;
    // Lets the ball settle on the ground before the kick.
    p.s.Steps(3);
    const float u = 10.0f;
    ball.KickToPoint(Vec3(30, 0, 0), u);
    const float predicted = ball.TimeToCoverDistance(Vec3::zero(), Vec3(10, 0, 0), u, true);

    std::vector<float> times, speeds;
    float passedTen = -1.0f;
    for (int i = 1; i <= 300; ++i) {
        p.s.Steps(1);
        const float t = static_cast<float>(i) * PhysicsScene::kStep;
        times.push_back(t);
        speeds.push_back(Horizontal(p.Velocity()));
        if (passedTen < 0.0f && ball.Position().x >= 10.0f) passedTen = t;
        // The small lift of the kick may take the ball off the ground for the first two steps;
        // after that it has to stay grounded.
        EXPECT_TRUE(ball._isGrounded || i < 3) << i;
    }
    // Least-squares slope of the speed while rolling (0.2 s .. 3 s).
    double n = 0, st = 0, sv = 0, stt = 0, stv = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        // Leaves out the start, where the ball may still hop, and ends before it stops at 10 / 3 =
        // 3.33 s, since the flat part after the stop would bend the slope.
        if (times[k] < 0.2f || times[k] > 3.0f) continue;
        n += 1;
        st += times[k];
        sv += speeds[k];
        stt += times[k] * times[k];
        stv += times[k] * speeds[k];
    }
    const double slope = (n * stv - st * sv) / (n * stt - st * st);
    EXPECT_NEAR(slope, -3.0, 3.0 * 0.02);

    // The crossing is only seen at the end of a step, so it can come up to one step late.
    EXPECT_NEAR(passedTen, predicted, PhysicsScene::kStep + 0.01f);
    const float stop = u * u / (2.0f * 3.0f);  // 16.67 m
    EXPECT_NEAR(ball.Position().x, stop, stop * 0.02f);
    EXPECT_NEAR(ball.Position().z, 0.0f, 1e-3f);
    EXPECT_LT(Horizontal(p.Velocity()), 1e-3f);
}

TEST(BallPhysics, AStoppedBallStaysPut) {
    BallPitch p;
    p.s.Steps(3);
    p.ball->KickToPoint(Vec3(0, 0, 10), 3.0f);
    p.s.Seconds(1.5f);  // stopped after one second
    // Taken half a second after the stop; contact with the ground must not move the ball from here
    // on.
    const Vec3 rest = p.ball->Position();
    p.s.Seconds(3.0f);
    EXPECT_LT(Vec3::Distance(p.ball->Position(), rest), 1e-3f) << "no rocking, no creeping";
    EXPECT_LT(p.Velocity().magnitude(), 1e-3f);
}

TEST(BallPhysics, ALoftedLaunchLosesNoSpeedInTheAirAndLandsOnTarget) {
    struct Case {
        Vec3 target;
        float power;
    };
    const Case cases[] = {{{20, 0, 0}, 20.0f}, {{-12, 0, 25}, 18.0f}, {{30, 0, -5}, 26.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        BallPitch p;
        Ball& ball = *p.ball;
        p.s.Steps(3);
        ball.LaunchToPoint(c.target, c.power);
        float inAirSpeed = -1.0f;
        Vec3 lastAir, lastAirVelocity;
        bool landed = false;
        // The limit only ends the loop if the ball never comes down; the check after it then
        // fails.
        for (int i = 0; i < 200 && !landed; ++i) {
            p.s.Steps(1);
            const Vec3 pos = ball.Position();
            if (pos.y > 0.3f) {
                // Friction applies on the ground only: in the air the horizontal speed holds.
                const float h = Horizontal(p.Velocity());
                if (inAirSpeed < 0.0f) inAirSpeed = h;
                EXPECT_FALSE(ball._isGrounded);
                EXPECT_NEAR(h, inAirSpeed, 1e-4f);
            }
            if (pos.y > 0.05f) {
                lastAir = pos;
                // Position and velocity have to come from the same step, as the touchdown is
                // worked out from the pair.
                lastAirVelocity = p.Velocity();
            } else if (inAirSpeed > 0.0f) {
                // Counts as landed only once the ball has been above 0.3 m, so the low first steps
                // after the launch don't end the flight.
                landed = true;
            }
        }
        ASSERT_TRUE(landed);
        // Touchdown between the last airborne sample and the ground, on the ballistic arc.
        const float g = -9.81f, vy = lastAirVelocity.y, y = lastAir.y;
        // Solves y + vy*t + g*t*t/2 = 0. As g is negative, the minus root gives the time ahead:
        // with y = 0.1 and vy = -4.9 it is about 0.02 s.
        const float t = (-vy - std::sqrt(vy * vy - 2.0f * g * y)) / g;
        const Vec3 touch = lastAir + Vec3(lastAirVelocity.x, 0, lastAirVelocity.z) * t;
        EXPECT_LT(Vec3::Distance(touch.Flat(), c.target.Flat()), 0.3f);
    }
}

TEST(BallPhysics, DisabledPhysicsHoldsTheBallWhereCodePutsIt) {
    BallPitch p(Vec3(0, 1.5f, 0));
    p.ball->DisablePhysics();
    EXPECT_TRUE(p.ball->Rigidbody->isKinematic());
    p.s.Seconds(0.5f);
    EXPECT_NEAR(p.ball->Position().y, 1.5f, 1e-5f) << "held in the keeper's hands";
    p.ball->SetPosition(Vec3(4, 1.0f, 0));
    p.s.Steps(1);
    EXPECT_EQ(p.ball->Position(), Vec3(4, 1.0f, 0));
    p.ball->EnablePhysics();
    p.s.Seconds(0.3f);
    // 0.3 s of free fall is about 0.44 m, which takes the ball from 1.0 to about 0.56.
    EXPECT_LT(p.ball->Position().y, 0.7f) << "released, it falls";

    p.ball->Rigidbody->SetVelocity(Vec3(3, 0, 1));
    p.ball->Rigidbody->SetAngularVelocity(Vec3(0, 5, 0));
    p.ball->Trap();
    EXPECT_EQ(p.Velocity(), Vec3::zero());
    EXPECT_EQ(p.ball->Rigidbody->angularVelocity(), Vec3::zero());

    // The height of 3 is dropped: a normalised position lies on the ground.
    p.ball->SetNormalizedPosition(Vec3(7, 3, -2));
    EXPECT_EQ(p.ball->Position(), Vec3(7, 0, -2));
    EXPECT_EQ(p.ball->NormalizedPosition(), Vec3(7, 0, -2));
}

// The model spins like a ball rolling at the speed it is given (callers pass speed × 200).
TEST(BallPhysics, TheModelTurnsAtTheRollingRate) {
    BallPitch p;
    p.s.Steps(1);
    const engine::Quat before = p.model->transform().rotation();
    const float dt = engine::Time::deltaTime();
    p.ball->RotateBallModel(p.model->transform().right(), 2.0f * 200.0f);
    const float turned = engine::Quat::Angle(before, p.model->transform().rotation());
    // Rolling at 2 m/s turns a ball of radius 0.11 by 2 * dt / 0.11 radians; at a dt of 0.02 s
    // that would be about 21 degrees.
    EXPECT_NEAR(turned, 2.0f * dt / 0.11f * engine::Mathf::Rad2Deg, 1e-2f);

    // Auto-rotation follows the ball's own speed and stops with it.
    p.ball->SetIsAutoRotatingBall(true);
    p.ball->Rigidbody->SetVelocity(Vec3(0, 0, 3));
    engine::Quat last = p.model->transform().rotation();
    p.s.Steps(1);
    EXPECT_GT(engine::Quat::Angle(last, p.model->transform().rotation()), 1.0f);
    p.ball->Trap();
    // Kinematic, so neither gravity nor ground contact can give the trapped ball new speed. One
    // step passes before the rotation is sampled, and the next must leave it exactly the same.
    p.ball->Rigidbody->SetIsKinematic(true);
    p.s.Steps(1);
    last = p.model->transform().rotation();
    p.s.Steps(1);
    EXPECT_EQ(p.model->transform().rotation(), last);
}

// ------------------------------------------------------------------ pass and shot records

TEST(KickRecords, InitReplacesEveryFieldAndPrints) {
    Pass pass;
    pass.Init(1.5f, 12.0f, PassTypesEnum::Short, Vec3(1, 0, 2), Vec3(10, 0, 20), nullptr);
    // The second Init differs from the first in each value that isn't null, so a field left over
    // from the first would show below.
    pass.Init(0.75f, 8.5f, PassTypesEnum::Long, Vec3(-1, 0, -2), Vec3(3, 1, 4), nullptr);
    EXPECT_EQ(pass.BallTimeToTarget(), 0.75f);
    EXPECT_EQ(pass.KickPower(), 8.5f);
    EXPECT_EQ(pass.PassType(), PassTypesEnum::Long);
    EXPECT_EQ(pass.FromPosition(), Vec3(-1, 0, -2));
    EXPECT_EQ(pass.ToPosition(), Vec3(3, 1, 4));
    EXPECT_EQ(pass.Receiver(), nullptr);
    // Times and powers print without trailing zeros, vector parts with two decimals, and a null
    // receiver as nothing after the dash.
    EXPECT_EQ(pass.ToString(),
              "BallTimeToTarget-0.75 n/ KickPower-8.5 n/ PassType-Long n/ "
              "FromPosition-(-1.00, 0.00, -2.00) n/ ToPosition-(3.00, 1.00, 4.00) n/ Receiver-");

    Shot shot;
    shot.Init(2.0f, 25.0f, ShotTypesEnum::Default, Vec3(0, 0, 0), Vec3(0, 2, 50), nullptr);
    shot.Init(1.0f, 20.0f, ShotTypesEnum::Default, Vec3(5, 0, 5), Vec3(1, 1, 45), nullptr);
    EXPECT_EQ(shot.BallTimeToTarget(), 1.0f);
    EXPECT_EQ(shot.KickPower(), 20.0f);
    EXPECT_EQ(shot.FromPosition(), Vec3(5, 0, 5));
    EXPECT_EQ(shot.ToPosition(), Vec3(1, 1, 45));
    EXPECT_EQ(shot.ToString(),
              "BallTimeToTarget-1 n/ KickPower-20 n/ ShotType-Default n/ "
              "FromPosition-(5.00, 0.00, 5.00) n/ ToPosition-(1.00, 1.00, 45.00) n/ Receiver-");
}
