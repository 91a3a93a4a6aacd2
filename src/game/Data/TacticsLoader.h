#pragma once
// Reads the attack and defence tactics (data/tactics.json).
//
// {"AttackTactics": [ {"Name": "Fast", "AttackType": "Fast", "ForwardRunProbability": 0.6,
//                      "LongBallProbability": 0.45, "PushAheadRatio": 1.6,
//                      "PushForwardFrequency": 0.9, "TransistIntoAttackSpeed": 0.3} ... ],
//  "DefendTactics": [ {"Name": "Deep", "DefendType": "Deep", "PushBackRatio": 1.8,
//                      "TightPressFrequency": 0.25, "TransistIntoDefendSpeed": 0.5} ... ]}
//
// Checked: probabilities in 0 to 1, ratios above 0, delays of 0 to 10 s, exactly one tactic
// per type of each kind, no unknown members.

#include <string>
#include <vector>

#include "game/Tactics/AttackTactic.h"
#include "game/Tactics/DefendTactic.h"

struct AuthoredTactics {
    std::vector<AttackTactic> AttackTactics;
    std::vector<DefendTactic> DefendTactics;
};

AuthoredTactics ParseTactics(const std::string& text, const std::string& fileName);
AuthoredTactics LoadTactics(const std::string& path);
