#pragma once
// The kick-off taker plays a short ground pass to a team-mate nearby, tells its team the
// kick-off is taken, and goes home.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class TakeKickOffMainState : public InFieldPlayerState {
public:
    // Team-mates this close to the taker are the candidates for the kick-off pass.
    static constexpr float kKickOffPassRadius = 20.0f;

    void Enter() override;

    // The team-mate the kick-off is played to: a random one within kKickOffPassRadius, or,
    // when nobody stands that close, the nearest outfield team-mate (the nearest team-mate
    // of any kind if the side has no other outfield player). None only for a side of one.
    static Player* ChooseReceiver(const Player& taker);
};

}  // namespace infield
