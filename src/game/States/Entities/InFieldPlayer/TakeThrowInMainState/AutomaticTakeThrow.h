#pragma once
// The thrower, ball above its head, thinks for up to 3 s, picks a team-mate, turns to face
// it when it is more than 15 degrees off and throws. The ball leaves the hands on the
// release frame of the throw animation; the team hears of the throw once the ball is 5 m
// away.
//
// Nothing here may keep the restart waiting: a turn that never comes within 5 degrees, a
// release frame that never comes (no animator, or a throw clip that never started) and a
// ball that never gets 5 m from the thrower (thrown to a team-mate standing close, or
// controlled right away) each give way after a few seconds.

#include <optional>

#include "game/Entities/Pass.h"
#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::take_throw_in {

class AutomaticTakeThrow : public InFieldPlayerState {
public:
    // Even the slowest-turning footballer comes round half a turn to within 5 degrees in
    // about 1.6 s; a thrower that cannot turn throws from where it faces.
    static constexpr float kMaxTurnTime = 2.5f;
    // Once the throw may go on, the release frame is under half a second away (the
    // cross-fade out of the hold and 0.35 s of the release clip).
    static constexpr float kMaxReleaseWaitTime = 1.5f;
    // A throw covers 5 m in well under a second; one that has not after this long has been
    // played short or stopped, and the restart counts as taken.
    static constexpr float kMaxTravelWaitTime = 2.5f;
    // With no outfield team-mate to throw to, the ball goes this far straight ahead.
    static constexpr float kThrowAheadDistance = 10.0f;
    // How far the ball has to be from the thrower before the throw counts as taken.
    static constexpr float kThrowTakenDistance = 5.0f;

    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // The throw this thrower settles on when CanMakeThrowIn finds none: to the nearest
    // outfield team-mate, or, with none, straight ahead.
    static ::Pass FallbackThrow(const Player& thrower);

    bool _canControlBallPosition = false;
    bool _hasTriggeredThrowBall = false;
    bool _isRotatingToFaceTarget = false;
    float waitTime = 0.0f;
    std::optional<::Pass> _pass;

    // Watches of the give-way rules: seconds spent turning, since the throw was allowed to
    // go on, and since the release.
    float _turnTime = 0.0f;
    bool _canContinue = false;
    float _releaseWaitTime = 0.0f;
    bool _hasReleased = false;
    float _travelTime = 0.0f;

private:
    void DecideThrow();
    void AllowThrow();
    void HoldBallInHands();
    float AngleToTarget() const;
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace infield::take_throw_in
