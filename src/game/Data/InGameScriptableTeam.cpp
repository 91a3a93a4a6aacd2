/*
 * Builds a match's team record by copying the authored team's takers, names, icon and squad along
 * with the given tactics and kit. The formation alone is kept as a pointer, neither copied nor
 * owned, so it must outlive its use through the record.
 */
#include "game/Data/InGameScriptableTeam.h"

#include "game/Data/KitDto.h"
#include "game/Data/ScriptableTeam.h"

InGameScriptableTeam::InGameScriptableTeam(const ::AttackTactic& attackTactic, const ::DefendTactic& defendTactic,
                                           ::Formation* formation, const KitDto& kitDto,
                                           const ScriptableTeam& scriptableTeam)
    : _leftSideCornerKickTaker(scriptableTeam.LeftSideCornerKickTaker()),
      _leftSideThrowInTake(scriptableTeam.LeftSideThrowInTake()),
      _rightSideCornerKickTaker(scriptableTeam.RightSideCornerKickTaker()),
      _rightSideThrowInTake(scriptableTeam.RightSideThrowInTake()),
      _name(scriptableTeam.Name()),
      _shortName(scriptableTeam.ShortName()),
      _icon(scriptableTeam.Icon()),
      _attackTactic(attackTactic),
      _defendTactic(defendTactic),
      _formation(formation),
      _kit(kitDto) {
    // Each player is converted in squad order, so indices match the authored list.
    _players.reserve(scriptableTeam.Players().size());
    for (const PlayerDto& player : scriptableTeam.Players()) _players.emplace_back(player);
}
