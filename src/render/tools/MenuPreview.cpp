// Draws screens of the menu scene to PNGs, for looking at the layouts without the
// application (run with SDL_VIDEODRIVER=offscreen, or it is set when there is no display):
//
//   elevens_menu_preview --menu HomeMainMenu --out /tmp/home.png
//   elevens_menu_preview --screen team-management --picks 2 --size 800x360 --out tm.png
//   elevens_menu_preview --all /tmp/menus --size 1280x720
//
// --menu takes a menu record's name (HomeMainMenu, PreMatchTeamManagementSubMenu, ...) or
// a screen name; "start" is the start-up scene's loading bar. The screens are filled with
// the authored teams the way the application's states fill them (the first team for the
// player, the second for the computer) and the preview characters are drawn by the
// renderer; nothing of the application's flow runs.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/Assets.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UISystem.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Scene/GameComponents.h"
#include "game/UI/Samples/MenuScreenSamples.h"
#include "render/PreviewCharacterRenderer.h"

namespace {

struct Options {
    std::string screen = "home";
    std::string out = "menu.png";
    std::string allInto;  // every screen, into this folder
    int width = 1280, height = 720;
    SampleScreenOptions sample;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: elevens_menu_preview [--menu NAME | --screen NAME | --all DIR] [--out FILE]\n"
                 "                            [--size WxH] [--picks N]\n"
                 "screens: start");
    for (const std::string& n : SampleScreenNames()) std::fprintf(stderr, " %s", n.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

bool Capture(engine::Window& window, const std::string& file) {
    bool written = false;
    window.RequestScreenshot(file, [&](bool ok) { written = ok; });
    window.DrawFrame();
    std::printf("%s: %s\n", file.c_str(), written ? "written" : "NOT written");
    return written;
}

// The start-up scene with its bar part-way.
int DrawStart(engine::Engine& engine, engine::Window& window, const std::string& file) {
    engine::RegisterSceneFile(engine.scenes(), "StartScene", engine::AssetPath("scenes/StartScene.json"));
    engine.scenes().LoadScene("StartScene");
    if (engine::GameObject* filler = engine.scenes().Find("StartCanvas/Loading/Bar/filler"))
        filler->GetComponent<engine::Image>()->SetFillAmount(0.62f);
    if (engine::GameObject* counter = engine.scenes().Find("StartCanvas/Loading/Counter"))
        counter->GetComponent<engine::Text>()->SetText("62%");
    engine.StepFrame(1.0f / 60.0f);
    return Capture(window, file) ? 0 : 1;
}

int DrawMenus(engine::Engine& engine, engine::Window& window, const Options& o) {
    engine::RegisterSceneFile(engine.scenes(), "MenuScene", engine::AssetPath("scenes/MenuScene.json"));
    engine.scenes().LoadScene("MenuScene");
    engine::Scene& scene = *engine.scenes().GetActiveScene();
    // The screens are composed here by hand: the application's machine, which would show
    // its own first screen, stays asleep.
    if (engine::GameObject* application = engine.scenes().Find("Application")) application->SetActive(false);
    // Until the application's managers join the scene, the content comes from here.
    if (!DataManager::Instance())
        scene.CreateGameObject("DataManager").AddComponent<DataManager>().LoadAuthoredContent();
    if (!FormationManager::Instance())
        scene.CreateGameObject("FormationManager").AddComponent<FormationManager>().LoadTemplates();
    render::PreviewCharacterRenderer previews(window);

    std::vector<std::pair<std::string, std::string>> jobs;
    if (!o.allInto.empty()) {
        std::filesystem::create_directories(o.allInto);
        for (const std::string& n : SampleScreenNames()) jobs.emplace_back(n, o.allInto + "/" + n + ".png");
        jobs.emplace_back("team-management", o.allInto + "/team-management-picked.png");
    } else {
        jobs.emplace_back(o.screen, o.out);
    }
    bool ok = true;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SampleScreenOptions sample = o.sample;
        if (!o.allInto.empty() && i + 1 == jobs.size()) sample.picks = 2;
        if (!ShowSampleScreen(jobs[i].first, sample)) return Usage();
        // Let the preview characters settle into their idle for a moment.
        const double until = engine::Time::time() + 1.2;
        while (engine::Time::time() < until) engine.StepFrame(1.0f / 60.0f);
        ok = Capture(window, jobs[i].second) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if ((a == "--screen" || a == "--menu") && v)
            o.screen = argv[++i];
        else if (a == "--out" && v)
            o.out = argv[++i];
        else if (a == "--all" && v)
            o.allInto = argv[++i];
        else if (a == "--picks" && v)
            o.sample.picks = std::atoi(argv[++i]);
        else if (a == "--size" && v) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return Usage();
        } else
            return Usage();
    }
    if (o.screen != "start" && o.allInto.empty() && SampleScreenFor(o.screen).empty()) return Usage();
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The menu scene's sound manager opens the audio device; pictures need no sound.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        engine::Engine engine;
        engine::WindowSettings ws;
        ws.width = o.width;
        ws.height = o.height;
        ws.hidden = true;
        ws.vsync = false;
        auto& window = engine.EmplaceModule<engine::Window>(ws);
        auto& ui = engine.EmplaceModule<engine::UISystem>();
        ui.AttachTo(window);
        RegisterGameComponents();
        RegisterAnimationRelays();
        return o.screen == "start" && o.allInto.empty() ? DrawStart(engine, window, o.out)
                                                        : DrawMenus(engine, window, o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens_menu_preview: %s\n", e.what());
        return 1;
    }
}
