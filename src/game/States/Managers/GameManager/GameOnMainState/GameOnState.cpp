/*
 * Serves the match screens: it shows or hides the touch controls, fills the statistics panel,
 * tells whether a half is being played and listens for the pause key. The controls and statistics
 * are looked up afresh on every call, so a scene without them is allowed for. Only PauseKey keeps
 * state of its own: Listen registers the handler unarmed, Arm lets presses through, and Stop
 * undoes both.
 */
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/MatchStatisticsRecorder.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/OnScreenControls.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"

namespace game_manager::game_on {

void ShowTouchControls(bool shown) {
    MyGameManager* cutScene = MyGameManager::Instance();
    if (cutScene && cutScene->MainController && !cutScene->MainController->IsDestroyed())
        cutScene->MainController->SetActive(shown);
    // A scene without the cut-scene's object for them (or one that lacks the component on
    // it) still shows and hides the input layer's.
    OnScreenControls::Show(shown && OnScreenControls::MatchHasAPlayer());
}

void ShowMatchStatistics(engine::GameObject* place, std::optional<MatchStatisticsWidget>& widget,
                         const MatchManager* match) {
    const MatchStatistics* statistics = MatchStatisticsRecorder::Current();
    if (!place || !match) return;
    // The caller's optional keeps the widget between calls, so it is built once, even before there
    // are statistics; until then its root is just switched off.
    if (!widget) widget = MatchStatisticsWidget::Build(*place);
    if (widget->Root) widget->Root->SetActive(statistics != nullptr);
    if (!statistics) return;
    // The visitors on the left, as in the score line above the figures.
    auto side = [](const InGameScriptableTeam* team) {
        // A side without team data gets a default entry, so the other side's figures still show.
        // Otherwise the kit's colour is used with its alpha replaced by 1.
        if (!team) return MatchStatisticsWidget::Side{};
        const ::Color& c = team->Kit().Color();
        return MatchStatisticsWidget::Side{team->Name(), engine::UIColor{c.r, c.g, c.b, 1.0f}};
    };
    widget->Show(statistics->Side(MatchStatistics::kAway), statistics->Side(MatchStatistics::kHome),
                 side(match->AwayTeamData()), side(match->HomeTeamData()));
}

bool IsPlayRunning(const MatchManager& match) {
    IFSM* fsm = match.FSM();
    // Looks two levels down: the match machine's current state must itself be a machine, and that
    // one must be in ExhaustHalf. A null at either level passes through the casts and gives false.
    auto* on = fsm ? dynamic_cast<IFSM*>(fsm->CurrentState()) : nullptr;
    return on && dynamic_cast<match::match_on::ExhaustHalf*>(on->CurrentState()) != nullptr;
}

void PauseKey::Listen(std::function<void()> onPressed) {
    // Drops any earlier registration, so that listening twice does not run the handler twice for
    // one press.
    Stop();
    onPressed_ = std::move(onPressed);
    armed_ = false;
    if (engine::Input* input = engine::Input::Current())
        listening_.Add(input->onPauseRequested, [this] {
            // The callback holds a bare pointer to this object, which is why the destructor calls
            // Stop. A press before Arm is ignored, not kept for later.
            if (armed_ && onPressed_) onPressed_();
        });
}

void PauseKey::Stop() {
    listening_.Clear();
    armed_ = false;
    onPressed_ = nullptr;
}

}  // namespace game_manager::game_on
