/*
 * Falls back on the runtime class, so a subclass without a name gets its own.
 */
#include "game/StateMachine/BState.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

void BState::Initialize() {
    if (_stateName.empty()) _stateName = engine::UnqualifiedTypeName(typeid(*this));
}
