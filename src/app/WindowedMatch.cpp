/*
 * Puts a match on screen and keeps it moving: a canvas with menu, HUD and key help, a driver that
 * answers the match whenever it waits, and a set of sounds tied to its events. The match reports
 * through events; the driver's listeners show messages and note what is wanted, and AfterFrame,
 * called after each frame, sends the orders back. Driver and sounds keep a list of unsubscribe
 * calls that their destructors run, so they must be gone before the match is.
 */
#include "WindowedMatch.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSdl.h"
#include "engine/platform/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/SettingsLoader.h"
#include "game/Data/SoundTableLoader.h"
#include "game/Entities/Ball.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundIds.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/MyGameManager.h"

// ---------------------------------------------------------------- the driver

WindowedDriver::WindowedDriver(MatchManager& match, MatchInPlayMainMenu& menu, engine::Input& input, bool watch,
                               std::function<void()> onMatchOver)
    : match_(match), menu_(menu), input_(input), watch_(watch), onMatchOver_(std::move(onMatchOver)) {
    // The capture t = ...Add(...) subscribes right here; the lambda that is stored is the matching
    // Remove, run by the destructor. The entries after it follow the same pattern.
    subscriptions_.push_back([&match, t = match.OnEnterWaitForMatchOnInstruction.Add([this] {
                                  waitingForGo_ = true;
                                  waitStarted_ = engine::Time::unscaledTime();
                                  ShowMessage(watch_ ? "Kick off" : "Tap or press any key to kick off");
                              })] { match.OnEnterWaitForMatchOnInstruction.Remove(t); });
    subscriptions_.push_back([&match, t = match.OnExitWaitForMatchOnInstruction.Add([this] { waitingForGo_ = false; })] {
        match.OnExitWaitForMatchOnInstruction.Remove(t);
    });
    subscriptions_.push_back([&match, t = match.OnEnterHalfTimeState.Add([this](std::string text) {
                                  ShowMessage("Half time\n" + text);
                                  // Run by AfterFrame about three seconds on, so the message stays
                                  // up for a while and needs no click.
                                  Later(3.0, [this] { match_.Instance_OnContinueToSecondHalf(); });
                              })] { match.OnEnterHalfTimeState.Remove(t); });
    subscriptions_.push_back([&match, t = match.OnEnterNormalTimeIsOverState.Add([this](std::string text) {
                                  ShowMessage("Full time\n" + text + "\nExtra time next");
                                  Later(3.0, [this] { match_.Invoke_OnContinueToNormalTime(); });
                              })] { match.OnEnterNormalTimeIsOverState.Remove(t); });
    subscriptions_.push_back([&match, t = match.OnEnterMatchOverState.Add([this](std::string text) {
                                  ShowMessage(text);
                                  Later(8.0, [this] {
                                      if (onMatchOver_) onMatchOver_();
                                  });
                              })] { match.OnEnterMatchOverState.Remove(t); });
    subscriptions_.push_back([&match, t = match.OnEnterMatchPausedState.Add([this](std::string text) {
                                  paused_ = true;
                                  ShowMessage("Paused\n" + text);
                              })] { match.OnEnterMatchPausedState.Remove(t); });
    subscriptions_.push_back([&match, t = match.OnExitMatchPaused.Add([this] {
                                  paused_ = false;
                                  menu_.InfoMenu.Root->SetActive(false);
                              })] { match.OnExitMatchPaused.Remove(t); });
    // Key and button only set a flag; AfterFrame acts on it, so several requests in one frame make
    // one switch.
    subscriptions_.push_back([&input, t = input.onPauseRequested.Add([this] { pauseAsked_ = true; })] {
        input.onPauseRequested.Remove(t);
    });
    if (engine::Button* pause = menu.MatchPlayMenu.BtnPauseMatch)
        pause->onClick.Add([this] { pauseAsked_ = true; });
}

WindowedDriver::~WindowedDriver() {
    for (auto& unsubscribe : subscriptions_) unsubscribe();
}

// The one place from which the driver gives the match its orders, so none is sent from inside one
// of the match's own events.
void WindowedDriver::AfterFrame() {
    const double now = engine::Time::unscaledTime();
    // Any key or touch starts it, and so does a second of waiting, watched or not: a wait begun at
    // 12.0 ends at 13.0 by itself.
    if (waitingForGo_ && (input_.anyDown() || input_.touches() > 0 || now - waitStarted_ >= 1.0)) {
        waitingForGo_ = false;
        menu_.InfoMenu.Root->SetActive(false);
        match_.Instance_OnMessagedSwitchToMatchOn();
        // The tap that starts the match starts the walk-out too; the kick-off waits for it.
        MyGameManager::StartWalkOut();
    }
    if (pauseAsked_) {
        // paused_ follows the match's own events, not the request, so a pause the match turns down
        // leaves it false and the next press asks for a pause again.
        pauseAsked_ = false;
        // The match honours a pause only while play runs; resuming goes the same way.
        if (paused_)
            match_.Instance_ExitMatchPaused();
        else
            match_.Instance_OnMatchPlayPaused();
    }
    // Goes by index because an action may call Later and make due_ grow. The entry is moved out
    // and erased before it runs, and i stays put, since the next entry has slid into its place.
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

void WindowedDriver::ShowMessage(const std::string& text) {
    menu_.InfoMenu.TxtInfo->SetText(text);
    menu_.InfoMenu.Root->SetActive(true);
}

// Uses the clock AfterFrame reads, so the action runs after the first frame at or past that time:
// 3.0 asked for at 100.0 is due at 103.0.
void WindowedDriver::Later(double seconds, std::function<void()> action) {
    due_.push_back({engine::Time::unscaledTime() + seconds, std::move(action)});
}

// ---------------------------------------------------------------- the sounds

// The whistle follows each kick-off call, once per kick-off (an unanswered call is
// repeated, the whistle is not). After a walk-out the kick-off state itself hands over from
// the walk-out theme to the whistle and the crowd's roar at the first kick-off, so that one
// is left to it.
MatchSounds::MatchSounds(engine::Scene& scene, MatchManager& match) {
    // Whether a walk-out comes before the first kick-off; if so, OnKickOffCalled stays silent at
    // that one.
    walkOut_ = MyGameManager::Instance() != nullptr;
    sound_ = SoundManager::Instance();
    // A manager already there is used with its own settings. Otherwise one is made in the match's
    // scene, with its switch and volumes from the default settings.
    if (!sound_) {
        auto table = LoadSoundTable(engine::AssetPath("data/sounds.json"));
        sound_ = &scene.CreateGameObject("SoundManager").AddComponent<SoundManager>(std::move(table));
        const SoundSettingsDto saved =
            LoadDefaultSettings(engine::AssetPath("data/default-settings.json")).SoundSettings();
        sound_->Init(saved.IsSoundOn(), saved.MusicVolume(), saved.SfxVolume());
    }
    sound_->PlayAudioClip(sound_ids::MatchAmbience);

    // Holds the event by reference, so the match and the ball must outlive this object.
    auto keep = [this](auto& event, engine::EventToken token) {
        subscriptions_.push_back([&event, token] { event.Remove(token); });
    };
    keep(match.OnBroadcastTakeKickOff, match.OnBroadcastTakeKickOff.Add([this] { OnKickOffCalled(); }));
    // Entering this state allows the next kick-off its whistle; calls repeated before then stay
    // silent.
    keep(match.OnEnterExhaustHalfState, match.OnEnterExhaustHalfState.Add([this] { whistledThisKickOff_ = false; }));
    keep(match.OnGoalScored, match.OnGoalScored.Add([this](std::string) { sound_->PlayAudioClip(sound_ids::GoalCheer); }));
    keep(match.OnEnterHalfTimeState, match.OnEnterHalfTimeState.Add([this](std::string) { Whistle(); }));
    keep(match.OnEnterNormalTimeIsOverState, match.OnEnterNormalTimeIsOverState.Add([this](std::string) { Whistle(); }));
    keep(match.OnEnterMatchOverState, match.OnEnterMatchOverState.Add([this](std::string) { Whistle(); }));
    // Without a ball there are no kick sounds; the rest works the same.
    if (Ball* ball = Ball::Instance()) {
        keep(ball->OnBallLaunched, ball->OnBallLaunched.Add([this](float, float, engine::Vec3, engine::Vec3) { Kick(); }));
        keep(ball->OnBallShot, ball->OnBallShot.Add([this](const Shot&) { Kick(); }));
    }
}

MatchSounds::~MatchSounds() {
    for (auto& unsubscribe : subscriptions_) unsubscribe();
    // The stored pointer may be stale by now, so it is only compared with the current manager; a
    // missing or replaced one is left alone.
    if (SoundManager* sound = SoundManager::Instance(); sound && sound == sound_)
        sound->StopAudioClip(sound_ids::MatchAmbience);
}

// With a walk-out, the first call sets both flags and plays nothing. Without one it plays the
// whistle and the roar. Once whistledThisKickOff_ is cleared, the next call plays the whistle
// alone, because roared_ stays set.
void MatchSounds::OnKickOffCalled() {
    if (whistledThisKickOff_) return;
    whistledThisKickOff_ = true;
    const bool first = !roared_;
    roared_ = true;
    if (first && walkOut_) return;
    Whistle();
    if (first) sound_->PlayAudioClip(sound_ids::KickOffCrowd);
}

void MatchSounds::Whistle() { sound_->PlayAudioClip(sound_ids::KickOffWhistle); }

// A shot both launches the ball and reports the shot in the same frame: one kick.
void MatchSounds::Kick() {
    // Two events with one frame number give one sound; a kick in the next frame plays again.
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == lastKickFrame_) return;
    lastKickFrame_ = frame;
    sound_->PlayAudioClip(sound_ids::BallKick);
}

// ---------------------------------------------------------------- key help

void AddKeyHelp(engine::GameObject& canvas, const engine::SdlInputSource* sdl, bool watch) {
    using engine::InputButton;
    std::string help;
    if (watch) {
        help = "Watching  -  Esc/P pause  -  F11 fullscreen";
    } else {
        // Button names come from the input source; without one each shows as a question mark.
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

// ---------------------------------------------------------------- the whole

WindowedMatch::WindowedMatch(MatchManager& match, engine::Input& input, const engine::SdlInputSource* sdl,
                             bool watch, bool isRadarOn, std::function<void()> onMatchOver) {
    engine::Scene& scene = match.gameObject().scene();
    canvas_ = &scene.CreateGameObject("GameOnCanvas");
    // During play the arrows, Space and Escape belong to the footballer and the pause.
    canvas_->AddComponent<engine::Canvas>().navigable = false;
    // Built first, as the HUD and the driver both take the menu.
    menu_ = BuildMatchInPlayMainMenu(*canvas_);
    AddKeyHelp(*canvas_, sdl, watch);
    hud_ = std::make_unique<MatchInPlayHud>(menu_, match, isRadarOn);
    driver_ = std::make_unique<WindowedDriver>(match, menu_, input, watch, std::move(onMatchOver));
    sounds_ = std::make_unique<MatchSounds>(scene, match);
}

WindowedMatch::~WindowedMatch() {
    // The listeners go before the canvas, because the driver's write to widgets under it. The
    // canvas is destroyed last, unless that has happened already.
    sounds_.reset();
    driver_.reset();
    hud_.reset();
    if (canvas_ && !canvas_->IsDestroyed()) engine::Destroy(*canvas_);
}
