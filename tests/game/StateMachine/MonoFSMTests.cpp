/*
 * Runs a small state machine as a component inside a live engine and checks when its states tick.
 * Frames are stepped by hand at 0.02 s, and Patrol reaches the Robot through the machine, so the
 * counters on Robot show which callbacks arrived. One frame has to pass before the periodic loop
 * or a state change can be tested, because the machine has no current state until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/MonoFSM.h"

using namespace engine;

namespace {
struct Robot : Component {
    int manualTicks = 0;
    int frames = 0;
    int physicsSteps = 0;
};

class RobotFSM;

struct Patrol : BState {
    Robot* Owner() const;
    void Execute() override { ++Owner()->frames; }
    void ManualExecute() override { ++Owner()->manualTicks; }
    void PhysicsExecute() override { ++Owner()->physicsSteps; }
};
struct Rest : BState {};

class RobotFSM : public MonoFSM<Robot> {
public:
    void AddStates() override {
        AddState<Patrol>();
        AddState<Rest>();
        SetInitialState<Patrol>();
    }
};

// Defined after RobotFSM because the cast needs the complete class. The cast is unchecked, so
// Patrol may only be registered in a RobotFSM.
Robot* Patrol::Owner() const { return static_cast<RobotFSM*>(SuperMachine())->Owner; }

class MonoFSMTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& object = scene.CreateGameObject("robot");
    // Members initialise in declaration order: Robot has to be on the object before RobotFSM is
    // added, since the owner is expected to be bound before any frame runs.
    Robot& robot = object.AddComponent<Robot>();
    RobotFSM& fsm = object.AddComponent<RobotFSM>();
};
}  // namespace

TEST_F(MonoFSMTest, BindsItsOwnerAtCreationAndInitialisesBeforeItsFirstFrame) {
    EXPECT_EQ(fsm.Owner, &robot);
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    engine.StepFrame(0.02f);
    EXPECT_TRUE(fsm.IsCurrentState<Patrol>());
    EXPECT_EQ(fsm.MachineName(), "RobotFSM");
    EXPECT_EQ(fsm.GetState<Patrol>()->SuperMachine(), &fsm);
    EXPECT_EQ(robot.frames, 1);
    engine.RunFrames(4, 0.02f);
    EXPECT_EQ(robot.frames, 5);
    EXPECT_EQ(robot.physicsSteps, 4) << "no physics tick before the machine started";
}

TEST_F(MonoFSMTest, NoPeriodicTicksWithAZeroInterval) {
    engine.RunFrames(100, 0.02f);
    EXPECT_EQ(robot.manualTicks, 0);
    EXPECT_FALSE(fsm.ManualTask);
}

TEST_F(MonoFSMTest, PeriodicTicksStartOnceStopByHandleAndStandStillAtTimeScaleZero) {
    engine.StepFrame(0.02f);
    fsm.SetUpdateFrequency(0.1f);
    EXPECT_EQ(robot.manualTicks, 1) << "the loop ticks at once";
    TaskHandle first = fsm.ManualTask;
    fsm.StartManualExecute();
    fsm.SetUpdateFrequency(0.1f);
    EXPECT_EQ(fsm.ManualTask, first) << "a running loop is not started again";
    EXPECT_EQ(robot.manualTicks, 1);
    // At one tick per 0.1 s this adds 10 ticks to the first: 1 + 10 = 11.
    engine.RunFrames(50, 0.02f);  // 1 s
    EXPECT_EQ(robot.manualTicks, 11);

    Time::SetTimeScale(0.0f);
    engine.RunFrames(50, 0.02f);
    EXPECT_EQ(robot.manualTicks, 11);
    // Time runs again before the stop, so the unchanged count below comes from StopManualExecute
    // and not from a frozen clock.
    Time::SetTimeScale(1.0f);

    fsm.StopManualExecute();
    EXPECT_FALSE(fsm.ManualTask);
    engine.RunFrames(50, 0.02f);
    EXPECT_EQ(robot.manualTicks, 11);
}

TEST_F(MonoFSMTest, ANewIntervalTakesEffectAfterTheWaitInProgress) {
    engine.StepFrame(0.02f);
    fsm.SetUpdateFrequency(0.5f);
    fsm.SetUpdateFrequency(0.1f);
    // The 0.5 s wait began with the first tick and is not cut short: 24 frames make 0.48 s, the
    // 25th completes it, and the next tick follows 5 frames, or 0.1 s, later.
    engine.RunFrames(24, 0.02f);
    EXPECT_EQ(robot.manualTicks, 1);
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(robot.manualTicks, 2);
    engine.RunFrames(5, 0.02f);
    EXPECT_EQ(robot.manualTicks, 3);
}

TEST_F(MonoFSMTest, TheTraceLogsStateChangesOnlyWhenAskedFor) {
    engine.StepFrame(0.02f);
    {
        LogCapture capture;
        fsm.ChangeState<Rest>();
        EXPECT_TRUE(capture.Lines().empty());
    }
    fsm.InnerMachine().SetTrace(true, "robot/RobotFSM");
    LogCapture capture;
    fsm.ChangeState<Patrol>();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "robot/RobotFSM: Rest -> Patrol");
    EXPECT_TRUE(fsm.IsCurrentState<Patrol>()) << "tracing changes nothing";
}
