/*
 * Keeps plain values with a getter and setter each, and checks none of them: a rating outside [0,
 * 1] is stored as given, so whoever fills the record must keep the range.
 */
#pragma once
// One footballer of an authored squad: identity, natural position and ratings (each rating
// in [0, 1]; the match multiplies the side's base values by them).

#include <cstdint>
#include <string>
#include <utility>

#include "game/Utilities/Enums.h"

class PlayerDto {
public:
    PlayerDto() = default;
    // The team-management swaps copy whole entries.
    PlayerDto(const PlayerDto& other) = default;
    // Because the copy operations are declared, the class gets no implicit moves: even std::move
    // on a player copies it, its four strings included.
    PlayerDto& operator=(const PlayerDto& other) = default;

    bool CanJoinCornerKick() const { return _canJoinCornerKick; }
    void SetCanJoinCornerKick(bool v) { _canJoinCornerKick = v; }
    float Accuracy() const { return _accuracy; }
    void SetAccuracy(float v) { _accuracy = v; }
    float DiveSpeed() const { return _diveSpeed; }
    void SetDiveSpeed(float v) { _diveSpeed = v; }
    float GoalKeeping() const { return _goalKeeping; }
    void SetGoalKeeping(float v) { _goalKeeping = v; }
    float JumpDistance() const { return _jumpDistance; }
    void SetJumpDistance(float v) { _jumpDistance = v; }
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
    std::int32_t Id() const { return _id; }
    void SetId(std::int32_t v) { _id = v; }
    const std::string& Firstname() const { return _firstname; }
    // Taken by value and moved in, so a temporary costs no copy and a named string is copied once.
    // The other string setters work the same way.
    void SetFirstname(std::string v) { _firstname = std::move(v); }
    const std::string& Lastname() const { return _lastname; }
    void SetLastname(std::string v) { _lastname = std::move(v); }
    const std::string& KitName() const { return _kitName; }
    void SetKitName(std::string v) { _kitName = std::move(v); }
    // Held as text, so a number such as "07" keeps its leading zero.
    const std::string& KitNumber() const { return _kitNumber; }
    void SetKitNumber(std::string v) { _kitNumber = std::move(v); }
    PlayerPositionEnum PlayerPosition() const { return _playerPosition; }
    void SetPlayerPosition(PlayerPositionEnum v) { _playerPosition = v; }

private:
    bool _canJoinCornerKick = false;
    // Ratings start at 0, so one that is never set turns the base value it multiplies into 0.
    float _accuracy = 0.0f;
    float _diveSpeed = 0.0f;
    float _goalKeeping = 0.0f;
    float _jumpDistance = 0.0f;
    float _jumpHeight = 0.0f;
    float _power = 0.0f;
    float _reach = 0.0f;
    float _speed = 0.0f;
    float _tackling = 0.0f;
    std::int32_t _id = 0;
    std::string _firstname;
    std::string _lastname;
    std::string _kitName;
    std::string _kitNumber;
    // A player whose position was never set reads the same as one set to GK.
    PlayerPositionEnum _playerPosition = PlayerPositionEnum::GK;
};
