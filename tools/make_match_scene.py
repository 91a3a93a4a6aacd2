#!/usr/bin/env python3
"""Writes assets/scenes/GameOnScene.json, the match scene.

Usage: tools/make_match_scene.py assets/scenes/GameOnScene.json

The scene is authored here as code (geometry, footballers, their machines and animators)
and the JSON is regenerated from it; edit this file, not the JSON.
"""
import json, sys

R = 0.11            # ball radius
OUT = 2 * R         # a trigger face this far beyond a line: the ball touches it only once wholly over
HALF_W, HALF_L = 30.0, 45.0
MOUTH_HALF, BAR = 3.66, 2.44
POST = 0.12         # post and crossbar thickness
NET = 0.04          # net thickness
DEPTH = 2.0         # goal depth behind the line
TALL = 40.0         # out-of-play volumes reach this high

def r(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v

def vec(*v):
    return [r(x) for x in v]

def obj(name, pos=None, rot=None, comps=None, children=None, **kw):
    o = {"name": name}
    for k in ("tag", "layer", "active"):
        if k in kw:
            o[k] = kw[k]
    if pos is not None and any(pos):
        o["position"] = vec(*pos)
    if rot is not None and any(rot):
        o["rotation"] = vec(*rot)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o

def box(lo, hi, trigger=False, material=None):
    """A box collider object spanning lo..hi (local corners); returns (centre, component)."""
    centre = [(a + b) / 2 for a, b in zip(lo, hi)]
    size = [abs(b - a) for a, b in zip(lo, hi)]
    c = {"type": "BoxCollider", "size": vec(*size)}
    if trigger:
        c["isTrigger"] = True
    if material:
        c["material"] = material
    return centre, c

def box_obj(name, lo, hi, extra=None, trigger=False, material=None, **kw):
    centre, c = box(lo, hi, trigger, material)
    return obj(name, centre, comps=[c] + (extra or []), **kw)

POST_MAT = {"friction": 0.2, "restitution": 0.6}
# The net gives: it takes the ball's speed instead of returning it. No bounce whatever the
# ball's own, and a grip that holds the ball rather than letting it slide along (the
# ball's zero friction would otherwise win).
NET_MAT = {"friction": 1.0, "restitution": 0, "frictionCombine": "Maximum", "bounceCombine": "Minimum"}
NET_PANEL = [{"type": "GoalNet"}]

def goal(name, z, yaw, team):
    p = f"RootTeam/{name}"
    m = MOUTH_HALF
    outer = m + POST
    side_out = outer + NET
    frame = [
        box_obj("LeftPost", (-outer, 0, -POST), (-m, BAR, 0), material=POST_MAT),
        box_obj("RightPost", (m, 0, -POST), (outer, BAR, 0), material=POST_MAT),
        box_obj("Crossbar", (-outer, BAR, -POST), (outer, BAR + POST, 0), material=POST_MAT),
        box_obj("LeftSideNet", (-side_out, 0, -DEPTH), (-outer, BAR + POST, -POST), material=NET_MAT, extra=NET_PANEL),
        box_obj("RightSideNet", (outer, 0, -DEPTH), (side_out, BAR + POST, -POST), material=NET_MAT, extra=NET_PANEL),
        box_obj("BackNet", (-side_out, 0, -DEPTH - NET), (side_out, BAR + POST, -DEPTH), material=NET_MAT, extra=NET_PANEL),
        box_obj("RoofNet", (-side_out, BAR + POST, -DEPTH - NET), (side_out, BAR + POST + NET, -POST), material=NET_MAT, extra=NET_PANEL),
    ]
    roof_top = BAR + POST + NET
    # Beyond the goal line: beside the goal from the side nets out past the touch lines,
    # and above the goal (a ball behind the net got there over it or from the sides).
    line_lo_z, line_hi_z = -(OUT + 10.0), -OUT
    wide = HALF_W + 6.0
    gl = f"{p}/GoalLineTriggers"
    line_triggers = obj("GoalLineTriggers", comps=[{
        "type": "CornerGoalKickTriggers",
        "CentralCornerGoalKickTrigger": f"{gl}/CentralGoalLineTrigger",
        "LeftCornerGoalKickTrigger": f"{gl}/LeftGoalLineTrigger",
        "RightCornerGoalKickTrigger": f"{gl}/RightGoalLineTrigger",
        "_owner": f"RootTeam/{team}",
    }], children=[
        box_obj("LeftGoalLineTrigger", (-wide, -1, line_lo_z), (-side_out, TALL, line_hi_z),
                extra=[{"type": "CornerGoalKickTrigger"}], trigger=True),
        box_obj("CentralGoalLineTrigger", (-side_out, roof_top + 0.02, line_lo_z), (side_out, TALL, line_hi_z),
                extra=[{"type": "CornerGoalKickTrigger"}], trigger=True),
        box_obj("RightGoalLineTrigger", (side_out, -1, line_lo_z), (wide, TALL, line_hi_z),
                extra=[{"type": "CornerGoalKickTrigger"}], trigger=True),
    ])
    children = [
        obj("GoalLineReference"),
        # Shots aim along the goal line just inside the goal, low: the shooter picks the height.
        obj("ShotTargetReferencePoint", (0, 0, -0.5)),
        obj("GoalMouth", children=[
            obj("PointBottomLeft", (-m, 0, 0)),
            obj("PointBottomRight", (m, 0, 0)),
            obj("PointTopLeft", (-m, BAR, 0)),
            obj("PointTopRight", (m, BAR, 0)),
        ]),
        obj("Frame", children=frame),
        # Inside the goal from a ball's width behind the line: the ball touches it only
        # once it is wholly over the line.
        box_obj("GoalTrigger", (-m, 0, -(DEPTH - 0.05)), (m, BAR, -OUT),
                extra=[{"type": "GoalTrigger"}], trigger=True, layer="GoalTrigger"),
        box_obj("EighteenArea", (-20.15, -0.5, 0), (20.15, 0.5, 16.5),
                extra=[{"type": "EighteenArea", "Goal": p}], trigger=True, layer="EighteenArea"),
        line_triggers,
    ]
    comp = {
        "type": "Goal",
        "EighteenArea": f"{p}/EighteenArea",
        "_goalMouth": {
            "_pointBottomLeft": f"{p}/GoalMouth/PointBottomLeft",
            "_pointBottomRight": f"{p}/GoalMouth/PointBottomRight",
            "_pointTopLeft": f"{p}/GoalMouth/PointTopLeft",
            "_pointTopRight": f"{p}/GoalMouth/PointTopRight",
        },
        "_goalTrigger": f"{p}/GoalTrigger",
        "GoalLineReference": f"{p}/GoalLineReference",
        "_shotTargetReferencePoint": f"{p}/ShotTargetReferencePoint",
    }
    return obj(name, (0, 0, z), (0, yaw, 0), comps=[comp], children=children)

# Starting spots in the team's own half (team frame: own goal at z = -45), 4-4-2.
START = [(0, -43), (-20, -32), (-7, -34), (7, -34), (20, -32),
         (-20, -18), (-7, -20), (7, -20), (20, -18), (-6, -11), (6, -11)]

def player(team_path, i, x, z):
    """One footballer: capsule, movement, marker, the entity, its machine, and a model child
    carrying the animator and the relay that forwards animation events and IK to it."""
    p = f"{team_path}/Players/Player{i}"
    keeper = i == 0
    machine = "GoalKeeperFSM" if keeper else "InFieldPlayerFSM"
    widgets = ["ControlInfoWidget", "DirectionInfoWidget", "HealthInfoWidget", "NameInfoWidget"]
    model = obj("Model", comps=[
        {"type": "Animator", "controller": "Goalkeeper" if keeper else "Footballer"},
        {"type": "PlayerAnimationEvents", "Owner": p},
    ], children=[
        obj("LeftHand", (-0.32, 1.05, 0.12)),
        obj("RightHand", (0.32, 1.05, 0.12)),
        obj("Gloves"),
        obj("Kit"),
    ])
    comps = [
        {"type": "CharacterController", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "RPGMovement"},
        {"type": "SupportSpot"},
        {"type": "Player",
         "_playerType": "Goalkeeper" if keeper else "InFieldPlayer",
         "_animator": f"{p}/Model",
         "_glovesMesh": f"{p}/Model/Gloves",
         "_kitMesh": f"{p}/Model/Kit",
         "_modelRoot": f"{p}/Model",
         "_ballDropKickPosition": f"{p}/BallDropKickPosition",
         "_ballFrontPosition": f"{p}/BallFrontPosition",
         "_ballTopPosition": f"{p}/BallTopPosition",
         "_ballReference": f"{p}/BallReference",
         "_radarItem": f"{p}/RadarItem",
         "_ballLeftHand": f"{p}/Model/LeftHand",
         "_ballRightHand": f"{p}/Model/RightHand",
         "_playerControlInfoWidget": f"{p}/{widgets[0]}",
         "_playerDirectionInfoWidget": f"{p}/{widgets[1]}",
         "_playerHealthInfoWidget": f"{p}/{widgets[2]}",
         "_playerNameInfoWidget": f"{p}/{widgets[3]}"},
        {"type": machine},
    ]
    children = [
        model,
        # Where the ball is held: at the feet, above the head for a throw-in, at the hands
        # for a goalkeeper's drop kick.
        obj("BallFrontPosition", (0, 0, 0.55)),
        obj("BallTopPosition", (0, 2.05, 0.05)),
        obj("BallDropKickPosition", (0, 0.75, 0.45)),
        obj("BallReference", comps=[{"type": "BallReference",
                                     "_ballIkTargets": ik_targets(f"{p}/BallReference")}],
            children=ik_children()),
        obj("RadarItem"),
    ] + [obj(w) for w in widgets]
    return obj(f"Player{i}", (x, 0, z), tag="Player", layer="Player", comps=comps,
               children=children)

def grid(xs, zs):
    return [(x, 0, z) for z in zs for x in xs]

def team(name, yaw, goal_name, opponent, user):
    p = f"RootTeam/{name}"
    spots = [obj(f"SupportSpot{i:02d}", (x, 0, z), comps=[{"type": "SupportSpot"}])
             for i, (x, _, z) in enumerate(grid([-25, -15, -5, 5, 15, 25], [6, 14, 22, 30, 38]))]
    # Where the corner taker's team mates who stay back wait (around the half-way line) and
    # where the ones who join gather (the opponent's penalty area); region-local points.
    defend = [vec(*v) for v in grid([-20, -10, 0, 10, 20], [-8, 0, 8])]
    support = [vec(*v) for v in grid([-12, -8, -4, 0, 4, 8, 12], [-4, 0, 4])]
    children = [
        obj("LeftSideCornerKickSpot", (-HALF_W + 0.3, 0, HALF_L - 0.3)),
        obj("RightSideCornerKickSpot", (HALF_W - 0.3, 0, HALF_L - 0.3)),
        obj("LeftSideGoalKickSpot", (-6, 0, -HALF_L + 5.5)),
        obj("RightSideGoalKickSpot", (6, 0, -HALF_L + 5.5)),
        # The kick-off taker stands on the far side of the ball and faces its own half.
        obj("KickOffRefDirection", (0, 0, 0.6), (0, 180, 0)),
        obj("PlayerSupportSpots", children=spots),
        obj("PitchRegions", children=[
            obj("CornerKickDefendRegion", (0, 0, 8), comps=[{"type": "RegionMesh", "_vertices": defend}]),
            obj("CornerKickSupportRegion", (0, 0, 38), comps=[{"type": "RegionMesh", "_vertices": support}]),
        ]),
        obj("Formations"),
        obj("Players", children=[player(p, i, x, z) for i, (x, z) in enumerate(START)]),
    ]
    comp = {
        "type": "Team",
        "_isUserControlled": user,
        "_goal": f"RootTeam/{goal_name}",
        "_opponent": f"RootTeam/{opponent}",
        "_cornerGoalKickTriggers": f"RootTeam/{goal_name}/GoalLineTriggers",
        "_pitchRegions": {
            "CornerKickDefendRegion": f"{p}/PitchRegions/CornerKickDefendRegion",
            "CornerKickSupportRegion": f"{p}/PitchRegions/CornerKickSupportRegion",
        },
        "_leftSideCornerKickSpot": f"{p}/LeftSideCornerKickSpot",
        "_rightSideCornerKickSpot": f"{p}/RightSideCornerKickSpot",
        "_leftSideGoalKickSpot": f"{p}/LeftSideGoalKickSpot",
        "_rightSideGoalKickSpot": f"{p}/RightSideGoalKickSpot",
        "_pitchCenterSpot": "CenterSpot",
        "_kickOffRefDirection": f"{p}/KickOffRefDirection",
        "_playerSupportSpots": f"{p}/PlayerSupportSpots",
        "_rootFormations": f"{p}/Formations",
        "_rootPlayers": f"{p}/Players",
    }
    # Teams stay inactive until the match has initialised them and drawn the kick-off.
    return obj(name, None, (0, yaw, 0), comps=[comp, {"type": "TeamFSM"}], children=children,
               active=False)

IK = [("IkTargetBack", (0, R, -R)), ("IkTargetBottom", (0, 0, 0)), ("IkTargetFront", (0, R, R)),
      ("IkTargetLeft", (-R, R, 0)), ("IkTargetRight", (R, R, 0)), ("IkTargetTop", (0, 2 * R, 0))]

def ik_targets(path):
    return {f"_ik{n[2:]}": f"{path}/{n}" for n, _ in IK}

def ik_children():
    return [obj(n, p) for n, p in IK]

def touch_trigger(name, sign):
    lo = (sign * (HALF_W + OUT), -1, -(HALF_L + 10 + OUT))
    hi = (sign * (HALF_W + OUT + 10), TALL, HALF_L + 10 + OUT)
    lo, hi = [min(a, b) for a, b in zip(lo, hi)], [max(a, b) for a, b in zip(lo, hi)]
    return box_obj(name, lo, hi, extra=[{"type": "ThrowInTrigger"}], trigger=True)

BALL = obj("Ball", tag="Ball", layer="Ball", comps=[
    # The ball's origin is its lowest point (it rests on the ground at y = 0); its spin is
    # drawn by turning BallModel, so the body itself never rotates.
    {"type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0, "freezeRotation": True},
    {"type": "SphereCollider", "radius": R, "center": [0, R, 0],
     "material": {"friction": 0, "restitution": 0.5, "frictionCombine": "Minimum"}},
    {"type": "Ball", "_friction": 3, "_groundMaskName": "Ground", "BallModel": "Ball/BallModel",
     "BallIkTargets": ik_targets("Ball")},
], children=[obj("BallModel", (0, R, 0))] + ik_children())

# The broadcast camera on the side of the pitch follows the ball along the touch line.
CAMERA = obj("Main Camera", (52, 26, 0), (28, 270, 0), tag="MainCamera", comps=[
    {"type": "CameraController", "_target": "Ball", "_canAutoFollowTarget": True,
     "_distanceFollow": 52, "_distanceMaxXDisplacement": 52, "_distanceMinXDisplacement": 52,
     "_distanceMaxZDisplacement": 30, "_height": 26, "_speedFollow": 14}])

MATCH = obj("MatchManager", comps=[
    {"type": "MatchManager",
     "_leftThrowInTrigger": "Pitch/LeftTouchLineTrigger",
     "_rightThrowInTrigger": "Pitch/RightTouchLineTrigger",
     "_teamAway": "RootTeam/AwayTeam", "_teamHome": "RootTeam/HomeTeam",
     "_rootTeam": "RootTeam", "_transformCentreSpot": "CenterSpot"},
    {"type": "MatchManagerFSM"},
    {"type": "TimeManager"},
])

scene = {"objects": [
    CAMERA,
    MATCH,
    obj("CenterSpot"),
    obj("Pitch", comps=[{"type": "Pitch", "_awayTeam": "RootTeam/AwayTeam",
                         "_homeTeam": "RootTeam/HomeTeam", "CenterSpot": "CenterSpot"}],
        children=[
            obj("Ground", layer="Ground", comps=[
                {"type": "PlaneCollider", "material": {"friction": 0, "restitution": 0.5}}]),
            touch_trigger("LeftTouchLineTrigger", -1),
            touch_trigger("RightTouchLineTrigger", 1),
        ]),
    BALL,
    obj("BallReference", comps=[{"type": "BallReference", "_ballIkTargets": ik_targets("BallReference")}],
        children=ik_children()),
    obj("RootTeam", children=[
        goal("HomeGoal", -HALF_L, 0, "HomeTeam"),
        goal("AwayGoal", HALF_L, 180, "AwayTeam"),
        team("HomeTeam", 0, "HomeGoal", "AwayTeam", True),
        team("AwayTeam", 180, "AwayGoal", "HomeTeam", False),
    ]),
]}

# Short arrays of numbers stay on one line so the file reads like a scene, not a list.
def dump(v, indent=0):
    pad = "  " * indent
    flat = json.dumps(v, separators=(", ", ": "))
    if len(pad) + len(flat) <= 96 and not (isinstance(v, dict) and "children" in v):
        return pad + flat
    if isinstance(v, dict):
        items = [f'{pad}  {json.dumps(k)}: {dump(x, indent + 1).lstrip()}' for k, x in v.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        if all(isinstance(x, (int, float)) for x in v):
            return pad + json.dumps(v)
        if all(isinstance(x, list) for x in v):
            return pad + "[" + ", ".join(json.dumps(x) for x in v) + "]"
        return pad + "[\n" + ",\n".join(dump(x, indent + 1) for x in v) + "\n" + pad + "]"
    return pad + json.dumps(v)

with open(sys.argv[1], "w") as f:
    f.write(dump(scene) + "\n")
