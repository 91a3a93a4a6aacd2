/*
 * Holds one footballer's ratings, names, shirt text and corner-kick flag by value. The converting
 * constructor fills them all from a PlayerDto and keeps no reference to it, so the setters change
 * only the match's copy. No setter checks or clamps its value, so keeping ratings in range is up
 * to the caller.
 */
#pragma once
// A squad entry as a match uses it: the ratings and the shirt, with no id and no position.

#include <string>
#include <utility>

#include "game/Data/PlayerDto.h"

class InGamePlayerDto {
public:
    InGamePlayerDto() = default;
    // A field added to this class must be added to this list too, or it silently keeps its
    // default, such as 0 for a rating. Being explicit, the constructor prevents a squad entry from
    // being converted by accident.
    explicit InGamePlayerDto(const PlayerDto& player)
        : _accuracy(player.Accuracy()),
          _diveSpeed(player.DiveSpeed()),
          _goalKeeping(player.GoalKeeping()),
          _jumpDistance(player.JumpDistance()),
          _jumpHeight(player.JumpHeight()),
          _power(player.Power()),
          _reach(player.Reach()),
          _speed(player.Speed()),
          _tackling(player.Tackling()),
          _firstname(player.Firstname()),
          _lastname(player.Lastname()),
          _kitName(player.KitName()),
          _kitNumber(player.KitNumber()),
          _canJoinCornerKick(player.CanJoinCornerKick()) {}

    float Accuracy() const { return _accuracy; }
    void SetAccuracy(float v) { _accuracy = v; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float v) { _diveSpeed = v; }
    float GoalKeeping() const { return _goalKeeping; }
    void SetGoalKeeping(float v) { _goalKeeping = v; }
    // The authored jump-distance rating.
    float DiveDistance() const { return _jumpDistance; }
    // Overwrites the value the constructor took from JumpDistance(); there is no separate
    // dive-distance field.
    void SetDiveDistance(float v) { _jumpDistance = v; }
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float v) { _jumpHeight = v; }
    float Power() const { return _power; }
    void SetPower(float v) { _power = v; }
    float Reach() const { return _reach; }
    void SetReach(float v) { _reach = v; }
    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }
    float Tackling() const { return _tackling; }
    void SetTackling(float v) { _tackling = v; }
    // The text getters return references into this object, so a caller that needs the text beyond
    // the object's life, or past a later set, must copy it.
    const std::string& Firstname() const { return _firstname; }
    void SetFirstname(std::string v) { _firstname = std::move(v); }
    const std::string& Lastname() const { return _lastname; }
    void SetLastname(std::string v) { _lastname = std::move(v); }
    const std::string& KitName() const { return _kitName; }
    void SetKitName(std::string v) { _kitName = std::move(v); }
    const std::string& KitNumber() const { return _kitNumber; }
    void SetKitNumber(std::string v) { _kitNumber = std::move(v); }
    bool CanJoinCornerKick() const { return _canJoinCornerKick; }
    void SetCanJoinCornerKick(bool v) { _canJoinCornerKick = v; }

private:
    // These zeros remain only after default construction, which leaves a footballer with no
    // ability until the setters are called.
    float _accuracy = 0.0f;
    float _diveSpeed = 0.0f;
    float _goalKeeping = 0.0f;
    float _jumpDistance = 0.0f;
    float _jumpHeight = 0.0f;
    float _power = 0.0f;
    float _reach = 0.0f;
    float _speed = 0.0f;
    float _tackling = 0.0f;
    std::string _firstname;
    std::string _lastname;
    std::string _kitName;
    std::string _kitNumber;
    bool _canJoinCornerKick = false;
};
