#pragma once
// Finding a team's tactics by type in the authored lists: the first of that type wins.

#include <vector>

#include "game/Tactics/AttackTactic.h"
#include "game/Tactics/DefendTactic.h"

// nullptr when no tactic has the type.
const AttackTactic* FindAttackTactic(const std::vector<AttackTactic>& tactics, AttackTypeEnum type);
const DefendTactic* FindDefendTactic(const std::vector<DefendTactic>& tactics, DefenceTypeEnum type);
