#pragma once
// --quick-match and --watch: the application started as always, but once its data is
// loaded the shortcut makes the choices of the command line (teams, kits, half length,
// difficulty) and sends the machine straight to the match, then taps the tap screen for
// the player. Everything else is the game's own way: the loading screen, the walk-out,
// the pause menu, half time, the full-time screens, restart and quit.

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/InputScriptPlayer.h"
#include "MatchChoiceRecord.h"

namespace engine {
class UISystem;
}
class GameManager;

// The seed and the user side are the run's, not the shortcut's: it uses the rest.
struct MatchShortcutChoice : MatchChoiceRecord {
    // Both teams play themselves.
    bool watch = false;
};

class MatchShortcut : public engine::EngineModule {
public:
    MatchShortcut(MatchShortcutChoice choice, engine::UISystem& ui, engine::InputScriptPlayer::Deliver deliver);

    void CollectInput() override;
    void Advance();

    // Puts the choice on the controller as the pre-match screens would have left it.
    // Throws std::invalid_argument for an unknown team or kit.
    static void Choose(GameManager& controller, const MatchShortcutChoice& choice);

    // The match has been started by the tap (the engine's unscaled time then).
    bool started() const { return startedAt_.has_value(); }
    double startedAt() const { return startedAt_.value_or(0.0); }

private:
    MatchShortcutChoice choice_;
    engine::UISystem& ui_;
    engine::InputScriptPlayer::Deliver deliver_;
    bool sent_ = false;
    bool tapped_ = false;
    bool handedBack_ = false;
    std::optional<engine::InputScriptPlayer> pressing_;
    std::optional<double> startedAt_;
};
