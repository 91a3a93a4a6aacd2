/*
 * Builds a playable match by hand: the constructor creates the objects, adds their components and
 * sets the fields that link them, all within one scene build. PrepareFootballers then fills in
 * each footballer's lists, goals and working values, and BuildTeamPlayers adds team data, position
 * markers and TeamPlayer entries before running PrepareFootballers again. Footballers must stand
 * where the test wants them before BuildTeamPlayers, because the away markers are taken from their
 * positions at that moment. The raw pointers kept by the fixture refer to objects of the scene
 * made in its own engine member.
 */
#include "game/Fixtures/MiniPitch.h"

#include <string>

#include "game/Data/KitDto.h"
#include "game/Data/PlayerDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Movement/RPGMovement.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace fixtures {

MiniPitch::MiniPitch(const MiniPitchOptions& options) {
    // The physics world is in place before the first collider or rigidbody is added.
    engine.EmplaceModule<engine::PhysicsWorld>();
    scene = &engine.scenes().CreateScene("MiniPitch");
    // Everything up to EndBuild belongs to one build, so links such as _goal, _opponent and
    // _rootPlayers are set before it closes.
    scene->BeginBuild();

    GameObject& ground = scene->CreateGameObject("Ground");
    ground.SetLayer("Ground");
    ground.AddComponent<engine::PlaneCollider>();

    GameObject& ballObject = scene->CreateGameObject("Ball");
    ballObject.SetTag("Ball");
    ballObject.SetLayer("Ball");
    ballObject.AddComponent<engine::Rigidbody>();
    auto& sphere = ballObject.AddComponent<engine::SphereCollider>();
    sphere.radius = 0.11f;
    // Raising the centre by one radius puts the object's origin at the lowest point of the ball,
    // so a ball placed at y = 0 just touches the ground.
    sphere.center = Vec3(0, 0.11f, 0);
    sphere.material.friction = 0.0f;
    ball = &ballObject.AddComponent<Ball>();
    // This must stay the same name as the layer given to the ground object above.
    ball->_groundMaskName = "Ground";

    // The yaw turns each goal's local +z towards the centre of the pitch: 0 degrees at z = -45,
    // 180 degrees at z = 45.
    homeGoal = MakeGoal("HomeGoal", -45.0f, 0.0f);
    awayGoal = MakeGoal("AwayGoal", 45.0f, 180.0f);

    home = MakeTeam("HomeTeam", homeGoal, homePlayers, options.playersPerSide, -1.0f);
    away = MakeTeam("AwayTeam", awayGoal, awayPlayers, options.playersPerSide, 1.0f);
    // The opponents can be linked only now, when both teams exist.
    home->_opponent = away;
    away->_opponent = home;

    GameObject& spots = scene->CreateGameObject("HomeSupportSpots");
    home->_playerSupportSpots = &spots.transform();
    // With no positions in the options, the root is still assigned but has no children.
    for (std::size_t i = 0; i < options.homeSupportSpots.size(); ++i) {
        GameObject& s = scene->CreateGameObject("Spot" + std::to_string(i), &spots.transform());
        s.transform().SetPosition(options.homeSupportSpots[i]);
        s.AddComponent<SupportSpot>();
    }

    GameObject& pitchObject = scene->CreateGameObject("Pitch");
    pitch = &pitchObject.AddComponent<Pitch>();
    pitch->_homeTeam = home;
    pitch->_awayTeam = away;
    scene->EndBuild();
}

MiniPitch::~MiniPitch() = default;

// The goal is positioned and turned first, and its parts are then given in its local space. The
// mouth is 7.32 m wide and 2.44 m high. For the away goal the half turn mirrors x, so the local
// corner (-3.66, 0, 0) ends up at world (3.66, 0, 45).
Goal* MiniPitch::MakeGoal(const char* name, float z, float yaw) {
    GameObject& g = scene->CreateGameObject(name);
    g.transform().SetPosition(Vec3(0, 0, z));
    g.transform().SetRotation(Quat::Euler(0, yaw, 0));
    Goal& goal = g.AddComponent<Goal>();
    auto corner = [&](const char* cornerName, float x, float y) {
        GameObject& c = scene->CreateGameObject(cornerName, &g.transform());
        c.transform().SetLocalPosition(Vec3(x, y, 0));
        return &c.transform();
    };
    // Seen from the pitch, local +x runs to the goal's left; the exact handedness does
    // not matter to these tests, only the mouth's extent.
    goal._goalMouth._pointBottomLeft = corner("BottomLeft", -3.66f, 0.0f);
    goal._goalMouth._pointBottomRight = corner("BottomRight", 3.66f, 0.0f);
    goal._goalMouth._pointTopLeft = corner("TopLeft", -3.66f, 2.44f);
    goal._goalMouth._pointTopRight = corner("TopRight", 3.66f, 2.44f);
    GameObject& line = scene->CreateGameObject("GoalLineReference", &g.transform());
    // No local position is set, so the reference lies at the goal's own origin, on the line.
    goal.GoalLineReference = &line.transform();
    GameObject& target = scene->CreateGameObject("ShotTarget", &g.transform());
    // Half a metre up and half a metre behind the mouth: world z is -45.5 for the home goal and
    // 45.5 for the away goal.
    target.transform().SetLocalPosition(Vec3(0, 0.5f, -0.5f));
    goal._shotTargetReferencePoint = &target.transform();
    return &goal;
}

// Appends the new footballers to the given list in index order. BuildTeamPlayers later uses the
// same index to pair a footballer with its marker positions.
Team* MiniPitch::MakeTeam(const char* name, Goal* goal, std::vector<Player*>& players, int count,
                          float zSign) {
    GameObject& t = scene->CreateGameObject(name);
    Team& team = t.AddComponent<Team>();
    team._goal = goal;
    GameObject& root = scene->CreateGameObject("Players", &t.transform());
    team._rootPlayers = &root.transform();
    for (int i = 0; i < count; ++i) {
        GameObject& p = scene->CreateGameObject(std::string(name) + "Player" + std::to_string(i),
                                                &root.transform());
        p.SetLayer("Player");
        // Footballers start in a row 3 m apart in their own half: index 2 of the home side stands
        // at (6, 0, -10).
        p.transform().SetPosition(Vec3(static_cast<float>(i) * 3.0f, 0, zSign * 10.0f));
        auto& cc = p.AddComponent<engine::CharacterController>();
        cc.radius = 0.3f;
        cc.height = 1.8f;
        // Half the height, so the capsule's foot is at the object's origin and y = 0 means
        // standing on the ground.
        cc.center = Vec3(0, 0.9f, 0);
        p.AddComponent<RPGMovement>();
        p.AddComponent<SupportSpot>();
        Player& player = p.AddComponent<Player>();
        player._playerType = i == 0 ? PlayerTypes::Goalkeeper : PlayerTypes::InFieldPlayer;
        players.push_back(&player);
    }
    return &team;
}

// Only assigns, so it can be called again at any time to restore these values. The whole side is
// assigned as team-mates, which means each footballer's list contains itself as well.
void MiniPitch::PrepareFootballers() {
    auto prepare = [&](std::vector<Player*>& side, std::vector<Player*>& other, Goal* own,
                       Goal* opp, Team* team) {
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
// Squad entries are numbered from 1 while their names count from 0: the first is "Player0" with
// number "1". The single default kit is needed because the first kit is read when the in-game team
// is made.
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
    return std::make_shared<InGameScriptableTeam>(AttackTactic{}, DefendTactic{}, nullptr,
                                                  authored.Kits()[0], authored);
}

// Both position lists are indexed by footballer, so each needs at least as many entries as there
// are players.
void AddTeamPlayers(engine::Scene& scene, Team* team, const std::vector<Player*>& players,
                    const std::vector<Vec3>& attacking, const std::vector<Vec3>& defending,
                    const InGameScriptableTeam& data) {
    GameObject& markers = scene.CreateGameObject(team->name() + "Markers");
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto marker = [&](const char* kind, const Vec3& at) {
            GameObject& m = scene.CreateGameObject(kind + std::to_string(i), &markers.transform());
            m.transform().SetPosition(at);
            return &m.transform();
        };
        engine::Transform* attackMarker = marker("Attack", attacking[i]);
        engine::Transform* defendMarker = marker("Defend", defending[i]);
        // The current and kick-off markers are separate objects that merely start on the defending
        // position, so moving one leaves the others in place.
        engine::Transform* current = marker("Current", defending[i]);
        engine::Transform* kickOff = marker("KickOff", defending[i]);
        // The team owns the entry, which is given raw pointers to the footballer and its markers.
        team->Players.push_back(std::make_unique<TeamPlayer>(
            players[i], team, attackMarker, defendMarker, current, kickOff, 0.5f, 15.0f, 5.0f,
            30.0f, 3.0f, 1.0f, 5.0f, 1.0f, 15.0f, 15.0f, 5.0f, 20.0f, 1.0f, 4.0f, 4.0f, 0.5f,
            30.0f, 0.5f, 6.0f, static_cast<int>(i), team->_pitchRegions, data));
    }
}
}  // namespace

void MiniPitch::BuildTeamPlayers(const std::vector<Vec3>& homeAttacking,
                                 const std::vector<Vec3>& homeDefending) {
    homeData = MakeTeamData(homePlayers.size(), "TST");
    awayData = MakeTeamData(awayPlayers.size(), "OPP");
    home->_teamData = homeData;
    away->_teamData = awayData;
    AddTeamPlayers(*scene, home, homePlayers, homeAttacking, homeDefending, *homeData);
    // The away side's markers sit where its footballers stand.
    std::vector<Vec3> awaySpots;
    for (Player* p : awayPlayers) awaySpots.push_back(p->Position());
    // One list serves for attacking and defending, so the away side has the same spot in both
    // phases.
    AddTeamPlayers(*scene, away, awayPlayers, awaySpots, awaySpots, *awayData);
    // Player::Init overwrote the working values: restore the fixture's.
    PrepareFootballers();
}

// The facing must be a direction with some length. The default looks along +z, towards the away
// goal, so an away footballer needs {0, 0, -1} to face the goal it attacks.
void MiniPitch::Place(Player* p, const Vec3& position, const Vec3& facing) {
    p->transform().SetPosition(position);
    p->transform().SetRotation(Quat::LookRotation(facing));
}

void MiniPitch::PlaceBall(const Vec3& position) { ball->SetPosition(position); }

}  // namespace fixtures
