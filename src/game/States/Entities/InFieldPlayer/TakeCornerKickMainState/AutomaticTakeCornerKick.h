#pragma once
// The corner taker looks for a team-mate within reach, starts the kick animation and
// plays the ball on its contact frame; then it reports the corner to its team with the
// ball's flight time, where it goes and for whom.
//
// The corner must be taken in the end: a taker with nobody within reach plays it to its
// nearest team-mate after a few seconds of looking (or, alone on its side, into the
// penalty area), and a contact frame that never comes (no animator, or a kick layer that
// never started the clip) is not waited for beyond a second.

#include <optional>

#include "game/Entities/Pass.h"
#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::take_corner_kick {

class AutomaticTakeCornerKick : public InFieldPlayerState {
public:
    // Seconds of looking for a team-mate within reach before the fallback.
    static constexpr float kMaxReceiverSearchTime = 3.0f;
    // The long kick's contact frame is 0.36 s into its clip.
    static constexpr float kMaxContactWaitTime = 1.0f;
    // With nobody on its side at all, the taker aims at this distance in front of the
    // middle of the opponents' goal.
    static constexpr float kPenaltyAreaAimDistance = 11.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The corner the taker settles on when nobody is within reach: a long ball to the
    // nearest team-mate, or, with none, into the penalty area.
    static ::Pass FallbackCornerKick(const Player& taker);

    float _waitTime = 0.5f;
    bool _isValidPlayerFound = false;
    bool _isTakeGoalKickAnimationTriggered = false;
    std::optional<::Pass> _pass;

    // Watches of the give-way rules.
    float _searchTime = 0.0f;
    float _contactWaitTime = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace infield::take_corner_kick
