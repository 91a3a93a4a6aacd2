/*
 * Makes one side's shared decisions: who chases the ball, who marks which opponent, who supports
 * the footballer in possession and where the home markers stand. Instructions that carry data
 * store it first and then raise an event for the listeners. The queries walk a team's list, drop
 * the footballers who do not qualify and only then compare distances. The team data has to be set
 * before anything that reads tactics, and the goal, opponent and formation markers before the
 * methods that use them.
 */
#include "game/Entities/Team.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/core/Random.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/StateMachine/IFSM.h"
#include "game/StateMachines/TeamFSM.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace {
bool IsOutfield(const Player& p) { return p.PlayerType() == PlayerTypes::InFieldPlayer; }

// A footballer without an in-field state machine counts as not tackled; the null test has to come
// first.
bool IsTackled(const Player& p) {
    return p.InFieldPlayerFSM && p.InFieldPlayerFSM->IsCurrentState<infield::TackledMainState>();
}

// Stable sort by distance keeps equal distances in list order.
template <class T, class Pos>
void SortByDistance(std::vector<T*>& items, const Vec3& point, Pos positionOf) {
    std::stable_sort(items.begin(), items.end(), [&](T* a, T* b) {
        return Vec3::Distance(positionOf(*a), point) < Vec3::Distance(positionOf(*b), point);
    });
}

// The user is steering this footballer after the ball (stick, press button or standing).
bool IsUserChasing(const Player& p) {
    // ManualChase is a sub-state of the chase state, so the outer state is confirmed here before
    // it is fetched and asked for its own current state.
    if (!p.InFieldPlayerFSM || !p.InFieldPlayerFSM->IsCurrentState<infield::ChaseBallMainState>()) return false;
    return p.InFieldPlayerFSM->GetCurrentState<infield::ChaseBallMainState>()
        ->IsCurrentState<infield::chase_ball::ManualChase>();
}

// Depth of a world point along the goal's own z axis, which lets the same formula serve either
// goal whichever way it faces. The callers clamp what they make of it, so a negative depth ends up
// as 0 for a positive factor.
float LocalZ(const Goal& goal, const Vec3& worldPoint) { return goal.transform().InverseTransformPoint(worldPoint).z; }
}  // namespace

// ------------------------------------------------------------------ TeamPlayer

TeamPlayer::TeamPlayer(::Player* player, Team* team, engine::Transform* attackingHomePosition,
                       engine::Transform* defendingHomePosition, engine::Transform* currentPlayerHomePosition,
                       engine::Transform* kickOffHomePosition, float aiUpdateFrequency, float distancePassMax,
                       float distancePassMin, float distanceShotValidMax, float distanceTendGoal,
                       float distanceThreatMax, float distanceThreatMin, float distanceThreatTrack,
                       float distanceWonderMax, float velocityLongPassArrive, float velocityShortPassArrive,
                       float velocityShotArrive, float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight,
                       float power, float reach, float speed, int playerIndex, const PitchRegions& pitchRegions,
                       const InGameScriptableTeam& scriptableTeam) {
    Player = player;
    // Most values come from the team's tuning, but the run, long-ball and press chances come from
    // its tactics. playerIndex picks the footballer's data entry and must not be negative, since
    // the cast would turn -1 into a huge index.
    player->Init(aiUpdateFrequency, distancePassMax, distancePassMin, distanceShotValidMax, distanceTendGoal,
                 distanceThreatMax, distanceThreatMin, distanceThreatTrack, distanceWonderMax, velocityLongPassArrive,
                 velocityShortPassArrive, velocityShotArrive, diveDistance, diveSpeed, jogSpeed, jumpHeight,
                 scriptableTeam.AttackTactic().ForwardRunProbability(),
                 scriptableTeam.AttackTactic().LongBallProbability(),
                 scriptableTeam.DefendTactic().TightPressFrequency(), power, reach, speed, pitchRegions,
                 &scriptableTeam.Kit(), scriptableTeam.Players()[static_cast<std::size_t>(playerIndex)], team);
    AttackingHomePosition = attackingHomePosition;
    DefendingHomePosition = defendingHomePosition;
    CurrentHomePosition = currentPlayerHomePosition;
    KickOffHomePosition = kickOffHomePosition;
    // Home is the current marker, the one the team shifts during play; the attacking and defending
    // markers serve as the two ends it moves between.
    player->SetHomePosition(currentPlayerHomePosition);
}

// ------------------------------------------------------------------ set-up

void Team::Awake() {
    FSM = GetComponent<TeamFSM>();
    // The set-up flag is copied because HasKickOff changes with each goal, while this class leaves
    // HasInitialKickOff alone.
    HasKickOff = HasInitialKickOff;
}

// Takes over the tuning values and the team data. teamData must not be null, because its defending
// tactic is read before the method returns.
void Team::Init(float aiUpdateFrequency, float tightPressFrequency, float distancePassMax, float distancePassMin,
                float distanceShotValidMax, float distanceTendGoal, float distanceThreatMax, float distanceThreatMin,
                float distanceThreatTrack, float distanceWonderMax, float velocityLongPassArrive,
                float velocityShortPassArrive, float velocityShotArrive, float diveSpeed, float jogSpeed,
                float jumpDistance, float jumpHeight, float power, float reach, float speed,
                std::shared_ptr<InGameScriptableTeam> teamData) {
    _aiUpdateFrequency = aiUpdateFrequency;
    _tightPressFrequency = tightPressFrequency;
    _distancePassMax = distancePassMax;
    _distancePassMin = distancePassMin;
    _distanceShotValidMax = distanceShotValidMax;
    _distanceTendGoal = distanceTendGoal;
    _distanceThreatMax = distanceThreatMax;
    _distanceThreatMin = distanceThreatMin;
    _distanceThreatTrack = distanceThreatTrack;
    _distanceWonderMax = distanceWonderMax;
    _velocityLongPassArrive = velocityLongPassArrive;
    _velocityShortPassArrive = velocityShortPassArrive;
    _velocityShotArrive = velocityShotArrive;
    _diveSpeed = diveSpeed;
    _jogSpeed = jogSpeed;
    _jumpDistance = jumpDistance;
    _jumpHeight = jumpHeight;
    _power = power;
    _reach = reach;
    _speed = speed;
    _teamData = std::move(teamData);
    // The tactic scales the given frequency: 0.5 with a tactic value of 0.8 gives 0.4. The move
    // above has emptied the parameter, so the tactic is read through the member.
    _tightPressFrequency = tightPressFrequency * _teamData->DefendTactic().TightPressFrequency();
}

// Returns the first goalkeeper in list order, or null if the list has none, so callers must test
// the result.
Player* Team::GoalKeeper() const {
    for (const auto& tp : Players)
        if (tp->Player->PlayerType() == PlayerTypes::Goalkeeper) return tp->Player;
    return nullptr;
}

// ------------------------------------------------------------------ instructions

void Team::Invoke_OnOppFinishedInit() { ActionUtility::Invoke_Action(OnOppFinishedInit); }
void Team::Invoke_OnMessagedToTakeKickOff() { ActionUtility::Invoke_Action(OnMessagedToTakeKickOff); }
void Team::Invoke_OnMessagedToTakeGoalKick() { ActionUtility::Invoke_Action(OnMessagedToTakeGoalKick); }
void Team::Invoke_OnMessagedToTakeCornerKick() { ActionUtility::Invoke_Action(OnMessagedToTakeCornerKick); }
void Team::Invoke_OnMessagedToTakeKThrowIn(Vec3 position) {
    // Stored before the event is raised, so that a listener can already read where the throw-in is
    // taken.
    CachedBallPosition = position;
    ActionUtility::Invoke_Action(OnMessagedToTakeThrowIn);
}
void Team::Invoke_OnMessagedToStop() { ActionUtility::Invoke_Action(OnMessagedToStop); }
void Team::Invoke_OnGoalKeeperGainedBallControl() { ActionUtility::Invoke_Action(OnGoalKeeperGainedBallControl); }
void Team::Invoke_OnGainPossession(::Player* player) {
    // Set before the event for the same reason: listeners that ask for the footballer in
    // possession must find the new one.
    ControllingPlayer = player;
    ActionUtility::Invoke_Action(OnGainPossession);
}
// Only raises the event; ControllingPlayer keeps its last value at this point.
void Team::Invoke_OnLostPossession() { ActionUtility::Invoke_Action(OnLostPossession); }

// Called for the footballer now chasing. It finds the nearest one able to chase and swaps the two
// if ShouldTakeOverChase agrees; otherwise nothing changes.
void Team::Invoke_OnPlayerChaseBall(::Player* chasingPlayer) {
    TeamPlayer* closest = GetClosestPlayerToPoint(Ball::Instance()->NormalizedPosition());
    // Nobody else can take over (every other outfield footballer is down): keep chasing.
    if (!closest || closest->Player == chasingPlayer) return;
    if (!ShouldTakeOverChase(*chasingPlayer, *closest->Player, Ball::Instance()->NormalizedPosition())) return;
    // The old chaser is released before the new one is called, so the two are never both under
    // orders to chase.
    chasingPlayer->Invoke_OnIsNoLongerTheClosestPlayerToBall();
    closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
}

// The side that conceded restarts play; OnTeamScoredAGoal clears the same flag on the scoring
// side.
void Team::OnOppScoredAGoal() { HasKickOff = true; }

void Team::OnTeamScoredAGoal() {
    HasKickOff = false;
    Goals += 1;
}

// ------------------------------------------------------------------ queries

TeamPlayer* Team::GetClosestPlayerToPoint(Vec3 position) {
    // The first of the nearest in list order, as a stable sort by distance would put first.
    TeamPlayer* closest = nullptr;
    // Has no meaning until closest is set. The null test in the loop comes first, otherwise this
    // starting 0 would beat every real distance.
    float best = 0.0f;
    for (const auto& tp : Players) {
        if (!IsOutfield(*tp->Player) || IsTackled(*tp->Player)) continue;
        const float d = Vec3::Distance(tp->Player->Position(), position);
        if (!closest || d < best) {
            closest = tp.get();
            best = d;
        }
    }
    return closest;
}

bool Team::ShouldTakeOverChase(const ::Player& chaser, const ::Player& candidate, Vec3 ballPosition) {
    if (&chaser == &candidate) return false;
    // A chaser run by the computer gives way without any distance test, so the caller has to offer
    // a candidate that is really nearer.
    if (!IsUserChasing(chaser)) return true;
    const float kept = Vec3::Distance(chaser.Position(), ballPosition);
    const float offered = Vec3::Distance(candidate.Position(), ballPosition);
    // Both limits must be met. With the user's chaser 4 away, a team-mate at 2.5 passes the ratio
    // (below 3) but gains only 1.5, so the user keeps the chase; at 1.9 the team-mate takes it. Up
    // to a distance of 8 the margin is the stricter limit, beyond that the ratio: at 12 the
    // team-mate must be nearer than 9. Within 2 of the ball the user's chaser cannot be replaced.
    return offered < kept * kUserChaseKeepRatio && kept - offered > kUserChaseKeepMargin;
}

std::vector<TeamPlayer*> Team::GetThreateningPlayers() {
    std::vector<TeamPlayer*> threats;
    for (const auto& tp : _opponent->Players) {
        Player& p = *tp->Player;
        // Drops opponents already picked out, the goalkeeper and the one in possession, who is a
        // matter for the chaser and not for a marker.
        if (p.IsPickedOut(nullptr) || !IsOutfield(p) || &p == _opponent->ControllingPlayer) continue;
        threats.push_back(tp.get());
    }
    return threats;
}

TeamPlayer* Team::GetClosestPlayerToThreat(Vec3 position) {
    std::vector<TeamPlayer*> candidates;
    for (const auto& tp : Players) {
        Player& p = *tp->Player;
        if (!IsOutfield(p) || IsTackled(p)) continue;
        // Someone already marking is passed over, so that a new threat does not pull him off his
        // present one.
        if (p.InFieldPlayerFSM && p.InFieldPlayerFSM->IsCurrentState<infield::PickOutThreatMainState>()) continue;
        // The reach is measured from the candidate's home marker, not from where he stands, which
        // keeps the formation from being dragged apart by a distant threat.
        if (!p.IsPositionWithinDistance(tp->CurrentHomePosition->position(), position, p.DistanceMaxWonder())) continue;
        candidates.push_back(tp.get());
    }
    if (candidates.empty()) return nullptr;
    // Among those allowed to go, the present distance to the threat decides.
    SortByDistance(candidates, position, [](const TeamPlayer& tp) { return tp.Player->Position(); });
    return candidates.front();
}

void Team::TriggerPlayersToPickOutThreats() {
    std::vector<TeamPlayer*> threats = GetThreateningPlayers();
    // Markers are handed out one threat at a time, so the order matters: the opponents nearest our
    // goal get first choice of marker.
    SortByDistance(threats, _goal->Position(), [](const TeamPlayer& tp) { return tp.Player->Position(); });
    for (TeamPlayer* threat : threats) {
        // Searched afresh for each threat, so anyone who has entered the marking state by now is
        // left out. A null result leaves this threat unmarked in this pass.
        TeamPlayer* marker = GetClosestPlayerToThreat(threat->Player->Position());
        if (marker) ActionUtility::Invoke_Action(threat->Player, marker->Player->OnTrackThreat);
    }
}

void Team::TriggerPlayersToSupportAttacker() {
    Ball* ball = Ball::Instance();
    std::vector<TeamPlayer*> supporters;
    for (const auto& tp : Players)
        if (IsOutfield(*tp->Player) && tp->Player != ControllingPlayer) supporters.push_back(tp.get());
    for (TeamPlayer* tp : supporters) {
        Player& p = *tp->Player;
        // The null test also guards the use of ControllingPlayer further down. The distance runs
        // from the ball to the supporter's home marker: with a maximum pass of 15 and a home 20
        // away, he is told that there is no spot for him.
        if (!ControllingPlayer ||
            !p.IsPositionWithinDistance(ball->Position(), tp->CurrentHomePosition->position(), p.DistancePassMax())) {
            ActionUtility::Invoke_Action(p.OnNoSupportSpotFound);
            continue;
        }
        SupportSpot* found = nullptr;
        if (_playerSupportSpots) {
            // The first spot that passes all the tests is taken, not the best one, so the order of
            // the child objects acts as the priority.
            for (SupportSpot* spot : _playerSupportSpots->gameObject().GetComponentsInChildren<SupportSpot>()) {
                // A spot the supporter claimed himself does not count as taken, so he can be sent
                // to it again.
                if (spot->IsPickedOut(&p)) continue;
                if (!p.IsPositionWithinWanderRadius(spot->Position())) continue;
                if (p.IsTeamMemberWithinMinPassDistance(spot->Position())) continue;
                // The spot is useful only if the footballer in possession can reach it with a
                // short pass.
                if (!p.CanMakeShortPass(ControllingPlayer->Position(), spot->Position(), true, nullptr)) continue;
                found = spot;
                break;
            }
        }
        // The spot is not claimed here. Later supporters skip it only once SetIsPickedOut has been
        // called on it.
        if (found) ActionUtility::Invoke_Action(ControllingPlayer, found, p.OnGoToSupportSpot);
    }
}

// Draws the home markers back as the ball gets further from the opponent's goal. The pitch length
// must not be zero, as it is the divisor.
void Team::MovePlayersDownField() {
    const float L = Pitch::Instance()->Length;
    const float ratio = _teamData->DefendTactic().PushBackRatio();
    for (const auto& tp : Players) {
        float z = LocalZ(*_opponent->Goal(), Ball::Instance()->Position());
        // 0 leaves the markers at their attacking places and 1 puts them at the defending ones.
        // With a length of 100, a ratio of 1.2 and the ball 50 from their goal, t is 0.6; from
        // about 83 onwards it stays at 1.
        float t = engine::Mathf::Clamp01(z / L * ratio);
        tp->CurrentHomePosition->SetPosition(
            Vec3::LerpUnclamped(tp->AttackingHomePosition->position(), tp->DefendingHomePosition->position(), t));
    }
}

void Team::MovePlayersUpField() {
    // One draw decides for the whole team, so either every marker moves or none does. A higher
    // frequency lets more calls through.
    if (engine::Random::value() > _teamData->AttackTactic().PushForwardFrequency()) return;
    const float L = Pitch::Instance()->Length;
    const float ratio = _teamData->AttackTactic().PushAheadRatio();
    for (const auto& tp : Players) {
        float z = LocalZ(*_goal, Ball::Instance()->Position());
        // Measured from our own goal, with the ends swapped compared with MovePlayersDownField: a
        // length of 100, a ratio of 1.5 and the ball 40 out give 0.6 of the way to the attacking
        // places.
        float t = engine::Mathf::Clamp01(z / L * ratio);
        tp->CurrentHomePosition->SetPosition(
            Vec3::LerpUnclamped(tp->DefendingHomePosition->position(), tp->AttackingHomePosition->position(), t));
    }
}

// Same mapping with the caller's length, factor and reference point instead of the pitch, tactic
// and ball, and without the random draw, so it takes effect on every call.
void Team::MovePlayersUpField(float lengthPitch, float pushUpFieldFactor, Vec3 refPosition) {
    for (const auto& tp : Players) {
        float z = LocalZ(*_goal, refPosition);
        float t = engine::Mathf::Clamp01(z / lengthPitch * pushUpFieldFactor);
        tp->CurrentHomePosition->SetPosition(
            Vec3::LerpUnclamped(tp->DefendingHomePosition->position(), tp->AttackingHomePosition->position(), t));
    }
}

// Moves the footballers themselves, not their current home markers. A ratio of 0 means the
// defending places and 1 the attacking ones; values outside that range are clamped.
void Team::PlaceEveryPlayerAtHomePosition(float ratio, std::optional<Vec3> lookAtPosition) {
    float t = engine::Mathf::Clamp01(ratio);
    for (const auto& tp : Players) {
        tp->Player->SetPosition(
            Vec3::LerpUnclamped(tp->DefendingHomePosition->position(), tp->AttackingHomePosition->position(), t));
        // Footballers turn about the vertical axis only, so the point to face is taken at
        // their own height. The goal-kick set-up always gives one; without it the facing
        // stays.
        if (lookAtPosition) {
            Vec3 target = *lookAtPosition;
            target.y = tp->Player->transform().position().y;
            // The turn has to follow the move, because the direction depends on where the
            // footballer now stands.
            tp->Player->transform().LookAt(target);
        }
    }
}
