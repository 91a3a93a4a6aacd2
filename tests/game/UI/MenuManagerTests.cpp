/*
 * Checks that MenuManager turns an authored list of menus into a map from id to object, hides the
 * listed objects when the scene wakes, and then shows, hides and reorders them by id. The fixture
 * builds a small scene in one block and hands the list in before the build ends, because the
 * registry fills at that moment. Tests then read back the active flags, the order of the canvas's
 * children and the captured log lines. Later ones cover GraphicsManager's lookup of the registry,
 * survival across a scene load, and the same registry authored as JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Scene/GameComponents.h"
#include "game/Shell/PersistentGameObject.h"
#include "game/UI/MenuManager.h"

using engine::GameObject;

namespace {

// The manager's error text must match this to the character. One test also spells the text out for
// id 5, so a slip made both here and in the manager would still show.
std::string UnknownMenuLine(int key) {
    return "<color=red>Error::cannot retrieve the menu with id '" + std::to_string(key) +
           "'.\nCheck if the menu exists</color>";
}

std::vector<std::string> Texts(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
}

// A null value is allowed; that is how a list entry without an object is made.
Menu Entry(int key, const std::string& name, GameObject* value) {
    Menu m(key);
    m.name = name;
    m.value = value;
    return m;
}

// A small menu scene: a canvas holding three menus and an overlay that is not registered,
// and the graphics object carrying the registry, woken together like a loaded scene.
class MenuManagerTest : public ::testing::Test {
protected:
    // These are the registry's keys, so their numeric order is the order in which the calls on all
    // menus run.
    enum Ids { Background = 0, Home = 1, Settings = 2 };

    engine::Engine engine;
    // Members initialise in declaration order, so the engine has to stay above this reference,
    // which is taken from it.
    engine::Scene& scene = engine.scenes().CreateScene("MenuScene");
    GameObject* canvas = nullptr;
    GameObject* background = nullptr;
    GameObject* home = nullptr;
    GameObject* settings = nullptr;
    GameObject* overlay = nullptr;
    GameObject* graphics = nullptr;
    MenuManager* manager = nullptr;

    // `entries` runs once the menu objects exist and gives the authored list.
    void Build(const std::function<std::vector<Menu>()>& entries) {
        // Nothing wakes until EndBuild, so the list can still be set on a manager that has already
        // been added.
        scene.BeginBuild();
        canvas = &scene.CreateGameObject("Canvas");
        background = &scene.CreateGameObject("BackgroundMainMenu", &canvas->transform());
        home = &scene.CreateGameObject("HomeMainMenu", &canvas->transform());
        settings = &scene.CreateGameObject("SettingsMainMenu", &canvas->transform());
        overlay = &scene.CreateGameObject("Overlay", &canvas->transform());
        graphics = &scene.CreateGameObject("GraphicsManager");
        manager = &graphics->AddComponent<MenuManager>();
        // The callback runs only now because the lambdas read the fixture's pointers; a list made
        // before the objects existed would hold nulls. It must also come before EndBuild, when the
        // manager registers what it finds.
        manager->listMenus = entries();
        scene.EndBuild();
    }
    void BuildStandard() {
        Build([this] {
            // The ids stand in the order 2, 0, 1, so a result in the order 0, 1, 2 comes from the
            // ids and not from the list.
            return std::vector<Menu>{Entry(Settings, "Settings", settings), Entry(Background, "Background", background),
                                     Entry(Home, "Home", home)};
        });
    }

    // Names of the canvas's children from back to front: the last child is the one in front.
    // Hidden children are listed too, so the order can be checked while menus are off.
    std::vector<std::string> SiblingOrder() const {
        std::vector<std::string> names;
        for (engine::Transform* t : canvas->transform().children()) names.push_back(t->gameObject().name());
        return names;
    }
};

}  // namespace

TEST_F(MenuManagerTest, CreationRegistersEveryMenuAndHidesExactlyThose) {
    engine::LogCapture log;
    BuildStandard();
    EXPECT_EQ(manager->Menus(), (MenuManager::MenuMap{{Background, background}, {Home, home}, {Settings, settings}}));
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_TRUE(overlay->activeSelf()) << "an object that is not a registered menu is left alone";
    // The message is evaluated only when the check fails, and then there is at least one line for
    // front() to return.
    EXPECT_TRUE(log.Lines().empty()) << Texts(log).front();

    // Init again starts from an empty registry: nothing is registered twice.
    home->SetActive(true);
    // A registry that kept its old entries would report duplicate ids here, which the empty log
    // below rules out. Home, shown just before, is hidden again by the same call.
    manager->Init();
    EXPECT_EQ(manager->Menus().size(), 3u);
    EXPECT_FALSE(home->activeSelf());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MenuManagerTest, AnUnknownIdLogsTheLineAndTheCallerGoesOn) {
    BuildStandard();
    // Showing Home moves it from second place to last. That gives Background, Settings, Overlay,
    // Home, the order the failed calls below must leave unchanged.
    manager->EnableMenu(Home);
    struct Case {
        const char* call;
        int key;
        std::function<void(int)> run;
    };
    const std::vector<Case> cases = {
        {"GetMenu", 42, [&](int key) { EXPECT_EQ(manager->GetMenu(key), nullptr); }},
        {"EnableMenu", 42, [&](int key) { manager->EnableMenu(key); }},
        {"DisableMenu", -7, [&](int key) { manager->DisableMenu(key); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A capture per case holds that call's lines only, so the comparison below also proves
        // that exactly one line was written.
        engine::LogCapture log;
        c.run(c.key);
        EXPECT_EQ(Texts(log), std::vector<std::string>{UnknownMenuLine(c.key)});
        EXPECT_TRUE(home->activeSelf());
        EXPECT_FALSE(settings->activeSelf());
        EXPECT_EQ(SiblingOrder(),
                  (std::vector<std::string>{"BackgroundMainMenu", "SettingsMainMenu", "Overlay", "HomeMainMenu"}));
    }
    engine::LogCapture log;
    manager->GetMenu(5);
    EXPECT_EQ(Texts(log), std::vector<std::string>{"<color=red>Error::cannot retrieve the menu with id '5'.\n"
                                                   "Check if the menu exists</color>"});
    manager->EnableMenu(Settings);
    EXPECT_TRUE(settings->activeSelf()) << "the registry still works after a failed call";
}

TEST_F(MenuManagerTest, TheMenuEnabledLastIsInFrontEvenIfItWasAlreadyShown) {
    BuildStandard();
    // The canvas starts as Background, Home, Settings, Overlay. Showing Background sends it to the
    // end, and showing Home then puts Home after it: Settings, Overlay, Background, Home.
    manager->EnableMenu(Background);
    manager->EnableMenu(Home);
    EXPECT_EQ(SiblingOrder(),
              (std::vector<std::string>{"SettingsMainMenu", "Overlay", "BackgroundMainMenu", "HomeMainMenu"}));
    // Background is active already, so only the order changes: it goes from index 2 to index 3,
    // the last of four children.
    manager->EnableMenu(Background);
    EXPECT_TRUE(background->activeSelf());
    EXPECT_TRUE(home->activeSelf());
    EXPECT_EQ(SiblingOrder().back(), "BackgroundMainMenu");
    EXPECT_EQ(background->transform().GetSiblingIndex(), 3);

    manager->DisableMenu(Background);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(SiblingOrder().back(), "BackgroundMainMenu") << "hiding keeps the place";
}

TEST_F(MenuManagerTest, EnableAllAndDisableAllGoThroughTheIdsInOrder) {
    BuildStandard();
    // Moving ids 0, 1, 2 to the end in turn gives Overlay, Background, Home, Settings. Following
    // the authored 2, 0, 1 would give Overlay, Settings, Background, Home instead.
    manager->EnableAllMenus();
    EXPECT_TRUE(background->activeSelf() && home->activeSelf() && settings->activeSelf());
    // Id order, whatever the authored order: the highest id ends in front.
    EXPECT_EQ(SiblingOrder(),
              (std::vector<std::string>{"Overlay", "BackgroundMainMenu", "HomeMainMenu", "SettingsMainMenu"}));
    manager->DisableAllMenus();
    EXPECT_FALSE(background->activeSelf() || home->activeSelf() || settings->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(MenuManagerTest, AnEmptyRegistryMakesDisableAllAndEnableAllDoNothing) {
    // The capture opens before the build, so lines written while the registry fills would count as
    // well.
    engine::LogCapture log;
    Build([] { return std::vector<Menu>{}; });
    manager->DisableAllMenus();
    manager->EnableAllMenus();
    EXPECT_TRUE(manager->Menus().empty());
    EXPECT_TRUE(log.Lines().empty());
    // With nothing listed nothing is hidden, so the objects keep the active state they were
    // created with.
    for (GameObject* o : {background, home, settings, overlay}) EXPECT_TRUE(o->activeSelf()) << o->name();
}

TEST_F(MenuManagerTest, ADuplicateIdKeepsTheFirstMenuAndTheRestOfTheListStillRegisters) {
    engine::LogCapture log;
    // Id 1 comes twice: the first entry keeps it and the second costs one log line. Background,
    // listed after the clash, shows that registration carries on.
    Build([this] {
        return std::vector<Menu>{Entry(Home, "Home", home), Entry(Home, "Settings by mistake", settings),
                                 Entry(Background, "Background", background)};
    });
    EXPECT_EQ(manager->Menus(), (MenuManager::MenuMap{{Background, background}, {Home, home}}));
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("'1'"), std::string::npos) << line;
    EXPECT_NE(line.find("SettingsMainMenu"), std::string::npos) << line;
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_FALSE(settings->activeSelf()) << "the left-out menu is hidden too, not stuck on screen";
    manager->EnableMenu(Home);
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(settings->activeSelf());
}

TEST_F(MenuManagerTest, AnEntryWithoutAnObjectIsLeftOutAndReadsAsUnknown) {
    engine::LogCapture log;
    Build([this] { return std::vector<Menu>{Entry(Home, "Home", nullptr), Entry(Settings, "Settings", settings)}; });
    EXPECT_EQ(manager->Menus(), (MenuManager::MenuMap{{Settings, settings}}));
    ASSERT_EQ(log.Lines().size(), 1u);
    // The line gives the id together with the authored name, as there is no object whose name
    // could identify the entry.
    EXPECT_NE(log.Lines()[0].text.find("'1' (Home)"), std::string::npos) << log.Lines()[0].text;
    manager->EnableMenu(Home);  // no crash: the unknown-id line
    // The line from registration is still in the same capture, so back() is needed to pick the
    // newest one.
    EXPECT_EQ(log.Lines().back().text, UnknownMenuLine(Home));
}

TEST_F(MenuManagerTest, GraphicsManagerFindsTheMenuManagerBesideIt) {
    scene.BeginBuild();
    GameObject& holder = scene.CreateGameObject("GraphicsManager");
    // Added before the registry: the lookup happens when the scene wakes, not on adding.
    auto& gm = holder.AddComponent<GraphicsManager>();
    auto& mm = holder.AddComponent<MenuManager>();
    scene.EndBuild();
    EXPECT_EQ(gm.MenuManager(), &mm);
    EXPECT_EQ(GraphicsManager::Instance(), &gm);

    engine::LogCapture log;
    // Outside a build the components wake as they are added, so the second object is already
    // marked destroyed when the check below looks at it.
    GameObject& second = scene.CreateGameObject("SecondGraphics");
    second.AddComponent<MenuManager>();
    second.AddComponent<GraphicsManager>();
    EXPECT_TRUE(second.IsDestroyed()) << "one graphics manager per run";
    EXPECT_EQ(GraphicsManager::Instance(), &gm);
}

TEST_F(MenuManagerTest, AGraphicsManagerWithoutAMenuManagerSaysSo) {
    engine::LogCapture log;
    // No build is open, so the lookup runs during AddComponent and its complaint is in the log
    // when the call returns.
    auto& gm = scene.CreateGameObject("Lonely").AddComponent<GraphicsManager>();
    EXPECT_EQ(gm.MenuManager(), nullptr);
    EXPECT_TRUE(log.Contains("no MenuManager"));
}

TEST_F(MenuManagerTest, PersistentObjectsAndTheirMenusSurviveTheMatchSceneLoad) {
    engine.scenes().Register("GameOnScene", [](engine::Scene& s) { s.CreateGameObject("Pitch"); });
    scene.BeginBuild();
    GameObject& managers = scene.CreateGameObject("Managers");
    GameObject& graphicsObject = scene.CreateGameObject("Graphics", &managers.transform());
    // On a child: the whole tree it hangs in survives.
    graphicsObject.AddComponent<PersistentGameObject>();
    auto& mm = graphicsObject.AddComponent<MenuManager>();
    GameObject& menu = scene.CreateGameObject("HomeMainMenu", &managers.transform());
    mm.listMenus = {Entry(Home, "Home", &menu)};
    // A root object outside the persistent tree, so the load has to take it away.
    scene.CreateGameObject("PreviewCharacters");
    scene.EndBuild();
    ASSERT_FALSE(menu.activeSelf()) << "the registry woke up with its scene";

    engine.scenes().LoadScene("GameOnScene");
    EXPECT_EQ(engine.scenes().Find("PreviewCharacters"), nullptr);
    ASSERT_NE(engine.scenes().Find("Pitch"), nullptr);
    // Comparing addresses shows that the same object lived on; a rebuilt copy at the same path
    // would fail.
    ASSERT_EQ(engine.scenes().Find("Managers/Graphics"), &graphicsObject);
    EXPECT_EQ(graphicsObject.GetComponent<MenuManager>(), &mm);
    EXPECT_EQ(&menu.scene(), &engine.scenes().persistentScene());
    // The registry holds object pointers, so this call depends on the menu having survived
    // together with its manager. The check on activeInHierarchy also needs the parents to be
    // active.
    mm.EnableMenu(Home);
    EXPECT_TRUE(menu.activeInHierarchy());
}

TEST_F(MenuManagerTest, TheMenuSceneFileAuthorsTheRegistry) {
    engine::ComponentRegistry registry;
    // The loader makes components from the type names in the text, so the game's types must be
    // registered before the load.
    RegisterGameComponents(registry);
    const std::string text = R"({"objects": [
        {"name": "Canvas", "children": [{"name": "Home"}, {"name": "Settings"}]},
        {"name": "GraphicsManager", "components": [
            {"type": "PersistentGameObject"},
            {"type": "MenuManager", "listMenus": [
                {"key": 2, "name": "Settings", "value": "Canvas/Settings"},
                {"key": 1, "value": "Canvas/Home"}]},
            {"type": "GraphicsManager"}]}]})";
    engine::LoadSceneText(scene, text, "MenuScene.json", registry);
    GameObject* holder = engine.scenes().Find("GraphicsManager");
    ASSERT_NE(holder, nullptr);
    auto* mm = holder->GetComponent<MenuManager>();
    ASSERT_NE(mm, nullptr);
    ASSERT_EQ(mm->ListMenus().size(), 2u);
    EXPECT_EQ(mm->ListMenus()[0].name, "Settings");
    // A missing name is allowed and reads as empty, unlike a missing key or value.
    EXPECT_EQ(mm->ListMenus()[1].name, "");
    EXPECT_EQ(mm->GetMenu(1), engine.scenes().Find("Canvas/Home"));
    EXPECT_EQ(mm->GetMenu(2), engine.scenes().Find("Canvas/Settings"));
    EXPECT_FALSE(mm->GetMenu(1)->activeSelf());
    EXPECT_EQ(holder->GetComponent<GraphicsManager>()->MenuManager(), mm);
    EXPECT_EQ(&holder->scene(), &engine.scenes().persistentScene());
}

TEST_F(MenuManagerTest, AMisauthoredMenuEntryIsAContentError) {
    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    // In turn: no key, no value, a misspelt field name, a path that leads to no object, and a key
    // given as text.
    const std::vector<std::string> entries = {
        R"({"name": "no key", "value": "Home"})", R"({"key": 1})",
        R"({"key": 1, "vlaue": "Home"})",         R"({"key": 1, "value": "Nowhere"})",
        R"({"key": "one", "value": "Home"})",
    };
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        engine::Scene& s = engine.scenes().CreateScene("Broken");
        // The entry under test is the only element of the list, so the error has to name index 0,
        // which the check on listMenus/0 relies on.
        const std::string text = R"({"objects": [{"name": "Home"}, {"name": "Graphics", "components": [
            {"type": "MenuManager", "listMenus": [)" +
                                 entry + "]}]}]}";
        try {
            engine::LoadSceneText(s, text, "MenuScene.json", registry);
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("listMenus/0"), std::string::npos) << e.what();
        }
        // The failed scene is taken down before the next round creates another one with the same
        // name.
        engine.scenes().UnloadScene(s);
    }
}
