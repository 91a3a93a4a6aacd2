/*
 * Searches the lists in order and returns a pointer into the caller's vector, valid until that
 * vector is destroyed or reallocates.
 */
#include "game/Tactics/TacticLookup.h"

const AttackTactic* FindAttackTactic(const std::vector<AttackTactic>& tactics, AttackTypeEnum type) {
    for (const AttackTactic& t : tactics)
        if (t.AttackType() == type) return &t;
    return nullptr;
}

const DefendTactic* FindDefendTactic(const std::vector<DefendTactic>& tactics, DefenceTypeEnum type) {
    for (const DefendTactic& t : tactics)
        if (t.DefendType() == type) return &t;
    return nullptr;
}
