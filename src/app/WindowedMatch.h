#pragma once
// The pieces of a match in a window, shared by the quick match and the application: the
// driver that plays the application's part between frames (the go signal, the continues,
// the pause), the match sounds, the line of key help, and WindowedMatch, which puts them
// all on a loaded match scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/UI/MatchInPlayMainMenu.h"

namespace engine {
class GameObject;
class Input;
class Scene;
class SdlInputSource;
}  // namespace engine
class MatchManager;
class SoundManager;

// The go signal on a tap or a key (or after a second), with the walk-out cut-scene that
// the first kick-off waits for, continuing after half time and
// into extra time, pausing and resuming on the pause key, the gamepad's start button or
// the pause button. At the end of the match `onMatchOver` runs eight seconds after the
// result is shown.
class WindowedDriver {
public:
    WindowedDriver(MatchManager& match, MatchInPlayMainMenu& menu, engine::Input& input, bool watch,
                   std::function<void()> onMatchOver);
    ~WindowedDriver();
    WindowedDriver(const WindowedDriver&) = delete;
    WindowedDriver& operator=(const WindowedDriver&) = delete;

    // After each frame: what the player asked for in it, and what is due.
    void AfterFrame();

private:
    void ShowMessage(const std::string& text);
    void Later(double seconds, std::function<void()> action);

    struct Due {
        double at;
        std::function<void()> action;
    };
    MatchManager& match_;
    MatchInPlayMainMenu& menu_;
    engine::Input& input_;
    bool watch_;
    std::function<void()> onMatchOver_;
    bool waitingForGo_ = false;
    double waitStarted_ = 0.0;
    bool paused_ = false;
    bool pauseAsked_ = false;
    std::vector<Due> due_;
    std::vector<std::function<void()>> subscriptions_;
};

// What the player hears during the match: the crowd throughout, the whistle when play
// starts at each kick-off and when a half ends, a roar at the first kick-off (the kick-off
// state's own after a walk-out), the kicks and the goals. It plays through the sound manager of the loaded scenes (the application's,
// which lives for the whole run) or, when there is none, one of its own in the match scene
// set up from the authored sound settings.
class MatchSounds {
public:
    MatchSounds(engine::Scene& scene, MatchManager& match);
    ~MatchSounds();
    MatchSounds(const MatchSounds&) = delete;
    MatchSounds& operator=(const MatchSounds&) = delete;

private:
    void OnKickOffCalled();
    void Whistle();
    void Kick();

    SoundManager* sound_ = nullptr;
    bool whistledThisKickOff_ = false;
    bool roared_ = false;
    bool walkOut_ = false;  // the match scene plays the walk-out before the first kick-off
    std::int64_t lastKickFrame_ = -1;
    std::vector<std::function<void()>> subscriptions_;
};

// A line of key help in a corner, small enough not to get in the way.
void AddKeyHelp(engine::GameObject& canvas, const engine::SdlInputSource* sdl, bool watch);

// The in-match display, the driver and the sounds on the match's scene. Destroy it while
// the match still exists: it leaves the match's events as it found them.
class WindowedMatch {
public:
    WindowedMatch(MatchManager& match, engine::Input& input, const engine::SdlInputSource* sdl, bool watch,
                  bool isRadarOn, std::function<void()> onMatchOver);
    ~WindowedMatch();
    WindowedMatch(const WindowedMatch&) = delete;
    WindowedMatch& operator=(const WindowedMatch&) = delete;

    void AfterFrame() { driver_->AfterFrame(); }
    engine::GameObject& canvas() { return *canvas_; }

private:
    engine::GameObject* canvas_ = nullptr;
    MatchInPlayMainMenu menu_;
    std::unique_ptr<MatchInPlayHud> hud_;
    std::unique_ptr<WindowedDriver> driver_;
    std::unique_ptr<MatchSounds> sounds_;
};
