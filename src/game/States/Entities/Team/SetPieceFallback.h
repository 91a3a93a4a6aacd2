#pragma once
// What a team falls back on when a taker never takes its restart (its instruction went to a
// footballer busy elsewhere, its clip never reached the contact frame, nobody it would play
// to ever qualified): the team strikes the ball for it, the way the taker would have, so that
// the restart is taken and play goes on. Also the small placement helpers the set pieces
// share.

#include "engine/core/Math.h"
#include "game/Entities/Pass.h"

class Player;

namespace team {

// The longest a taker is given, from its instruction on, before its team takes the restart
// for it. Every taker's own sequence (waits, turning, clip, search) ends well within it.
inline constexpr float kTakerGiveUpTime = 12.0f;

// Turns a footballer about the vertical axis to face `target`.
void FaceFlat(Player& player, const engine::Vec3& target);

// A lofted pass from where the ball is now to `to`, struck as hard as the kicker's long
// passes arrive, but never harder than it can kick.
Pass LongPassFromBall(const Player& kicker, const engine::Vec3& to, Player* receiver);

// An outfield taker's fallback: a lofted pass to its nearest outfield team-mate, or, with
// nobody to play to, 15 m straight ahead.
Pass TakerFallbackPass(const Player& taker);

// A goalkeeper's fallback: the pass its own search finds when safety is not asked for, or
// else a clearance up-field, out of its own half of the pitch.
Pass GoalKeeperFallbackPass(const Player& keeper);

// The kicker puts the ball into play with `pass`: the ball leaves any hand that carried it,
// is simulated again, is kicked, and counts as last touched by the kicker.
void StrikeBall(Player& kicker, const Pass& pass);

}  // namespace team
