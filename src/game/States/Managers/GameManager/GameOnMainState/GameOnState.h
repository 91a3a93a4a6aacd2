#pragma once
// What the states inside the match share: the match's menus, the match controller handed
// over in this entry, the shell's touch controls, and the way to the game-on machine.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Subscriptions.h"
#include "game/States/Managers/GameManager/GameManagerState.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/UI/Widgets/MatchStatisticsWidget.h"

class MatchManager;
namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace game_manager::game_on {

// The match screens' menu record; nullptr (after a log line) when the scene has none.
inline ::GameOnMainMenu* Menu() { return FindMenu<::GameOnMainMenu>(); }

// The on-screen stick and buttons over the match: shown while nothing covers it. Both the
// cut-scene's object for them (when the match scene has one) and the input layer's
// controls follow; the input layer's stay off in a match nobody steers.
void ShowTouchControls(bool shown);

// The match's figures so far in the place a menu leaves for them, the away side on the
// left as in the score lines: the widget is made there on first use and filled on every
// call; nothing while no count is kept.
void ShowMatchStatistics(engine::GameObject* place, std::optional<MatchStatisticsWidget>& widget,
                         const MatchManager* match);

// Whether the match is playing a half right now (its display shows the pause button).
bool IsPlayRunning(const MatchManager& match);

// The pause key (Escape, P, the pad's Start) for the state that listens: it counts once
// the state has had a frame of its own (Arm, from its Execute), so that the key press
// that brought the screen up (Escape on a back button, say) does not act on it again.
class PauseKey {
public:
    void Listen(std::function<void()> onPressed);
    void Arm() { armed_ = true; }
    void Stop();
    ~PauseKey() { Stop(); }

private:
    std::function<void()> onPressed_;
    // The input that was current when listening began; one replaced since is let go of
    // only if it still exists.
    engine::Subscriptions listening_;
    bool armed_ = false;
};

template <class Base>
class GameOnStateT : public GameManagerStateT<Base> {
public:
    GameOnMainState* GameOn() const { return this->TopMachine()->template GetState<GameOnMainState>(); }
    // The match of this entry; nullptr before the hand-over.
    MatchManager* Match() const { return GameOn()->Match(); }
    // Every button of the match screens clicks first.
    std::function<void()> Clicked(std::function<void()> action) const {
        return [this, action = std::move(action)] {
            this->Owner()->OnButtonClicked();
            action();
        };
    }
};

using GameOnState = GameOnStateT<BState>;
using GameOnHState = GameOnStateT<BHState>;

}  // namespace game_manager::game_on
