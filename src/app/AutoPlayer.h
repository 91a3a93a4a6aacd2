#pragma once
// A stand-in for a person playing the user's side: it looks at what the screen and the
// radar show (the ball, every footballer and its side, the goals, the user's marked
// footballer, the clock) and plays only through the touch-input layer, moving the stick and
// pressing the four buttons the way a finger does. The football rules never know whether
// a person or the stand-in plays; it is how difficulty and fun are measured headless.
//
//   engine::Input& input = engine.EmplaceModule<engine::Input>();
//   AutoPlayer& player = input.EmplaceSource<AutoPlayer>(seed);
//
// It plays like an average player: it runs at goal with the ball, shoots from inside the
// shooting range with a view of goal, passes when an opponent closes in, holds press to
// chase when the ball is not at its feet and sprints into space. It reacts late, decides a
// few times a second and aims with a small error, all fixed in AutoPlayerParams: the
// content is tuned against it, never the other way round.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

class MatchManager;

struct AutoPlayerParams {
    // A person's reaction: what it sees is acted on this long after.
    float reactionMinSeconds = 0.15f;
    float reactionMaxSeconds = 0.25f;
    // At most six decisions a second.
    float decisionIntervalSeconds = 1.0f / 6.0f;
    // The stick is pushed this far off the intended direction (a normal spread, cut off).
    float aimErrorSigmaDegrees = 4.0f;
    float aimErrorMaxDegrees = 10.0f;
    // How long a finger rests on a button it taps.
    float tapSeconds = 0.1f;
    // Shoots from within this distance of the goal's centre with a view of goal: no
    // outfield opponent within `laneHalfWidth` of the line from the ball to the goal.
    float shootingRange = 22.0f;
    float laneHalfWidth = 1.5f;
    // An opponent this near the holder is closing in: look for a pass.
    float closingInDistance = 2.0f;
    // A pass then goes no more than this far back towards the own goal, unless an opponent
    // is this near, when any free team-mate will do.
    float backPassAllowance = 3.0f;
    float tackleComingDistance = 1.2f;
    // Team-mates worth a pass: this far away at most, and free (no opponent this near).
    float passRangeMin = 5.0f;
    float passRangeMax = 30.0f;
    float freeOfOpponents = 3.0f;
    // Passes longer than this go in the air.
    float longPassFrom = 20.0f;
    // Dribbling: an opponent within `dodgeDistance` inside `dodgeConeDegrees` of the run
    // is stepped round by `dodgeDegrees`; with nobody within `spaceAhead` inside
    // `spaceConeDegrees` the holder sprints.
    float dodgeDistance = 5.0f;
    float dodgeConeDegrees = 35.0f;
    float dodgeDegrees = 35.0f;
    float spaceAhead = 8.0f;
    float spaceConeDegrees = 45.0f;
    // A chaser farther than this from the ball sprints to it.
    float chaseSprintDistance = 3.0f;
};

// What a person sees of the pitch at one moment. Positions are on the ground (y = 0)
// except the ball's, which keeps its height.
struct PitchView {
    struct Footballer {
        engine::Vec3 position;
        bool ours = false;
        bool keeper = false;
    };
    std::vector<Footballer> footballers;
    engine::Vec3 ball;
    engine::Vec3 ownGoal;
    engine::Vec3 oppGoal;
    // Index into footballers of the user's marked footballer (chasing or on the ball under
    // the stick), and of the footballer with the ball at its feet; none when nobody is.
    std::optional<std::size_t> marked;
    std::optional<std::size_t> holder;
    int clockMinutes = 0;
    int clockSeconds = 0;
};

// Reads the view of the running match; none when there is no match or no side of the
// user's in it.
std::optional<PitchView> LookAtPitch(const MatchManager& match);

// What the finger does after one decision.
struct AutoPlayerIntent {
    enum class Action { None, Shoot, ShortPass, LongPass };
    // Direction to push the stick in, on the pitch (x, z); zero leaves it centred.
    engine::Vec3 stick;
    bool holdPress = false;
    bool sprint = false;
    Action tap = Action::None;
};

// The decision on one view; `aimError` turns the stick by that many degrees.
AutoPlayerIntent DecideOnPitch(const PitchView& view, const AutoPlayerParams& params, float aimErrorDegrees);

class AutoPlayer : public engine::InputSource {
public:
    // What it looks at, once a decision; by default the match in play (LookAtPitch).
    using Eyes = std::function<std::optional<PitchView>()>;
    explicit AutoPlayer(std::uint32_t seed, AutoPlayerParams params = {}, Eyes eyes = {});

    void Collect(engine::InputFeed& feed) override;

    const AutoPlayerParams& params() const { return params_; }

private:
    struct Pending {
        double at = 0.0;
        AutoPlayerIntent intent;
    };
    void Decide(double now);
    void Apply(const AutoPlayerIntent& intent, double now);
    void Press(engine::InputButton button, double now);
    float AimError();

    AutoPlayerParams params_;
    Eyes eyes_;
    std::mt19937 random_;
    engine::ScriptedInput finger_;
    std::deque<Pending> pending_;
    double nextDecision_ = 0.0;
    // A tapped button is let go at this time; a button held for the press is taken off
    // for a frame before a tap on it, as a finger must lift first.
    std::optional<double> releaseTapAt_;
    std::optional<engine::InputButton> tapped_;
    std::optional<engine::InputButton> pressNextFrame_;
    bool holdingPress_ = false;
};

// Headless runs report what reached the game through the input layer, so that a run shows
// the stand-in played: presses of the four buttons and seconds with the stick off centre.
struct UserInputTally {
    int presses = 0;
    double stickSeconds = 0.0;
    void AfterFrame(const engine::Input& input, double frameSeconds);
};
