/*
 * Fills the pass record and turns it into debug text through KickRecordText, which takes the type
 * label as an argument so that other kick records can use it.
 */
#include "game/Entities/Pass.h"

#include <cstdio>

#include "game/Entities/Player.h"
#include "game/Utilities/EnumNames.h"

namespace {

// Up to seven significant digits without trailing zeros: 12.5 gives "12.5" and 3.0 gives "3".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// Two decimals per axis, so (1, 0, -2.5) gives "(1.00, 0.00, -2.50)". For enormous coordinates
// snprintf cuts the text short instead of overrunning the buffer.
std::string Point(const engine::Vec3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

}  // namespace

std::string KickRecordText(float ballTimeToTarget, float kickPower, std::string_view typeLabel,
                           std::string_view typeName, const engine::Vec3& fromPosition, const engine::Vec3& toPosition,
                           const Player* receiver) {
    std::string s = "BallTimeToTarget-" + Number(ballTimeToTarget);
    s += " n/ KickPower-" + Number(kickPower);
    s += " n/ ";
    s += typeLabel;
    s += "-";
    s += typeName;
    s += " n/ FromPosition-" + Point(fromPosition);
    s += " n/ ToPosition-" + Point(toPosition);
    s += " n/ Receiver-";
    // No receiver prints as nothing, the way a missing value formats into text.
    if (receiver) s += receiver->name() + " (Player)";
    return s;
}

// The receiver is held as a plain pointer and may be null; ToString reads its name, so it must
// still exist then.
void Pass::Init(float ballTimeToTarget, float kickPower, PassTypesEnum passTypesEnum, const engine::Vec3& fromPosition,
                const engine::Vec3& toPosition, Player* receiver) {
    _ballTimeToTarget = ballTimeToTarget;
    _kickPower = kickPower;
    _passType = passTypesEnum;
    _fromPosition = fromPosition;
    _toPosition = toPosition;
    _receiver = receiver;
}

std::string Pass::ToString() const {
    return KickRecordText(_ballTimeToTarget, _kickPower, "PassType", EnumToString(_passType), _fromPosition,
                          _toPosition, _receiver);
}
