#include "WindowedRunner.h"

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
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/UI/MatchInPlayMainMenu.h"
#ifdef ELEVENS_HAVE_RENDER
#include "render/MatchRenderer.h"
#endif

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// Plays the application's part between frames: the go signal, the continues, the pause.
class WindowedDriver {
public:
    WindowedDriver(MatchManager& match, MatchInPlayMainMenu& menu, engine::Input& input, bool watch)
        : match_(match), menu_(menu), input_(input), watch_(watch) {
        match.OnEnterWaitForMatchOnInstruction.Add([this] {
            waitingForGo_ = true;
            waitStarted_ = engine::Time::unscaledTime();
            ShowMessage(watch_ ? "Kick off" : "Tap or press any key to kick off");
        });
        match.OnExitWaitForMatchOnInstruction.Add([this] { waitingForGo_ = false; });
        match.OnEnterHalfTimeState.Add([this](std::string text) {
            ShowMessage("Half time\n" + text);
            Later(3.0, [this] { match_.Instance_OnContinueToSecondHalf(); });
        });
        match.OnEnterNormalTimeIsOverState.Add([this](std::string text) {
            ShowMessage("Full time\n" + text + "\nExtra time next");
            Later(3.0, [this] { match_.Invoke_OnContinueToNormalTime(); });
        });
        match.OnEnterMatchOverState.Add([this](std::string text) {
            ShowMessage(text);
            Later(8.0, [] { engine::Engine::Current().Quit(); });
        });
        match.OnEnterMatchPausedState.Add([this](std::string text) {
            paused_ = true;
            ShowMessage("Paused\n" + text);
        });
        match.OnExitMatchPaused.Add([this] {
            paused_ = false;
            menu_.InfoMenu.Root->SetActive(false);
        });
        input.onPauseRequested.Add([this] { pauseAsked_ = true; });
        if (menu.MatchPlayMenu.BtnPauseMatch)
            menu.MatchPlayMenu.BtnPauseMatch->onClick.Add([this] { pauseAsked_ = true; });
    }

    // After each frame: what the player asked for in it, and what is due.
    void AfterFrame() {
        const double now = engine::Time::unscaledTime();
        if (waitingForGo_ && (input_.anyDown() || input_.touches() > 0 || now - waitStarted_ >= 1.0)) {
            waitingForGo_ = false;
            menu_.InfoMenu.Root->SetActive(false);
            match_.Instance_OnMessagedSwitchToMatchOn();
        }
        if (pauseAsked_) {
            pauseAsked_ = false;
            // The match honours a pause only while play runs; resuming goes the same way.
            if (paused_)
                match_.Instance_ExitMatchPaused();
            else
                match_.Instance_OnMatchPlayPaused();
        }
        for (std::size_t i = 0; i < due_.size();) {
            if (now >= due_[i].at) {
                auto action = std::move(due_[i].action);
                due_.erase(due_.begin() + static_cast<std::ptrdiff_t>(i));
                action();
            } else {
                ++i;
            }
        }
    }

private:
    void ShowMessage(const std::string& text) {
        menu_.InfoMenu.TxtInfo->SetText(text);
        menu_.InfoMenu.Root->SetActive(true);
    }
    void Later(double seconds, std::function<void()> action) {
        due_.push_back({engine::Time::unscaledTime() + seconds, std::move(action)});
    }

    struct Due {
        double at;
        std::function<void()> action;
    };
    MatchManager& match_;
    MatchInPlayMainMenu& menu_;
    engine::Input& input_;
    bool watch_;
    bool waitingForGo_ = false;
    double waitStarted_ = 0.0;
    bool paused_ = false;
    bool pauseAsked_ = false;
    std::vector<Due> due_;
};

// A line of key help in a corner, small enough not to get in the way.
void AddKeyHelp(engine::GameObject& canvas, const engine::SdlInputSource* sdl, bool watch) {
    using engine::InputButton;
    std::string help;
    if (watch) {
        help = "Watching  -  Esc/P pause  -  F11 fullscreen";
    } else {
        auto label = [&](InputButton b) { return sdl ? sdl->Label(b) : std::string("?"); };
        help = "Move: arrows / WASD / left stick\nPass/Press " + label(InputButton::ShortPassPress) +
               "   Long " + label(InputButton::LongPass) + "   Shoot " + label(InputButton::Shoot) +
               "   Sprint " + label(InputButton::Sprint) + "\nPause: Esc / P / Start   F11 fullscreen";
    }
    engine::GameObject& o = canvas.scene().CreateGameObject("KeyHelp", &canvas.transform());
    o.AddComponent<engine::RectTransform>().Place({0.0f, 0.0f}, {0.0f, 0.0f}, {12, 8}, {420, 80});
    engine::Text& t = o.AddComponent<engine::Text>();
    t.SetText(help);
    t.fontSize = 17.0f;
    t.wrap = false;
    t.outline = true;
    t.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
}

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
#endif

        // Timing of the drawing: a layer before everything and one after everything.
        clock_type::time_point drawStart{};
        double renderSeconds = 0.0;
        window.AddDrawLayer(-1000000, [&](engine::Window&) { drawStart = clock_type::now(); });
        window.AddDrawLayer(1000000, [&](engine::Window&) { renderSeconds += Seconds(clock_type::now() - drawStart); });

        engine::Scene* scene = engine.scenes().GetActiveScene();
        if (!scene) throw std::runtime_error("the match scene is not active");
        engine::GameObject& canvas = scene->CreateGameObject("GameOnCanvas");
        // During play the arrows, Space and Escape belong to the footballer and the pause.
        canvas.AddComponent<engine::Canvas>().navigable = false;
        MatchInPlayMainMenu menu = BuildMatchInPlayMainMenu(canvas);
        AddKeyHelp(canvas, hookup.sdl, options.watch);
        MatchInPlayHud hud(menu, match, true);
        WindowedDriver driver(match, menu, input, options.watch);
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
            driver.AfterFrame();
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
