#pragma once
// The on-screen stick and buttons as a scene object: showing the object shows the input
// layer's touch controls, hiding it hides them. The cut-scene keeps them hidden until it
// ends, the menus over the match hide them and play shows them again. A match that nobody
// plays (both teams computer-controlled) has nothing to steer, so it never shows them.

#include "engine/scene/Component.h"

class OnScreenControls : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Shows or hides the input layer's touch controls (none without an input layer).
    static void Show(bool shown);
    // Whether the match of the loaded scenes has a team the player steers (true when no
    // match is loaded, so that the controls are never held back for want of one).
    static bool MatchHasAPlayer();
};
