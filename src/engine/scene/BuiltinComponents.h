#pragma once
// The engine's own component types that scene files may use: the animator (see
// AnimatorSystem.h) and the physics components (Rigidbody, SphereCollider, BoxCollider,
// CapsuleCollider, PlaneCollider, CharacterController), with their public fields under
// the same names (and the camera and mesh renderer of Rendering.h):
//
//   { "type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0.05, "isKinematic": false,
//     "useGravity": true, "freezeRotation": false }
//   { "type": "SphereCollider", "radius": 0.11, "center": [0, 0.11, 0], "isTrigger": false,
//     "material": { "friction": 0, "restitution": 0.5, "frictionCombine": "Minimum",
//                   "bounceCombine": "Average" } }
//   BoxCollider "size"; CapsuleCollider "radius", "height"; PlaneCollider only the common
//   collider fields; CharacterController "radius", "height", "skinWidth", "stepOffset".

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
