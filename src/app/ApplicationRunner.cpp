// The whole game in a window: the start-up screen, the menus, and each match started from
// them (or by a match shortcut), with the 3D view and the widgets.
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "Application.h"
#include "MatchReporter.h"
#include "MatchShortcut.h"
#include "ScreenWalk.h"
#include "WindowedRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "AutoPlayer.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSdl.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Window.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UISystem.h"
#include "game/Managers/MatchLauncher.h"
#ifdef ELEVENS_HAVE_RENDER
#include "render/MatchRenderer.h"
#include "render/PreviewCharacterRenderer.h"
#endif

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// Game seconds a walk may take before an unattended screenshot run gives up: the menus
// take a few, a match's screens minutes of play. The level match that normal-time-over
// needs comes about once in seven matches, so that walk may play dozens of them (a few
// seconds each, undrawn).
double WalkTimeout(const ScreenWalk& walk) { return walk.laterInMatch() ? 12 * 3600.0 : 60.0; }

// The length of every frame in game time, as in a headless run.
constexpr float kFrameSeconds = 1.0f / kMatchFrameRate;

// While hurrying through a match the window still shows a frame now and then.
constexpr double kHurriedDrawInterval = 0.25;
// A screenshot run starts drawing this long before its picture, so that whatever the
// drawing keeps from frame to frame has settled.
constexpr double kWarmUpSeconds = 0.5;

void ListScreens(std::FILE* out) {
    for (const std::string& name : ScreenWalk::Names()) std::fprintf(out, " %s", name.c_str());
    std::fprintf(out, "\n");
}

const char* Title(const WindowedOptions& options) {
    if (options.watch) return "Elevens - watch";
    if (options.quickMatch) return "Elevens - quick match";
    return "Elevens";
}

}  // namespace

int RunApplication(const WindowedOptions& options) {
    if (options.quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    if (!options.screen.empty() && !ScreenWalk::StateOf(options.screen)) {
        std::fprintf(stderr, "elevens: no screen named '%s'; the screens are:", options.screen.c_str());
        ListScreens(stderr);
        return 2;
    }
    const bool screenshot = !options.screenshotPath.empty();
    try {
        std::optional<engine::InputScript> script;
        if (!options.inputScriptPath.empty()) script = engine::InputScript::Load(options.inputScriptPath);
        engine::Engine engine;
        engine::Random::InitState(options.seed);
        engine::WindowSettings settings;
        settings.title = Title(options);
        settings.width = options.windowWidth;
        settings.height = options.windowHeight;
        // A fast run must not wait for the display either.
        if (options.fast) settings.vsync = false;
        auto& window = engine.EmplaceModule<engine::Window>(settings);
        // A run nobody watches plays on behind other windows, sound and all.
        if (screenshot || script || options.fast) window.SetReportsBackground(false);
        auto& input = engine.EmplaceModule<engine::Input>();
        engine::SdlInputHookup hookup = engine::InstallSdlInput(window, input);
        // The stand-in's finger is one more source, after the keyboard and the touch controls.
        if (options.autoplayer) input.EmplaceSource<AutoPlayer>(options.seed);
        // The on-screen stick and buttons belong to a match in play; the match shows them.
        if (hookup.touch) hookup.touch->SetEnabled(false);
        auto& ui = engine.EmplaceModule<engine::UISystem>();
        ui.AttachTo(window);
        if (script)
            engine.EmplaceModule<engine::InputScriptPlayer>(std::move(*script), ui,
                                                            engine::InputScriptPlayer::ToWindow(window));
        ScreenWalk* walk = nullptr;
        if (!options.screen.empty())
            walk = &engine.EmplaceModule<ScreenWalk>(options.screen, ui, engine::InputScriptPlayer::ToWindow(window));
        MatchShortcut* shortcut = nullptr;
        if (options.quickMatch || options.watch) {
            MatchShortcutChoice choice{options.home, options.away, options.homeKit, options.awayKit,
                                       options.halfLength, options.difficulty, options.watch};
            shortcut = &engine.EmplaceModule<MatchShortcut>(choice, ui, engine::InputScriptPlayer::ToWindow(window));
        }

        Application app(engine);
        // The events of the match in play, logged the way a headless run logs them (the file
        // holds the latest match). The reporter goes with its match, a restart included:
        // the next match load frees the footballers it looks at.
        std::unique_ptr<MatchReporter> reporter;
        if (!options.eventsFile.empty()) {
            app.onMatchStarted.Add([&](MatchManager& match) {
                reporter.reset();
                reporter = std::make_unique<MatchReporter>(MatchReporterOptions{options.eventsFile, false, true}, match);
            });
            app.onMatchLeft.Add([&] { reporter.reset(); });
        }
        // One line a match, for a long session to be read by: how many matches this run
        // has loaded and the memory held as each begins.
        int matchesLoaded = 0;
        app.onMatchStarted.Add([&](MatchManager&) {
            char line[96];
            std::snprintf(line, sizeof line, "match %d loaded, resident memory %.1f MB", ++matchesLoaded,
                          engine::AppServices::ResidentMemoryMB());
            engine::Log::Info(line);
        });
        window.clearColor[0] = 0.03f;
        window.clearColor[1] = 0.06f;
        window.clearColor[2] = 0.14f;
#ifdef ELEVENS_HAVE_RENDER
        render::MatchRenderer renderer(window);
        render::PreviewCharacterRenderer previews(window);
#endif

        bool shotRequested = false;
        bool shotWritten = false;
        // Every frame is the same length of game time as a headless run's, so the same seed
        // plays the same match. A player's game is paced to the wall clock (vsync does part
        // of it where the display has it); a walk late into a match and a screenshot run,
        // whose picture must not depend on the machine, go as fast as frames can be stepped,
        // and so does a fast run, which draws every one of them.
        engine::FramePacer pacer(kFrameSeconds);
        auto lastDrawn = clock_type::now();
        while (!engine.quitRequested()) {
            auto start = clock_type::now();
            const bool hurry = walk && walk->laterInMatch() && !walk->reached();
            const bool paced = !screenshot && !hurry && !options.fast;
            if (!paced) pacer.Restart(Seconds(start.time_since_epoch()));
            // When the picture is due: from the start, from reaching the screen, or from the
            // tap that started the match.
            std::optional<double> dueAt = options.screenshotAt;
            if (walk) dueAt = walk->reached() ? std::optional(walk->reachedAt() + options.screenshotAt) : std::nullopt;
            if (shortcut) dueAt = shortcut->started() ? std::optional(shortcut->startedAt() + options.screenshotAt) : std::nullopt;
            // An unattended screenshot run draws only the last moments before its picture.
            const double now0 = engine::Time::unscaledTime();
            if (options.fast)
                window.drawing = true;
            else if (screenshot)
                window.drawing = dueAt && now0 >= *dueAt - kWarmUpSeconds;
            else if (hurry)
                window.drawing = Seconds(start - lastDrawn) >= kHurriedDrawInterval;
            else
                window.drawing = pacer.drawNext();
            if (window.drawing) lastDrawn = start;
            engine.StepFrame(kFrameSeconds);
            app.AfterFrame();
            if (reporter) reporter->AfterFrame();
            if (reporter && !reporter->EventsError().empty()) throw std::runtime_error(reporter->EventsError());
            const double now = engine::Time::unscaledTime();
            const bool due = dueAt && now >= *dueAt;
            // A walk that cannot go on (a control missing from the layout) must not hang an
            // unattended screenshot run.
            if (screenshot && walk && !walk->reached() && now > WalkTimeout(*walk)) {
                engine::Log::Error("the walk to the screen '" + options.screen + "' is stuck at " +
                                   ScreenWalk::CurrentStatePath());
                break;
            }
            if (screenshot && !shotRequested && due) {
                shotRequested = true;
                window.drawing = true;
                window.RequestScreenshot(options.screenshotPath, [&](bool ok) {
                    shotWritten = ok;
                    engine.Quit();
                });
            }
            if (paced) {
                const double wait = pacer.AfterFrame(Seconds(clock_type::now().time_since_epoch()));
                if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            }
        }
        if (screenshot && !shotWritten) {
            std::fprintf(stderr, "elevens: could not write the screenshot '%s'\n", options.screenshotPath.c_str());
            return 1;
        }
        if (walk && !walk->reached()) {
            std::fprintf(stderr, "elevens: the screen '%s' was not reached\n", options.screen.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens: %s\n", e.what());
        return 1;
    }
}
