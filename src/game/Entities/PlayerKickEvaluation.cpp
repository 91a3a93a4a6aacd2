// The footballer's passing, shooting and interception mathematics. Everything here reads
// the match and changes nothing but the records it returns.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"

using engine::Vec3;

namespace {
// Dereferences the instance unchecked, so a ball must exist before any question that uses it is
// asked.
Ball& TheBall() { return *Ball::Instance(); }

// A footballer without an in-field state machine counts as neither tackling nor tackled; the null
// test has to come before the state queries.
bool IsTacklingOrTackled(const Player& p) {
    const IFSM* fsm = p.InFieldPlayerFSM;
    return fsm && (fsm->IsCurrentState<infield::TackleMainState>() || fsm->IsCurrentState<infield::TackledMainState>());
}

::Pass NewPass(float t, float power, PassTypesEnum type, const Vec3& from, const Vec3& to, Player* receiver) {
    ::Pass p;
    // Time precedes power in Init, and both are floats, so a swap would go unnoticed by the
    // compiler.
    p.Init(t, power, type, from, to, receiver);
    return p;
}

::Shot NewShot(float t, float power, ShotTypesEnum type, const Vec3& from, const Vec3& to, Player* receiver) {
    ::Shot s;
    s.Init(t, power, type, from, to, receiver);
    return s;
}

// Index of the candidate whose target is nearest to `point`; the earliest wins ties.
template <class Record>
std::size_t NearestTo(const std::vector<Record>& candidates, const Vec3& point) {
    // An empty list would also yield 0, which is no valid index. Both callers avoid that: they
    // return early without receivers and otherwise add one candidate for each receiver.
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        float d = Vec3::Distance(candidates[i].ToPosition(), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}
}  // namespace

// ------------------------------------------------------------------ kinematics

float Player::TimeToTarget(const Vec3& from, const Vec3& to, float velocityInitial) const {
    // Constant speed, so the velocity must not be zero.
    return Vec3::Distance(from, to) / velocityInitial;
}

float Player::TimeToTarget(const Vec3& initial, const Vec3& target, float velocityInitial, float acceleration) const {
    float d = Vec3::Distance(initial, target);
    // The square of the speed left at the target, from v² + 2ad. Launched at 9 with an
    // acceleration of -2 over 14 units it is 81 - 56 = 25, so the ball arrives at 5 after (5 - 9)
    // / -2 = 2 seconds. Launched at 6 it is 36 - 56 = -20: the ball stops on the way and the
    // result is -1.
    float disc = velocityInitial * velocityInitial + 2.0f * acceleration * d;
    if (disc <= 0.0f) return -1.0f;
    return (std::sqrt(disc) - velocityInitial) / acceleration;
}

float Player::TimeToTravel(float initialVelocity, float finalVelocity, float acceleration) const {
    // Velocity change over acceleration, so a slowing ball needs a negative acceleration to give a
    // positive time: from 9 to 5 at -2 takes 2.
    return (finalVelocity - initialVelocity) / acceleration;
}

float Player::FindPower(const Vec3& from, const Vec3& to, float arriveVelocity, float friction) const {
    float d = Vec3::Distance(from, to);
    // The same motion solved for the launch speed. To arrive at 5 over 14 units with friction -2
    // takes the root of 25 + 56 = 81, which is 9. With friction 0 the arrival speed itself comes
    // back.
    return std::sqrt(arriveVelocity * arriveVelocity - 2.0f * friction * d);
}

float Player::FindPower(const Vec3& from, const Vec3& to, float arrivalVelocity) const {
    return TheBall().FindPower(from, to, arrivalVelocity);
}

bool Player::CanBallReachPoint(const Vec3& from, const Vec3& to, float power, float& time, bool useFriction) const {
    // With no friction configured the accelerated form would divide by zero; a ball that
    // does not slow down reaches every point.
    float friction = TheBall().Friction();
    time = useFriction && friction != 0.0f ? TimeToTarget(from, to, power, friction) : TimeToTarget(from, to, power);
    // The strict comparison rejects the -1 of a ball that stops short, and also the zero time of a
    // target at the starting point.
    return time > 0.0f;
}

bool Player::CanBallReachPoint(const Vec3& to, float power, float& time) const {
    // Starts from the ball's present place and with friction, so callers that work with another
    // starting point must not expect it to be used.
    return CanBallReachPoint(TheBall().NormalizedPosition(), to, power, time, true);
}

// ------------------------------------------------------------------ pass options

Player::PassPositionOptions Player::GetPassPositionOptions(const Vec3& position) const {
    PassPositionOptions options;
    options[0] = position;
    Vec3 forward = transform().forward();
    for (int k = 0; k < 8; ++k) {
        // Eight directions, 45 degrees apart, starting from where this footballer faces rather
        // than the receiver. Each gets its own random draw: with a minimum pass distance of 5, a
        // draw of 0.4 puts the point 2 units out.
        Vec3 dir = Vec3::RotateAboutY(forward, static_cast<float>(k) * 45.0f);
        options[static_cast<std::size_t>(k) + 1] = position + dir * _distancePassMin * engine::Random::value();
    }
    return options;
}

bool Player::CanMakeShortPass(const Vec3& from, const Vec3& to, Player* receiver, float& ballTimeToTarget,
                              float& kickPower, bool considerPassDist, bool considerPassSafety) const {
    // Cleared before the first test, so that an early refusal cannot leave values from an earlier
    // option in the caller's variables.
    ballTimeToTarget = 0.0f;
    kickPower = 0.0f;
    if (considerPassDist && !IsWithinDistanceRange(from, to, _distancePassMin, _distancePassMax)) return false;
    // The power needed is cut to what the footballer has, and the reach test below decides whether
    // that still suffices. If 9 is needed over 14 units at friction -2, a cap of 8 passes, since
    // 64 - 56 leaves some speed, and the ball merely arrives slower. A cap of 7 fails, since 49 -
    // 56 is negative.
    kickPower = engine::Mathf::Clamp(FindPower(from, to, _ballShortPassArriveVelocity, TheBall().Friction()), 0.0f,
                                     ActualPower);
    if (!CanBallReachPoint(from, to, kickPower, ballTimeToTarget, true)) return false;
    if (receiver) {
        // The receiver has to be there no later than the ball. At a sprint speed of 5, a run of 8
        // units takes 1.6 seconds and is in time for a ball of 2 seconds; 12 units take 2.4 and
        // rule the option out.
        float runTime = Vec3::Distance(receiver->Position(), to) / ActualSprintSpeed;
        if (runTime > ballTimeToTarget) return false;
        return !considerPassSafety || IsShortBallKickSafeFromAllOpponents(from, receiver->Position(), to, kickPower);
    }
    return !considerPassSafety || IsShortBallKickSafeFromAllOpponents(from, std::nullopt, to, kickPower);
}

bool Player::CanMakeShortPass(const Vec3& from, const Vec3& to, bool considerPassSafety, Player* receiver) const {
    float t = 0.0f, p = 0.0f;
    return CanMakeShortPass(from, to, receiver, t, p, considerPassSafety, true);
}

bool Player::CanMakeLongPass(const Vec3& from, const Vec3& to, Player* receiver, float& ballTimeToTarget,
                             float& kickPower, bool considerPassSafety) const {
    ballTimeToTarget = 0.0f;
    kickPower = 0.0f;
    if (!IsPositionWithinLongPassRange(to)) return false;
    Vec3 upField = (_oppGoal->Position() - _teamGoal->Position()).normalized();
    // Keeps long balls going up the pitch. The dot product of two unit vectors is the cosine of
    // the angle between them, so 0.3 admits directions up to about 72 degrees off the line from
    // goal to goal; square and backward balls are refused.
    if (Vec3::Dot((to - from).normalized(), upField) < 0.3f) return false;
    // Zero friction, because the ball is taken to fly. The power is thus the arrival speed, capped
    // by ActualPower, and the reach test must be frictionless as well for the time to match: 24
    // units at 8 take 3 seconds.
    kickPower = engine::Mathf::Clamp(FindPower(from, to, _ballLongPassArriveVelocity, 0.0f), 0.0f, ActualPower);
    if (!CanBallReachPoint(from, to, kickPower, ballTimeToTarget, false)) return false;
    if (receiver) {
        float runTime = Vec3::Distance(receiver->Position(), to) / ActualSprintSpeed;
        if (runTime > ballTimeToTarget) return false;
        return !considerPassSafety ||
               IsLongPassSafeFromAllOpponents(from, receiver->Position(), to, kickPower, ballTimeToTarget);
    }
    return !considerPassSafety || IsLongPassSafeFromAllOpponents(from, std::nullopt, to, kickPower, ballTimeToTarget);
}

bool Player::IsPositionWithinLongPassRange(const Vec3& position) const {
    return Vec3::Distance(Position(), position) > _distancePassMax;
}

// ------------------------------------------------------------------ interception

bool Player::IsShortBallKickSafeFromAllOpponents(const Vec3& from, const std::optional<Vec3>& receiverPosition,
                                                 const Vec3& to, float initialBallVelocity) const {
    // One opponent who can take the ball is enough to refuse it. With no opponents listed the pass
    // counts as open.
    for (const Player* opponent : _oppositionMembers)
        if (!IsShortBallKickSafeFromOpponent(from, to, opponent->Position(), receiverPosition, initialBallVelocity))
            return false;
    return true;
}

bool Player::IsShortBallKickSafeFromOpponent(const Vec3& from, const Vec3& to, const Vec3& opponentPosition,
                                             const std::optional<Vec3>& receiverPosition,
                                             float initialBallVelocity) const {
    const Vec3& o = opponentPosition;
    if (IsPositionWithinDistance(to, o, _distanceThreatMax)) return false;
    // With a known receiver two quick answers come first. An opponent nearer to the target than
    // the receiver refuses the pass, and one who is not between the start and the receiver is
    // dismissed without timing the ball.
    if (receiverPosition) {
        const Vec3& r = *receiverPosition;
        if (Vec3::Distance(o, to) < Vec3::Distance(r, to)) return false;
        if (!IsPositionBetweenTwoPoints(from, r, o)) return true;
    }
    // The point of the pass line nearest to the opponent, taken as the place to cut the ball out.
    Vec3 q = GetPointOrthogonalToLine(from, to, o);
    float ballTime = 0.0f;
    CanBallReachPoint(q, initialBallVelocity, ballTime);
    float reach = _ballContrallableDistance + _radius;
    float e = Vec3::Distance(q, o);
    // An opponent farther away than its reach need not run all the way to the line, only until the
    // ball is within reach. At 4 units from it with a reach of 1 + 0.5, the run is 2.5 units,
    // which takes half a second at a speed of 5.
    Vec3 g = e > reach ? o + (q - o).normalized() * (e - reach) : q;
    float opponentTime = Vec3::Distance(o, g) / ActualSprintSpeed;
    // A tie goes to the opponent: the ball must be past strictly earlier.
    return ballTime < opponentTime;
}

bool Player::IsLongPassSafeFromAllOpponents(const Vec3& initialPosition, const std::optional<Vec3>& receiverPosition,
                                            const Vec3& target, float initialBallVelocity, float time) const {
    for (const Player* opponent : _oppositionMembers)
        if (!IsLongPassSafeFromOpponent(initialPosition, target, opponent->Position(), receiverPosition,
                                        initialBallVelocity, time))
            return false;
    return true;
}

bool Player::IsLongPassSafeFromOpponent(const Vec3& /*initialPosition*/, const Vec3& target,
                                        const Vec3& opponentPosition, const std::optional<Vec3>& receiverPosition,
                                        float /*initialBallVelocity*/, float /*time*/) const {
    // A lofted ball can only be cut out where it comes down.
    if (IsPositionWithinDistance(target, opponentPosition, _distanceThreatMax)) return false;
    // Without a receiver there is nobody to compare with, so the threat distance around the
    // target, tested above, is the whole check.
    if (!receiverPosition) return true;
    // Written as a negated "nearer" so that a receiver and an opponent at equal distance leave the
    // pass allowed, as in the short check.
    return !(Vec3::Distance(opponentPosition, target) < Vec3::Distance(*receiverPosition, target));
}

// ------------------------------------------------------------------ best pass

std::optional<::Pass> Player::FindBestShortPass(const Vec3& from, std::span<const Vec3> options, Player* receiver,
                                                bool considerPassDist, bool considerPassSafety) const {
    // Besides starting the search this caps it: an option 100 units away or more is not taken.
    // Among the rest the nearest to the start wins, and the earlier one on equal distance.
    float best = 100.0f;
    std::optional<::Pass> result;
    for (const Vec3& o : options) {
        float t = 0.0f, p = 0.0f;
        if (CanMakeShortPass(from, o, receiver, t, p, considerPassDist, considerPassSafety) &&
            Vec3::Distance(from, o) < best) {
            result = NewPass(t, p, PassTypesEnum::Short, from, o, receiver);
            best = Vec3::Distance(from, o);
        }
    }
    return result;
}

std::optional<::Pass> Player::FindBestLongPass(const Vec3& from, std::span<const Vec3> options, Player* receiver,
                                               bool considerPassSafety) const {
    // The same cap and the same nearest-first rule as for short passes. The lower limit comes from
    // CanMakeLongPass.
    float best = 100.0f;
    std::optional<::Pass> result;
    for (const Vec3& o : options) {
        float t = 0.0f, p = 0.0f;
        if (CanMakeLongPass(from, o, receiver, t, p, considerPassSafety) && Vec3::Distance(from, o) < best) {
            result = NewPass(t, p, PassTypesEnum::Long, from, o, receiver);
            best = Vec3::Distance(from, o);
        }
    }
    return result;
}

std::optional<::Pass> Player::FindBestPass(Player* receiver, bool /*considerPassSafety*/,
                                           bool /*considerPlayerClosestToMe*/) const {
    return FindBestPass(receiver->Position(), receiver, false, false);
}

std::optional<::Pass> Player::FindBestPass(const Vec3& toPosition, Player* receiver, bool /*considerPassSafety*/,
                                           bool /*considerPlayerClosestToMe*/) const {
    Ball& ball = TheBall();
    // Direction from the receiver to the ball. Options on the far side are dropped below, so the
    // receiver comes to meet the ball instead of running away from it.
    Vec3 towardBall = (ball.NormalizedPosition() - receiver->Position()).normalized();
    // Room for all nine options plus the target itself, so the buffer cannot overflow even if the
    // filter keeps every one. It lives on the stack, which keeps the search free of allocation.
    std::array<Vec3, std::tuple_size_v<PassPositionOptions> + 1> kept;
    std::size_t n = 0;
    for (const Vec3& o : GetPassPositionOptions(toPosition))
        if (Vec3::Dot(towardBall, (o - receiver->Position()).normalized()) > 0.0f) kept[n++] = o;
    // Added after the filter and without a test, so there is at least one option to weigh.
    kept[n++] = toPosition;
    // Spans the filled part only; the entries beyond n hold no option.
    const std::span<const Vec3> options(kept.data(), n);
    // One draw settles the kind of pass for this receiver. If the long search finds nothing, the
    // result is empty and no short pass is tried. Both searches run with the interception check
    // on, and the short one without the distance range.
    if (engine::Random::value() <= LongBallFrequency) return FindBestLongPass(ball.Position(), options, receiver, true);
    return FindBestShortPass(ball.Position(), options, receiver, false, true);
}

bool Player::CanPass(std::optional<::Pass>& pass, bool considerPassSafety) const {
    // Of the team-mates' best passes, the one ending nearest the opponents' goal; the
    // earliest in team order wins ties.
    pass.reset();
    float nearest = std::numeric_limits<float>::infinity();
    for (Player* m : _teamMembers) {
        // Beyond this footballer, the search skips the one who got the previous pass, goalkeepers,
        // and anyone busy with a tackle, who could not take the ball.
        if (m == this || m == _prevPassReceiver || m->PlayerType() == PlayerTypes::Goalkeeper ||
            IsTacklingOrTackled(*m))
            continue;
        std::optional<::Pass> p = FindBestPass(m, considerPassSafety, false);
        if (!p) continue;
        // Measured from where the pass ends, not from where the team-mate stands now, so a ball
        // played ahead of someone counts for its gain in ground.
        const float d = Vec3::Distance(p->ToPosition(), _oppGoal->Position());
        if (!pass || d < nearest) {
            pass = *p;
            nearest = d;
        }
    }
    return pass.has_value();
}

// ------------------------------------------------------------------ directional passes

namespace {
// Outfield team-mates within 30 degrees of the stick's direction, in team order.
std::vector<Player*> ReceiversInDirection(const Player& self, const Vec3& direction) {
    // There is no distance limit here; the angle is taken from this footballer's position, not
    // from the ball's.
    std::vector<Player*> receivers;
    for (Player* m : self.TeamMembers())
        if (m != &self && m->PlayerType() == PlayerTypes::InFieldPlayer &&
            self.IsPositionInDirection(direction, m->Position(), 30.0f))
            receivers.push_back(m);
    return receivers;
}

// Every option around the receiver plus the receiver's own spot, unfiltered.
std::array<Vec3, std::tuple_size_v<Player::PassPositionOptions> + 1> OptionsAroundAndAt(const Player& self,
                                                                                        const Player& receiver) {
    std::array<Vec3, std::tuple_size_v<Player::PassPositionOptions> + 1> options;
    const Player::PassPositionOptions around = self.GetPassPositionOptions(receiver.Position());
    std::copy(around.begin(), around.end(), options.begin());
    // The first of the nine options is already the receiver's position, so it appears twice. The
    // repeat changes nothing, because the searches replace their best only for a strictly smaller
    // distance.
    options.back() = receiver.Position();
    return options;
}
}  // namespace

bool Player::CanShortPassInDirection(const Vec3& direction, std::optional<::Pass>& pass) const {
    Ball& ball = TheBall();
    std::vector<Player*> receivers = ReceiversInDirection(*this, direction);
    if (receivers.empty()) {
        // Nobody there: play it into space straight along the stick.
        float v = 0.85f * ActualPower;
        Vec3 from = ball.Position();
        Vec3 to = from + direction.normalized() * v;
        float t = ball.TimeToCoverDistance(from, to, v, true);
        pass = NewPass(t, v, PassTypesEnum::Short, from, to, nullptr);
        return true;
    }
    std::vector<::Pass> candidates;
    for (Player* m : receivers) {
        // The array of options is a temporary that lives until the end of this statement, long
        // enough for the span that views it. Keeping that span in a variable would leave it
        // dangling.
        std::optional<::Pass> c = FindBestShortPass(ball.Position(), OptionsAroundAndAt(*this, *m), m, false, true);
        // No option passed the tests, so the ball goes straight to where the team-mate stands,
        // without checking for opponents or for the run. This keeps one candidate for each
        // receiver, which the choice below depends on.
        if (!c) {
            float v = engine::Mathf::Clamp(
                FindPower(ball.Position(), m->Position(), _ballShortPassArriveVelocity, ball.Friction()), 0.0f,
                ActualPower);
            float t = ball.TimeToCoverDistance(ball.Position(), m->Position(), v, true);
            c = NewPass(t, v, PassTypesEnum::Short, ball.Position(), m->Position(), m);
        }
        candidates.push_back(*c);
    }
    // A short pass goes to the candidate that ends nearest to the kicker; the long version below
    // picks by closeness to the opponents' goal.
    pass = candidates[NearestTo(candidates, Position())];
    return true;
}

bool Player::CanLongPassInDirection(const Vec3& direction, std::optional<::Pass>& pass) const {
    Ball& ball = TheBall();
    std::vector<Player*> receivers = ReceiversInDirection(*this, direction);
    if (receivers.empty()) {
        // Into space, the ball gets half the arrival speed, 4 with the default of 8, and a fixed
        // target 30 units along the stick.
        float v = 0.5f * _ballLongPassArriveVelocity;
        Vec3 from = ball.Position();
        Vec3 to = from + direction.normalized() * 30.0f;
        float t = ball.TimeToCoverDistance(from, to, v, false);
        pass = NewPass(t, v, PassTypesEnum::Long, from, to, nullptr);
        return true;
    }
    std::vector<::Pass> candidates;
    for (Player* m : receivers) {
        std::optional<::Pass> c = FindBestLongPass(ball.Position(), OptionsAroundAndAt(*this, *m), m, true);
        if (!c) {
            // Flight without friction keeps its speed, so the arrival speed can be used directly
            // as launch speed, with no call to FindPower.
            float v = _ballLongPassArriveVelocity;
            float t = ball.TimeToCoverDistance(ball.Position(), m->Position(), v, false);
            c = NewPass(t, v, PassTypesEnum::Long, ball.Position(), m->Position(), m);
        }
        candidates.push_back(*c);
    }
    pass = candidates[NearestTo(candidates, _oppGoal->Position())];
    return true;
}

// ------------------------------------------------------------------ shooting

bool Player::CanScore(std::optional<::Shot>& shot, bool considerGoalDistance, bool considerShotSafety) const {
    // Emptied before any test, so a refusal leaves no shot behind for the caller to strike.
    shot.reset();
    if (considerGoalDistance && Vec3::Distance(_oppGoal->Position(), Position()) > _distanceShotMaxValid) return false;
    Ball& ball = TheBall();
    // Drawn once for each call and then used for power, reach and record alike. Asking again may
    // give another answer from the same spot.
    Vec3 to = FindRandomShot();
    float v =
        engine::Mathf::Clamp(ball.FindPower(ball.NormalizedPosition(), to, _ballShotArriveVelocity), 0.0f, ActualPower);
    float t = 0.0f;
    // The last-resort variant (considerShotSafety false) makes the same search, but the
    // reach test no longer fails it: the ball is struck at the capped power at the drawn
    // target between the posts even if friction would stop it short. A footballer with
    // no power at all still cannot shoot (the launch would divide by zero).
    if (!CanBallReachPoint(to, v, t) && (considerShotSafety || v <= 0.0f)) return false;
    // The recorded time takes the whole way at arrival speed: 20 units at 10 give 2 seconds. The
    // time t from the reach test serves that test and does not enter the record.
    float t2 = Vec3::Distance(ball.NormalizedPosition(), to) / _ballShotArriveVelocity;
    // The aim rises with power, goal height and accuracy. A power of 15 against an arrival speed
    // of 10, a goal 2.5 high and an accuracy of 0.8 give 1.5 * 2.5 * 0.8 * 0.1 = 0.3.
    float h = v / _ballShotArriveVelocity * _teamGoal->GoalHeight() * _accuracy * 0.1f;
    // The record says where the shot is struck from: the goalkeeper plans its
    // interception from it, and a zero start would have it plan every shot as one from
    // the centre spot.
    shot = NewShot(t2, v, ShotTypesEnum::Default, ball.NormalizedPosition(), Vec3(to.x, h, to.z), nullptr);
    return true;
}

Vec3 Player::FindRandomShot() const {
    const engine::Transform& goal = _oppGoal->transform();
    // In the goal's own space the line between the posts runs along x, so the draw needs to change
    // just that one coordinate however the goal is turned. Height and depth stay those of the
    // reference point.
    Vec3 local = goal.InverseTransformPoint(_oppGoal->ShotTargetReferencePoint());
    float x = engine::Random::Range(_oppGoal->BottomLeftRelativePosition.x, _oppGoal->BottomRightRelativePosition.x);
    return goal.TransformPoint(Vec3(x, local.y, local.z));
}

// ------------------------------------------------------------------ set pieces

bool Player::CanMakeThrowIn(bool limitFiledOfView, const Vec3& direction, std::optional<::Pass>& pass) const {
    struct Option {
        float t, v;
        Vec3 to;
    };
    // A team-mate together with the options that passed. Those with none are not recorded, so the
    // second draw below has something to choose from.
    struct Recorded {
        Player* mate;
        std::vector<Option> options;
    };
    Ball& ball = TheBall();
    std::vector<Recorded> recorded;
    for (Player* m : _teamMembers) {
        if (m == this || m->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        // The cone reaches 30 degrees to either side of the direction, seen from the thrower.
        if (limitFiledOfView && Vec3::Angle(direction, m->Position() - Position()) > 30.0f) continue;
        if (!m->IsPlayerReadyToPlay() || Vec3::Distance(Position(), m->Position()) > 30.0f) continue;
        Recorded r{m, {}};
        for (const Vec3& o : GetPassPositionOptions(m->Position())) {
            float v = engine::Mathf::Clamp(_ballLongPassArriveVelocity, 0.0f, ActualPower);
            float t = Vec3::Distance(ball.NormalizedPosition(), o) / v;
            // Time the team-mate needs to reach the option. The ball must take strictly longer: a
            // throw over 16 units at 8 lasts 2 seconds, while a run of 3 units at 5 takes 0.6, so
            // that option stays.
            float tr = Vec3::Distance(m->Position(), o) / ActualSprintSpeed;
            if (t > tr && IsLongPassSafeFromAllOpponents(Position(), m->Position(), o, v, t))
                r.options.push_back(Option{t, v, o});
        }
        if (!r.options.empty()) recorded.push_back(std::move(r));
    }
    if (recorded.empty()) {
        pass.reset();
        return false;
    }
    // Drawn in two steps, first the team-mate and then the option, so someone with many open
    // options is not favoured over someone with one. The size is passed as upper bound, which
    // relies on Range leaving that bound out for integers.
    const Recorded& chosen =
        recorded[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(recorded.size())))];
    const Option& o =
        chosen.options[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chosen.options.size())))];
    pass = NewPass(o.t, o.v, PassTypesEnum::Long, Position(), o.to, chosen.mate);
    return true;
}

bool Player::CanMakeCornerKick(std::optional<::Pass>& pass) const {
    pass.reset();
    std::vector<Player*> candidates;
    // Anyone in the team within 43 units qualifies, whatever the player type. Opponents are not
    // looked at.
    for (Player* m : _teamMembers)
        if (m != this && Vec3::Distance(Position(), m->Position()) <= 43.0f) candidates.push_back(m);
    if (candidates.empty()) return false;
    Player* m = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    float v = _ballLongPassArriveVelocity;
    // Constant speed from the ball to where the team-mate stands now; the record gives this
    // footballer's position as the start.
    float t = Vec3::Distance(TheBall().NormalizedPosition(), m->Position()) / v;
    pass = NewPass(t, v, PassTypesEnum::Long, Position(), m->Position(), m);
    return true;
}

// ------------------------------------------------------------------ threats and geometry

bool Player::IsPlayerAThreat(const Player* player) const {
    // The boundary counts as a threat.
    return Vec3::Distance(Position(), player->Position()) <= _distanceThreatMax;
}

bool Player::IsThreatened() const {
    for (const Player* o : _oppositionMembers)
        if (IsPlayerAThreat(o)) return true;
    return false;
}

bool Player::IsPositionCloserThanPosition(const Vec3& target, const Vec3& position001, const Vec3& position002) const {
    // False on equal distance, so swapping the two positions is not the same as negating the
    // result.
    return Vec3::Distance(position001, target) < Vec3::Distance(position002, target);
}

bool Player::IsPositionBetweenTwoPoints(const Vec3& a, const Vec3& b, const Vec3& point) const {
    // Both angles must be sharp, which describes the strip between two planes through a and b,
    // square to the line. Sideways distance does not matter: from (0,0,0) to (10,0,0), the point
    // (5,0,40) is between them, while (-1,0,0) is not.
    return Vec3::Dot((b - a).normalized(), (point - a).normalized()) > 0.0f &&
           Vec3::Dot((a - b).normalized(), (point - b).normalized()) > 0.0f;
}

Vec3 Player::GetPointOrthogonalToLine(const Vec3& from, const Vec3& to, const Vec3& point) const {
    Vec3 u = to - from;
    float sqr = u.sqrMagnitude();
    // When both ends coincide there is no line, and the division below would be by zero.
    if (sqr < std::numeric_limits<float>::min()) return from;
    // Projects onto the endless line, not the stretch between the ends. From (0,0,0) to (10,0,0),
    // the point (12,0,3) gives (12,0,0), beyond the end.
    return from + u * (Vec3::Dot(point - from, u) / sqr);
}

bool Player::IsPositionInDirection(const Vec3& forward, const Vec3& position, float angle) const {
    // The angle is the allowance to each side, so 30 covers a cone of 60 degrees in all.
    return Vec3::Angle(forward, position - Position()) <= angle;
}
