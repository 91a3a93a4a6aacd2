/*
 * Reads the position from the transform at each call, uncached.
 */
#include "game/Entities/SupportSpot.h"

#include "engine/scene/Transform.h"

engine::Vec3 SupportSpot::Position() const { return transform().position(); }
