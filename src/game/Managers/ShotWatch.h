#pragma once
// Follows one shot by watching the ball itself, not the point it was aimed at, and says how
// it ended. A shot is on target when its flight crosses the goal line inside the mouth
// (between the posts, under the bar) or when the goalkeeper stops it; the stop counts as a
// save unless the ball goes in all the same.

#include <optional>

#include "engine/core/Math.h"

class Goal;
class Player;

enum class ShotOutcome {
    Goal,     // crossed the line inside the mouth
    Saved,    // the goalkeeper stopped it (held it, or touched it and it did not go in)
    Wide,     // crossed the goal line outside the mouth, or went out of play elsewhere
    Blocked,  // a footballer other than the goalkeeper got to it first
};

const char* ShotOutcomeName(ShotOutcome outcome);
inline bool IsOnTarget(ShotOutcome outcome) { return outcome == ShotOutcome::Goal || outcome == ShotOutcome::Saved; }

class ShotWatch {
public:
    // The ball has just been struck at `goal`, which `keeper` defends (may be none).
    void Begin(const Goal& goal, const Player* keeper);
    bool IsOpen() const { return goal_ != nullptr; }

    // Looks at the ball once a frame has run; gives the outcome on the frame the shot is over.
    std::optional<ShotOutcome> Update();
    // Play stopped, or the ball was kicked again: the shot is over now. Nothing when no shot
    // is open.
    std::optional<ShotOutcome> End();

    // A shot still open after this long has ended somewhere the frame-by-frame look missed.
    static constexpr double kMaxFlightSeconds = 10.0;

private:
    std::optional<ShotOutcome> CheckLine();
    ShotOutcome Close(ShotOutcome outcome);
    bool KeeperHasIt() const;

    const Goal* goal_ = nullptr;
    const Player* keeper_ = nullptr;
    const Player* lastTouchAtStrike_ = nullptr;
    engine::Vec3 previous_;  // the ball's centre, in the goal's frame, a frame ago
    bool keeperTouched_ = false;
    double struckAt_ = 0.0;
};
