// The animator's playback rules, each shown on a small controller written in the test.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shows the animator's playback rules on small controllers written as JSON inside the tests. The
// shared fixture builds an engine with one object that carries an Animator and a Recorder; a test
// loads a controller, sets parameters, steps frames and then looks at the state, the parameters
// and what the Recorder received. Most expectations are frame counts at 1/60 s per frame, so
// changing a clip length or this step means working them out again. Time scale, registered
// behaviours and Probe::log are process-wide, so the tests that use them set or restore them.
constexpr float kFrame = 1.0f / 60.0f;

// Records what the animator delivers to the components of its object.
struct Recorder : Component, AnimationEventReceiver {
    std::vector<std::string> events;  // "<function>@<state>"
    // One entry per IK call holding the layer index, so both the number of calls and their order
    // can be checked.
    std::vector<int> ikLayers;
    int moves = 0;
    // Refuses one particular name to play the part of an event no component handles. Refused
    // events are not recorded; accepted ones are stored together with the state they came from.
    bool OnAnimationEvent(const std::string& function, const AnimationEvent& e) override {
        if (function == "NobodyListens") return false;
        events.push_back(function + "@" + e.state());
        return true;
    }
    void OnAnimatorMove() override { ++moves; }
    void OnAnimatorIK(int layerIndex) override { ikLayers.push_back(layerIndex); }
    // Each comparison adds 0 or 1. The entry has to include the state, as in "Hit@S".
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : events) n += e == entry;
        return n;
    }
};

// GoogleTest builds a new fixture for each test, so each starts with a fresh engine, an empty
// recorder and an animator that has no controller yet.
class AnimatorTest : public ::testing::Test {
protected:
    // The system goes in first so that stepping the engine updates the animator. The animator is
    // created without a controller because each test supplies its own through Use.
    AnimatorTest() {
        engine_.EmplaceModule<AnimatorSystem>();
        scene_ = &engine_.scenes().CreateScene("animator");
        object_ = &scene_->CreateGameObject("Player");
        recorder_ = &object_->AddComponent<Recorder>();
        animator_ = &object_->AddComponent<Animator>();
    }

    // Can be called again within a test: the new controller replaces the old one and starts in its
    // default state with default parameters.
    void Use(const std::string& json) { animator_->SetController(ParseAnimatorController(json, "test.json")); }
    // Goes through the engine's frame step, which caps long frames. Tests that need longer ones
    // call UpdateAnimator directly.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine_.StepFrame(dt);
    }
    // Names the state being left while a cross-fade is running; the fade's target is read with
    // GetNextAnimatorStateInfo.
    std::string State(int layer = 0) const { return animator_->GetCurrentAnimatorStateInfo(layer).name(); }

    // Owns the scene and, through it, the object and components the pointers below refer to.
    Engine engine_;
    Scene* scene_ = nullptr;
    GameObject* object_ = nullptr;
    Recorder* recorder_ = nullptr;
    Animator* animator_ = nullptr;
};

// A -> B on trigger "Go" while "Allow" holds; B -> C on "Go" too; B -> A on "Back".
const char* kTriggerController = R"({
  "parameters": [
    {"name": "Go", "type": "trigger"}, {"name": "Back", "type": "trigger"},
    {"name": "Allow", "type": "bool"}
  ],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "length": 1, "loop": true, "pose": "a", "transitions": [
      {"to": "B", "conditions": [{"parameter": "Go"}, {"parameter": "Allow"}]}]},
    {"name": "B", "length": 1, "loop": true, "pose": "b", "transitions": [
      {"to": "C", "conditions": [{"parameter": "Go"}]},
      {"to": "A", "conditions": [{"parameter": "Back"}]}]},
    {"name": "C", "length": 1, "loop": true, "pose": "c"}
  ]}]
})";

}  // namespace

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesItOrItIsReset) {
    Use(kTriggerController);
    animator_->SetTrigger("Go");
    Frames(10);  // no transition can take it while "Allow" is false
    EXPECT_EQ(State(), "A");
    EXPECT_TRUE(animator_->IsTriggerSet("Go"));

    // The trigger set ten frames ago is still waiting, so making the bool true is enough to start
    // the transition in the next frame.
    animator_->SetBool("Allow", true);
    Frames(1);
    EXPECT_EQ(State(), "B");
    EXPECT_FALSE(animator_->IsTriggerSet("Go")) << "the transition consumed it";
    // B also has a transition on Go, leading to C. Had the first transition not cleared the
    // trigger, the state would have moved on by now.
    Frames(5);
    EXPECT_EQ(State(), "B") << "one SetTrigger moves one transition, not two";

    animator_->SetTrigger("Back");
    animator_->ResetTrigger("Back");
    Frames(5);
    EXPECT_EQ(State(), "B") << "a reset trigger starts nothing";
}

// Three kinds of transition in a row: on a bool alone, on exit time alone, and on both together
// from a looping state.
TEST_F(AnimatorTest, TransitionsOnABoolAndOnExitTime) {
    Use(R"({
      "parameters": [{"name": "Flag", "type": "bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Rest", "length": 1, "loop": true, "pose": "rest", "transitions": [
          {"to": "Once", "conditions": [{"parameter": "Flag"}]}]},
        {"name": "Once", "length": 0.5, "pose": "once", "transitions": [
          {"to": "Cycle", "exitTime": 1.0}]},
        {"name": "Cycle", "length": 0.4, "loop": true, "pose": "cycle", "transitions": [
          {"to": "Rest", "conditions": [{"parameter": "Flag", "mode": "ifNot"}], "exitTime": 0.5}]}
      ]}]
    })");
    Frames(3);
    EXPECT_EQ(State(), "Rest");
    animator_->SetBool("Flag", true);
    Frames(1);
    ASSERT_EQ(State(), "Once");
    // The 0.5 s clip ends 30 frames after it started (its first frame counts).
    Frames(28);
    EXPECT_EQ(State(), "Once");
    // The frame that entered Once already counts, so 1 + 28 = 29 of its 30 frames have been
    // played.
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 29.0f / 30.0f, 1e-4f);
    // The 30th frame reaches the end of the clip, normalised time 1, and the exit time of 1.0 is
    // taken in that same frame.
    Frames(1);
    EXPECT_EQ(State(), "Cycle");

    // A looping source offers its exit time on every pass: with "Flag" cleared mid-pass, the
    // exit comes at the next half-way point, not at once.
    Frames(15);  // 0.25 s: past the first half-way point, with the flag still set
    EXPECT_EQ(State(), "Cycle");
    // The cycle is now 0.25 s into its 0.4 s pass, beyond the half-way point at 0.2 s. A rule that
    // merely asked whether the exit time had been passed would leave in the next frame.
    animator_->SetBool("Flag", false);
    Frames(1);
    EXPECT_EQ(State(), "Cycle");
    Frames(19);  // the second pass's half-way point is 0.6 s (36 frames) into the cycle
    EXPECT_EQ(State(), "Cycle");
    // 15 + 1 + 19 frames make 35, still short of the mark. This one is the 36th and reaches 0.6 s,
    // which is 1.5 passes.
    Frames(1);
    EXPECT_EQ(State(), "Rest");
}

namespace {
// One clip with one event, and how it is stepped: length, eventTime and frame are in seconds,
// frames is the number of steps, and expected is how often the event must fire over all of them.
struct EventCase {
    const char* name;
    bool loop;
    float length;
    float eventTime;
    float frame;
    int frames;
    int expected;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class AnimationEventCount : public ::testing::TestWithParam<EventCase> {};
}  // namespace

// Steps the animator by hand and counts deliveries. An event belongs to the frame whose step
// passes over or lands on its time, and to no other.
TEST_P(AnimationEventCount, FiresOncePerPassOverItsTime) {
    const EventCase& c = GetParam();
    // An engine of its own without an AnimatorSystem, so nothing but the UpdateAnimator calls
    // below moves the animation.
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& o = scene.CreateGameObject("o");
    Recorder& rec = o.AddComponent<Recorder>();
    Animator& a = o.AddComponent<Animator>();
    // The clip's values are pasted into the JSON as text. std::to_string writes six decimals,
    // enough for the lengths and times in the table.
    a.SetController(ParseAnimatorController(
        std::string(R"({"layers": [{"name": "L", "states": [{"name": "S", "pose": "p", "loop": )") +
            (c.loop ? "true" : "false") + R"(, "length": )" + std::to_string(c.length) + R"(, "events": [{"time": )" +
            std::to_string(c.eventTime) + R"(, "function": "Hit"}]}]}]})",
        "events.json"));
    // Stepped directly: frames longer than the engine's per-frame cap are part of the cases.
    for (int i = 0; i < c.frames; ++i) a.UpdateAnimator(c.frame);
    EXPECT_EQ(rec.Count("Hit@S"), c.expected);
}

// In SteppedOver the second frame runs from 0.3 to 0.6 s and so covers 0.5. In LandedOn the second
// frame ends exactly at 0.5 and the third starts there, yet just one of them may fire. EveryLoop
// fires at 0.1, 0.5, 0.9, 1.3 and 1.7 s within its 2 s. LoopStart runs about 1.83 s, which holds
// the entry and four wraps.
INSTANTIATE_TEST_SUITE_P(Animator, AnimationEventCount,
                         ::testing::Values(
                             // 0.3 s frames never land on 0.5 s: the frame that steps over it fires it.
                             EventCase{"SteppedOver", false, 1.0f, 0.5f, 0.3f, 5, 1},
                             // 0.25 s frames land exactly on it: still once, not in both adjacent frames.
                             EventCase{"LandedOn", false, 1.0f, 0.5f, 0.25f, 8, 1},
                             // A clip that has ended holds its pose and fires nothing more.
                             EventCase{"AtClipEnd", false, 0.8f, 0.8f, kFrame, 200, 1},
                             EventCase{"AtClipStart", false, 1.0f, 0.0f, kFrame, 10, 1},
                             // A looping 0.4 s clip for 2 s of 1/60 s frames: five passes.
                             EventCase{"EveryLoop", true, 0.4f, 0.1f, kFrame, 120, 5},
                             // An event at the start of a loop fires on entry and at every wrap: 0, 0.4 ... 1.6.
                             EventCase{"LoopStart", true, 0.4f, 0.0f, kFrame, 110, 5},
                             // One 0.95 s frame over a 0.4 s loop passes the event three times (0.1, 0.5, 0.9).
                             EventCase{"FrameSpansLoops", true, 0.4f, 0.1f, 0.95f, 1, 3}));

TEST_F(AnimatorTest, AnEventNobodyHandlesIsReportedOnceAsAWarning) {
    Use(R"({"layers": [{"name": "L", "states": [
      {"name": "S", "pose": "p", "loop": true, "length": 0.2,
       "events": [{"time": 0.1, "function": "NobodyListens"}]}]}]})");
    // Created after the controller is loaded, so it holds just what is logged while the frames
    // run.
    LogCapture log;
    Frames(60);  // five passes
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("NobodyListens") != std::string::npos) {
            ++warnings;
            EXPECT_EQ(line.level, LogLevel::Warning);
        }
    // The event comes up in each of the five passes, but the report is made a single time.
    // Otherwise a looping clip would flood the log.
    EXPECT_EQ(warnings, 1);
}

// Follows one kick on a second layer from trigger to rest and checks the length of the whole
// action, the frame of its contact event and that the base layer keeps playing.
TEST_F(AnimatorTest, AnActionLayerReturnsToNewStateWhenItsClipEnds) {
    Use(R"({
      "parameters": [{"name": "Kick", "type": "trigger"}],
      "layers": [
        {"name": "Base", "states": [{"name": "Idle", "pose": "idle", "loop": true, "length": 2}]},
        {"name": "Action", "defaultState": "New State", "states": [
          {"name": "New State", "empty": true, "transitions": [
            {"to": "Kick", "conditions": [{"parameter": "Kick"}], "duration": 0.05}]},
          {"name": "Kick", "pose": "kick", "length": 0.8,
           "events": [{"time": 0.27, "function": "Contact"}],
           "transitions": [{"to": "New State", "exitTime": 0.9, "duration": 0.08}]}
        ]}]
    })");
    Frames(2);
    EXPECT_EQ(State(1), "New State");
    animator_->SetTrigger("Kick");
    int frames = 0, contactFrame = -1;
    bool sawFadeOut = false;
    // Steps first and tests afterwards, because the layer is still at rest before the frame that
    // takes the trigger and the loop would end at once.
    do {
        Frames(1);
        ++frames;
        if (contactFrame < 0 && recorder_->Count("Contact@Kick") == 1) contactFrame = frames;
        // IsName accepts the state's full name with its layer, as here, as well as the short name
        // used below.
        if (animator_->IsInTransition(1) && animator_->GetNextAnimatorStateInfo(1).IsName("Action.New State"))
            sawFadeOut = true;
        // During the fade-in the layer still reports New State: wait until it rests there.
    } while ((!animator_->GetCurrentAnimatorStateInfo(1).IsName("New State") || animator_->IsInTransition(1)) &&
             frames < 200);
    // 0.8 s of 1/60 s frames, counting the frame the trigger was taken.
    EXPECT_EQ(frames, 48);
    // 0.27 s are 16.2 frames, so the 17th frame is the first to pass the event.
    EXPECT_EQ(contactFrame, 17) << "0.27 s into the clip";
    EXPECT_TRUE(sawFadeOut);
    EXPECT_EQ(recorder_->Count("Contact@Kick"), 1);
    EXPECT_EQ(State(0), "Idle") << "the base layer is not disturbed";
}

namespace {
// Reports the calls a state behaviour receives. Enter and exit go to a shared list with state name
// and layer, while updates are counted per instance.
struct Probe : StateMachineBehaviour {
    // Static because the animator creates the instances and a test has no chance to hand them a
    // list. It points to a local vector of the running test, so it must be set before any state is
    // entered and is stale once that test ends.
    static std::vector<std::string>* log;
    int updates = 0;
    float configured = 0.0f;
    // Receives the fields written next to the behaviour in the controller. The fallback -1 would
    // show that the field had not been passed on.
    void Configure(const BehaviourParams& p) override { configured = p.GetFloat("_waitTime", -1.0f); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        log->push_back("enter " + info.name() + " " + std::to_string(layer));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        log->push_back("exit " + info.name() + " " + std::to_string(layer));
    }
};
std::vector<std::string>* Probe::log = nullptr;

// The first state names two behaviours: one that tests register and one that nobody does, so both
// paths are taken with the same content.
const char* kBehaviourController = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "pose": "a", "loop": true, "length": 1,
     "behaviours": [{"type": "Probe", "fields": {"_waitTime": 2.5}}, {"type": "NotYetWritten"}],
     "transitions": [{"to": "B", "conditions": [{"parameter": "Go"}], "duration": 0.1}]},
    {"name": "B", "pose": "b", "loop": true, "length": 1}
  ]}]
})";
}  // namespace

// Enter comes with the start of a state, updates go on through its fade-out, and exit comes in the
// frame that ends the fade.
TEST_F(AnimatorTest, BehavioursHearEnterWhenAStateStartsAndExitWhenItsFadeOutEnds) {
    std::vector<std::string> log;
    // Set before the controller is given to the animator, since entering a state writes through
    // this pointer.
    Probe::log = &log;
    RegisterBehaviour<Probe>("Probe");
    LogCapture capture;
    // Names nobody registered are tolerated at load and skipped, with a warning, once the
    // animator is created.
    AnimatorControllerPtr controller = ParseAnimatorController(kBehaviourController, "b.json");
    animator_->SetController(controller);
    // The warning appears when the animator is given the controller, and the unknown behaviour
    // does not keep the registered one from being created.
    EXPECT_TRUE(capture.Contains("NotYetWritten"));
    Probe* probe = animator_->GetBehaviour<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->configured, 2.5f);

    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A 0"}));
    // One update per frame, the entering frame included.
    EXPECT_EQ(probe->updates, 3);

    animator_->SetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_EQ(log.size(), 1u) << "still fading out: no exit yet";
    Frames(4);  // a 0.1 s cross-fade ends on its sixth frame
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A 0", "exit A 0"}));
    // The fade covers six frames. The first five still update the state being left and the sixth
    // sends the exit instead, which gives 3 + 5 = 8.
    EXPECT_EQ(probe->updates, 3 + 5) << "updated while fading out, not after";
    // Removes the process-wide registration, so that other tests decide for themselves whether
    // Probe is known.
    UnregisterBehaviour("Probe");
}

TEST_F(AnimatorTest, ABehaviourRegisteredAfterLoadingIsFoundByLaterAnimators) {
    // Makes the starting point the same whichever tests ran before.
    UnregisterBehaviour("Probe");
    AnimatorControllerPtr controller = ParseAnimatorController(kBehaviourController, "late.json");
    std::vector<std::string> log;
    Probe::log = &log;
    {
        LogCapture quiet;
        animator_->SetController(controller);
    }
    // The controller loaded without Probe being known, and the animator that received it then has
    // no instance.
    EXPECT_EQ(animator_->GetBehaviour<Probe>(), nullptr);
    RegisterBehaviour<Probe>("Probe");
    Animator& later = scene_->CreateGameObject("Later").AddComponent<Animator>();
    // The very same controller object now yields the behaviour, so names are looked up when an
    // animator receives the controller and not while the JSON is parsed.
    later.SetController(controller);
    EXPECT_NE(later.GetBehaviour<Probe>(), nullptr);
    // The list holds just the Probe; NotYetWritten is still unregistered and contributes no
    // instance.
    EXPECT_EQ(later.GetBehaviours<Probe>().size(), 1u);
    UnregisterBehaviour("Probe");
}

namespace {
// Writes the parameter from Update in each frame, the way a moving character would. It passes the
// frame's delta time, which is 0 while time is stopped, so the damped value then makes no
// progress.
struct ForwardDriver : Component {
    Animator* animator = nullptr;
    float target = 1.0f;
    void Update() override { animator->SetFloat("Forward", target, 0.1f, Time::deltaTime()); }
};
}  // namespace

TEST_F(AnimatorTest, DampedSetFloatApproachesItsTargetAndStandsStillAtTimeScaleZero) {
    Use(R"({"parameters": [{"name": "Forward", "type": "float"}],
            "layers": [{"name": "L", "states": [{"name": "S", "pose": "p", "length": 1}]}]})");
    ForwardDriver& driver = object_->AddComponent<ForwardDriver>();
    driver.animator = animator_;
    float previous = 0.0f;
    // 30 frames are half a second. The value must never fall and never pass the target on the way,
    // which rules out an overshooting spring.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        float v = animator_->GetFloat("Forward");
        EXPECT_GE(v, previous) << "frame " << i;
        EXPECT_LE(v, 1.0f) << "never past the target";
        previous = v;
    }
    EXPECT_GT(previous, 0.99f) << "about three damping times later";

    driver.target = 0.0f;
    // Takes the value part of the way down, so that freezing it now can be told apart from having
    // arrived.
    Frames(3);
    const float frozen = animator_->GetFloat("Forward");
    EXPECT_LT(frozen, 0.99f);
    Time::SetTimeScale(0.0f);
    Frames(30);
    // Exact equality, as a step of zero seconds must not change the value by even a rounding
    // error.
    EXPECT_EQ(animator_->GetFloat("Forward"), frozen);
    // The scale is a static setting of Time and not of this engine, so it has to be put back by
    // hand.
    Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_LT(animator_->GetFloat("Forward"), 0.01f);

    // The driver still runs in each frame, but no frame is stepped between this write and the read
    // below, so it cannot interfere.
    animator_->SetFloat("Forward", 0.5f);
    EXPECT_EQ(animator_->GetFloat("Forward"), 0.5f) << "undamped sets at once";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesStatesEventsAndTriggers) {
    Use(R"({"parameters": [{"name": "Go", "type": "trigger"}],
            "layers": [{"name": "L", "states": [
              {"name": "A", "pose": "a", "length": 0.5, "loop": true,
               "events": [{"time": 0.25, "function": "Tick"}],
               "transitions": [{"to": "B", "conditions": [{"parameter": "Go"}]}]},
              {"name": "B", "pose": "b", "length": 1}]}]})");
    Frames(5);
    // Taken after 5 frames, about 0.083 s, well before the event at 0.25 s.
    const float t = animator_->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Time::SetTimeScale(0.0f);
    animator_->SetTrigger("Go");
    // 100 frames would be about 1.67 s of animation, enough to pass the event several times if
    // time were running.
    Frames(100);
    EXPECT_EQ(State(), "A");
    EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    EXPECT_TRUE(animator_->IsTriggerSet("Go"));
    EXPECT_EQ(recorder_->events.size(), 0u);
    EXPECT_EQ(recorder_->moves, 5) << "no root-motion pass while frozen";
    Time::SetTimeScale(1.0f);
    // The trigger was kept through the pause and is taken in the first frame that moves.
    Frames(1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorTest, ACurveDrivesItsFloatParameterWhileItsStatePlays) {
    Use(R"({
      "parameters": [{"name": "WeightHandLeft", "type": "float", "default": 0},
                     {"name": "Done", "type": "trigger"}],
      "layers": [{"name": "L", "states": [
        {"name": "Reach", "pose": "reach", "length": 1.0,
         "curves": [{"parameter": "WeightHandLeft", "keys": [[0, 0], [0.5, 1], [1.0, 0]]}],
         "transitions": [{"to": "Rest", "conditions": [{"parameter": "Done"}]}]},
        {"name": "Rest", "pose": "rest", "length": 1, "loop": true}]}]})");
    // A quarter of the 1 s clip, halfway up the rise from 0 at 0 s to 1 at 0.5 s.
    Frames(15);  // 0.25 s
    EXPECT_NEAR(animator_->GetFloat("WeightHandLeft"), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(animator_->GetFloat("WeightHandLeft"), 1.0f, 1e-4f);
    // 36 frames are 0.6 s. The curve falls from 1 to 0 over the last 0.5 s and has covered 0.1 s
    // of that, which leaves 0.8.
    Frames(6);
    EXPECT_NEAR(animator_->GetFloat("WeightHandLeft"), 0.8f, 1e-4f);
    {
        LogCapture log;
        // The write is refused with a warning instead of being overwritten a frame later, so the
        // mistake is visible where it is made.
        animator_->SetFloat("WeightHandLeft", 0.3f);
        EXPECT_TRUE(log.Contains("driven by clip curves"));
    }
    EXPECT_NEAR(animator_->GetFloat("WeightHandLeft"), 0.8f, 1e-4f) << "code does not write it";
    animator_->SetTrigger("Done");
    // The transition has no fade, so Reach stops playing in this very frame and its curve lets go
    // of the parameter.
    Frames(1);
    EXPECT_EQ(animator_->GetFloat("WeightHandLeft"), 0.0f)
        << "back at its default once no playing state carries the curve";
}

// Both layers read Forward, one through a blend along a line and the other through a blend in a
// plane together with Turn, so each row checks both kinds at once.
TEST_F(AnimatorTest, BlendWeightsFollowTheirParameters) {
    Use(R"({
      "parameters": [{"name": "Forward", "type": "float"}, {"name": "Turn", "type": "float"}],
      "layers": [
        {"name": "Base", "states": [{"name": "Move", "loop": true, "length": 1,
          "blend": {"type": "1D", "parameter": "Forward", "motions": [
            {"pose": "jog", "threshold": 0.5, "length": 0.5},
            {"pose": "stand", "threshold": 0, "length": 1.0},
            {"pose": "sprint", "threshold": 1, "length": 0.25}]}}]},
        {"name": "Upper", "states": [{"name": "Lean", "loop": true, "length": 1,
          "blend": {"type": "2D", "parameters": ["Turn", "Forward"], "motions": [
            {"pose": "centre", "position": [0, 0]}, {"pose": "front", "position": [0, 1]},
            {"pose": "right", "position": [1, 0]}, {"pose": "left", "position": [-1, 0]}]}}]}]})");
    // An empty twoD list means that the row makes no statement about the second layer, and the
    // loop skips that part.
    struct Case {
        float forward, turn;
        std::vector<float> oneD;  // stand, jog, sprint (sorted by threshold)
        std::vector<float> twoD;  // centre, front, right, left
    };
    // With Forward at 0.25 the line blend is halfway between stand at 0 and jog at 0.5, giving 0.5
    // each. In the plane the same point lies a quarter of the way from centre to front, giving
    // 0.75 and 0.25.
    const Case cases[] = {
        {0.0f, 0.0f, {1, 0, 0}, {1, 0, 0, 0}},
        {0.25f, 0.0f, {0.5f, 0.5f, 0}, {0.75f, 0.25f, 0, 0}},
        {0.75f, 1.0f, {0, 0.5f, 0.5f}, {}},
        {1.5f, 0.0f, {0, 0, 1}, {}},  // beyond the last threshold: sprint alone
        {-1.0f, -1.0f, {1, 0, 0}, {0, 0, 0, 1}},
        {1.0f, 0.0f, {0, 0, 1}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        animator_->SetFloat("Forward", c.forward);
        animator_->SetFloat("Turn", c.turn);
        Frames(1);
        AnimatorLayerPose base = animator_->GetLayerPose(0);
        ASSERT_EQ(base.current.state->motions.size(), 3u);
        // The indices follow the sorted thresholds, stand, jog, sprint, although the JSON lists
        // jog first.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(base.current.motionWeights[i], c.oneD[i], 1e-5f)
                << "forward " << c.forward << " motion " << base.current.state->motions[i].pose;
        if (c.twoD.empty()) continue;
        AnimatorLayerPose upper = animator_->GetLayerPose(1);
        float sum = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(upper.current.motionWeights[i], c.twoD[i], 1e-5f)
                << "forward " << c.forward << " turn " << c.turn << " motion " << i;
            sum += upper.current.motionWeights[i];
        }
        // Weights that do not add up to 1 would scale the blended pose.
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
    // The blend's cycle length follows its weights: sprinting alone runs a 0.25 s cycle.
    animator_->SetFloat("Forward", 1.0f);
    // The last row of the table left Forward at 1, so the sprint already has the full weight here
    // and the measured stretch contains no change of cycle length.
    const float before = animator_->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Frames(15);
    // 15 frames are 0.25 s, exactly one cycle of the sprint. With the state's own length of 1 s
    // the difference would be just 0.25.
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime - before, 1.0f, 1e-4f);
    // The state info reports the blended length, not the one written on the state.
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).length, 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, AnyStateTransitionsRestartTheirStateOnlyWhenAllowed) {
    Use(R"({
      "parameters": [{"name": "Tackle", "type": "trigger"}, {"name": "Hit", "type": "trigger"}],
      "layers": [{"name": "L", "states": [
        {"name": "Idle", "pose": "i", "loop": true, "length": 1},
        {"name": "Slide", "pose": "s", "length": 2},
        {"name": "Fall", "pose": "f", "length": 2}],
        "anyStateTransitions": [
          {"to": "Slide", "conditions": [{"parameter": "Tackle"}]},
          {"to": "Fall", "conditions": [{"parameter": "Hit"}], "canTransitionToSelf": true}]}]})");
    animator_->SetTrigger("Tackle");
    // 30 frames are 0.5 s, a quarter of the 2 s slide. One frame more gives about 0.258, while a
    // restart would fall back to nearly 0.
    Frames(30);
    ASSERT_EQ(State(), "Slide");
    animator_->SetTrigger("Tackle");
    Frames(1);
    EXPECT_EQ(State(), "Slide");
    EXPECT_GT(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "not restarted";
    EXPECT_TRUE(animator_->IsTriggerSet("Tackle")) << "not consumed either";
    // Has to go before the next step: a pending Tackle could be taken from Fall as well, since the
    // transition applies in any state, and would bring Slide back.
    animator_->ResetTrigger("Tackle");

    animator_->SetTrigger("Hit");
    Frames(30);
    ASSERT_EQ(State(), "Fall");
    animator_->SetTrigger("Hit");
    Frames(1);
    // One frame into a 2 s clip is 1/120, about 0.0083, which stays under the limit just when the
    // state began anew.
    EXPECT_LT(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.01f) << "restarted";
}

namespace {
// Steers the left hand for as long as `steer` says, then lets the weight fade itself the way
// a goalkeeper who gave up a dive does.
struct HandSteerer : Component {
    Animator* animator = nullptr;
    bool steer = true;
    bool fade = false;
    int passes = 0;
    // Has three modes: hold the hand at full weight, lower the weight a little, or set nothing.
    // The last one shows what the animator does with a goal that nobody touches.
    void OnAnimatorIK(int) override {
        ++passes;
        if (steer) {
            animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
            animator->SetIKPosition(AvatarIKGoal::LeftHand, Vec3(1, 2, 3));
        } else if (fade) {
            // Reads back the weight of the pass before, so the small steps add up over the frames.
            // If the animator cleared the weight before this call, the fade would start from 0.
            float w = animator->GetIKPositionWeight(AvatarIKGoal::LeftHand);
            animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, w - 0.125f * Time::deltaTime());
        }
    }
};
}  // namespace

// Three layers of which the first and third ask for IK. The expected list therefore skips index 1,
// and layer 2 gets its pass although the state it rests in is empty.
TEST_F(AnimatorTest, RootMotionOncePerFrameAndIKOnceForEachLayerThatAsksForIt) {
    Use(R"({"layers": [
      {"name": "Base", "ikPass": true, "states": [{"name": "S", "pose": "p", "loop": true, "length": 1}]},
      {"name": "Kick", "states": [{"name": "New State", "empty": true}]},
      {"name": "Dive", "ikPass": true, "states": [{"name": "New State", "empty": true}]}]})");
    Frames(4);
    EXPECT_EQ(recorder_->moves, 4);
    EXPECT_EQ(recorder_->ikLayers, (std::vector<int>{0, 2, 0, 2, 0, 2, 0, 2}));
}

TEST_F(AnimatorTest, IKGoalsHoldWhileSteeredFadeWhenAskedAndLetGoWhenNobodySetsThem) {
    Use(R"({"layers": [{"name": "Base", "ikPass": true,
            "states": [{"name": "S", "pose": "p", "loop": true, "length": 1}]}]})");
    HandSteerer& hand = object_->AddComponent<HandSteerer>();
    hand.animator = animator_;
    Frames(10);
    EXPECT_EQ(animator_->ikGoal(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    EXPECT_EQ(animator_->ikGoal(AvatarIKGoal::LeftHand).position, Vec3(1, 2, 3));

    // Lowering the current weight by 0.125 per second, frame after frame.
    hand.steer = false;
    hand.fade = true;
    // 60 frames at 0.125 per second take 0.125 off the full weight and leave 0.875.
    Frames(60);
    EXPECT_NEAR(animator_->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.875f, 1e-4f);

    hand.fade = false;
    // With both flags off the IK pass still runs but sets no weight, and the animator drops the
    // hand to 0 by itself.
    Frames(2);
    EXPECT_EQ(animator_->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f) << "a hand nobody steers is released";
    EXPECT_EQ(animator_->ikGoal(AvatarIKGoal::RightHand).positionWeight, 0.0f);
}

TEST_F(AnimatorTest, MisnamedParametersAreWarnedAboutOnceAndChangeNothing) {
    Use(kTriggerController);
    LogCapture log;
    // Each mistake is made three times, and just one warning for each is expected below.
    for (int i = 0; i < 3; ++i) {
        animator_->SetTrigger("Goo");
        animator_->SetFloat("Allow", 1.0f);  // a bool, not a float
    }
    // The float written under the name of a bool must not be converted into a true value.
    EXPECT_FALSE(animator_->GetBool("Allow"));
    int missing = 0, wrongType = 0;
    for (const auto& line : log.Lines()) {
        missing += line.text.find("'Goo'") != std::string::npos;
        wrongType += line.text.find("is a bool, not a float") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(wrongType, 1);
    // The controller has a single layer. A wrong layer index throws, unlike a wrong parameter
    // name, which is merely logged.
    EXPECT_THROW(animator_->GetCurrentAnimatorStateInfo(3), std::out_of_range);
}

// Brings the original into a state that differs from the default in state, bool and elapsed time,
// so anything carried over to the copy would show.
TEST_F(AnimatorTest, AClonedCharacterPlaysItsOwnCopyFromTheStart) {
    GameObject& original = scene_->CreateGameObject("Template");
    Animator& animator = original.AddComponent<Animator>();
    animator.SetController(ParseAnimatorController(kTriggerController, "clone.json"));
    animator.SetBool("Allow", true);
    animator.SetTrigger("Go");
    Frames(2);
    ASSERT_EQ(animator.GetCurrentAnimatorStateInfo(0).name(), "B");
    GameObject& copy = Instantiate(original);
    Animator* other = copy.GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    // Sharing applies to the loaded data. State and parameters belong to each animator, as the
    // next two checks show.
    EXPECT_EQ(other->controller(), animator.controller()) << "the controller is shared";
    EXPECT_EQ(other->GetCurrentAnimatorStateInfo(0).name(), "A");
    EXPECT_FALSE(other->GetBool("Allow"));
    Frames(3);
    // The clip lasts 1 s, so three frames give a normalised time of 3/60, or 0.05. The copy counts
    // from its own start and not from that of the original.
    EXPECT_NEAR(other->GetCurrentAnimatorStateInfo(0).normalizedTime, 3 * kFrame, 1e-5f)
        << "the copy is updated like any other animator";
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndTheBonesAreTheRigsChildObjects) {
    Use(kTriggerController);
    animator_->Play("C");
    // Checked before any frame has been stepped: Play takes effect during the call and does not
    // wait for the next update.
    EXPECT_EQ(State(), "C");
    Frames(1);
    EXPECT_EQ(State(), "C");

    // The hand hangs below the hips and not directly below the animator's object, so the lookup
    // has to go down more than one level. It matches by object name, and a bone with no such
    // object gives null.
    GameObject& hips = scene_->CreateGameObject("Hips", &object_->transform());
    GameObject& hand = scene_->CreateGameObject("LeftHand", &hips.transform());
    EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::LeftHand), &hand.transform());
    EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::RightHand), nullptr);
}

// Parameters set by id (the hash of the name) are the parameters set by name, and a
// transition turned down by its conditions starts in the frame after one of them changes,
// whichever call changed it.
TEST_F(AnimatorTest, ATurnedDownTransitionStartsOnceAConditionsParameterChangesByNameOrById) {
    // Rest needs three things before it moves on: the bool, the trigger and a count above 2. Blend
    // is read by no condition.
    const char* controller = R"({
      "parameters": [{"name": "Flag", "type": "bool"}, {"name": "Count", "type": "int"},
                     {"name": "Go", "type": "trigger"}, {"name": "Blend", "type": "float"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Rest", "length": 1, "loop": true, "pose": "rest", "transitions": [
          {"to": "Moved", "conditions": [{"parameter": "Flag"}, {"parameter": "Go"},
                                         {"parameter": "Count", "mode": "greater", "threshold": 2}]}]},
        {"name": "Moved", "length": 1, "loop": true, "pose": "moved"}
      ]}]
    })";
    // The ids are computed at compile time and can be kept as constants in place of the names.
    constexpr int kFlag = Animator::StringToHash("Flag"), kCount = Animator::StringToHash("Count"),
                  kGo = Animator::StringToHash("Go"), kBlend = Animator::StringToHash("Blend");
    const struct {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so the table can hold the
        // one call in which the cases differ.
        void (*last)(Animator&);
    } cases[] = {
        {"a bool by name", [](Animator& a) { a.SetBool("Flag", true); }},
        {"a bool by id", [](Animator& a) { a.SetBool(kFlag, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh start; without it the second case would begin in Moved, with
        // Flag already set.
        Use(controller);
        // Two of the three conditions are met from here on, and Flag is the last one outstanding.
        animator_->SetInteger(kCount, 3);
        animator_->SetTrigger(kGo);
        Frames(5);
        ASSERT_EQ(State(), "Rest");
        // Parameters no condition reads change nothing.
        animator_->SetFloat(kBlend, 0.7f);
        // This is the damped form, with a damping time and a time step of 0.1 s each. It also must
        // not wake the waiting transition.
        animator_->SetFloat(kBlend, 0.2f, 0.1f, 0.1f);
        Frames(3);
        ASSERT_EQ(State(), "Rest");
        EXPECT_EQ(animator_->GetFloat(kBlend), animator_->GetFloat("Blend"));
        c.last(*animator_);
        Frames(1);
        EXPECT_EQ(State(), "Moved");
        EXPECT_FALSE(animator_->IsTriggerSet("Go")) << "the transition consumed it";
        EXPECT_EQ(animator_->GetInteger("Count"), 3);
    }

    // Back in the resting state by Play, the same conditions are looked at afresh.
    Use(controller);
    animator_->SetBool(kFlag, true);
    // Now Count is the condition that fails, as 1 is not greater than 2, which shows that a change
    // of an int is noticed as well as that of a bool.
    animator_->SetInteger(kCount, 1);
    animator_->SetTrigger("Go");
    Frames(3);
    ASSERT_EQ(State(), "Rest");
    animator_->SetInteger(kCount, 5);
    Frames(1);
    EXPECT_EQ(State(), "Moved");
    // Flag and Count still satisfy their conditions, and the trigger was used up by the
    // transition. Setting Go again is therefore all that is needed to leave Rest a second time.
    animator_->Play("Rest");
    animator_->SetTrigger(kGo);
    Frames(1);
    EXPECT_EQ(State(), "Moved");
}

TEST_F(AnimatorTest, AnIdNoParameterHasIsWarnedAboutAndChangesNothing) {
    Use(kTriggerController);
    // The id belongs to a name that differs from the real parameter by its ending. Allow must stay
    // false, so the trigger finds no transition and the state remains A.
    animator_->SetBool(Animator::StringToHash("Allowed"), true);
    animator_->SetTrigger("Go");
    Frames(2);
    EXPECT_EQ(State(), "A");
    EXPECT_FALSE(animator_->GetBool("Allow"));
    // Reading through an unknown id gives 0 and does not throw.
    EXPECT_EQ(animator_->GetFloat(Animator::StringToHash("Nothing")), 0.0f);
}

namespace {
// Switches something off from inside an animation event.
struct EventSwitch : Component, AnimationEventReceiver {
    // Holds what to do at the event and may be empty, in which case the event is just accepted.
    std::function<void()> onEvent;
    bool OnAnimationEvent(const std::string&, const AnimationEvent&) override {
        if (onEvent) onEvent();
        return true;
    }
};
// What gets switched off, and whether the animator sending the event must then give up the rest of
// its update.
struct SwitchCase {
    const char* what;
    bool stopsTheUpdate;
};
// Adds a test parameter to the existing fixture, so the engine, object and recorder are set up as
// in the other tests.
class AnimatorSwitchedFromAnEvent : public AnimatorTest, public ::testing::WithParamInterface<SwitchCase> {};
}  // namespace

// Fires an event in the middle of an animator's update and switches something off in the handler.
// Root motion and IK come after events in the same update, so their counts tell whether the update
// went on.
TEST_P(AnimatorSwitchedFromAnEvent, StopsTheRestOfItsUpdateOnlyWhenItIsTheOneSwitchedOff) {
    const std::string what = GetParam().what;
    GameObject& other = scene_->CreateGameObject("Other");
    Animator& otherAnimator = other.AddComponent<Animator>();
    // Sits on the same object as the Recorder, which also accepts the event. Both have to receive
    // it, so delivery may not end at the first component that returns true.
    EventSwitch& sw = object_->AddComponent<EventSwitch>();
    Use(R"({"layers": [{"name": "Base", "ikPass": true, "states": [
      {"name": "S", "pose": "p", "loop": true, "length": 1,
       "events": [{"time": 0.04, "function": "Switch"}]}]}]})");
    // The string is captured by value and the rest by reference. Clearing onEvent makes the switch
    // happen once, and since that destroys the closure, none of its captures may be touched
    // afterwards.
    sw.onEvent = [&, what] {
        if (what == "object") object_->SetActive(false);
        if (what == "animator") animator_->SetEnabled(false);
        if (what == "destroyed") Destroy(*animator_);
        if (what == "other object") other.SetActive(false);
        if (what == "other animator") otherAnimator.SetEnabled(false);
        sw.onEvent = nullptr;  // last: it ends the closure running
    };
    Frames(2);  // the event falls in the third frame (0.04 s into the state)
    // After two frames, about 0.033 s, the event has not come yet and both passes have run twice.
    // This fixes the base that the third frame is compared with.
    ASSERT_EQ(recorder_->moves, 2);
    ASSERT_EQ(recorder_->ikLayers.size(), 2u);
    Frames(1);
    // If the animator itself was stopped, the third frame ends with the event and the counts stay
    // at 2. Otherwise both passes run once more and reach 3.
    const int expected = GetParam().stopsTheUpdate ? 2 : 3;
    EXPECT_EQ(recorder_->moves, expected) << "root motion after the event, " << what;
    EXPECT_EQ(static_cast<int>(recorder_->ikLayers.size()), expected) << "IK after the event, " << what;
}

// The first three rows stop the sending animator through its object, its enabled flag and its
// destruction. The last two stop an unrelated one and must have no effect on this update.
INSTANTIATE_TEST_SUITE_P(Switches, AnimatorSwitchedFromAnEvent,
                         ::testing::Values(SwitchCase{"object", true}, SwitchCase{"animator", true},
                                           SwitchCase{"destroyed", true}, SwitchCase{"other object", false},
                                           SwitchCase{"other animator", false}));
