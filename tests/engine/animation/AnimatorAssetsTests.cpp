// The shipped controllers (assets/animators): every name the footballers' and goalkeepers'
// states use exists with the right kind, and the actions play the way those states rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Checks the shipped animator controllers in two ways. The first part looks up parameters, layers,
// events and behaviours in the loaded data without playing anything. The second part puts an
// Animator on one object in a small engine, sets bools and triggers as game code would, steps
// fixed 1/60 s frames and watches layer states, delivered events and exit notifications. Times are
// therefore counted in frames, so 60 frames are one second, and the loops that wait for something
// carry a frame limit so that a broken controller fails instead of hanging.
constexpr float kFrame = 1.0f / 60.0f;

// One expected name in one controller. The kind decides where the name is looked up: in the
// parameters, in the events, in the behaviours, or as the name of a layer's default state.
struct NameCase {
    const char* controller;
    const char* kind;  // float, curve, int, bool, trigger, layer, event, behaviour
    const char* name;
    int layer;  // for "layer": its index; for "event": the layer it must be on (-1: any)
};
// GoogleTest finds this overload by argument-dependent lookup and prints it for a failing case.
// Without it the struct would be shown as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.controller << "_" << c.kind << "_" << c.name; }

// A negative layer searches all layers, any other value skips those with a different index. A
// layer the controller does not have matches nothing, so the result is false rather than an
// out-of-range access.
bool HasEvent(const AnimatorController& c, const std::string& function, int layer) {
    for (std::size_t li = 0; li < c.layers.size(); ++li) {
        if (layer >= 0 && static_cast<int>(li) != layer) continue;
        for (const auto& s : c.layers[li].states)
            for (const auto& e : s.events)
                if (e.function == function) return true;
    }
    return false;
}

// Compares the type names written in the controller data, so a behaviour is found here whether or
// not a class has been registered for it.
bool HasBehaviour(const AnimatorController& c, const std::string& type) {
    for (const auto& l : c.layers)
        for (const auto& s : l.states)
            for (const auto& b : s.behaviours)
                if (b.type == type) return true;
    return false;
}

class ControllerNames : public ::testing::TestWithParam<NameCase> {};

}  // namespace

// The layer, event and behaviour kinds are handled first and return. What remains is a parameter
// kind, and all of those share the lookup and type check at the end.
TEST_P(ControllerNames, ExistWithTheKindTheGameUses) {
    const NameCase& n = GetParam();
    AnimatorControllerPtr c = AnimatorControllerLibrary::Get(n.controller);
    const std::string kind = n.kind;
    if (kind == "layer") {
        // Has to be an ASSERT: a controller with too few layers must stop here, before the index
        // below reads past the end of the vector.
        ASSERT_LT(n.layer, static_cast<int>(c->layers.size()));
        const AnimatorLayerDef& layer = c->layers[static_cast<std::size_t>(n.layer)];
        // For a layer case the name is that of the state the layer rests in, not of the layer
        // itself. That state must also be empty, so that a resting action layer contributes no
        // pose.
        EXPECT_EQ(layer.states[static_cast<std::size_t>(layer.defaultState)].name, n.name);
        EXPECT_TRUE(layer.states[static_cast<std::size_t>(layer.defaultState)].empty);
        return;
    }
    if (kind == "event") {
        EXPECT_TRUE(HasEvent(*c, n.name, n.layer));
        return;
    }
    if (kind == "behaviour") {
        EXPECT_TRUE(HasBehaviour(*c, n.name));
        return;
    }
    // FindParameter gives an index, or -1 for an unknown name. The assertion has to come before
    // the cast below, which would turn -1 into a huge index.
    int p = c->FindParameter(n.name);
    ASSERT_GE(p, 0) << "no parameter " << n.name;
    const AnimatorParameterDef& def = c->parameters[static_cast<std::size_t>(p)];
    // Both "float" and "curve" map to the Float type and are told apart by curveDriven afterwards.
    // A misspelt kind in the table makes at() throw, which fails the case.
    const std::map<std::string, AnimatorParameterType> types = {{"float", AnimatorParameterType::Float},
                                                                {"curve", AnimatorParameterType::Float},
                                                                {"int", AnimatorParameterType::Int},
                                                                {"bool", AnimatorParameterType::Bool},
                                                                {"trigger", AnimatorParameterType::Trigger}};
    EXPECT_EQ(def.type, types.at(kind));
    // Holds for each parameter kind: "curve" needs the flag set, while float, int, bool and
    // trigger need it clear. A curve added to a clip for a float that code writes, such as
    // Forward, would be caught here.
    EXPECT_EQ(def.curveDriven, kind == "curve") << "code writes these floats, curves the others";
}

// The last number matters just for the layer and event kinds; in parameter and behaviour rows it
// is not read. The same event may be listed once per layer, as Invoke_InteractWithBall is for the
// goalkeeper's layers 1 and 2, because each of them has to carry it.
INSTANTIATE_TEST_SUITE_P(
    Animator, ControllerNames,
    ::testing::Values(
        NameCase{"Footballer", "float", "Forward", 0}, NameCase{"Footballer", "int", "RandomState", 0},
        NameCase{"Footballer", "bool", "IsLongPass", 0}, NameCase{"Footballer", "bool", "IsShortPass", 0},
        NameCase{"Footballer", "bool", "IsDoubleHandThrow", 0},
        NameCase{"Footballer", "bool", "CanContinueWithThrow", 0}, NameCase{"Footballer", "trigger", "Idle", 0},
        NameCase{"Footballer", "trigger", "Move", 0}, NameCase{"Footballer", "trigger", "PassBall", 0},
        NameCase{"Footballer", "trigger", "ShootBall", 0}, NameCase{"Footballer", "trigger", "ThrowBall", 0},
        NameCase{"Footballer", "trigger", "Tackle", 0}, NameCase{"Footballer", "trigger", "ExitStartTackle", 0},
        NameCase{"Footballer", "trigger", "Tackled", 0}, NameCase{"Footballer", "trigger", "ExitStartTackled", 0},
        NameCase{"Footballer", "layer", "New State", 1}, NameCase{"Footballer", "event", "Invoke_InteractWithBall", 1},
        NameCase{"Footballer", "behaviour", "FinishTackleAnimBehaviour", 0},
        NameCase{"Footballer", "behaviour", "FinishTackledAnimBehaviour", 0},
        NameCase{"Footballer", "behaviour", "WaitThenRandomlyChooseState", 0},
        NameCase{"Goalkeeper", "float", "Forward", 0}, NameCase{"Goalkeeper", "float", "Turn", 0},
        NameCase{"Goalkeeper", "float", "Height", 0}, NameCase{"Goalkeeper", "curve", "WeightHandLeft", 0},
        NameCase{"Goalkeeper", "curve", "WeightHandRight", 0}, NameCase{"Goalkeeper", "curve", "WeightFootLeft", 0},
        NameCase{"Goalkeeper", "curve", "WeightFootRight", 0}, NameCase{"Goalkeeper", "bool", "HasBall", 0},
        NameCase{"Goalkeeper", "bool", "IsBallCatchable", 0}, NameCase{"Goalkeeper", "bool", "IsLongPass", 0},
        NameCase{"Goalkeeper", "bool", "IsShortPass", 0}, NameCase{"Goalkeeper", "trigger", "Idle", 0},
        NameCase{"Goalkeeper", "trigger", "TendGoal", 0}, NameCase{"Goalkeeper", "trigger", "Dive", 0},
        NameCase{"Goalkeeper", "trigger", "Exit", 0}, NameCase{"Goalkeeper", "trigger", "CatchBall", 0},
        NameCase{"Goalkeeper", "trigger", "ScoopBall", 0}, NameCase{"Goalkeeper", "trigger", "PassBall", 0},
        NameCase{"Goalkeeper", "trigger", "TakeGoalKick", 0}, NameCase{"Goalkeeper", "trigger", "BelowHandThrow", 0},
        NameCase{"Goalkeeper", "trigger", "OverHandThrow", 0}, NameCase{"Goalkeeper", "trigger", "DropBallKick", 0},
        NameCase{"Goalkeeper", "layer", "New State", 1}, NameCase{"Goalkeeper", "layer", "New State", 2},
        NameCase{"Goalkeeper", "layer", "New State", 3}, NameCase{"Goalkeeper", "event", "Invoke_InteractWithBall", 1},
        NameCase{"Goalkeeper", "event", "Invoke_InteractWithBall", 2},
        NameCase{"Goalkeeper", "event", "GoToIdleState", -1}));

// Compares the raw pointers, not the contents: two requests for one name must give the same
// object, and another name a different one.
TEST(AnimatorAssets, ControllersAreLoadedOnceAndShared) {
    AnimatorControllerPtr a = AnimatorControllerLibrary::Get("Footballer");
    AnimatorControllerPtr b = AnimatorControllerLibrary::Get("Footballer");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(AnimatorControllerLibrary::Get("Goalkeeper").get(), a.get());
}

namespace {

// Stands in for the game's relay and exit notifiers, so the tests see what they would get.
struct Relay : Component, AnimationEventReceiver {
    // Function names in the order they arrived, so a test can check both the order and the number
    // of deliveries.
    std::vector<std::string> events;
    // Returning true tells the animator that the event was handled; an event no receiver handles
    // is logged as a warning.
    bool OnAnimationEvent(const std::string& function, const AnimationEvent&) override {
        events.push_back(function);
        return true;
    }
    int Count(const char* f) const { return static_cast<int>(std::count(events.begin(), events.end(), f)); }
};

// Counts how often the state carrying it has been left. The animator creates the instance itself,
// so tests fetch it with GetBehaviour after the character exists.
struct ExitProbe : StateMachineBehaviour {
    int exits = 0;
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++exits; }
};
// Two distinct types with nothing added, so that GetBehaviour can tell the tackler's notifier from
// the tackled player's.
struct FinishTackleProbe : ExitProbe {};
struct FinishTackledProbe : ExitProbe {};

// A complete little game with one animated object. Each instance has its own engine, so
// parameters, states and recorded events never carry over from one character to the next.
class Character {
public:
    // The animator system is put into the engine before the object exists, since it is what
    // updates the animator when a frame is stepped. The relay sits on the same object as the
    // animator, which is where animation events are delivered.
    explicit Character(const char* controller) {
        engine_.EmplaceModule<AnimatorSystem>();
        GameObject& o = engine_.scenes().CreateScene("pitch").CreateGameObject(controller);
        relay = &o.AddComponent<Relay>();
        animator = &o.AddComponent<Animator>(controller);
    }
    // Uses a fixed step, so n frames advance the animation by n/60 s however long the test itself
    // takes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.StepFrame(kFrame);
    }
    // During a cross-fade this is still the state being left. A test that needs the layer at rest
    // must also ask IsInTransition.
    std::string State(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).name(); }

    // Both pointers refer to components of the object in engine_'s scene. They are not owned here
    // and must not be used after the Character is gone.
    Relay* relay = nullptr;
    Animator* animator = nullptr;

private:
    Engine engine_;
};

// One action to play from rest: which controller and layer, what to set, and which curve
// parameters its clip moves. Empty lists simply make the matching loops do nothing.
struct ActionCase {
    const char* name;
    const char* controller;
    int layer;
    std::vector<const char*> bools;  // set true before the trigger
    const char* trigger;
    std::vector<const char*> curves;  // parameters the clip must raise and lower again
};
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }
class ControllerAction : public ::testing::TestWithParam<ActionCase> {};

}  // namespace

// Starts the action from Idle and steps single frames until the action layer is back at rest,
// noting on the way which state played, when the contact event came and how high the curves rose.
// The checks follow after the loop, as they need the whole run.
TEST_P(ControllerAction, PlaysFromIdleToItsContactEventAndBackToNewStateWithinItsClip) {
    const ActionCase& c = GetParam();
    Character ch(c.controller);
    ch.Frames(5);
    ASSERT_TRUE(ch.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    ASSERT_EQ(ch.State(c.layer), "New State");
    // The bools go first so that the frame that sees the trigger also sees the pass type, and the
    // transition needing both can start at once.
    for (const char* b : c.bools) ch.animator->SetBool(b, true);
    ch.animator->SetTrigger(c.trigger);

    std::map<std::string, float> peak;
    std::string played;
    float clipLength = 0.0f;
    int frames = 0, contactFrame = -1;
    do {
        ch.Frames(1);
        ++frames;
        // Remembers the first state other than New State. Later frames must not overwrite it, or
        // the fade back to rest could replace the action's name and length.
        if (played.empty()) {
            AnimatorStateInfo next = ch.animator->GetNextAnimatorStateInfo(c.layer);
            AnimatorStateInfo cur = ch.animator->GetCurrentAnimatorStateInfo(c.layer);
            // While the layer fades into the action, the action is the next state and New State is
            // still the current one. After a transition without a fade there is no next state and
            // the action is already current.
            const AnimatorStateInfo& action = next.valid() ? next : cur;
            if (!action.IsName("New State")) {
                played = action.name();
                clipLength = action.state->length;
            }
        }
        if (contactFrame < 0 && ch.relay->Count("Invoke_InteractWithBall") > 0) contactFrame = frames;
        // The map entry starts at 0 on first use, so the peak is the highest value seen in any
        // frame, and a curve that never rises stays at 0.
        for (const char* curve : c.curves) peak[curve] = std::max(peak[curve], ch.animator->GetFloat(curve));
        // Until the layer is back at rest: in New State and not fading into anything.
    } while ((ch.State(c.layer) != "New State" || ch.animator->IsInTransition(c.layer)) && frames < 600);

    // If the trigger starts nothing, the layer is in New State without a transition after the
    // first frame and the loop ends there. The later checks would then compare against a clip
    // length of 0.
    ASSERT_FALSE(played.empty()) << "the trigger started nothing";
    EXPECT_EQ(ch.relay->Count("Invoke_InteractWithBall"), 1) << played;
    // A contact that never came leaves contactFrame at -1 and fails here too.
    EXPECT_GT(contactFrame, 1) << played << ": the contact comes inside the clip";
    // A 0.8 s clip allows 48 frames. The small tolerance absorbs the rounding in frames * kFrame.
    // Together with the next check the action has to last between 90 % and 100 % of its clip.
    EXPECT_LE(frames * kFrame, clipLength + 1e-4f) << played << " returns to New State in its clip";
    EXPECT_GE(frames * kFrame, 0.9f * clipLength) << played << " plays (nearly) all of it";
    EXPECT_FALSE(ch.animator->IsTriggerSet(c.trigger)) << "consumed";
    for (const char* curve : c.curves) {
        EXPECT_GT(peak[curve], 0.5f) << played << " raises " << curve;
        // Exact equality is meant: once no playing state carries the curve, the parameter goes
        // back to its default instead of fading towards it.
        EXPECT_EQ(ch.animator->GetFloat(curve), 0.0f) << curve << " is released afterwards";
    }
    EXPECT_TRUE(ch.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "base layer untouched";
}

// The two pass rows of each controller share a trigger and differ in the bool, which is what
// selects the clip. The goal kick lists one foot curve and the two catching actions both hands;
// the remaining rows check no curves.
INSTANTIATE_TEST_SUITE_P(
    Animator, ControllerAction,
    ::testing::Values(
        ActionCase{"FootballerShortPass", "Footballer", 1, {"IsShortPass"}, "PassBall", {}},
        ActionCase{"FootballerLongPass", "Footballer", 1, {"IsLongPass"}, "PassBall", {}},
        ActionCase{"FootballerShot", "Footballer", 1, {"IsShortPass"}, "ShootBall", {}},
        ActionCase{"KeeperCatch", "Goalkeeper", 1, {}, "CatchBall", {"WeightHandLeft", "WeightHandRight"}},
        ActionCase{"KeeperPickUp", "Goalkeeper", 2, {}, "ScoopBall", {"WeightHandLeft", "WeightHandRight"}},
        ActionCase{"KeeperShortKick", "Goalkeeper", 2, {"IsShortPass"}, "PassBall", {}},
        ActionCase{"KeeperLongKick", "Goalkeeper", 2, {"IsLongPass"}, "PassBall", {}},
        ActionCase{"KeeperGoalKick", "Goalkeeper", 2, {}, "TakeGoalKick", {"WeightFootRight"}},
        ActionCase{"KeeperUnderarmThrow", "Goalkeeper", 2, {}, "BelowHandThrow", {}},
        ActionCase{"KeeperOverarmThrow", "Goalkeeper", 2, {}, "OverHandThrow", {}},
        ActionCase{"KeeperDropKick", "Goalkeeper", 2, {}, "DropBallKick", {}}));

// With both pass bools false no transition can take the trigger. It must stay set for the whole
// second, because a trigger is cleared by the transition that uses it or by an explicit reset.
TEST(AnimatorAssets, AKickWithNeitherPassTypeStartsNothing) {
    Character ch("Footballer");
    ch.animator->SetTrigger("PassBall");
    ch.Frames(60);
    EXPECT_EQ(ch.State(1), "New State");
    EXPECT_TRUE(ch.animator->IsTriggerSet("PassBall")) << "waits for a pass type";
}

TEST(AnimatorAssets, TheThrowInHoldsTheBallOverheadUntilItMayContinue) {
    Character ch("Footballer");
    ch.animator->SetBool("IsDoubleHandThrow", true);
    ch.animator->SetTrigger("ThrowBall");
    ch.Frames(60);
    ch.animator->SetBool("IsDoubleHandThrow", false);  // the preparation ends after 1 s
    // 60 frames before and 180 now make 240 frames, or 4 s. The hold has to last as long as
    // CanContinueWithThrow is false, whatever the length of the clip.
    ch.Frames(180);
    EXPECT_NE(ch.State(1), "New State") << "still holding after 4 s";
    EXPECT_EQ(ch.relay->Count("Invoke_InteractWithBall"), 0);

    ch.animator->SetBool("CanContinueWithThrow", true);
    int frames = 0;
    // Counts frames from the moment the throw may continue. If the event never came, the loop
    // would stop at 600 frames, or 10 s, and the check below would fail.
    while (ch.relay->Count("Invoke_InteractWithBall") == 0 && frames < 600) {
        ch.Frames(1);
        ++frames;
    }
    EXPECT_LT(frames * kFrame, 0.6f) << "released soon after it may continue";
    ch.animator->SetBool("CanContinueWithThrow", false);  // the release handler clears it
    // One more second lets the rest of the throw play out. The event count is checked again
    // afterwards, so a second release during the follow-through would show.
    ch.Frames(60);
    EXPECT_EQ(ch.State(1), "New State");
    EXPECT_EQ(ch.relay->Count("Invoke_InteractWithBall"), 1);
}

// Height and Turn are set before the trigger so that the blend already has its inputs when the
// dive state starts.
TEST(AnimatorAssets, TheDiveHoldsUntilExitThenGetsUpAndTheLayerReturnsToNewState) {
    Character ch("Goalkeeper");
    ch.animator->SetBool("IsBallCatchable", true);
    ch.animator->SetFloat("Height", 0.7f);
    ch.animator->SetFloat("Turn", -1.0f);
    ch.animator->SetTrigger("Dive");
    ch.Frames(2);
    AnimatorLayerPose pose = ch.animator->GetLayerPose(3);
    // An ASSERT, because the lines below read through this pointer.
    ASSERT_NE(pose.current.state, nullptr);
    ASSERT_EQ(pose.current.state->name, "Dive");
    // A high dive to the left: the left poses carry it, 70 % of it high.
    float left = 0.0f, high = 0.0f;
    // Motions and motionWeights run in parallel: weight i belongs to motion i. Summing by the sign
    // of x and by y above 0.5 keeps the check independent of how many poses the blend has and in
    // which order they stand.
    for (std::size_t i = 0; i < pose.current.state->motions.size(); ++i) {
        const AnimatorMotion& m = pose.current.state->motions[i];
        if (m.x < 0.0f) left += pose.current.motionWeights[i];
        if (m.y > 0.5f) high += pose.current.motionWeights[i];
    }
    // All the weight must sit on motions with a negative x, as Turn is -1. Of that, 0.7 must lie
    // on the high ones, matching Height, which leaves 0.3 for the low ones.
    EXPECT_NEAR(left, 1.0f, 1e-5f);
    EXPECT_NEAR(high, 0.7f, 1e-5f);

    ch.Frames(180);  // 3 s: well past the 1.2 s dive, no "Exit" yet
    EXPECT_EQ(ch.State(3), "Dive");
    ch.animator->SetTrigger("Exit");
    int frames = 0;
    while (ch.State(3) != "New State" && frames < 600) {
        ch.Frames(1);
        ++frames;
    }
    // The tolerance of one and a half frames accepts 59, 60 or 61 frames.
    EXPECT_NEAR(frames * kFrame, 1.0f, 1.5f * kFrame) << "the 1 s get-up, then New State";
    EXPECT_TRUE(ch.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(AnimatorAssets, TheCatchHandsTheKeeperToIdleAfterTheHandsClose) {
    Character ch("Goalkeeper");
    ch.animator->SetFloat("Height", 0.3f);
    ch.animator->SetTrigger("CatchBall");
    ch.Frames(90);
    // Comparing the whole list checks the order and that each event came exactly once. Handing
    // over to idle before the contact would fail, as would a repeated event.
    ASSERT_EQ(ch.relay->events, (std::vector<std::string>{"Invoke_InteractWithBall", "GoToIdleState"}));
    EXPECT_EQ(ch.State(1), "New State");
}

// Registers counting probes under the names the shipped controller uses, so the animator creates
// them in place of the game's behaviours. This has to happen before a Character is built, since
// behaviours are created when an animator gets its controller.
TEST(AnimatorAssets, TackleStatesEndThroughTheirExitNotifiers) {
    RegisterBehaviour<FinishTackleProbe>("FinishTackleAnimBehaviour");
    RegisterBehaviour<FinishTackledProbe>("FinishTackledAnimBehaviour");
    struct Case {
        const char* name;
        const char* trigger;
        const char* exitTrigger;  // nullptr: never set
        float exitAfter;
        float latestEnd;  // seconds after the trigger by which the notifier must have fired
    };
    // The limits add up the wait for the exit trigger, the fade, the remaining clips and a margin
    // of 0.05 s. For the plain tackle that is 0.5 + 0.15 + 0.8 + 0.05 = 1.5 s.
    const Case cases[] = {
        {"tackle", "Tackle", "ExitStartTackle", 0.5f, 0.5f + 0.15f + 0.8f + 0.05f},
        // A slide cut short never sets its exit trigger: the animation ends the tackle itself.
        {"short slide", "Tackle", nullptr, 0.0f, 0.1f + 1.0f + 0.8f + 0.05f},
        {"tackled", "Tackled", "ExitStartTackled", 3.0f, 3.0f + 0.2f + 1.2f + 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character ch("Footballer");
        // Both arms are cast to the common base because the conditional operator needs one type. A
        // null pointer stays null through the cast and is caught by the assertion below.
        ExitProbe* probe = std::strcmp(c.trigger, "Tackle") == 0
                               ? static_cast<ExitProbe*>(ch.animator->GetBehaviour<FinishTackleProbe>())
                               : static_cast<ExitProbe*>(ch.animator->GetBehaviour<FinishTackledProbe>());
        ASSERT_NE(probe, nullptr);
        ch.Frames(3);
        ch.animator->SetTrigger("Idle");
        ch.animator->SetTrigger(c.trigger);
        int frames = 0;
        bool exitSet = false;
        while (probe->exits == 0 && frames < 900) {
            // exitSet keeps the trigger from being set again in later frames, where it would stay
            // pending after a transition had already used it.
            if (c.exitTrigger && !exitSet && frames * kFrame >= c.exitAfter) {
                ch.animator->SetTrigger(c.exitTrigger);
                exitSet = true;
                EXPECT_EQ(probe->exits, 0) << "not before the exit trigger";
            }
            ch.Frames(1);
            ++frames;
        }
        // If the loop ran into its limit of 900 frames, exits is still 0 and this fails.
        EXPECT_EQ(probe->exits, 1);
        EXPECT_LE(frames * kFrame, c.latestEnd);
        EXPECT_EQ(ch.State(0), "Idle") << "standing again when notified";
    }
    // Registrations are shared by all animators in the process, so they are removed for the tests
    // that run later.
    UnregisterBehaviour("FinishTackleAnimBehaviour");
    UnregisterBehaviour("FinishTackledAnimBehaviour");
}

TEST(AnimatorAssets, IdleVariationsFollowRandomStateAndReturnToIdle) {
    AnimatorControllerPtr c = AnimatorControllerLibrary::Get("Footballer");
    const AnimatorLayerDef& base = c->layers[0];
    const AnimatorState& idle = base.states[static_cast<std::size_t>(base.FindState("Idle"))];
    ASSERT_EQ(idle.behaviours.size(), 1u);
    // The number of variations is read from the content, so a new one is tested without touching
    // this code. If the field is absent the fallback 0 fails the check below.
    const int variations = idle.behaviours[0].params.GetInt("_numberOfStates", 0);
    EXPECT_GE(variations, 1);
    for (int k = 1; k <= variations; ++k) {
        SCOPED_TRACE(k);
        Character ch("Footballer");
        {
            LogCapture quiet;  // the game's behaviour is not registered in this test
            ch.Frames(1);
        }
        ch.animator->SetInteger("RandomState", k);
        ch.Frames(1);
        // The name is read one frame into the cross-fade, while Idle is still current and the
        // variation is the next state.
        const std::string variation = ch.animator->GetNextAnimatorStateInfo(0).name();
        EXPECT_FALSE(variation.empty());
        EXPECT_NE(variation, "Idle");
        // Left at k, the parameter would start the same variation again as soon as Idle was
        // reached.
        ch.animator->SetInteger("RandomState", 0);  // what the behaviour does on leaving Idle
        ch.Frames(60 * 4);
        EXPECT_EQ(ch.State(0), "Idle") << variation << " returns to Idle";
    }
}

TEST(AnimatorAssets, LocomotionBlendsStandJogAndSprintOnForward) {
    Character ch("Footballer");
    ch.animator->SetTrigger("Move");
    ch.Frames(20);
    ASSERT_EQ(ch.State(0), "Move");
    // The first three values are expected to give one pose the full weight; 1.5 shows that a value
    // above the sprint stays at the sprint.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "move_stand"}, {0.5f, "move_jog"}, {1.0f, "move_sprint"}, {1.5f, "move_sprint"}};
    for (const auto& [forward, pose] : cases) {
        ch.animator->SetFloat("Forward", forward);
        ch.Frames(1);
        AnimatorLayerPose p = ch.animator->GetLayerPose(0);
        // Starts at -1, a value no weight has, so a pose the blend does not contain fails instead
        // of passing for weight 0.
        float weight = -1.0f;
        for (std::size_t i = 0; i < p.current.state->motions.size(); ++i)
            if (p.current.state->motions[i].pose == pose) weight = p.current.motionWeights[i];
        EXPECT_FLOAT_EQ(weight, 1.0f) << forward << " plays " << pose << " alone";
    }
    ch.animator->SetTrigger("Idle");
    ch.Frames(20);
    EXPECT_EQ(ch.State(0), "Idle");
}

TEST(AnimatorAssets, TheKeeperStandsWithOrWithoutTheBallAndTendsGoal) {
    Character ch("Goalkeeper");
    ch.animator->SetTrigger("TendGoal");
    ch.Frames(20);
    EXPECT_EQ(ch.State(0), "TendGoal");
    ch.animator->SetBool("HasBall", true);
    // Drops a TendGoal request that might still be pending, so that it cannot pull the keeper out
    // of idle again.
    ch.animator->ResetTrigger("TendGoal");
    ch.animator->SetTrigger("Idle");
    ch.Frames(20);
    EXPECT_EQ(ch.State(0), "IdleWithBall");
    // No trigger is set this time: clearing the bool alone has to bring the keeper back to the
    // plain idle.
    ch.animator->SetBool("HasBall", false);
    ch.Frames(20);
    EXPECT_EQ(ch.State(0), "Idle");
}
