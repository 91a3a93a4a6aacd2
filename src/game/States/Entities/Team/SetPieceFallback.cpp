/*
 * Supplies the pass and the strike for a restart that the team has to take itself. The two
 * fallback functions choose a Pass for an outfield taker or a goalkeeper, LongPassFromBall works
 * out speed and flight time, and StrikeBall frees the ball and kicks it with the result.
 */
#include "game/States/Entities/Team/SetPieceFallback.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"

using engine::Vec3;

namespace team {

namespace {
constexpr float kNoReceiverDistance = 15.0f;
// A clearance lands between these distances up-field of the goalkeeper.
constexpr float kClearanceShortest = 25.0f;
constexpr float kClearanceLongest = 40.0f;
}  // namespace

// The target is brought to the footballer's own height, so LookAt turns it without tilting.
void FaceFlat(Player& player, const Vec3& target) {
    Vec3 t = target;
    t.y = player.transform().position().y;
    player.transform().LookAt(t);
}

Pass LongPassFromBall(const Player& kicker, const Vec3& to, Player* receiver) {
    const Vec3 from = Ball::Instance()->NormalizedPosition();
    float power = kicker.BallLongPassArriveVelocity();
    if (kicker.ActualPower > 0.0f) power = std::min(power, kicker.ActualPower);
    // A kicker with no power at all still has to get the ball moving.
    if (!(power > 0.0f)) power = 1.0f;
    Pass pass;
    // Flight time is ground distance over speed: 30 units at 15 take 2 seconds.
    pass.Init(Vec3::Distance(from, to.Flat()) / power, power, PassTypesEnum::Long, kicker.Position(), to, receiver);
    return pass;
}

Pass TakerFallbackPass(const Player& taker) {
    if (Player* mate = taker.GetTeamMemberClosestToPosition(taker.Position()))
        return LongPassFromBall(taker, mate->Position(), mate);
    const Vec3 ahead = taker.Position() + taker.transform().forward().Flat().normalized() * kNoReceiverDistance;
    return LongPassFromBall(taker, ahead, nullptr);
}

Pass GoalKeeperFallbackPass(const Player& keeper) {
    std::optional<Pass> found;
    if (keeper.CanPass(found, false) && found && found->PassType() != PassTypesEnum::None) return *found;
    // The goalkeeper's own facing counts only when it has no goal to take the direction from.
    Vec3 upField = keeper.transform().forward().Flat().normalized();
    if (const Goal* goal = keeper.TeamGoal()) upField = goal->transform().forward().Flat().normalized();
    const float distance = engine::Random::Range(kClearanceShortest, kClearanceLongest);
    // One to two times the long-pass speed: with 15 and a draw of 0.5 it is 22.5, so a 30-unit
    // clearance takes about 1.3 seconds.
    float power = keeper.BallLongPassArriveVelocity() * (1.0f + engine::Random::value());
    if (!(power > 0.0f)) power = 1.0f;
    Pass clearance;
    clearance.Init(distance / power, power, PassTypesEnum::Long, keeper.Position(),
                   keeper.Position() + upField * distance, nullptr);
    return clearance;
}

void StrikeBall(Player& kicker, const Pass& pass) {
    Ball* ball = Ball::Instance();
    // The ball is detached, simulated and without an owner before MakePass, so the kick acts on a
    // free ball.
    if (ball->transform().parent()) ball->transform().SetParent(nullptr, true);
    ball->EnablePhysics();
    ball->CurrentOwner = nullptr;
    ball->OwnerWithLastTouch = &kicker;
    kicker.SetPrevPassReceiver(pass.Receiver());
    kicker.MakePass(pass);
}

}  // namespace team
