#!/usr/bin/env python3
"""Writes the scenes around the match: assets/scenes/MenuScene.json (every menu before the
match, the managers that live for the whole run, the preview characters) and
assets/scenes/StartScene.json (the start-up loading screen).

Usage: tools/make_menu_scene.py [assets/scenes]

The layouts are authored here as code, one function per menu, and the JSON is regenerated
from it; edit this file, not the JSON.

Screens are laid out in reference pixels of a 1280 x 720 canvas (y down) that scales with
the window's height: the canvas is always 720 high and at least 1280 wide on a 16:9 or
wider window, so a phone held sideways shows the same screen with more backdrop at the
sides. Screen content sits in a 1280-wide column around the centre; backdrops and the
title bar stretch to the edges. Everything that can be pressed is at least 48 reference
pixels high, texts are at least 18.

Every control's object is named exactly as the menu record's property that refers to it
(BtnSettings, _btnBack, ...), and each panel by its property too, so that controls can be
found by name ("UserControlledTeamInfo/BtnSelectNextTeam"). The records' references are
gathered from those names (see "references" below), never written out by hand.
"""
import math, os, sys

from scenegen.objects import node
from scenegen.output import write
from scenegen.palette import (CARD, CARD_EDGE, GOLD, GREEN, GREEN_LIGHT, INK, MUTED, NAVY, NAVY_LIGHT, RED, ROW,
                              SHADOW, WHITE, rgba)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

W, H = 1280, 720
CANVAS = "MenuCanvas"
SHELL = "ShellCanvas"

# ------------------------------------------------------------------ objects

def obj(name, rect=None, comps=None, children=None, active=True):
    return node(name, None if active else {"active": False},
                ([rect] if rect is not None else []) + (comps or []), children)

# ------------------------------------------------------------------ references

# A record (a menu, one of its parts, a row template) refers to the objects it reads by
# their paths. Those are not written by hand: each object a record reads is marked where it
# is laid out (ref, part, sub), under the name of the record's property (the convention
# above), and once the scene's tree stands each record gathers the marked objects below its
# own object (resolve_records). A control's name is written once, where it is laid out.

class Marked(dict):
    """A laid-out object with what the record above it makes of it."""
    kind = None   # "ref": its path; "part": a nested part of its name; "sub": a sub-menu
    holds = None  # the name of a part that gathers what lies below the object

def _mark(o, kind, holds=None):
    m = o if isinstance(o, Marked) else Marked(o)
    m.kind, m.holds = kind, holds
    return m

def ref(o, holds=None):
    """The record reads the object by its name; with `holds`, the references below it go to
    the record's part of that name."""
    return _mark(o, "ref", holds)

def part(o):
    """A part of the record named as the object, gathering the references below it."""
    return _mark(o, "part")

def sub(o):
    """A sub-menu: a part with its "_root", the object itself."""
    return _mark(o, "sub")

class Record(dict):
    """A record component whose references are gathered from below its object."""

def record(type_, **fields):
    return Record(type=type_, **fields)

def _owns_record(o):
    return any(isinstance(c, Record) for c in o.get("components", []))

def gather(children, base):
    """The references of the marked objects among children (at base) and below them; an
    object with a record of its own keeps what lies below it to itself."""
    out = {}
    def put(key, value):
        assert key not in out, f"two references named {key} under {base}"
        out[key] = value
    for c in children:
        path = f"{base}/{c['name']}"
        kind = getattr(c, "kind", None)
        below = [] if _owns_record(c) else c.get("children", [])
        if kind == "sub":
            put(c["name"], {"_root": path, **gather(below, path)})
        elif kind == "part":
            put(c["name"], gather(below, path))
        else:
            if kind == "ref":
                put(c["name"], path)
            if getattr(c, "holds", None):
                put(c.holds, gather(below, path))
            else:
                for k, v in gather(below, path).items():
                    put(k, v)
    return out

def resolve_records(o, path):
    """Fills every record of the tree at path with the references gathered below it."""
    for c in o.get("components", []):
        if isinstance(c, Record):
            c.update(gather(o.get("children", []), path))
    for child in o.get("children", []):
        resolve_records(child, f"{path}/{child['name']}")

def at(x, y, w, h, anchor=(0, 0), pivot=None):
    """A fixed-size box whose pivot (default: the anchor) sits at (x, y) from the anchor."""
    pivot = anchor if pivot is None else pivot
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": [x, y], "sizeDelta": [w, h]}

def top(x, y, w, h):
    """A box hanging from the top centre: x from the centre line, y from the top."""
    return at(x, y, w, h, (0.5, 0), (0.5, 0))

def fill(l=0, t=0, r=0, b=0):
    """Stretched over the parent with margins."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": [l, t], "offsetMax": [-r, -b]}

def frac(x0, y0, x1, y1):
    return {"type": "RectTransform", "anchorMin": [x0, y0], "anchorMax": [x1, y1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}

def size(w, h):
    """A row of a layout group."""
    return {"type": "RectTransform", "sizeDelta": [w, h]}

def image(color, sprite=None, click=False, **kw):
    c = {"type": "Image", "color": rgba(color)}
    if sprite:
        c["sprite"] = sprite
    if not click:
        c["raycastTarget"] = False
    c.update(kw)
    return c

def text(s, fs=24, color=WHITE, align="MiddleCenter", outline=False, fit=False, **kw):
    c = {"type": "Text", "text": s, "fontSize": fs, "color": rgba(color), "alignment": align}
    if outline:
        c["outline"] = True
    if fit:
        c["bestFit"] = True
        c["minFontSize"] = max(18, fs * 2 // 3)
        c["wrap"] = False
    c.update(kw)
    return c

def label(name, rect, s, fs=24, color=WHITE, align="MiddleCenter", **kw):
    return obj(name, rect, [text(s, fs, color, align, **kw)])

def card(name, rect, color=CARD, edge=CARD_EDGE, children=None, click=False, **kw):
    """A panel with a soft shadow and a thin lighter edge."""
    return obj(name, rect, [image(edge, "panel", click=click)], [
        obj("Shadow", fill(-6, -2, -6, -10), [image(SHADOW, "panel")]),
        obj("Face", fill(2, 2, 2, 2), [image(color, "panel")])] + (children or []), **kw)

BUTTON_STYLES = {
    "primary": (GREEN, WHITE),
    "secondary": (NAVY_LIGHT, WHITE),
    "danger": (RED, WHITE),
    "ghost": (rgba(WHITE, 0.12), WHITE),
    "gold": (GOLD, INK),
}

def button(name, rect, caption, style="secondary", fs=24, children=None, pad=(10, 10), label_name=None):
    """A button; a label given a name of its own (label_name) is one the record reads."""
    bg, fg = BUTTON_STYLES[style]
    caption_label = label(label_name or "Label", fill(pad[0], 0, pad[1], 0), caption, fs, fg, fit=True)
    return obj(name, rect, [image(bg, "panel", click=True), {"type": "Button"}],
               [obj("Sheen", fill(0, 0, 0, 0), [image(rgba(WHITE, 0.06), "panel")])] + (children or []) +
               [ref(caption_label) if label_name else caption_label])

def starts_focus(o):
    """The control a screen's keyboard and gamepad focus starts on: its continue or confirm
    control, on every screen alike."""
    for c in o["components"]:
        if c["type"] in ("Button", "Toggle"):
            c["preferredFocus"] = True
    return o

def icon_chip(glyph, x, size_=48, color=rgba(WHITE, 0.16), fg=WHITE, fs=28):
    """A round icon at the left of a button."""
    return obj("Icon", at(x, 0, size_, size_, (0, 0.5), (0, 0.5)), [image(color, "circle")], [
        label("Glyph", fill(), glyph, fs, fg)])

def arrow(name, rect, glyph):
    """A round step button (previous / next)."""
    return obj(name, rect, [image(NAVY_LIGHT, "circle", click=True), {"type": "Button"}], [
        obj("Rim", fill(), [image(rgba(WHITE, 0.35), "ring")]),
        label("Label", fill(0, -2, 0, 0), glyph, 26, WHITE)])

# The groups of choices: the code may show none on (a stored value that is none of them),
# but a click on the one that is on leaves it on.
CHOICE_GROUP = {"type": "ToggleGroup", "allowSwitchOff": True, "clickSwitchesOff": False}

def seg_toggle(name, rect, caption, group, on=False):
    """One choice of a segmented row: lit in green while on."""
    return obj(name, rect, [image(NAVY, "panel", click=True),
                            {"type": "Toggle", "isOn": on, "group": group}], [
        obj("Checkmark", fill(), [image(GREEN, "panel")], active=on),
        label("Label", fill(6, 0, 6, 0), caption, 22, WHITE, fit=True)])

def switch(name, rect, on=False):
    """An on/off switch: a track with a knob that moves right when on."""
    h = rect["sizeDelta"][1]
    return obj(name, rect, [image(NAVY, "rounded", click=True), {"type": "Toggle", "isOn": on}], [
        label("Off", fill(h, 0, 8, 0), "OFF", 20, MUTED),
        obj("Knob", at(5, 0, h - 10, h - 10, (0, 0.5)), [image(MUTED, "circle")]),
        obj("Checkmark", fill(), [image(GREEN, "rounded")], [
            label("On", fill(10, 0, h, 0), "ON", 20, WHITE),
            obj("Knob", at(-5, 0, h - 10, h - 10, (1, 0.5)), [image(WHITE, "circle")])], active=on)])

def slider(name, rect, value=0.8):
    return obj(name, rect, [image([0, 0, 0, 0], click=True),
                            {"type": "Slider", "value": value, "trackColor": rgba(NAVY_LIGHT),
                             "fillColor": rgba(GREEN_LIGHT), "handleColor": rgba(WHITE)}])

def setting_row(name, y, caption, controls, width=844):
    """A settings line: its caption at the left, the controls from x = 280."""
    kids = [label("Caption", at(0, 0, 260, 64), caption, 24, MUTED, "MiddleLeft")]
    return obj(name, at(48, y, width, 64), None, kids + controls)

def section(name, y, caption):
    return label(name, at(48, y, 600, 34), caption, 22, GOLD, "MiddleLeft")

def choice_row(name, y, caption, group_path, choices, comps=None):
    """A caption and three exclusive choices (a ToggleGroup on the row)."""
    toggles = [ref(seg_toggle(n, at(280 + i * 184, 4, 172, 56), c, group_path)) for i, (n, c) in enumerate(choices)]
    return obj(name, at(48, y, 844, 64), [CHOICE_GROUP] + (comps or []), [
        label("Caption", at(0, 0, 260, 64), caption, 24, MUTED, "MiddleLeft")] + toggles)

def picture(name, rect):
    """An image the states fill with a badge, a kit or a formation (drawn from its look)."""
    return obj(name, rect, [image([1, 1, 1, 0])])

# ------------------------------------------------------------------ backdrop

def backdrop(name="Backdrop"):
    """A stadium at night: sky fading to the stands, floodlights on pylons, a striped pitch."""
    bands = []
    sky_top, sky_low = [0.02, 0.04, 0.10], [0.08, 0.17, 0.32]
    n = 12
    for i in range(n):
        t = i / (n - 1)
        c = [a + (b - a) * t for a, b in zip(sky_top, sky_low)]
        bands.append(obj(f"Sky{i}", frac(0, i * 0.40 / n, 1, (i + 1) * 0.40 / n + 0.002), [image(c)]))
    lights = []
    for i, x in enumerate((0.07, 0.93)):
        lights += [obj(f"Glow{i}_{k}", frac(x - r, 0.07 - r * 1.6, x + r, 0.07 + r * 1.6),
                       [image([0.80, 0.88, 1.0, 0.03], "circle")]) for k, r in enumerate((0.17, 0.12, 0.08, 0.05))]
        lights += [
            obj(f"Pylon{i}", frac(x - 0.003, 0.09, x + 0.003, 0.38), [image([0.02, 0.03, 0.07])]),
            obj(f"LightBank{i}", frac(x - 0.035, 0.05, x + 0.035, 0.095), [image([0.10, 0.12, 0.18], "panel")])]
        for k in range(4):
            lx = x - 0.027 + k * 0.018
            lights.append(obj(f"Lamp{i}_{k}", frac(lx - 0.006, 0.058, lx + 0.006, 0.087),
                              [image([0.95, 0.97, 1.0], "circle")]))
    stands = [obj("Stands", frac(0, 0.34, 1, 0.50), [image([0.03, 0.05, 0.10])]),
              obj("StandsTier", frac(0, 0.385, 1, 0.40), [image([0.10, 0.14, 0.24])]),
              obj("Roof", frac(0, 0.335, 1, 0.345), [image([0.12, 0.16, 0.26])]),
              obj("AdBoards", frac(0, 0.478, 1, 0.505), [image([0.08, 0.26, 0.58])])]
    crowd_colours = [[0.75, 0.25, 0.28], [0.85, 0.85, 0.90], [0.30, 0.45, 0.85], [0.95, 0.78, 0.30]]
    for row, y in enumerate((0.41, 0.445)):
        for k in range(32):
            cx = (k + 0.5 + 0.5 * row) / 32
            c = crowd_colours[(k * 7 + row * 3) % 4]
            stands.append(obj(f"Crowd{row}_{k}", frac(cx - 0.006, y, cx + 0.006, y + 0.022),
                              [image(rgba(c, 0.30), "circle")]))
    grass = []
    m = 8
    for i in range(m):
        y0 = 0.505 + i * 0.495 / m
        shade = [0.09, 0.38, 0.15] if i % 2 == 0 else [0.12, 0.46, 0.19]
        grass.append(obj(f"Stripe{i}", frac(0, y0, 1, y0 + 0.495 / m + 0.002), [image(shade)]))
    lines = [obj("TouchLine", frac(0, 0.53, 1, 0.534), [image(rgba(WHITE, 0.55))]),
             obj("HalfwayLine", frac(0.4985, 0.534, 0.5015, 1), [image(rgba(WHITE, 0.45))]),
             obj("CentreCircle", frac(0.40, 0.70, 0.60, 1.30), [image(rgba(WHITE, 0.40), "ring")]),
             obj("Vignette", fill(), [image([0.0, 0.02, 0.06, 0.40])])]
    return obj(name, fill(), None, bands + lights + stands + grass + lines)

def background_menu():
    return obj("BackgroundMainMenu", fill(), [{"type": "BackgroundMainMenu", "ID": MENU_IDS["BackgroundMainMenu"]}],
               [backdrop()])

def ball(name, rect):
    """A football: white, a dark patch in the middle and five around it."""
    patches = []
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        cx, cy = 0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a)
        patches.append(obj(f"Patch{k}", frac(cx - 0.095, cy - 0.095, cx + 0.095, cy + 0.095),
                           [image(rgba(INK, 0.9), "circle")]))
    return obj(name, rect, [image(WHITE, "circle")], [
        obj("Shade", frac(0.12, 0.12, 1.0, 1.0), [image([0.80, 0.83, 0.90], "circle")]),
        obj("Face", frac(0.02, 0.02, 0.92, 0.92), [image(WHITE, "circle")]),
        obj("Centre", frac(0.36, 0.36, 0.64, 0.64), [image(INK, "circle")])] + patches)

def logo(name, y, scale=1.0):
    """The game's name beside a ball, hanging from the top centre."""
    s = scale
    return obj(name, top(0, y, 520 * s, 120 * s), None, [
        ball("Ball", at(0, 0, 100 * s, 100 * s, (0, 0.5), (0, 0.5))),
        label("Title", fill(118 * s, 0, 0, 0), "ELEVENS", int(88 * s), WHITE, "MiddleLeft", outline=True),
        obj("Underline", at(118 * s, -10 * s, 390 * s, 5 * s, (0, 1), (0, 1)), [image(GREEN_LIGHT, "rounded")]),
    ])

# ------------------------------------------------------------------ start-up and home

def init_menu():
    return obj("InitMainMenu", fill(), [record("InitMainMenu", ID=MENU_IDS["InitMainMenu"])], [
        logo("Logo", 190),
        sub(obj("LoadMenu", fill(), None, [
            label("Message", at(0, -150, 600, 40, (0.5, 1), (0.5, 0.5)), "Loading the squads…", 26, MUTED)])),
        sub(obj("WaitForContinueInstruction", fill(), None, [
            card("Prompt", at(0, -140, 600, 80, (0.5, 1), (0.5, 0.5)), [0.02, 0.06, 0.14, 0.88], children=[
                label("Message", fill(), "PRESS ANY KEY OR TAP TO START", 28, GOLD)])])),
    ])

def home_menu():
    def tile(name, x, caption, glyph, style="ghost"):
        return ref(button(name, at(x, -56, 256, 76, (0.5, 1), (0.5, 1)), caption, style, 26, pad=(72, 12),
                          children=[icon_chip(glyph, 14)]))
    return obj("HomeMainMenu", fill(), [record("HomeMainMenu", ID=MENU_IDS["HomeMainMenu"])], [
        logo("Logo", 56),
        label("Strapline", top(0, 186, 760, 36), "Eleven against eleven. Pick your side and kick off.", 24, MUTED),
        ref(starts_focus(button("BtnKickOff", top(0, 276, 480, 112), "KICK OFF", "primary", 48, pad=(96, 24),
                                children=[ball("Ball", at(30, 0, 64, 64, (0, 0.5), (0, 0.5)))]))),
        ref(button("BtnKickOff2", top(0, 408, 480, 68), "FRIENDLY MATCH", "secondary", 28, pad=(24, 24))),
        tile("BtnSettings", -280, "SETTINGS", "⚙"),
        tile("BtnTrophy", 0, "TROPHIES", "★"),
        tile("BtnExit", 280, "EXIT", "✕"),
    ])

def settings_menu():
    p = f"{CANVAS}/SettingsMainMenu/Card"
    hl, df = f"{p}/HalfLength", f"{p}/Difficulty"
    panel = card("Card", top(0, 100, 940, 584), children=[
        section("MatchHeading", 24, "MATCH"),
        choice_row("HalfLength", 64, "Half length", hl,
                   [("BtnHalfLengthThreeMins", "3 MIN"), ("BtnHalfLengthFourMins", "4 MIN"),
                    ("BtnHalfLengthFiveMins", "5 MIN")]),
        choice_row("Difficulty", 140, "Difficulty", df,
                   [("BtnDifficultyEasy", "EASY"), ("BtnDifficultyNormal", "NORMAL"),
                    ("BtnDifficultyHard", "HARD")]),
        setting_row("Radar", 216, "Radar", [ref(switch("ToggleRadar", at(280, 6, 120, 52)))]),
        obj("Divider", at(48, 302, 844, 2), [image(rgba(WHITE, 0.14))]),
        section("SoundHeading", 318, "SOUND"),
        setting_row("Sound", 358, "Sound", [ref(switch("ToggleSounds", at(280, 6, 120, 52)))]),
        setting_row("Music", 434, "Music volume", [ref(slider("SliderMusicVolume", at(280, 8, 540, 48), 0.8))]),
        setting_row("Effects", 504, "Effects volume", [ref(slider("SliderSoundVolume", at(280, 8, 540, 48), 0.8))]),
    ])
    return obj("SettingsMainMenu", fill(), [record("SettingsMainMenu", ID=MENU_IDS["SettingsMainMenu"])], [panel])

def trophy_cup(name, rect):
    dark = [0.80, 0.58, 0.12]
    return obj(name, rect, None, [
        obj("Glow", frac(-0.05, -0.02, 1.05, 1.0), [image([1.0, 0.85, 0.4, 0.07], "circle")]),
        obj("HandleLeft", frac(0.02, 0.06, 0.34, 0.40), [image(GOLD, "ring")]),
        obj("HandleRight", frac(0.66, 0.06, 0.98, 0.40), [image(GOLD, "ring")]),
        obj("Bowl", frac(0.20, 0.0, 0.80, 0.26), [image(GOLD, "rounded")]),
        obj("BowlBase", frac(0.20, 0.02, 0.80, 0.58), [image(GOLD, "circle")]),
        obj("Stem", frac(0.44, 0.50, 0.56, 0.76), [image(dark)]),
        obj("Foot", frac(0.32, 0.72, 0.68, 0.80), [image(dark, "rounded")]),
        obj("Plinth", frac(0.24, 0.80, 0.76, 0.98), [image([0.32, 0.20, 0.10], "panel")]),
        label("Star", frac(0.30, 0.06, 0.70, 0.40), "★", 44, [1, 0.97, 0.82], fit=True)])

def record_tile(name, rect, caption, value_name, fs=40, color=WHITE):
    """One figure of the player's record: the value the state writes, its caption below."""
    return obj(name, rect, [image(ROW, "panel")], [
        ref(label(value_name, frac(0.0, 0.06, 1.0, 0.66), "0", fs, color, fit=True)),
        label("Caption", frac(0.0, 0.62, 1.0, 0.94), caption, 18, MUTED, fit=True)])

TROPHY_FIGURES = [("Played", "PLAYED", "TxtPlayed", WHITE), ("Won", "WON", "TxtWon", GREEN_LIGHT),
                  ("Drawn", "DRAWN", "TxtDrawn", WHITE), ("Lost", "LOST", "TxtLost", [1.0, 0.55, 0.55])]

def trophy_menu():
    figures = [record_tile(n, top(-216 + 144 * i, 212, 132, 96), caption, value, color=c)
               for i, (n, caption, value, c) in enumerate(TROPHY_FIGURES)]
    return obj("TrophyPanelMenu", fill(), [record("TrophyPanelMenu", ID=MENU_IDS["TrophyPanelMenu"])], [
        obj("Dim", fill(), [image([0, 0, 0, 0.50], click=True)]),
        card("Card", at(0, 0, 660, 580, (0.5, 0.5)), children=[
            label("Heading", top(0, 24, 600, 48), "TROPHY CABINET", 36, GOLD, outline=True),
            trophy_cup("Cup", top(0, 82, 104, 116)),
            *figures,
            record_tile("GoalsFor", top(-198, 320, 168, 96), "GOALS FOR", "TxtGoalsFor"),
            record_tile("GoalsAgainst", top(-18, 320, 168, 96), "GOALS AGAINST", "TxtGoalsAgainst"),
            record_tile("BestWin", top(180, 320, 204, 96), "BEST WIN", "TxtBestWin", 34, GOLD),
            ref(label("TxtInfo", top(0, 426, 600, 44), "", 20, MUTED, wrap=True)),
            ref(button("BtnCancelTrophy", at(0, -24, 260, 68, (0.5, 1), (0.5, 1)), "CLOSE", "secondary", 28))]),
    ])

def exit_menu():
    return obj("ExitMainMenu", fill(), [record("ExitMainMenu", ID=MENU_IDS["ExitMainMenu"])], [
        obj("Dim", fill(), [image([0, 0, 0, 0.55], click=True)]),
        card("Card", at(0, 0, 620, 340, (0.5, 0.5)), children=[
            label("Heading", top(0, 40, 560, 52), "LEAVE THE STADIUM?", 36, WHITE, outline=True),
            label("Info", top(0, 108, 540, 64), "Your settings are saved and kept for next time.", 24, MUTED),
            ref(button("BtnCancelQuit", at(-146, -40, 256, 76, (0.5, 1), (0.5, 1)), "STAY", "primary", 30)),
            ref(starts_focus(button("BtnConfirmQuit", at(146, -40, 256, 76, (0.5, 1), (0.5, 1)), "QUIT", "danger",
                                    30)))]),
    ])

# ------------------------------------------------------------------ the title bar

def step_mark(name, glyph, color):
    """The continue button's mark: the next step, or the match itself (the shell shows one)."""
    return obj(name, at(-10, 0, 40, 40, (1, 0.5), (1, 0.5)), [image(color, "circle")], [
        label("Glyph", fill(0, -2, 0, 0), glyph, 22, WHITE)], active=False)

def utility_menu():
    return obj("UtilityMainMenu", fill(), [record("UtilityMainMenu", ID=MENU_IDS["UtilityMainMenu"])], [
        obj("TitleBar", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                         "anchoredPosition": [0, 0], "sizeDelta": [0, 76]}, [image([0.02, 0.05, 0.12, 0.92])], [
            obj("AccentLine", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, 0], "sizeDelta": [0, 3]}, [image(GREEN)]),
            ref(label("_txtHeading", top(0, 10, 640, 56), "", 34, WHITE, outline=True, fit=True)),
            ref(button("_btnBack", at(16, 10, 190, 56), "‹  BACK", "ghost", 24)),
            ref(starts_focus(button("_btnContinue", at(-16, 10, 250, 56, (1, 0)), "CONTINUE", "primary", 24,
                                    pad=(12, 56), children=[step_mark("NextImage", "»", NAVY),
                                                            step_mark("PlayImage", "▶", [0.05, 0.36, 0.17])]))),
        ]),
    ])

# ------------------------------------------------------------------ match preparation

PANEL_W, PANEL_H, PANEL_Y = 392, 604, 92
KIT_PANEL_H = 496
# The team panels stand this far from the centre line: the preview characters use the gap.
PANEL_GAP = 236

def select_panel(name, side, heading, with_details):
    """One slot's panel of the team or kit screen (side -1 left of the centre, +1 right)."""
    x = side * PANEL_GAP
    rect = at(x, PANEL_Y, PANEL_W, PANEL_H if with_details else KIT_PANEL_H, (0.5, 0), (1 if side < 0 else 0, 0))
    kids = [label("Heading", top(0, 18, 340, 32), heading, 22, GOLD)]
    if with_details:
        arrows_y = 132
        kids += [
            obj("BadgeSpot", top(0, 62, 212, 212), [image(rgba(WHITE, 0.06), "circle")]),
            ref(picture("ImgTeamIcon", top(0, 72, 192, 192))),
            ref(label("TxtTeamName", top(0, 282, 352, 52), "", 34, WHITE, outline=True, fit=True)),
            obj("Rule", top(0, 344, 320, 2), [image(rgba(WHITE, 0.15))])]
        for i, (caption, field) in enumerate((("Formation", "TxtTeamFormation"), ("Attack", "TxtTeamAttack"),
                                              ("Defence", "TxtTeamDefence"))):
            y = 362 + i * 56
            kids += [obj(f"{field}Row", at(28, y, PANEL_W - 56, 48), [image(rgba(WHITE, 0.05), "panel")]),
                     label(f"{field}Caption", at(44, y, 150, 48), caption, 22, MUTED, "MiddleLeft"),
                     ref(label(field, at(-44, y, 190, 48, (1, 0)), "", 24, WHITE, "MiddleRight", fit=True))]
        kids.append(label("Hint", at(0, -18, 352, 30, (0.5, 1), (0.5, 1)), "Use the arrows to change team", 20, MUTED))
    else:
        arrows_y = 154
        kids += [
            obj("KitSpot", top(0, 64, 248, 248), [image(rgba(WHITE, 0.06), "circle")]),
            ref(picture("ImgTeamIcon", top(0, 88, 200, 200))),
            ref(label("TxtTeamName", top(0, 334, 352, 52), "", 34, WHITE, outline=True, fit=True)),
            obj("Rule", top(0, 396, 320, 2), [image(rgba(WHITE, 0.15))]),
            label("Hint", top(0, 412, 330, 64), "Pick colours that stand out from the other side's.", 20, MUTED)]
    kids += [ref(arrow("BtnSelectPrevTeam", at(14, arrows_y, 72, 72), "◀")),
             ref(arrow("BtnSelectNextTeam", at(-14, arrows_y, 72, 72, (1, 0)), "▶"))]
    return part(card(name, rect, children=kids))

def select_teams(name, with_details):
    what = "TEAM" if with_details else "KIT"
    return sub(obj(name, fill(), None, [
        select_panel("UserControlledTeamInfo", -1, "YOUR " + what, with_details),
        select_panel("CpuControlledTeamInfo", 1, "OPPONENT'S " + what, with_details),
        label("Versus", top(0, 600, 160, 80), "VS", 60, GOLD, outline=True),
    ]))

def player_item_001(name):
    """A line of the pre-match team sheet: role chip and name."""
    return ref(obj(name, size(392, 40), [record("PlayerItem001")], [
        obj("Strip", fill(0, 1, 0, 1), [image(ROW, "panel")]),
        obj("RoleChip", at(6, 0, 64, 30, (0, 0.5), (0, 0.5)), [image(NAVY_LIGHT, "panel")]),
        ref(label("Role", at(6, 0, 64, 30, (0, 0.5), (0, 0.5)), "", 20, GOLD, fit=True)),
        ref(label("Name", fill(84, 0, 10, 0), "", 22, WHITE, "MiddleLeft", fit=True))], active=False))

def team_sheet(name, side, heading):
    rect = at(side * 204, 88, 424, 620, (0.5, 0), (1 if side < 0 else 0, 0))
    panel = card(name, rect, children=[
        obj("BadgeSpot", at(14, 12, 80, 80), [image(rgba(WHITE, 0.06), "circle")]),
        ref(picture("_icon", at(18, 16, 72, 72))),
        label("Heading", at(106, 14, 300, 26), heading, 20, GOLD, "MiddleLeft"),
        ref(label("_teamName", at(106, 40, 304, 44), "", 30, WHITE, "MiddleLeft", outline=True, fit=True)),
        label("ListCaption", at(16, 98, 300, 24), "STARTING XI", 20, MUTED, "MiddleLeft"),
        ref(obj("_playerItemsRoot", fill(16, 126, 16, 12), [{"type": "VerticalLayoutGroup", "spacing": 3}])),
        player_item_001("_playerItemPrefab")])
    return part(panel)

def pre_match_info():
    user = team_sheet("_userTeamInfo", -1, "YOUR TEAM")
    cpu = team_sheet("_cpuTeamInfo", 1, "OPPONENT")
    middle = card("MatchCard", top(0, 88, 376, 620), children=[
        ball("Ball", top(0, 22, 64, 64)),
        label("Versus", top(0, 90, 300, 70), "VS", 60, GOLD, outline=True),
        obj("HalfSpot", top(0, 176, 312, 100), [image(rgba(WHITE, 0.05), "panel")]),
        label("HalfCaption", top(0, 184, 300, 26), "HALF LENGTH", 20, MUTED),
        ref(label("_txtHalfLength", top(0, 212, 300, 56), "", 42, WHITE, outline=True)),
        obj("DifficultySpot", top(0, 288, 312, 100), [image(rgba(WHITE, 0.05), "panel")]),
        label("DifficultyCaption", top(0, 296, 300, 26), "DIFFICULTY", 20, MUTED),
        ref(label("_txtMatchDifficulty", top(0, 324, 300, 56), "", 42, WHITE, outline=True)),
        ref(button("BtnMatchSettings", at(0, -104, 316, 68, (0.5, 1), (0.5, 1)), "MATCH SETTINGS", "secondary", 24,
                   pad=(62, 12), children=[icon_chip("⚙", 12, 44)])),
        ref(button("BtnTeamManagement", at(0, -24, 316, 68, (0.5, 1), (0.5, 1)), "TEAM MANAGEMENT", "secondary", 24,
                   pad=(62, 12), children=[icon_chip("⇄", 12, 44)]))])
    return sub(obj("PreMatchMatchInfoSubMenu", fill(), None, [user, middle, cpu]))

def pre_match_settings(p):
    c = f"{p}/PreMatchMatchSettingsSubMenu/Card"
    return sub(obj("PreMatchMatchSettingsSubMenu", fill(), None, [
        card("Card", top(0, 110, 940, 440), children=[
            section("Heading", 24, "THIS MATCH ONLY"),
            part(choice_row("HalfLengthSettings", 64, "Half length", f"{c}/HalfLengthSettings",
                            [("BtnFirst", "3 MIN"), ("BtnSecond", "4 MIN"), ("BtnThird", "5 MIN")])),
            part(choice_row("DifficultySettings", 140, "Difficulty", f"{c}/DifficultySettings",
                            [("BtnFirst", "EASY"), ("BtnSecond", "NORMAL"), ("BtnThird", "HARD")])),
            setting_row("Radar", 216, "Radar", [ref(switch("ToggleIsRadarOn", at(280, 6, 120, 52)))]),
            obj("Divider", at(48, 302, 844, 2), [image(rgba(WHITE, 0.14))]),
            label("Note", at(48, 318, 844, 80),
                  "These choices count for the coming match. Your saved settings stay as they are.", 22, MUTED,
                  "MiddleLeft")])]))

# --- team management

ROW_H = 48
COL_W = 296

def player_item_002(name, pickable=True):
    """A squad row: shirt number, name, role and (where rows can be picked) a tick box; lit
    and ticked while picked."""
    return ref(obj(name, size(COL_W, ROW_H), [record("PlayerItem002")], [
        # The whole row is the button (a finger-sized target); the rows' rounded ends mark
        # where one ends and the next begins.
        ref(obj("Button", fill(), [image(ROW, "panel", click=True), {"type": "Button"}])),
        obj("Divider", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                        "anchoredPosition": [0, 0], "sizeDelta": [-24, 2]}, [image([0.02, 0.05, 0.12, 0.9])]),
        obj("Box", at(-8, 0, 28, 28, (1, 0.5), (1, 0.5)), [image(rgba(WHITE, 0.35 if pickable else 0), "ring")]),
        ref(obj("CheckMark", fill(), [image(rgba(GREEN, 0.60), "panel")], [
            obj("Tick", at(-8, 0, 28, 28, (1, 0.5), (1, 0.5)), [image(WHITE, "circle")], [
                label("Glyph", fill(0, -1, 0, 0), "✓", 20, GREEN)])], active=False)),
        obj("NumberChip", at(6, 0, 40, 36, (0, 0.5), (0, 0.5)), [image(rgba(WHITE, 0.92), "panel")]),
        ref(label("KitNumber", at(6, 0, 40, 36, (0, 0.5), (0, 0.5)), "", 20, INK, fit=True)),
        ref(label("Name", fill(54, 0, 110, 0), "", 22, WHITE, "MiddleLeft", fit=True)),
        obj("RoleChip", at(-42, 0, 60, 30, (1, 0.5), (1, 0.5)), [image(NAVY_LIGHT, "panel")]),
        ref(label("Role", at(-42, 0, 60, 30, (1, 0.5), (1, 0.5)), "", 20, GOLD, fit=True)),
        ref(label("Id", fill(), "", 18, [0, 0, 0, 0])),
    ], active=False))

def formation_item(name):
    """A choosable formation: its diagram and name, lit while chosen."""
    return ref(obj(name, size(328, 72), [record("FormationItem001")], [
        ref(obj("ItemToggle", fill(0, 3, 0, 3), [image(ROW, "panel", click=True), {"type": "Toggle"}], [
            obj("Checkmark", fill(), [image(rgba(GREEN, 0.70), "panel")], active=False)])),
        ref(picture("Icon", at(12, 0, 44, 62, (0, 0.5), (0, 0.5)))),
        ref(label("FormationName", fill(72, 0, 12, 0), "", 30, WHITE, "MiddleLeft", fit=True)),
        ref(label("_formationId", fill(), "", 18, [0, 0, 0, 0])),
    ], active=False))

def tactic_setting(name, y, caption, hint):
    return part(obj(name, top(0, y, 560, 200), None, [
        obj("Backing", fill(), [image(rgba(WHITE, 0.04), "panel")]),
        label("Caption", top(0, 14, 520, 32), caption, 24, GOLD),
        ref(arrow("BtnPrevButton", at(24, 58, 72, 72), "◀")),
        obj("Plate", top(0, 58, 340, 72), [image(NAVY, "panel")]),
        ref(label("TextCurrTactic", top(0, 58, 320, 72), "", 34, WHITE, fit=True)),
        ref(arrow("BtnNextButton", at(-24, 58, 72, 72, (1, 0)), "▶")),
        label("Hint", top(0, 142, 520, 44), hint, 20, MUTED)]))

WIDGET_W, WIDGET_H, WIDGET_Y = 616, 632, 82

def team_management_widget(name, side, p, heading, editable):
    """One team's three tabs: formation, squad, tactics. Only the user's team is edited; the
    other one's widget shows the same pages without the invitations to change them."""
    tabs = f"{p}/{name}/Tabs"
    def tab(tname, tx, caption):
        return ref(obj(tname, at(tx, 0, 116, 52), [image(NAVY, "panel", click=True),
                                                   {"type": "Toggle", "group": tabs}], [
            obj("Checkmark", fill(), [image(GREEN, "panel")], active=False),
            label("Label", fill(6, 0, 6, 0), caption, 20, WHITE, fit=True)]))
    page = fill(0, 74, 0, 0)
    formation_root = ref(obj("FormationRoot", page, None, [
        obj("Pitch", at(16, 6, 244, 340), None, [ref(picture("_currFormationIcon", fill()))]),
        ref(label("_currFormationNameText", at(16, 352, 244, 48), "", 34, WHITE, outline=True, fit=True)),
        label("ListCaption", at(272, 4, 328, 26), "CHOOSE A SHAPE" if editable else "SHAPES", 20, MUTED, "MiddleLeft"),
        ref(obj("_formationsRoot", at(272, 32, 328, 4 * 76), [{"type": "VerticalLayoutGroup", "spacing": 4}])),
        ref(obj("_formationItemsToggleGroup", at(0, 0, 0, 0), [CHOICE_GROUP])),
        formation_item("_formationItemPrefab")], active=False), holds="FormationManagementWidget")
    squad_root = ref(obj("SquadRoot", page, None, [
        label("StartersCaption", at(10, 0, COL_W, 24), "STARTING XI", 20, MUTED, "MiddleLeft"),
        label("SubsCaption", at(310, 0, COL_W, 24), "SUBSTITUTES", 20, MUTED, "MiddleLeft"),
        ref(obj("FirstElevenRoot", at(10, 26, COL_W, 11 * ROW_H), [{"type": "VerticalLayoutGroup"}])),
        ref(obj("SubstitutesRoot", at(310, 26, COL_W, 7 * ROW_H), [{"type": "VerticalLayoutGroup"}])),
        ref(button("SwapButton", at(310, 26 + 7 * ROW_H + 14, COL_W, 64), "⇄  SWAP", "gold", 28)),
        label("SwapHint", at(310, 26 + 7 * ROW_H + 86, COL_W, 56),
              "Pick two players, then swap them." if editable else "Their line-up for the match.", 20, MUTED),
        player_item_002("_playerItemPrefab", editable)], active=False), holds="SquadManagementWidget")
    tactics_root = ref(obj("TacticsRoot", page, None, [
        tactic_setting("_attackTacticSetting", 24, "ATTACK", "How fast the side moves the ball forward."),
        tactic_setting("_defenceTacticSetting", 248, "DEFENCE", "How high the back line holds."),
    ], active=False), holds="_tacticsManagementWidget")
    rect = at(side * 8, WIDGET_Y, WIDGET_W, WIDGET_H, (0.5, 0), (1 if side < 0 else 0, 0))
    return part(card(name, rect, children=[
        label("Heading", at(16, 8, 220, 24), heading, 20, GOLD, "MiddleLeft"),
        ref(label("_teamName", at(16, 30, 220, 40), "", 28, WHITE, "MiddleLeft", outline=True, fit=True)),
        obj("Tabs", at(-12, 10, 3 * 116 + 2 * 6, 52, (1, 0)), [CHOICE_GROUP], [
            tab("TglFormation", 0, "FORMATION"), tab("TglSquad", 122, "SQUAD"), tab("TglTactics", 244, "TACTICS")]),
        formation_root, squad_root, tactics_root]))

def pre_match_team_management(p):
    base = f"{p}/PreMatchTeamManagementSubMenu"
    return sub(obj("PreMatchTeamManagementSubMenu", fill(), None, [
        team_management_widget("UserTeamManagementWidget", -1, base, "YOUR TEAM", True),
        team_management_widget("CpuTeamManagementWidget", 1, base, "OPPONENT", False)]))

def prepare_for_match_menu():
    pre = f"{CANVAS}/PrepareForMatchMainMenu/PreMatchSubMenu"
    return obj("PrepareForMatchMainMenu", fill(), [
        record("PrepareForMatchMainMenu", ID=MENU_IDS["PrepareForMatchMainMenu"])], [
        select_teams("SelectTeamSubMenu", True), select_teams("SelectKitsSubMenu", False),
        sub(obj("PreMatchSubMenu", fill(), None,
                [pre_match_info(), pre_match_settings(pre), pre_match_team_management(pre)]))])

# ------------------------------------------------------------------ the match

def match_up(name, y):
    """The two sides of the coming match on one card: the home side (the player's) on the
    left, the visitors on the right, their badges and names around a VS."""
    def side(prefix, x, heading):
        return [obj(f"{prefix}Spot", top(x, 22, 172, 172), [image(rgba(WHITE, 0.06), "circle")]),
                ref(picture(f"Img{prefix}Icon", top(x, 32, 152, 152))),
                label(f"{prefix}Heading", top(x, 204, 330, 28), heading, 20, GOLD),
                ref(label(f"Txt{prefix}Name", top(x, 232, 330, 48), "", 32, WHITE, outline=True, fit=True))]
    return part(card(name, top(0, y, 900, 300), children=
                     side("Home", -240, "HOME") + side("Away", 240, "AWAY") +
                     [label("Versus", top(0, 96, 140, 80), "VS", 60, GOLD, outline=True)]))

def game_on_init_menu():
    bar = obj("Loading", at(0, -96, 680, 96, (0.5, 1), (0.5, 1)), None, [
        label("Caption", top(0, 0, 680, 36), "GETTING THE STADIUM READY", 24, MUTED),
        obj("Bar", top(0, 48, 680, 32), [image([0.02, 0.05, 0.12, 0.92], "rounded")], [
            ref(obj("ImgProgress", fill(4, 4, 4, 4), [image(GREEN_LIGHT, "rounded", imageType="Filled",
                                                            fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]))])])
    prompt = card("Prompt", at(0, -96, 640, 96, (0.5, 1), (0.5, 1)), [0.02, 0.06, 0.14, 0.90], children=[
        label("Message", fill(16, 0, 16, 0), "TAP OR PRESS ANY KEY TO KICK OFF", 30, GOLD, fit=True)])
    return sub(obj("InitMenu", fill(), None, [
        logo("Logo", 36, 0.7),
        sub(obj("LoadMenu", fill(), None, [match_up("MatchUp", 170), bar])),
        sub(obj("WaitForContinueInstructionMenu", fill(), None, [match_up("MatchUp", 170), prompt])),
    ]))

def dim(alpha=0.55):
    """Covers the match behind a menu and catches the presses that miss the menu."""
    return obj("Dim", fill(), [image([0.0, 0.02, 0.06, alpha], click=True)])

def pause_glyph():
    return [obj(f"Bar{i}", at(x, 0, 14, 44, (0.5, 0.5)), [image(WHITE)]) for i, x in enumerate((-13, 13))]

# The match's display rearranges itself on screens narrower than this (width over height):
# below it the radar at the bottom centre would run into the on-screen stick and buttons,
# and the score bar into the pause button.
PLAY_NARROW_ASPECT = 1.6
# What the narrow display needs across (the key help's 380 and its margins): a phone taller
# than 9:16 scales the display to fit that rather than by its height alone.
PLAY_NARROW_WIDTH = 404

def narrow(rect, placement):
    """The same box placed otherwise while its canvas is narrow (a phone held upright)."""
    rect = dict(rect)
    rect["narrow"] = {k: v for k, v in placement.items() if k != "type"}
    return rect

def across(y, h, left=12, right=12, bottom=False):
    """Stretched across the parent between margins, h high, y from the top (or bottom)."""
    a = 1 if bottom else 0
    return {"anchorMin": [0, a], "anchorMax": [1, a], "offsetMin": [left, y], "offsetMax": [-right, y + h]}

def match_play_menu():
    """Over play: the score bar at the top centre, the pause button at the top right, the
    radar at the top left (the bottom centre is where the camera keeps the player's
    footballer), and a line of key help (for keyboard players: it hides while the on-screen
    controls show). On a narrow screen the score bar spans the top beside the pause button,
    the radar hangs under it, and the key help sits above the stick and buttons, which keep
    to the bottom corners.
    A canvas of its own that the keys do not navigate: during play they steer."""
    bar = obj("ScoreBar", narrow(top(0, 10, 620, 96), across(10, 96, 12, 124)), [image(rgba(INK, 0.72), "rounded")], [
        ref(label("TxtScores", narrow(top(0, 4, 600, 50), across(4, 50)), "", 38, WHITE, outline=True, fit=True)),
        ref(label("TxtTime", narrow(at(0, -4, 300, 40, (0.5, 1), (0.5, 1)), across(-44, 40, bottom=True)), "00:00",
                  32, [1.0, 0.92, 0.45], outline=True, fit=True))])
    # 96 high: still a finger's 48 pixels on the smallest screen the canvas scales down to.
    pause = ref(obj("BtnPauseMatch", at(-16, 10, 96, 96, (1, 0)), [image(rgba(INK, 0.78), "rounded", click=True),
                                                                  {"type": "Button"}], pause_glyph()))
    radar = ref(obj("RadarRoot", narrow(at(12, 10, 240, 155), top(0, 118, 200, 130)), [
        image([0.12, 0.42, 0.16, 0.62]), {"type": "Radar"}], [
        obj("Halfway", {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                        "anchoredPosition": [0, 0], "sizeDelta": [2, 0]}, [image(rgba(WHITE, 0.55))]),
        obj("GoalLeft", at(0, 0, 4, 30, (0, 0.5)), [image(rgba(WHITE, 0.8))]),
        obj("GoalRight", at(0, 0, 4, 30, (1, 0.5)), [image(rgba(WHITE, 0.8))])]))
    # Backed, so that its lines read over the footballers as well as over the grass.
    help_ = obj("KeyHelp", narrow(at(12, -8, 372, 76, (0, 1), (0, 1)), at(12, -330, 380, 84, (0, 1), (0, 1))), [
        image(rgba(INK, 0.62), "panel"),
        text("Move: arrows / WASD / left stick\nJ pass  K long pass  L shoot  Shift sprint\nEsc / P pause   F11 fullscreen",
             18, rgba(WHITE, 0.85), "MiddleCenter", outline=True, wrap=False),
        {"type": "KeyboardHelp"}])
    return sub(obj("MatchPlayMenu", fill(), [{"type": "Canvas", "navigable": False,
                                              "narrowBelowAspect": PLAY_NARROW_ASPECT, "narrowWidth": PLAY_NARROW_WIDTH,
                                              "referenceResolution": [W, H], "matchWidthOrHeight": 1,
                                              "ownScale": True}],
                   [bar, pause, radar, help_]))

def info_banner():
    return sub(obj("InfoMenu", at(0, 0, 760, 96, (0.5, 0.30), (0.5, 0.5)), [image(rgba(INK, 0.72), "rounded")], [
        ref(label("TxtInfo", fill(8, 8, 8, 8), "", 54, WHITE, outline=True, fit=True))]))

def stats_area(name, rect):
    """Where the match's figures are drawn (built in code from the counts of the match)."""
    return ref(obj(name, rect, [image(rgba(WHITE, 0.04), "panel")]))

def button_row(y, buttons, width=256, gap=24, h=72):
    """Buttons side by side, centred, hanging at y from the card's bottom."""
    n = len(buttons)
    total = n * width + (n - 1) * gap
    out = []
    for i, (name, caption, style) in enumerate(buttons):
        x = -total / 2 + width / 2 + i * (width + gap)
        b = ref(button(name, at(x, y, width, h, (0.5, 1), (0.5, 1)), caption, style, 26))
        out.append(starts_focus(b) if style == "primary" else b)
    return out

def match_over_menu():
    return sub(obj("MatchOverMenu", fill(), None, [dim(0.50), card("Card", top(0, 24, 860, 672), children=[
        label("Heading", top(0, 16, 600, 36), "FULL TIME", 26, GOLD),
        ref(label("TextInfo", top(0, 52, 780, 64), "", 52, WHITE, outline=True, fit=True)),
        ref(label("TxtScores", top(0, 118, 780, 44), "", 30, MUTED, fit=True)),
        stats_area("StatisticsRoot", top(0, 172, 800, 380)),
    ] + button_row(-24, [("BtnRestart", "PLAY AGAIN", "primary"), ("BtnQuit", "MAIN MENU", "secondary")],
                   width=300))]))

def normal_time_over_menu():
    return sub(obj("NormalTimeOverMenu", fill(), None, [dim(0.50), card("Card", at(0, 0, 760, 440, (0.5, 0.5)), children=[
        ref(label("TxtHeader", top(0, 24, 680, 56), "FULL TIME", 44, WHITE, outline=True)),
        ref(label("TxtInfo", top(0, 88, 700, 52), "", 34, GOLD, fit=True)),
        label("Hint", top(0, 146, 680, 56), "Level at the end of normal time: play two halves of extra time?", 22, MUTED),
        ref(starts_focus(button("BtnContinueToNormalTime", top(0, 214, 420, 84), "PLAY EXTRA TIME", "primary", 32,
                                label_name="TxtContinueBtn"))),
    ] + button_row(-28, [("BtnRestart", "RESTART", "secondary"), ("BtnQuit", "MAIN MENU", "secondary")]))]))

def match_in_play_menu():
    return sub(obj("MatchInPlayMainMenu", fill(), None,
                   [match_play_menu(), info_banner(), normal_time_over_menu(), match_over_menu()]))

def in_match_team_management(name, p):
    """Team management during the match: the same screen as before it, over the darkened
    match (the title bar with its back button comes with it)."""
    # The sheets scroll on an upright screen; the dim behind them stays put.
    sheets = f"{p}/{name}/Sheets"
    return sub(obj(name, fill(), None, [dim(0.88), obj("Sheets", fill(), None, [
        team_management_widget("UserTeamManagementWidget", -1, sheets, "YOUR TEAM", True),
        team_management_widget("CpuTeamManagementWidget", 1, sheets, "OPPONENT", False)])]))

def stacked_buttons(y, buttons, width=400, h=72, gap=16):
    out = [ref(button(name, top(0, y + i * (h + gap), width, h), caption, style, 28))
           for i, (name, caption, style) in enumerate(buttons)]
    return [starts_focus(b) if style == "primary" else b for b, (_, _, style) in zip(out, buttons)]

def match_paused_menu(p):
    base = f"{p}/MatchPausedMenu"
    info_root = sub(obj("MatchPausedInfoMenu", fill(), None, [dim(0.55), card("Card", at(0, 0, 560, 540, (0.5, 0.5)), children=[
        label("Heading", top(0, 22, 480, 56), "PAUSED", 44, WHITE, outline=True),
        ref(label("TxtInfo", top(0, 86, 500, 48), "", 32, GOLD, fit=True)),
        obj("Rule", top(0, 146, 460, 2), [image(rgba(WHITE, 0.15))]),
    ] + stacked_buttons(170, [("BtnResume", "RESUME", "primary"), ("BtnTeamManagement", "TEAM MANAGEMENT", "secondary"),
                              ("BtnRestart", "RESTART", "secondary"), ("BtnQuit", "QUIT MATCH", "danger")]))]))
    return sub(obj("MatchPausedMenu", fill(), None,
                   [info_root, in_match_team_management("TeamManagementMenu", base)]))

def half_time_menu(p):
    base = f"{p}/HalfTimeMainMenu"
    info_root = sub(obj("HalfTimeInfoMenu", fill(), None, [dim(0.50), card("Card", top(0, 24, 900, 672), children=[
        label("Heading", top(0, 16, 600, 52), "HALF TIME", 42, WHITE, outline=True),
        ref(label("TxtInfo", top(0, 70, 820, 48), "", 32, GOLD, fit=True)),
        stats_area("StatisticsRoot", top(0, 130, 800, 420)),
    ] + button_row(-24, [("BtnContinueToSecondHalf", "SECOND HALF", "primary"),
                         ("BtnTeamManagement", "TEAM MANAGEMENT", "secondary"), ("BtnRestart", "RESTART", "secondary")]))]))
    return sub(obj("HalfTimeMainMenu", fill(), None,
                   [info_root, in_match_team_management("HalfTimeTeamManagementMenu", base)]))

def game_on_menu():
    p = f"{CANVAS}/GameOnMainMenu"
    return obj("GameOnMainMenu", fill(), [record("GameOnMainMenu", ID=MENU_IDS["GameOnMainMenu"])],
               [game_on_init_menu(), match_in_play_menu(), match_paused_menu(p), half_time_menu(p)])

# ------------------------------------------------------------------ shell overlays

# The hair cuts of the preview characters' model; a team shows the one it names.
HAIR = ["Hair_Short", "Hair_Long", "Hair_Buzz", "Hair_Curly", "Hair_Bun", "Hair_Bald"]

def preview_character(name):
    """A footballer of the selection screens: its look (kit and skin), its idle animator and
    one child per hair cut, short hair showing until a team is chosen."""
    return obj(name, None, [
        {"type": "PreviewCharacterLook",
         "kit": {"Pattern": "plain", "Base": [0.85, 0.87, 0.92], "Second": [0.3, 0.35, 0.45],
                 "Shorts": [0.2, 0.22, 0.3], "Socks": [0.85, 0.87, 0.92]},
         "skin": [0.88, 0.67, 0.49]},
        {"type": "Animator", "controller": "Footballer"}],
        [obj(h, active=(h == "Hair_Short")) for h in HAIR])

def characters_menu():
    """Where the two preview characters stand: in the gap between the team (or kit) panels,
    the user's side (the AI-side character) beside the user's panel on the left, the
    computer's side (the player-side character) on the right. The renderer draws each into
    its sprite; the images here show them."""
    p = f"{SHELL}/CharactersMenu"
    def stand(name, x, sprite):
        return obj(name, top(x, 140, 300, 450), [image(WHITE, sprite)])
    system = {"type": "MyCharacterSystem",
              "playerKitmesh": f"{p}/PlayerCharacter", "PlayerSkinmesh": f"{p}/PlayerCharacter",
              "AIKitmesh": f"{p}/AICharacter", "AISkinmesh": f"{p}/AICharacter",
              "PlayerHairmesh": [f"{p}/PlayerCharacter/{h}" for h in HAIR],
              "AIHairmesh": [f"{p}/AICharacter/{h}" for h in HAIR]}
    return obj("CharactersMenu", fill(), [system], [
        stand("AIPreview", -112, "PreviewCharacterAI"),
        stand("PlayerPreview", 112, "PreviewCharacterPlayer"),
        preview_character("PlayerCharacter"),
        preview_character("AICharacter")], active=False)

def loading_ad():
    """Covers the screen while an advert is being fetched (online only)."""
    return obj("LoadingAd", fill(), None, [
        obj("Dim", fill(), [image([0, 0, 0, 0.70], click=True)]),
        card("Card", at(0, 0, 520, 200, (0.5, 0.5)), children=[
            label("Caption", top(0, 40, 460, 40), "ADVERTISEMENT", 28, GOLD),
            label("Info", top(0, 100, 460, 60), "The match continues in a moment…", 24, MUTED)])], active=False)

def shell_overlays():
    """The shell's overlays of the menu screens, drawn above the menus: the character
    preview and the advert cover. (The next-step and play marks sit on the continue button
    of the title bar, so that they show only with it.)"""
    comps = [{"type": "Canvas", "referenceResolution": [W, H], "matchWidthOrHeight": 1, "sortingOrder": 1},
             {"type": "PersistentGameObject"}]
    u = f"{CANVAS}/UtilityMainMenu/TitleBar/_btnContinue"
    comps.append({"type": "UIHandler", "ExitPanel": f"{CANVAS}/ExitMainMenu",
                  "NextImage": f"{u}/NextImage", "PlayImage": f"{u}/PlayImage",
                  "TrophyPanel": f"{CANVAS}/TrophyPanelMenu", "CharactersMenu": f"{SHELL}/CharactersMenu",
                  "LoadingAd": [f"{SHELL}/LoadingAd"]})
    return obj(SHELL, None, comps, [characters_menu(), loading_ad()])

# ------------------------------------------------------------------ upright screens

# Below this width over height (a phone held upright, a tablet, a square window) the menus'
# canvases are narrow and every screen takes its upright layout: the same objects placed
# otherwise, in one column of UP_W reference pixels around the centre line. The canvas
# still scales with the window's height, so the column is 720 high on every such screen and
# at least 405 wide (9:16); on a short screen (below) it is as high as the screen. What is
# taller than the screen scrolls: each screen's content sits in a scroll view (below the
# title bar where there is one). The upright placements are kept here, by the objects'
# paths, apart from the landscape layouts above, so that a landscape edit and an upright
# one never touch the same line.
MENU_NARROW_ASPECT = 1.7
# Nor are the menus drawn smaller than their reference pixels: a finger's 48 stay 48 on a
# phone held sideways (800x360), which takes the upright column too, scrolling.
MENU_MIN_SCALE = 1.0
UP_W = 400
# The column and a finger's margin on each side: a phone taller than 9:16 scales the canvas
# down to fit this across rather than losing the column's sides.
UP_NARROW_WIDTH = UP_W + 16
UP_BAR = 128  # the title bar, its heading above its two buttons
UP_SHEET_H = H - UP_BAR - 8  # a team-management sheet: one screen below the title bar

def _up_rect(placement):
    return {k: v for k, v in placement.items() if k != "type"}

def _rows_of_choices(row, y):
    """A caption over three choices, as the upright settings rows are."""
    out = {row: at(16, y, UP_W - 32, 100), f"{row}/Caption": at(0, 0, UP_W - 32, 36)}
    for i, n in enumerate(("BtnFirst", "BtnSecond", "BtnThird")):
        out[f"{row}/{n}"] = at(i * 124, 40, 120, 56)
    return out

def _switch_row(row, control, y):
    return {row: at(16, y, UP_W - 32, 64), f"{row}/Caption": at(0, 0, 240, 64), f"{row}/{control}": at(248, 6, 120, 52)}

def _slider_row(row, control, y):
    return {row: at(16, y, UP_W - 32, 96), f"{row}/Caption": at(0, 0, UP_W - 32, 36),
            f"{row}/{control}": at(0, 40, UP_W - 32, 48)}

def _below_bar():
    return fill(0, UP_BAR, 0, 0)

def _bottom(y, w, h):
    return at(0, y, w, h, (0.5, 1), (0.5, 1))

def _team_management_widget(w, y):
    """One team's sheet of three tabs, upright: the tabs under the name, each list scrolling
    in a box of its own, and the whole sheet within one screen below the title bar (so that
    the swap button shows beside the picked rows)."""
    fr, sq, tc = f"{w}/FormationRoot", f"{w}/SquadRoot", f"{w}/TacticsRoot"
    page = fill(0, 124, 0, 0)
    out = {w: top(0, y, UP_W, UP_SHEET_H), f"{w}/Heading": at(16, 6, 368, 24), f"{w}/_teamName": at(16, 28, 368, 40),
           f"{w}/Tabs": at(-14, 70, 360, 52, (1, 0)), fr: page, sq: page, tc: page,
           f"{fr}/Pitch": at(130, 4, 140, 196), f"{fr}/_currFormationNameText": at(16, 202, 368, 44),
           f"{fr}/ListCaption": at(16, 248, 368, 26), f"{fr}/_formationsRoot": at(16, 276, 368, 180),
           f"{sq}/StartersCaption": at(10, 0, 380, 24), f"{sq}/FirstElevenRoot": at(10, 26, 380, 4 * ROW_H),
           f"{sq}/SubsCaption": at(10, 224, 380, 24), f"{sq}/SubstitutesRoot": at(10, 250, 380, 2 * ROW_H),
           f"{sq}/SwapHint": at(10, 348, 380, 32), f"{sq}/SwapButton": at(10, 384, 380, 64)}
    for name, ty in (("_attackTacticSetting", 8), ("_defenceTacticSetting", 220)):
        t = f"{tc}/{name}"
        out.update({t: top(0, ty, 380, 200), f"{t}/Caption": top(0, 14, 340, 32),
                    f"{t}/BtnPrevButton": at(12, 58, 72, 72), f"{t}/Plate": top(0, 58, 200, 72),
                    f"{t}/TextCurrTactic": top(0, 58, 190, 72), f"{t}/BtnNextButton": at(-12, 58, 72, 72, (1, 0)),
                    f"{t}/Hint": top(0, 142, 340, 52)})
    return out

def _team_management(sheets):
    out = {}
    out.update(_team_management_widget(f"{sheets}/UserTeamManagementWidget", 4))
    out.update(_team_management_widget(f"{sheets}/CpuTeamManagementWidget", UP_SHEET_H + 16))
    return out

def _match_up(card, y):
    out = {card: top(0, y, UP_W, 300), f"{card}/Versus": None}
    for prefix, x in (("Home", -100), ("Away", 100)):
        out.update({f"{card}/{prefix}Spot": top(x, 30, 150, 150), f"{card}/Img{prefix}Icon": top(x, 40, 130, 130),
                    f"{card}/{prefix}Heading": top(x, 200, 190, 28), f"{card}/Txt{prefix}Name": top(x, 230, 190, 48)})
    return out

def upright_placements():
    """Path -> upright placement (None: left out of the upright layout)."""
    c, s = CANVAS, SHELL
    init, home = f"{c}/InitMainMenu", f"{c}/HomeMainMenu"
    bar = f"{c}/UtilityMainMenu/TitleBar"
    out = {
        bar: {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
              "anchoredPosition": [0, 0], "sizeDelta": [0, UP_BAR]},
        f"{bar}/_txtHeading": top(0, 8, UP_W - 8, 52), f"{bar}/_btnBack": at(8, 66, 150, 56),
        f"{bar}/_btnContinue": at(-8, 66, 230, 56, (1, 0)),
        # start-up and home
        f"{init}/Logo": None, f"{init}/LoadMenu/Message": top(0, 170, UP_W, 40),
        f"{init}/WaitForContinueInstruction/Prompt": top(0, 150, UP_W, 100),
        f"{init}/WaitForContinueInstruction/Prompt/Message": fill(12, 0, 12, 0),
        f"{home}/Logo": None, f"{home}/Strapline": top(0, 124, UP_W, 64),
        f"{home}/BtnKickOff": top(0, 204, UP_W, 104), f"{home}/BtnKickOff2": top(0, 322, UP_W, 68),
        f"{home}/BtnSettings": top(0, 410, UP_W, 68), f"{home}/BtnTrophy": top(0, 492, UP_W, 68),
        f"{home}/BtnExit": top(0, 574, UP_W, 68),
        # panels over the home screen
        f"{c}/TrophyPanelMenu/Card": at(0, 0, UP_W, 700, (0.5, 0.5)),
        f"{c}/TrophyPanelMenu/Card/Heading": top(0, 20, 372, 44),
        # the record's tiles two by two under the cup, then the goals and the best win
        **{f"{c}/TrophyPanelMenu/Card/{n}": top(-94 + 188 * (i % 2), 196 + 86 * (i // 2), 176, 76)
           for i, (n, _, _, _) in enumerate(TROPHY_FIGURES)},
        f"{c}/TrophyPanelMenu/Card/GoalsFor": top(-94, 368, 176, 76),
        f"{c}/TrophyPanelMenu/Card/GoalsAgainst": top(94, 368, 176, 76),
        f"{c}/TrophyPanelMenu/Card/BestWin": top(0, 454, 364, 76),
        f"{c}/TrophyPanelMenu/Card/TxtInfo": top(0, 536, 364, 60),
        f"{c}/ExitMainMenu/Card": at(0, 0, UP_W, 420, (0.5, 0.5)),
        f"{c}/ExitMainMenu/Card/Heading": top(0, 28, 360, 96),
        f"{c}/ExitMainMenu/Card/Info": top(0, 136, 360, 80),
        f"{c}/ExitMainMenu/Card/BtnCancelQuit": _bottom(-32, 172, 76) | {"anchoredPosition": [-94, -32]},
        f"{c}/ExitMainMenu/Card/BtnConfirmQuit": _bottom(-32, 172, 76) | {"anchoredPosition": [94, -32]},
        # the shell's overlays: no room beside the panels for the preview footballers
        f"{s}/CharactersMenu/AIPreview": None, f"{s}/CharactersMenu/PlayerPreview": None,
        f"{s}/LoadingAd/Card": at(0, 0, UP_W, 240, (0.5, 0.5)),
        f"{s}/LoadingAd/Card/Caption": top(0, 36, 360, 40), f"{s}/LoadingAd/Card/Info": top(0, 96, 360, 100),
        # the start-up loading screen
        "StartCanvas/Logo": None, "StartCanvas/Loading": top(0, 150, UP_W, 124),
        "StartCanvas/Loading/Bar": top(0, 0, UP_W, 32), "StartCanvas/Loading/Hint": top(0, 90, UP_W, 30),
    }
    # settings
    st = f"{c}/SettingsMainMenu"
    card = f"{st}/Card"
    out.update({st: _below_bar(), card: top(0, 8, UP_W, 688), f"{card}/MatchHeading": at(16, 16, 368, 34),
                f"{card}/Divider": at(16, 348, 368, 2), f"{card}/SoundHeading": at(16, 362, 368, 34)})
    for row, y, names in ((f"{card}/HalfLength", 56, ("BtnHalfLengthThreeMins", "BtnHalfLengthFourMins",
                                                      "BtnHalfLengthFiveMins")),
                          (f"{card}/Difficulty", 164, ("BtnDifficultyEasy", "BtnDifficultyNormal",
                                                       "BtnDifficultyHard"))):
        generic = _rows_of_choices(row, y)
        for i, n in enumerate(names):
            generic[f"{row}/{n}"] = generic.pop(f"{row}/{('BtnFirst', 'BtnSecond', 'BtnThird')[i]}")
        out.update(generic)
    out.update(_switch_row(f"{card}/Radar", "ToggleRadar", 272))
    out.update(_switch_row(f"{card}/Sound", "ToggleSounds", 400))
    out.update(_slider_row(f"{card}/Music", "SliderMusicVolume", 472))
    out.update(_slider_row(f"{card}/Effects", "SliderSoundVolume", 576))
    # choosing teams and kits: the two panels one above the other
    pm = f"{c}/PrepareForMatchMainMenu"
    for sub, h in (("SelectTeamSubMenu", PANEL_H), ("SelectKitsSubMenu", KIT_PANEL_H)):
        out.update({f"{pm}/{sub}": _below_bar(), f"{pm}/{sub}/UserControlledTeamInfo": top(0, 8, UP_W, h),
                    f"{pm}/{sub}/Versus": top(0, h + 12, 160, 64),
                    f"{pm}/{sub}/CpuControlledTeamInfo": top(0, h + 80, UP_W, h)})
    # before the match: the match card first, then the two team sheets
    info = f"{pm}/PreMatchSubMenu/PreMatchMatchInfoSubMenu"
    mc = f"{info}/MatchCard"
    out.update({info: _below_bar(), mc: top(0, 8, UP_W, 400), f"{mc}/Ball": None, f"{mc}/Versus": None,
                f"{mc}/HalfSpot": top(0, 16, 312, 100), f"{mc}/HalfCaption": top(0, 24, 300, 26),
                f"{mc}/_txtHalfLength": top(0, 52, 300, 56), f"{mc}/DifficultySpot": top(0, 128, 312, 100),
                f"{mc}/DifficultyCaption": top(0, 136, 300, 26), f"{mc}/_txtMatchDifficulty": top(0, 164, 300, 56),
                f"{mc}/BtnMatchSettings": _bottom(-92, 316, 68), f"{mc}/BtnTeamManagement": _bottom(-16, 316, 68)})
    for name, y in (("_userTeamInfo", 420), ("_cpuTeamInfo", 1052)):
        out.update({f"{info}/{name}": top(0, y, UP_W, 620), f"{info}/{name}/Heading": at(106, 14, 280, 26),
                    f"{info}/{name}/_teamName": at(106, 40, 280, 44)})
    ms = f"{pm}/PreMatchSubMenu/PreMatchMatchSettingsSubMenu"
    card = f"{ms}/Card"
    out.update({ms: _below_bar(), card: top(0, 8, UP_W, 488), f"{card}/Heading": at(16, 16, 368, 34),
                f"{card}/Divider": at(16, 348, 368, 2), f"{card}/Note": at(16, 362, 368, 110)})
    out.update(_rows_of_choices(f"{card}/HalfLengthSettings", 56))
    out.update(_rows_of_choices(f"{card}/DifficultySettings", 164))
    out.update(_switch_row(f"{card}/Radar", "ToggleIsRadarOn", 272))
    tm = f"{pm}/PreMatchSubMenu/PreMatchTeamManagementSubMenu"
    out[tm] = _below_bar()
    out.update(_team_management(tm))
    # the match's screens
    go = f"{c}/GameOnMainMenu"
    for sub in ("LoadMenu", "WaitForContinueInstructionMenu"):
        out.update(_match_up(f"{go}/InitMenu/{sub}/MatchUp", 252))
    load = f"{go}/InitMenu/LoadMenu/Loading"
    prompt = f"{go}/InitMenu/WaitForContinueInstructionMenu/Prompt"
    # The progress and the request to tap above the match-up: on a short screen they show first.
    out.update({load: top(0, 130, UP_W, 110), f"{load}/Caption": top(0, 0, UP_W, 60), f"{load}/Bar": top(0, 70, UP_W, 32),
                prompt: top(0, 130, UP_W, 110), f"{prompt}/Message": fill(8, 0, 8, 0)})
    play = f"{go}/MatchInPlayMainMenu"
    out[f"{play}/InfoMenu"] = at(0, 0, UP_W, 96, (0.5, 0.30), (0.5, 0.5))
    over = f"{play}/MatchOverMenu/Card"
    out.update({over: top(0, 8, UP_W, 704), f"{over}/Heading": top(0, 16, 360, 36), f"{over}/TextInfo": top(0, 52, 360, 64),
                f"{over}/TxtScores": top(0, 118, 360, 44), f"{over}/StatisticsRoot": top(0, 170, 380, 350),
                f"{over}/BtnRestart": _bottom(-96, 360, 64), f"{over}/BtnQuit": _bottom(-24, 360, 64)})
    normal = f"{play}/NormalTimeOverMenu/Card"
    out.update({normal: at(0, 0, UP_W, 520, (0.5, 0.5)), f"{normal}/TxtHeader": top(0, 24, 360, 56),
                f"{normal}/TxtInfo": top(0, 88, 384, 52), f"{normal}/Hint": top(0, 146, 360, 84),
                f"{normal}/BtnContinueToNormalTime": top(0, 240, 360, 76),
                f"{normal}/BtnRestart": _bottom(-100, 360, 64), f"{normal}/BtnQuit": _bottom(-24, 360, 64)})
    paused = f"{go}/MatchPausedMenu"
    pc = f"{paused}/MatchPausedInfoMenu/Card"
    out.update({pc: at(0, 0, UP_W, 540, (0.5, 0.5)), f"{pc}/Heading": top(0, 22, 360, 56),
                f"{pc}/TxtInfo": top(0, 86, 360, 48), f"{pc}/Rule": top(0, 146, 340, 2)})
    for i, n in enumerate(("BtnResume", "BtnTeamManagement", "BtnRestart", "BtnQuit")):
        out[f"{pc}/{n}"] = top(0, 170 + i * 88, 340, 72)
    half = f"{go}/HalfTimeMainMenu"
    hc = f"{half}/HalfTimeInfoMenu/Card"
    out.update({hc: top(0, 8, UP_W, 704), f"{hc}/Heading": top(0, 16, 360, 52), f"{hc}/TxtInfo": top(0, 70, 360, 48),
                f"{hc}/StatisticsRoot": top(0, 126, 380, 340),
                f"{hc}/BtnContinueToSecondHalf": _bottom(-168, 360, 64), f"{hc}/BtnTeamManagement": _bottom(-96, 360, 64),
                f"{hc}/BtnRestart": _bottom(-24, 360, 64)})
    for sheets in (f"{paused}/TeamManagementMenu/Sheets", f"{half}/HalfTimeTeamManagementMenu/Sheets"):
        out[sheets] = _below_bar()
        out.update(_team_management(sheets))
    return out

def upright_extras():
    """Parent path -> objects shown only in the upright layout (a smaller title)."""
    return {"StartCanvas": [logo("LogoUpright", 40, 0.6)],
            f"{CANVAS}/InitMainMenu": [logo("LogoUpright", 40, 0.6)],
            f"{CANVAS}/HomeMainMenu": [logo("LogoUpright", 30, 0.6)]}

# Scroll views: each screen's content below the title bar, and the lists that can hold
# more rows than their boxes show.
def upright_scroll_views():
    c = CANVAS
    pm = f"{c}/PrepareForMatchMainMenu"
    pre = f"{pm}/PreMatchSubMenu"
    tms = [f"{pre}/PreMatchTeamManagementSubMenu", f"{c}/GameOnMainMenu/MatchPausedMenu/TeamManagementMenu/Sheets",
           f"{c}/GameOnMainMenu/HalfTimeMainMenu/HalfTimeTeamManagementMenu/Sheets"]
    go = f"{c}/GameOnMainMenu"
    out = [f"{c}/SettingsMainMenu", f"{pm}/SelectTeamSubMenu", f"{pm}/SelectKitsSubMenu",
           f"{pre}/PreMatchMatchInfoSubMenu", f"{pre}/PreMatchMatchSettingsSubMenu"] + tms
    # On a short screen the rest scroll too (their dims stay behind them).
    out += [f"{c}/HomeMainMenu", f"{c}/TrophyPanelMenu", f"{c}/ExitMainMenu", f"{go}/InitMenu/LoadMenu",
            f"{go}/InitMenu/WaitForContinueInstructionMenu", f"{go}/MatchInPlayMainMenu/MatchOverMenu",
            f"{go}/MatchInPlayMainMenu/NormalTimeOverMenu", f"{go}/MatchPausedMenu/MatchPausedInfoMenu",
            f"{go}/HalfTimeMainMenu/HalfTimeInfoMenu", f"{SHELL}/LoadingAd"]
    for t in tms:
        for w in ("UserTeamManagementWidget", "CpuTeamManagementWidget"):
            out += [f"{t}/{w}/FormationRoot/_formationsRoot", f"{t}/{w}/SquadRoot/FirstElevenRoot",
                    f"{t}/{w}/SquadRoot/SubstitutesRoot"]
    return out

def give_upright_layouts(objects):
    seen = set()
    for o in objects:
        seen |= upright(o)
    roots = {o["name"] for o in objects}
    named = set(upright_placements()) | set(upright_extras()) | set(upright_scroll_views())
    missing = {p for p in named if p.split("/")[0] in roots} - seen
    assert not missing, f"upright layout of objects that do not exist: {sorted(missing)}"

def upright(root):
    """Gives the tree its upright layout (see MENU_NARROW_ASPECT); checks that every path
    named above exists, so that a renamed object cannot silently lose its placement."""
    placements, extras, scrolls = upright_placements(), upright_extras(), set(upright_scroll_views())
    seen = set()
    def visit(o, path):
        for c in o.get("components", []):
            if c.get("type") == "Canvas" and o["name"] in (CANVAS, SHELL, "StartCanvas"):
                c["narrowBelowAspect"] = MENU_NARROW_ASPECT
                c["minScale"] = MENU_MIN_SCALE
                c["narrowWidth"] = UP_NARROW_WIDTH
        if path in extras:
            seen.add(path)
            for e in extras[path]:
                e["components"][0]["hiddenWhenWide"] = True
                o.setdefault("children", []).append(e)
        if path in placements:
            seen.add(path)
            rect = o["components"][0]
            assert rect["type"] == "RectTransform", path
            p = placements[path]
            rect["narrow"] = {"hidden": True} if p is None else _up_rect(p)
        if path in scrolls:
            seen.add(path)
            o.setdefault("components", []).append({"type": "ScrollRect"})
        for child in o.get("children", []):
            visit(child, f"{path}/{child['name']}")
    visit(root, root["name"])
    return seen

# ------------------------------------------------------------------ the scene

MENU_IDS = {
    "BackgroundMainMenu": 0, "InitMainMenu": 1, "HomeMainMenu": 2, "SettingsMainMenu": 3,
    "TrophyPanelMenu": 4, "ExitMainMenu": 5, "UtilityMainMenu": 6, "PrepareForMatchMainMenu": 7,
    "GameOnMainMenu": 8,
}
# In drawing order: the backdrop first; enabling a menu puts it in front of the others.
MENUS = [background_menu, init_menu, home_menu, settings_menu, trophy_menu, exit_menu,
         utility_menu, prepare_for_match_menu, game_on_menu]
# The graphics manager's property of each menu record.
GRAPHICS_PROPERTY = {"TrophyPanelMenu": "TrophyPanel"}

def graphics_manager():
    gm = {"type": "GraphicsManager"}
    for menu in MENU_IDS:
        gm[GRAPHICS_PROPERTY.get(menu, menu)] = f"{CANVAS}/{menu}"
    registry = {"type": "MenuManager", "listMenus": [
        {"key": key, "name": menu, "value": f"{CANVAS}/{menu}"} for menu, key in MENU_IDS.items()]}
    return obj("GraphicsManager", None, [gm, registry])

def sound_manager():
    return obj("SoundManager", None, [{"type": "SoundManager", "_musicVolume": 1, "_soundVolume": 1,
                                       "audioSourceComponents": "data/sounds.json"}])

def data_manager():
    return obj("DataManager", None, [{"type": "DataManager"}])

def formation_manager():
    return obj("FormationManager", None, [{"type": "FormationManager"}])

def ads_manager():
    return obj("AdsManager", None, [{"type": "AdsManager"}])

def game_manager():
    """The application controller and its machine; it starts the machine, which shows the
    first menus, so it comes after everything it uses."""
    return obj("GameManager", None, [
        {"type": "GameManager", "SettingsSaveFileName": "Settings",
         "DefaultSettings": "data/default-settings.json", "_matchDifficulties": "data/difficulty.json",
         "SelectedCpuTeamId": 1, "SelectedUserTeamId": 0, "SelectedCpuTeamKitId": 1, "SelectedUserTeamKitId": 0},
        {"type": "GameManagerFSM"}])

# The objects that live for the whole run, under one persistent root, in creation order.
MANAGERS = [graphics_manager, sound_manager, data_manager, formation_manager, ads_manager]

def menu_scene():
    objects = [
        obj("Managers", None, [{"type": "PersistentGameObject"}], [m() for m in MANAGERS]),
        obj(CANVAS, None, [{"type": "Canvas", "referenceResolution": [W, H], "matchWidthOrHeight": 1},
                           {"type": "PersistentGameObject"}], [m() for m in MENUS]),
        shell_overlays(),
    ]
    for o in objects:
        resolve_records(o, o["name"])
    give_upright_layouts(objects)
    objects.append(obj("Application", None, [{"type": "PersistentGameObject"}], [game_manager()]))
    return {"objects": objects}

def start_scene():
    """The loading screen: the title, a bar filling from the left and its percentage."""
    base = "StartCanvas/Loading"
    comps = [{"type": "Canvas", "referenceResolution": [W, H], "matchWidthOrHeight": 1},
             {"type": "Preloading", "filler": f"{base}/Bar/filler", "Counter": f"{base}/Counter"}]
    objects = [
        obj("StartCanvas", None, comps, [
            backdrop(),
            logo("Logo", 200),
            obj("Loading", at(0, -120, 680, 124, (0.5, 1), (0.5, 1)), None, [
                obj("Bar", top(0, 0, 680, 32), [image([0.02, 0.05, 0.12, 0.92], "rounded")], [
                    obj("filler", fill(4, 4, 4, 4), [image(GREEN_LIGHT, "rounded", imageType="Filled",
                                                           fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])]),
                label("Counter", top(0, 42, 200, 44), "0%", 34, WHITE, outline=True),
                label("Hint", top(0, 90, 680, 30), "Warming up…", 22, MUTED)]),
        ]),
    ]
    give_upright_layouts(objects)
    return {"objects": objects}

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "scenes")
    write(os.path.join(out, "MenuScene.json"), menu_scene())
    write(os.path.join(out, "StartScene.json"), start_scene())
