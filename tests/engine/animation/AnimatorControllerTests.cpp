// Loading animator controllers: what valid content turns into, and how faulty content is
// reported (file, JSON pointer, reason).

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/ContentError.h"

using namespace engine;

// Covers turning controller JSON into data and rejecting bad JSON. One valid document using most
// features is parsed and its resolved indices, sorted lists and normalised times are compared
// field by field. A table of small documents, each with a fault, then checks that a ContentError
// names the file, the exact JSON pointer and the reason. The last tests cover pose names, which
// are checked against a shared list once that list has been filled, and a file that cannot be
// opened.
TEST(AnimatorController, ValidContentBecomesReadyToPlayData) {
    AnimatorControllerPtr c = ParseAnimatorController(R"({
      "name": "Sample",
      "notes": "free text is allowed anywhere under 'notes'",
      "parameters": [
        {"name": "Forward", "type": "float", "default": 0.25},
        {"name": "Hand", "type": "float"},
        {"name": "Count", "type": "int", "default": 3},
        {"name": "On", "type": "bool", "default": true},
        {"name": "Go", "type": "trigger"}
      ],
      "layers": [{"name": "Base", "ikPass": true, "defaultState": "Run", "states": [
        {"name": "Idle", "pose": "idle", "length": 2, "loop": true,
         "behaviours": [{"type": "Anything", "fields": {"_waitTime": 3, "label": "x", "on": true}}]},
        {"name": "Run", "length": 0.8, "loop": true,
         "blend": {"type": "1D", "parameter": "Forward", "motions": [
           {"pose": "sprint", "threshold": 1, "length": 0.5}, {"pose": "stand", "threshold": 0}]},
         "events": [{"time": 0.6, "function": "B"}, {"time": 0.2, "function": "A", "int": 7}],
         "curves": [{"parameter": "Hand", "keys": [[0, 0], [0.4, 1]]}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "Count", "mode": "greater", "threshold": 4}],
                          "exitTime": 0.5, "duration": 0.2, "offset": 0.1}]}
      ]}]
    })",
                                                      "sample.json");
    EXPECT_EQ(c->name, "Sample");
    ASSERT_EQ(c->parameters.size(), 5u);
    EXPECT_FLOAT_EQ(c->parameters[0].defaultFloat, 0.25f);
    EXPECT_EQ(c->parameters[2].defaultInt, 3);
    EXPECT_TRUE(c->parameters[3].defaultBool);
    // Nothing in the document marks Hand as curve driven. The flag is set because a curve in Run
    // names it, whereas Forward is merely read by a blend and stays writable by code.
    EXPECT_TRUE(c->parameters[1].curveDriven);
    EXPECT_FALSE(c->parameters[0].curveDriven);
    // Parameters keep their order from the document, so the fifth one has index 4. An unknown name
    // gives -1 and not an exception.
    EXPECT_EQ(c->FindParameter("Go"), 4);
    EXPECT_EQ(c->FindParameter("Nope"), -1);

    const AnimatorLayerDef& layer = c->layers.at(0);
    EXPECT_TRUE(layer.ikPass);
    // The name in defaultState has been turned into an index. The document picks Run, which is the
    // second state, so a loader that ignored the field and took the first state would fail.
    EXPECT_EQ(layer.states[static_cast<std::size_t>(layer.defaultState)].name, "Run");
    const AnimatorState& run = layer.states[1];
    // The layer's name, a dot and the state's own name.
    EXPECT_EQ(run.fullName, "Base.Run");
    ASSERT_EQ(run.motions.size(), 2u);
    // The document lists sprint, with threshold 1, before stand, with threshold 0. After sorting
    // stand comes first, so indices here differ from those in the JSON.
    EXPECT_EQ(run.motions[0].pose, "stand") << "1D motions are sorted by threshold";
    EXPECT_FLOAT_EQ(run.motions[0].length, 0.8f) << "a motion's length defaults to the state's";
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[0].function, "A") << "events are sorted by time";
    // Event times are written in clip seconds and stored as a fraction of the state's length: 0.2
    // s of 0.8 s is 0.25.
    EXPECT_FLOAT_EQ(run.events[0].normalizedTime, 0.25f);
    // Shows that sorting moves whole events: the 7 was written on the second event and has to
    // travel with A to the front.
    EXPECT_EQ(run.events[0].intParameter, 7);
    // Evaluate takes normalised time while the keys are written in seconds. 0.25 of the 0.8 s clip
    // is 0.2 s, halfway between the keys at 0 s and 0.4 s, so the value is halfway between 0 and
    // 1.
    EXPECT_FLOAT_EQ(run.curves[0].Evaluate(0.25f), 0.5f) << "key times are clip seconds";
    const AnimatorTransition& t = run.transitions[0];
    // The target is stored as an index into the layer's states; Idle is the first one.
    EXPECT_EQ(t.destination, 0);
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_FLOAT_EQ(t.duration, 0.2f);
    EXPECT_FLOAT_EQ(t.offset, 0.1f);
    // Behaviour fields keep their own names and JSON types and are read through typed getters,
    // each with a fallback. The type "Anything" is not registered here, and loading still accepts
    // it.
    const BehaviourParams& fields = layer.states[0].behaviours.at(0).params;
    EXPECT_EQ(fields.GetInt("_waitTime", 0), 3);
    EXPECT_EQ(fields.GetString("label", ""), "x");
    EXPECT_TRUE(fields.GetBool("on", false));
    EXPECT_FLOAT_EQ(fields.GetFloat("missing", 1.5f), 1.5f);
}

namespace {
// One faulty document and the report it must cause. The pointer has to match exactly, while the
// reason is just searched for a fragment, so the rest of the message can be reworded freely.
struct BadContent {
    const char* name;
    const char* json;
    const char* pointer;
    const char* reason;  // a fragment of the reason
};
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }
class AnimatorControllerFault : public ::testing::TestWithParam<BadContent> {};

// Wraps state definitions in a document with a single layer L and one parameter each of type float
// (F), bool (B) and trigger (T). It works by joining adjacent string literals, so the argument
// must itself be a literal and not a variable. Commas inside the literal do not split the macro
// argument.
#define STATES(s)                                                                                                                                                 \
    R"({"parameters": [{"name": "F", "type": "float"}, {"name": "B", "type": "bool"}, {"name": "T", "type": "trigger"}], "layers": [{"name": "L", "states": [)" s \
    "]}]}"
}  // namespace

// Only ContentError is caught. Another exception type would escape to GoogleTest and fail the
// case, as does a document that parses without complaint.
TEST_P(AnimatorControllerFault, IsReportedWithFilePointerAndReason) {
    const BadContent& c = GetParam();
    try {
        ParseAnimatorController(c.json, "bad.json");
        FAIL() << "accepted: " << c.json;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "bad.json");
        // The full message is printed on a mismatch, since the pointer alone rarely shows which
        // check answered first.
        EXPECT_EQ(e.pointer(), c.pointer) << e.what();
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
}

// Each pointer leads to the smallest element at fault: in CurveKeysBackwards, keys/1/0 is the time
// of the second key, 0.2, which follows 0.5. Several rows also fix the order of checks. The
// parameter rows have an empty layers list, a fault in itself as NoLayers shows, yet must report
// the parameter, so parameters are read before layers. EventPastClip compares seconds with
// seconds: 0.9 lies outside a clip of 0.8.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorControllerFault,
    ::testing::Values(
        BadContent{"NotJson", "{\"layers\": [", "/layers/0", "not valid JSON"},
        BadContent{"NoLayers", R"({"layers": []})", "/layers", "at least one layer"},
        BadContent{"Misspelt", STATES(R"({"name": "S", "pose": "p", "lenght": 1})"), "/layers/0/states/0/lenght",
                   "unknown key 'lenght'"},
        BadContent{"DuplicateParameter",
                   R"({"parameters": [{"name": "X", "type": "bool"}, {"name": "X", "type": "int"}], "layers": []})",
                   "/parameters/1/name", "duplicate parameter 'X'"},
        BadContent{"TriggerDefault",
                   R"({"parameters": [{"name": "X", "type": "trigger", "default": true}], "layers": []})",
                   "/parameters/0/default", "no default"},
        BadContent{"UnknownType", R"({"parameters": [{"name": "X", "type": "double"}], "layers": []})",
                   "/parameters/0/type", "unknown parameter type 'double'"},
        BadContent{"DuplicateState",
                   STATES(R"({"name": "S", "pose": "p", "length": 1}, {"name": "S", "pose": "q", "length": 1})"),
                   "/layers/0/states/1/name", "duplicate state 'S'"},
        BadContent{
            "UnknownDefault",
            R"({"layers": [{"name": "L", "defaultState": "Nope", "states": [{"name": "S", "pose": "p", "length": 1}]}]})",
            "/layers/0/defaultState", "unknown state 'Nope'"},
        BadContent{"NoLength", STATES(R"({"name": "S", "pose": "p"})"), "/layers/0/states/0/length",
                   "missing required number"},
        BadContent{"ZeroLength", STATES(R"({"name": "S", "pose": "p", "length": 0})"), "/layers/0/states/0/length",
                   "above 0"},
        BadContent{
            "PoseAndBlend",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "blend": {"type": "1D", "parameter": "F", "motions": [{"pose": "a", "threshold": 0}]}})"),
            "/layers/0/states/0", "exactly one of 'pose' or 'blend'"},
        BadContent{"EmptyWithPose", STATES(R"({"name": "New State", "empty": true, "pose": "p"})"),
                   "/layers/0/states/0", "empty state"},
        BadContent{
            "BlendOnBool",
            STATES(
                R"({"name": "S", "length": 1, "blend": {"type": "1D", "parameter": "B", "motions": [{"pose": "a", "threshold": 0}]}})"),
            "/layers/0/states/0/blend/parameter", "is not a float"},
        BadContent{
            "SharedThreshold",
            STATES(
                R"({"name": "S", "length": 1, "blend": {"type": "1D", "parameter": "F", "motions": [{"pose": "a", "threshold": 0}, {"pose": "b", "threshold": 0}]}})"),
            "/layers/0/states/0/blend/motions/1/threshold", "share this threshold"},
        BadContent{"EventPastClip",
                   STATES(R"({"name": "S", "pose": "p", "length": 0.8, "events": [{"time": 0.9, "function": "Hit"}]})"),
                   "/layers/0/states/0/events/0/time", "outside the clip"},
        BadContent{"EventWithoutFunction",
                   STATES(R"({"name": "S", "pose": "p", "length": 1, "events": [{"time": 0.5}]})"),
                   "/layers/0/states/0/events/0/function", "missing required string"},
        BadContent{
            "CurveOnBool",
            STATES(R"({"name": "S", "pose": "p", "length": 1, "curves": [{"parameter": "B", "keys": [[0, 1]]}]})"),
            "/layers/0/states/0/curves/0/parameter", "is not a float"},
        BadContent{
            "CurveKeysBackwards",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "curves": [{"parameter": "F", "keys": [[0.5, 1], [0.2, 0]]}]})"),
            "/layers/0/states/0/curves/0/keys/1/0", "must increase"},
        BadContent{
            "TransitionNowhere",
            STATES(R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "Nowhere", "exitTime": 1}]})"),
            "/layers/0/states/0/transitions/0/to", "unknown state 'Nowhere'"},
        BadContent{"TransitionAlways",
                   STATES(R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "S"}]})"),
                   "/layers/0/states/0/transitions/0", "needs conditions or an exit time"},
        BadContent{
            "UnknownConditionParameter",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "S", "conditions": [{"parameter": "Q"}]}]})"),
            "/layers/0/states/0/transitions/0/conditions/0/parameter", "unknown parameter 'Q'"},
        BadContent{
            "IfOnFloat",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "S", "conditions": [{"parameter": "F", "mode": "if"}]}]})"),
            "/layers/0/states/0/transitions/0/conditions/0/mode", "does not apply to the float 'F'"},
        BadContent{
            "FloatWithoutThreshold",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "S", "conditions": [{"parameter": "F", "mode": "greater"}]}]})"),
            "/layers/0/states/0/transitions/0/conditions/0/threshold", "missing required number"},
        BadContent{
            "TriggerWithThreshold",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "S", "conditions": [{"parameter": "T", "threshold": 1}]}]})"),
            "/layers/0/states/0/transitions/0/conditions/0/threshold", "has no threshold"},
        BadContent{
            "AnyStateExitTime",
            R"({"layers": [{"name": "L", "states": [{"name": "S", "pose": "p", "length": 1}], "anyStateTransitions": [{"to": "S", "exitTime": 0.5}]}]})",
            "/layers/0/anyStateTransitions/0/exitTime", "no source"},
        BadContent{
            "OffsetOutOfRange",
            STATES(
                R"({"name": "S", "pose": "p", "length": 1, "transitions": [{"to": "S", "exitTime": 1, "offset": 2}]})"),
            "/layers/0/states/0/transitions/0/offset", "[0, 1]"}));

// Once the game has said which poses it can draw, a state or blend motion naming another
// stops the load at its place; before that (engine tests with made-up poses) any name goes.
TEST(AnimatorControllerPoses, APoseTheGameDoesNotDrawStopsTheLoadOnceThePosesAreKnown) {
    // Both documents place the pose that will be unknown second, behind a known one. The expected
    // pointers then show that the report names the right entry and not just the first.
    const std::string blend = STATES(
        R"({"name": "S", "length": 1, "blend": {"type": "1D", "parameter": "F", "motions": [{"pose": "a", "threshold": 0}, {"pose": "zz", "threshold": 1}]}})");
    const std::string single =
        STATES(R"({"name": "S", "pose": "p", "length": 1}, {"name": "R", "pose": "q", "length": 1})");
    // No pose names are registered at this point, so the names go unchecked. An earlier test that
    // left some registered would break these two lines.
    EXPECT_NO_THROW(ParseAnimatorController(blend, "made-up.json"));
    EXPECT_NO_THROW(ParseAnimatorController(single, "made-up.json"));

    // From here on names are checked. The first pose in each document, a and p, is now known,
    // while zz and q are not.
    RegisterPoseNames({"a", "p"});
    // The json member is a reference to one of the two strings above, which outlive the table, so
    // the documents are not copied.
    const struct {
        const std::string& json;
        const char* pointer;
        const char* pose;
    } cases[] = {
        {blend, "/layers/0/states/0/blend/motions/1/pose", "zz"},
        {single, "/layers/0/states/1/pose", "q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose);
        try {
            ParseAnimatorController(c.json, "bad.json");
            // Unlike FAIL, ADD_FAILURE does not return from the test, so the second document is
            // still tried when the first is wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.pointer(), c.pointer) << e.what();
            EXPECT_NE(e.reason().find(std::string("unknown pose '") + c.pose + "'"), std::string::npos) << e.what();
        }
    }
    // Adds to the known names and does not replace them: the documents still need a and p from the
    // first call, and both must load now.
    RegisterPoseNames({"zz", "q"});
    EXPECT_NO_THROW(ParseAnimatorController(blend, "good.json"));
    EXPECT_NO_THROW(ParseAnimatorController(single, "good.json"));
    // The list is shared by the whole process. Left filled, it would make later tests with made-up
    // poses fail to load their controllers.
    ClearPoseNames();
}

// A file that cannot be read is reported by the same exception type as bad content, with the path
// exactly as it was passed in. Callers therefore need a single handler for both.
TEST(AnimatorController, AMissingFileIsAContentErrorNamingIt) {
    try {
        LoadAnimatorControllerFile("/nonexistent/animators/Nobody.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/animators/Nobody.json");
        EXPECT_NE(e.reason().find("cannot open"), std::string::npos);
    }
}
