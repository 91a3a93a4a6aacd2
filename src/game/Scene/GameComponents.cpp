/*
 * Fills a registry with the components a game scene can hold, from the engine's own to the pitch,
 * teams, footballers, match control and menus. Registration only pairs a name with a type and,
 * where there are authored fields, a lambda; the lambda later copies those fields into a component
 * through a FieldReader. References between objects are authored in the scene the same way, which
 * is how goals, teams, triggers and footballers find one another. The Register functions for the
 * shell, application and cut-scene are called from here too, so one call to RegisterGameComponents
 * covers them all.
 */
#include "game/Scene/GameComponents.h"

#include "game/Scene/ShellComponents.h"
#include "game/Scene/CutsceneComponents.h"
#include "game/Scene/ApplicationComponents.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Entities/Ball.h"
#include "game/Entities/EighteenArea.h"
#include "game/Entities/Goal.h"
#include "game/Entities/GoalNet.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/PitchRegions.h"
#include "game/Entities/Player.h"
#include "game/Entities/SupportSpot.h"
#include "game/Entities/Team.h"
#include "engine/services/Assets.h"
#include "game/Data/SoundTableLoader.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Managers/TimeManager.h"
#include "game/Movement/RPGMovement.h"
#include "game/Shell/CameraController.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/PreviewCharacterLook.h"
#include "game/StateMachines/GoalKeeperFSM.h"
#include "game/StateMachines/InFieldPlayerFSM.h"
#include "game/StateMachines/MatchManagerFSM.h"
#include "game/StateMachines/TeamFSM.h"
#include "game/Triggers/CornerGoalKickTrigger.h"
#include "game/Triggers/CornerGoalKickTriggers.h"
#include "game/Triggers/GoalTrigger.h"
#include "game/Triggers/ThrowInTrigger.h"

using engine::FieldReader;
using engine::FieldUse;

namespace {

// Short name for the mark put on fields the scene has to supply. Fields read without it can be
// left out, and the member then keeps the default from its class.
constexpr FieldUse Required = FieldUse::Required;

void RegisterPitchComponents(engine::ComponentRegistry& registry) {
    registry.Register<Pitch>("Pitch", [](Pitch& p, FieldReader& r) {
        r.Ref<Team>("_awayTeam", p._awayTeam, Required);
        r.Ref<Team>("_homeTeam", p._homeTeam, Required);
        r.RefTransform("CenterSpot", p.CenterSpot, Required);
    });
    registry.Register<Goal>("Goal", [](Goal& g, FieldReader& r) {
        // Goal and EighteenArea can name each other, so a scene may hold a loop of references
        // here. Only the area's side is Required: a goal may go without an area, but an area needs
        // its goal.
        r.Ref<EighteenArea>("EighteenArea", g.EighteenArea);
        // The mouth is a nested record whose four corners are written into the goal's own
        // _goalMouth. The record and each corner are Required, so a goal with three corners is
        // refused just like one with no mouth at all.
        r.Object(
            "_goalMouth",
            [&g](FieldReader& m) {
                m.RefTransform("_pointBottomLeft", g._goalMouth._pointBottomLeft, Required);
                m.RefTransform("_pointBottomRight", g._goalMouth._pointBottomRight, Required);
                m.RefTransform("_pointTopLeft", g._goalMouth._pointTopLeft, Required);
                m.RefTransform("_pointTopRight", g._goalMouth._pointTopRight, Required);
            },
            Required);
        r.Ref<GoalTrigger>("_goalTrigger", g._goalTrigger, Required);
        r.RefTransform("GoalLineReference", g.GoalLineReference, Required);
        r.RefTransform("_shotTargetReferencePoint", g._shotTargetReferencePoint, Required);
    });
    registry.Register<EighteenArea>("EighteenArea",
                                    [](EighteenArea& a, FieldReader& r) { r.Ref<Goal>("Goal", a.Goal, Required); });
    registry.Register<SupportSpot>("SupportSpot",
                                   [](SupportSpot& s, FieldReader& r) { r.RefObject("MeshRenderer", s.MeshRenderer); });
    registry.Register<RegionMesh>(
        "RegionMesh", [](RegionMesh& m, FieldReader& r) { r.Vec3List("_vertices", m._vertices, Required); });

    registry.Register<GoalNet>("GoalNet", [](GoalNet& n, FieldReader& r) { r.Float("_keptSpeed", n._keptSpeed); });
    // The goal's volume learns its goal from the goal itself.
    registry.Register<GoalTrigger>("GoalTrigger");
    // Like GoalTrigger, the next few triggers take no fields from the scene, so they have no
    // lambda.
    registry.Register<BTrigger>("BTrigger");
    registry.Register<ThrowInTrigger>("ThrowInTrigger");
    registry.Register<CornerGoalKickTrigger>("CornerGoalKickTrigger");
    registry.Register<CornerGoalKickTriggers>("CornerGoalKickTriggers", [](CornerGoalKickTriggers& t, FieldReader& r) {
        r.Ref<CornerGoalKickTrigger>("CentralCornerGoalKickTrigger", t.CentralCornerGoalKickTrigger, Required);
        r.Ref<CornerGoalKickTrigger>("LeftCornerGoalKickTrigger", t.LeftCornerGoalKickTrigger, Required);
        r.Ref<CornerGoalKickTrigger>("RightCornerGoalKickTrigger", t.RightCornerGoalKickTrigger, Required);
        // The owning team in turn requires its CornerGoalKickTriggers, so the two have to be
        // authored as a pair. Nothing here checks that each names the other.
        r.Ref<Team>("_owner", t._owner, Required);
    });
}

void RegisterTeam(engine::ComponentRegistry& registry) {
    registry.Register<Team>("Team", [](Team& t, FieldReader& r) {
        r.Bool("_isUserControlled", t._isUserControlled);
        r.Ref<Goal>("_goal", t._goal, Required);
        // The opponent is itself a Team and must be given, so a scene cannot hold a single team on
        // its own. With two teams, each names the other.
        r.Ref<Team>("_opponent", t._opponent, Required);
        r.Ref<CornerGoalKickTriggers>("_cornerGoalKickTriggers", t._cornerGoalKickTriggers, Required);
        // Neither this record nor its two regions is Required, unlike the mouth of a goal, so code
        // that uses the regions must allow for their absence.
        r.Object("_pitchRegions", [&t](FieldReader& p) {
            p.RefObject("CornerKickDefendRegion", t._pitchRegions.CornerKickDefendRegion);
            p.RefObject("CornerKickSupportRegion", t._pitchRegions.CornerKickSupportRegion);
        });
        r.RefTransform("_leftSideCornerKickSpot", t._leftSideCornerKickSpot);
        r.RefTransform("_rightSideCornerKickSpot", t._rightSideCornerKickSpot);
        r.RefTransform("_leftSideGoalKickSpot", t._leftSideGoalKickSpot);
        r.RefTransform("_rightSideGoalKickSpot", t._rightSideGoalKickSpot);
        r.RefTransform("_pitchCenterSpot", t._pitchCenterSpot);
        r.RefTransform("_kickOffRefDirection", t._kickOffRefDirection);
        r.RefTransform("_playerSupportSpots", t._playerSupportSpots);
        r.RefTransform("_rootFormations", t._rootFormations);
        r.RefTransform("_rootPlayers", t._rootPlayers, Required);
    });
}

// Shared by Ball and BallReference, which both hold a set of these six targets. The caller passes
// the key because the two differ: "BallIkTargets" on the ball, "_ballIkTargets" on the reference.
// No target is Required, so a set can be partly filled.
void ReadIkTargets(FieldReader& r, const char* name, IKTargets& t) {
    r.Object(name, [&t](FieldReader& k) {
        k.RefTransform("_ikTargetBack", t._ikTargetBack);
        k.RefTransform("_ikTargetBottom", t._ikTargetBottom);
        k.RefTransform("_ikTargetFront", t._ikTargetFront);
        k.RefTransform("_ikTargetLeft", t._ikTargetLeft);
        k.RefTransform("_ikTargetRight", t._ikTargetRight);
        k.RefTransform("_ikTargetTop", t._ikTargetTop);
    });
}

void RegisterBallAndMovement(engine::ComponentRegistry& registry) {
    registry.Register<Ball>("Ball", [](Ball& b, FieldReader& r) {
        r.Float("_friction", b._friction);
        r.String("_groundMaskName", b._groundMaskName, Required);
        r.RefObject("BallModel", b.BallModel);
        ReadIkTargets(r, "BallIkTargets", b.BallIkTargets);
        r.Bool("_isAutoRotatingBall", b._isAutoRotatingBall);
    });
    registry.Register<BallReference>("BallReference", [](BallReference& b, FieldReader& r) {
        ReadIkTargets(r, "_ballIkTargets", b._ballIkTargets);
    });
    // These are starting values: Init later replaces Acceleration, RotationSpeed and Speed. The
    // speed given to Init is also kept in _initSpeed, which is not read here and stays 0 until
    // then. With Speed 4 from the scene and no Init, any CurrentSpeed above 0 counts as faster
    // than top speed, so Rotate limits the lead of the turn to 15 degrees.
    registry.Register<RPGMovement>("RPGMovement", [](RPGMovement& m, FieldReader& r) {
        r.Float("Acceleration", m.Acceleration);
        r.Float("RotationSpeed", m.RotationSpeed);
        r.Float("Speed", m.Speed);
        r.Bool("LimitPlayerRotation", m.LimitPlayerRotation);
        // A scene that sets Steer or Track makes Update move or turn the footballer from its first
        // frame, before any state has switched them on.
        r.Bool("Steer", m.Steer);
        r.Bool("Track", m.Track);
    });
}

// Each widget is a record of references: {"Root": path, and its images or text by path}.
void ReadWidget(FieldReader& r, const char* name, PlayerControlInfoWidget& w) {
    r.Object(name, [&w](FieldReader& f) {
        // Root is Required inside a record that is not: a footballer may be authored without this
        // widget, but a widget that is given must name its root object. The icons may be missing
        // even then.
        f.RefObject("Root", w.Root, Required);
        f.Ref<engine::Image>("_controlIcon", w._controlIcon);
        f.Ref<engine::Image>("_receiverIcon", w._receiverIcon);
    });
}

void ReadWidget(FieldReader& r, const char* name, PlayerDirectionInfoWidget& w) {
    // The ReadWidget overloads are told apart by the type of the last argument alone, so
    // RegisterPlayer can use one name for all four widgets. This kind has nothing but its root.
    r.Object(name, [&w](FieldReader& f) { f.RefObject("Root", w.Root, Required); });
}

void ReadWidget(FieldReader& r, const char* name, PlayerHealthInfoWidget& w) {
    r.Object(name, [&w](FieldReader& f) {
        f.RefObject("Root", w.Root, Required);
        f.Ref<engine::Image>("Icon", w.Icon);
        f.Ref<engine::Image>("Meter", w.Meter);
    });
}

void ReadWidget(FieldReader& r, const char* name, PlayerNameInfoWidget& w) {
    r.Object(name, [&w](FieldReader& f) {
        f.RefObject("Root", w.Root, Required);
        f.Ref<engine::Text>("_displayName", w._displayName);
    });
}

void RegisterPlayer(engine::ComponentRegistry& registry) {
    registry.Register<Player>("Player", [](Player& p, FieldReader& r) {
        // The scene holds the type as text, so it is read into a local and converted. Text that
        // matches no PlayerTypes value is reported with the accepted names, and _playerType is
        // assigned only in the branch where the conversion succeeded.
        std::string type;
        if (r.String("_playerType", type, Required)) {
            std::optional<PlayerTypes> t = EnumFromString<PlayerTypes>(type);
            if (!t)
                r.Fail("_playerType", "must be \"Goalkeeper\" or \"InFieldPlayer\"");
            else
                p._playerType = *t;
        }
        // The keys repeat the members' names letter for letter, odd spellings included. Correcting
        // a key here without changing the scene data would cut the field off from its authored
        // value.
        r.Float("_ballContrallableDistance", p._ballContrallableDistance);
        r.Float("_ballTacklableDistance", p._ballTacklableDistance);
        r.Float("_rotationSpeed", p._rotationSpeed);
        r.Float("_tendGoalHorizontalMovemetInfluence", p._tendGoalHorizontalMovemetInfluence);
        r.Float("_tendGoalSpeed", p._tendGoalSpeed);
        r.Ref<engine::Animator>("_animator", p._animator, Required);
        r.RefObject("_glovesMesh", p._glovesMesh);
        r.RefObject("_kitMesh", p._kitMesh);
        r.RefTransform("_modelRoot", p._modelRoot);
        r.RefTransform("_ballDropKickPosition", p._ballDropKickPosition, Required);
        r.RefTransform("_ballFrontPosition", p._ballFrontPosition, Required);
        r.RefTransform("_ballTopPosition", p._ballTopPosition, Required);
        r.Ref<BallReference>("_ballReference", p._ballReference, Required);
        r.RefObject("_radarItem", p._radarItem);
        r.RefTransform("_ballLeftHand", p._ballLeftHand, Required);
        r.RefTransform("_ballRightHand", p._ballRightHand, Required);
        ReadWidget(r, "_playerControlInfoWidget", p._playerControlInfoWidget);
        ReadWidget(r, "_playerDirectionInfoWidget", p._playerDirectionInfoWidget);
        ReadWidget(r, "_playerHealthInfoWidget", p._playerHealthInfoWidget);
        ReadWidget(r, "_playerNameInfoWidget", p._playerNameInfoWidget);
    });
}

// A colour in a scene file: [r, g, b] or [r, g, b, a], each in 0 to 1.
void ReadColour(FieldReader& r, const char* name, Color& out) {
    // The cut-scene components have their own ReadColour with the same rules, which also returns
    // whether a colour was found. Both are local to their files, so the names do not clash, but a
    // change to the colour format has to be made in both.
    std::vector<float> c;
    // With no colour to read, out is left alone, so the callers can pass a member directly and
    // keep its default.
    if (!r.FloatList(name, c)) return;
    if (c.size() != 3 && c.size() != 4) r.Fail(name, "a colour is [r, g, b] or [r, g, b, a]");
    for (float v : c)
        if (v < 0.0f || v > 1.0f) r.Fail(name, "colour channels are 0 to 1");
    // Three channels mean opaque: [0, 0, 1] becomes (0, 0, 1, 1), and [0, 0, 1, 0.5] keeps its
    // alpha of 0.5.
    out = {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

void RegisterPreviewCharacters(engine::ComponentRegistry& registry) {
    registry.Register<PreviewCharacterLook>("PreviewCharacterLook", [](PreviewCharacterLook& l, FieldReader& r) {
        // The same keys and pattern names as the kit of a cut-scene figure, so one kit record can
        // be written for either. Each part is optional.
        r.Object("kit", [&l](FieldReader& k) {
            std::string pattern;
            if (k.String("Pattern", pattern)) {
                // The text has to become an enum value before it is stored. The dereference below
                // relies on Fail not returning when the name is unknown.
                const std::optional<KitPatternEnum> p = EnumFromString<KitPatternEnum>(pattern);
                if (!p) k.Fail("Pattern", "must be plain, stripes, hoops, halves or sash");
                l.kit.Pattern = *p;
            }
            ReadColour(k, "Base", l.kit.Base);
            ReadColour(k, "Second", l.kit.Second);
            ReadColour(k, "Shorts", l.kit.Shorts);
            ReadColour(k, "Socks", l.kit.Socks);
        });
        ReadColour(r, "skin", l.skin);
    });
    registry.Register<MyCharacterSystem>("MyCharacterSystem", [](MyCharacterSystem& s, FieldReader& r) {
        // Kit and skin references all have the type PreviewCharacterLook, which holds both a kit
        // and a skin colour, so a kit field and a skin field may name the same component.
        r.Ref<PreviewCharacterLook>("playerKitmesh", s.playerKitmesh);
        r.Ref<PreviewCharacterLook>("AIKitmesh", s.AIKitmesh);
        r.Ref<PreviewCharacterLook>("PlayerSkinmesh", s.PlayerSkinmesh);
        r.Ref<PreviewCharacterLook>("AISkinmesh", s.AISkinmesh);
        r.RefObjectList("PlayerHairmesh", s.PlayerHairmesh);
        r.RefObjectList("AIHairmesh", s.AIHairmesh);
        // Kept in content for the look of the assets; the looks come from the team records.
        r.Ignore("CharacterKitsmats");
        r.Ignore("CharacterSkinmats");
    });
}

}  // namespace

// Takes the registry as an argument, so a caller can fill one of its own instead of the global
// one. The application and cut-scene functions called below should not be called again for the
// same registry, as their names would be registered twice.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    RegisterPitchComponents(registry);
    RegisterTeam(registry);
    RegisterBallAndMovement(registry);
    RegisterPlayer(registry);
    RegisterPreviewCharacters(registry);
    // The match controller, its clock and machine, and the shell pieces the match reads.
    registry.Register<MatchManager>("MatchManager", [](MatchManager& m, FieldReader& r) {
        r.Ref<ThrowInTrigger>("_leftThrowInTrigger", m._leftThrowInTrigger, FieldUse::Required);
        r.Ref<ThrowInTrigger>("_rightThrowInTrigger", m._rightThrowInTrigger, FieldUse::Required);
        r.Ref<Team>("_teamAway", m._teamAway, FieldUse::Required);
        r.Ref<Team>("_teamHome", m._teamHome, FieldUse::Required);
        r.RefTransform("_rootTeam", m._rootTeam, FieldUse::Required);
        r.RefTransform("_transformCentreSpot", m._transformCentreSpot, FieldUse::Required);
    });
    registry.Register<MatchManagerFSM>("MatchManagerFSM");
    // Despite its name the value is an interval, the real seconds per game second, so a larger one
    // slows the clock. At 0.5 a game minute takes 30 real seconds and a 45-minute half takes 2700
    // ticks, or 22.5 real minutes. The match replaces the authored value when it initialises.
    registry.Register<TimeManager>(
        "TimeManager", [](TimeManager& t, FieldReader& r) { r.Float("_timeUpdateFrequency", t._timeUpdateFrequency); });
    registry.Register<CameraController>("CameraController", [](CameraController& c, FieldReader& r) {
        r.Bool("_canAutoFollowTarget", c._canAutoFollowTarget);
        r.Float("_distanceFollow", c._distanceFollow);
        r.Float("_distanceMaxXDisplacement", c._distanceMaxXDisplacement);
        r.Float("_distanceMinXDisplacement", c._distanceMinXDisplacement);
        r.Float("_distanceMaxZDisplacement", c._distanceMaxZDisplacement);
        r.Float("_height", c._height);
        r.Float("_speedFollow", c._speedFollow);
        // Not Required, so a camera can be authored without a target and c._target keeps its
        // default.
        r.RefTransform("_target", c._target);
    });
    // The sounds come from a table file (an asset path such as "data/sounds.json").
    registry.Register<SoundManager>("SoundManager", [](SoundManager& s, FieldReader& r) {
        r.Float("_musicVolume", s._musicVolume);
        r.Float("_soundVolume", s._soundVolume);
        // The key holds the path of the table, not the sounds themselves. The path goes into a
        // local, and the table is loaded at once, while the component is being filled, so the
        // manager has its sounds as soon as its fields are read.
        std::string table;
        if (r.String("audioSourceComponents", table, Required))
            s.audioSourceComponents = LoadSoundTable(engine::AssetPath(table));
    });
    // The outfield footballer's machine; its owner is the Player on the same object.
    registry.Register<InFieldPlayerFSM>("InFieldPlayerFSM");
    // The goalkeeper's machine; its owner is the Player on the same object.
    registry.Register<GoalKeeperFSM>("GoalKeeperFSM");
    // The relay of animation events and passes on the footballer's model, and the hand
    // that carries the ball.
    RegisterAnimationRelayComponents(registry);
    // The team's machine; its owner is the Team on the same object.
    registry.Register<TeamFSM>("TeamFSM");
    // The menus and the objects of the menu scene that outlive it.
    RegisterShellComponents(registry);
    RegisterApplicationComponents(registry);
    // The walk-out cut-scene and the scenery's scripts.
    RegisterCutsceneComponents(registry);
}

// The usual entry point: it fills the registry shared by the whole program.
void RegisterGameComponents() { RegisterGameComponents(engine::ComponentRegistry::Global()); }
