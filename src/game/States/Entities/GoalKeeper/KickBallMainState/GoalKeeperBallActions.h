#pragma once
// What the goalkeeper's ball-handling states share: the clearance a goalkeeper falls back
// on when it has nobody to pass to, the test for an action layer having finished its clip,
// how long an action may wait for the contact frame of its clip, taking the ball from
// whoever had it, and letting go of it.

#include "engine/core/Math.h"
#include "game/Entities/Pass.h"

class Player;

namespace engine {
class Transform;
}

namespace goalkeeper {

// Layers of the goalkeeper's animator controller.
inline constexpr int kCatchLayer = 1;
inline constexpr int kBallActionsLayer = 2;
inline constexpr int kDiveLayer = 3;

// Seconds an action waits for its clip's contact frame before acting without it. The
// slowest contact of the goalkeeper's clips comes 0.9 s after the clip starts; a clip that
// has not got there after this long is never going to (no animator, a layer that never
// starts the clip), and a goalkeeper waiting for it would hold up play for good.
inline constexpr float kContactTimeout = 3.0f;

// Seconds a restart (goal kick, counter kick) keeps searching for a team-mate before the
// goalkeeper clears the ball up-field instead.
inline constexpr float kPassSearchTimeout = 3.0f;

// A long clearance kicked at between one and two times the goalkeeper's long-pass arrival
// speed, `minDistance` plus up to (40 - minDistance) metres along `direction` (flat, unit
// length) from where the goalkeeper stands. Only power, type and target are filled in.
::Pass MakeClearance(const Player& keeper, const engine::Vec3& direction, float minDistance);

// The flat unit direction from the goalkeeper's own goal towards the opponents' goal.
engine::Vec3 UpFieldDirection(const Player& keeper);

// True when the given layer of the goalkeeper's animator rests in its empty "New State",
// i.e. no clip of that layer is playing. A goalkeeper without an animator plays nothing.
bool IsLayerAtRest(const Player& keeper, int layerIndex);

// Puts the ball in a hand: the hand's position and rotation.
void PutBallInHand(const engine::Transform* hand);

// The goalkeeper takes the ball: an opponent who had it is tackled, a team-mate who was
// about to receive it lets it go.
void TakeBallFromItsHolder(const Player& keeper);

// A goalkeeper that believes it holds the ball lets go of it where it is: the ball is free
// and simulated again. Nothing happens to a goalkeeper with empty hands.
void LetGoOfBall(Player& keeper);

}  // namespace goalkeeper
