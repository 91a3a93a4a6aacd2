/*
 * Ties the names used in authored animation controllers and scenes to this game's classes. One
 * function serves the animator, registering three state behaviours and the list of drawable poses.
 * The other serves the scene loader, giving it for each of two components a function that fills
 * the component's pointers from named fields. The strings are the contract with the authored data,
 * so a change to one has to be made on both sides.
 */
#include "game/Entities/AnimationRelays/AnimationRelays.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Entities/AnimationRelays/FinishTackleAnimBehaviour.h"
#include "game/Entities/AnimationRelays/FinishTackledAnimBehaviour.h"
#include "game/Entities/AnimationRelays/ParentBallToHand.h"
#include "game/Entities/AnimationRelays/PlayerAnimationEvents.h"
#include "game/Entities/AnimationRelays/WaitThenRandomlyChooseState.h"
#include "game/Entities/Player.h"

const std::vector<std::string>& FootballerPoseNames() {
    // Built on the first call and kept from then on, so the returned reference stays good and
    // RegisterAnimationRelays hands the engine this same list.
    static const std::vector<std::string> names = {
        "gk_backpedal",
        "gk_catch_chest",
        "gk_catch_high",
        "gk_catch_low",
        "gk_dive_get_up",
        "gk_dive_left_high",
        "gk_dive_left_low",
        "gk_dive_right_high",
        "gk_dive_right_low",
        "gk_drop_kick",
        "gk_goal_kick",
        "gk_idle",
        "gk_idle_ball",
        "gk_parry_left_high",
        "gk_parry_left_low",
        "gk_parry_right_high",
        "gk_parry_right_low",
        "gk_pass_long",
        "gk_pass_short",
        "gk_ready",
        "gk_run_forward",
        "gk_scoop",
        "gk_shuffle_left",
        "gk_shuffle_right",
        "gk_throw_overarm",
        "gk_throw_underarm",
        "idle_look_around",
        "idle_stand",
        "idle_stretch",
        "move_jog",
        "move_sprint",
        "move_stand",
        "pass_long",
        "pass_short",
        "shoot",
        "tackle_recover",
        "tackle_slide",
        "tackled_fall",
        "tackled_get_up",
        "throw_in_hold",
        "throw_in_lift",
        "throw_in_release",
    };
    return names;
}

void RegisterAnimationRelays() {
    engine::RegisterBehaviour<FinishTackleAnimBehaviour>("FinishTackleAnimBehaviour");
    engine::RegisterBehaviour<FinishTackledAnimBehaviour>("FinishTackledAnimBehaviour");
    engine::RegisterBehaviour<WaitThenRandomlyChooseState>("WaitThenRandomlyChooseState");
    engine::RegisterPoseNames(FootballerPoseNames());
}

void RegisterAnimationRelayComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlayerAnimationEvents>("PlayerAnimationEvents",
                                             [](PlayerAnimationEvents& e, engine::FieldReader& r) {
                                                 // The quoted field name is independent of the member
                                                 // it fills: the member can be renamed freely, the
                                                 // string only together with the scenes.
                                                 r.Ref<Player>("Owner", e.Owner, engine::FieldUse::Required);
                                             });
    registry.Register<ParentBallToHand>("ParentBallToHand", [](ParentBallToHand& p, engine::FieldReader& r) {
        r.RefTransform("_ball", p._ball, engine::FieldUse::Required);
        r.RefTransform("_hand", p._hand, engine::FieldUse::Required);
    });
}
