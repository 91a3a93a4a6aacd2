/*
 * Feeds small JSON scene descriptions to the scene loader and checks the objects, component
 * fields, references and errors that come out. Most tests go through LoadSceneText with a registry
 * of test components, whose readers copy JSON fields into plain members that the assertions then
 * inspect. The error table runs one broken text per case and compares the file, pointer and reason
 * carried by the ContentError. Later tests load from temporary files, directly and through the
 * scene manager, then cover asset path lookup and the engine's own physics components. A global
 * awake counter is shared by the tests and has to be zeroed before a test that reads it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Assets.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// Counts Awake calls across all Probe instances in the process. The SceneLoader fixture zeroes it
// in SetUp, so a test that compares it with an exact number has to use that fixture.
int g_awakeCount = 0;

// Carries a member for each kind of value the field reader is tested with: scalars, vectors,
// rotations, lists, references and nested records. A new kind of field needs a member here, a line
// in TestRegistry and a check in ReadsEveryKindOfField.
struct Probe : Component {
    struct Record {
        float a = 0.0f;
        // Filled for the single nested record "inner" but not for entries of "records", whose
        // reader takes "a" alone. A "where" in a list entry would therefore be rejected as an
        // unknown field, just as "c" is in the error table.
        Transform* where = nullptr;
    };

    // The defaults from here to the weights list are mostly distinctive values rather than zeros.
    // That lets the absent-field test tell a member the loader left alone from one it reset;
    // changing a default means changing that test as well.
    float speed = 1.0f;
    int count = 2;
    bool flag = false;
    std::string label = "none";
    Vec3 offset{9, 9, 9};
    Quat turn;
    Quat exact;
    std::vector<float> weights{7.0f};
    std::vector<int> ids;
    std::vector<std::string> words;
    std::vector<Vec3> points;
    Probe* partner = nullptr;
    GameObject* target = nullptr;
    Transform* anchor = nullptr;
    std::vector<Probe*> friends;
    std::vector<GameObject*> crowd;
    std::vector<Transform*> marks;
    Record inner;
    std::vector<Record> records;

    // Stays empty if Awake finds no partner, so a reference that was still unset at that moment
    // can be told apart from a partner whose speed was read.
    std::optional<float> partnerSpeedAtAwake;
    // Samples the partner's speed at the instant of awakening. Looking at the fields after the
    // load could not show whether they were already in place when Awake ran.
    void Awake() override {
        ++g_awakeCount;
        if (partner) partnerSpeedAtAwake = partner->speed;
    }
};

// Registered without a reader function, which covers components that have nothing to author.
struct Plain : Component {};
// Has one required field, so leaving "value" out is an error instead of keeping the 0.0 default.
struct Needy : Component {
    float value = 0.0f;
};

// Returns one registry for all callers, built by the lambda on the first call and kept for the
// life of the process. It is separate from ComponentRegistry::Global(), so a test that goes
// through RegisterSceneFile does not see these registrations.
ComponentRegistry& TestRegistry() {
    static ComponentRegistry registry = [] {
        ComponentRegistry r;
        r.Register<Probe>("Probe", [](Probe& p, FieldReader& f) {
            f.Float("speed", p.speed);
            f.Int("count", p.count);
            f.Bool("flag", p.flag);
            f.String("label", p.label);
            f.Vec3("offset", p.offset);
            f.Euler("turn", p.turn);
            f.Quat("exact", p.exact);
            f.FloatList("weights", p.weights);
            f.IntList("ids", p.ids);
            f.StringList("words", p.words);
            f.Vec3List("points", p.points);
            // The reference readers take an object path such as "Q/Child" and differ in what they
            // demand of the object found. Ref and RefList need a Probe on it and fail if there is
            // none, while the object and transform variants accept a bare object like Child.
            f.Ref<Probe>("partner", p.partner);
            f.RefObject("target", p.target);
            f.RefTransform("anchor", p.anchor);
            f.RefList<Probe>("friends", p.friends);
            f.RefObjectList("crowd", p.crowd);
            f.RefTransformList("marks", p.marks);
            // The nested reader has its own set of known fields: an unexpected "b" inside "inner"
            // is reported at .../inner/b, not at the component.
            f.Object("inner", [&p](FieldReader& i) {
                i.Float("a", p.inner.a);
                i.RefTransform("where", p.inner.where);
            });
            f.ObjectList("records", [&p](FieldReader& i, std::size_t index) {
                // Entries have to arrive in file order, starting at index 0 and without gaps. As
                // one record is appended per call, the size before the push equals the index: 0
                // for {"a": 1}, then 1 for {"a": 2}.
                EXPECT_EQ(index, p.records.size());
                Probe::Record rec;
                i.Float("a", rec.a, FieldUse::Required);
                p.records.push_back(rec);
            });
        });
        r.Register<Plain>("Plain");
        r.Register<Needy>("Needy", [](Needy& n, FieldReader& f) {
            f.Float("value", n.value, FieldUse::Required);
            // Shows a reader rejecting a value that has the right type. With -1 the number is read
            // first, then Fail reports the reason at the path of "value" within this component.
            // The check has to follow the read, or it would test the 0.0 default.
            if (n.value < 0.0f) f.Fail("value", "must not be negative");
        });
        return r;
    }();
    return registry;
}

// Compares by component with a tolerance, because positions and directions that went through a
// quarter turn carry rounding errors and would not match exactly.
void ExpectVecNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A file of this test's own: tests of several executables run side by side.
std::string TempPath(const std::string& stem) {
    // GoogleTest returns null here outside a running test, so TempPath may be called from a test
    // body or fixture but not from static initialisation. The name of a parameterised test
    // contains a slash, which would turn the file name into a subdirectory path.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::temp_directory_path() /
            (std::string("elevens_") + info->name() + "_" + std::to_string(::getpid()) + "_" + stem))
        .string();
}

// GoogleTest constructs a new fixture object for each test, so every test starts with its own
// Engine and no scenes from an earlier one.
class SceneLoader : public ::testing::Test {
protected:
    void SetUp() override { g_awakeCount = 0; }
    // Creates a scene in the fixture's engine and fills it from the text. A ContentError is not
    // caught here: it leaves the test body and GoogleTest reports it as a failure, so this helper
    // suits valid texts.
    Scene& Load(const std::string& text) {
        Scene& s = engine.scenes().CreateScene("Loaded");
        LoadSceneText(s, text, "test.json", TestRegistry());
        return s;
    }
    Engine engine;
};

}  // namespace

TEST_F(SceneLoader, BuildsTheHierarchyWithTransformsTagsLayersAndActiveFlags) {
    Scene& s = Load(R"({"objects": [
        {"name": "Root", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "tag": "Ball", "layer": "Ground",
         "children": [
            {"name": "A", "position": [0, 0, 1]},
            {"name": "B", "active": false, "children": [{"name": "Deep", "position": [0, 1, 0],
                                                          "components": [{"type": "Plain"}]}]}
         ]},
        {"name": "Second"}
    ]})");
    std::vector<GameObject*> roots = s.GetRootGameObjects();
    // Ends the test on a wrong count, since the lines below index both roots.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Root");
    EXPECT_EQ(roots[1]->name(), "Second");
    GameObject& root = *roots[0];
    EXPECT_EQ(root.tag(), "Ball");
    EXPECT_EQ(root.layer(), Layers::NameToLayer("Ground"));
    // Second gives neither a tag nor a layer, so these two lines pin the defaults: "Untagged" and
    // layer 0.
    EXPECT_EQ(roots[1]->tag(), "Untagged");
    EXPECT_EQ(roots[1]->layer(), 0);
    ASSERT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(root.transform().GetChild(0)->gameObject().name(), "A");
    EXPECT_EQ(root.transform().GetChild(1)->gameObject().name(), "B");

    // The child's local offset is turned and scaled by its parent: +z turned a quarter about
    // y points along +x, twice as far.
    ExpectVecNear(s.Find("Root/A")->transform().position(), Vec3(12, 0, 0));
    ExpectVecNear(s.Find("Root")->transform().forward(), Vec3(1, 0, 0));
    // B has no transform of its own, so Deep's offset (0, 1, 0) meets Root's directly: scaled by 2
    // it is (0, 2, 0), the turn about y leaves it unchanged, and adding (10, 0, 0) gives (10, 2,
    // 0).
    ExpectVecNear(s.Find("Root/B/Deep")->transform().position(), Vec3(10, 2, 0));

    GameObject* b = s.Find("Root/B");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->activeSelf());
    // Deep has no "active" key and is inactive purely because its parent B is. Its sibling branch
    // A stays active, so the flag spreads downwards and not sideways.
    EXPECT_FALSE(s.Find("Root/B/Deep")->activeInHierarchy());
    EXPECT_TRUE(s.Find("Root/A")->activeInHierarchy());
}

// Uses one densely filled Probe, P, that refers to objects described after it, to itself and to a
// nested child. Q exists mainly as a target for those references.
TEST_F(SceneLoader, ReadsEveryKindOfField) {
    Scene& s = Load(R"({"objects": [
        {"name": "P", "components": [{"type": "Probe",
            "speed": 2.5, "count": -4, "flag": true, "label": "hello",
            "offset": [1, 2, 3], "turn": [0, 90, 0], "exact": [0, 0, 0, 2],
            "weights": [0.5, 1], "ids": [3, 1], "words": ["a", "b"],
            "points": [[1, 0, 0], [0, 0, 1]],
            "partner": "Q", "target": "Q/Child", "anchor": "Q/Child",
            "friends": ["Q", null], "crowd": ["P", "Q"], "marks": ["Q/Child"],
            "inner": {"a": 4, "where": "Q"},
            "records": [{"a": 1}, {"a": 2}]}]},
        {"name": "Q", "components": [{"type": "Probe", "speed": 8}],
         "children": [{"name": "Child"}]}
    ]})");
    Probe* p = s.Find("P")->GetComponent<Probe>();
    Probe* q = s.Find("Q")->GetComponent<Probe>();
    GameObject* child = s.Find("Q/Child");
    ASSERT_TRUE(p && q && child);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->count, -4);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hello");
    ExpectVecNear(p->offset, Vec3(1, 2, 3));
    // Euler angles are authored in degrees: 90 about y carries the forward axis +z onto +x.
    ExpectVecNear(p->turn * Vec3::forward(), Vec3(1, 0, 0));
    // The authored [0, 0, 0, 2] has length 2; dividing by it gives [0, 0, 0, 1], the identity.
    EXPECT_TRUE(p->exact == Quat::identity()) << "a quaternion is normalised";
    // An authored list replaces the default one. If the reader appended instead, the default 7
    // would still be in front of 0.5 and 1.
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(p->ids, (std::vector<int>{3, 1}));
    EXPECT_EQ(p->words, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(p->points.size(), 2u);
    ExpectVecNear(p->points[1], Vec3(0, 0, 1));
    EXPECT_EQ(p->partner, q);
    EXPECT_EQ(p->target, child);
    EXPECT_EQ(p->anchor, &child->transform());
    // A null in a reference list keeps its place as a null pointer, so indices match the file.
    // Code that walks such a list has to expect null entries.
    EXPECT_EQ(p->friends, (std::vector<Probe*>{q, nullptr}));
    EXPECT_EQ(p->crowd, (std::vector<GameObject*>{s.Find("P"), s.Find("Q")}));
    EXPECT_EQ(p->marks, (std::vector<Transform*>{&child->transform()}));
    EXPECT_FLOAT_EQ(p->inner.a, 4.0f);
    EXPECT_EQ(p->inner.where, &s.Find("Q")->transform());
    ASSERT_EQ(p->records.size(), 2u);
    EXPECT_FLOAT_EQ(p->records[1].a, 2.0f);
}

TEST_F(SceneLoader, AbsentFieldsKeepTheirDefaultsAndNullReferencesAreNone) {
    Scene& s = Load(R"({"objects": [{"name": "P", "components": [
        {"type": "Probe", "partner": null, "target": null}]}]})");
    Probe* p = s.Find("P")->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 1.0f);
    EXPECT_EQ(p->count, 2);
    EXPECT_EQ(p->label, "none");
    ExpectVecNear(p->offset, Vec3(9, 9, 9));
    // An absent list is not cleared: the single default 7 survives, just as the scalar defaults
    // do.
    EXPECT_EQ(p->weights, (std::vector<float>{7.0f}));
    // An authored null is accepted and leaves the pointer null. A path that finds nothing is
    // different: the MissingReference case expects an error for it.
    EXPECT_EQ(p->partner, nullptr);
    EXPECT_EQ(p->target, nullptr);
}

TEST_F(SceneLoader, AwakeRunsOnlyOnceEveryFieldAndForwardReferenceIsSet) {
    // P refers to Q, which the file describes later; P awakes first and must already see
    // Q's authored speed.
    Scene& s = Load(R"({"objects": [
        {"name": "P", "components": [{"type": "Probe", "partner": "Q"}]},
        {"name": "Q", "components": [{"type": "Probe", "speed": 6}]}
    ]})");
    Probe* p = s.Find("P")->GetComponent<Probe>();
    // An empty optional would mean P awoke before its partner was linked. A value of 1 in the next
    // check would mean the link existed but Q still had its default speed.
    ASSERT_TRUE(p->partnerSpeedAtAwake.has_value());
    EXPECT_FLOAT_EQ(*p->partnerSpeedAtAwake, 6.0f);
    // Two probes and two calls, so neither was awakened twice by the load.
    EXPECT_EQ(g_awakeCount, 2);
}

// A caller that has already opened a build on the scene keeps control of it. The load adds its
// objects inside that build, the count stays 0 afterwards, and the caller's EndBuild brings it to
// 1. This lets further objects be added before anything awakes.
TEST_F(SceneLoader, LoadingIntoASceneBeingBuiltLeavesTheAwakeningToTheBuilder) {
    Scene& s = engine.scenes().CreateScene("Held");
    s.BeginBuild();
    LoadSceneText(s, R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}]})", "held.json", TestRegistry());
    EXPECT_EQ(g_awakeCount, 0);
    s.EndBuild();
    EXPECT_EQ(g_awakeCount, 1);
}

struct ErrorCase {
    // Also becomes the suffix of the GoogleTest name, so it must be unique in the table and made
    // of letters, digits or underscores.
    const char* name;
    const char* text;
    // Compared as a whole, unlike the reason. It is a JSON pointer with indices counted from 0,
    // and is empty when the whole document is at fault.
    const char* pointer;
    const char* reason;  // a fragment of the reason
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter. It has to stay in the same namespace as ErrorCase, or failures would print the raw
// bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class SceneLoaderErrors : public ::testing::TestWithParam<ErrorCase> {
protected:
    Engine engine;
};

TEST_P(SceneLoaderErrors, NameTheFileThePointerAndTheReason) {
    const ErrorCase& c = GetParam();
    Scene& s = engine.scenes().CreateScene("Broken");
    try {
        LoadSceneText(s, c.text, "broken.json", TestRegistry());
        // Reached when the broken text loads without complaint. FAIL records the failure and
        // returns from the test, so the catch block below does not run.
        FAIL() << "no error for " << c.name;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "broken.json");
        EXPECT_EQ(e.pointer(), c.pointer);
        // Matches a fragment, which leaves room for the loader to add detail around it. The full
        // reason is printed if the fragment is not found.
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        std::string what = e.what();
        EXPECT_NE(what.find("broken.json"), std::string::npos) << what;
        // The message has to show the pointer in quotes. For NotAnObject the pointer is empty, so
        // this looks for a pair of quotes with nothing between them.
        EXPECT_NE(what.find(std::string("\"") + c.pointer + "\""), std::string::npos) << what;
        EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
}

// The pointer names the most exact place the loader can give. In BadElementInAVectorList,
// /points/1/1 is the second number of the second point. A missing "type" or "name" is reported at
// the object that lacks it, whereas a missing required field is reported at the path it would have
// had. Malformed JSON is reported where reading stopped: [1, 2 3] breaks after two elements,
// giving /position/2. Names come from the case through the closing lambda, so a failing case can
// be run by name.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLoaderErrors,
    ::testing::Values(
        ErrorCase{"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                  "/objects/0/components/0/type", "unknown component type \"Nope\""},
        ErrorCase{"ComponentWithoutType", R"({"objects": [{"name": "A", "components": [{"speed": 1}]}]})",
                  "/objects/0/components/0", "no \"type\""},
        ErrorCase{"MissingReference",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "partner": "Nowhere/Else"}]}]})",
                  "/objects/0/components/0/partner", "no object at path \"Nowhere/Else\""},
        ErrorCase{"ReferenceToAnObjectWithoutTheComponent",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "partner": "B"}]}, {"name": "B"}]})",
                  "/objects/0/components/0/partner", "object \"B\" has no Probe component"},
        ErrorCase{"MissingReferenceInAList",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "friends": ["A", "Gone"]}]}]})",
                  "/objects/0/components/0/friends/1", "no object at path \"Gone\""},
        ErrorCase{"ListEntryWithoutTheComponent",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "friends": ["A", "B"]}]}, {"name": "B"}]})",
                  "/objects/0/components/0/friends/1", "object \"B\" has no Probe component"},
        ErrorCase{"WrongTypeForANumber",
                  R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": "fast"}]}]})",
                  "/objects/0/components/0/speed", "expected a number, found a string"},
        ErrorCase{"FractionForAnInteger",
                  R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 2.5}]}]})",
                  "/objects/0/components/0/count", "expected an integer"},
        ErrorCase{"NumberForAReference",
                  R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": 3}]}]})",
                  "/objects/0/components/0/target", "expected an object path"},
        ErrorCase{"ShortVector", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": [1, 2]}]}]})",
                  "/objects/0/components/0/offset", "expected [x, y, z]"},
        ErrorCase{"BadElementInAVectorList",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "points": [[0, 0, 0], [0, "up", 0]]}]}]})",
                  "/objects/0/components/0/points/1/1", "expected a number"},
        ErrorCase{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "sped": 3}]}]})",
                  "/objects/0/components/0/sped", "unknown field \"sped\" of component Probe"},
        ErrorCase{"UnknownFieldOfANestedRecord",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "inner": {"a": 1, "b": 2}}]}]})",
                  "/objects/0/components/0/inner/b", "unknown field \"b\""},
        ErrorCase{"UnknownFieldInAListOfRecords",
                  R"({"objects": [{"name": "A", "components": [
                      {"type": "Probe", "records": [{"a": 1}, {"a": 2, "c": 0}]}]}]})",
                  "/objects/0/components/0/records/1/c", "unknown field \"c\""},
        ErrorCase{"RequiredFieldMissing", R"({"objects": [{"name": "A", "components": [{"type": "Needy"}]}]})",
                  "/objects/0/components/0/value", "required field \"value\" is missing"},
        ErrorCase{"ValueRejectedByTheReader",
                  R"({"objects": [{"name": "A", "components": [{"type": "Needy", "value": -1}]}]})",
                  "/objects/0/components/0/value", "must not be negative"},
        ErrorCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", "/objects/0/postion",
                  "unknown key \"postion\""},
        ErrorCase{"UnknownLayer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", "/objects/0/layer",
                  "unknown layer \"Lava\""},
        ErrorCase{"ObjectWithoutName", R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"tag": "x"}]}]})",
                  "/objects/0/children/1", "no \"name\""},
        ErrorCase{"NameWithASlash", R"({"objects": [{"name": "A/B"}]})", "/objects/0/name", "cannot contain '/'"},
        ErrorCase{"ErrorDeepInTheTree",
                  R"({"objects": [{"name": "A", "children": [{"name": "B"},
                      {"name": "C", "components": [{"type": "Plain"}, {"type": "Gone"}]}]}]})",
                  "/objects/0/children/1/components/1/type", "unknown component type \"Gone\""},
        ErrorCase{"NoObjectsArray", R"({"object": []})", "/object", "unknown key \"object\""},
        ErrorCase{"NotAnObject", R"([1, 2])", "", "a scene file holds an object"},
        ErrorCase{"MalformedJson", R"({"objects": [{"name": "A", "position": [1, 2 3]}]})", "/objects/0/position/2",
                  "malformed JSON"},
        ErrorCase{"TrailingComma", R"({"objects": [{"name": "A",}]})", "/objects/0", "malformed JSON"},
        ErrorCase{"TruncatedJson", R"({"objects": [{"name": "A"}, {"name": )", "/objects/1/name", "malformed JSON"}),
    [](const ::testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.name); });

TEST(SceneLoaderErrorText, MalformedJsonNamesLineAndColumn) {
    Engine engine;
    Scene& s = engine.scenes().CreateScene("Broken");
    try {
        LoadSceneText(s, "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "lines.json", TestRegistry());
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(e.reason().find("line 2"), std::string::npos) << e.reason();
        EXPECT_EQ(e.reason().find("[json.exception"), std::string::npos)
            << "the library's error code is noise to whoever edits the file";
    }
}

TEST_F(SceneLoader, ReadsFilesAndNamesAMissingOne) {
    std::string path = TempPath("scene.json");
    {
        // The inner block closes the stream, which flushes it, before the loader opens the same
        // path. Without that scope the loader could find an empty or partial file.
        std::ofstream out(path);
        out << R"({"objects": [{"name": "FromFile", "components": [{"type": "Needy", "value": 3}]}]})";
    }
    Scene& s = engine.scenes().CreateScene("File");
    LoadSceneFile(s, path, TestRegistry());
    // Serves as cleanup and also sets up the second half, which loads the same path again and
    // needs it to be gone.
    std::filesystem::remove(path);
    ASSERT_NE(s.Find("FromFile"), nullptr);
    EXPECT_FLOAT_EQ(s.Find("FromFile")->GetComponent<Needy>()->value, 3.0f);

    try {
        LoadSceneFile(s, path, TestRegistry());
        FAIL() << "no error for a missing file";
    } catch (const ContentError& e) {
        // For a file load, the error's file is the path exactly as passed in, where the text loads
        // use the label given by the caller.
        EXPECT_EQ(e.file(), path);
        EXPECT_NE(e.reason().find("cannot open"), std::string::npos);
    }
}

TEST_F(SceneLoader, RegisteredFilesLoadThroughTheSceneManagerAndAFailedLoadKeepsTheOldScene) {
    // RegisterSceneFile uses the global registry: give it the test types for this run.
    ComponentRegistry::Global().Register<Needy>(
        "Needy", [](Needy& n, FieldReader& f) { f.Float("value", n.value, FieldUse::Required); });
    std::string good = TempPath("good.json");
    std::string bad = TempPath("bad.json");
    {
        // Each stream is a temporary destroyed at the end of its statement, so both files are
        // complete before they are loaded. The second leaves out the required "value", which makes
        // it valid JSON but a failing scene.
        std::ofstream(good) << R"({"objects": [{"name": "N", "components": [{"type": "Needy", "value": 5}]}]})";
        std::ofstream(bad) << R"({"objects": [{"name": "N", "components": [{"type": "Needy"}]}]})";
    }
    RegisterSceneFile(engine.scenes(), "Good", good);
    // Registering the broken file raises no error here; the failure appears when the scene is
    // loaded.
    RegisterSceneFile(engine.scenes(), "Bad", bad);

    Scene& first = engine.scenes().LoadScene("Good");
    EXPECT_EQ(first.name(), "Good");
    ASSERT_NE(engine.scenes().Find("N"), nullptr);
    EXPECT_FLOAT_EQ(engine.scenes().Find("N")->GetComponent<Needy>()->value, 5.0f);

    // The failed load must leave the earlier scene active, which the next two checks confirm by
    // its name.
    EXPECT_THROW(engine.scenes().LoadScene("Bad"), ContentError);
    ASSERT_NE(engine.scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Good");

    // The file is read at each load: a fix shows without registering again.
    std::ofstream(bad) << R"({"objects": [{"name": "M", "components": [{"type": "Needy", "value": 1}]}]})";
    engine.scenes().LoadScene("Bad");
    // A successful load does replace the scene: N from the first file is gone and M from the
    // rewritten one is found. Opening the stream again truncated the file, so nothing of the old
    // text remains.
    EXPECT_EQ(engine.scenes().Find("N"), nullptr);
    EXPECT_NE(engine.scenes().Find("M"), nullptr);
    std::filesystem::remove(good);
    std::filesystem::remove(bad);
}

TEST(Assets, PathsFollowTheEnvironmentThenTheSourceTree) {
    const char* before = std::getenv("ELEVENS_ASSETS");
    // Copied at once, because setenv may invalidate the string getenv returned. After this, the
    // pointer serves just to tell whether the variable was set.
    std::string saved = before ? before : "";

    ::setenv("ELEVENS_ASSETS", "/somewhere/else/", 1);
    // The directory ends in a slash and the result has a single one at the join, so both spellings
    // of the variable have to work.
    EXPECT_EQ(AssetPath("scenes/GameOnScene.json"), "/somewhere/else/scenes/GameOnScene.json");
    ::setenv("ELEVENS_ASSETS", "", 1);
    EXPECT_EQ(AssetPath("scenes/x.json"), std::string(ELEVENS_SOURCE_DIR) + "/assets/scenes/x.json")
        << "an empty variable counts as unset";
    ::unsetenv("ELEVENS_ASSETS");
    EXPECT_EQ(AssetPath("scenes/x.json"), std::string(ELEVENS_SOURCE_DIR) + "/assets/scenes/x.json");

    // The environment belongs to the whole process, so the original value is put back for later
    // tests. If there was none, the unsetenv above has already restored that state.
    if (before) ::setenv("ELEVENS_ASSETS", saved.c_str(), 1);
}

TEST(EngineComponents, ReadTheirAuthoredFields) {
    Engine engine;
    // The physics module is added before the scene is loaded, so it is in place when the bodies
    // and colliders are created.
    engine.EmplaceModule<PhysicsWorld>();
    // A local registry filled by RegisterEngineComponents, so this test covers the engine's own
    // readers without the test components.
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    Scene& s = engine.scenes().CreateScene("Physics");
    LoadSceneText(s, R"({"objects": [
        {"name": "Ball", "components": [
            {"type": "Rigidbody", "mass": 0.45, "drag": 0.1, "angularDrag": 0.2,
             "isKinematic": true, "useGravity": false, "freezeRotation": true},
            {"type": "SphereCollider", "radius": 0.11, "center": [0, 0.11, 0],
             "material": {"friction": 0, "restitution": 0.6, "frictionCombine": "Minimum",
                          "bounceCombine": "Maximum"}}]},
        {"name": "Wall", "components": [{"type": "BoxCollider", "size": [1, 2, 3], "isTrigger": true}]},
        {"name": "Post", "components": [{"type": "CapsuleCollider", "radius": 0.2, "height": 3}]},
        {"name": "Ground", "components": [{"type": "PlaneCollider"}]},
        {"name": "Runner", "components": [
            {"type": "CharacterController", "radius": 0.35, "height": 1.7, "center": [0, 0.85, 0],
             "skinWidth": 0.02, "stepOffset": 0.1}]}
    ]})",
                  "physics.json", registry);
    auto* body = s.Find("Ball")->GetComponent<Rigidbody>();
    auto* sphere = s.Find("Ball")->GetComponent<SphereCollider>();
    ASSERT_TRUE(body && sphere);
    EXPECT_FLOAT_EQ(body->mass, 0.45f);
    EXPECT_FLOAT_EQ(body->drag, 0.1f);
    EXPECT_FLOAT_EQ(body->angularDrag, 0.2f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->freezeRotation);
    EXPECT_FLOAT_EQ(sphere->radius, 0.11f);
    ExpectVecNear(sphere->center, Vec3(0, 0.11f, 0));
    EXPECT_FLOAT_EQ(sphere->material.friction, 0.0f);
    EXPECT_FLOAT_EQ(sphere->material.restitution, 0.6f);
    // Combine modes are authored as words and turned into enum values. Friction and bounce use
    // different words here, so swapping the two fields would be noticed.
    EXPECT_EQ(sphere->material.frictionCombine, PhysicMaterialCombine::Minimum);
    EXPECT_EQ(sphere->material.bounceCombine, PhysicMaterialCombine::Maximum);
    auto* box = s.Find("Wall")->GetComponent<BoxCollider>();
    ExpectVecNear(box->size, Vec3(1, 2, 3));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FLOAT_EQ(s.Find("Post")->GetComponent<CapsuleCollider>()->height, 3.0f);
    // The plane is authored with no fields at all, so its presence is what is checked.
    EXPECT_NE(s.Find("Ground")->GetComponent<PlaneCollider>(), nullptr);
    auto* cc = s.Find("Runner")->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(cc->radius, 0.35f);
    EXPECT_FLOAT_EQ(cc->height, 1.7f);
    EXPECT_FLOAT_EQ(cc->skinWidth, 0.02f);
    EXPECT_FLOAT_EQ(cc->stepOffset, 0.1f);
    ExpectVecNear(cc->center, Vec3(0, 0.85f, 0));

    // An unknown word must be refused instead of falling back to a default mode. The pointer runs
    // through the nested material object down to the offending field.
    Scene& bad = engine.scenes().CreateScene("Bad");
    try {
        LoadSceneText(bad, R"({"objects": [{"name": "B", "components": [
            {"type": "SphereCollider", "material": {"frictionCombine": "Least"}}]}]})",
                      "bad.json", registry);
        FAIL() << "an unknown combine mode was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.pointer(), "/objects/0/components/0/material/frictionCombine");
    }
}
