/*
 * A plain set of floats, each with a getter and a setter that stores whatever it is given.
 * MatchDifficulty holds two of these records, one for each kind of side, and
 * GetMatchDifficultyTeamParam hands out a pointer to one of them. A change made to a record inside
 * the table is therefore seen by whoever holds that pointer, and replacing the record through the
 * row's setter assigns in place, so the pointer still refers to the new numbers.
 */
#pragma once
// The twenty tuning numbers a difficulty level gives one side: decision distances, ball
// speeds, movement speeds, goalkeeper abilities and the decision interval. Distances in
// metres, speeds in metres per second. The values below are what a new row starts with;
// the authored table carries its own.

class MatchDifficultyTeamParam {
public:
    float AiUpdateFrequency() const { return _aiUpdateFrequency; }
    void SetAiUpdateFrequency(float v) { _aiUpdateFrequency = v; }
    float TightPressFrequency() const { return _tightPressFrequency; }
    void SetTightPressFrequency(float v) { _tightPressFrequency = v; }
    // The two pass limits are stored independently, and nothing here keeps the minimum below the
    // maximum. On a new row, setting the minimum to 20 leaves the maximum at 15, so move both when
    // shifting the range.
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
    // InGamePlayerDto has getters of the same name for dive distance, dive speed, jump height,
    // power, reach and speed. Those belong to one footballer, while these belong to the whole
    // side, so check which object a call is made on.
    float DiveDistance() const { return _diveDistance; }
    void SetDiveDistance(float v) { _diveDistance = v; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float v) { _diveSpeed = v; }
    float JogSpeed() const { return _jogSpeed; }
    void SetJogSpeed(float v) { _jogSpeed = v; }
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float v) { _jumpHeight = v; }
    float Power() const { return _power; }
    void SetPower(float v) { _power = v; }
    float Reach() const { return _reach; }
    void SetReach(float v) { _reach = v; }
    // Top speed: a footballer sprints at jog speed + (top speed - jog speed) x its rating.
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }

private:
    // Both records of a new MatchDifficulty row start from these initialisers, so the two sides
    // are equal until a setter is called. Changing a number here affects only values that are not
    // set afterwards.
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
    float _diveDistance = 1.0f;
    float _diveSpeed = 4.0f;
    float _jogSpeed = 4.0f;
    float _jumpHeight = 0.5f;
    float _power = 30.0f;
    float _reach = 0.5f;
    float _speed = 3.5f;
};
