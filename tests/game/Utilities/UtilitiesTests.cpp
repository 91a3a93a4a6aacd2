/*
 * Exercises the shared game helpers against a real engine, scenes and events, without a match. The
 * singleton tests drive a small component through scene building, duplication and scene change,
 * checking which object the global access returns at each step. That access is shared by the whole
 * process, so the first test's opening null check needs no live instance left over from elsewhere.
 * The remaining tests pin down event raising, stored bounds, constants and enumeration values that
 * other code may rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Utilities/ActionUtility.h"
#include "game/Utilities/Enums.h"
#include "game/Utilities/Globals.h"
#include "game/Utilities/Range.h"
#include "game/Utilities/Singleton.h"

using namespace engine;

namespace {
struct Manager : Singleton<Manager> {
    int awakeWork = 0;
    void Awake() override {
        // A duplicate gets false here and must return before its own work; the counter staying at
        // 0 shows that it did.
        if (!SingletonAwake()) return;
        ++awakeWork;
    }
};
}  // namespace

TEST(Singleton, FindsTheExistingInstanceAndADuplicateDestroysItsObject) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Between BeginBuild and EndBuild the component exists but its Awake is held back, so the
    // lookup below has to find it without Awake having registered it.
    scene.BeginBuild();
    GameObject& first = scene.CreateGameObject("First");
    Manager& original = first.AddComponent<Manager>();
    // Not yet awoken, but it exists: the first access finds it.
    EXPECT_EQ(Manager::Instance(), &original);
    scene.EndBuild();
    EXPECT_EQ(original.awakeWork, 1);

    // The capture has to exist before the duplicate is added: outside a build, Awake runs inside
    // AddComponent and logs the warning there.
    LogCapture capture;
    GameObject& second = scene.CreateGameObject("Second");
    Manager& duplicate = second.AddComponent<Manager>();
    EXPECT_EQ(duplicate.awakeWork, 0) << "the duplicate stops before its own work";
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[0].text,
              "Attempted to spawn more then one singleton object. destroying new instance of "
              "Second\nIf you would like more than one instance, ensure that the class you have "
              "written does not Inherit from a Singleton class.");
    EXPECT_TRUE(second.IsDestroyed());
    // The duplicate is already marked destroyed; after this frame the scene no longer finds it by
    // name, and the first instance is still the one returned.
    engine.StepFrame(0.02f);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    EXPECT_EQ(Manager::Instance(), &original);
}

TEST(Singleton, AnInstanceFromAnUnloadedSceneIsForgotten) {
    Engine engine;
    engine.scenes().Register("A", [](Scene& s) { s.CreateGameObject("m").AddComponent<Manager>(); });
    // B is left empty so that no new Manager can take the old one's place and hide a stale
    // pointer.
    engine.scenes().Register("B", [](Scene&) {});
    engine.scenes().LoadScene("A");
    ASSERT_NE(Manager::Instance(), nullptr);
    engine.scenes().LoadScene("B");
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(ActionUtility, RaisesOnlyWhenSomebodyListens) {
    Event<> none;
    ActionUtility::Invoke_Action(none);  // nobody listens: nothing happens, nothing fails
    Event<std::string> message;
    Event<Vec3> position;
    Event<int, int, int> tick;
    std::string got;
    Vec3 where;
    int sum = 0;
    message.Add([&](std::string m) { got = m; });
    position.Add([&](Vec3 p) { where = p; });
    // Gives each argument its own decimal places, so a swapped order shows: 1, 45, 0 makes 10000 +
    // 4500 + 0 = 14500, while 45, 1, 0 would make 450100.
    tick.Add([&](int a, int b, int c) { sum = a * 10000 + b * 100 + c; });
    ActionUtility::Invoke_Action("Half Time", message);
    ActionUtility::Invoke_Action(Vec3(1, 0, 2), position);
    ActionUtility::Invoke_Action(1, 45, 0, tick);
    EXPECT_EQ(got, "Half Time");
    EXPECT_EQ(where, Vec3(1, 0, 2));
    EXPECT_EQ(sum, 14500);
}

TEST(Utilities, RangeStoresItsBoundsUnchangedAndGlobalsHoldTheirValues) {
    Range r(5.0f, 0.5f);  // nothing orders them
    EXPECT_EQ(r.Min(), 5.0f);
    EXPECT_EQ(r.Max(), 0.5f);
    EXPECT_EQ(Globals::MaxWanderDistanceFromGoal, 30.0f);
    EXPECT_EQ(Globals::MaxProtectGoalWaitTime, 1.0f);
    EXPECT_EQ(Globals::RecoverFromKickWaitTime, 0.5f);
    EXPECT_EQ(Globals::EighteenAreaLayerMask, "EighteenArea");
}

TEST(Utilities, EnumerationsHaveTheirValuesAndNames) {
    EXPECT_EQ(static_cast<int>(MatchStatuses::ThrowIn), 5);
    EXPECT_EQ(static_cast<int>(MatchDifficultyEnum::Normal), 2);
    EXPECT_EQ(static_cast<int>(PlayerPositionEnum::RS), 26);
    EXPECT_EQ(EnumCount<PlayerPositionEnum>(), 27u);
    EXPECT_EQ(EnumToString(PlayerPositionEnum::CAM), "CAM");
    EXPECT_EQ(EnumToString(FormationTypeEnum::FourOneTwoOneTwo), "FourOneTwoOneTwo");
    EXPECT_EQ(EnumFromString<DefenceTypeEnum>("Deep"), DefenceTypeEnum::Deep);
    // An unknown name comes back as an empty optional, not as some default enumerator.
    EXPECT_EQ(EnumFromString<DefenceTypeEnum>("Shallow"), std::nullopt);
}
