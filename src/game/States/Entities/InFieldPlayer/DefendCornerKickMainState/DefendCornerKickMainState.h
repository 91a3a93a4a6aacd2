#pragma once
// Set-piece state of the outfield footballer. It is registered so that every state the
// team can send a footballer to exists; its behaviour comes with the set pieces.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {
class DefendCornerKickMainState : public InFieldPlayerState {};
}  // namespace infield
