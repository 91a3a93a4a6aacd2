#!/usr/bin/env python3
"""Writes assets/scenes/GameOnScene.json, the match scene.

Usage: tools/make_match_scene.py assets/scenes/GameOnScene.json

The scene is authored here as code (geometry, footballers, their machines and animators)
and the JSON is regenerated from it; edit this file, not the JSON.
"""
import math, sys

from scenegen.objects import node
from scenegen.output import write
from scenegen.palette import CONCRETE, DARK, STEEL, hexrgb, number

R = 0.11            # ball radius
OUT = 2 * R         # a trigger face this far beyond a line: the ball touches it only once wholly over
HALF_W, HALF_L = 30.0, 45.0
MOUTH_HALF, BAR = 3.66, 2.44
POST = 0.12         # post and crossbar thickness
NET = 0.04          # net thickness
DEPTH = 2.0         # goal depth behind the line
TALL = 40.0         # out-of-play volumes reach this high

r = number

def vec(*v):
    return [r(x) for x in v]

def obj(name, pos=None, rot=None, comps=None, children=None, **kw):
    fields = {k: kw[k] for k in ("tag", "layer", "active") if k in kw}
    if pos is not None and any(pos):
        fields["position"] = vec(*pos)
    if rot is not None and any(rot):
        fields["rotation"] = vec(*rot)
    return node(name, fields, comps, children)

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

def info_widgets(p):
    """The four information widgets over a footballer, each a record of its objects: the
    control marker (its icon and the receiver's), the direction arrow, the recovery meter
    and the name plate. The last two float over the head and turn to face the camera."""
    def image(color, sprite=None, **kw):
        c = {"type": "Image", "color": [r(v) for v in color], "raycastTarget": False}
        if sprite:
            c["sprite"] = sprite
        c.update(kw)
        return c
    objects = [
        obj("ControlInfoWidget", children=[
            obj("ControlIcon", comps=[image([1.0, 0.84, 0.15, 0.95], "ring")]),
            obj("ReceiverIcon", comps=[image([1.0, 1.0, 1.0, 0.85], "circle")]),
        ]),
        obj("DirectionInfoWidget"),
        obj("HealthInfoWidget", (0, 2.55, 0), comps=[{"type": "BillBoard"}], children=[
            obj("Icon", comps=[image([0.05, 0.08, 0.16, 0.85], "rounded")]),
            obj("Meter", comps=[image([0.30, 0.85, 0.50, 1.0], "rounded", imageType="Filled")]),
        ]),
        obj("NameInfoWidget", (0, 2.3, 0), comps=[{"type": "BillBoard"}], children=[
            obj("DisplayName", comps=[{"type": "Text", "text": "", "fontSize": 18, "color": [1, 1, 1, 1],
                                       "alignment": "MiddleCenter"}]),
        ]),
    ]
    refs = {
        "_playerControlInfoWidget": {"Root": f"{p}/ControlInfoWidget",
                                     "_controlIcon": f"{p}/ControlInfoWidget/ControlIcon",
                                     "_receiverIcon": f"{p}/ControlInfoWidget/ReceiverIcon"},
        "_playerDirectionInfoWidget": {"Root": f"{p}/DirectionInfoWidget"},
        "_playerHealthInfoWidget": {"Root": f"{p}/HealthInfoWidget", "Icon": f"{p}/HealthInfoWidget/Icon",
                                    "Meter": f"{p}/HealthInfoWidget/Meter"},
        "_playerNameInfoWidget": {"Root": f"{p}/NameInfoWidget",
                                  "_displayName": f"{p}/NameInfoWidget/DisplayName"},
    }
    return objects, refs

def player(team_path, i, x, z):
    """One footballer: capsule, movement, marker, the entity, its machine, and a model child
    carrying the animator and the relay that forwards animation events and IK to it."""
    p = f"{team_path}/Players/Player{i}"
    keeper = i == 0
    machine = "GoalKeeperFSM" if keeper else "InFieldPlayerFSM"
    widgets, widget_refs = info_widgets(p)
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
         # Keepers take the ball within 0.5 m and tend the goal at 2.3 m/s; outfield
         # footballers tackle from 0.9 m.
         **({"_ballContrallableDistance": 0.5, "_tendGoalSpeed": 2.3} if keeper else {"_ballTacklableDistance": 0.9}),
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
         **widget_refs},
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
    ] + widgets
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
# The walk-out cut-scene switches it off while its own shots' cameras show.
# It hangs 20 m up and 26 m on the near side of the ball, looking 32 degrees down through a
# 28 degree lens: the footballers round the ball stand about 50 px tall in a 1280x720
# window. Across the pitch it follows the ball only between 16 m and 52 m from the half-way
# line's middle, so that with the ball over on the far side it stays back and the ball
# climbs up the picture rather than the far stand filling it (the boards 4 m behind the far
# touch line then sit near the top of the picture; a corner from the far flag, seen from in
# front of the box, stays in the picture). Along the pitch it stops 34 m from the half-way
# line: near a goal the ball moves off the middle towards the goal rather than the stand
# behind it filling the side of the picture. 18 m/s keeps up with all but the hardest kicks
# and leaves the fastest well inside the picture.
CAMERA = obj("Main Camera", (26, 20, 0), (32, 270, 0), tag="MainCamera", comps=[
    {"type": "Camera", "fieldOfView": 28},
    {"type": "CameraController", "_target": "Ball", "_canAutoFollowTarget": True,
     "_distanceFollow": 26, "_distanceMaxXDisplacement": 52, "_distanceMinXDisplacement": 16,
     "_distanceMaxZDisplacement": 34, "_height": 20, "_speedFollow": 18}])

MATCH = obj("MatchManager", comps=[
    {"type": "MatchManager",
     "_leftThrowInTrigger": "Pitch/LeftTouchLineTrigger",
     "_rightThrowInTrigger": "Pitch/RightTouchLineTrigger",
     "_teamAway": "RootTeam/AwayTeam", "_teamHome": "RootTeam/HomeTeam",
     "_rootTeam": "RootTeam", "_transformCentreSpot": "CenterSpot"},
    {"type": "MatchManagerFSM"},
    {"type": "TimeManager"},
])

# ------------------------------------------------------------------ the stadium's scenery
# and the walk-out cut-scene

# Where the stadium stands (as the renderer builds it round the pitch): the far stand's
# front wall 9 m behind the far touch line, its seating rising 0.5 m a row over 26 rows of
# 0.8 m; the stands behind the goals 10 m behind the goal lines; the boards 4 m outside the
# touch lines and 4.5 m behind the goal lines. The broadcast camera looks from the near
# side (+x), so the players' tunnel is in the far stand, on the half-way line.
FAR_STAND_X = -(HALF_W + 9.0)
END_STAND_Z = HALF_L + 10.0
ROW_DEPTH, ROW_RISE, STAND_BASE, ROWS = 0.8, 0.5, 1.2, 26
BOARD_X, BOARD_Z, BOARD_H = HALF_W + 4.0, HALF_L + 4.5, 0.9
TUNNEL_HALF = 2.6
ADVERT_PANELS, ADVERT_PANEL_LENGTH = 8, 6.0

def mesh(kind, size, color=None, texture=None, scale=None, name=None):
    m = {"type": "MeshRenderer", "mesh": kind, "size": vec(*size)}
    mat = {}
    if name:
        mat["name"] = name
    if color is not None:
        mat["color"] = [r(c) for c in color]
    if texture:
        mat["mainTexture"] = texture
    if scale:
        mat["mainTextureScale"] = [r(x) for x in scale]
    if mat:
        m["material"] = mat
    return m

def solid_box(name, centre, size, color, rot=None, **kw):
    return obj(name, centre, rot, comps=[mesh("Box", size, color)], **kw)

# ---- the boards round the pitch, with their adverts rolling along

def board(name, a, b, speed):
    """A run of boards from ground point a to b, its face towards the pitch; the advert
    picture repeats along it at one panel per 6 m and scrolls by `speed` pictures a second."""
    ax, az = a
    bx, bz = b
    length = math.hypot(bx - ax, bz - az)
    cx, cz = (ax + bx) / 2, (az + bz) / 2
    # The face reads looking along the object's forward, away from the pitch.
    away = (cx, cz)
    if abs(bx - ax) < 1e-6:   # along z, at x = cx
        yaw = 90 if cx > 0 else 270
    else:                      # along x, at z = cz
        yaw = 0 if cz > 0 else 180
    scale = length / (ADVERT_PANELS * ADVERT_PANEL_LENGTH)
    return obj(name, (cx, BOARD_H / 2, cz), (0, yaw, 0), comps=[mesh("Box", (length, BOARD_H, 0.08), DARK)],
               children=[obj("Face", (0, 0, -0.045), comps=[
                   mesh("Quad", (length - 0.04, BOARD_H - 0.04, 1), texture="adverts", scale=(scale, 1),
                        name="Adverts"),
                   {"type": "AdsMover", "scrollSpeed": speed}])])

BX, BZ = BOARD_X, BOARD_Z
BOARDS = obj("Boards", children=[
    # The far side leaves a gap at the tunnel.
    board("FarLeft", (-BX, -BZ + 1), (-BX, -TUNNEL_HALF - 0.9), 0.012),
    board("FarRight", (-BX, TUNNEL_HALF + 0.9), (-BX, BZ - 1), 0.012),
    board("Near", (BX, -BZ + 1), (BX, BZ - 1), 0.012),
    board("HomeEnd", (-BX + 1, -BZ), (BX - 1, -BZ), 0.02),
    board("AwayEnd", (-BX + 1, BZ), (BX - 1, BZ), 0.02),
])

# ---- the players' tunnel under the far stand

TX = FAR_STAND_X
TUNNEL = obj("Tunnel", children=[
    # A covered walkway out onto the track, open towards the pitch.
    solid_box("LeftWall", (TX + 1.75, 1.45, -TUNNEL_HALF - 0.15), (3.5, 2.9, 0.3), [0.85, 0.86, 0.88]),
    solid_box("RightWall", (TX + 1.75, 1.45, TUNNEL_HALF + 0.15), (3.5, 2.9, 0.3), [0.85, 0.86, 0.88]),
    solid_box("Roof", (TX + 1.75, 3.0, 0), (3.7, 0.22, 2 * TUNNEL_HALF + 0.7), [0.13, 0.2, 0.42]),
    solid_box("RoofTrim", (TX + 3.62, 3.0, 0), (0.06, 0.24, 2 * TUNNEL_HALF + 0.72), [0.98, 0.78, 0.25]),
    # Dark inside: whoever is further in cannot be seen yet.
    solid_box("Inside", (TX + 0.2, 1.4, 0), (0.3, 2.8, 2 * TUNNEL_HALF), [0.03, 0.03, 0.04]),
])

# ---- the fans' flags: on sticks in the stands, in the teams' colours (the walk-out dresses
# them); the user's team's fans along the far stand, the visitors' behind the home goal.

def deck_point(row, along, stand):
    """A seat row's front edge in a stand: 'far' (along = z) or 'home' end (along = x)."""
    depth = ROW_DEPTH * (row + 0.5)
    y = STAND_BASE + ROW_RISE * row
    if stand == "far":
        return (FAR_STAND_X - depth, y, along)
    return (along, y, -(END_STAND_Z + depth))

def fan_flags():
    home, away = [], []
    spots = [(3, -22), (7, -15), (2, -9), (11, 8), (5, 13), (9, 20), (4, 27), (13, -30), (6, 33), (15, 2)]
    for i, (row, z) in enumerate(spots):
        x, y, zz = deck_point(row, z, "far")
        home.append(obj(f"HomeFan{i}", (x, y, zz), (0, 90, 0), comps=[
            {"type": "FlagRenderer", "flag": {"Shape": "flag", "Primary": [0.9, 0.9, 0.9], "Secondary": [0.6, 0.6, 0.6]},
             "width": 1.1, "height": 0.72, "poleHeight": 2.2, "wave": 0.16, "phase": r(i * 0.37)}]))
    spots = [(2, -14), (5, -8), (3, 4), (8, 11), (6, 18), (10, -20)]
    for i, (row, x) in enumerate(spots):
        xx, y, z = deck_point(row, x, "home")
        away.append(obj(f"AwayFan{i}", (xx, y, z), (0, 0, 0), comps=[
            {"type": "FlagRenderer", "flag": {"Shape": "flag", "Primary": [0.9, 0.9, 0.9], "Secondary": [0.6, 0.6, 0.6]},
             "width": 1.1, "height": 0.72, "poleHeight": 2.2, "wave": 0.16, "phase": r(i * 0.53 + 0.2)}]))
    return home, away

HOME_FANS, AWAY_FANS = fan_flags()

# ---- banners on the far stand's front: one of three each match

def banner(name, texture, active=True):
    return obj(name, (FAR_STAND_X - 0.3, STAND_BASE + 0.75, -16), (0, 270, 0), comps=[
        mesh("Quad", (11.0, 1.0, 1), texture=texture, name=texture)], active=active)

BANNERS = obj("StandBanners", comps=[{"type": "Randomshow", "objecttoshow": [
    "Stadium/StandBanners/Welcome", "Stadium/StandBanners/Elevens", "Stadium/StandBanners/OneTown"]}],
    children=[banner("Welcome", "banner-welcome"), banner("Elevens", "banner-elevens", False),
              banner("OneTown", "banner-matchday", False)])

# ---- the big screens on the end stands' roofs; the advert one only online

def screen(name, z, texture, comps=None, active=True):
    zz = z + (1 if z > 0 else -1) * (ROW_DEPTH * ROWS - 2.0)
    top = STAND_BASE + ROW_RISE * ROWS + 3.0
    return obj(name, (0, top + 3.6, zz), (0, 0 if z > 0 else 180, 0), comps=[mesh("Box", (13.0, 7.4, 0.4), DARK)],
               children=[obj("Picture", (0, 0, -0.21), comps=[mesh("Quad", (12.4, 6.8, 1), texture=texture,
                                                                     name=texture)])] + (comps or []),
               active=active)

SCREENS = [screen("BigScreen", END_STAND_Z, "screen"),
           obj("OnlineAds", comps=[{"type": "checkingNet", "Ads": ["Stadium/OnlineAds/AdScreen"]}],
               children=[screen("AdScreen", -END_STAND_Z, "adverts")])]

# ---- the camera on cables over the pitch, keeping above the ball

SPIDER_Y = 28.0
ANCHORS = [(-58.0, 19.0, -72.0), (-58.0, 19.0, 72.0), (62.0, 30.0, -72.0), (62.0, 30.0, 72.0)]
SPIDERCAM = obj("SpiderCam", (0, SPIDER_Y, 0), comps=[
    {"type": "followball", "Football": "Ball"},
    mesh("Box", (0.9, 0.45, 0.9), [0.16, 0.17, 0.19]),
    {"type": "CableRenderer", "anchors": [f"Stadium/CableAnchors/Anchor{i}" for i in range(4)], "thickness": 0.05},
], children=[
    obj("Lens", (0, -0.45, 0), comps=[mesh("Sphere", (0.42, 0.42, 0.42), [0.04, 0.04, 0.05])]),
    obj("Light", (0.3, 0.1, 0.46), comps=[mesh("Box", (0.1, 0.1, 0.02), [0.9, 0.1, 0.1])]),
])
CABLE_ANCHORS = obj("CableAnchors", children=[obj(f"Anchor{i}", a) for i, a in enumerate(ANCHORS)])

# ---- the walk-out cut-scene: four shots of five seconds, each its own camera and set

HAIRS = ["Hair_Short", "Hair_Buzz", "Hair_Curly", "Hair_Short", "Hair_Long", "Hair_Bald",
         "Hair_Buzz", "Hair_Short", "Hair_Curly", "Hair_Bun", "Hair_Short"]
PLAIN = {"Pattern": "plain", "Base": [0.9, 0.9, 0.9], "Second": [0.7, 0.7, 0.7],
         "Shorts": [0.9, 0.9, 0.9], "Socks": [0.9, 0.9, 0.9]}
REFEREE = {"Pattern": "plain", "Base": [0.08, 0.08, 0.09], "Second": [0.96, 0.77, 0.0],
           "Shorts": [0.05, 0.05, 0.05], "Socks": [0.06, 0.06, 0.06]}
CREW = {"Pattern": "plain", "Base": [0.12, 0.16, 0.3], "Second": [0.95, 0.5, 0.1],
        "Shorts": [0.15, 0.15, 0.17], "Socks": [0.1, 0.1, 0.1]}
CPU_FIGURES, USER_FIGURES = [], []
CPU_FLAGS, USER_FLAGS = [], []

def figure(name, path, pos, yaw, kit=PLAIN, hair="Hair_Short", state="Idle", forward=0.0, phase=0.0,
           speed=0.0, side=None):
    comps = [{"type": "Animator", "controller": "Footballer"},
             {"type": "CutsceneActor", "state": state, "forward": forward, "phase": r(phase)},
             {"type": "FigureRenderer", "kit": kit, "hair": hair}]
    if speed:
        comps.append({"type": "walkforward", "speed": speed})
    full = f"{path}/{name}"
    if side == "cpu":
        CPU_FIGURES.append(full)
    elif side == "user":
        USER_FIGURES.append(full)
    return obj(name, pos, (0, yaw, 0), comps=comps)

def team_line(path, side, start, step, z, yaw, walking, lane_phase):
    """Eleven footballers of one slot, the first at `start` and each next `step` behind."""
    name = "Away" if side == "cpu" else "Home"
    out = []
    for i in range(11):
        x = start[0] + step[0] * i
        zz = start[1] + step[1] * i
        # Standing in the line-up: the move blend at rest, arms down.
        kw = dict(state="Move", forward=0.2, speed=walking) if walking else dict(state="Move", forward=0.0)
        out.append(figure(f"{name}{i}", path, (x, 0, zz if z is None else z), yaw, hair=HAIRS[i],
                          phase=(i * 0.29 + lane_phase) % 1.0, side=side, **kw))
    return out

def referees(path, xs, zs, yaw, walking):
    kw = dict(state="Move", forward=0.2, speed=walking) if walking else dict(state="Move", forward=0.0)
    return [figure(f"Referee{i}", path, (x, 0, z), yaw, kit=REFEREE, hair=["Hair_Bald", "Hair_Short", "Hair_Buzz"][i],
                   phase=i * 0.31, **kw) for i, (x, z) in enumerate(zip(xs, zs))]

def flagpole(name, pos, side, height=7.0):
    (CPU_FLAGS if side == "cpu" else USER_FLAGS).append(name)
    return obj(name.split("/")[-1], pos, (0, 90, 0), comps=[
        {"type": "FlagRenderer", "flag": {"Shape": "flag", "Primary": [0.9, 0.9, 0.9], "Secondary": [0.6, 0.6, 0.6]},
         "width": 3.0, "height": 2.0, "poleHeight": height, "wave": 0.35, "phase": 0.4 if side == "cpu" else 0.0}])

def shot(n, children, frm, to, look_from, look_to, fov=(38, 38), ease=True, track=None):
    p = f"MyGameManager/MainScene/Scene{n}"
    comp = {"type": "CutsceneShot", "camera": f"{p}/ShotCamera",
            "fromPosition": vec(*frm), "toPosition": vec(*to),
            "fromLookAt": vec(*look_from), "toLookAt": vec(*look_to),
            "fromFieldOfView": fov[0], "toFieldOfView": fov[1], "ease": ease}
    if track:
        comp["track"] = f"{p}/{track}"
    return obj(f"Scene{n}", comps=[comp], active=False,
               children=[obj("ShotCamera", comps=[{"type": "Camera", "fieldOfView": fov[0], "depth": 1}])] + children)

WALK = 1.2  # metres a second, a steady walk
S1 = "MyGameManager/MainScene/Scene1"
# Shot 1: out of the tunnel, side by side; the camera backs away in front of them at their
# pace.
SCENE1 = shot(1, team_line(S1, "cpu", (TX + 1.0, -0.75), (-1.2, 0), None, 90, WALK, 0.0)
              + team_line(S1, "user", (TX + 1.0, 0.75), (-1.2, 0), None, 90, WALK, 0.5),
              frm=(TX + 12.5, 1.55, 2.6), to=(TX + 12.5 + 5 * WALK, 1.6, 2.0),
              look_from=(TX + 1.5, 1.45, 0.0), look_to=(TX + 1.5 + 5 * WALK, 1.35, 0.0), fov=(40, 36), ease=False)

# Shot 2: the crowd and the stands, the camera rising as it sweeps along the far stand; a
# camera cart rolls along the track below.
S2 = "MyGameManager/MainScene/Scene2"
# On the grass between the far touch line and the boards.
CART = obj("CameraCart", (-HALF_W - 2.2, 0, -44), (0, 0, 0), comps=[
    {"type": "walkforward", "speed": 2.2},
    {"type": "WheelRotator", "wheels": [f"{S2}/CameraCart/Wheel{i}" for i in range(4)], "speed": 4.0,
     "direction": [0, 1, 0]},
], children=[
    obj("Platform", (0, 0.42, 0), comps=[mesh("Box", (1.25, 0.16, 1.9), [0.22, 0.24, 0.27])]),
    obj("Pedestal", (0.1, 0.5, 0.45), comps=[mesh("Cylinder", (0.16, 1.05, 0.16), [0.1, 0.1, 0.11])]),
    # The television camera on its pedestal, looking at the pitch, and its lens.
    obj("TvCamera", (0.1, 1.62, 0.45), comps=[mesh("Box", (0.72, 0.34, 0.3), [0.12, 0.12, 0.13])],
        children=[obj("Lens", (0.42, 0, 0), (0, 0, 90), comps=[mesh("Cylinder", (0.16, 0.2, 0.16), [0.03, 0.03, 0.03])])]),
    figure("Operator", S2 + "/CameraCart", (-0.5, 0.5, 0.45), 90, kit=CREW, hair="Hair_Short"),
] + [
    # Each wheel's axle is its own y, turned to lie across the cart.
    obj(f"Wheel{i}", (x, 0.22, z), (0, 0, 90), comps=[mesh("Cylinder", (0.44, 0.14, 0.44), [0.05, 0.05, 0.05])],
        children=[obj("Spoke", (0, 0.08 if x < 0 else -0.08, 0),
                      comps=[mesh("Box", (0.36, 0.02, 0.07), [0.75, 0.75, 0.77])])])
    for i, (x, z) in enumerate([(-0.66, -0.75), (0.66, -0.75), (-0.66, 0.75), (0.66, 0.75)])
])
SCENE2 = shot(2, [CART], frm=(-17.0, 1.6, -35.0), to=(-12.0, 7.5, -24.0),
              look_from=(-26.0, 6.0, -END_STAND_Z - 8), look_to=(FAR_STAND_X - 6, 6.5, 26.0), fov=(48, 44))

# Shot 3: close views of both teams in their kits, coming onto the pitch; the camera
# swings across in front of them, keeping pace with the home captain.
S3 = "MyGameManager/MainScene/Scene3"
LEAD3 = -24.0
SCENE3 = shot(3, team_line(S3, "cpu", (LEAD3, -0.8), (-1.15, 0), None, 90, 1.0, 0.2)
              + team_line(S3, "user", (LEAD3, 0.8), (-1.15, 0), None, 90, 1.0, 0.65),
              frm=(3.6, 1.6, -4.0), to=(3.6, 1.62, 3.2), look_from=(-1.6, 1.4, -1.6), look_to=(-1.6, 1.4, 0.4),
              fov=(34, 32), track="Home0")

# Shot 4: the line-up along the half-way line, facing the main stand, the referees between
# the teams; the camera passes along the front of the lines.
S4 = "MyGameManager/MainScene/Scene4"
LINE_X = -6.0
SCENE4 = shot(4, referees(S4, [LINE_X] * 3, [-0.9, 0.0, 0.9], 90, 0.0)
              + team_line(S4, "cpu", (LINE_X, -2.2), (0, -1.1), None, 90, 0.0, 0.1)
              + team_line(S4, "user", (LINE_X, 2.2), (0, 1.1), None, 90, 0.0, 0.6),
              frm=(1.8, 1.75, -15.5), to=(1.8, 1.75, 15.5), look_from=(LINE_X, 0.8, -8.0),
              look_to=(LINE_X, 0.8, 8.0), fov=(36, 36))

# The teams' flags on tall poles either side of the tunnel, for the whole walk-out.
MS = "MyGameManager/MainScene"
TUNNEL_FLAGS = [flagpole(f"{MS}/AwayFlag", (TX + 3.0, 0, -7.5), "cpu"),
                flagpole(f"{MS}/HomeFlag", (TX + 3.0, 0, 7.5), "user")]
CPU_FLAGS += [f"Stadium/AwayFans/{o['name']}" for o in AWAY_FANS]
USER_FLAGS += [f"Stadium/HomeFans/{o['name']}" for o in HOME_FANS]

MAIN_SCENE = obj("MainScene", comps=[{"type": "CutsceneStage", "hidesMatchFootballers": True}], active=False,
                 children=[SCENE1, SCENE2, SCENE3, SCENE4] + TUNNEL_FLAGS)

# ---- the cut-scene's overlay: letterbox bars with the broadcast's bug, the skip button
# (from the second shot), the match-up card (in the last shot)

WHITE = [1, 1, 1]
INK = [0.05, 0.08, 0.16]
GOLD = [0.98, 0.78, 0.25]

def rect_at(x, y, w, h, anchor, pivot=None):
    pivot = anchor if pivot is None else pivot
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}

def rect_frac(x0, y0, x1, y1):
    return {"type": "RectTransform", "anchorMin": [x0, y0], "anchorMax": [x1, y1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}

def ui(name, rect, comps=None, children=None, active=True):
    return obj(name, comps=[rect] + (comps or []), children=children, active=active)

def ui_image(color, sprite=None, click=False):
    c = {"type": "Image", "color": [r(x) for x in color]}
    if sprite:
        c["sprite"] = sprite
    if not click:
        c["raycastTarget"] = False
    return c

def ui_text(text, size, color=WHITE, align="MiddleCenter", fit=False):
    c = {"type": "Text", "text": text, "fontSize": size, "color": [r(x) for x in color], "alignment": align}
    if fit:
        c.update({"bestFit": True, "minFontSize": 18, "wrap": False})
    return c

LETTERBOX = 64
CANVAS_PATH = "CutsceneCanvas"
PANEL = f"{CANVAS_PATH}/StartscenePanel"

def team_card(name, side, cpu):
    """One team of the match-up: its flag and its full name."""
    x0, x1 = (0.0, 0.5) if side == "left" else (0.5, 1.0)
    path = f"{CANVAS_PATH}/RandomTeamDetails/Card/{name}"
    flag_anchor = (0.13, 0.5) if side == "left" else (0.87, 0.5)
    align = "MiddleLeft" if side == "left" else "MiddleRight"
    name_rect = rect_frac(0.28, 0.1, 0.86, 0.9) if side == "left" else rect_frac(0.14, 0.1, 0.72, 0.9)
    return ui(name, rect_frac(x0, 0, x1, 1), comps=[
        {"type": "OpponentTeamPrematchInformation", "name": f"{path}/Name", "flag": f"{path}/Flag",
         "showCpuTeam": cpu}], children=[
        ui("Flag", rect_at(0, 0, 96, 64, flag_anchor, (0.5, 0.5)), [ui_image(WHITE)]),
        ui("Name", name_rect, [ui_text("", 30, WHITE, align, fit=True)]),
    ])

CUTSCENE_CANVAS = obj(CANVAS_PATH, comps=[
    {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1, "sortingOrder": 20}],
    children=[
        ui("StartscenePanel", rect_frac(0, 0, 1, 1), active=False, children=[
            ui("TopBar", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                          "anchoredPosition": [0, 0], "sizeDelta": [0, LETTERBOX]}, [ui_image([0.02, 0.03, 0.05])]),
            ui("BottomBar", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "anchoredPosition": [0, 0], "sizeDelta": [0, LETTERBOX]}, [ui_image([0.02, 0.03, 0.05])]),
            ui("Live", rect_at(24, 14, 92, 36, (0, 0)), [ui_image([0.78, 0.12, 0.14], "panel")], children=[
                ui("Label", rect_frac(0, 0, 1, 1), [ui_text("LIVE", 20, WHITE)])]),
            ui("Title", rect_at(132, 14, 420, 36, (0, 0)), [ui_text("Walking out", 24, WHITE, "MiddleLeft")]),
            ui("SkipButton", rect_at(-24, -6, 168, 52, (1, 1), (1, 1)),
               [ui_image([1, 1, 1, 0.16], "panel", click=True), {"type": "Button", "preferredFocus": True}], active=False, children=[
                   ui("Label", rect_frac(0, 0, 1, 1), [ui_text("Skip  >>", 24, WHITE)])]),
        ]),
        ui("RandomTeamDetails", rect_frac(0, 0, 1, 1), active=False, children=[
            ui("Card", rect_at(0, -(LETTERBOX + 24), 900, 96, (0.5, 1), (0.5, 1)),
               [ui_image([0.04, 0.08, 0.18, 0.92], "panel")], children=[
                   ui("Versus", rect_at(0, 0, 64, 64, (0.5, 0.5), (0.5, 0.5)), [ui_image(GOLD, "circle")], children=[
                       ui("Label", rect_frac(0, 0, 1, 1), [ui_text("v", 30, INK)])]),
                   team_card("CpuTeam", "left", True),
                   team_card("UserTeam", "right", False),
               ]),
        ]),
    ])

MAIN_CONTROLLER = obj("MainController", comps=[{"type": "OnScreenControls"}], active=False)

MY_GAME_MANAGER = obj("MyGameManager", comps=[{
    "type": "MyGameManager",
    "SkipButton": f"{PANEL}/SkipButton",
    "MainController": "MainController",
    "StartscenePanel": PANEL,
    "RandomTeamDetails": f"{CANVAS_PATH}/RandomTeamDetails",
    "MainScene": MS,
    "Scene1": f"{MS}/Scene1", "Scene2": f"{MS}/Scene2", "Scene3": f"{MS}/Scene3", "Scene4": f"{MS}/Scene4",
    "MainCam": "Main Camera",
    "playerKitmesh": CPU_FIGURES, "AIKitmesh": USER_FIGURES,
    "PlayerFlagsMeshes": CPU_FLAGS, "AIFlagsMeshes": USER_FLAGS,
}], children=[MAIN_SCENE])

STADIUM = obj("Stadium", children=[
    BOARDS, TUNNEL, BANNERS, *SCREENS, SPIDERCAM, CABLE_ANCHORS,
    obj("HomeFans", children=HOME_FANS),
    obj("AwayFans", children=AWAY_FANS),
    # How the grass is mown this match (always the first of the list).
    obj("GroundVariation", comps=[{"type": "Randomshow", "isGround": True, "Ground": "Pitch/Ground", "groundMat": [
        {"name": "GrassStripes", "mainTexture": "grass-bands"},
        {"name": "GrassChecks", "mainTexture": "grass-checks", "color": [0.97, 1.0, 0.97]}]}]),
])

SCENERY = [STADIUM, MY_GAME_MANAGER, CUTSCENE_CANVAS, MAIN_CONTROLLER]

scene = {"objects": [
    CAMERA,
    MATCH,
    obj("CenterSpot"),
    obj("Pitch", comps=[{"type": "Pitch", "_awayTeam": "RootTeam/AwayTeam",
                         "_homeTeam": "RootTeam/HomeTeam", "CenterSpot": "CenterSpot"}],
        children=[
            obj("Ground", layer="Ground", comps=[
                {"type": "PlaneCollider", "material": {"friction": 0, "restitution": 0.5}},
                # The grass as the renderer lays it out; the scenery picks how it is mown.
                {"type": "MeshRenderer", "mesh": "Ground",
                 "material": {"name": "GrassStripes", "mainTexture": "grass-bands"}}]),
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
] + SCENERY}

# Short arrays of numbers stay on one line so the file reads like a scene, not a list.
write(sys.argv[1], scene, width=96, ascii=True, rows_inline=True)
