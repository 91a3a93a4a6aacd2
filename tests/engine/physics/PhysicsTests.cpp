#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestScene.h"

using namespace engine;
using physics_test::PhysicsScene;
using physics_test::Recorder;

namespace {

constexpr float kG = 9.81f;

Rigidbody& BodyOf(GameObject& o) { return *o.GetComponent<Rigidbody>(); }

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// ------------------------------------------------------------------ bodies

TEST(PhysicsBodies, FallUnderGravityAndRestOnTheGround) {
    PhysicsScene s;
    s.Ground();
    GameObject& ball = s.Ball(Vec3(0, 5, 0), 0.11f, 0.0f);
    s.Seconds(0.5f);
    // Free fall for half a second (semi-implicit integration lands within a few cm).
    EXPECT_NEAR(ball.transform().position().y, 5.0f - 0.5f * kG * 0.25f, 0.06f);
    EXPECT_NEAR(BodyOf(ball).velocity().y, -kG * 0.5f, 0.01f);
    s.Seconds(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 0.0f, 0.01f) << "the pivot is the lowest point";
    EXPECT_NEAR(BodyOf(ball).velocity().magnitude(), 0.0f, 0.05f);
}

TEST(PhysicsBodies, SameInputsGiveTheSameTrajectory) {
    auto run = [] {
        PhysicsScene s;
        s.Ground(0.5f, 0.3f);
        s.Box("Post", Vec3(6, 1, 0.2f), Vec3(0.12f, 2.4f, 0.12f));
        GameObject& ball = s.Ball(Vec3(0, 1, 0));
        BodyOf(ball).SetVelocity(Vec3(9, 4, 0.3f));
        std::vector<Vec3> path;
        for (int i = 0; i < 150; ++i) {
            s.Steps(1);
            path.push_back(ball.transform().position());
        }
        return path;
    };
    const std::vector<Vec3> a = run();
    const std::vector<Vec3> b = run();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].z, b[i].z) << i;
    }
}

// The ball's friction-free material must keep its speed whatever it rolls on; a normal
// material pair loses speed to contact friction.
TEST(PhysicsBodies, MaterialCombineDecidesContactFriction) {
    struct Case {
        const char* name;
        float ballFriction;
        PhysicMaterialCombine combine;
        bool keepsSpeed;
    };
    const Case cases[] = {
        {"zero friction, combined by minimum", 0.0f, PhysicMaterialCombine::Minimum, true},
        {"zero friction, averaged with the ground", 0.0f, PhysicMaterialCombine::Average, false},
        {"rubber on grass", 0.6f, PhysicMaterialCombine::Average, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.Ground(0.5f);
        GameObject& ball = s.Ball(Vec3(0, 0, 0));
        auto* sphere = ball.GetComponent<SphereCollider>();
        sphere->material.friction = c.ballFriction;
        sphere->material.frictionCombine = c.combine;
        s.Steps(5);
        BodyOf(ball).SetVelocity(Vec3(6, 0, 0));
        s.Seconds(1.0f);
        const float speed = BodyOf(ball).velocity().magnitude();
        if (c.keepsSpeed) {
            EXPECT_NEAR(speed, 6.0f, 0.01f);
            EXPECT_NEAR(BodyOf(ball).angularVelocity().magnitude(), 0.0f, 1e-4f);
        } else {
            EXPECT_LT(speed, 5.5f);
        }
    }
}

TEST(PhysicsBodies, BallBouncesOffTheGroundByItsRestitution) {
    PhysicsScene s;
    s.Ground(0.5f, 0.0f);
    // Dropped from 2 m: a lively ball comes back up, a dead one does not.
    GameObject& lively = s.Ball(Vec3(0, 2, 0), 0.11f, 0.8f);
    GameObject& dead = s.Ball(Vec3(3, 2, 0), 0.11f, 0.0f);
    float peakAfter = 0.0f, deadPeak = 0.0f;
    bool fell = false;
    for (int i = 0; i < 150; ++i) {
        s.Steps(1);
        const float y = lively.transform().position().y;
        // The bounce happens within a step: it has landed once it is on its way up.
        if (BodyOf(lively).velocity().y > 0.0f) fell = true;
        if (fell) peakAfter = std::max(peakAfter, y);
        if (i > 40) deadPeak = std::max(deadPeak, dead.transform().position().y);
    }
    EXPECT_GT(peakAfter, 0.8f) << "restitution 0.8 from 2 m";
    EXPECT_LT(deadPeak, 0.02f);
}

TEST(PhysicsBodies, AFastBallBouncesOffAPostAndAThinNet) {
    PhysicsScene s;
    s.Ground(0.5f, 0.0f);
    s.Box("Post", Vec3(5, 0, 0), Vec3(0.12f, 5, 0.12f));
    s.Box("Net", Vec3(0, 0, 5), Vec3(4, 5, 0.02f));
    GameObject& atPost = s.Ball(Vec3(0, 0.5f, 0), 0.11f, 0.6f);
    GameObject& atNet = s.Ball(Vec3(0, 0.5f, 2), 0.11f, 0.6f);
    BodyOf(atPost).SetVelocity(Vec3(25, 0, 0));
    BodyOf(atNet).SetVelocity(Vec3(0, 0, 30));
    s.Seconds(0.5f);
    EXPECT_LT(BodyOf(atPost).velocity().x, -5.0f);
    EXPECT_LT(atPost.transform().position().x, 5.0f);
    EXPECT_LT(BodyOf(atNet).velocity().z, -5.0f);
    EXPECT_LT(atNet.transform().position().z, 5.0f) << "a fast ball must not pass the net";
}

TEST(PhysicsBodies, TransformAndBodyStayInStepBothWays) {
    PhysicsScene s;
    s.Ground();
    GameObject& ball = s.Ball(Vec3(0, 0, 0));
    Rigidbody& body = BodyOf(ball);
    s.Steps(2);
    body.SetVelocity(Vec3(2, 0, 0));

    // Setting the transform teleports the body; it keeps its velocity.
    ball.transform().SetPosition(Vec3(10, 0, 10));
    s.Steps(1);
    EXPECT_NEAR(ball.transform().position().x, 10.0f + 2.0f * PhysicsScene::kStep, 1e-3f);
    EXPECT_NEAR(ball.transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);

    // SetPosition teleports at once: a ray finds the ball there before any step.
    body.SetPosition(Vec3(-20, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(-20, 5, 0), Vec3::down(), hit, -1, Layers::GetMask("Ball")));
    EXPECT_EQ(hit.gameObject(), &ball);
    EXPECT_NEAR(hit.point.y, 0.22f, 1e-3f);

    // Gravity off: it floats.
    body.SetUseGravity(false);
    body.SetPosition(Vec3(0, 3, 0));
    body.SetVelocity(Vec3::zero());
    s.Seconds(1.0f);
    EXPECT_NEAR(ball.transform().position().y, 3.0f, 1e-4f);
}

TEST(PhysicsBodies, StaticGeometryMovedWithItsParentIsFoundWhereItNowIs) {
    PhysicsScene s;
    GameObject& root = s.scene.CreateGameObject("PitchRoot");
    GameObject& post = s.Box("Post", Vec3(0, 1, 10), Vec3(0.2f, 2, 0.2f));
    post.transform().SetParent(&root.transform());
    s.Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3f);

    // Half time: the whole pitch turns round.
    root.transform().SetRotation(Quat::Euler(0, 180, 0));
    s.Steps(1);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 1, 0), Vec3::forward(), hit, 50.0f));
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3::back(), hit));
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3f);
    EXPECT_EQ(hit.gameObject(), &post);
}

TEST(PhysicsBodies, KinematicBodyFollowsItsTransformAndPushesTheBall) {
    PhysicsScene s;
    s.Ground();
    GameObject& pusher = s.Box("Pusher", Vec3(-1, 0.5f, 0), Vec3(0.5f, 1, 1));
    Rigidbody& pb = pusher.AddComponent<Rigidbody>();
    pb.SetIsKinematic(true);
    GameObject& ball = s.Ball(Vec3(0, 0, 0));
    s.Steps(2);
    for (int i = 0; i < 25; ++i) {
        pusher.transform().SetPosition(pusher.transform().position() + Vec3(0.06f, 0, 0));
        s.Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f) << "no gravity on a kinematic body";
    EXPECT_GT(ball.transform().position().x, 0.3f);
    EXPECT_GT(BodyOf(ball).velocity().x, 1.0f);

    // Switching to kinematic drops the velocity and stops the simulation of the ball.
    BodyOf(ball).SetIsKinematic(true);
    EXPECT_EQ(BodyOf(ball).velocity(), Vec3::zero());
    const Vec3 held = ball.transform().position();
    s.Seconds(0.5f);
    EXPECT_EQ(ball.transform().position(), held);
    BodyOf(ball).SetIsKinematic(false);
    BodyOf(ball).SetVelocity(Vec3(0, 0, 3));
    s.Seconds(0.5f);
    EXPECT_GT(ball.transform().position().z, held.z + 1.0f);
}

TEST(PhysicsBodies, LayerMatrixLetsABallFallThroughIgnoredGround) {
    PhysicsScene s;
    s.Ground();
    GameObject& ball = s.Ball(Vec3(0, 1, 0));
    const int ballLayer = Layers::NameToLayer("Ball");
    const int groundLayer = Layers::NameToLayer("Ground");
    Physics::IgnoreLayerCollision(ballLayer, groundLayer);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(groundLayer, ballLayer)) << "symmetric";
    s.Seconds(1.0f);
    EXPECT_LT(ball.transform().position().y, -1.0f);
    Physics::IgnoreLayerCollision(ballLayer, groundLayer, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ballLayer, groundLayer));
}

// A ball resting on the ground moved to an ignored layer drops through; back on its layer,
// the ground holds it again (pairs already overlapping are looked at again).
TEST(PhysicsBodies, ALayerChangedAtRunTimeTakesEffect) {
    const int groundLayer = Layers::NameToLayer("Ground");
    PhysicsScene t;
    t.Ground();
    GameObject& resting = t.Ball(Vec3(0, 0, 0));
    t.Steps(5);
    Physics::IgnoreLayerCollision(Layers::NameToLayer("Default"), groundLayer);
    resting.SetLayer("Default");
    t.Steps(5);
    EXPECT_LT(resting.transform().position().y, -0.01f);
    resting.SetLayer("Ball");
    BodyOf(resting).SetPosition(Vec3(0, 0.05f, 0));
    t.Seconds(1.0f);
    EXPECT_NEAR(resting.transform().position().y, 0.0f, 0.01f);
    Physics::IgnoreLayerCollision(Layers::NameToLayer("Default"), groundLayer, false);
}

TEST(PhysicsBodies, AWorldAddedAfterTheSceneTakesItsCollidersIn) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("late");
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.AddComponent<PlaneCollider>();
    GameObject& box = scene.CreateGameObject("Box");
    box.transform().SetPosition(Vec3(0, 2, 0));
    box.AddComponent<BoxCollider>();
    box.AddComponent<Rigidbody>();
    engine.EmplaceModule<PhysicsWorld>();
    engine.RunFrames(100, 0.02f);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f) << "resting on the ground";
}

TEST(PhysicsBodies, MoreObjectsThanTheWorldHoldsAreLeftOutWithAMessage) {
    engine::LogCapture log;
    PhysicsScene s;
    GameObject& ground = s.Ground();
    // Far below the pitch, out of everything's way: more boxes than the broad phase holds.
    for (int k = 0; k < 4200; ++k)
        s.Box("Crate", Vec3(static_cast<float>(k % 60), -50.0f, static_cast<float>(k / 60)), Vec3(0.5f, 0.5f, 0.5f));
    s.Seconds(0.2f);
    EXPECT_TRUE(log.Contains("holds at most"));
    // What got in still works: the ground, and the first crates.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 5, 0), Vec3::down(), hit, 10));
    EXPECT_EQ(hit.gameObject(), &ground);
    ASSERT_TRUE(Physics::Raycast(Vec3(0, -40, 0), Vec3::down(), hit, 20));
    EXPECT_EQ(hit.gameObject()->name(), "Crate");
    EXPECT_FALSE(Physics::Raycast(Vec3(59, -40, 69), Vec3::down(), hit, 20)) << "the last crate is out";
}

// ------------------------------------------------------------------ triggers

TEST(PhysicsTriggers, EveryKindOfBodyEntersOncePerEntryAndControllersNever) {
    enum class Mover { Rolling, Kinematic, Teleported, Controller };
    struct Case {
        const char* name;
        Mover mover;
        bool reported;
    };
    // Volumes are there for the ball: a footballer running through one says nothing.
    const Case cases[] = {{"rolling ball", Mover::Rolling, true},
                          {"kinematic body moved by its transform", Mover::Kinematic, true},
                          {"teleported ball", Mover::Teleported, true},
                          {"footballer's controller", Mover::Controller, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.Ground();
        GameObject& volume = s.Box("Volume", Vec3(5, 1, 0), Vec3(2, 2, 2), true, "GoalTrigger");
        Recorder& inVolume = volume.AddComponent<Recorder>();
        GameObject& mover = c.mover == Mover::Controller ? s.Footballer("Mover", Vec3(0, 0, 0)) : s.Ball(Vec3(0, 0, 0));
        mover.SetName("Mover");
        Recorder& onMover = mover.AddComponent<Recorder>();
        if (c.mover == Mover::Kinematic) BodyOf(mover).SetIsKinematic(true);
        s.Steps(2);

        // In, out, in again.
        auto travel = [&](float fromX, float toX) {
            const int steps = 50;
            for (int i = 1; i <= steps; ++i) {
                const float x = fromX + (toX - fromX) * static_cast<float>(i) / steps;
                switch (c.mover) {
                    case Mover::Rolling:
                        BodyOf(mover).SetVelocity(Vec3((toX - fromX) / (steps * PhysicsScene::kStep), 0, 0));
                        break;
                    case Mover::Kinematic:
                        mover.transform().SetPosition(Vec3(x, 0, 0));
                        break;
                    case Mover::Teleported:
                        if (i == 1) BodyOf(mover).SetPosition(Vec3(toX, 0, 0));
                        break;
                    case Mover::Controller: {
                        auto* cc = mover.GetComponent<CharacterController>();
                        cc->Move(Vec3(x, 0, 0) - mover.transform().position());
                        break;
                    }
                }
                s.Steps(1);
            }
        };
        using Names = std::vector<std::string>;
        auto expected = [&c](Names names) { return c.reported ? names : Names{}; };
        travel(0, 5);
        EXPECT_NEAR(mover.transform().position().x, 5.0f, 0.05f) << "it did go in";
        EXPECT_EQ(inVolume.triggerEnters, expected({"Mover"}));
        EXPECT_EQ(onMover.triggerEnters, expected({"Volume"}));
        EXPECT_TRUE(inVolume.triggerExits.empty());
        travel(5, 10);
        EXPECT_EQ(inVolume.triggerExits, expected({"Mover"}));
        EXPECT_EQ(onMover.triggerExits, expected({"Volume"}));
        travel(10, 5);
        EXPECT_EQ(inVolume.triggerEnters, expected({"Mover", "Mover"}));
        EXPECT_TRUE(inVolume.collisions.empty()) << "a trigger never collides";
    }
}

TEST(PhysicsTriggers, AHeldBallStandingStillInAVolumeEntersOnceAndLeavesWhenItMoves) {
    // Pairs of objects that do not move (a goalkeeper holding the ball in his area) are
    // remembered between steps rather than solved again; the memory must still notice when
    // either side moves.
    PhysicsScene s;
    s.Ground();
    GameObject& volume = s.Box("Area", Vec3(0, 0.5f, 0), Vec3(10, 1, 10), true, "EighteenArea");
    Recorder& area = volume.AddComponent<Recorder>();
    GameObject& ball = s.Ball(Vec3(1, 0.3f, 1));
    ball.SetName("Held");
    BodyOf(ball).SetIsKinematic(true);
    s.Steps(100);
    EXPECT_EQ(area.triggerEnters, std::vector<std::string>{"Held"});
    EXPECT_TRUE(area.triggerExits.empty()) << "standing still is no exit";

    // The volume moves away (as the goals do when the teams change ends).
    volume.transform().SetPosition(Vec3(40, 0.5f, 0));
    s.Steps(3);
    EXPECT_EQ(area.triggerExits, std::vector<std::string>{"Held"});
    // And back over the ball, which has not moved at all.
    volume.transform().SetPosition(Vec3(0, 0.5f, 0));
    s.Steps(3);
    EXPECT_EQ(area.triggerEnters, (std::vector<std::string>{"Held", "Held"}));
    // Carried out of it.
    for (int i = 0; i < 60; ++i) {
        ball.transform().SetPosition(ball.transform().position() + Vec3(0.25f, 0, 0));
        s.Steps(1);
    }
    EXPECT_EQ(area.triggerExits, (std::vector<std::string>{"Held", "Held"}));
}

TEST(PhysicsTriggers, EnteringMeansTouchingNotJustNearby) {
    PhysicsScene s;
    GameObject& volume = s.Box("Volume", Vec3(0, 0, 0), Vec3(2, 2, 2), true);
    Recorder& rec = volume.AddComponent<Recorder>();
    // The sphere's centre is 0.11 above the pivot: 3 cm off the face at x = 1.
    GameObject& ball = s.Ball(Vec3(1.14f, -0.11f, 0));
    BodyOf(ball).SetUseGravity(false);
    s.Steps(5);
    EXPECT_TRUE(rec.triggerEnters.empty()) << "within the broad phase margins only";
    BodyOf(ball).SetPosition(Vec3(1.09f, -0.11f, 0));  // now 2 cm into the box
    s.Steps(1);
    EXPECT_EQ(rec.triggerEnters, std::vector<std::string>{"Ball"});
}

TEST(PhysicsTriggers, StaticGeometryInsideATriggerSaysNothing) {
    PhysicsScene s;
    s.Ground();
    GameObject& volume = s.Box("Volume", Vec3(0, 0, 0), Vec3(4, 4, 4), true);
    Recorder& rec = volume.AddComponent<Recorder>();
    s.Box("Wall", Vec3(0, 0, 0), Vec3(1, 1, 1));
    s.Seconds(0.2f);
    EXPECT_TRUE(rec.triggerEnters.empty());
}

TEST(PhysicsTriggers, AHandlerSwitchingObjectsOffStopsFurtherMessages) {
    struct SwitchOff : Component {
        GameObject* victim = nullptr;
        int calls = 0;
        void OnTriggerEnter(Collider&) override {
            ++calls;
            victim->SetActive(false);
        }
    };
    PhysicsScene s;
    GameObject& volume = s.Box("Volume", Vec3(0, 0, 0), Vec3(4, 4, 4), true);
    GameObject& ball = s.Ball(Vec3(0, 0, 0));
    BodyOf(ball).SetUseGravity(false);
    SwitchOff& handler = volume.AddComponent<SwitchOff>();
    handler.victim = &ball;
    Recorder& onBall = ball.AddComponent<Recorder>();
    s.Steps(3);
    EXPECT_EQ(handler.calls, 1);
    EXPECT_TRUE(onBall.triggerEnters.empty()) << "the ball was switched off before its turn";
    ball.SetActive(true);
    s.Steps(2);
    EXPECT_EQ(handler.calls, 2) << "back on and inside: a new entry";
}

TEST(PhysicsTriggers, AHandlerMayUnloadTheSceneItIsIn) {
    struct LoadOther : Component {
        int* calls = nullptr;
        void OnTriggerEnter(Collider&) override {
            ++*calls;
            Engine::Current().scenes().LoadScene("Elsewhere");
        }
    };
    int calls = 0;
    PhysicsScene s;
    s.engine.scenes().Register("Elsewhere", [](Scene& scene) { scene.CreateGameObject("Empty"); });
    GameObject& volume = s.Box("Volume", Vec3(0, 0, 0), Vec3(4, 4, 4), true);
    volume.AddComponent<LoadOther>().calls = &calls;
    volume.AddComponent<Recorder>();  // after the handler: never reached
    for (float x : {0.0f, 1.0f}) {    // two entries in the same step
        GameObject& ball = s.Ball(Vec3(x, 0, 0));
        ball.AddComponent<Recorder>();
        BodyOf(ball).SetUseGravity(false);
    }
    s.Steps(4);
    EXPECT_EQ(calls, 1) << "one message, then the scene was gone";
    ASSERT_NE(s.engine.scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(s.engine.scenes().GetActiveScene()->name(), "Elsewhere");
}

// ------------------------------------------------------------------ collisions

TEST(PhysicsCollisions, BallTouchingAFootballerBeginsOnceOnBothObjects) {
    PhysicsScene s;
    s.Ground();
    GameObject& player = s.Footballer("Player", Vec3(4, 0, 0));
    Recorder& onPlayer = player.AddComponent<Recorder>();
    GameObject& ball = s.Ball(Vec3(0, 0, 0), 0.11f, 0.3f);
    Recorder& onBall = ball.AddComponent<Recorder>();
    s.Steps(3);
    onBall.collisions.clear();  // landing on the ground
    BodyOf(ball).SetVelocity(Vec3(6, 0, 0));
    s.Seconds(1.0f);
    ASSERT_EQ(onPlayer.collisions, std::vector<std::string>{"Ball"});
    EXPECT_EQ(onBall.collisions, std::vector<std::string>{"Player"});
    EXPECT_EQ(onPlayer.collisionData[0].rigidbody, &BodyOf(ball));
    // From the ball towards the player (up the capsule's rounded bottom).
    EXPECT_GT(onPlayer.collisionData[0].normal.x, 0.8f);
    EXPECT_NEAR(onBall.collisionData.back().normal.x, -onPlayer.collisionData[0].normal.x, 1e-6f);
    EXPECT_NEAR(onPlayer.collisionData[0].relativeVelocity.x, -6.0f, 0.1f);
    EXPECT_LT(BodyOf(ball).velocity().x, 0.0f) << "the capsule sent the ball back";

    // A kinematic ball carried through a footballer is no collision (a dribble).
    onPlayer.collisions.clear();
    BodyOf(ball).SetIsKinematic(true);
    for (int i = 0; i < 40; ++i) {
        BodyOf(ball).SetPosition(Vec3(3.0f + 0.05f * static_cast<float>(i), 0, 0));
        s.Steps(1);
    }
    EXPECT_TRUE(onPlayer.collisions.empty());
}

TEST(PhysicsCollisions, RollingAlongTheGroundIsOneContact) {
    PhysicsScene s;
    GameObject& ground = s.Ground();
    Recorder& onGround = ground.AddComponent<Recorder>();
    GameObject& ball = s.Ball(Vec3(0, 0.5f, 0), 0.11f, 0.0f);
    s.Seconds(0.5f);
    BodyOf(ball).SetVelocity(Vec3(8, 0, 3));
    s.Seconds(2.0f);
    EXPECT_EQ(onGround.collisions, std::vector<std::string>{"Ball"});
}

// ------------------------------------------------------------------ queries

TEST(PhysicsQueries, RaysHonourMasksTriggersAndLength) {
    PhysicsScene s;
    s.Ground();
    GameObject& area = s.Box("Area", Vec3(0, 0.5f, 0), Vec3(4, 1, 4), true, "EighteenArea");
    GameObject& wall = s.Box("Wall", Vec3(0, 1, 8), Vec3(10, 2, 1));
    struct Case {
        const char* name;
        Vec3 origin, direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const GameObject* expected;
        float distance;
    };
    GameObject* ground = s.scene.Find("Ground");
    const LayerMask all = Layers::kEverything;
    const Case cases[] = {
        {"down onto the ground, triggers ignored",
         {0, 3, 0},
         {0, -1, 0},
         -1,
         all,
         QueryTriggerInteraction::Ignore,
         ground,
         3.0f},
        {"down onto the area volume", {0, 3, 0}, {0, -1, 0}, -1, all, QueryTriggerInteraction::Collide, &area, 2.0f},
        {"area layer only",
         {1, 3, 1},
         {0, -1, 0},
         -1,
         Layers::GetMask("EighteenArea"),
         QueryTriggerInteraction::Collide,
         &area,
         2.0f},
        {"area layer only, triggers ignored",
         {1, 3, 1},
         {0, -1, 0},
         -1,
         Layers::GetMask("EighteenArea"),
         QueryTriggerInteraction::Ignore,
         nullptr,
         0},
        {"ground mask skips the wall",
         {0, 1, 0},
         {0, 0, 1},
         -1,
         Layers::GetMask("Ground"),
         QueryTriggerInteraction::Ignore,
         nullptr,
         0},
        {"forward to the wall", {0, 1, 0}, {0, 0, 2}, -1, all, QueryTriggerInteraction::Ignore, &wall, 7.5f},
        {"too short for the wall", {0, 1, 0}, {0, 0, 1}, 7.0f, all, QueryTriggerInteraction::Ignore, nullptr, 0},
        {"from inside the area it is not hit",
         {0, 0.5f, 0},
         {0, -1, 0},
         -1,
         Layers::GetMask("EighteenArea"),
         QueryTriggerInteraction::Collide,
         nullptr,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance, 1e-3f);
        EXPECT_NEAR(Vec3::Dot(hit.normal, c.direction.normalized()), -1.0f, 1e-4f);
    }

    std::vector<RaycastHit> all3 =
        Physics::RaycastAll(Vec3(0, 3, 0), Vec3::down(), -1, all, QueryTriggerInteraction::Collide);
    ASSERT_EQ(all3.size(), 2u);
    EXPECT_EQ(all3[0].gameObject(), &area);
    EXPECT_EQ(all3[1].gameObject(), ground);
}

TEST(PhysicsQueries, SphereAndCapsuleCastsMeasureFromTheSurface) {
    PhysicsScene s;
    s.Ground();
    GameObject& other = s.Footballer("Other", Vec3(0, 0, 10));
    GameObject& self = s.Footballer("Self", Vec3(0, 0, 0));
    const LayerMask players = Layers::GetMask("Player");

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vec3(0, 1, 0), 0.5f, Vec3::forward(), hit, -1, players));
    EXPECT_EQ(hit.gameObject(), &other) << "the caster's own capsule is not reported";
    EXPECT_NEAR(hit.distance, 10.0f - 0.3f - 0.5f, 2e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.7f, 2e-3f);

    EXPECT_FALSE(Physics::SphereCast(Vec3(0, 1, 0), 0.5f, Vec3::forward(), hit, 9.0f, players));

    // A trigger volume on the way is passed unless asked for.
    GameObject& volume = s.Box("Volume", Vec3(0, 1, 5), Vec3(4, 2, 1), true, "Player");
    ASSERT_TRUE(Physics::SphereCast(Vec3(0, 1, 0), 0.5f, Vec3::forward(), hit, -1, players));
    EXPECT_EQ(hit.gameObject(), &other);
    ASSERT_TRUE(
        Physics::SphereCast(Vec3(0, 1, 0), 0.5f, Vec3::forward(), hit, -1, players, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject(), &volume);
    EXPECT_NEAR(hit.distance, 4.5f - 0.5f, 2e-3f);
    volume.SetActive(false);
    EXPECT_FALSE(Physics::SphereCast(Vec3(0, 1, 0), 0.5f, Vec3::forward(), hit, -1, Layers::GetMask("Ball")));

    // A wide capsule, as a dribbler's forward-run test casts it, passes beside a footballer
    // who stands 1.5 m off the line only when it is narrow.
    other.transform().SetPosition(Vec3(1.5f, 0, 10));
    Physics::SyncTransforms();
    const Vec3 bottom(0, 0, 0), top(0, 1.8f, 0);
    EXPECT_FALSE(Physics::CapsuleCast(bottom, top, 0.5f, Vec3::forward(), hit, 20, players));
    ASSERT_TRUE(Physics::CapsuleCast(bottom, top, 1.5f, Vec3::forward(), hit, 20, players));
    EXPECT_EQ(hit.gameObject(), &other);
    // Circles of radius 1.5 and 0.3 touch when their centres are 1.8 apart.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(1.8f * 1.8f - 1.5f * 1.5f), 5e-3f);
    EXPECT_NE(hit.gameObject(), &self);
}

TEST(PhysicsQueries, LevelCastsMeetFootballersByTheirUprightCapsules) {
    // Footballers (0.3 m radius, 1.8 m tall: end spheres at 0.3 and 1.5 m) are met in
    // closed form by level sphere and upright capsule casts; the numbers are the geometry's.
    PhysicsScene s;
    s.Ground();
    GameObject& near = s.Footballer("Near", Vec3(0, 0, 0));
    GameObject& far = s.Footballer("Far", Vec3(0, 0, 10));
    GameObject& wide = s.Footballer("Wide", Vec3(1.2f, 0, 5));
    const LayerMask players = Layers::GetMask("Player");
    struct Case {
        const char* name;
        Vec3 origin;
        float radius;
        const GameObject* expected;
        float distance;
    };
    const Case cases[] = {
        {"level with the body, begun inside the near one", {0, 1, 0}, 0.2f, &far, 10.0f - 0.5f},
        {"just over the head: meets the top sphere",
         {0, 1.9f, -5},
         0.2f,
         &near,
         5.0f - std::sqrt(0.5f * 0.5f - 0.4f * 0.4f)},
        {"well over the heads", {0, 2.5f, -5}, 0.2f, nullptr, 0.0f},
        {"beside the near one, into one standing wide",
         {0.85f, 1, -5},
         0.2f,
         &wide,
         10.0f - std::sqrt(0.5f * 0.5f - 0.35f * 0.35f)},
    };
    RaycastHit hit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool found = Physics::SphereCast(c.origin, c.radius, Vec3::forward(), hit, 20, players);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        EXPECT_NEAR(Vec3::Distance(hit.point, c.origin + Vec3::forward() * hit.distance), c.radius, 2e-3f)
            << "the point lies on the cast's surface at the contact";
    }

    // A wall before the far footballer is met first; behind him, he is.
    wide.SetActive(false);
    GameObject& wall = s.Box("Wall", Vec3(0, 1, 6), Vec3(4, 2, 0.2f));
    ASSERT_TRUE(Physics::CapsuleCast(Vec3(0, 0.5f, 1), Vec3(0, 1.5f, 1), 0.4f, Vec3::forward(), hit, 20,
                                     players | Layers::GetMask("Default")));
    EXPECT_EQ(hit.gameObject(), &wall);
    EXPECT_NEAR(hit.distance, 6.0f - 0.1f - 0.4f - 1.0f, 5e-3f);
    wall.transform().SetPosition(Vec3(0, 1, 14));
    s.Steps(1);
    ASSERT_TRUE(Physics::CapsuleCast(Vec3(0, 0.5f, 1), Vec3(0, 1.5f, 1), 0.4f, Vec3::forward(), hit, 20,
                                     players | Layers::GetMask("Default")));
    EXPECT_EQ(hit.gameObject(), &far);
    EXPECT_NEAR(hit.distance, 10.0f - 0.7f - 1.0f, 2e-3f);
}

TEST(PhysicsQueries, AQueryFindsWhatMovedSinceTheLastStep) {
    // Moves hand their new bounds to the broad phase once per step; a query in between must
    // still find a footballer or a ball where it now is, not where the last step left it.
    PhysicsScene s;
    s.Ground();
    GameObject& runner = s.Footballer("Runner", Vec3(0, 0, 0));
    GameObject& ball = s.Ball(Vec3(0, 0, 20));
    BodyOf(ball).SetUseGravity(false);
    s.Steps(2);
    const LayerMask players = Layers::GetMask("Player");
    const LayerMask balls = Layers::GetMask("Ball");

    runner.GetComponent<engine::CharacterController>()->Move(Vec3(8, 0, 0));
    BodyOf(ball).SetPosition(Vec3(-6, 0, 0));
    RaycastHit hit;
    // A query for other layers first: it may leave the footballer's bounds for later.
    EXPECT_FALSE(Physics::Raycast(Vec3(8, 1, -5), Vec3::forward(), hit, 10, balls));
    ASSERT_TRUE(Physics::Raycast(Vec3(8, 1, -5), Vec3::forward(), hit, 10, players));
    EXPECT_EQ(hit.gameObject(), &runner);
    EXPECT_NEAR(hit.distance, 5.0f - 0.3f, 2e-3f);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 1, -5), Vec3::forward(), hit, 10, players))
        << "nobody where the footballer was";
    ASSERT_TRUE(Physics::SphereCast(Vec3(8, 1, -5), 0.2f, Vec3::forward(), hit, 10, players));
    EXPECT_EQ(hit.gameObject(), &runner);
    ASSERT_TRUE(Physics::Raycast(Vec3(-6, 3, 0), Vec3::down(), hit, 5, balls));
    EXPECT_EQ(hit.gameObject(), &ball);
    EXPECT_NEAR(hit.distance, 3.0f - 0.22f, 2e-3f);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 3, 20), Vec3::down(), hit, 5, balls));

    // A wall moved by its transform after a query for other layers in the same frame is
    // found where it now is by the next query that looks for it (a frame too short for a
    // physics step: the queries are the first to sync it).
    GameObject& wall = s.Box("Wall", Vec3(0, 1, 30), Vec3(4, 2, 0.2f));
    s.Steps(1);
    s.engine.StepFrame(0.001f);
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 3, 0), Vec3::down(), hit, 5, Layers::GetMask("Ground")));
    wall.transform().SetPosition(Vec3(0, 1, 3));
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3::forward(), hit, 10, Layers::GetMask("Default")));
    EXPECT_EQ(hit.gameObject(), &wall);
    EXPECT_NEAR(hit.distance, 2.9f, 2e-3f);
}

// ------------------------------------------------------------------ character controller

TEST(PhysicsController, SlidesAlongAWallItRunsInto) {
    PhysicsScene s;
    s.Ground();
    s.Box("Wall", Vec3(2.5f, 1, 0), Vec3(1, 2, 40));
    GameObject& f = s.Footballer("Runner", Vec3(0, 0, 0));
    Recorder& rec = f.AddComponent<Recorder>();
    auto& cc = *f.GetComponent<CharacterController>();
    s.Steps(1);

    // 45 degrees into the wall whose face is at x = 2: the footballer stops at the face and
    // keeps the part of the move along it.
    unsigned flags = cc.Move(Vec3(3, 0, 3));
    const Vec3 p = f.transform().position();
    EXPECT_EQ(flags, static_cast<unsigned>(CollisionSides));
    EXPECT_NEAR(p.x, 2.0f - cc.radius - cc.skinWidth, 2e-3f);
    EXPECT_NEAR(p.z, 3.0f, 2e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    ASSERT_EQ(rec.controllerHits, std::vector<std::string>{"Wall"});
    EXPECT_NEAR(cc.velocity().z, 3.0f / Time::deltaTime(), 0.2f);

    // Running straight at the wall frame after frame never gets through it.
    for (int i = 0; i < 200; ++i) {
        const float angle = static_cast<float>(i % 7) * 12.0f - 36.0f;
        cc.Move(Vec3::RotateAboutY(Vec3(0.2f, 0, 0), angle));
        ASSERT_LT(f.transform().position().x, 2.0f - cc.radius + 1e-3f) << i;
    }
}

TEST(PhysicsController, StaticGeometryStopsItWhereItNowIsAfterBeingMovedOrAdded) {
    PhysicsScene s;
    s.Ground();
    GameObject& wall = s.Box("Wall", Vec3(30, 1, 0), Vec3(1, 2, 4));
    GameObject& f = s.Footballer("Runner", Vec3(0, 0, 0));
    auto& cc = *f.GetComponent<CharacterController>();
    s.Steps(1);
    cc.Move(Vec3(1, 0, 0));
    EXPECT_NEAR(f.transform().position().x, 1.0f, 1e-5f) << "open grass";

    // Put in the way by hand: met at its new face.
    wall.transform().SetPosition(Vec3(2.5f, 1, 0));
    s.Steps(1);
    cc.Move(Vec3(2, 0, 0));
    EXPECT_NEAR(f.transform().position().x, 2.0f - cc.radius - cc.skinWidth, 2e-3f);

    // Taken away again: nothing there any more.
    wall.transform().SetPosition(Vec3(2.5f, 1, 30));
    s.Steps(1);
    const float before = f.transform().position().x;
    cc.Move(Vec3(2, 0, 0));
    EXPECT_NEAR(f.transform().position().x, before + 2.0f, 1e-5f);

    // Added where the runner is heading.
    s.Box("Post", Vec3(before + 3.5f, 1, 0), Vec3(1, 2, 4));
    s.Steps(1);
    cc.Move(Vec3(2, 0, 0));
    EXPECT_NEAR(f.transform().position().x, before + 3.0f - cc.radius - cc.skinWidth, 2e-3f);
}

TEST(PhysicsController, MeetsOtherControllersAndCanWalkAwayFromAnOverlap) {
    PhysicsScene s;
    s.Ground();
    GameObject& a = s.Footballer("A", Vec3(0, 0, 0));
    GameObject& b = s.Footballer("B", Vec3(3, 0, 0));
    Recorder& rec = a.AddComponent<Recorder>();
    auto& ca = *a.GetComponent<CharacterController>();
    s.Steps(1);

    ca.Move(Vec3(5, 0, 0));
    EXPECT_NEAR(a.transform().position().x, 3.0f - 0.6f - ca.skinWidth, 1e-3f);
    EXPECT_EQ(rec.controllerHits, std::vector<std::string>{"B"});
    EXPECT_EQ(b.transform().position(), Vec3(3, 0, 0)) << "the one hit does not move";

    // Slightly off centre: the runner slides round the other footballer.
    a.transform().SetPosition(Vec3(0, 0, 0.2f));
    for (int i = 0; i < 60; ++i) ca.Move(Vec3(0.1f, 0, 0));
    EXPECT_GT(a.transform().position().x, 3.5f);
    EXPECT_GE(Vec3::Distance(a.transform().position(), b.transform().position()), 0.6f - 1e-3f);

    // Placed on top of each other by a set piece: moving apart works, moving in does not.
    a.transform().SetPosition(Vec3(2.8f, 0, 0));
    ca.Move(Vec3(-0.1f, 0, 0));
    EXPECT_NEAR(a.transform().position().x, 2.7f, 1e-4f);
    ca.Move(Vec3(0.1f, 0, 0));
    EXPECT_LE(a.transform().position().x, 2.7f + 1e-4f);

    // Layers that ignore each other walk through.
    const int player = Layers::NameToLayer("Player");
    Physics::IgnoreLayerCollision(player, player);
    const float before = a.transform().position().x;
    ca.Move(Vec3(1, 0, 0));
    EXPECT_NEAR(a.transform().position().x, before + 1.0f, 1e-4f);
    Physics::IgnoreLayerCollision(player, player, false);
}

TEST(PhysicsController, RigidBodiesDoNotBlockAController) {
    PhysicsScene s;
    s.Ground();
    GameObject& f = s.Footballer("Runner", Vec3(0, 0, 0));
    GameObject& ball = s.Ball(Vec3(1, 0, 0));
    s.Steps(2);
    f.GetComponent<CharacterController>()->Move(Vec3(0.9f, 0, 0));
    EXPECT_NEAR(f.transform().position().x, 0.9f, 1e-5f) << "straight into the ball";
    s.Steps(3);
    EXPECT_GT(ball.transform().position().x, 1.0f) << "the step pushes the ball out of the way";
}

// A set piece puts footballers where they stand for it in one go, next to or even onto a
// ball lying still (a goalkeeper one body radius behind the goal-kick spot). The jump is no
// run: the ball must not be struck at the speed of the jump, and one put into the capsule
// only eases out of it.
TEST(PhysicsController, AFootballerPutNextToTheBallDoesNotStrikeIt) {
    struct Case {
        const char* what;
        float fromAxis;  // the ball's distance from the capsule's axis
    };
    // The capsule's radius is 0.3 m and the ball's 0.11 m; the capsule's rounded bottom
    // meets a ball on the ground a little nearer the axis than the sum of the two.
    const Case cases[] = {
        {"clear of it", 0.6f},
        {"the two radii apart", 0.41f},
        {"one body radius in front, as for a goal kick", 0.3f},
        {"deep in the capsule", 0.12f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        s.Ground();
        GameObject& ball = s.Ball(Vec3(0, 0, 0));
        GameObject& keeper = s.Footballer("Keeper", Vec3(-4, 0, -40));
        s.Steps(5);
        ASSERT_LT(BodyOf(ball).velocity().magnitude(), 0.01f);
        keeper.transform().SetPosition(Vec3(-c.fromAxis, 0, 0));
        float fastest = 0.0f, highest = 0.0f;
        for (int i = 0; i < 50; ++i) {
            s.Steps(1);
            fastest = std::max(fastest, BodyOf(ball).velocity().magnitude());
            highest = std::max(highest, ball.transform().position().y);
        }
        EXPECT_LT(fastest, 1.0f) << "the ball was flung";
        EXPECT_LT(highest, 0.05f) << "the ball was lifted";
        EXPECT_GE(ball.transform().position().x, -0.01f) << "a ball in the capsule leaves it forwards";
    }

    // Running into it still strikes it with the run's speed.
    PhysicsScene s;
    s.Ground();
    GameObject& ball = s.Ball(Vec3(0, 0, 0));
    GameObject& runner = s.Footballer("Runner", Vec3(-30, 0, 0));
    s.Steps(5);
    runner.transform().SetPosition(Vec3(-0.6f, 0, 0));
    s.Steps(1);
    auto& cc = *runner.GetComponent<CharacterController>();
    for (int i = 0; i < 10; ++i) {
        cc.Move(Vec3(6.0f * PhysicsScene::kStep, 0, 0));
        s.Steps(1);
    }
    EXPECT_GT(BodyOf(ball).velocity().x, 3.0f) << "a 6 m/s run sends the ball on";
    EXPECT_LT(BodyOf(ball).velocity().magnitude(), 20.0f);
}
