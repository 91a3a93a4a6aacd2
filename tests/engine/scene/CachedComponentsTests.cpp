/*
 * Checks that a component cache answers like a fresh search of the scenes while walking them again
 * only when it must, and that the current camera keeps up with similar changes. The first test
 * applies a table of changes in sequence to one engine, and each row starts from the state the row
 * before it left, so rows cannot be reordered or dropped on their own. After each row the cached
 * list is compared with FindObjectsOfType, and the walk counter with a running total. The second
 * test asks for the current camera after each step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/CachedComponents.h"
#include "engine/scene/Rendering.h"

using namespace engine;

namespace {

struct Marker : Component {};

// Keeps pointers in visiting order, so comparing two results as vectors checks the order as well
// as the members.
std::vector<Marker*> Cached(CachedComponents<Marker>& cache) {
    std::vector<Marker*> out;
    cache.ForEachActive([&out](Marker& m) { out.push_back(&m); });
    return out;
}

struct Change {
    const char* what;
    std::function<void(Engine&)> apply;
    bool walksAgain;  // a change to what the scenes hold, not only to what is active
};

}  // namespace

// After every kind of change the cache gives what a walk over the scenes gives, in the same
// order, and it walks again only when objects, components or scenes came or went.
TEST(CachedComponents, AgreesWithAFullWalkAfterEveryChangeAndWalksOnlyWhenTheScenesChange) {
    Engine engine;
    engine.scenes().Register("Next", [](Scene& s) { s.CreateGameObject("fresh").AddComponent<Marker>(); });
    Scene& scene = engine.scenes().CreateScene("First");
    GameObject& a = scene.CreateGameObject("a");
    a.AddComponent<Marker>();
    GameObject& b = scene.CreateGameObject("b");
    b.AddComponent<Marker>();
    GameObject& child = scene.CreateGameObject("child", &b.transform());
    child.AddComponent<Marker>();

    auto find = [&engine](const char* name) { return engine.scenes().Find(name); };
    // Destruction takes two rows: marking changes the active answer without a walk, and the
    // removal at the end of the frame is what costs one.
    const Change changes[] = {
        {"nothing", [](Engine&) {}, false},
        {"an object switched off", [&](Engine&) { a.SetActive(false); }, false},
        {"a parent switched off", [&](Engine&) { b.SetActive(false); }, false},
        {"both on again",
         [&](Engine&) {
             a.SetActive(true);
             b.SetActive(true);
         },
         false},
        {"a component added", [&](Engine&) { a.AddComponent<Marker>(); }, true},
        {"an object added", [&](Engine&) { scene.CreateGameObject("c").AddComponent<Marker>(); }, true},
        {"an object marked for destruction", [&](Engine&) { Destroy(*find("c")); }, false},
        {"its destruction at the end of the frame", [](Engine& e) { e.StepFrame(0.02f); }, true},
        {"a component marked for destruction", [&](Engine&) { Destroy(*child.GetComponent<Marker>()); }, false},
        {"its removal", [](Engine& e) { e.StepFrame(0.02f); }, true},
        {"an object kept across loads", [&](Engine&) { DontDestroyOnLoad(b); }, true},
        {"another scene loaded", [](Engine& e) { e.scenes().LoadScene("Next"); }, true},
    };
    CachedComponents<Marker> cache;
    int walks = 1;  // the first question walks
    for (const Change& c : changes) {
        c.apply(engine);
        EXPECT_EQ(Cached(cache), engine.scenes().FindObjectsOfType<Marker>(false)) << "after " << c.what;
        // Six rows are marked true, so the expected total climbs from 1 to 7.
        if (c.walksAgain) ++walks;
        EXPECT_EQ(cache.walks(), walks) << "after " << c.what;
        // Asking again without a change costs no walk.
        Cached(cache);
        EXPECT_EQ(cache.walks(), walks) << "asked twice after " << c.what;
    }
    // Loading "Next" took a and its two markers away. The kept b still has its marker, its child
    // lost its own earlier, and "fresh" brings one, which makes two.
    EXPECT_EQ(Cached(cache).size(), 2u) << "the kept object's marker and the new scene's";
}

TEST(CachedComponents, TheCurrentCameraFollowsCamerasComingGoingAndSwitchedOff) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("Cameras");
    EXPECT_EQ(Camera::Current(), nullptr);
    Camera& low = scene.CreateGameObject("low").AddComponent<Camera>();
    EXPECT_EQ(Camera::Current(), &low);
    GameObject& highObject = scene.CreateGameObject("high");
    Camera& high = highObject.AddComponent<Camera>();
    // The depth is set after the camera joined the scene and must still count in the next answer,
    // where 5 beats the default that low keeps.
    high.depth = 5;
    EXPECT_EQ(Camera::Current(), &high);
    highObject.SetActive(false);
    EXPECT_EQ(Camera::Current(), &low);
    highObject.SetActive(true);
    // The component's own switch must take the camera out just as switching off its object did.
    high.SetEnabled(false);
    EXPECT_EQ(Camera::Current(), &low);
    high.SetEnabled(true);
    EXPECT_EQ(Camera::Current(), &high);
    Destroy(highObject);
    EXPECT_EQ(Camera::Current(), &low) << "marked for destruction: no longer drawing";
    engine.StepFrame(0.02f);
    EXPECT_EQ(Camera::Current(), &low) << "and gone for good";
}
