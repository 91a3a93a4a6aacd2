/*
 * Fills in the record of a chosen shot and writes it out as log text.
 */
#include "game/Entities/Shot.h"

#include "game/Entities/Pass.h"
#include "game/Utilities/EnumNames.h"

void Shot::Init(float ballTimeToTarget, float kickPower, ShotTypesEnum shotTypeEnum, const engine::Vec3& fromPosition,
                const engine::Vec3& toPosition, Player* receiver) {
    _ballTimeToTarget = ballTimeToTarget;
    _kickPower = kickPower;
    _shotTypeEnum = shotTypeEnum;
    _fromPosition = fromPosition;
    _toPosition = toPosition;
    // The pointer is stored without taking ownership, so the footballer has to outlive its use
    // here.
    _receiver = receiver;
}

std::string Shot::ToString() const {
    return KickRecordText(_ballTimeToTarget, _kickPower, "ShotType", EnumToString(_shotTypeEnum), _fromPosition,
                          _toPosition, _receiver);
}
