/*
 * Runs a CameraController in a small engine scene with a ball as its target and checks where the
 * camera goes. The fixture builds the scene and steps it at 60 frames a second. Some tests ask
 * CalculateNextPosition for the wanted point directly, with no frame run. The others step frames
 * and read the position reached, which trails the wanted point because the follow speed is
 * limited. Build must come first in a test, since it sets the target and camera pointers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/Shell/CameraController.h"

using engine::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CameraControllerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
    engine::GameObject* target = nullptr;
    CameraController* camera = nullptr;

    // The camera starts beside the pitch at z = 4, the ball a little above the ground.
    void Build(const std::function<void(CameraController&)>& author = {}) {
        scene.BeginBuild();
        target = &scene.CreateGameObject("Ball");
        target->transform().SetPosition({0.0f, 0.11f, 0.0f});
        engine::GameObject& c = scene.CreateGameObject("MatchCamera");
        c.transform().SetPosition({20.0f, 15.11f, 4.0f});
        camera = &c.AddComponent<CameraController>();
        // Assigned before EndBuild, with both starting positions already in place, because the
        // height and the z band are derived from them.
        camera->_target = &target->transform();
        if (author) author(*camera);
        scene.EndBuild();
    }
    void Step(int frames) { engine.RunFrames(frames, kFrame); }
};

}  // namespace

TEST_F(CameraControllerTest, TheBandAlongThePitchAndTheHeightComeFromTheStartingPlaces) {
    Build();
    EXPECT_FLOAT_EQ(camera->_distanceMinZ, 4.0f - 30.0f);
    EXPECT_FLOAT_EQ(camera->_distanceMaxZ, 4.0f + 30.0f);
    EXPECT_FLOAT_EQ(camera->_cameraHeight, 0.11f + 15.0f);
    target->transform().SetPosition({0.0f, 5.0f, 100.0f});
    const Vec3 p = camera->CalculateNextPosition();
    EXPECT_FLOAT_EQ(p.y, 15.11f) << "the height is fixed at creation";
    EXPECT_FLOAT_EQ(p.z, 34.0f);
    // A point passed in takes the target's place: -100 is held at -26 and 7 lies inside the band,
    // although the target itself is still at z 100.
    EXPECT_FLOAT_EQ(camera->CalculateNextPosition(Vec3(0, 0, -100)).z, -26.0f);
    EXPECT_FLOAT_EQ(camera->CalculateNextPosition(Vec3(0, 0, 7)).z, 7.0f);
}

TEST_F(CameraControllerTest, WithTheConstructionValuesTheCameraStaysAtXTwenty) {
    Build();
    for (float x : {-50.0f, -5.0f, 0.0f, 5.0f, 50.0f}) {
        target->transform().SetPosition({x, 0.11f, 0.0f});
        Step(30);
        EXPECT_FLOAT_EQ(camera->Position().x, 20.0f) << "target at x " << x;
    }
}

TEST_F(CameraControllerTest, TheXFollowsTheTargetWithinItsLimitsAndTheLowerLimitWinsWhenTheyCross) {
    Build();
    struct Case {
        float min, max, targetX, expected;
    };
    // With the target at x 0 the wanted x is 15. Targets at 20 and -20 run into the limits 25 and
    // 10. With min 10 above max 5, the answer is 10.
    for (const Case& c : {Case{10, 25, 0, 15}, Case{10, 25, 20, 25}, Case{10, 25, -20, 10}, Case{10, 5, 0, 10}}) {
        camera->_distanceMinXDisplacement = c.min;
        camera->_distanceMaxXDisplacement = c.max;
        target->transform().SetPosition({c.targetX, 0.11f, 0.0f});
        EXPECT_FLOAT_EQ(camera->CalculateNextPosition().x, c.expected)
            << "min " << c.min << " max " << c.max << " target " << c.targetX;
    }
}

TEST_F(CameraControllerTest, TheCameraNeverMovesFasterThanItsFollowSpeedAndLandsOnThePoint) {
    Build();
    target->transform().SetPosition({0.0f, 0.11f, 24.0f});  // a jump of 20 m along z
    Vec3 last = camera->Position();
    for (int i = 0; i < 60; ++i) {
        Step(1);
        const float moved = Vec3::Distance(last, camera->Position());
        // At 3 m/s one frame covers 0.05 m; the extra 1e-4 only absorbs rounding.
        ASSERT_LE(moved, 3.0f * kFrame + 1e-4f);
        last = camera->Position();
    }
    EXPECT_NEAR(camera->Position().z, 4.0f + 3.0f, 1e-3f) << "3 m in a second";
    // Seven seconds in all allow 21 m, just enough for the 20 m jump, so the camera must land
    // exactly and not overshoot.
    Step(60 * 6);
    EXPECT_FLOAT_EQ(camera->Position().z, 24.0f);
    EXPECT_FLOAT_EQ(camera->Position().y, 15.11f);
}

TEST_F(CameraControllerTest, WithFollowingOffTheCameraStaysWherePut) {
    Build();
    camera->SetCanAutoFollowTarget(false);
    camera->SetPosition({1.0f, 2.0f, 3.0f});
    target->transform().SetPosition({0.0f, 0.11f, 24.0f});
    Step(60);
    EXPECT_EQ(camera->Position(), Vec3(1.0f, 2.0f, 3.0f));
}
