#include "WindowedRunner.h"

#include "WindowedMatch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSdl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidgets.h"
#include "engine/platform/Window.h"
#include "engine/platform/Assets.h"
#include "game/Data/SettingsLoader.h"
#include "game/Data/SoundTableLoader.h"
#include "game/Entities/Ball.h"
#include "game/Managers/SoundIds.h"
#include "game/Managers/SoundManager.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/UI/MatchInPlayMainMenu.h"
#ifdef ELEVENS_HAVE_RENDER
#include "render/MatchRenderer.h"
#include "render/PreviewCharacterRenderer.h"
#endif

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int RunWindowedMatch(const WindowedOptions& options) {
    if (options.quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const bool screenshot = !options.screenshotPath.empty();
    try {
        // A faulty script is reported before any window opens.
        std::optional<engine::InputScript> script;
        if (!options.inputScriptPath.empty()) script = engine::InputScript::Load(options.inputScriptPath);
        engine::Engine engine;
        engine::Random::InitState(options.seed);
        engine::WindowSettings settings;
        settings.title = options.watch ? "Elevens - watch" : "Elevens - quick match";
        auto& window = engine.EmplaceModule<engine::Window>(settings);
        auto& input = engine.EmplaceModule<engine::Input>();
        engine::SdlInputHookup hookup = engine::InstallSdlInput(window, input);
        if (options.watch && hookup.touch) hookup.touch->SetEnabled(false);
        auto& ui = engine.EmplaceModule<engine::UISystem>();
        ui.AttachTo(window);

        MatchLauncher launcher(engine);
        MatchChoice choice;
        choice.homeShortName = options.home;
        choice.awayShortName = options.away;
        choice.homeKit = options.homeKit;
        choice.awayKit = options.awayKit;
        choice.halfLength = options.halfLength;
        choice.difficulty = options.difficulty;
        choice.homeUserControlled = !options.watch;
        MatchManager& match = launcher.StartMatch(choice);

        // Until the 3D view exists the pitch is a green backdrop behind the display.
        window.clearColor[0] = 0.16f;
        window.clearColor[1] = 0.45f;
        window.clearColor[2] = 0.18f;
#ifdef ELEVENS_HAVE_RENDER
        render::MatchRenderer renderer(window);
        // The menus' preview character sprites (drawn only while a character panel is shown).
        render::PreviewCharacterRenderer previews(window);
#endif

        // Timing of the drawing: a layer before everything and one after everything.
        clock_type::time_point drawStart{};
        double renderSeconds = 0.0;
        window.AddDrawLayer(-1000000, [&](engine::Window&) { drawStart = clock_type::now(); });
        window.AddDrawLayer(1000000, [&](engine::Window&) { renderSeconds += Seconds(clock_type::now() - drawStart); });

        engine::Scene* scene = engine.scenes().GetActiveScene();
        if (!scene) throw std::runtime_error("the match scene is not active");
        WindowedMatch windowed(match, input, hookup.sdl, options.watch, true, [] { engine::Engine::Current().Quit(); });
        if (script)
            engine.EmplaceModule<engine::InputScriptPlayer>(std::move(*script), ui,
                                                            engine::InputScriptPlayer::ToWindow(window));

        bool shotRequested = false;
        bool shotWritten = false;
        std::int64_t frames = 0;
        double frameSeconds = 0.0;
        auto last = clock_type::now();
        while (!engine.quitRequested()) {
            auto start = clock_type::now();
            // A screenshot run steps fixed frames so that the picture is reproducible.
            float dt = screenshot ? 1.0f / 60.0f : static_cast<float>(Seconds(start - last));
            last = start;
            engine.StepFrame(dt);
            windowed.AfterFrame();
            frameSeconds += Seconds(clock_type::now() - start);
            ++frames;
            // By the clock input scripts play by, which runs on while the game is paused: a
            // script that pauses the match must not put the picture off for ever.
            if (screenshot && !shotRequested && engine::Time::unscaledTime() >= options.screenshotAt) {
                shotRequested = true;
                window.RequestScreenshot(options.screenshotPath, [&](bool ok) {
                    shotWritten = ok;
                    engine.Quit();
                });
            }
        }
        if (frames > 0) {
            double frameMs = frameSeconds * 1000.0 / static_cast<double>(frames);
            double renderMs = renderSeconds * 1000.0 / static_cast<double>(frames);
            std::fprintf(stderr, "elevens: %lld frames at %dx%d, %.2f ms a frame (simulation %.2f ms, drawing %.2f ms), %.0f fps\n",
                         static_cast<long long>(frames), window.width(), window.height(), frameMs,
                         frameMs - renderMs, renderMs, frameMs > 0.0 ? 1000.0 / frameMs : 0.0);
        }
        if (screenshot && !shotWritten) {
            std::fprintf(stderr, "elevens: could not write the screenshot '%s'\n", options.screenshotPath.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens: %s\n", e.what());
        return 1;
    }
}
