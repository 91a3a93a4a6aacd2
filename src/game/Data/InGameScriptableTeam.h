#pragma once
// The team as handed to one match: built fresh for each match from the authored team, the
// chosen kit, its tactics and its formation, so the match never shares the authored
// records.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Appearance.h"
#include "game/Data/InGameKitDto.h"
#include "game/Data/InGamePlayerDto.h"
#include "game/Tactics/AttackTactic.h"
#include "game/Tactics/DefendTactic.h"

class Formation;
class KitDto;
class ScriptableTeam;

class InGameScriptableTeam {
public:
    // formation is the template the team instantiates when it initialises.
    InGameScriptableTeam(const ::AttackTactic& attackTactic, const ::DefendTactic& defendTactic, ::Formation* formation,
                         const KitDto& kitDto, const ScriptableTeam& scriptableTeam);

    std::int32_t LeftSideCornerKickTaker() const { return _leftSideCornerKickTaker; }
    void SetLeftSideCornerKickTaker(std::int32_t v) { _leftSideCornerKickTaker = v; }
    std::int32_t LeftSideThrowInTake() const { return _leftSideThrowInTake; }
    void SetLeftSideThrowInTake(std::int32_t v) { _leftSideThrowInTake = v; }
    std::int32_t RightSideCornerKickTaker() const { return _rightSideCornerKickTaker; }
    void SetRightSideCornerKickTaker(std::int32_t v) { _rightSideCornerKickTaker = v; }
    std::int32_t RightSideThrowInTake() const { return _rightSideThrowInTake; }
    void SetRightSideThrowInTake(std::int32_t v) { _rightSideThrowInTake = v; }
    const std::string& Name() const { return _name; }
    void SetName(std::string v) { _name = std::move(v); }
    const std::string& ShortName() const { return _shortName; }
    void SetShortName(std::string v) { _shortName = std::move(v); }
    const ImageLook& Icon() const { return _icon; }
    void SetIcon(ImageLook v) { _icon = std::move(v); }

    // Tactics are plain authored numbers that never change at run time, so the record keeps
    // its own copies; team management swaps them by setting new ones.
    const ::AttackTactic& AttackTactic() const { return _attackTactic; }
    void SetAttackTactic(const ::AttackTactic& v) { _attackTactic = v; }
    const ::DefendTactic& DefendTactic() const { return _defendTactic; }
    void SetDefendTactic(const ::DefendTactic& v) { _defendTactic = v; }
    ::Formation* Formation() const { return _formation; }
    void SetFormation(::Formation* v) { _formation = v; }
    const InGameKitDto& Kit() const { return _kit; }
    void SetKit(const InGameKitDto& v) { _kit = v; }
    // Same order as the authored squad: the first eleven, then the substitutes.
    const std::vector<InGamePlayerDto>& Players() const { return _players; }
    std::vector<InGamePlayerDto>& Players() { return _players; }

private:
    std::int32_t _leftSideCornerKickTaker = 0;
    std::int32_t _leftSideThrowInTake = 0;
    std::int32_t _rightSideCornerKickTaker = 0;
    std::int32_t _rightSideThrowInTake = 0;
    std::string _name;
    std::string _shortName;
    ImageLook _icon;
    ::AttackTactic _attackTactic;
    ::DefendTactic _defendTactic;
    ::Formation* _formation = nullptr;
    InGameKitDto _kit;
    std::vector<InGamePlayerDto> _players;
};
