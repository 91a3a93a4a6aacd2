#pragma once
// The one pitch the tests build in code: an engine, a scene, a ground plane, a ball and two
// goals along z (home defends the one at -z, away the one at +z), and on request teams,
// footballers, penalty areas and a pitch. Each test scene chooses the parts it needs through
// the options; the defaults are the small match of the entity tests: two teams of four
// footballers (index 0 the goalkeeper) on a 90 m pitch, alive once the constructor returns.
//
// Scenes that add their own objects set `finishBuild` false and call FinishBuild() when
// everything is in place, so that the whole scene wakes at once, as a loaded one does.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/Entities/Team.h"

namespace engine {
class ScriptedInput;
}

namespace fixtures {

constexpr float kFrame = 1.0f / 60.0f;

struct BallOptions {
    engine::Vec3 position{0.0f, 0.0f, 0.0f};
    // On the "Ball" layer, its ground ray on "Ground"; off, it is on no layer.
    bool layers = true;
    // A shape material of friction 0; with `minimumFriction` a contact takes the smaller
    // friction of the two, so the ball adds none to it.
    bool frictionless = true;
    bool minimumFriction = false;
    // As the match scene's ball: a body that does not turn (its pivot stays its lowest
    // point, where the ground ray starts) and a bounce of 0.5.
    bool matchBody = false;
    // A "BallModel" child, as the match ball has.
    bool model = false;
    // Off: the tests place the ball where they want it and nothing kicks it.
    bool physics = true;
};

struct GoalOptions {
    float line = 45.0f;  // each goal line from the centre spot
    // The shot target in each goal's frame.
    engine::Vec3 shotTarget{0.0f, 0.5f, -0.5f};
    // The mouth's corners, the goal-line frame and the shot target.
    bool mouth = true;
    // The volume inside each goal, behind the line, on the "GoalTrigger" layer.
    bool volume = false;
};

struct FootballerOptions {
    PlayerTypes type = PlayerTypes::InFieldPlayer;
    engine::Vec3 position{0.0f, 0.0f, 0.0f};
    std::optional<engine::Vec3> facing;
    bool playerLayer = true;
    // The capsule stands on the ground (its centre half its height up); off, it is centred
    // on the object's origin.
    bool capsuleOnGround = true;
    // RPGMovement and, with `supportSpot`, the spot marker the team's support search uses.
    bool movement = true;
    bool supportSpot = true;
    // An animator with the controller of this name ("Goalkeeper", ...) on the footballer's
    // own object; none when empty.
    std::string animator;
    bool inFieldMachine = false;
    bool goalKeeperMachine = false;
};

// Everything is chosen here; the small match reads as {players, spots}.
struct MiniPitchOptions {
    MiniPitchOptions(int players = 4, std::vector<engine::Vec3> spots = {})
        : playersPerSide(players), homeSupportSpots(std::move(spots)) {}

    // Footballers per team built with the pitch (goalkeeper included); 0 builds no teams.
    int playersPerSide = 4;
    // Support spots for the home team at these positions (under its support root).
    std::vector<engine::Vec3> homeSupportSpots;

    std::string sceneName = "MiniPitch";
    // Seeds the game's one random source before anything is built.
    std::optional<unsigned> seed;
    bool animators = false;      // the animator system runs
    bool scriptedInput = false;  // an input layer fed by a script (`input`)
    bool groundLayer = true;     // the ground plane on the "Ground" layer
    BallOptions ball;
    GoalOptions goals;
    // Off: the build stays open for the scene's own objects until FinishBuild().
    bool finishBuild = true;
    // Each component wakes as it is added, with no build phase (the team tests' scene has
    // always been built that way).
    bool awakeAsBuilt = false;
};

// What StepUntil saw: whether the condition came true in time, and the frames stepped.
struct Stepped {
    bool held = false;
    int frames = 0;
    explicit operator bool() const { return held; }
    float seconds() const { return static_cast<float>(frames) * kFrame; }
};

class MiniPitch {
public:
    explicit MiniPitch(const MiniPitchOptions& options = {});
    ~MiniPitch();
    MiniPitch(const MiniPitch&) = delete;
    MiniPitch& operator=(const MiniPitch&) = delete;

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::ScriptedInput* input = nullptr;
    Ball* ball = nullptr;
    Goal* homeGoal = nullptr;
    Goal* awayGoal = nullptr;
    Pitch* pitch = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
    std::vector<Player*> homePlayers;
    std::vector<Player*> awayPlayers;

    // ------------------------------------------------------------------ building

    // A team object (with its Team) under `parent`, defending `goal`; its footballers hang
    // under a "Players" child, or under the team object itself without `playersRoot`. An
    // inactive team waits for the match to wake it.
    Team& AddTeam(const std::string& name, Goal* goal, engine::Transform* parent = nullptr, bool playersRoot = true,
                  bool active = true);
    // A footballer object under `parent` with a capsule, the chosen parts and Player.
    Player& AddFootballer(const std::string& name, engine::Transform* parent, const FootballerOptions& options);
    // The penalty area in front of `goal`, `depth` metres deep, on the "EighteenArea" layer.
    void AddPenaltyArea(Goal& goal, float depth);
    // A "Pitch" object whose Pitch knows both teams.
    Pitch& AddPitch();
    // An empty object at `position` (markers, spots, roots).
    engine::Transform& AddMarker(const std::string& name, const engine::Vec3& position = {},
                                 engine::Transform* parent = nullptr);
    // Ends the build: every object built so far wakes, in creation order.
    void FinishBuild();

    // ------------------------------------------------------------------ stepping

    void Step(int frames);
    void StepSeconds(float seconds);
    // Steps until `done` holds, checked after each frame (so at least one frame is stepped,
    // and a predicate may count the frames), for at most `seconds`.
    Stepped StepUntil(const std::function<bool()>& done, float seconds);
    // Game seconds stepped through StepUntil so far.
    const float& SteppedSeconds() const { return stepped_; }

    // ------------------------------------------------------------------ the small match

    // Gives every footballer working values as a match would (sprint 6 m/s, power 30,
    // arrival speeds, pass distances) and the team-mate / opponent lists and goals.
    void PrepareFootballers();
    // Builds Players entries for both teams (TeamPlayer, so every footballer is Init-ed as in
    // a match) with the home markers at the given positions (attacking, defending) per
    // footballer index; current-home starts on the defending marker. The away markers sit
    // where its footballers stand.
    void BuildTeamPlayers(const std::vector<engine::Vec3>& homeAttacking,
                          const std::vector<engine::Vec3>& homeDefending);
    void Place(Player* p, const engine::Vec3& position, const engine::Vec3& facing = {0, 0, 1});
    void PlaceBall(const engine::Vec3& position);

    std::shared_ptr<InGameScriptableTeam> homeData;
    std::shared_ptr<InGameScriptableTeam> awayData;

private:
    void BuildBall(const BallOptions& options);
    Goal* BuildGoal(const char* name, float z, float yaw, const GoalOptions& options);
    void BuildSmallMatch(const MiniPitchOptions& options);

    float stepped_ = 0.0f;
    bool building_ = false;
    bool ballPhysics_ = true;
};

}  // namespace fixtures
