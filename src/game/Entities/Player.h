/*
 * Holds the state of one footballer and answers, through const methods, the questions from which a
 * kick is chosen. The long Init takes the match configuration and the short Init derives the
 * Actual values; the kick questions read ActualPower and ActualSprintSpeed, so they need that step
 * done first. They also need the goals and both member lists, which setters and accessors let
 * other code fill. A pass or shot question writes its answer into the caller's optional record, in
 * the form MakePass and MakeShot accept. News travels the other way, through the public events, so
 * listeners need no link back from this class.
 */
#pragma once
// One footballer on the pitch, outfield player or goalkeeper. It decides nothing itself:
// it carries the footballer's ratings and working values, relays the events through which
// its team and its own states talk, performs the ball actions, and answers the spatial,
// passing and shooting questions the states ask (the kick evaluation lives in
// PlayerKickEvaluation.cpp).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Entities/Pass.h"
#include "game/Entities/PitchRegions.h"
#include "game/Entities/Shot.h"
#include "game/UI/Widgets/PlayerInfoWidgets.h"
#include "game/Utilities/Enums.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class Goal;
class SupportSpot;
// Player has members called Team, SupportSpot, RPGMovement, PitchRegions, Pass and Shot, which
// hide the types of the same names inside the class. That is why those types are written with a
// leading :: there; dropping it makes the name refer to the member.
class Team;
class RPGMovement;
class BallReference;
class IFSM;
class InGameKitDto;
class InGamePlayerDto;

// The data members are public, so code outside can bypass the setters. The pointers are plain ones
// and no destructor is declared: the objects they refer to belong to others and must outlive their
// use here.
class Player : public engine::Component {
public:
    using Vec3 = engine::Vec3;
    using Quat = engine::Quat;

    // ---------------------------------------------------------------- set-up
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Nearly all of the arguments are neighbouring floats, so two swapped values still compile.
    // Mind the order in particular where a maximum comes before its minimum, as with
    // distancePassMax and distancePassMin. The kit is taken by pointer, the regions and the squad
    // entry by reference.
    void Init(float aiUpdateFrequency, float distancePassMax, float distancePassMin, float distanceShotValidMax,
              float distanceTendGoal, float distanceThreatMax, float distanceThreatMin, float distanceThreatTrack,
              float distanceWonderMax, float velocityLongPassArrive, float velocityShortPassArrive,
              float velocityShotArrive, float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight,
              float forwardRunFrequency, float longBallFrequency, float tightPressFrequency, float power, float reach,
              float speed, const ::PitchRegions& pitchRegion, const InGameKitDto* kit, const InGamePlayerDto& playerDto,
              ::Team* team);
    // Derives the effective values from the ratings (once per match: it multiplies in place).
    void Init();
    // The name plate ("7. Name") and the name the footballer is drawn as: the squad entry
    // playing at this place, also after a substitution.
    void ShowIdentity(const std::string& kitNumber, const std::string& kitName);
    bool IsPlayerReadyToPlay() const;

    // ---------------------------------------------------------------- ball actions
    void MakePass(const ::Pass& pass);
    // Power comes before time here, while Pass::Init takes time before power. Both are floats, so
    // the compiler will not notice a mix-up.
    void MakePass(const Vec3& from, const Vec3& to, Player* receiver, float power, float time);
    void MakeShot(const ::Shot& shot);
    void PlaceBallInfronOfMe();

    // ---------------------------------------------------------------- position
    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& r);

    // ---------------------------------------------------------------- predicates
    bool IsPositionWithinDistance(const Vec3& center, const Vec3& position, float distance) const;
    bool IsWithinDistanceRange(const Vec3& center, const Vec3& position, float minDistance, float maxDistance) const;
    bool IsAtTarget(const Vec3& position) const;
    bool IsBallWithinControllableDistance() const;
    bool IsBallWithinControllableDistance(const Vec3& from, const Vec3& to) const;
    bool IsBallWithinControllableHeight() const;
    bool IsBallContrallable() const;
    bool IsBallWithinTacklableDistance() const;
    bool IsBallTacklable() const;
    bool IsInfrontOfPlayer(const Vec3& position, float angle) const;
    bool IsInsideMyTeamEighteenArea() const;
    bool IsTooFarFromGoalMouth() const;
    bool IsBallPositionThreateningGoal() const;
    bool IsPositionThreateningGoal(const Vec3& position) const;
    bool IsPositionWithinWanderRadius(const Vec3& position) const;
    bool IsTeamMemberWithinMinPassDistance(const Vec3& position) const;
    bool IsTeamMemberWithinDistance(float distance, const Vec3& position) const;
    std::vector<Player*> GetTeamMembersInRadius(float radius) const;
    Player* GetRandomTeamMemberInRadius(float radius) const;
    Player* GetClosestTeamPlayerToPosition(const Vec3& position) const;
    Player* GetTeamMemberClosestToPosition(const Vec3& position) const;
    bool IsPickedOut(const Player* player) const;
    // Whether `other` plays in this footballer's team (never the footballer itself).
    bool IsTeamMate(const Player* other) const;

    // ---------------------------------------------------------------- kick evaluation
    float TimeToTarget(const Vec3& from, const Vec3& to, float velocityInitial) const;
    // Returns -1 when the ball would come to rest before the target or just on it, so test the
    // sign before using the result. The acceleration must not be zero.
    float TimeToTarget(const Vec3& initial, const Vec3& target, float velocityInitial, float acceleration) const;
    float TimeToTravel(float initialVelocity, float finalVelocity, float acceleration) const;
    // Gives the launch speed with which a ball still has arriveVelocity at the target. Friction is
    // a signed acceleration, negative for a ball that slows down.
    float FindPower(const Vec3& from, const Vec3& to, float arriveVelocity, float friction) const;
    float FindPower(const Vec3& from, const Vec3& to, float arrivalVelocity) const;
    // Writes time whatever the outcome; after a false result it may hold -1 and must not be used
    // as a duration.
    bool CanBallReachPoint(const Vec3& from, const Vec3& to, float power, float& time, bool useFriction) const;
    bool CanBallReachPoint(const Vec3& to, float power, float& time) const;
    // The position itself, then eight points around it (kept in place: passes are weighed
    // several times a second and allocate nothing).
    using PassPositionOptions = std::array<Vec3, 9>;
    // The eight outer points lie at random distances, so two calls with the same position give
    // different options.
    PassPositionOptions GetPassPositionOptions(const Vec3& position) const;
    // ballTimeToTarget and kickPower are results, to be read after a true return. A refusal leaves
    // them at zero or at the values tried last, depending on which test failed.
    bool CanMakeShortPass(const Vec3& from, const Vec3& to, Player* receiver, float& ballTimeToTarget, float& kickPower,
                          bool considerPassDist, bool considerPassSafety) const;
    bool CanMakeShortPass(const Vec3& from, const Vec3& to, bool considerPassSafety, Player* receiver) const;
    bool CanMakeLongPass(const Vec3& from, const Vec3& to, Player* receiver, float& ballTimeToTarget, float& kickPower,
                         bool considerPassSafety) const;
    // Measures from this footballer, not from the ball or from the start of the pass.
    bool IsPositionWithinLongPassRange(const Vec3& position) const;
    // An empty receiverPosition stands for a ball played into space. The comparison between
    // receiver and opponent then drops out, and each opponent is judged by the ball's path alone.
    bool IsShortBallKickSafeFromAllOpponents(const Vec3& from, const std::optional<Vec3>& receiverPosition,
                                             const Vec3& to, float initialBallVelocity) const;
    bool IsShortBallKickSafeFromOpponent(const Vec3& from, const Vec3& to, const Vec3& opponentPosition,
                                         const std::optional<Vec3>& receiverPosition, float initialBallVelocity) const;
    bool IsLongPassSafeFromAllOpponents(const Vec3& initialPosition, const std::optional<Vec3>& receiverPosition,
                                        const Vec3& target, float initialBallVelocity, float time) const;
    bool IsLongPassSafeFromOpponent(const Vec3& initialPosition, const Vec3& target, const Vec3& opponentPosition,
                                    const std::optional<Vec3>& receiverPosition, float initialBallVelocity,
                                    float time) const;
    // The options are viewed, not copied, so their storage has to live until the call returns. The
    // receiver may be null for a ball into space. An empty result means that no option passed the
    // tests.
    std::optional<::Pass> FindBestShortPass(const Vec3& from, std::span<const Vec3> options, Player* receiver,
                                            bool considerPassDist, bool considerPassSafety) const;
    std::optional<::Pass> FindBestLongPass(const Vec3& from, std::span<const Vec3> options, Player* receiver,
                                           bool considerPassSafety) const;
    // The receiver is dereferenced at once and must not be null, unlike in the two searches above.
    std::optional<::Pass> FindBestPass(Player* receiver, bool considerPassSafety, bool considerPlayerClosestToMe) const;
    std::optional<::Pass> FindBestPass(const Vec3& toPosition, Player* receiver, bool considerPassSafety,
                                       bool considerPlayerClosestToMe) const;
    // Clears pass first, so it holds a record exactly when the result is true and an older pass
    // cannot survive a failed search.
    bool CanPass(std::optional<::Pass>& pass, bool considerPassSafety) const;
    // Returns true and fills pass in every case: with nobody in that direction the ball goes into
    // space, and a receiver without a tested option gets a direct ball.
    bool CanShortPassInDirection(const Vec3& direction, std::optional<::Pass>& pass) const;
    bool CanLongPassInDirection(const Vec3& direction, std::optional<::Pass>& pass) const;
    // considerGoalDistance turns on the range limit _distanceShotMaxValid. considerShotSafety
    // makes a shot that friction would stop short fail; no opponent is looked at for either flag.
    bool CanScore(std::optional<::Shot>& shot, bool considerGoalDistance, bool considerShotSafety) const;
    Vec3 FindRandomShot() const;
    // The direction matters only while limitFiledOfView is true. On failure pass is emptied.
    bool CanMakeThrowIn(bool limitFiledOfView, const Vec3& direction, std::optional<::Pass>& pass) const;
    bool CanMakeCornerKick(std::optional<::Pass>& pass) const;
    bool IsPlayerAThreat(const Player* player) const;
    bool IsThreatened() const;
    bool IsPositionCloserThanPosition(const Vec3& target, const Vec3& position001, const Vec3& position002) const;
    bool IsPositionBetweenTwoPoints(const Vec3& a, const Vec3& b, const Vec3& point) const;
    Vec3 GetPointOrthogonalToLine(const Vec3& from, const Vec3& to, const Vec3& point) const;
    bool IsPositionInDirection(const Vec3& forward, const Vec3& position, float angle) const;

    // ---------------------------------------------------------------- events
    engine::Event<> OnBecameTheClosestPlayerToBall;
    engine::Event<> OnIsNoLongerClosestPlayerToBall;
    engine::Event<> OnInstructedToGoToHome;
    engine::Event<> OnInstructedToWait;
    engine::Event<float, Vec3> OnInstructedToReceiveBall;
    engine::Event<Player*, ::SupportSpot*> OnGoToSupportSpot;
    engine::Event<> OnNoSupportSpotFound;
    engine::Event<Player*> OnTrackThreat;
    engine::Event<> OnTeamGainedPossession;
    engine::Event<> OnTeamLostControl;
    engine::Event<Player*> OnChaseBall;
    engine::Event<Player*> OnControlBall;
    engine::Event<> OnTackled;
    // Another footballer has taken the ball this one had at its feet or was about to
    // receive: only one footballer has the ball at a time.
    engine::Event<> OnBallTakenOver;
    engine::Event<> OnInstructedToInteractWithBall;
    // The shot arrives by reference. A listener that needs it after the call should keep a copy,
    // not the address.
    engine::Event<const ::Shot&> OnShotTaken;
    engine::Event<> OnInstructedToTakeKickOff;
    engine::Event<> OnTakeKickOff;
    engine::Event<> OnInstructedToTakeThrowIn;
    engine::Event<> OnTakeThrowIn;
    engine::Event<> OnInstructedToTakeCornerKick;
    engine::Event<> OnInstructedToSupportCornerKick;
    engine::Event<> OnInstructedToDefendCornerKick;
    engine::Event<float, std::optional<Vec3>, Player*> OnTakeCornerKick;
    engine::Event<> OnInstructedToTakeGoalKick;
    engine::Event<> OnTakeGoalKick;
    engine::Event<> OnInstructedToPutBallBackIntoPlay;
    engine::Event<> OnPutBallBackIntoPlay;
    engine::Event<> OnGoalKeeperGainedControlOfBall;

    // These methods match only some of the events. OnChaseBall, OnTrackThreat and
    // OnGoToSupportSpot, for example, have no counterpart here.
    void Invoke_OnBecameTheClosestPlayerToBall();
    void Invoke_OnIsNoLongerTheClosestPlayerToBall();
    void Invoke_OnInstructedGoToHome();
    void Invoke_OnInstructedToWait();
    void Invoke_OnTeamGainedPossession();
    void Invoke_OnTeamLostControl();
    void Invoke_OnControlBall();
    void Invoke_OnTackled();
    void Invoke_OnBallTakenOver();
    void Invoke_OnInstructedToInteractWithBall();
    void Invoke_OnShotTaken(const ::Shot& shot);
    void Invoke_OnInstructedToTakeKickOff();
    void Invoke_OnInstructedToTakeThrowIn();
    void Invoke_OnInstructedToTakeCornerKick();
    void Invoke_OnInstructedToSupportCornerKick();
    void Invoke_OnInstructedToDefendCornerKick();
    void Invoke_OnInstructedToTakeGoalKick();
    void Invoke_OnInstructedToPutBallBackIntoPlay();

    // ---------------------------------------------------------------- properties
    bool IsUserControlled() const { return _isUserControlled; }
    void SetIsUserControlled(bool v) { _isUserControlled = v; }
    float BallContrallableDistance() const { return _ballContrallableDistance; }
    void SetBallContrallableDistance(float v) { _ballContrallableDistance = v; }
    float BallLongPassArriveVelocity() const { return _ballLongPassArriveVelocity; }
    void SetBallLongPassArriveVelocity(float v) { _ballLongPassArriveVelocity = v; }
    float BallShortPassArriveVelocity() const { return _ballShortPassArriveVelocity; }
    void SetBallShortPassArriveVelocity(float v) { _ballShortPassArriveVelocity = v; }
    float BallShotArriveVelocity() const { return _ballShotArriveVelocity; }
    void SetBallShotArriveVelocity(float v) { _ballShotArriveVelocity = v; }
    float BallTacklableDistance() const { return _ballTacklableDistance; }
    void SetBallTacklableDistance(float v) { _ballTacklableDistance = v; }
    float DistanceMaxWonder() const { return _distanceMaxWonder; }
    void SetDistanceMaxWonder(float v) { _distanceMaxWonder = v; }
    float DistanceMaxWonder1() const { return _distanceMaxWonder; }
    float DistancePassMax() const { return _distancePassMax; }
    void SetDistancePassMax(float v) { _distancePassMax = v; }
    float DistancePassMin() const { return _distancePassMin; }
    void SetDistancePassMin(float v) { _distancePassMin = v; }
    float DistanceShotMaxValid() const { return _distanceShotMaxValid; }
    void SetDistanceShotMaxValid(float v) { _distanceShotMaxValid = v; }
    // Threat radii include the body.
    float DistanceThreatMax() const { return _distanceThreatMax + _radius; }
    // Stores the bare distance while the getter adds _radius, so writing back a value that was
    // read makes the threat zone grow. With 0.5 stored and a radius of 0.4 the getter gives 0.9;
    // storing that makes the next read 1.3.
    void SetDistanceThreatMax(float v) { _distanceThreatMax = v; }
    float DistanceThreatMin() const { return _distanceThreatMin + _radius; }
    void SetDistanceThreatMin(float v) { _distanceThreatMin = v; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float v) { _rotationSpeed = v; }
    float ThreatTrackDistance() const { return _threatTrackDistance; }
    void SetThreatTrackDistance(float v) { _threatTrackDistance = v; }
    float TendGoalHorizontalMovemetInfluence() const { return _tendGoalHorizontalMovemetInfluence; }
    void SetTendGoalHorizontalMovemetInfluence(float v) { _tendGoalHorizontalMovemetInfluence = v; }
    float TendGoalDistance() const { return _tendGoalDistance; }
    void SetTendGoalDistance(float v) { _tendGoalDistance = v; }
    float TendGoalSpeed() const { return _tendGoalSpeed; }
    void SetTendGoalSpeed(float v) { _tendGoalSpeed = v; }
    float Accuracy() const { return _accuracy; }
    void SetAccuracy(float v) { _accuracy = v; }
    float GoalKeeping() const { return _goalKeeping; }
    void SetGoalKeeping(float v) { _goalKeeping = v; }
    float DiveDistance() const { return _diveDistance; }
    void SetDiveDistance(float v) { _diveDistance = v; }
    // Jumping and diving share one rating, so SetDiveDistance changes both.
    float JumpDistance() const { return _diveDistance; }
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float v) { _jumpHeight = v; }
    float Power() const { return _power; }
    void SetPower(float v) { _power = v; }
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }
    float Tackling() const { return _tackling; }
    void SetTackling(float v) { _tackling = v; }
    PlayerTypes PlayerType() const { return _playerType; }
    void SetPlayerType(PlayerTypes t) { _playerType = t; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float v) { _diveSpeed = v; }
    float Reach() const { return _reach; }
    void SetReach(float v) { _reach = v; }
    bool CanJoinCornerKick() const { return _canJoinCornerKick; }
    void SetCanJoinCornerKick(bool v) { _canJoinCornerKick = v; }
    float TightPressFrequency() const { return _tightPressFrequency; }

    float Radius() const { return _radius; }
    ::RPGMovement* RPGMovement();
    engine::Animator* Animator() const { return _animator; }
    ::Goal* OppGoal() const { return _oppGoal; }
    // Must be set before long passes, CanPass or CanScore are asked for: they dereference this
    // goal without a null check.
    void SetOppGoal(::Goal* g) { _oppGoal = g; }
    ::Goal* TeamGoal() const { return _teamGoal; }
    // Needed together with the opponents' goal: the line from this goal to that one defines
    // up-field for long passes, and this goal's height scales the height of a shot.
    void SetTeamGoal(::Goal* g) { _teamGoal = g; }
    // Hands out the transform itself, not a copy of its position, so a home that moves is seen at
    // the next read.
    engine::Transform* HomePosition() const { return _homeRegion; }
    void SetHomePosition(engine::Transform* t) { _homeRegion = t; }
    const std::vector<Player*>& OppositionMembers() const { return _oppositionMembers; }
    std::vector<Player*>& OppositionMembers() { return _oppositionMembers; }
    const std::vector<Player*>& TeamMembers() const { return _teamMembers; }
    // The writable list lets the owner of the teams fill it in place. It may contain this
    // footballer, since the searches over it skip `this` themselves. Entries must not be null.
    std::vector<Player*>& TeamMembers() { return _teamMembers; }
    const std::vector<::SupportSpot*>& PlayerSupportSpots() const { return _pitchPoints; }
    std::vector<::SupportSpot*>& PlayerSupportSpots() { return _pitchPoints; }
    const ::PitchRegions& PitchRegions() const { return _pitchRegion; }
    ::Team* Team() const { return _team; }
    Player* PrevPassReceiver() const { return _prevPassReceiver; }
    // CanPass leaves this team-mate out, which stops the ball from going to the same one again.
    // Null leaves nobody out.
    void SetPrevPassReceiver(Player* p) { _prevPassReceiver = p; }
    const InGameKitDto* Kit() const { return _kit; }
    const std::string& PlayerName() const { return _playerName; }

    // ---------------------------------------------------------------- configured fields
    bool _isUserControlled = false;
    float _tightPressFrequency = 0.5f;
    // Also serves as the reach of an opponent when a short pass is checked for interception,
    // together with _radius.
    float _ballContrallableDistance = 1.0f;
    // Long passes are reckoned without friction, so this arrival speed is the launch speed as
    // well, up to the cap of ActualPower where one is applied.
    float _ballLongPassArriveVelocity = 8.0f;
    float _ballShortPassArriveVelocity = 5.0f;
    // CanScore divides by this value, so it must stay above zero.
    float _ballShotArriveVelocity = 10.0f;
    float _ballTacklableDistance = 3.0f;
    float _distanceMaxWonder = 10.0f;
    // The border between the two kinds of pass: it limits short ones where their distance is
    // checked, and a long one must end beyond it.
    float _distancePassMax = 15.0f;
    // Does double duty: the shortest range for a distance-checked short pass, and the scale of the
    // ring of options around a receiver. Raising it also spreads those options wider.
    float _distancePassMin = 5.0f;
    float _distanceShotMaxValid = 20.0f;
    float _distanceThreatMax = 0.5f;
    float _distanceThreatMin = 1.0f;
    float _rotationSpeed = 3.5f;
    float _threatTrackDistance = 1.0f;
    float _tendGoalHorizontalMovemetInfluence = 3.0f;
    float _tendGoalDistance = 1.0f;
    float _tendGoalSpeed = 4.0f;
    // Scales the height at which a shot is aimed. At the default of zero shots are aimed along the
    // ground.
    float _accuracy = 0.0f;
    float _goalKeeping = 0.8f;
    float _diveDistance = 0.0f;
    float _jumpHeight = 0.0f;
    float _power = 0.0f;
    float _speed = 0.0f;
    float _tackling = 0.0f;
    PlayerTypes _playerType = PlayerTypes::Goalkeeper;
    float _diveSpeed = 0.0f;
    float _reach = 0.0f;
    bool _canJoinCornerKick = false;

    // ---------------------------------------------------------------- scene references
    engine::Animator* _animator = nullptr;
    engine::GameObject* _glovesMesh = nullptr;
    engine::GameObject* _kitMesh = nullptr;
    engine::Transform* _modelRoot = nullptr;
    engine::Transform* _ballDropKickPosition = nullptr;
    engine::Transform* _ballFrontPosition = nullptr;
    engine::Transform* _ballTopPosition = nullptr;
    BallReference* _ballReference = nullptr;
    engine::GameObject* _radarItem = nullptr;
    engine::Transform* _ballLeftHand = nullptr;
    engine::Transform* _ballRightHand = nullptr;
    PlayerControlInfoWidget _playerControlInfoWidget;
    PlayerDirectionInfoWidget _playerDirectionInfoWidget;
    PlayerHealthInfoWidget _playerHealthInfoWidget;
    PlayerNameInfoWidget _playerNameInfoWidget;

    // ---------------------------------------------------------------- match references
    ::Goal* _oppGoal = nullptr;
    ::Goal* _teamGoal = nullptr;
    engine::Transform* _homeRegion = nullptr;
    std::vector<Player*> _oppositionMembers;
    std::vector<Player*> _teamMembers;
    std::vector<::SupportSpot*> _pitchPoints;
    ::PitchRegions _pitchRegion;
    ::Team* _team = nullptr;

    // ---------------------------------------------------------------- derived at creation
    int _eighteenAreaLayerMask = 0;
    // The body radius widens both the threat distances handed out by the getters and the reach
    // assumed for an intercepting opponent.
    float _radius = 0.0f;
    float Height = 0.0f;
    ::RPGMovement* _rpgMovement = nullptr;
    IFSM* GoalKeeperFSM = nullptr;
    // May be null. The check for tackling states then counts the footballer as free to receive.
    IFSM* InFieldPlayerFSM = nullptr;
    ::SupportSpot* SupportSpot = nullptr;

    // ---------------------------------------------------------------- working values
    bool HasBall = false;
    bool IsTeamInControl = false;
    // From here on come the effective values, which start at zero and stay there until they are
    // derived. The ratings above are the input; the kick questions use these.
    float ActualDiveSpeed = 0.0f;
    float ActuaDiveDistance = 0.0f;
    float ActuaJumpHeight = 0.0f;
    // Upper limit for the power of searched passes and of shots. While it is zero CanScore cannot
    // succeed.
    float ActualPower = 0.0f;
    float ActualReach = 0.0f;
    float ActualJogSpeed = 0.0f;
    // Divisor for run times, so it must be above zero. The kicker's own value is used for
    // receivers and opponents too, not theirs.
    float ActualSprintSpeed = 0.0f;
    float ActualRotationSpeed = 0.0f;
    float SprintAnimatorValue = 0.0f;
    float ForwardRunFrequency = 0.0f;
    // Compared with one random draw for each receiver in FindBestPass: the higher it is, the more
    // often a long ball is tried instead of a short one.
    float LongBallFrequency = 0.0f;
    KickDecisions KickDecision = KickDecisions::Pass;
    PassTypesEnum PassType = PassTypesEnum::None;
    ::Pass Pass;
    ::Shot Shot;
    Player* PassReceiver = nullptr;
    Player* _prevPassReceiver = nullptr;

    // What the renderer paints: the kit this footballer wears (goalkeeper look or outfield
    // look) and its mini-map dot's colour.
    const InGameKitDto* _kit = nullptr;
    bool _wearsGoalKeeperKit = false;
    std::string _playerName;
};
