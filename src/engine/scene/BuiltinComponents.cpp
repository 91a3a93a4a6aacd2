/*
 * Registers the component types a scene file can name, pairing each name with a function that
 * copies authored fields into a component. The animator, UI and rendering types come from their
 * own registration functions, while the physics types are registered here. Each collider reader,
 * the character controller's included, first runs ReadCollider for the common fields and then
 * reads its own dimensions. Fields are optional, so one missing from the file keeps the value the
 * component already had.
 */
#include "engine/scene/BuiltinComponents.h"

#include <string>
#include <utility>

#include "engine/animation/AnimatorSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Rendering.h"
#include "engine/ui/UIComponents.h"

namespace engine {

namespace {

// Leaves `out` untouched when the field is absent. The match is exact and case-sensitive:
// "Minimum" is accepted, "minimum" ends in Fail, which throws.
void ReadCombine(FieldReader& r, const char* name, PhysicMaterialCombine& out) {
    std::string text;
    if (!r.String(name, text)) return;
    static const std::pair<const char*, PhysicMaterialCombine> kModes[] = {
        {"Average", PhysicMaterialCombine::Average},
        {"Minimum", PhysicMaterialCombine::Minimum},
        {"Multiply", PhysicMaterialCombine::Multiply},
        {"Maximum", PhysicMaterialCombine::Maximum}};
    for (const auto& [modeName, mode] : kModes)
        if (text == modeName) {
            out = mode;
            return;
        }
    r.Fail(name, "unknown combine mode \"" + text + "\" (Average, Minimum, Multiply, Maximum)");
}

void ReadCollider(Collider& c, FieldReader& r) {
    r.Bool("isTrigger", c.isTrigger);
    r.Vec3("center", c.center);
    r.Object("material", [&c](FieldReader& m) {
        m.Float("friction", c.material.friction);
        m.Float("restitution", c.material.restitution);
        ReadCombine(m, "frictionCombine", c.material.frictionCombine);
        ReadCombine(m, "bounceCombine", c.material.bounceCombine);
    });
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterAnimatorComponents(registry);
    RegisterUIComponents(registry);
    RegisterRenderingComponents(registry);
    registry.Register<Rigidbody>("Rigidbody", [](Rigidbody& b, FieldReader& r) {
        r.Float("mass", b.mass);
        r.Float("drag", b.drag);
        r.Float("angularDrag", b.angularDrag);
        r.Bool("freezeRotation", b.freezeRotation);
        // The flag sits behind a getter and setter, so it is read into a local, and the setter
        // runs only if the file has the field.
        bool kinematic = b.isKinematic();
        if (r.Bool("isKinematic", kinematic)) b.SetIsKinematic(kinematic);
        bool gravity = b.useGravity();
        if (r.Bool("useGravity", gravity)) b.SetUseGravity(gravity);
        // Tested whether or not the file gave a mass, so the constructed default must pass too.
        // Zero is rejected along with negatives.
        if (b.mass <= 0.0f) r.Fail("mass", "a body's mass must be above 0");
    });
    registry.Register<SphereCollider>("SphereCollider", [](SphereCollider& c, FieldReader& r) {
        ReadCollider(c, r);
        r.Float("radius", c.radius);
    });
    registry.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, FieldReader& r) {
        ReadCollider(c, r);
        r.Vec3("size", c.size);
    });
    registry.Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, FieldReader& r) {
        ReadCollider(c, r);
        r.Float("radius", c.radius);
        r.Float("height", c.height);
    });
    registry.Register<PlaneCollider>("PlaneCollider", [](PlaneCollider& c, FieldReader& r) { ReadCollider(c, r); });
    registry.Register<CharacterController>("CharacterController", [](CharacterController& c, FieldReader& r) {
        ReadCollider(c, r);
        r.Float("radius", c.radius);
        r.Float("height", c.height);
        r.Float("skinWidth", c.skinWidth);
        r.Float("stepOffset", c.stepOffset);
    });
}

}  // namespace engine
