/*
 * Pairs each enumeration with an EnumNames specialisation, which EnumToString, EnumFromString and
 * EnumCount read. A name's index in its array is the numeric value it stands for, so values must
 * run from 0 without gaps and both lists must change together. A value past the end of the array
 * reads as "?".
 */
#pragma once
// The shared enumerations (32-bit signed values) and their names as text.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/Utilities/EnumNames.h"

enum class PlayerTypes : std::int32_t {
    Goalkeeper = 0,
    InFieldPlayer = 1,
};
template <>
struct EnumNames<PlayerTypes> {
    // The array's size is written out: too many names fail to compile, while too few leave empty
    // strings at the end.
    static constexpr std::array<std::string_view, 2> names{"Goalkeeper", "InFieldPlayer"};
};

enum class MatchStatuses : std::int32_t {
    CornerKick = 0,
    CounterKick = 1,
    HalfExhausted = 2,
    GoalKick = 3,
    GoalScored = 4,
    ThrowIn = 5,
};
template <>
struct EnumNames<MatchStatuses> {
    static constexpr std::array<std::string_view, 6> names{"CornerKick", "CounterKick", "HalfExhausted",
                                                           "GoalKick",   "GoalScored",  "ThrowIn"};
};

enum class GameTimeEnum : std::int32_t {
    NormalTime = 0,
    ExtraTime = 1,
    Penalties = 2,
};
template <>
struct EnumNames<GameTimeEnum> {
    static constexpr std::array<std::string_view, 3> names{"NormalTime", "ExtraTime", "Penalties"};
};

enum class KickDecisions : std::int32_t {
    Pass = 0,
    Shot = 1,
    Clear = 2,
};
template <>
struct EnumNames<KickDecisions> {
    static constexpr std::array<std::string_view, 3> names{"Pass", "Shot", "Clear"};
};

// None is 2, not 0, so a zero-initialised value means Long.
enum class PassTypesEnum : std::int32_t {
    Long = 0,
    Short = 1,
    None = 2,
};
template <>
struct EnumNames<PassTypesEnum> {
    static constexpr std::array<std::string_view, 3> names{"Long", "Short", "None"};
};

// With a single value, EnumCount gives 1.
enum class ShotTypesEnum : std::int32_t {
    Default = 0,
};
template <>
struct EnumNames<ShotTypesEnum> {
    static constexpr std::array<std::string_view, 1> names{"Default"};
};

enum class KickTypes : std::int32_t {
    HandBall = 0,
    Punt = 1,
};
template <>
struct EnumNames<KickTypes> {
    static constexpr std::array<std::string_view, 2> names{"HandBall", "Punt"};
};

// These names also serve as the ids of the formation rows in the team-management widget, so
// renaming one changes what its click handler receives.
enum class FormationTypeEnum : std::int32_t {
    FourFourTwo = 0,
    FourTwoThreeOne = 1,
    FourThreeThree = 2,
    FourOneTwoOneTwo = 3,
};
template <>
struct EnumNames<FormationTypeEnum> {
    static constexpr std::array<std::string_view, 4> names{"FourFourTwo", "FourTwoThreeOne", "FourThreeThree",
                                                           "FourOneTwoOneTwo"};
};

enum class AttackTypeEnum : std::int32_t {
    Fast = 0,
    Normal = 1,
    Slow = 2,
};
template <>
struct EnumNames<AttackTypeEnum> {
    static constexpr std::array<std::string_view, 3> names{"Fast", "Normal", "Slow"};
};

// Normal is 2 here but 1 in AttackTypeEnum, so a number can't be carried from one to the other.
enum class DefenceTypeEnum : std::int32_t {
    Deep = 0,
    High = 1,
    Normal = 2,
};
template <>
struct EnumNames<DefenceTypeEnum> {
    static constexpr std::array<std::string_view, 3> names{"Deep", "High", "Normal"};
};

// The values don't rise with difficulty: Hard is 1 and Normal 2, so comparing them with < doesn't
// rank them.
enum class MatchDifficultyEnum : std::int32_t {
    Easy = 0,
    Hard = 1,
    Normal = 2,
};
template <>
struct EnumNames<MatchDifficultyEnum> {
    static constexpr std::array<std::string_view, 3> names{"Easy", "Hard", "Normal"};
};

enum class SoundTypeEnum : std::int32_t {
    Music = 0,
    Sfx = 1,
};
template <>
struct EnumNames<SoundTypeEnum> {
    static constexpr std::array<std::string_view, 2> names{"Music", "Sfx"};
};

// Squad rows show these names for substitutes; starters show their formation slot instead.
enum class PlayerPositionEnum : std::int32_t {
    GK = 0,
    LB = 1,
    LCB = 2,
    CB = 3,
    RCB = 4,
    RB = 5,
    LWB = 6,
    RWB = 7,
    LDM = 8,
    CDM = 9,
    RDM = 10,
    LM = 11,
    LCM = 12,
    CM = 13,
    RCM = 14,
    RM = 15,
    LW = 16,
    LAM = 17,
    CAM = 18,
    RAM = 19,
    RW = 20,
    LCF = 21,
    CF = 22,
    RCF = 23,
    LS = 24,
    CS = 25,
    RS = 26,
};
template <>
struct EnumNames<PlayerPositionEnum> {
    // The first row of names covers 0 to 13 and the second starts at 14 with RCM, so CAM, fifth in
    // the second row, is 18. Inserting a position in the middle shifts every later value and needs
    // its name at the same place.
    static constexpr std::array<std::string_view, 27> names{
        "GK",  "LB", "LCB", "CB",  "RCB", "RB",  "LWB", "RWB", "LDM", "CDM", "RDM", "LM", "LCM", "CM",
        "RCM", "RM", "LW",  "LAM", "CAM", "RAM", "RW",  "LCF", "CF",  "RCF", "LS",  "CS", "RS"};
};
