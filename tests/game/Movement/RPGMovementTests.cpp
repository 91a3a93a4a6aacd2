#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/physics/PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "game/Movement/RPGMovement.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using physics_test::PhysicsScene;

namespace {

struct Pitch {
    PhysicsScene s;
    GameObject* footballer = nullptr;
    RPGMovement* movement = nullptr;

    explicit Pitch(const Vec3& at = Vec3::zero()) {
        s.Ground();
        footballer = &s.Footballer("Footballer", at);
        movement = &footballer->AddComponent<RPGMovement>();
    }
    Vec3 Position() const { return footballer->transform().position(); }
    // Game time past the first seconds, when a footballer takes on a new speed at once.
    void WarmUp() { s.Seconds(5.0f); }
};

}  // namespace

TEST(RPGMovement, InitAndCreation) {
    Pitch p;
    RPGMovement& m = *p.movement;
    EXPECT_EQ(m.CharacterController, p.footballer->GetComponent<engine::CharacterController>());
    EXPECT_EQ(m.CurrentSpeed, 0.0f);
    m.Init(0.8f, 99.0f, 4.2f, 6.5f);
    EXPECT_EQ(m.Acceleration, 0.8f);
    EXPECT_EQ(m.RotationSpeed, 4.2f);
    EXPECT_EQ(m.Speed, 6.5f);
    EXPECT_EQ(m._initSpeed, 6.5f);
}

TEST(RPGMovement, StaysOnTheGround) {
    Pitch p;
    p.footballer->transform().SetPosition(Vec3(1, 0.4f, 2));
    p.s.Steps(1);
    EXPECT_EQ(p.Position(), Vec3(1, 0, 2)) << "lifted: put back down";
    p.footballer->transform().SetPosition(Vec3(1, -0.2f, 2));
    p.s.Steps(1);
    EXPECT_EQ(p.Position(), Vec3(1, -0.2f, 2)) << "below the ground: left alone";
}

TEST(RPGMovement, MovesOnlyWithSteeringAndADirection) {
    Pitch p;
    RPGMovement& m = *p.movement;
    p.WarmUp();
    m.Speed = 4.0f;
    m.SetSteeringOn();
    m.SetMoveDirection(Vec3::zero());
    p.s.Steps(10);
    EXPECT_EQ(p.Position(), Vec3::zero());

    m.SetMoveTarget(Vec3(10, 3, 0));  // the height of a target does not matter
    EXPECT_EQ(m.MovementDirection, Vec3(10, 0, 0));
    p.s.Steps(10);
    EXPECT_NEAR(p.Position().x, 4.0f * 10 * PhysicsScene::kStep, 1e-4f);
    EXPECT_EQ(m.CurrentSpeed, 4.0f);

    // Steering off stops the footballer but keeps its speed for the next run.
    m.SetSteeringOff();
    const Vec3 at = p.Position();
    p.s.Steps(5);
    EXPECT_EQ(p.Position(), at);
    EXPECT_EQ(m.CurrentSpeed, 4.0f);
}

// The speed allowance is the acceleration times the time the game has run.
TEST(RPGMovement, SpeedRampsWithTheRunningClock) {
    Pitch p;
    RPGMovement& m = *p.movement;
    m.Acceleration = 1.0f;
    m.Speed = 5.0f;
    m.SetMoveDirection(Vec3(0, 0, 1));
    m.SetSteeringOn();
    p.s.Steps(1);  // t = 0.02 s
    EXPECT_NEAR(m.CurrentSpeed, 0.02f, 1e-6f);
    p.s.Steps(1);  // t = 0.04 s
    EXPECT_NEAR(m.CurrentSpeed, 0.06f, 1e-6f);
    p.s.Steps(3);  // 0.06 + 0.06 + 0.08 + 0.10
    EXPECT_NEAR(m.CurrentSpeed, 0.30f, 1e-5f);
    p.s.Seconds(3.0f);
    EXPECT_EQ(m.CurrentSpeed, 5.0f);
    m.Speed = 2.0f;  // slowing down is as quick by now
    p.s.Steps(1);
    EXPECT_EQ(m.CurrentSpeed, 2.0f);
}

TEST(RPGMovement, LimitedRotationForbidsRunningSideways) {
    struct Case {
        float degrees;  // from the facing direction
        bool moves;
    };
    const Case cases[] = {{0, true}, {30, true}, {53, true}, {60, false}, {90, false}, {180, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Pitch p;
        RPGMovement& m = *p.movement;
        p.WarmUp();
        m.LimitPlayerRotation = true;
        m.Speed = 4.0f;
        m.SetMoveDirection(Vec3::RotateAboutY(Vec3::forward(), c.degrees));
        m.SetSteeringOn();
        p.s.Steps(1);
        const float moved = Vec3::Distance(p.Position(), Vec3::zero());
        if (c.moves) {
            const float cosine = std::cos(c.degrees * engine::Mathf::Deg2Rad);
            EXPECT_NEAR(moved, 4.0f * cosine * PhysicsScene::kStep, 1e-4f);
        } else {
            EXPECT_EQ(moved, 0.0f);
            EXPECT_EQ(m.CurrentSpeed, 0.0f);
        }
    }
}

TEST(RPGMovement, TurnsTowardsTheFacingDirection) {
    Pitch p;
    RPGMovement& m = *p.movement;
    m.Init(1, 0, 3, 6);
    m.SetTrackingOn();

    // Too short a direction leaves the rotation as it is.
    p.footballer->transform().SetRotation(Quat::Euler(0, 20, 0));
    m.SetRotateFaceDirection(Vec3(0.005f, 0, 0.005f));
    p.s.Steps(3);
    EXPECT_EQ(p.footballer->transform().rotation(), Quat::Euler(0, 20, 0));

    // RotationSpeed x frame time of the remaining turn each frame.
    p.footballer->transform().SetRotation(Quat::identity());
    m.SetRotateFacePosition(Vec3(10, 0, 0));
    EXPECT_EQ(m.RotationDirection, Vec3(10, 0, 0));
    p.s.Steps(1);
    const Quat expected = Quat::Lerp(Quat::identity(), Quat::LookRotation(Vec3::right()), 3 * 0.02f);
    EXPECT_NEAR(Quat::Angle(p.footballer->transform().rotation(), expected), 0.0f, 1e-2f);
    p.s.Seconds(3.0f);
    EXPECT_NEAR(Quat::Angle(p.footballer->transform().rotation(), Quat::LookRotation(Vec3::right())), 0.0f, 0.1f);
}

// Above the top speed given at Init the aim may lead the current facing by 15 degrees only.
TEST(RPGMovement, FasterThanTopSpeedTheTurnIsLimited) {
    for (bool boosted : {false, true}) {
        SCOPED_TRACE(boosted);
        Pitch p;
        RPGMovement& m = *p.movement;
        m.Init(1, 0, 1000, 5);  // a turn rate that completes any turn in one frame
        p.s.Steps(1);           // a frame time to turn with
        m.CurrentSpeed = boosted ? 6.0f : 5.0f;
        m.Rotate(Vec3(1, 0, 0));
        const float turned = Quat::Angle(Quat::identity(), p.footballer->transform().rotation());
        EXPECT_NEAR(turned, boosted ? 15.0f : 90.0f, 0.05f);
    }
}

TEST(RPGMovement, AFootballerSteeredAcrossThePitchArrives) {
    Pitch p(Vec3(-30, 0, -20));
    PhysicsScene& s = p.s;
    // Two team mates stand near the line; the runner slides past them.
    s.Footballer("Mate1", Vec3(-10, 0, -7.0f));
    s.Footballer("Mate2", Vec3(10, 0, 6.9f));
    RPGMovement& m = *p.movement;
    m.Init(1, 0, 6, 6);
    m.Speed = 6.0f;
    const Vec3 target(30, 0, 20);
    m.SetMoveTarget(target);
    m.SetRotateFacePosition(target);
    m.SetSteeringOn();
    m.SetTrackingOn();
    bool arrived = false;
    int frames = 0;
    for (; frames < 1500 && !arrived; ++frames) {
        s.Steps(1);
        // What the steering states do each frame: aim again, stop once there.
        m.SetMoveTarget(target);
        m.SetRotateFacePosition(target);
        if (Vec3::Distance(p.Position(), target) <= 0.1f) {
            arrived = true;
            m.SetSteeringOff();
        }
    }
    ASSERT_TRUE(arrived);
    s.Steps(20);
    EXPECT_LE(Vec3::Distance(p.Position(), target), 0.1f);
    const float straight = Vec3::Distance(Vec3(-30, 0, -20), target);
    EXPECT_LT(static_cast<float>(frames) * PhysicsScene::kStep, straight / 6.0f + 1.0f);
    EXPECT_EQ(p.Position().y, 0.0f);
}

// A turn asked with the same inputs as the last one reuses its result; any input that
// differs must give the turn worked out afresh, bit for bit, as a footballer without a past
// turn works it out.
TEST(RPGMovement, AReusedTurnIsTheTurnWorkedOutAfresh) {
    const Vec3 aim(1, 0, 0.3f);
    const Quat start = Quat::Euler(0, 10, 0);
    const struct {
        const char* what;
        void (*change)(RPGMovement&, engine::Transform&, Vec3& direction);
    } cases[] = {
        {"the same inputs again",
         [](RPGMovement&, engine::Transform& t, Vec3&) { t.SetRotation(Quat::Euler(0, 10, 0)); }},
        {"another direction",
         [](RPGMovement&, engine::Transform& t, Vec3& d) {
             t.SetRotation(Quat::Euler(0, 10, 0));
             d = Vec3(-0.2f, 0, 1);
         }},
        {"turned from outside",
         [](RPGMovement&, engine::Transform& t, Vec3&) { t.SetRotation(Quat::Euler(0, -70, 0)); }},
        {"a quicker turn rate",
         [](RPGMovement& m, engine::Transform& t, Vec3&) {
             t.SetRotation(Quat::Euler(0, 10, 0));
             m.RotationSpeed = 9.0f;
         }},
        {"above top speed",
         [](RPGMovement& m, engine::Transform& t, Vec3& d) {
             t.SetRotation(Quat::Euler(0, 10, 0));
             d = Vec3(-1, 0, -1);
             m.CurrentSpeed = 7.0f;
         }},
        {"the last turn's result", [](RPGMovement&, engine::Transform&, Vec3&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pitch p;
        RPGMovement& m = *p.movement;
        m.Init(1, 0, 3, 5);
        p.s.Steps(1);  // a frame time to turn with
        engine::Transform& t = p.footballer->transform();
        t.SetRotation(start);
        m.Rotate(aim);
        Vec3 direction = aim;
        c.change(m, t, direction);
        const Quat from = t.rotation();
        m.Rotate(direction);

        GameObject& freshObject = p.s.Footballer("Fresh", Vec3(5, 0, 5));
        RPGMovement& fresh = freshObject.AddComponent<RPGMovement>();
        fresh.Init(1, 0, m.RotationSpeed, 5);
        fresh.CurrentSpeed = m.CurrentSpeed;
        freshObject.transform().SetRotation(from);
        fresh.Rotate(direction);
        const Quat expected = freshObject.transform().rotation();
        const Quat got = t.rotation();
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof(Quat)), 0)
            << got.q.x << " " << got.q.y << " " << got.q.z << " " << got.q.w << " against " << expected.q.x << " "
            << expected.q.y << " " << expected.q.z << " " << expected.q.w;
    }
}

// A footballer already facing its aim turns no further, and its transform counts no change,
// so nothing downstream (the physics sync) has to look at it again.
TEST(RPGMovement, FacingItsAimMarksNoChange) {
    Pitch p;
    RPGMovement& m = *p.movement;
    m.Init(1, 0, 1000, 5);  // a turn rate that completes any turn in one frame
    m.SetRotateFaceDirection(Vec3(1, 0, 1));
    m.SetTrackingOn();
    p.s.Steps(3);
    engine::Transform& t = p.footballer->transform();
    EXPECT_NEAR(Quat::Angle(t.rotation(), Quat::LookRotation(Vec3(1, 0, 1))), 0.0f, 1e-3f);
    const std::uint32_t seen = t.changeCount();
    p.s.Steps(5);
    t.rotation();
    EXPECT_EQ(t.changeCount(), seen);

    m.SetRotateFaceDirection(Vec3(-1, 0, 1));
    p.s.Steps(1);
    EXPECT_NE(t.changeCount(), seen) << "a new aim turns it";
}
