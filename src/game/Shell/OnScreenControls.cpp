/*
 * Enabling and disabling both end in Show, a static call open to other code too, so the last
 * caller decides whether the touch controls are on.
 */
#include "game/Shell/OnScreenControls.h"

#include "engine/input/Input.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"

void OnScreenControls::OnEnable() { Show(MatchHasAPlayer()); }

void OnScreenControls::OnDisable() { Show(false); }

void OnScreenControls::Show(bool shown) {
    engine::Input* input = engine::Input::Current();
    if (engine::TouchControls* touch = input ? input->touchControls() : nullptr) touch->SetEnabled(shown);
}

bool OnScreenControls::MatchHasAPlayer() {
    const MatchManager* match = MatchManager::Instance();
    if (!match) return true;
    const Team* home = match->TeamHome();
    const Team* away = match->TeamAway();
    // One steered side is enough, and a team that is absent counts as not steered.
    return (home && home->IsUserControlled()) || (away && away->IsUserControlled());
}
