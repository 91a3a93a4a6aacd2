#pragma once
// One side of the match: its eleven footballers and substitutes, the tuning values it
// hands them, possession bookkeeping, the restart flags, its goals, and the team-wide
// queries and instructions its states use (who chases, who marks whom, who supports, where
// the home spots stand as the ball moves).

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/Entities/PitchRegions.h"

class Goal;
class CornerGoalKickTriggers;
class Player;
class Formation;
class InGameScriptableTeam;
class InGamePlayerDto;
class IFSM;

// A footballer on the pitch tied to its four markers of the team's formation.
class TeamPlayer {
public:
    TeamPlayer(::Player* player, class Team* team, engine::Transform* attackingHomePosition,
               engine::Transform* defendingHomePosition, engine::Transform* currentPlayerHomePosition,
               engine::Transform* kickOffHomePosition, float aiUpdateFrequency, float distancePassMax,
               float distancePassMin, float distanceShotValidMax, float distanceTendGoal, float distanceThreatMax,
               float distanceThreatMin, float distanceThreatTrack, float distanceWonderMax,
               float velocityLongPassArrive, float velocityShortPassArrive, float velocityShotArrive,
               float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight, float power, float reach,
               float speed, int playerIndex, const PitchRegions& pitchRegions,
               const InGameScriptableTeam& scriptableTeam);

    ::Player* Player = nullptr;
    engine::Transform* AttackingHomePosition = nullptr;
    engine::Transform* DefendingHomePosition = nullptr;
    engine::Transform* CurrentHomePosition = nullptr;
    engine::Transform* KickOffHomePosition = nullptr;
};

class Team : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    void Awake() override;

    void Init(float aiUpdateFrequency, float tightPressFrequency, float distancePassMax, float distancePassMin,
              float distanceShotValidMax, float distanceTendGoal, float distanceThreatMax, float distanceThreatMin,
              float distanceThreatTrack, float distanceWonderMax, float velocityLongPassArrive,
              float velocityShortPassArrive, float velocityShotArrive, float diveSpeed, float jogSpeed,
              float jumpDistance, float jumpHeight, float power, float reach, float speed,
              std::shared_ptr<InGameScriptableTeam> teamData);

    // ---------------------------------------------------------------- instructions in
    void Invoke_OnOppFinishedInit();
    void Invoke_OnMessagedToTakeKickOff();
    void Invoke_OnMessagedToTakeGoalKick();
    void Invoke_OnMessagedToTakeCornerKick();
    void Invoke_OnMessagedToTakeKThrowIn(Vec3 position);
    void Invoke_OnMessagedToStop();
    void Invoke_OnGoalKeeperGainedBallControl();
    void Invoke_OnGainPossession(::Player* player);
    void Invoke_OnLostPossession();
    void Invoke_OnPlayerChaseBall(::Player* chasingPlayer);
    void OnOppScoredAGoal();
    void OnTeamScoredAGoal();

    // ---------------------------------------------------------------- queries
    // Nearest outfield footballer that is not down; none when every one is tackled.
    TeamPlayer* GetClosestPlayerToPoint(Vec3 position);
    // Whether `candidate` should take the chase of the ball at `ballPosition` from `chaser`.
    // Any other footballer takes it from a chaser the computer runs; the one the user steers
    // keeps it until a team-mate is clearly nearer the ball, so that a step or two by the
    // stick, or a standing footballer the play drifts past by a metre, does not hand the
    // user a different footballer.
    static bool ShouldTakeOverChase(const ::Player& chaser, const ::Player& candidate, Vec3 ballPosition);
    // Nearer than this share of the user's chaser's distance, and by at least the margin.
    static constexpr float kUserChaseKeepRatio = 0.75f;
    static constexpr float kUserChaseKeepMargin = 2.0f;
    std::vector<TeamPlayer*> GetThreateningPlayers();
    TeamPlayer* GetClosestPlayerToThreat(Vec3 position);
    void TriggerPlayersToPickOutThreats();
    void TriggerPlayersToSupportAttacker();
    void MovePlayersUpField();
    void MovePlayersUpField(float lengthPitch, float pushUpFieldFactor, Vec3 refPosition);
    void MovePlayersDownField();
    void PlaceEveryPlayerAtHomePosition(float ratio, std::optional<Vec3> lookAtPosition);
    ::Player* GoalKeeper() const;

    // ---------------------------------------------------------------- events
    engine::Event<> OnInit;
    engine::Event<> OnOppFinishedInit;
    engine::Event<> OnMessagedToTakeKickOff;
    engine::Event<> OnMessagedToTakeThrowIn;
    engine::Event<> OnMessagedToTakeCornerKick;
    engine::Event<> OnMessagedToTakeGoalKick;
    engine::Event<> OnMessagedToStop;
    engine::Event<> OnInstructPlayersToWait;
    engine::Event<> OnGainPossession;
    engine::Event<> OnLostPossession;
    engine::Event<> OnGoalKeeperGainedBallControl;
    engine::Event<> OnDefendCornerKick;
    engine::Event<> OnTakeKickOff;
    engine::Event<> OnTakeThrowIn;
    engine::Event<> OnTakeGoalKick;
    engine::Event<> OnTakeCornerKick;

    // ---------------------------------------------------------------- properties
    float AiUpdateFrequency() const { return _aiUpdateFrequency; }
    void SetAiUpdateFrequency(float v) { _aiUpdateFrequency = v; }
    float TightPressFrequency() const { return _tightPressFrequency; }
    float DistancePassMax() const { return _distancePassMax; }
    void SetDistancePassMax(float v) { _distancePassMax = v; }
    float DistancePassMin() const { return _distancePassMin; }
    void SetDistancePassMin(float v) { _distancePassMin = v; }
    float DistanceShotValidMax() const { return _distanceShotValidMax; }
    void SetDistanceShotValidMax(float v) { _distanceShotValidMax = v; }
    float DistanceTendGoal() const { return _distanceTendGoal; }
    void SetDistanceTendGoal(float v) { _distanceTendGoal = v; }
    float DistanceThreatMax() const { return _distanceThreatMax; }
    void SetDistanceThreatMax(float v) { _distanceThreatMax = v; }
    float DistanceThreatMin() const { return _distanceThreatMin; }
    void SetDistanceThreatMin(float v) { _distanceThreatMin = v; }
    float DistanceThreatTrack() const { return _distanceThreatTrack; }
    void SetDistanceThreatTrack(float v) { _distanceThreatTrack = v; }
    float DistanceWonderMax() const { return _distanceWonderMax; }
    void SetDistanceWonderMax(float v) { _distanceWonderMax = v; }
    float VelocityLongPassArrive() const { return _velocityLongPassArrive; }
    void SetVelocityLongPassArrive(float v) { _velocityLongPassArrive = v; }
    float VelocityShortPassArrive() const { return _velocityShortPassArrive; }
    void SetVelocityShortPassArrive(float v) { _velocityShortPassArrive = v; }
    float VelocityShotArrive() const { return _velocityShotArrive; }
    void SetVelocityShotArrive(float v) { _velocityShotArrive = v; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float v) { _diveSpeed = v; }
    float JogSpeed() const { return _jogSpeed; }
    void SetJogSpeed(float v) { _jogSpeed = v; }
    float DiveDistance() const { return _jumpDistance; }
    void SetDiveDistance(float v) { _jumpDistance = v; }
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float v) { _jumpHeight = v; }
    float Power() const { return _power; }
    void SetPower(float v) { _power = v; }
    float Reach() const { return _reach; }
    void SetReach(float v) { _reach = v; }
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }

    bool IsUserControlled() const { return _isUserControlled; }
    // The side takes the user's difficulty record: the user's own side, or a side the
    // computer plays in the user's place (to measure what a level asks of the user).
    bool TakesUserDifficulty() const { return _isUserControlled || _takesUserDifficulty; }
    ::Goal* Goal() const { return _goal; }
    Team* Opponent() const { return _opponent; }
    engine::Transform* RootPlayers() const { return _rootPlayers; }
    InGameScriptableTeam* TeamData() const { return _teamData.get(); }
    void SetTeamData(std::shared_ptr<InGameScriptableTeam> data) { _teamData = std::move(data); }
    ::Formation* Formation() const { return _formation; }
    void SetFormation(::Formation* f) { _formation = f; }

    // ---------------------------------------------------------------- tuning values
    float _aiUpdateFrequency = 0.5f;
    float _tightPressFrequency = 0.5f;
    float _distancePassMax = 15.0f;
    float _distancePassMin = 5.0f;
    float _distanceShotValidMax = 30.0f;
    float _distanceTendGoal = 3.0f;
    float _distanceThreatMax = 1.0f;
    float _distanceThreatMin = 5.0f;
    float _distanceThreatTrack = 1.0f;
    float _distanceWonderMax = 15.0f;
    float _velocityLongPassArrive = 15.0f;
    float _velocityShortPassArrive = 15.0f;
    float _velocityShotArrive = 30.0f;
    float _diveSpeed = 4.0f;
    float _jogSpeed = 4.0f;
    float _jumpDistance = 1.0f;
    float _jumpHeight = 0.5f;
    float _power = 30.0f;
    float _reach = 0.5f;
    float _speed = 3.5f;

    // ---------------------------------------------------------------- scene set-up
    bool _isUserControlled = false;
    bool _takesUserDifficulty = false;
    ::Goal* _goal = nullptr;
    Team* _opponent = nullptr;
    CornerGoalKickTriggers* _cornerGoalKickTriggers = nullptr;
    PitchRegions _pitchRegions;
    engine::Transform* _leftSideCornerKickSpot = nullptr;
    engine::Transform* _rightSideCornerKickSpot = nullptr;
    engine::Transform* _leftSideGoalKickSpot = nullptr;
    engine::Transform* _rightSideGoalKickSpot = nullptr;
    engine::Transform* _pitchCenterSpot = nullptr;
    engine::Transform* _kickOffRefDirection = nullptr;
    engine::Transform* _playerSupportSpots = nullptr;
    engine::Transform* _rootFormations = nullptr;
    engine::Transform* _rootPlayers = nullptr;

    // ---------------------------------------------------------------- match data
    std::shared_ptr<InGameScriptableTeam> _teamData;
    ::Formation* _formation = nullptr;
    bool HasInitialKickOff = false;
    bool HasKickOff = false;
    bool HasThrowIn = false;
    bool HasGoalKick = false;
    bool HasCornerKick = false;
    int Goals = 0;
    IFSM* FSM = nullptr;
    Vec3 CachedBallPosition;
    ::Player* ControllingPlayer = nullptr;
    ::Player* ReceivingPlayer = nullptr;
    std::vector<std::unique_ptr<TeamPlayer>> Players;
    std::vector<const InGamePlayerDto*> Substitues;
};
