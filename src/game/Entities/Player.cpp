/*
 * Sets a footballer up from the team's tuning and personal ratings, moves the ball on the
 * footballer's behalf, answers questions about distance and reach, and raises the footballer's
 * events. Awake finds the components, the long Init stores the raw figures and the short Init()
 * scales them, so they must run in that order. The ball is reached through Ball::Instance(), and
 * it must exist before the ball actions run. The reach tests measure from the flat Position(),
 * while the team searches walk _teamMembers and leave this footballer out.
 */
#include "game/Entities/Player.h"

#include <algorithm>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "game/Data/InGameKitDto.h"
#include "game/Data/InGamePlayerDto.h"
#include "game/Entities/Ball.h"
#include "game/Entities/EighteenArea.h"
#include "game/Entities/Goal.h"
#include "game/Entities/SupportSpot.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachine/IFSM.h"
#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/StateMachines/InFieldPlayerFSM.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/Utilities/ActionUtility.h"
#include "game/Utilities/Globals.h"

using engine::Vec3;

// ------------------------------------------------------------------ set-up

void Player::Awake() {
    // The leading :: picks the component type, because inside the class a member of the same name
    // hides it.
    GoalKeeperFSM = GetComponent<::GoalKeeperFSM>();
    InFieldPlayerFSM = GetComponent<::InFieldPlayerFSM>();
    _rpgMovement = GetComponent<::RPGMovement>();
    SupportSpot = GetComponent<::SupportSpot>();
    // Without a character controller, the radius and height keep the values they already had, and
    // the reach and height tests below work from those.
    if (auto* cc = GetComponent<engine::CharacterController>()) {
        _radius = cc->radius;
        Height = cc->height;
    }
    // A layer number becomes a one-bit mask: layer 3 gives 1 << 3 = 8. A negative number must not
    // be shifted, so it gives mask 0, which selects no layer.
    int layer = engine::Layers::NameToLayer(Globals::EighteenAreaLayerMask);
    _eighteenAreaLayerMask = layer >= 0 ? (1 << layer) : 0;
    // _playerType has to be set before Awake runs, or the gloves are judged by the wrong role.
    if (_playerType == PlayerTypes::InFieldPlayer && _glovesMesh) _glovesMesh->SetActive(false);
}

// Contact alone counts, whether or not the ball is under control, so a deflection also makes this
// footballer the last to touch it.
void Player::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag("Ball"))
        if (Ball* ball = Ball::Instance()) ball->OwnerWithLastTouch = this;
}

// Stores the team's base figures and the ratings side by side without combining them, apart from
// the sprint headroom. Until Init() has run, the dive, jump, power and reach figures are the
// unscaled team values, and ActualSprintSpeed is only the part above jogging speed. The machines
// are started here if Awake has found them; a footballer without one of them is simply skipped for
// that one.
void Player::Init(float aiUpdateFrequency, float distancePassMax, float distancePassMin, float distanceShotValidMax,
                  float distanceTendGoal, float distanceThreatMax, float distanceThreatMin, float distanceThreatTrack,
                  float distanceWonderMax, float velocityLongPassArrive, float velocityShortPassArrive,
                  float velocityShotArrive, float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight,
                  float forwardRunFrequency, float longBallFrequency, float tightPressFrequency, float power,
                  float reach, float speed, const ::PitchRegions& pitchRegion, const InGameKitDto* kit,
                  const InGamePlayerDto& playerDto, ::Team* team) {
    // 1. Both machines, when present, tick at the team's interval.
    for (IFSM* machine : {GoalKeeperFSM, InFieldPlayerFSM}) {
        if (!machine) continue;
        machine->SetManualUpdateFrequency(aiUpdateFrequency);
        machine->StartManualExecute();
    }
    // 2. The team's tuning values.
    _ballLongPassArriveVelocity = velocityLongPassArrive;
    _ballShortPassArriveVelocity = velocityShortPassArrive;
    _ballShotArriveVelocity = velocityShotArrive;
    _distancePassMin = distancePassMin;
    _distanceShotMaxValid = distanceShotValidMax;
    ActuaDiveDistance = diveDistance;
    ActualJogSpeed = jogSpeed;
    _tendGoalDistance = distanceTendGoal;
    _threatTrackDistance = distanceThreatTrack;
    _distanceMaxWonder = distanceWonderMax;
    _distancePassMax = distancePassMax;
    _distanceThreatMax = distanceThreatMax;
    _distanceThreatMin = distanceThreatMin;
    ActualDiveSpeed = diveSpeed;
    ActuaJumpHeight = jumpHeight;
    ActualPower = power;
    ActualReach = reach;
    ForwardRunFrequency = forwardRunFrequency;
    LongBallFrequency = longBallFrequency;
    _tightPressFrequency = tightPressFrequency;
    // 3. Sprint headroom from the rating; Init() adds the jog speed.
    ActualSprintSpeed = (speed - jogSpeed) * playerDto.Speed();
    // 4. Ratings.
    _accuracy = playerDto.Accuracy();
    _canJoinCornerKick = playerDto.CanJoinCornerKick();
    _diveSpeed = playerDto.DiveSpeed();
    _goalKeeping = playerDto.GoalKeeping();
    _diveDistance = playerDto.DiveDistance();
    _jumpHeight = playerDto.JumpHeight();
    _power = playerDto.Power();
    _speed = playerDto.Speed();
    _reach = playerDto.Reach();
    _tackling = playerDto.Tackling();
    // 5. Dress the model: the renderer paints from the kit and this flag.
    _kit = kit;
    _wearsGoalKeeperKit = _playerType == PlayerTypes::Goalkeeper;
    // 6.
    _pitchRegion = pitchRegion;
    _team = team;
    // 7. The animator's "Forward" while sprinting: 1.0 for a full-speed rating.
    SprintAnimatorValue = (speed - jogSpeed) / ActualSprintSpeed * 0.5f + 0.5f;
    // 8. Name plate, hidden until a state shows it.
    ShowIdentity(playerDto.KitNumber(), playerDto.KitName());
    // Hidden only after ShowIdentity has written the text, so a state that shows the plate finds
    // it already filled in.
    if (_playerNameInfoWidget.Root) _playerNameInfoWidget.Root->SetActive(false);
}

// Number "7" and name "Ace" give "7. Ace". The name is remembered even when there is no plate to
// write on.
void Player::ShowIdentity(const std::string& kitNumber, const std::string& kitName) {
    _playerName = kitName;
    if (engine::Text* plate = _playerNameInfoWidget.DisplayNameMesh()) plate->SetText(kitNumber + ". " + kitName);
}

// Turns the base figures left by the long Init into this footballer's own. Most lines multiply or
// add in place, so a second call without a fresh long Init would apply the ratings twice: power 20
// at rating 0.9 becomes 18, then 16.2.
void Player::Init() {
    ActuaDiveDistance *= _diveDistance;
    ActualDiveSpeed *= _diveSpeed;
    ActuaJumpHeight *= _jumpHeight;
    ActualPower *= _power;
    ActualReach *= _reach;
    // Starts from the untouched _rotationSpeed, so this one does not build up over repeated calls.
    // A base of 100 with rating 0.8 gives 100 * 0.8 * 1.5 = 120.
    ActualRotationSpeed = _rotationSpeed * _speed * 1.5f;
    // Completes the sum begun in the long Init. With team speed 9, jog speed 5 and rating 0.8, the
    // headroom is (9 - 5) * 0.8 = 3.2 and the sprint speed 8.2; rating 1 reaches the full 9. The
    // jog speed itself is not rated.
    ActualSprintSpeed += ActualJogSpeed;
    // Has to come last, because the movement component is handed the finished speeds.
    RPGMovement()->Init(_speed, ActualJogSpeed, ActualRotationSpeed, ActualSprintSpeed);
}

// Only an outfield footballer in the middle of tackling or being tackled is not ready.
// Goalkeepers, and footballers without an in-field machine, always count as ready.
bool Player::IsPlayerReadyToPlay() const {
    if (_playerType == PlayerTypes::Goalkeeper) return true;
    if (!InFieldPlayerFSM) return true;
    return !InFieldPlayerFSM->IsCurrentState<infield::TackleMainState>() &&
           !InFieldPlayerFSM->IsCurrentState<infield::TackledMainState>();
}

::RPGMovement* Player::RPGMovement() {
    // Looked up on demand, so Init() works even when Awake has not filled the field. If the object
    // has no such component, one is added, and the result is never null.
    if (!_rpgMovement) {
        _rpgMovement = GetComponent<::RPGMovement>();
        if (!_rpgMovement) _rpgMovement = &gameObject().AddComponent<::RPGMovement>();
    }
    return _rpgMovement;
}

// ------------------------------------------------------------------ ball actions

void Player::MakePass(const ::Pass& pass) {
    Ball* ball = Ball::Instance();
    if (pass.PassType() == PassTypesEnum::Short)
        ball->KickToPoint(pass.ToPosition(), pass.KickPower());
    else if (pass.PassType() == PassTypesEnum::Long)
        ball->LaunchToPoint(pass.ToPosition(), pass.KickPower());
    // A pass may have no receiver; the ball is still kicked, and nobody is told to expect it.
    if (Player* receiver = pass.Receiver())
        ActionUtility::Invoke_Action(pass.BallTimeToTarget(), pass.ToPosition(), receiver->OnInstructedToReceiveBall);
}

// The kind of kick comes from the member Pass, while target, power and time come from the
// arguments. Pass must therefore still hold the evaluation made for this kick. The receiver must
// not be null, because its event is used directly.
void Player::MakePass(const Vec3& /*from*/, const Vec3& to, Player* receiver, float power, float time) {
    Ball* ball = Ball::Instance();
    if (Pass.PassType() == PassTypesEnum::Short)
        ball->KickToPoint(to, power);
    else if (Pass.PassType() == PassTypesEnum::Long)
        ball->LaunchToPoint(to, power);
    ActionUtility::Invoke_Action(time, to, receiver->OnInstructedToReceiveBall);
}

void Player::MakeShot(const ::Shot& shot) {
    Ball* ball = Ball::Instance();
    ball->LaunchToPoint(shot.ToPosition(), shot.KickPower());
    // Raised on the ball's own event once the ball is launched; this footballer's OnShotTaken is
    // raised separately by Invoke_OnShotTaken.
    ActionUtility::Invoke_Action(shot, ball->OnBallShot);
}

// Puts the ball on the very edge of the controllable distance: radius 0.5 and controllable
// distance 0.6 place it 1.1 ahead of the footballer's centre. kReachTolerance is what lets
// IsBallWithinControllableDistance accept that spot despite rounding.
void Player::PlaceBallInfronOfMe() {
    Ball* ball = Ball::Instance();
    ball->SetNormalizedPosition(Position() + transform().forward() * (Radius() + BallContrallableDistance()));
    ball->transform().SetRotation(Rotation());
}

// ------------------------------------------------------------------ position

Vec3 Player::Position() const { return transform().position().Flat(); }
// Flattened on writing as well as on reading, so a height passed in is dropped.
void Player::SetPosition(const Vec3& p) { transform().SetPosition(p.Flat()); }
engine::Quat Player::Rotation() const { return transform().rotation(); }
void Player::SetRotation(const engine::Quat& r) { transform().SetRotation(r); }

// ------------------------------------------------------------------ predicates

bool Player::IsPositionWithinDistance(const Vec3& center, const Vec3& position, float distance) const {
    // The limit itself counts as inside. This is the full distance in space, so a difference in
    // height counts unless the caller has flattened both points.
    return Vec3::Distance(center, position) <= distance;
}

bool Player::IsWithinDistanceRange(const Vec3& center, const Vec3& position, float minDistance,
                                   float maxDistance) const {
    // The lower limit is excluded and the upper one included: for a range of 5 to 10, a distance
    // of 5 fails and 10 passes. Adjoining ranges therefore never both claim the same distance.
    float d = Vec3::Distance(center, position);
    return minDistance < d && d <= maxDistance;
}

// Position() is flat, so a target raised more than 0.1 above the ground never counts as reached.
bool Player::IsAtTarget(const Vec3& position) const { return IsPositionWithinDistance(Position(), position, 0.1f); }

namespace {
// A dribbled ball is carried exactly at the edge of the footballer's reach; the millimetre
// keeps float rounding from deciding whether the carrier still has it.
constexpr float kReachTolerance = 0.001f;
}  // namespace

bool Player::IsBallWithinControllableDistance() const {
    return IsPositionWithinDistance(Position(), Ball::Instance()->NormalizedPosition(),
                                    BallContrallableDistance() + Radius() + kReachTolerance);
}

// Same reach as the overload without arguments, but for any two points, so a position other than
// the present one can be tried.
bool Player::IsBallWithinControllableDistance(const Vec3& from, const Vec3& to) const {
    return IsPositionWithinDistance(from, to, BallContrallableDistance() + Radius() + kReachTolerance);
}

// Measured from world height zero rather than from the feet, using the controller's height taken
// in Awake.
bool Player::IsBallWithinControllableHeight() const { return Ball::Instance()->Position().y <= Height; }

bool Player::IsBallContrallable() const {
    return IsBallWithinControllableDistance() && IsBallWithinControllableHeight();
}

// Uses the tackling reach, without the tolerance added for a carried ball.
bool Player::IsBallWithinTacklableDistance() const {
    return IsPositionWithinDistance(Position(), Ball::Instance()->NormalizedPosition(),
                                    _ballTacklableDistance + Radius());
}

bool Player::IsBallTacklable() const { return IsBallWithinTacklableDistance() && IsBallWithinControllableHeight(); }

// The angle is allowed to either side of forward, so 45 accepts a cone 90 wide. The direction
// starts at the flat position, so a raised point also widens the angle.
bool Player::IsInfrontOfPlayer(const Vec3& position, float angle) const {
    return Vec3::Angle(transform().forward(), position - Position()) <= angle;
}

// Finds the penalty area underfoot by casting a ray down from one unit above the footballer. The
// area's collider must be on the layer looked up in Awake. Collide makes the query report trigger
// volumes too.
bool Player::IsInsideMyTeamEighteenArea() const {
    engine::RaycastHit hit;
    bool found = engine::Physics::Raycast(Position() + Vec3(0, 1, 0), Vec3::down(), hit, -1.0f,
                                          static_cast<engine::LayerMask>(_eighteenAreaLayerMask),
                                          engine::QueryTriggerInteraction::Collide);
    if (!found || !hit.gameObject()) return false;
    auto* area = hit.gameObject()->GetComponent<EighteenArea>();
    // Standing in the opponents' area hits an EighteenArea as well; comparing its goal with
    // _teamGoal rules that out.
    return area && area->Goal == _teamGoal;
}

bool Player::IsTooFarFromGoalMouth() const {
    return Vec3::Distance(Position(), _teamGoal->Position()) > Globals::MaxWanderDistanceFromGoal;
}

bool Player::IsBallPositionThreateningGoal() const { return IsPositionThreateningGoal(Ball::Instance()->Position()); }

// Measured from the goal of this footballer's own team, so _teamGoal must be set. A position
// exactly 50 away still threatens.
bool Player::IsPositionThreateningGoal(const Vec3& position) const {
    return IsPositionWithinDistance(_teamGoal->Position(), position, 50.0f);
}

// Centred on the home region rather than on where the footballer stands now.
bool Player::IsPositionWithinWanderRadius(const Vec3& position) const {
    return IsPositionWithinDistance(_homeRegion->position(), position, DistanceMaxWonder());
}

bool Player::IsTeamMemberWithinMinPassDistance(const Vec3& position) const {
    return IsTeamMemberWithinDistance(_distancePassMin, position);
}

// Measures from the given position, not from this footballer, and stops at the first team-mate
// close enough.
bool Player::IsTeamMemberWithinDistance(float distance, const Vec3& position) const {
    for (const Player* m : _teamMembers)
        if (m != this && IsPositionWithinDistance(m->Position(), position, distance)) return true;
    return false;
}

std::vector<Player*> Player::GetTeamMembersInRadius(float radius) const {
    std::vector<Player*> out;
    for (Player* m : _teamMembers)
        if (m != this && IsPositionWithinDistance(Position(), m->Position(), radius)) out.push_back(m);
    return out;
}

// Returns null when nobody is in range, so the result needs checking unless the caller has already
// made sure of a team-mate.
Player* Player::GetRandomTeamMemberInRadius(float radius) const {
    std::vector<Player*> members = GetTeamMembersInRadius(radius);
    if (members.empty()) return nullptr;  // callers check for a team-mate first
    return members[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(members.size())))];
}

Player* Player::GetClosestTeamPlayerToPosition(const Vec3& position) const {
    Player* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Player* m : _teamMembers) {
        // Passes over team-mates busy with a tackle. The goalkeeper counts as ready and can
        // therefore be returned.
        if (m == this || !m->IsPlayerReadyToPlay()) continue;
        float d = Vec3::Distance(m->Position(), position);
        // With a strict comparison, equal distances keep the team-mate listed first. If nobody
        // qualifies, the result stays null.
        if (d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    return best;
}

Player* Player::GetTeamMemberClosestToPosition(const Vec3& position) const {
    Player* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Player* m : _teamMembers) {
        // Unlike GetClosestTeamPlayerToPosition, this leaves out goalkeepers but accepts a
        // footballer in the middle of a tackle.
        if (m == this || m->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        float d = Vec3::Distance(m->Position(), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    return best;
}

bool Player::IsPickedOut(const Player* player) const { return SupportSpot && SupportSpot->IsPickedOut(player); }

// Null and the footballer itself both give false.
bool Player::IsTeamMate(const Player* other) const {
    return other && other != this && std::find(_teamMembers.begin(), _teamMembers.end(), other) != _teamMembers.end();
}

// ------------------------------------------------------------------ events

void Player::Invoke_OnBecameTheClosestPlayerToBall() { ActionUtility::Invoke_Action(OnBecameTheClosestPlayerToBall); }
void Player::Invoke_OnIsNoLongerTheClosestPlayerToBall() {
    ActionUtility::Invoke_Action(OnIsNoLongerClosestPlayerToBall);
}
// The instruction raisers change no field here; whatever follows is up to the listeners of the
// event.
void Player::Invoke_OnInstructedGoToHome() { ActionUtility::Invoke_Action(OnInstructedToGoToHome); }
void Player::Invoke_OnInstructedToWait() { ActionUtility::Invoke_Action(OnInstructedToWait); }
void Player::Invoke_OnTeamGainedPossession() {
    // The flag is set before the event is raised, so a listener that reads IsTeamInControl already
    // sees the new value. Invoke_OnTeamLostControl keeps the same order.
    IsTeamInControl = true;
    ActionUtility::Invoke_Action(OnTeamGainedPossession);
}
void Player::Invoke_OnTeamLostControl() {
    IsTeamInControl = false;
    ActionUtility::Invoke_Action(OnTeamLostControl);
}
// Passes this footballer along, so one listener can serve several footballers and still tell who
// has the ball.
void Player::Invoke_OnControlBall() { ActionUtility::Invoke_Action(this, OnControlBall); }
void Player::Invoke_OnTackled() { ActionUtility::Invoke_Action(OnTackled); }
void Player::Invoke_OnBallTakenOver() { ActionUtility::Invoke_Action(OnBallTakenOver); }
void Player::Invoke_OnInstructedToInteractWithBall() { ActionUtility::Invoke_Action(OnInstructedToInteractWithBall); }
void Player::Invoke_OnShotTaken(const ::Shot& shot) { ActionUtility::Invoke_Action(shot, OnShotTaken); }
void Player::Invoke_OnInstructedToTakeKickOff() { ActionUtility::Invoke_Action(OnInstructedToTakeKickOff); }
void Player::Invoke_OnInstructedToTakeThrowIn() { ActionUtility::Invoke_Action(OnInstructedToTakeThrowIn); }
void Player::Invoke_OnInstructedToTakeCornerKick() { ActionUtility::Invoke_Action(OnInstructedToTakeCornerKick); }
void Player::Invoke_OnInstructedToSupportCornerKick() { ActionUtility::Invoke_Action(OnInstructedToSupportCornerKick); }
void Player::Invoke_OnInstructedToDefendCornerKick() { ActionUtility::Invoke_Action(OnInstructedToDefendCornerKick); }
void Player::Invoke_OnInstructedToTakeGoalKick() { ActionUtility::Invoke_Action(OnInstructedToTakeGoalKick); }
void Player::Invoke_OnInstructedToPutBallBackIntoPlay() {
    ActionUtility::Invoke_Action(OnInstructedToPutBallBackIntoPlay);
}
