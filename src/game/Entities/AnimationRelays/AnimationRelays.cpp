/*
 * Ties the animation relay classes to the names used in authored data. The behaviours are
 * registered through a free engine function, the components in the registry the caller passes in.
 * For a component, a callback also says which authored fields fill which pointers.
 */
#include "game/Entities/AnimationRelays/AnimationRelays.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "game/Entities/AnimationRelays/FinishTackleAnimBehaviour.h"
#include "game/Entities/AnimationRelays/FinishTackledAnimBehaviour.h"
#include "game/Entities/AnimationRelays/ParentBallToHand.h"
#include "game/Entities/AnimationRelays/PlayerAnimationEvents.h"
#include "game/Entities/AnimationRelays/WaitThenRandomlyChooseState.h"
#include "game/Entities/Player.h"

void RegisterAnimationRelays() {
    engine::RegisterBehaviour<FinishTackleAnimBehaviour>("FinishTackleAnimBehaviour");
    engine::RegisterBehaviour<FinishTackledAnimBehaviour>("FinishTackledAnimBehaviour");
    engine::RegisterBehaviour<WaitThenRandomlyChooseState>("WaitThenRandomlyChooseState");
}

void RegisterAnimationRelayComponents(engine::ComponentRegistry& registry) {
    // The field names are part of the scene format: renaming one here means changing the scenes
    // too.
    registry.Register<PlayerAnimationEvents>(
        "PlayerAnimationEvents", [](PlayerAnimationEvents& e, engine::FieldReader& r) {
            r.Ref<Player>("Owner", e.Owner, engine::FieldUse::Required);
        });
    registry.Register<ParentBallToHand>(
        "ParentBallToHand", [](ParentBallToHand& p, engine::FieldReader& r) {
            // Both ends are plain transforms, so the component does not depend on the Ball or
            // Player class.
            r.RefTransform("_ball", p._ball, engine::FieldUse::Required);
            r.RefTransform("_hand", p._hand, engine::FieldUse::Required);
        });
}
