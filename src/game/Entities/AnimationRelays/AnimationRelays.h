#pragma once
// The pieces that connect a footballer's animator to the game: the animation-state
// behaviours the footballer controllers name, and the two scene components that sit on the
// footballer's model next to its animator.

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

// Makes the behaviour types known to the animator by the names the controllers use, and
// the poses a footballer can be drawn in, so that a controller naming another pose fails
// to load. Call it before any controller loads: an animator resolves its behaviours when it
// is created. Safe to call more than once.
void RegisterAnimationRelays();

// Every pose the footballers' controllers may name: the poses the renderer draws.
const std::vector<std::string>& FootballerPoseNames();

// Makes PlayerAnimationEvents and ParentBallToHand known to the scene loader.
void RegisterAnimationRelayComponents(engine::ComponentRegistry& registry);
