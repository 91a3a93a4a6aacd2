/*
 * Settles on a corner pass, starts the kick animation and plays the ball when the contact event
 * arrives. After a short delay Execute asks CanMakeCornerKick on each tick until there is a pass,
 * or until the search runs out and FallbackCornerKick supplies one. The event handler makes the
 * kick and reports it; Execute calls that same handler when the event is late.
 */
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/AutomaticTakeCornerKick.h"

#include <limits>

#include "engine/scene/Transform.h"
#include "game/Entities/Goal.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/RecoverFromKick.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace infield::take_corner_kick {

namespace {
void SetBool(const Player* p, const char* name, bool value) {
    if (engine::Animator* a = p->Animator()) a->SetBool(name, value);
}
}  // namespace

::Pass AutomaticTakeCornerKick::FallbackCornerKick(const Player& taker) {
    Player* receiver = nullptr;
    // Starting from infinity lets the first team-mate win at whatever distance. The strict
    // comparison below keeps the earlier of two equally near ones.
    float best = std::numeric_limits<float>::infinity();
    for (Player* m : taker.TeamMembers()) {
        if (m == &taker) continue;
        const float d = Vec3::Distance(taker.Position(), m->Position());
        if (d < best) {
            best = d;
            receiver = m;
        }
    }
    Vec3 to;
    if (receiver) {
        to = receiver->Position();
    } else {
        const engine::Transform& goal = taker.OppGoal()->transform();
        to = taker.OppGoal()->Position() + goal.forward() * kPenaltyAreaAimDistance;
        to.y = 0.0f;
    }
    // The same long ball as a corner to a team-mate within reach.
    const float v = taker.BallLongPassArriveVelocity();
    // The flight is timed from the ball, not from the taker: 30 m at 15 m/s gives 2 s.
    const float t = Vec3::Distance(Ball::Instance()->NormalizedPosition(), to) / v;
    ::Pass pass;
    pass.Init(t, v, PassTypesEnum::Long, taker.Position(), to, receiver);
    return pass;
}

void AutomaticTakeCornerKick::Enter() {
    _waitTime = 0.5f;
    _subscriptions.Add<&AutomaticTakeCornerKick::Instance_OnInstructedToInteractWithBall>(
        Owner()->OnInstructedToInteractWithBall, this);
    _isValidPlayerFound = false;
    _isTakeGoalKickAnimationTriggered = false;
    // Drops the pass of an earlier corner, so that it cannot be played again in this one.
    _pass.reset();
    _searchTime = 0.0f;
    _contactWaitTime = 0.0f;
}

void AutomaticTakeCornerKick::Execute() {
    Player* owner = Owner();
    const float dt = engine::Time::deltaTime();
    if (_isValidPlayerFound) {
        // The kick starts on the tick after the pass was chosen. The kind of pass is set before
        // the trigger, so the animator already knows it when the trigger fires.
        if (!_isTakeGoalKickAnimationTriggered) {
            _isTakeGoalKickAnimationTriggered = true;
            SetBool(owner, "IsLongPass", owner->PassType == PassTypesEnum::Long);
            SetBool(owner, "IsShortPass", owner->PassType == PassTypesEnum::Short);
            SetTrigger(owner, "PassBall");
            return;
        }
        _contactWaitTime += dt;
        if (_contactWaitTime >= kMaxContactWaitTime) Instance_OnInstructedToInteractWithBall();
        return;
    }

    _waitTime -= dt;
    // The clock is not refilled after it runs out, so from here on the search runs on every tick.
    if (_waitTime > 0.0f) return;
    if (owner->CanMakeCornerKick(_pass)) {
        _isValidPlayerFound = true;
    } else {
        // Only failed searches count, so the fallback comes about 3.5 s after Enter: 0.5 s of
        // delay and 3 s of looking.
        _searchTime += dt;
        if (_searchTime >= kMaxReceiverSearchTime) {
            _pass = FallbackCornerKick(*owner);
            _isValidPlayerFound = true;
        }
    }
    // The kick animation plays the kind of the pass chosen.
    if (_isValidPlayerFound) owner->PassType = _pass->PassType();
}

void AutomaticTakeCornerKick::Exit() {
    Player* owner = Owner();
    Ball::Instance()->CurrentOwner = nullptr;
    _subscriptions.Clear();
    SetBool(owner, "IsLongPass", false);
    SetBool(owner, "IsShortPass", false);
    ResetTrigger(owner, "PassBall");
}

void AutomaticTakeCornerKick::Instance_OnInstructedToInteractWithBall() {
    // A contact frame before a receiver was found has nothing to play.
    if (!_isValidPlayerFound || !_pass) return;
    Player* owner = Owner();
    Ball::Instance()->EnablePhysics();
    owner->SetPrevPassReceiver(owner->PassReceiver);
    owner->MakePass(*_pass);
    // The listeners below may change the taker's state, and entering this state again resets
    // _pass; the local copy is not affected.
    const ::Pass pass = *_pass;
    ActionUtility::Invoke_Action(pass.BallTimeToTarget(), std::optional<Vec3>(pass.ToPosition()), pass.Receiver(),
                                 owner->OnTakeCornerKick);
    // The team may have moved the taker on while it heard of the kick.
    const bool isStillTaking =
        SuperMachine()->CurrentState() == dynamic_cast<IState*>(Machine()) && Machine()->CurrentState() == this;
    if (isStillTaking) Machine()->ChangeState<RecoverFromKick>();
}

}  // namespace infield::take_corner_kick
