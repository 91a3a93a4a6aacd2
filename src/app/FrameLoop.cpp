#include "FrameLoop.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Application.h"
#include "FramePolicy.h"
#include "FrameStats.h"
#include "AutoPlayer.h"
#include "MatchReporter.h"
#include "MatchShortcut.h"
#include "ScreenWalk.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputSdl.h"
#include "engine/services/AppServices.h"
#include "engine/platform/Window.h"
#include "engine/platform/InputScriptPlayer.h"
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

const char* Title(const WindowedOptions& options) {
    if (options.watch) return "Elevens - watch";
    if (options.quickMatch) return "Elevens - quick match";
    return "Elevens";
}

engine::WindowSettings WindowSettingsFor(const WindowedOptions& options) {
    engine::WindowSettings settings;
    settings.title = Title(options);
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    // A fast run must not wait for the display either.
    if (options.fast) settings.vsync = false;
    return settings;
}

std::optional<engine::InputScript> LoadScript(const WindowedOptions& options) {
    if (options.inputScriptPath.empty()) return std::nullopt;
    return engine::InputScript::Load(options.inputScriptPath);
}

}  // namespace

// Declared in the order they must be made; they go in the reverse order, the reporter and
// the 3D view before the application and the engine they look at.
struct FrameLoop::Parts {
    const WindowedOptions options;
    const bool screenshot;
    std::optional<engine::InputScript> script;
    engine::Engine engine;
    engine::Window* window = nullptr;
    ScreenWalk* walk = nullptr;
    MatchShortcut* shortcut = nullptr;
    std::optional<Application> app;
    // The events of the match in play, logged the way a headless run logs them (the file
    // holds the latest match). The reporter goes with its match, a restart included: the
    // next match load frees the footballers it looks at.
    std::unique_ptr<MatchReporter> reporter;
    int matchesLoaded = 0;
#ifdef ELEVENS_HAVE_RENDER
    std::optional<render::MatchRenderer> renderer;
    std::optional<render::PreviewCharacterRenderer> previews;
#endif
    // Every frame is the same length of game time as a headless run's, so the same seed
    // plays the same match; the policy says which are drawn and when each is due (vsync
    // does part of the pacing where the display has it).
    FramePolicy policy;
    bool drewLast = false;
    bool shotRequested = false;
    bool shotWritten = false;
    bool over = false;
    // --frame-stats: the window's own figures, printed when the run ends.
    std::optional<FrameStats> stats;
    std::optional<FrameStatsClock> statsClock;

    explicit Parts(const WindowedOptions& o)
        : options(o),
          screenshot(!o.screenshotPath.empty()),
          script(LoadScript(o)),
          policy(kFrameSeconds, screenshot, o.fast, SteadyNow()) {}

    void Assemble();
    void WireMatchLog();
    bool Step();
    std::optional<double> PictureDueAt() const;
};

void FrameLoop::Parts::Assemble() {
    engine::Random::InitState(options.seed);
    window = &engine.EmplaceModule<engine::Window>(WindowSettingsFor(options));
    // A run nobody watches plays on behind other windows, sound and all.
    if (screenshot || script || options.fast) window->SetReportsBackground(false);
    auto& input = engine.EmplaceModule<engine::Input>();
    engine::SdlInputHookup hookup = engine::InstallSdlInput(*window, input);
    // The stand-in's finger is one more source, after the keyboard and the touch controls.
    if (options.autoplayer) input.EmplaceSource<AutoPlayer>(options.seed);
    // The on-screen stick and buttons belong to a match in play; the match shows them.
    if (hookup.touch) hookup.touch->SetEnabled(false);
    auto& ui = engine.EmplaceModule<engine::UISystem>();
    ui.AttachTo(*window);
    if (script)
        engine.EmplaceModule<engine::InputScriptPlayer>(std::move(*script), ui,
                                                        engine::InputScriptPlayer::ToWindow(*window));
    if (!options.screen.empty())
        walk = &engine.EmplaceModule<ScreenWalk>(options.screen, ui, engine::InputScriptPlayer::ToWindow(*window));
    if (options.quickMatch || options.watch) {
        const MatchShortcutChoice choice{static_cast<const MatchChoiceRecord&>(options), options.watch};
        shortcut = &engine.EmplaceModule<MatchShortcut>(choice, ui, engine::InputScriptPlayer::ToWindow(*window));
    }
    app.emplace(engine);
    WireMatchLog();
    if (options.frameStats) statsClock.emplace(stats.emplace());
    window->clearColor[0] = 0.03f;
    window->clearColor[1] = 0.06f;
    window->clearColor[2] = 0.14f;
#ifdef ELEVENS_HAVE_RENDER
    renderer.emplace(*window);
    previews.emplace(*window);
#endif
}

void FrameLoop::Parts::WireMatchLog() {
    if (!options.eventsFile.empty()) {
        app->onMatchStarted.Add([this](MatchManager& match) {
            reporter.reset();
            reporter = std::make_unique<MatchReporter>(MatchReporterOptions{options.eventsFile, false, true}, match);
        });
        app->onMatchLeft.Add([this] { reporter.reset(); });
    }
    // One line a match, for a long session to be read by: how many matches this run has
    // loaded and the memory held as each begins.
    app->onMatchStarted.Add([this](MatchManager&) {
        char line[96];
        std::snprintf(line, sizeof line, "match %d loaded, resident memory %.1f MB", ++matchesLoaded,
                      engine::AppServices::ResidentMemoryMB());
        engine::Log::Info(line);
    });
}

// When the picture is due: from the start, from reaching the screen, or from the tap that
// started the match.
std::optional<double> FrameLoop::Parts::PictureDueAt() const {
    if (shortcut)
        return shortcut->started() ? std::optional(shortcut->startedAt() + options.screenshotAt) : std::nullopt;
    if (walk) return walk->reached() ? std::optional(walk->reachedAt() + options.screenshotAt) : std::nullopt;
    return options.screenshotAt;
}

bool FrameLoop::Parts::Step() {
    if (over || engine.quitRequested()) return !(over = true);
    const bool hurry = walk && walk->laterInMatch() && !walk->reached();
    window->drawing = policy.BeginFrame({SteadyNow(), hurry, PictureDueAt(), engine::Time::unscaledTime()});
    // A player's screen that shows nothing new is not drawn again (a menu at rest).
    window->restWhenUnchanged = policy.paced();
    if (statsClock) statsClock->FrameStarted();
    engine.StepFrame(kFrameSeconds);
    drewLast = window->drawing;
    app->AfterFrame();
    if (reporter) reporter->AfterFrame();
    if (reporter && !reporter->EventsError().empty()) throw std::runtime_error(reporter->EventsError());
    if (statsClock) statsClock->FrameStepped(window->lastDrawSeconds());
    const double now = engine::Time::unscaledTime();
    if (options.maxGameSeconds && now >= *options.maxGameSeconds) engine.Quit();
    const std::optional<double> dueAt = PictureDueAt();
    // A walk that cannot go on (a control missing from the layout) must not hang an
    // unattended screenshot run.
    if (screenshot && walk && !walk->reached() && now > WalkTimeout(*walk)) {
        engine::Log::Error("the walk to the screen '" + options.screen + "' is stuck at " +
                           ScreenWalk::CurrentStatePath());
        return !(over = true);
    }
    if (screenshot && !shotRequested && dueAt && now >= *dueAt) {
        shotRequested = true;
        window->drawing = true;
        window->RequestScreenshot(options.screenshotPath, [this](bool ok) {
            shotWritten = ok;
            engine.Quit();
        });
    }
    policy.EndFrame(SteadyNow());
    return !engine.quitRequested() || !(over = true);
}

FrameLoop::FrameLoop(const WindowedOptions& options) : parts_(std::make_unique<Parts>(options)) { parts_->Assemble(); }

FrameLoop::~FrameLoop() = default;

bool FrameLoop::RunOnce() { return parts_->Step(); }

bool FrameLoop::drewLastFrame() const { return parts_->drewLast; }

double FrameLoop::SecondsUntilNextFrame(double now) const { return parts_->policy.SecondsUntilNextFrame(now); }

int FrameLoop::ExitCode() const {
    const Parts& p = *parts_;
    if (p.screenshot && !p.shotWritten) {
        std::fprintf(stderr, "elevens: could not write the screenshot '%s'\n", p.options.screenshotPath.c_str());
        return 1;
    }
    if (p.walk && !p.walk->reached()) {
        std::fprintf(stderr, "elevens: the screen '%s' was not reached\n", p.options.screen.c_str());
        return 1;
    }
    return 0;
}

std::string FrameLoop::FinishFrameStats() { return parts_->statsClock ? parts_->statsClock->Finish() : std::string(); }

double FrameLoop::SteadyNow() { return Seconds(clock_type::now().time_since_epoch()); }
