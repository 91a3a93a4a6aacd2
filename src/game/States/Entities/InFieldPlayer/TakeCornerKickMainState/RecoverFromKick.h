#pragma once
// After the corner: the same recovery as after any kick, then home.

#include "game/States/Entities/InFieldPlayer/KickBallMainState/RecoverFromKick.h"

namespace infield::take_corner_kick {

class RecoverFromKick : public kick_ball::RecoverFromKick {};

}  // namespace infield::take_corner_kick
