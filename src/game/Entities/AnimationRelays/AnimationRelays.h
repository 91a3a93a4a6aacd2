#pragma once
// The pieces that connect a footballer's animator to the game: the animation-state
// behaviours the footballer controllers name, and the two scene components that sit on the
// footballer's model next to its animator.

namespace engine {
class ComponentRegistry;
}

// Makes the behaviour types known to the animator by the names the controllers use. Call it
// before the match scene loads: an animator resolves its behaviours when it is created.
// Safe to call more than once.
void RegisterAnimationRelays();

// Makes PlayerAnimationEvents and ParentBallToHand known to the scene loader.
void RegisterAnimationRelayComponents(engine::ComponentRegistry& registry);
