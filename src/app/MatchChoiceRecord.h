#pragma once
// What a match is played with, however it is started: the command line fills it once, and
// the headless run, the window and the match shortcuts each take it as it is.

#include <cstdint>
#include <string>

#include "game/Managers/MatchLauncher.h"
#include "game/Utilities/Enums.h"

struct MatchChoiceRecord {
    std::uint32_t seed = 1;
    std::string home;  // short name; empty: the first team
    std::string away;  // short name; empty: the first team other than home
    int homeKit = 0;
    int awayKit = 1;
    float halfLength = 3.0f;  // real minutes per half
    MatchDifficultyEnum difficulty = MatchDifficultyEnum::Normal;
    // The side that plays with the user's difficulty record (headless: the computer still
    // plays it).
    MatchSide userSide = MatchSide::None;
};
