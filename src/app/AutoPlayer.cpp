/*
 * Plays the user's side by turning what it sees of the pitch into stick and button input. Each
 * Collect ends a finished tap, makes a press put off from an earlier call, looks and decides if
 * the interval is over, applies the decisions that have come due, and hands the finger's state to
 * the feed. Looking and deciding are free functions that keep no state: LookAtPitch copies the
 * match into a PitchView, and DecideOnPitch works from that view and the parameters alone.
 * Everything random is drawn in AutoPlayer from one seeded generator, so adding or reordering
 * draws changes the play for a given seed.
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/TimeManager.h"

using engine::InputButton;
using engine::Vec3;

namespace {

// The ball counts as at a footballer's feet this near it on the ground, and this low.
constexpr float kAtFeetDistance = 1.6f;
constexpr float kAtFeetHeight = 1.0f;

// Drops the height, so that a ball in the air over a footballer is not counted as far from him.
Vec3 Ground(Vec3 v) { return {v.x, 0.0f, v.z}; }

// Distance from p to the segment ab, and whether p lies level with the segment (its
// projection falls between a and b).
bool NearSegment(Vec3 a, Vec3 b, Vec3 p, float within) {
    const Vec3 ab = b - a;
    const float len2 = Vec3::Dot(ab, ab);
    // Two points that almost coincide give no direction, and the division below would blow up.
    if (len2 < 1e-6f) return false;
    const float t = Vec3::Dot(p - a, ab) / len2;
    // Anyone behind a or beyond b does not block. From (0,0,0) to (10,0,0), a footballer at
    // (4,0,1) has t = 0.4 and lies 1 from the line, so he blocks a half width of 1.5; one at
    // (12,0,0) has t = 1.2 and does not.
    if (t <= 0.0f || t >= 1.0f) return false;
    return Vec3::Distance(a + ab * t, p) <= within;
}

bool Shown(const PlayerControlInfoWidget& w) { return w.Root && w.Root->activeInHierarchy(); }

void AddTeam(const Team& team, bool ours, PitchView& view) {
    for (const auto& tp : team.Players) {
        const Player* p = tp ? tp->Player : nullptr;
        // Only footballers active in the scene are seen, so an index in the view is not an index
        // into Team::Players.
        if (!p || !p->gameObject().activeInHierarchy()) continue;
        PitchView::Footballer f;
        f.position = Ground(p->Position());
        f.ours = ours;
        f.keeper = p->PlayerType() == PlayerTypes::Goalkeeper;
        // The user's footballer wears its own marker while it chases or dribbles.
        if (ours && p->IsUserControlled() && Shown(p->_playerControlInfoWidget)) view.marked = view.footballers.size();
        // Added after marked is set: the size read above is the index this footballer gets here.
        view.footballers.push_back(f);
    }
}

// With no opponents in the view this is the largest float, which reads as no pressure and
// unlimited space to the callers.
float NearestOpponentTo(const PitchView& view, Vec3 point) {
    float best = std::numeric_limits<float>::max();
    for (const auto& f : view.footballers)
        if (!f.ours) best = std::min(best, Vec3::Distance(f.position, point));
    return best;
}

// Only opponents block a lane. A shot ignores the keeper, who would otherwise close nearly every
// line to the goal's centre; a pass counts him like anyone else.
bool LaneClear(const PitchView& view, Vec3 from, Vec3 to, float halfWidth, bool ignoreKeeper) {
    for (const auto& f : view.footballers) {
        if (f.ours || (ignoreKeeper && f.keeper)) continue;
        if (NearSegment(from, to, f.position, halfWidth)) return false;
    }
    return true;
}

// The team-mate to pass to: free and reachable ones first, the one that gains the most
// ground towards goal; failing that, the freest one in range.
std::optional<std::size_t> PassTarget(const PitchView& view, const AutoPlayerParams& params) {
    // Needs view.marked to be set; DecideOnPitch returns early without it, which covers OnTheBall
    // and Dribble too.
    const Vec3 me = view.footballers[*view.marked].position;
    const float myGoalDistance = Vec3::Distance(me, view.oppGoal);
    std::optional<std::size_t> best, freest;
    float bestScore = -std::numeric_limits<float>::max(), freestSpace = -1.0f;
    for (std::size_t i = 0; i < view.footballers.size(); ++i) {
        const auto& f = view.footballers[i];
        if (!f.ours || f.keeper || i == *view.marked) continue;
        const float d = Vec3::Distance(me, f.position);
        if (d < params.passRangeMin || d > params.passRangeMax) continue;
        const float space = NearestOpponentTo(view, f.position);
        // Noted before the tests for space and lane, so the fallback may be closely marked or have
        // an opponent in the lane. The result is empty only when no outfield team-mate is in
        // range.
        if (space > freestSpace) {
            freestSpace = space;
            freest = i;
        }
        if (space < params.freeOfOpponents || !LaneClear(view, me, f.position, params.laneHalfWidth, false)) continue;
        // Ground gained, less a tenth of the pass length. With the holder 30 from goal, a
        // team-mate 18 from goal and 15 away scores 30 - 18 - 1.5 = 10.5; one 16 from goal and 28
        // away scores 11.2 and is chosen.
        const float score = myGoalDistance - Vec3::Distance(f.position, view.oppGoal) - 0.1f * d;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best ? best : freest;
}

// The run with the ball: at goal, round an opponent in the way, sprinting into space.
AutoPlayerIntent Dribble(const PitchView& view, const AutoPlayerParams& params) {
    const Vec3 me = view.footballers[*view.marked].position;
    Vec3 run = Ground(view.oppGoal - me).normalized();
    const PitchView::Footballer* inTheWay = nullptr;
    float nearest = params.dodgeDistance;
    for (const auto& f : view.footballers) {
        if (f.ours) continue;
        const Vec3 to = f.position - me;
        const float d = to.magnitude();
        // The limit shrinks with each hit, so the nearest opponent inside the cone is the one to
        // dodge.
        if (d <= nearest && Vec3::Angle(run, to) <= params.dodgeConeDegrees) {
            nearest = d;
            inTheWay = &f;
        }
    }
    if (inTheWay) {
        // Step to the side the opponent is not on.
        const Vec3 to = inTheWay->position - me;
        // The sign of the cross product on the ground tells the side: for a run along (1,0,0) and
        // an opponent at (4,0,1) it is 1*1 - 0*4 = 1. An opponent dead ahead gives 0 and takes the
        // negative turn.
        const float side = run.x * to.z - run.z * to.x;
        run = Vec3::RotateAboutY(run, side > 0.0f ? params.dodgeDegrees : -params.dodgeDegrees);
    }
    AutoPlayerIntent intent;
    intent.stick = run;
    intent.sprint = true;
    // Measured against the run after the dodge, so it is the new direction that must be open for a
    // sprint.
    for (const auto& f : view.footballers) {
        if (f.ours) continue;
        const Vec3 to = f.position - me;
        if (to.magnitude() <= params.spaceAhead && Vec3::Angle(run, to) <= params.spaceConeDegrees) {
            intent.sprint = false;
            break;
        }
    }
    return intent;
}

// Tries a shot, then a pass, then the dribble, and returns the first that fits. A shot or pass
// leaves sprint and holdPress off.
AutoPlayerIntent OnTheBall(const PitchView& view, const AutoPlayerParams& params) {
    const Vec3 me = view.footballers[*view.marked].position;
    const Vec3 ball = Ground(view.ball);
    AutoPlayerIntent intent;
    if (Vec3::Distance(me, view.oppGoal) <= params.shootingRange &&
        LaneClear(view, ball, Ground(view.oppGoal), params.laneHalfWidth, true)) {
        intent.stick = Ground(view.oppGoal - me).normalized();
        intent.tap = AutoPlayerIntent::Action::Shoot;
        return intent;
    }
    const float pressure = NearestOpponentTo(view, me);
    if (pressure <= params.closingInDistance) {
        // Under pressure a pass goes forward, or anywhere once the tackle is about to come.
        auto target = PassTarget(view, params);
        // With the default parameters, a holder 25 from goal with an opponent 1.8 away passes only
        // to a team-mate at most 28 from goal; with the opponent 1.0 away he passes to whichever
        // target was found.
        const bool worthIt = target && (pressure <= params.tackleComingDistance ||
                                        Vec3::Distance(view.footballers[*target].position, view.oppGoal) <=
                                            Vec3::Distance(me, view.oppGoal) + params.backPassAllowance);
        if (worthIt) {
            const Vec3 to = view.footballers[*target].position - me;
            intent.stick = to.normalized();
            intent.tap = to.magnitude() > params.longPassFrom ? AutoPlayerIntent::Action::LongPass
                                                              : AutoPlayerIntent::Action::ShortPass;
            return intent;
        }
    }
    return Dribble(view, params);
}

}  // namespace

std::optional<PitchView> LookAtPitch(const MatchManager& match) {
    const Team* home = match.TeamHome();
    const Team* away = match.TeamAway();
    if (!home || !away) return std::nullopt;
    // If both sides were the user's, home would be taken. Without a user's side theirs is still
    // set, but the check on ours below returns first.
    const Team* ours = home->IsUserControlled() ? home : away->IsUserControlled() ? away : nullptr;
    const Team* theirs = ours == home ? away : home;
    const Ball* ball = Ball::Instance();
    if (!ours || !ball || !ours->Goal() || !theirs->Goal()) return std::nullopt;
    PitchView view;
    AddTeam(*ours, true, view);
    AddTeam(*theirs, false, view);
    view.ball = ball->Position();
    view.ownGoal = Ground(ours->Goal()->Position());
    view.oppGoal = Ground(theirs->Goal()->Position());
    // A ball higher than this has no holder. Among those near enough the nearest wins, and on
    // equal distance the later in the list, which puts an opponent before one of ours.
    if (view.ball.y <= kAtFeetHeight) {
        float nearest = kAtFeetDistance;
        for (std::size_t i = 0; i < view.footballers.size(); ++i) {
            const float d = Vec3::Distance(view.footballers[i].position, Ground(view.ball));
            if (d <= nearest) {
                nearest = d;
                view.holder = i;
            }
        }
    }
    if (const TimeManager* clock = TimeManager::Instance()) {
        view.clockMinutes = clock->Minutes();
        view.clockSeconds = clock->Seconds();
    }
    return view;
}

AutoPlayerIntent DecideOnPitch(const PitchView& view, const AutoPlayerParams& params, float aimErrorDegrees) {
    // An empty intent is still an instruction: once applied it centres the stick and lets go of
    // sprint and the held press.
    if (!view.marked) return {};
    AutoPlayerIntent intent;
    // Since marked has a value here, equality means the same footballer; an empty holder goes to
    // the chase.
    if (view.holder == view.marked) {
        intent = OnTheBall(view, params);
    } else {
        // Not on the ball: hold press and let the footballer run at it, sprinting when far.
        const Vec3 me = view.footballers[*view.marked].position;
        const Vec3 toBall = Ground(view.ball) - me;
        intent.stick = toBall.normalized();
        intent.holdPress = true;
        intent.sprint = toBall.magnitude() > params.chaseSprintDistance;
    }
    if (intent.stick.magnitude() > 0.0f) intent.stick = Vec3::RotateAboutY(intent.stick, aimErrorDegrees);
    return intent;
}

AutoPlayer::AutoPlayer(std::uint32_t seed, AutoPlayerParams params, Eyes eyes)
    : params_(params), eyes_(std::move(eyes)), random_(seed ^ 0x5eedf00du) {
    // An empty function would throw when called. The default looks the match up anew at each
    // decision, so the player can be built before there is a match.
    if (!eyes_)
        eyes_ = []() -> std::optional<PitchView> {
            const MatchManager* match = MatchManager::Instance();
            return match ? LookAtPitch(*match) : std::nullopt;
        };
}

float AutoPlayer::AimError() {
    std::normal_distribution<float> spread(0.0f, params_.aimErrorSigmaDegrees);
    return std::clamp(spread(random_), -params_.aimErrorMaxDegrees, params_.aimErrorMaxDegrees);
}

// Without a view the empty intent is queued all the same, so the controls are let go after the
// usual reaction time.
void AutoPlayer::Decide(double now) {
    AutoPlayerIntent intent;
    if (auto view = eyes_()) intent = DecideOnPitch(*view, params_, AimError());
    std::uniform_real_distribution<float> reaction(params_.reactionMinSeconds, params_.reactionMaxSeconds);
    // Reactions keep their order: a later look is never acted on before an earlier one.
    double at = now + reaction(random_);
    // Collect takes only from the front, so the times must not go down. At the defaults the
    // reactions differ by 0.1 at most, less than the interval of a sixth, and this changes
    // nothing; it counts when the reaction range is wider than the interval.
    if (!pending_.empty()) at = std::max(at, pending_.back().at);
    pending_.push_back({at, intent});
}

// Remembers a single tapped button. A second press before the first is let go would overwrite it
// and leave the first one down, which is why Apply turns down a tap while another is under way.
void AutoPlayer::Press(InputButton button, double now) {
    finger_.SetButton(button, true);
    tapped_ = button;
    releaseTapAt_ = now + params_.tapSeconds;
}

void AutoPlayer::Apply(const AutoPlayerIntent& intent, double now) {
    // The stick maps to the pitch as (-Vertical, 0, Horizontal).
    const Vec3 d = intent.stick.normalized();
    finger_.SetAxis(engine::InputAxis::Horizontal, d.z);
    finger_.SetAxis(engine::InputAxis::Vertical, -d.x);
    finger_.SetButton(InputButton::Sprint, intent.sprint);
    const bool tapping = tapped_.has_value() || pressNextFrame_.has_value();
    // A short-pass tap is on the same button as the hold, so the hold is left alone while that tap
    // is down. As holdingPress_ keeps its old value, a later decision makes the change.
    if (intent.holdPress != holdingPress_ && !(tapping && tapped_ == InputButton::ShortPassPress)) {
        finger_.SetButton(InputButton::ShortPassPress, intent.holdPress);
        holdingPress_ = intent.holdPress;
    }
    // A tap that comes during another is dropped, not queued; the stick and sprint of its decision
    // have already been set.
    if (intent.tap == AutoPlayerIntent::Action::None || tapping) return;
    const InputButton button = intent.tap == AutoPlayerIntent::Action::Shoot      ? InputButton::Shoot
                               : intent.tap == AutoPlayerIntent::Action::LongPass ? InputButton::LongPass
                                                                                  : InputButton::ShortPassPress;
    if (button == InputButton::ShortPassPress && holdingPress_) {
        finger_.SetButton(button, false);
        holdingPress_ = false;
        pressNextFrame_ = button;
        return;
    }
    Press(button, now);
}

void AutoPlayer::Collect(engine::InputFeed& feed) {
    const double now = engine::Time::time();
    // Press sets releaseTapAt_ and tapped_ together and they are cleared together, so tapped_ has
    // a value here. A tap made at 2.0 ends at the first call from 2.1 on.
    if (releaseTapAt_ && now >= *releaseTapAt_) {
        finger_.SetButton(*tapped_, false);
        tapped_.reset();
        releaseTapAt_.reset();
    }
    if (pressNextFrame_) {
        Press(*pressNextFrame_, now);
        pressNextFrame_.reset();
    }
    // Counted from now and not from the time it was due, so a long frame leads to one decision and
    // not to a burst of them.
    if (now >= nextDecision_) {
        Decide(now);
        nextDecision_ = now + params_.decisionIntervalSeconds;
    }
    // Several decisions may fall due in one call. The last one's stick stays, but a tap begun by
    // an earlier one goes on.
    while (!pending_.empty() && pending_.front().at <= now) {
        Apply(pending_.front().intent, now);
        pending_.pop_front();
    }
    // Comes last so that what changed in this call reaches the game in the same call.
    finger_.Collect(feed);
}

// Meant for one call a frame, as a second would add the frame's time again. However small the
// push, the whole frame counts as stick time.
void UserInputTally::AfterFrame(const engine::Input& input, double frameSeconds) {
    for (int b = 0; b < engine::kInputButtonCount; ++b)
        if (input.down(static_cast<InputButton>(b))) ++presses;
    if (input.axis(engine::InputAxis::Horizontal) != 0.0f || input.axis(engine::InputAxis::Vertical) != 0.0f)
        stickSeconds += frameSeconds;
}
