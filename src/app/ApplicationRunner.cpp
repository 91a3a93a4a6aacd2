// The whole game in a window: the start-up screen, the menus, and each match started from
// them, played with the in-match display, the driver and the sounds of the quick match.
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Application.h"
#include "ScreenWalk.h"
#include "WindowedMatch.h"
#include "WindowedRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSdl.h"
#include "engine/platform/Window.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UISystem.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#ifdef ELEVENS_HAVE_RENDER
#include "render/MatchRenderer.h"
#include "render/PreviewCharacterRenderer.h"
#endif

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// The match started from the menus, until the machine leaves the match state. At the end of
// the match the player is taken back to the home screen.
class MatchInWindow {
public:
    MatchInWindow(Application& app, engine::Input& input, engine::SdlInputHookup hookup)
        : input_(input), hookup_(hookup) {
        SetTouchControls(false);
        app.onMatchStarted.Add([this](MatchManager& match) { Start(match); });
        app.onMatchLeft.Add([this] {
            match_.reset();
            SetTouchControls(false);
        });
    }

    void AfterFrame() {
        if (match_) match_->AfterFrame();
    }

private:
    void Start(MatchManager& match) {
        GameManager* controller = Application::Controller();
        const bool radar = controller && controller->MatchDayMatchSettings ? controller->MatchDayMatchSettings->IsRadarOn()
                                                                             : true;
        match_.reset();
        match_ = std::make_unique<WindowedMatch>(match, input_, hookup_.sdl, false, radar, [] {
            if (GameManager* c = Application::Controller(); c && c->Fsm)
                c->Fsm->ChangeState<game_manager::HomeMainState>();
        });
        // The match scene's own controls object shows them once its walk-out has ended.
        if (!MyGameManager::Instance()) SetTouchControls(true);
    }

    // The on-screen stick and buttons belong to the match; in the menus a press is for the
    // widgets alone.
    void SetTouchControls(bool on) {
        if (hookup_.touch) hookup_.touch->SetEnabled(on);
    }

    engine::Input& input_;
    engine::SdlInputHookup hookup_;
    std::unique_ptr<WindowedMatch> match_;
};

// Game seconds: the start-up screen takes at most four, each step a few frames.
constexpr double kWalkTimeout = 30.0;

void ListScreens(std::FILE* out) {
    for (const std::string& name : ScreenWalk::Names()) std::fprintf(out, " %s", name.c_str());
    std::fprintf(out, "\n");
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
        settings.title = "Elevens";
        auto& window = engine.EmplaceModule<engine::Window>(settings);
        auto& input = engine.EmplaceModule<engine::Input>();
        engine::SdlInputHookup hookup = engine::InstallSdlInput(window, input);
        auto& ui = engine.EmplaceModule<engine::UISystem>();
        ui.AttachTo(window);
        if (script)
            engine.EmplaceModule<engine::InputScriptPlayer>(std::move(*script), ui,
                                                            engine::InputScriptPlayer::ToWindow(window));
        ScreenWalk* walk = nullptr;
        if (!options.screen.empty())
            walk = &engine.EmplaceModule<ScreenWalk>(options.screen, ui, engine::InputScriptPlayer::ToWindow(window));

        Application app(engine);
        MatchInWindow matches(app, input, hookup);
        window.clearColor[0] = 0.03f;
        window.clearColor[1] = 0.06f;
        window.clearColor[2] = 0.14f;
#ifdef ELEVENS_HAVE_RENDER
        render::MatchRenderer renderer(window);
        render::PreviewCharacterRenderer previews(window);
#endif

        bool shotRequested = false;
        bool shotWritten = false;
        auto last = clock_type::now();
        while (!engine.quitRequested()) {
            auto start = clock_type::now();
            // A screenshot run steps fixed frames so that the picture is reproducible.
            const float dt = screenshot ? 1.0f / 60.0f : static_cast<float>(Seconds(start - last));
            last = start;
            engine.StepFrame(dt);
            app.AfterFrame();
            matches.AfterFrame();
            const bool due = walk ? walk->reached() && engine::Time::unscaledTime() >= walk->reachedAt() + options.screenshotAt
                                  : engine::Time::unscaledTime() >= options.screenshotAt;
            // A walk that cannot go on (a control missing from the layout) must not hang an
            // unattended screenshot run.
            if (screenshot && walk && !walk->reached() && engine::Time::unscaledTime() > kWalkTimeout) {
                engine::Log::Error("the walk to the screen '" + options.screen + "' is stuck at " +
                                   ScreenWalk::CurrentStatePath());
                break;
            }
            if (screenshot && !shotRequested && due) {
                shotRequested = true;
                window.RequestScreenshot(options.screenshotPath, [&](bool ok) {
                    shotWritten = ok;
                    engine.Quit();
                });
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
