#pragma once
// One selectable team as authored: names, badge, flag, the look of its menu preview
// character, the tactics and formation it plays by default, its kits and its squad.
// Team management edits FormationType, AttackType, DefenceType and the order of Players on
// the live record; nothing writes these back to the content.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Appearance.h"
#include "game/Data/KitDto.h"
#include "game/Data/PlayerDto.h"
#include "game/Utilities/Enums.h"

class ScriptableTeam {
public:
    const KitLook& PreviewCharacterKit() const { return PreviewCharacterKit_; }
    void SetPreviewCharacterKit(const KitLook& v) { PreviewCharacterKit_ = v; }
    const Color& PreviewCharacterSkin() const { return PreviewCharacterSkin_; }
    void SetPreviewCharacterSkin(const Color& v) { PreviewCharacterSkin_ = v; }
    const std::string& PreviewCharacterHairMeshName() const { return PreviewCharacterHairMeshName_; }
    void SetPreviewCharacterHairMeshName(std::string v) { PreviewCharacterHairMeshName_ = std::move(v); }

    // Indices into Players; carried into the match record, read by nothing in play.
    std::int32_t LeftSideCornerKickTaker() const { return _leftSideCornerKickTaker; }
    void SetLeftSideCornerKickTaker(std::int32_t v) { _leftSideCornerKickTaker = v; }
    std::int32_t LeftSideThrowInTake() const { return _leftSideThrowInTaker; }
    void SetLeftSideThrowInTake(std::int32_t v) { _leftSideThrowInTaker = v; }
    std::int32_t RightSideCornerKickTaker() const { return _rightSideCornerKickTaker; }
    void SetRightSideCornerKickTaker(std::int32_t v) { _rightSideCornerKickTaker = v; }
    std::int32_t RightSideThrowInTake() const { return _rightSideThrowInTake; }
    void SetRightSideThrowInTake(std::int32_t v) { _rightSideThrowInTake = v; }

    const std::string& Name() const { return _name; }
    void SetName(std::string v) { _name = std::move(v); }
    // The key by which the shell finds a team.
    const std::string& ShortName() const { return _shortName; }
    void SetShortName(std::string v) { _shortName = std::move(v); }
    const ImageLook& Icon() const { return _icon; }
    void SetIcon(ImageLook v) { _icon = std::move(v); }
    const ImageLook& Flag() const { return Flag_; }
    void SetFlag(ImageLook v) { Flag_ = std::move(v); }
    const ImageLook& FlagSprite() const { return FlagSprite_; }
    void SetFlagSprite(ImageLook v) { FlagSprite_ = std::move(v); }

    AttackTypeEnum AttackType() const { return _attackType; }
    void SetAttackType(AttackTypeEnum v) { _attackType = v; }
    DefenceTypeEnum DefenceType() const { return _defendType; }
    void SetDefenceType(DefenceTypeEnum v) { _defendType = v; }
    FormationTypeEnum FormationType() const { return _formationType; }
    void SetFormationType(FormationTypeEnum v) { _formationType = v; }

    // Index = kit id.
    const std::vector<KitDto>& Kits() const { return _kits; }
    std::vector<KitDto>& Kits() { return _kits; }
    void SetKits(std::vector<KitDto> v) { _kits = std::move(v); }
    // Line-up order: 0 to 10 the starting eleven in the formation's position order, the
    // substitutes after them.
    const std::vector<PlayerDto>& Players() const { return _players; }
    std::vector<PlayerDto>& Players() { return _players; }
    void SetPlayers(std::vector<PlayerDto> v) { _players = std::move(v); }

private:
    KitLook PreviewCharacterKit_;
    Color PreviewCharacterSkin_;
    std::string PreviewCharacterHairMeshName_;
    std::int32_t _leftSideCornerKickTaker = 0;
    std::int32_t _leftSideThrowInTaker = 0;
    std::int32_t _rightSideCornerKickTaker = 0;
    std::int32_t _rightSideThrowInTake = 0;
    std::string _name;
    std::string _shortName;
    ImageLook _icon;
    ImageLook Flag_;
    ImageLook FlagSprite_;
    AttackTypeEnum _attackType = AttackTypeEnum::Fast;
    DefenceTypeEnum _defendType = DefenceTypeEnum::Deep;
    FormationTypeEnum _formationType = FormationTypeEnum::FourFourTwo;
    std::vector<KitDto> _kits;
    std::vector<PlayerDto> _players;
};
