#include "game/Entities/SupportSpot.h"

#include "engine/Transform.h"

engine::Vec3 SupportSpot::Position() const {
    return transform().position();
}
