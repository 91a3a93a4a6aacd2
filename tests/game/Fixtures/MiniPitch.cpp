/*
 * Builds a football pitch in code: ground, ball and two goals at the least, with teams,
 * footballers and a pitch on request. The constructor runs the build from the options and the Add
 * methods extend it. building_ decides when components wake: while it is set they wait for
 * FinishBuild, otherwise each wakes as it is added, and the ball and goals need extra calls for
 * that case. Tests then step the engine, and call PrepareFootballers or BuildTeamPlayers when the
 * footballers need match values.
 */
#include "game/Fixtures/MiniPitch.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/Data/KitDto.h"
#include "game/Data/PlayerDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/EighteenArea.h"
#include "game/Movement/RPGMovement.h"
#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/StateMachines/InFieldPlayerFSM.h"
#include "game/Triggers/GoalTrigger.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace fixtures {

namespace {
constexpr float kPostX = 3.66f;  // inner edge of each post from the middle of the goal
constexpr float kBarY = 2.44f;
}  // namespace

// Ball and goals are built whatever the options say, but home, away and pitch are left null when
// playersPerSide is 0, and input is left null without scriptedInput.
MiniPitch::MiniPitch(const MiniPitchOptions& options) {
    if (options.seed) engine::Random::InitState(*options.seed);
    engine.EmplaceModule<engine::PhysicsWorld>();
    if (options.animators) engine.EmplaceModule<engine::AnimatorSystem>();
    if (options.scriptedInput) {
        auto& layer = engine.EmplaceModule<engine::Input>();
        input = &layer.EmplaceSource<engine::ScriptedInput>();
    }
    scene = &engine.scenes().CreateScene(options.sceneName);
    building_ = !options.awakeAsBuilt;
    if (building_) scene->BeginBuild();

    GameObject& ground = scene->CreateGameObject("Ground");
    if (options.groundLayer) ground.SetLayer("Ground");
    ground.AddComponent<engine::PlaneCollider>();
    BuildBall(options.ball);
    // The yaw makes local +z point at the centre from both ends. With a line of 45, the home goal
    // is at z = -45 facing +z and the away goal at z = 45 facing -z; the children of both goals
    // are placed in this frame.
    homeGoal = BuildGoal("HomeGoal", -options.goals.line, 0.0f, options.goals);
    awayGoal = BuildGoal("AwayGoal", options.goals.line, 180.0f, options.goals);

    if (options.playersPerSide > 0) BuildSmallMatch(options);
    if (options.finishBuild) FinishBuild();
}

MiniPitch::~MiniPitch() = default;

void MiniPitch::BuildBall(const BallOptions& o) {
    GameObject& b = scene->CreateGameObject("Ball");
    b.SetTag("Ball");
    if (o.layers) b.SetLayer("Ball");
    b.transform().SetPosition(o.position);
    auto& body = b.AddComponent<engine::Rigidbody>();
    if (o.matchBody) {
        body.angularDrag = 0.0f;
        body.freezeRotation = true;
    }
    auto& sphere = b.AddComponent<engine::SphereCollider>();
    sphere.radius = 0.11f;
    // Lifting the centre by the radius puts the sphere's lowest point at the object's pivot, so a
    // ball at y = 0 rests on the ground.
    sphere.center = Vec3(0, 0.11f, 0);
    if (o.frictionless) sphere.material.friction = 0.0f;
    if (o.minimumFriction) sphere.material.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    if (o.matchBody) sphere.material.restitution = 0.5f;
    ball = &b.AddComponent<Ball>();
    if (o.layers) ball->_groundMaskName = "Ground";
    if (o.model) ball->BallModel = &scene->CreateGameObject("BallModel", &b.transform());
    // The body is the ball's own only once it has woken.
    ballPhysics_ = o.physics;
    if (!building_ && !ballPhysics_) ball->DisablePhysics();
}

Goal* MiniPitch::BuildGoal(const char* name, float z, float yaw, const GoalOptions& o) {
    GameObject& g = scene->CreateGameObject(name);
    g.transform().SetPosition(Vec3(0, 0, z));
    g.transform().SetRotation(Quat::Euler(0, yaw, 0));
    Goal& goal = g.AddComponent<Goal>();
    auto point = [&](const char* childName, const Vec3& local) {
        GameObject& c = scene->CreateGameObject(childName, &g.transform());
        c.transform().SetLocalPosition(local);
        return &c.transform();
    };
    if (o.mouth) {
        // Seen from the pitch, local +x runs to the goal's left; the exact handedness does
        // not matter to these tests, only the mouth's extent.
        goal._goalMouth._pointBottomLeft = point("PointBottomLeft", {-kPostX, 0.0f, 0.0f});
        goal._goalMouth._pointBottomRight = point("PointBottomRight", {kPostX, 0.0f, 0.0f});
        goal._goalMouth._pointTopLeft = point("PointTopLeft", {-kPostX, kBarY, 0.0f});
        goal._goalMouth._pointTopRight = point("PointTopRight", {kPostX, kBarY, 0.0f});
        goal.GoalLineReference = point("GoalLineReference", {});
        goal._shotTargetReferencePoint = point("ShotTargetReferencePoint", o.shotTarget);
    }
    if (o.volume) {
        GameObject& t = scene->CreateGameObject("GoalTrigger", &g.transform());
        t.SetLayer("GoalTrigger");
        // Centred at half the bar height, the box spans 1.085 - 0.865 = 0.22 to 1.085 + 0.865 =
        // 1.95 behind the line. The ball is 0.22 across, so it first meets the volume when the
        // whole of it is over the line.
        t.transform().SetLocalPosition({0.0f, 1.22f, -1.085f});
        auto& box = t.AddComponent<engine::BoxCollider>();
        box.size = Vec3(2.0f * kPostX, kBarY, 1.73f);
        box.isTrigger = true;
        goal._goalTrigger = &t.AddComponent<GoalTrigger>();
    }
    if (!building_) goal.Awake();  // again, now that the markers exist
    return &goal;
}

Team& MiniPitch::AddTeam(const std::string& name, Goal* goal, Transform* parent, bool playersRoot, bool active) {
    GameObject& t = scene->CreateGameObject(name, parent);
    // Activity is set before Team is added, so a team built inactive does not wake with its
    // component even when there is no build phase.
    t.SetActive(active);
    Team& team = t.AddComponent<Team>();
    team._goal = goal;
    team._rootPlayers = playersRoot ? &AddMarker("Players", {}, &t.transform()) : &t.transform();
    return team;
}

Player& MiniPitch::AddFootballer(const std::string& name, Transform* parent, const FootballerOptions& o) {
    GameObject& p = scene->CreateGameObject(name, parent);
    if (o.playerLayer) p.SetLayer("Player");
    p.transform().SetPosition(o.position);
    if (o.facing) p.transform().SetRotation(Quat::LookRotation(*o.facing));
    auto& cc = p.AddComponent<engine::CharacterController>();
    if (o.capsuleOnGround) cc.center = Vec3(0, cc.height / 2.0f, 0);
    if (o.movement) {
        p.AddComponent<RPGMovement>();
        if (o.supportSpot) p.AddComponent<SupportSpot>();
    }
    engine::Animator* animator = nullptr;
    if (!o.animator.empty()) animator = &p.AddComponent<engine::Animator>(o.animator);
    if (o.inFieldMachine) p.AddComponent<InFieldPlayerFSM>();
    // Player comes after the capsule, movement, animator and in-field machine, so these are
    // already on the object if it wakes on being added. GoalKeeperFSM follows once the type and
    // animator are set.
    Player& player = p.AddComponent<Player>();
    player._playerType = o.type;
    if (animator) player._animator = animator;
    if (o.goalKeeperMachine) p.AddComponent<GoalKeeperFSM>();
    return player;
}

void MiniPitch::AddPenaltyArea(Goal& goal, float depth) {
    GameObject& a = scene->CreateGameObject("EighteenArea", &goal.transform());
    a.SetLayer("EighteenArea");
    // Moved forward by half its depth, the box starts at the goal line: a depth of 16 covers local
    // z 0 to 16, which is world z -45 to -29 at the home goal of a default pitch.
    a.transform().SetLocalPosition({0.0f, 0.0f, depth / 2.0f});
    auto& box = a.AddComponent<engine::BoxCollider>();
    box.size = Vec3(40.3f, 1.0f, depth);
    box.isTrigger = true;
    a.AddComponent<EighteenArea>().Goal = &goal;
}

Pitch& MiniPitch::AddPitch() {
    GameObject& pitchObject = scene->CreateGameObject("Pitch");
    pitch = &pitchObject.AddComponent<Pitch>();
    // The team pointers are copied as they stand now, so home and away have to be set before this
    // call.
    pitch->_homeTeam = home;
    pitch->_awayTeam = away;
    return *pitch;
}

Transform& MiniPitch::AddMarker(const std::string& name, const Vec3& position, Transform* parent) {
    GameObject& m = scene->CreateGameObject(name, parent);
    // This is a world position, unlike the local ones in BuildGoal, so a parent away from the
    // origin does not shift the marker.
    m.transform().SetPosition(position);
    return m.transform();
}

void MiniPitch::FinishBuild() {
    // A second call, or one with awakeAsBuilt, stops here; in that mode BuildBall has already
    // dealt with the ball's physics.
    if (!building_) return;
    scene->EndBuild();
    building_ = false;
    if (!ballPhysics_) ball->DisablePhysics();
}

void MiniPitch::Step(int frames) { engine.RunFrames(frames, kFrame); }

// Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole number
// does not lose one: 0.1 s gives 6 frames, 0.005 s gives none.
void MiniPitch::StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

Stepped MiniPitch::StepUntil(const std::function<bool()>& done, float seconds) {
    const int limit = static_cast<int>(seconds / kFrame + 0.5f);
    Stepped out;
    while (out.frames < limit && !out.held) {
        Step(1);
        // Counted before done is asked, so a predicate reading SteppedSeconds sees the frame just
        // run. Step and StepSeconds leave this clock alone.
        stepped_ += kFrame;
        ++out.frames;
        out.held = done();
    }
    return out;
}

void MiniPitch::BuildSmallMatch(const MiniPitchOptions& options) {
    auto side = [&](const char* name, Goal* goal, std::vector<Player*>& players, float zSign) {
        Team& team = AddTeam(name, goal);
        for (int i = 0; i < options.playersPerSide; ++i) {
            FootballerOptions f;
            f.type = i == 0 ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer;
            // Each side stands in a row along x: with four a side, x is 0, 3, 6 and 9, at z = -10
            // for home and 10 for away. The goalkeeper, index 0, stands in this row too, not in
            // the goal.
            f.position = Vec3(static_cast<float>(i) * 3.0f, 0, zSign * 10.0f);
            players.push_back(&AddFootballer(std::string(name) + "Player" + std::to_string(i), team._rootPlayers, f));
        }
        return &team;
    };
    home = side("HomeTeam", homeGoal, homePlayers, -1.0f);
    away = side("AwayTeam", awayGoal, awayPlayers, 1.0f);
    home->_opponent = away;
    away->_opponent = home;

    Transform& spots = AddMarker("HomeSupportSpots");
    home->_playerSupportSpots = &spots;
    for (std::size_t i = 0; i < options.homeSupportSpots.size(); ++i)
        AddMarker("Spot" + std::to_string(i), options.homeSupportSpots[i], &spots)
            .gameObject()
            .AddComponent<SupportSpot>();
    AddPitch();
}

// Plain assignments, so it can be repeated, as BuildTeamPlayers does; the constructor does not
// call it. The team-mate list given to a footballer is the whole side, himself included.
void MiniPitch::PrepareFootballers() {
    auto prepare = [&](std::vector<Player*>& side, std::vector<Player*>& other, Goal* own, Goal* opp, Team* team) {
        for (Player* p : side) {
            p->_teamMembers = side;
            p->_oppositionMembers = other;
            p->_teamGoal = own;
            p->_oppGoal = opp;
            p->_team = team;
            p->ActualSprintSpeed = 6.0f;
            p->ActualJogSpeed = 4.0f;
            p->ActualPower = 30.0f;
            p->_ballShortPassArriveVelocity = 5.0f;
            p->_ballLongPassArriveVelocity = 15.0f;
            p->_ballShotArriveVelocity = 20.0f;
            p->_distancePassMin = 5.0f;
            p->_distancePassMax = 15.0f;
            p->_accuracy = 0.8f;
        }
    };
    prepare(homePlayers, awayPlayers, homeGoal, awayGoal, home);
    prepare(awayPlayers, homePlayers, awayGoal, homeGoal, away);
}

namespace {
// Makes up a squad whose kit names count from 0 and numbers from 1: size 4 with "TST" gives "TST
// Town" and Player0 to Player3 wearing 1 to 4. The one default kit has to be added because
// Kits()[0] is read at the end.
std::shared_ptr<InGameScriptableTeam> MakeTeamData(std::size_t squadSize, const char* shortName) {
    ScriptableTeam authored;
    authored.SetName(std::string(shortName) + " Town");
    authored.SetShortName(shortName);
    authored.Kits().push_back(KitDto{});
    for (std::size_t i = 0; i < squadSize; ++i) {
        PlayerDto dto;
        dto.SetSpeed(1.0f);
        dto.SetPower(1.0f);
        dto.SetKitName("Player" + std::to_string(i));
        dto.SetKitNumber(std::to_string(i + 1));
        authored.Players().push_back(dto);
    }
    return std::make_shared<InGameScriptableTeam>(AttackTactic{}, DefendTactic{}, nullptr, authored.Kits()[0],
                                                  authored);
}

void AddTeamPlayers(engine::Scene& scene, Team* team, const std::vector<Player*>& players,
                    const std::vector<Vec3>& attacking, const std::vector<Vec3>& defending,
                    const InGameScriptableTeam& data) {
    GameObject& markers = scene.CreateGameObject(team->name() + "Markers");
    // The attacking and defending lists are indexed without a check, so both need an entry for
    // each footballer.
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto marker = [&](const char* kind, const Vec3& at) {
            GameObject& m = scene.CreateGameObject(kind + std::to_string(i), &markers.transform());
            m.transform().SetPosition(at);
            return &m.transform();
        };
        engine::Transform* attackMarker = marker("Attack", attacking[i]);
        engine::Transform* defendMarker = marker("Defend", defending[i]);
        // Current and KickOff start on the defending spot but are objects of their own, so moving
        // one leaves the defending marker in place.
        engine::Transform* current = marker("Current", defending[i]);
        engine::Transform* kickOff = marker("KickOff", defending[i]);
        team->Players.push_back(std::make_unique<TeamPlayer>(
            players[i], team, attackMarker, defendMarker, current, kickOff, 0.5f, 15.0f, 5.0f, 30.0f, 3.0f, 1.0f, 5.0f,
            1.0f, 15.0f, 15.0f, 5.0f, 20.0f, 1.0f, 4.0f, 4.0f, 0.5f, 30.0f, 0.5f, 6.0f, static_cast<int>(i),
            team->_pitchRegions, data));
    }
}
}  // namespace

void MiniPitch::BuildTeamPlayers(const std::vector<Vec3>& homeAttacking, const std::vector<Vec3>& homeDefending) {
    homeData = MakeTeamData(homePlayers.size(), "TST");
    awayData = MakeTeamData(awayPlayers.size(), "OPP");
    home->_teamData = homeData;
    away->_teamData = awayData;
    AddTeamPlayers(*scene, home, homePlayers, homeAttacking, homeDefending, *homeData);
    // The away side's markers sit where its footballers stand.
    std::vector<Vec3> awaySpots;
    // Positions are read once, here, and serve as both lists, so the four markers of an away
    // footballer start on one spot and do not follow a later Place.
    for (Player* p : awayPlayers) awaySpots.push_back(p->Position());
    AddTeamPlayers(*scene, away, awayPlayers, awaySpots, awaySpots, *awayData);
    // Player::Init overwrote the working values: restore the fixture's.
    PrepareFootballers();
}

// The default facing is +z for both sides, which turns an away footballer towards the goal his own
// team defends.
void MiniPitch::Place(Player* p, const Vec3& position, const Vec3& facing) {
    p->transform().SetPosition(position);
    p->transform().SetRotation(Quat::LookRotation(facing));
}

void MiniPitch::PlaceBall(const Vec3& position) { ball->SetPosition(position); }

}  // namespace fixtures
