/*
 * Pins down how objects, components, transforms and scenes behave for calling code. Each test gets
 * its own engine with one scene, and a component that logs its lifecycle callbacks lets tests
 * compare exact sequences across objects. The transform tests alternate changes and reads, then
 * check poses and change counts, because what was read in between decides what the next change has
 * to mark. Later tests copy a tree, load scenes at once and over several frames, and look up
 * layers. The log is global, so it is emptied before each test, and some tests empty it midway to
 * see only the steps that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

// Cloneable so that Instantiate can copy it together with its id, which is how the copy in the
// instantiate test comes to log under its own name.
struct Recorder : CloneableComponent<Recorder> {
    // On an active object AddComponent runs Awake and OnEnable before it returns, so an id set on
    // its result comes too late for those two entries and they read "r". Tests that need the id
    // there hold Awake back with an inactive object or with BeginBuild.
    std::string id = "r";
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};
// A second type that logs nothing, so a lookup has to tell components apart by type.
struct Other : Component {};

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Engine engine;
    // Must stay declared after engine: members are initialised in declaration order, and this one
    // is made from the engine.
    Scene& scene = engine.scenes().CreateScene("Test");
};

// Compares each axis with an absolute tolerance, since rotations worked out in floats seldom land
// on exact values. Even at the coordinates near 100 used below, neighbouring floats are less than
// 0.00001 apart, well inside 0.0001.
void ExpectVecNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(ObjectModel, LifecycleRunsInOrderAndOnlyWhileActive) {
    GameObject& o = scene.CreateGameObject("o");
    o.AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Start waits for the first frame and runs just ahead of the first Update, then never again:
    // two frames give one Start and two Updates.
    engine.StepFrame(0.1f);
    engine.StepFrame(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
    g_log.clear();
    o.SetActive(false);
    // This frame falls in the inactive stretch and must add no Update. Switching back on then
    // gives OnEnable alone, without a second Awake or Start.
    engine.StepFrame(0.1f);
    o.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    g_log.clear();
    Destroy(o);
    EXPECT_TRUE(g_log.empty()) << "destruction waits for the end of the frame";
    EXPECT_EQ(scene.Find("o"), nullptr);
    // The reference is still usable here because the object lives until the frame ends; after the
    // StepFrame below it must not be touched.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr) << "a doomed object is no longer found";
    engine.StepFrame(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
        << "no more ticks once destruction was requested";
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(ObjectModel, AwakeWaitsUntilTheObjectIsFirstActiveInTheHierarchy) {
    GameObject& parent = scene.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateGameObject("child", &parent.transform());
    child.AddComponent<Recorder>();
    // The child's own flag is on, but a parent that is off keeps it inactive in the hierarchy, so
    // adding the component runs no callback yet.
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectModel, ABuiltSceneAwakensEverythingAtTheEnd) {
    // Between BeginBuild and EndBuild adding a component wakes nothing, which leaves time to set
    // the ids before Awake logs them.
    scene.BeginBuild();
    GameObject& a = scene.CreateGameObject("a");
    a.AddComponent<Recorder>().id = "a";
    GameObject& b = scene.CreateGameObject("b");
    b.AddComponent<Recorder>().id = "b";
    EXPECT_TRUE(g_log.empty());
    scene.EndBuild();
    // Objects wake in creation order, and each one gets Awake and OnEnable together before the
    // next one starts.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(ObjectModel, ComponentsAreFoundByTypeOnObjectChildrenAndScenes) {
    GameObject& root = scene.CreateGameObject("root");
    GameObject& child = scene.CreateGameObject("child", &root.transform());
    GameObject& grandchild = scene.CreateGameObject("grandchild", &child.transform());
    Recorder& r = grandchild.AddComponent<Recorder>();
    Other& other = child.AddComponent<Other>();
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r);
    EXPECT_EQ(grandchild.GetComponentInParent<Other>(), &other);
    EXPECT_EQ(FindObjectOfType<Recorder>(), &r);
    // Searches by type skip inactive objects unless true is passed, so the same call now gives
    // null without the flag and the component with it.
    grandchild.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    // The grandchild is still switched off, yet a path finds it. A path given to the scene begins
    // with the root's name, while one given to a transform begins with its child.
    EXPECT_EQ(scene.Find("root/child/grandchild"), &grandchild);
    EXPECT_EQ(root.transform().Find("child/grandchild"), &grandchild.transform());
    EXPECT_EQ(scene.Find("root/nobody"), nullptr);
}

TEST_F(ObjectModel, TransformsComposeThroughTheHierarchy) {
    GameObject& root = scene.CreateGameObject("root");
    root.transform().SetPosition({10, 0, 0});
    root.transform().SetRotation(Quat::Euler(0, 90, 0));
    GameObject& child = scene.CreateGameObject("child", &root.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    // Local +z of a root turned 90 degrees about y is world +x.
    ExpectVecNear(child.transform().position(), {12, 0, 0});
    ExpectVecNear(child.transform().forward(), {1, 0, 0});
    // A point has the root's position taken off before the turn is undone: (12, 0, 0) less (10, 0,
    // 0) is 2 along world +x, which is 2 along local +z.
    ExpectVecNear(root.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 2});
    // A direction is only turned. Adding the position as for a point would give (11, 0, 0).
    ExpectVecNear(root.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    // Setting a world position works back to a local one: the offset from the root is (0, 0, -3),
    // and with this turn local +x points along world -z, so the local position is (3, 0, 0).
    child.transform().SetPosition({10, 0, -3});
    ExpectVecNear(child.transform().localPosition(), {3, 0, 0});
    // Reparenting keeps the world pose by default.
    child.transform().SetParent(nullptr);
    ExpectVecNear(child.transform().position(), {10, 0, -3});
    ExpectVecNear(child.transform().forward(), {1, 0, 0});
    // From (10, 0, -3) the target lies straight along world +z, whatever way the child faced
    // before.
    child.transform().LookAt(Vec3{10, 0, 5});
    ExpectVecNear(child.transform().forward(), {0, 0, 1});
}

TEST_F(ObjectModel, WorldPosesFollowEveryChangeWhateverWasReadInBetween) {
    // World poses are worked out when read; a change marks the subtree once, however many
    // changes come before the next read and whichever parts of the tree were read meanwhile.
    Transform& a = scene.CreateGameObject("a").transform();
    Transform& b = scene.CreateGameObject("b", &a).transform();
    Transform& c = scene.CreateGameObject("c", &b).transform();
    b.SetLocalPosition({0, 0, 1});
    c.SetLocalPosition({0, 0, 1});
    Transform& d = scene.CreateGameObject("d").transform();
    Transform& e = scene.CreateGameObject("e", &d).transform();
    d.SetPosition({100, 0, 0});
    e.SetLocalPosition({1, 0, 0});
    // Besides checking the sum, this read brings d and e up to date, which the reparenting step
    // further down relies on.
    ExpectVecNear(e.position(), {101, 0, 0});

    a.SetPosition({1, 0, 0});
    a.SetPosition({2, 0, 0});
    ExpectVecNear(c.position(), {2, 0, 2});  // two changes, no read between
    a.SetPosition({3, 0, 0});
    // Reading b freshens a and b but leaves c out of date. The next move of a must still reach c
    // through the freshly read b.
    ExpectVecNear(b.position(), {3, 0, 1});  // the middle read, the leaf not
    a.SetPosition({4, 0, 0});
    ExpectVecNear(c.position(), {4, 0, 2});
    b.SetLocalPosition({0, 0, 5});
    ExpectVecNear(c.position(), {4, 0, 6});
    // A tree read up to date moves under one that was changed and not read since.
    a.SetPosition({5, 0, 0});
    // Passing false keeps the local position instead of the world pose, so e lands at c's (5, 0,
    // 6) plus (1, 0, 0). It must drop the (101, 0, 0) it had worked out under d.
    e.SetParent(&c, false);
    ExpectVecNear(e.position(), {6, 0, 6});
    // The change now has to travel down the new chain a, b, c, e, while the former parent d stays
    // where it was.
    a.SetPosition({6, 0, 0});
    ExpectVecNear(e.position(), {7, 0, 6});
    ExpectVecNear(d.position(), {100, 0, 0});
}

TEST_F(ObjectModel, AChangeCountTellsWhetherAWorldPoseMayHaveChangedSinceItWasRead) {
    Transform& root = scene.CreateGameObject("root").transform();
    Transform& child = scene.CreateGameObject("child", &root).transform();
    Transform& other = scene.CreateGameObject("other").transform();
    // Both are read first because a count moves only for a transform that was up to date; without
    // the read, an unchanged count would say nothing.
    child.position();
    other.position();
    const std::uint32_t seen = child.changeCount(), otherSeen = other.changeCount();
    root.SetPosition({1, 0, 0});
    root.SetRotation(Quat::Euler(0, 90, 0));
    EXPECT_NE(child.changeCount(), seen) << "an ancestor moved";
    EXPECT_EQ(other.changeCount(), otherSeen) << "nothing above it moved";
    ExpectVecNear(child.position(), {1, 0, 0});
    const std::uint32_t read = child.changeCount();
    EXPECT_EQ(child.position().x, 1.0f);
    EXPECT_EQ(child.changeCount(), read) << "reading changes nothing";
    child.SetLocalPosition({0, 0, 1});
    EXPECT_NE(child.changeCount(), read);
    // The root stands at (1, 0, 0) and is turned 90 degrees, so the child's local +z step of 1
    // becomes world +x and gives 2.
    ExpectVecNear(child.position(), {2, 0, 0});
}

TEST_F(ObjectModel, EveryTransformBelowAChangeCountsItOnceWhicheverWereReadBetweenChanges) {
    // A rig: root, a bone, two bones below it. Whatever is read between two moves of the
    // root, each transform that was up to date counts the next move once, and one not read
    // since its last count does not count again.
    Transform& root = scene.CreateGameObject("root").transform();
    Transform& bone = scene.CreateGameObject("bone", &root).transform();
    Transform& hand = scene.CreateGameObject("hand", &bone).transform();
    Transform& foot = scene.CreateGameObject("foot", &bone).transform();
    bone.SetLocalPosition({0, 1, 0});
    hand.SetLocalPosition({1, 0, 0});
    foot.SetLocalPosition({0, -1, 0});
    // Says which transforms are read before the root moves in one round.
    struct Read {
        bool root, bone, hand, foot;
    };
    // The third row reads only the hand, which freshens bone and root as well: those three count
    // once and the foot does not. The fifth row reads nothing, so after the moves of the round
    // before no count goes up.
    const Read reads[] = {{true, true, true, true},   {true, false, false, false},  {false, false, true, false},
                          {true, false, false, true}, {false, false, false, false}, {false, true, false, false},
                          {true, false, true, false}};
    // Grows by 1 each round, so every move gives the root a position it did not have.
    float x = 0.0f;
    for (const Read& r : reads) {
        if (r.root) root.position();
        if (r.bone) bone.position();
        if (r.hand) hand.position();
        if (r.foot) foot.position();
        // Read above means up to date: reading a bone brings its parents up to date too.
        const bool boneFresh = r.bone || r.hand || r.foot, rootFresh = r.root || boneFresh;
        // Taken after the reads and before the moves, so the differences below hold only what the
        // moves added. The counts are unsigned, so a difference stays right even if a count wraps
        // round.
        const std::uint32_t before[] = {root.changeCount(), bone.changeCount(), hand.changeCount(), foot.changeCount()};
        x += 1.0f;
        root.SetPosition({x, 0, 0});
        root.SetPosition({x, 0, 0.5f});  // a second change before any read counts nowhere
        EXPECT_EQ(root.changeCount() - before[0], rootFresh ? 1u : 0u);
        EXPECT_EQ(bone.changeCount() - before[1], boneFresh ? 1u : 0u);
        // Hand and foot have no children, so nothing but a read of their own can have brought them
        // up to date.
        EXPECT_EQ(hand.changeCount() - before[2], r.hand ? 1u : 0u);
        EXPECT_EQ(foot.changeCount() - before[3], r.foot ? 1u : 0u);
    }
    // After seven rounds x is 7. The hand adds the bone's (0, 1, 0) and its own (1, 0, 0), giving
    // (8, 1, 0.5); the foot's -1 cancels the bone's height, giving (7, 0, 0.5).
    ExpectVecNear(hand.position(), {x + 1, 1, 0.5f});
    ExpectVecNear(foot.position(), {x, 0, 0.5f});
}

// Turning a transform to the rotation it already has is no change: the change count (and
// with it the physics sync and the renderer) stays put, for the transform and its subtree.
TEST_F(ObjectModel, SettingTheRotationItHasIsNoChange) {
    Transform& root = scene.CreateGameObject("root").transform();
    Transform& child = scene.CreateGameObject("child", &root).transform();
    // Half a turn about the vertical: exactly of unit length, so normalising keeps it.
    const Quat halfTurn(0.0f, 1.0f, 0.0f, 0.0f);
    root.SetRotation(halfTurn);
    // Brings both transforms up to date. Left unread, their counts would stay put even after a
    // real change, and the checks below would prove nothing.
    child.position();
    const std::uint32_t rootSeen = root.changeCount(), childSeen = child.changeCount();
    // Three ways of setting what is already there: the world rotation read back, the same local
    // rotation, and the identity the child has had since it was made.
    root.SetRotation(root.rotation());
    root.SetLocalRotation(halfTurn);
    child.SetLocalRotation(Quat::identity());
    EXPECT_EQ(root.changeCount(), rootSeen);
    EXPECT_EQ(child.changeCount(), childSeen);

    // A different rotation is a change, a signed zero included (it can change later sums).
    const struct {
        const char* what;
        Quat rotation;
    } changes[] = {{"another angle", Quat::Euler(0, 41, 0)}, {"minus zero", Quat(-0.0f, 0.0f, 0.0f, 1.0f)}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Each case starts from the identity with a plus zero and is then read, so that the change
        // to come must be counted.
        child.SetLocalRotation(Quat(0.0f, 0.0f, 0.0f, 1.0f));
        child.position();
        const std::uint32_t before = child.changeCount();
        child.SetLocalRotation(c.rotation);
        EXPECT_NE(child.changeCount(), before);
        // Compares signs because minus zero equals plus zero in a float comparison, which would
        // pass even if the new rotation had been dropped.
        EXPECT_EQ(std::signbit(child.localRotation().q.x), std::signbit(c.rotation.q.x));
    }
}

TEST_F(ObjectModel, SiblingOrderCanBeChanged) {
    GameObject& root = scene.CreateGameObject("root");
    GameObject& a = scene.CreateGameObject("a", &root.transform());
    GameObject& b = scene.CreateGameObject("b", &root.transform());
    GameObject& c = scene.CreateGameObject("c", &root.transform());
    EXPECT_EQ(root.transform().childCount(), 3);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    // The order goes from a, b, c to b, c, a, and moving c to index 0 below makes it c, b, a.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(root.transform().GetChild(2), &a.transform());
    c.transform().SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0), &c.transform());
    // With three children the last valid index is 2; going past it throws and does not return
    // null.
    EXPECT_THROW(root.transform().GetChild(3), std::out_of_range);
}

TEST_F(ObjectModel, InstantiateCopiesTheTreeAndAwakensTheCopy) {
    GameObject& tmpl = scene.CreateGameObject("template");
    // Switched off before the component is added, so the template itself never wakes and leaves
    // the log empty for the copy.
    tmpl.SetActive(false);
    tmpl.AddComponent<Recorder>().id = "copy";
    GameObject& part = scene.CreateGameObject("part", &tmpl.transform());
    part.transform().SetLocalPosition({1, 2, 3});
    GameObject& parent = scene.CreateGameObject("parent");
    parent.transform().SetPosition({0, 0, 5});

    GameObject& copy = Instantiate(tmpl, &parent.transform());
    EXPECT_TRUE(g_log.empty()) << "an inactive template gives an inactive copy";
    copy.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));
    // An ASSERT, since the next line follows this pointer and the test has to stop here if it is
    // null.
    ASSERT_NE(copy.transform().Find("part"), nullptr);
    // The copy sits at its new parent's (0, 0, 5) and the part keeps its local (1, 2, 3), which
    // gives (1, 2, 8).
    ExpectVecNear(copy.transform().Find("part")->position(), {1, 2, 8});
    EXPECT_NE(copy.GetComponent<Recorder>(), tmpl.GetComponent<Recorder>());
}

TEST_F(ObjectModel, ObjectsMarkedToSurviveOutliveASceneLoad) {
    engine.scenes().Register("Next", [](Scene& s) { s.CreateGameObject("fresh"); });
    GameObject& keeper = scene.CreateGameObject("keeper");
    keeper.AddComponent<Recorder>().id = "keeper";
    scene.CreateGameObject("doomed").AddComponent<Recorder>().id = "doomed";
    DontDestroyOnLoad(keeper);
    // Drops the Awake and OnEnable entries from the setup, leaving only what the load causes.
    g_log.clear();
    engine.scenes().LoadScene("Next");
    // The old scene is torn down inside LoadScene itself, with no frame stepped. The keeper logs
    // nothing, as it is neither disabled nor woken again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_NE(engine.scenes().Find("keeper"), nullptr);
    EXPECT_NE(engine.scenes().Find("fresh"), nullptr);
    EXPECT_EQ(engine.scenes().Find("doomed"), nullptr);
}

namespace {
// Marks its tree to survive loads while the scene around it is still waking up.
struct SurviveOnAwake : Component {
    void Awake() override {
        // Logged before the move, so the entry marks the moment at which the tree leaves the scene
        // that is waking it.
        g_log.push_back(gameObject().name() + ".Survive");
        DontDestroyOnLoad(gameObject());
    }
};
}  // namespace

TEST_F(ObjectModel, ATreeThatSurvivesLoadsFromAwakeStillWakesUpWithItsScene) {
    scene.BeginBuild();
    GameObject& keeper = scene.CreateGameObject("keeper");
    keeper.AddComponent<SurviveOnAwake>();
    scene.CreateGameObject("child", &keeper.transform()).AddComponent<Recorder>().id = "child";
    scene.CreateGameObject("after").AddComponent<Recorder>().id = "after";
    scene.CreateGameObject("last").AddComponent<Recorder>().id = "last";
    scene.EndBuild();
    // The keeper's tree changes scene in the middle of the wake-up pass. The child must still
    // wake, and the objects behind it must be neither skipped nor woken twice.
    EXPECT_EQ(g_log, (std::vector<std::string>{"keeper.Survive", "child.Awake", "child.OnEnable", "after.Awake",
                                               "after.OnEnable", "last.Awake", "last.OnEnable"}));
    // Only the root was named in the call, but its child has to change scene with it.
    EXPECT_EQ(&keeper.scene(), &engine.scenes().persistentScene());
    EXPECT_EQ(&keeper.transform().GetChild(0)->gameObject().scene(), &engine.scenes().persistentScene());
}

TEST_F(ObjectModel, AnAsyncLoadIsHeldBackUntilActivationIsAllowed) {
    engine.scenes().Register("Match",
                             [](Scene& s) { s.CreateGameObject("pitch").AddComponent<Recorder>().id = "pitch"; });
    auto op = engine.scenes().LoadSceneAsync("Match");
    // Set before any frame runs, so that the load cannot finish first.
    op->allowSceneActivation = false;
    engine.RunFrames(3);
    EXPECT_FALSE(op->isDone());
    // Progress waits at 0.9 however many frames pass, and no component has woken by then.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_TRUE(g_log.empty());
    op->allowSceneActivation = true;
    engine.StepFrame(0.016f);
    EXPECT_TRUE(op->isDone());
    // The builder sets the id after AddComponent returns, yet Awake logs "pitch", so a loading
    // scene holds Awake back until its builder is done, as EndBuild does.
    EXPECT_EQ(g_log, (std::vector<std::string>{"pitch.Awake", "pitch.OnEnable"}));
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Match");
}

TEST_F(ObjectModel, LayersAreNamed) {
    GameObject& o = scene.CreateGameObject("o");
    o.SetLayer("Ball");
    EXPECT_EQ(o.layerName(), "Ball");
    // A mask has one bit for each layer, at the layer's number: layer 3, for instance, would give
    // 8.
    EXPECT_EQ(Layers::GetMask({"Ball"}), 1u << o.layer());
    // An unknown name gives -1 here but throws in SetLayer. Callers must test for -1 before
    // shifting by it, since a negative shift is undefined.
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_THROW(o.SetLayer("NoSuchLayer"), std::invalid_argument);
}
