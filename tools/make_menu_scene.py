#!/usr/bin/env python3
"""Writes the scenes around the match: assets/scenes/MenuScene.json (every menu before the
match, the graphics manager and the menu registry) and assets/scenes/StartScene.json (the
start-up loading screen).

Usage: tools/make_menu_scene.py assets/scenes

The layouts are authored here as code, one function per menu, and the JSON is regenerated
from it; edit this file, not the JSON. Screens are laid out in reference pixels of a
1280 x 720 canvas (y down) that scales with the window. Every control's object is named
exactly as the menu record's property that refers to it (BtnSettings, _btnBack, ...), and
a panel by its property too, so that controls can be found by name
("UserControlledTeamInfo/BtnSelectNextTeam").

Adding to the scene: the persistent managers are listed in MANAGERS (one entry per
object), each menu is one function returning its object, registered in MENUS with its id.
"""
import json, os, sys

import menu_scene_application as application

W, H = 1280, 720
CANVAS = "MenuCanvas"
SHELL = "ShellCanvas"

# ------------------------------------------------------------------ palette

WHITE = [1, 1, 1]
INK = [0.05, 0.08, 0.16]
MUTED = [0.68, 0.76, 0.90]
GOLD = [0.98, 0.78, 0.25]
GREEN = [0.12, 0.68, 0.34]
GREEN_LIGHT = [0.30, 0.85, 0.50]
NAVY = [0.10, 0.18, 0.36]
NAVY_LIGHT = [0.17, 0.28, 0.52]
RED = [0.80, 0.22, 0.24]
PANEL = [0.04, 0.08, 0.18, 0.86]
PANEL_EDGE = [0.36, 0.55, 0.95, 0.35]
ROW = [0.10, 0.16, 0.30, 0.95]

def rgba(c, a=None):
    c = list(c)
    if a is not None:
        c = c[:3] + [a]
    return [round(x, 3) for x in c]

# ------------------------------------------------------------------ objects

def obj(name, rect=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    cs = []
    if rect is not None:
        cs.append(rect)
    cs += comps or []
    if cs:
        o["components"] = cs
    if children:
        o["children"] = children
    return o

def at(x, y, w, h, anchor=(0, 0), pivot=None):
    """A fixed-size box whose pivot (default: the anchor) sits at (x, y) from the anchor."""
    pivot = anchor if pivot is None else pivot
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": [x, y], "sizeDelta": [w, h]}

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
        c["minFontSize"] = max(8, fs // 2)
        c["wrap"] = False
    c.update(kw)
    return c

def label(name, rect, s, fs=24, color=WHITE, align="MiddleCenter", **kw):
    return obj(name, rect, [text(s, fs, color, align, **kw)])

def plate(name, rect, color=PANEL, edge=PANEL_EDGE, children=None, **kw):
    """A rounded panel with a thin lighter edge."""
    return obj(name, rect, [image(edge, "rounded")], [
        obj("Face", fill(2, 2, 2, 2), [image(color, "rounded")])] + (children or []), **kw)

BUTTON_STYLES = {
    "primary": (GREEN, WHITE),
    "secondary": (NAVY_LIGHT, WHITE),
    "danger": (RED, WHITE),
    "ghost": (rgba(WHITE, 0.10), WHITE),
    "gold": (GOLD, INK),
}

def button(name, rect, caption, style="secondary", fs=24, children=None, sprite="rounded", pad_left=8):
    bg, fg = BUTTON_STYLES[style]
    return obj(name, rect, [image(bg, sprite, click=True), {"type": "Button"}],
               (children or []) + [label("Label", fill(pad_left, 0, 8, 0), caption, fs, fg, fit=True)])

def arrow(name, rect, glyph):
    """A round step button (previous / next)."""
    return obj(name, rect, [image(NAVY_LIGHT, "circle", click=True), {"type": "Button"}], [
        obj("Rim", fill(), [image(rgba(WHITE, 0.35), "ring")]),
        label("Label", fill(0, -4, 0, 0), glyph, 34, WHITE)])

def seg_toggle(name, rect, caption, group, on=False):
    """One choice of a segmented row: lit in green while on."""
    return obj(name, rect, [image(NAVY, "rounded", click=True),
                            {"type": "Toggle", "isOn": on, "group": group}], [
        obj("Checkmark", fill(), [image(GREEN, "rounded")], active=on),
        label("Label", fill(6, 0, 6, 0), caption, 22, WHITE, fit=True)])

def switch(name, rect, on=False):
    """An on/off switch: a track with a knob that moves right when on."""
    h = rect["sizeDelta"][1]
    return obj(name, rect, [image(NAVY, "rounded", click=True), {"type": "Toggle", "isOn": on}], [
        obj("Knob", at(4, 0, h - 8, h - 8, (0, 0.5)), [image(MUTED, "circle")]),
        obj("Checkmark", fill(), [image(GREEN, "rounded")], [
            obj("Knob", at(-4, 0, h - 8, h - 8, (1, 0.5)), [image(WHITE, "circle")])], active=on)])

def slider(name, rect, value=0.8):
    return obj(name, rect, [image([0, 0, 0, 0], click=True),
                            {"type": "Slider", "value": value, "trackColor": rgba(NAVY),
                             "fillColor": rgba(GREEN_LIGHT), "handleColor": rgba(WHITE)}])

def field_row(caption, y, control_children, x=48, width=820):
    """A settings line: its caption at the left, controls at the right."""
    return obj(caption.replace(" ", ""), at(x, y, width, 64), None, [
        label("Caption", at(0, 0, 260, 64), caption, 24, MUTED, "MiddleLeft")] + control_children)

def badge_image(name, rect):
    """An image the states fill with a team badge or a kit (drawn from its look)."""
    return obj(name, rect, [image([1, 1, 1, 0])])

# ------------------------------------------------------------------ backdrop

def backdrop(name="Backdrop"):
    """A stadium at night: sky fading to the stands, floodlights, a striped pitch."""
    bands = []
    sky_top, sky_low = [0.02, 0.04, 0.10], [0.07, 0.16, 0.30]
    n = 12
    for i in range(n):
        t = i / (n - 1)
        c = [a + (b - a) * t for a, b in zip(sky_top, sky_low)]
        bands.append(obj(f"Sky{i}", frac(0, i * 0.42 / n, 1, (i + 1) * 0.42 / n + 0.002), [image(c)]))
    lights = []
    for i, x in enumerate((0.10, 0.90)):
        for k, (r, a) in enumerate(((0.30, 0.05), (0.18, 0.08), (0.08, 0.16), (0.025, 0.9))):
            lights.append(obj(f"Floodlight{i}_{k}", frac(x - r, 0.10 - r * 1.7, x + r, 0.10 + r * 1.7),
                              [image([0.85, 0.92, 1.0, a], "circle")]))
    stands = [obj("Stands", frac(0, 0.36, 1, 0.50), [image([0.03, 0.05, 0.10])]),
              obj("StandsTier", frac(0, 0.40, 1, 0.43), [image([0.09, 0.13, 0.22])]),
              obj("AdBoards", frac(0, 0.48, 1, 0.505), [image([0.10, 0.30, 0.62])])]
    for k in range(16):
        stands.append(obj(f"Crowd{k}", frac(k / 16 + 0.01, 0.445, k / 16 + 0.05, 0.47),
                          [image([0.3 + 0.4 * (k % 3 == 0), 0.3, 0.4 + 0.3 * (k % 2), 0.35], "circle")]))
    grass = []
    m = 8
    for i in range(m):
        y0 = 0.505 + i * 0.495 / m
        shade = [0.10, 0.42, 0.16] if i % 2 == 0 else [0.13, 0.50, 0.20]
        grass.append(obj(f"Stripe{i}", frac(0, y0, 1, y0 + 0.495 / m + 0.002), [image(shade)]))
    lines = [obj("TouchLine", frac(0, 0.53, 1, 0.535), [image(rgba(WHITE, 0.7))]),
             obj("HalfwayLine", frac(0.498, 0.535, 0.502, 1), [image(rgba(WHITE, 0.6))]),
             obj("CentreCircle", frac(0.38, 0.66, 0.62, 1.34), [image(rgba(WHITE, 0.5), "ring")]),
             obj("Vignette", fill(), [image([0.0, 0.02, 0.06, 0.45])])]
    return obj(name, fill(), None, bands + lights + stands + grass + lines)

def background_menu():
    return obj("BackgroundMainMenu", fill(), [{"type": "BackgroundMainMenu", "ID": MENU_IDS["BackgroundMainMenu"]}],
               [backdrop()])

def logo(name, x, y, scale=1.0, anchor=(0.5, 0)):
    """The game's name beside a ball."""
    return obj(name, at(x, y, 520 * scale, 120 * scale, anchor, (0.5, 0)), None, [
        obj("Ball", at(0, 0, 96 * scale, 96 * scale, (0, 0.5), (0, 0.5)), [image(WHITE, "circle")], [
            obj("Patch", frac(0.34, 0.34, 0.66, 0.66), [image(INK, "circle")]),
            obj("Seam", frac(0.06, 0.06, 0.94, 0.94), [image(rgba(INK, 0.8), "ring")])]),
        label("Title", fill(110 * scale, 0, 0, 0), "ELEVENS", int(88 * scale), WHITE, "MiddleLeft",
              outline=True),
    ])

# ------------------------------------------------------------------ the menus

def init_menu():
    p = f"{CANVAS}/InitMainMenu"
    return obj("InitMainMenu", fill(), [{
        "type": "InitMainMenu", "ID": MENU_IDS["InitMainMenu"],
        "LoadMenu": {"_root": f"{p}/LoadMenu"},
        "WaitForContinueInstruction": {"_root": f"{p}/WaitForContinueInstruction"}}], [
        logo("Logo", 0, 200),
        obj("LoadMenu", fill(), None, [
            label("Message", at(0, -150, 600, 40, (0.5, 1), (0.5, 0.5)), "Loading the squads…", 26, MUTED)]),
        obj("WaitForContinueInstruction", fill(), None, [
            plate("Prompt", at(0, -150, 560, 72, (0.5, 1), (0.5, 0.5)), [0.02, 0.06, 0.14, 0.8], children=[
                label("Message", fill(), "PRESS ANY KEY OR TAP TO START", 26, GOLD)])]),
    ])

def home_menu():
    p = f"{CANVAS}/HomeMainMenu"
    def card(name, x, caption, style, icon):
        return button(name, at(x, -64, 240, 72, (0.5, 1), (0.5, 1)), caption, style, 24, pad_left=64,
                      children=[obj("Icon", at(18, 0, 40, 40, (0, 0.5), (0, 0.5)), [image(rgba(WHITE, 0.9), icon)])])
    return obj("HomeMainMenu", fill(), [{
        "type": "HomeMainMenu", "ID": MENU_IDS["HomeMainMenu"],
        "BtnExit": f"{p}/BtnExit", "BtnKickOff": f"{p}/BtnKickOff", "BtnKickOff2": f"{p}/BtnKickOff2",
        "BtnSettings": f"{p}/BtnSettings", "BtnTrophy": f"{p}/BtnTrophy"}], [
        logo("Logo", 0, 70),
        label("Strapline", at(0, 196, 700, 36, (0.5, 0), (0.5, 0)), "Eleven against eleven. One match. Your call.",
              24, MUTED),
        button("BtnKickOff", at(0, 290, 460, 104, (0.5, 0), (0.5, 0)), "KICK OFF", "primary", 44),
        button("BtnKickOff2", at(0, 410, 460, 64, (0.5, 0), (0.5, 0)), "PLAY NOW", "secondary", 26),
        card("BtnSettings", -270, "SETTINGS", "ghost", "ring"),
        card("BtnTrophy", 0, "TROPHIES", "ghost", "circle"),
        card("BtnExit", 270, "EXIT", "ghost", "triangle"),
    ])

def settings_menu():
    p = f"{CANVAS}/SettingsMainMenu/Card"
    hl, df = f"{p}/HalfLength", f"{p}/Difficulty"
    def choices(group_path, names, x0=270, w=170):
        return [seg_toggle(n, at(x0 + i * (w + 12), 4, w, 56), caption, group_path)
                for i, (n, caption) in enumerate(names)]
    half = obj("HalfLength", at(48, 96, 820, 64), [{"type": "ToggleGroup", "allowSwitchOff": True}], [
        label("Caption", at(0, 0, 260, 64), "Half length", 24, MUTED, "MiddleLeft")] +
        choices(hl, [("BtnHalfLengthThreeMins", "3 MIN"), ("BtnHalfLengthFourMins", "4 MIN"),
                     ("BtnHalfLengthFiveMins", "5 MIN")]))
    diff = obj("Difficulty", at(48, 172, 820, 64), [{"type": "ToggleGroup", "allowSwitchOff": True}], [
        label("Caption", at(0, 0, 260, 64), "Difficulty", 24, MUTED, "MiddleLeft")] +
        choices(df, [("BtnDifficultyEasy", "EASY"), ("BtnDifficultyNormal", "NORMAL"),
                     ("BtnDifficultyHard", "HARD")]))
    card = plate("Card", at(0, 104, 916, 560, (0.5, 0), (0.5, 0)), children=[
        label("MatchHeading", at(48, 40, 400, 40), "MATCH", 22, GOLD, "MiddleLeft"),
        half, diff,
        field_row("Radar", 248, [switch("ToggleRadar", at(270, 8, 104, 48))]),
        obj("Divider", at(48, 330, 820, 2), [image(rgba(WHITE, 0.12))]),
        label("SoundHeading", at(48, 344, 400, 40), "SOUND", 22, GOLD, "MiddleLeft"),
        field_row("Sound", 384, [switch("ToggleSounds", at(270, 8, 104, 48))]),
        field_row("Music", 440, [slider("SliderMusicVolume", at(270, 8, 540, 48), 0.8)]),
        field_row("Effects", 496, [slider("SliderSoundVolume", at(270, 8, 540, 48), 0.8)]),
    ])
    return obj("SettingsMainMenu", fill(), [{
        "type": "SettingsMainMenu", "ID": MENU_IDS["SettingsMainMenu"],
        "SliderMusicVolume": f"{p}/Music/SliderMusicVolume", "SliderSoundVolume": f"{p}/Effects/SliderSoundVolume",
        "BtnHalfLengthFiveMins": f"{hl}/BtnHalfLengthFiveMins", "BtnHalfLengthFourMins": f"{hl}/BtnHalfLengthFourMins",
        "BtnHalfLengthThreeMins": f"{hl}/BtnHalfLengthThreeMins", "BtnDifficultyEasy": f"{df}/BtnDifficultyEasy",
        "BtnDifficultyHard": f"{df}/BtnDifficultyHard", "BtnDifficultyNormal": f"{df}/BtnDifficultyNormal",
        "ToggleSounds": f"{p}/Sound/ToggleSounds", "ToggleRadar": f"{p}/Radar/ToggleRadar"}], [card])

def trophy_cup(name, rect):
    return obj(name, rect, None, [
        obj("HandleLeft", frac(0.08, 0.08, 0.40, 0.42), [image(GOLD, "ring")]),
        obj("HandleRight", frac(0.60, 0.08, 0.92, 0.42), [image(GOLD, "ring")]),
        obj("Bowl", frac(0.22, 0.0, 0.78, 0.30), [image(GOLD, "rounded")]),
        obj("BowlBase", frac(0.22, 0.05, 0.78, 0.56), [image(GOLD, "circle")]),
        obj("Stem", frac(0.45, 0.50, 0.55, 0.78), [image([0.85, 0.64, 0.16])]),
        obj("Plinth", frac(0.28, 0.78, 0.72, 0.96), [image([0.35, 0.22, 0.10], "rounded")]),
        obj("Star", frac(0.35, 0.06, 0.65, 0.36), [text("★", 40, [1, 0.96, 0.8], fit=True)])])

def trophy_menu():
    p = f"{CANVAS}/TrophyPanelMenu/Card"
    return obj("TrophyPanelMenu", fill(), [{
        "type": "TrophyPanelMenu", "ID": MENU_IDS["TrophyPanelMenu"], "BtnCancelTrophy": f"{p}/BtnCancelTrophy"}], [
        obj("Dim", fill(), [image([0, 0, 0, 0.45], click=True)]),
        plate("Card", at(0, 0, 640, 460, (0.5, 0.5)), children=[
            label("Heading", at(0, 30, 640, 48, (0.5, 0), (0.5, 0)), "TROPHY CABINET", 34, GOLD),
            trophy_cup("Cup", at(0, 96, 180, 190, (0.5, 0), (0.5, 0))),
            label("Info", at(0, 300, 520, 64, (0.5, 0), (0.5, 0)),
                  "Win matches to fill the cabinet. Every cup starts with a kick-off.", 22, MUTED),
            button("BtnCancelTrophy", at(0, -28, 240, 64, (0.5, 1), (0.5, 1)), "CLOSE", "secondary", 26)]),
    ])

def exit_menu():
    p = f"{CANVAS}/ExitMainMenu/Card"
    return obj("ExitMainMenu", fill(), [{
        "type": "ExitMainMenu", "ID": MENU_IDS["ExitMainMenu"],
        "BtnCancelQuit": f"{p}/BtnCancelQuit", "BtnConfirmQuit": f"{p}/BtnConfirmQuit"}], [
        obj("Dim", fill(), [image([0, 0, 0, 0.5], click=True)]),
        plate("Card", at(0, 0, 600, 320, (0.5, 0.5)), children=[
            label("Heading", at(0, 40, 600, 48, (0.5, 0), (0.5, 0)), "LEAVE THE STADIUM?", 34, WHITE),
            label("Info", at(0, 104, 500, 60, (0.5, 0), (0.5, 0)), "Your settings are kept for next time.", 22, MUTED),
            button("BtnCancelQuit", at(-140, -40, 240, 72, (0.5, 1), (0.5, 1)), "STAY", "primary", 28),
            button("BtnConfirmQuit", at(140, -40, 240, 72, (0.5, 1), (0.5, 1)), "QUIT", "danger", 28)]),
    ])

def utility_menu():
    p = f"{CANVAS}/UtilityMainMenu"
    return obj("UtilityMainMenu", fill(), [{
        "type": "UtilityMainMenu", "ID": MENU_IDS["UtilityMainMenu"],
        "_btnBack": f"{p}/_btnBack", "_btnContinue": f"{p}/_btnContinue", "_txtHeading": f"{p}/_txtHeading"}], [
        obj("TitleBar", at(0, 0, W, 80), [image([0.02, 0.05, 0.12, 0.9])], [
            obj("Accent", at(0, 0, W, 3, (0, 1), (0, 1)), [image(GREEN)])]),
        label("_txtHeading", at(0, 12, 640, 56, (0.5, 0), (0.5, 0)), "", 34, WHITE, outline=True, fit=True),
        button("_btnBack", at(20, 12, 170, 56), "‹  BACK", "ghost", 24),
        button("_btnContinue", at(-20, 12, 220, 56, (1, 0)), "CONTINUE  ›", "primary", 24),
    ])

# --- match preparation

def select_panel(name, x, heading, with_details):
    """One slot's panel of the team or kit screen."""
    rows = []
    if with_details:
        for i, (caption, field) in enumerate((("Formation", "TxtTeamFormation"), ("Attack", "TxtTeamAttack"),
                                              ("Defence", "TxtTeamDefence"))):
            y = 392 + i * 44
            rows += [label(f"{field}Caption", at(36, y, 150, 40), caption, 20, MUTED, "MiddleLeft"),
                     label(field, at(-36, y, 200, 40, (1, 0)), "", 22, WHITE, "MiddleRight", fit=True)]
    return plate(name, at(x, 100, 400, 560), children=[
        label("Heading", at(0, 18, 400, 32, (0.5, 0), (0.5, 0)), heading, 20, GOLD),
        badge_image("ImgTeamIcon", at(0, 64, 190, 190, (0.5, 0), (0.5, 0))),
        label("TxtTeamName", at(0, 270, 340, 48, (0.5, 0), (0.5, 0)), "", 32, WHITE, outline=True, fit=True),
        obj("Rule", at(0, 330, 320, 2, (0.5, 0), (0.5, 0)), [image(rgba(WHITE, 0.15))]),
        arrow("BtnSelectPrevTeam", at(20, 136, 64, 64), "‹"),
        arrow("BtnSelectNextTeam", at(-20, 136, 64, 64, (1, 0)), "›"),
    ] + rows + ([] if with_details else [
        label("Hint", at(0, 350, 340, 40, (0.5, 0), (0.5, 0)), "Choose the colours to play in", 20, MUTED)]))

def select_teams(name, p, with_details, heading):
    def refs(slot):
        base = f"{p}/{name}/{slot}"
        r = {"BtnSelectNextTeam": f"{base}/BtnSelectNextTeam", "BtnSelectPrevTeam": f"{base}/BtnSelectPrevTeam",
             "ImgTeamIcon": f"{base}/ImgTeamIcon", "TxtTeamName": f"{base}/TxtTeamName"}
        if with_details:
            r.update({k: f"{base}/{k}" for k in ("TxtTeamFormation", "TxtTeamAttack", "TxtTeamDefence")})
        return r
    root = obj(name, fill(), None, [
        select_panel("UserControlledTeamInfo", 40, "YOU · " + heading, with_details),
        select_panel("CpuControlledTeamInfo", 840, "OPPONENT · " + heading, with_details),
    ])
    return root, {"_root": f"{p}/{name}", "CpuControlledTeamInfo": refs("CpuControlledTeamInfo"),
                  "UserControlledTeamInfo": refs("UserControlledTeamInfo")}

def player_item_001(name):
    """A line of the pre-match team sheet: role chip and name."""
    return obj(name, size(400, 38), [{"type": "PlayerItem001", "Name": None, "Role": None}], [
        obj("Strip", fill(), [image(ROW, "rounded")]),
        obj("RoleChip", at(6, 0, 60, 28, (0, 0.5), (0, 0.5)), [image(NAVY_LIGHT, "rounded")]),
        label("Role", at(6, 0, 60, 28, (0, 0.5), (0, 0.5)), "", 18, GOLD, fit=True),
        label("Name", fill(80, 0, 8, 0), "", 21, WHITE, "MiddleLeft", fit=True)], active=False)

def team_sheet(name, x, p, heading):
    base = f"{p}/{name}"
    tmpl = player_item_001("_playerItemPrefab")
    tmpl["components"][1].update({"Name": f"{base}/_playerItemPrefab/Name", "Role": f"{base}/_playerItemPrefab/Role"})
    panel = plate(name, at(x, 96, 430, 610), children=[
        label("Heading", at(100, 14, 310, 24), heading, 18, GOLD, "MiddleLeft"),
        badge_image("_icon", at(16, 10, 72, 72)),
        label("_teamName", at(100, 38, 310, 42), "", 28, WHITE, "MiddleLeft", outline=True, fit=True),
        obj("_playerItemsRoot", fill(14, 96, 14, 10),
            [{"type": "VerticalLayoutGroup", "spacing": 8}]),
        tmpl])
    return panel, {"_icon": f"{base}/_icon", "_teamName": f"{base}/_teamName",
                   "_playerItemsRoot": f"{base}/_playerItemsRoot", "_playerItemPrefab": f"{base}/_playerItemPrefab"}

def pre_match_info(p):
    base = f"{p}/PreMatchMatchInfoSubMenu"
    user, user_refs = team_sheet("_userTeamInfo", 24, base, "YOUR TEAM")
    cpu, cpu_refs = team_sheet("_cpuTeamInfo", 826, base, "OPPONENT")
    middle = plate("MatchCard", at(0, 96, 350, 610, (0.5, 0), (0.5, 0)), children=[
        label("Versus", at(0, 24, 300, 80, (0.5, 0), (0.5, 0)), "VS", 64, GOLD, outline=True),
        label("HalfCaption", at(0, 130, 300, 28, (0.5, 0), (0.5, 0)), "HALF LENGTH", 18, MUTED),
        label("_txtHalfLength", at(0, 158, 300, 48, (0.5, 0), (0.5, 0)), "", 36, WHITE),
        label("DifficultyCaption", at(0, 224, 300, 28, (0.5, 0), (0.5, 0)), "DIFFICULTY", 18, MUTED),
        label("_txtMatchDifficulty", at(0, 252, 300, 48, (0.5, 0), (0.5, 0)), "", 36, WHITE),
        button("BtnMatchSettings", at(0, -112, 300, 64, (0.5, 1), (0.5, 1)), "MATCH SETTINGS", "secondary", 22),
        button("BtnTeamManagement", at(0, -32, 300, 64, (0.5, 1), (0.5, 1)), "TEAM MANAGEMENT", "secondary", 22)])
    root = obj("PreMatchMatchInfoSubMenu", fill(), None, [user, middle, cpu])
    return root, {"_root": base, "BtnMatchSettings": f"{base}/MatchCard/BtnMatchSettings",
                  "BtnTeamManagement": f"{base}/MatchCard/BtnTeamManagement",
                  "_txtHalfLength": f"{base}/MatchCard/_txtHalfLength",
                  "_txtMatchDifficulty": f"{base}/MatchCard/_txtMatchDifficulty",
                  "_cpuTeamInfo": cpu_refs, "_userTeamInfo": user_refs}

def pre_match_settings(p):
    base = f"{p}/PreMatchMatchSettingsSubMenu"
    card = f"{base}/Card"
    def group(name, y, caption, captions):
        path = f"{card}/{name}"
        return obj(name, at(48, y, 820, 64), [{"type": "ToggleGroup", "allowSwitchOff": True}], [
            label("Caption", at(0, 0, 260, 64), caption, 24, MUTED, "MiddleLeft")] +
            [seg_toggle(n, at(270 + i * 182, 4, 170, 56), c, path)
             for i, (n, c) in enumerate(zip(("BtnFirst", "BtnSecond", "BtnThird"), captions))])
    root = obj("PreMatchMatchSettingsSubMenu", fill(), None, [
        plate("Card", at(0, 120, 916, 420, (0.5, 0), (0.5, 0)), children=[
            label("Heading", at(48, 36, 600, 40), "THIS MATCH ONLY", 22, GOLD, "MiddleLeft"),
            group("HalfLengthSettings", 96, "Half length", ("3 MIN", "4 MIN", "5 MIN")),
            group("DifficultySettings", 176, "Difficulty", ("EASY", "NORMAL", "HARD")),
            field_row("Radar", 256, [switch("ToggleIsRadarOn", at(270, 8, 104, 48))]),
            label("Note", at(48, 340, 820, 40), "Your saved settings stay as they are.", 20, MUTED, "MiddleLeft")])])
    def info(name):
        return {k: f"{card}/{name}/{k}" for k in ("BtnFirst", "BtnSecond", "BtnThird")}
    return root, {"_root": base, "ToggleIsRadarOn": f"{card}/Radar/ToggleIsRadarOn",
                  "DifficultySettings": info("DifficultySettings"), "HalfLengthSettings": info("HalfLengthSettings")}

def player_item_002(name, base):
    """A squad row: shirt number, name, role; lit and ticked while picked."""
    me = f"{base}/{name}"
    return obj(name, size(296, 48), [{
        "type": "PlayerItem002", "Button": f"{me}/Button", "CheckMark": f"{me}/CheckMark", "Id": f"{me}/Id",
        "Name": f"{me}/Name", "KitNumber": f"{me}/KitNumber", "Role": f"{me}/Role"}], [
        obj("Button", fill(0, 2, 0, 2), [image(ROW, "rounded", click=True), {"type": "Button"}]),
        obj("CheckMark", fill(0, 2, 0, 2), [image(rgba(GREEN, 0.55), "rounded")], [
            obj("Tick", at(-66, 0, 28, 28, (1, 0.5), (1, 0.5)), [image(WHITE, "circle")], [
                label("Glyph", fill(), "✓", 20, GREEN)])], active=False),
        obj("NumberChip", at(6, 0, 40, 36, (0, 0.5), (0, 0.5)), [image(rgba(WHITE, 0.92), "rounded")]),
        label("KitNumber", at(6, 0, 40, 36, (0, 0.5), (0, 0.5)), "", 20, INK, fit=True),
        label("Name", fill(56, 0, 100, 0), "", 20, WHITE, "MiddleLeft", fit=True),
        obj("RoleChip", at(-6, 0, 58, 30, (1, 0.5), (1, 0.5)), [image(NAVY_LIGHT, "rounded")]),
        label("Role", at(-6, 0, 58, 30, (1, 0.5), (1, 0.5)), "", 17, GOLD, fit=True),
        label("Id", fill(), "", 10, [0, 0, 0, 0]),
    ], active=False)

def formation_item(name, base):
    me = f"{base}/{name}"
    return obj(name, size(300, 72), [{
        "type": "FormationItem001", "_formationId": f"{me}/_formationId", "FormationName": f"{me}/FormationName",
        "ItemToggle": f"{me}/ItemToggle", "Icon": f"{me}/Icon"}], [
        obj("ItemToggle", fill(0, 3, 0, 3), [image(ROW, "rounded", click=True), {"type": "Toggle"}], [
            obj("Checkmark", fill(), [image(rgba(GREEN, 0.6), "rounded")], active=False)]),
        obj("Icon", at(12, 0, 44, 60, (0, 0.5), (0, 0.5)), [image([1, 1, 1, 0])]),
        label("FormationName", fill(72, 0, 12, 0), "", 28, WHITE, "MiddleLeft"),
        label("_formationId", fill(), "", 10, [0, 0, 0, 0]),
    ], active=False)

def tactic_setting(name, y, caption):
    return obj(name, at(0, y, 560, 120, (0.5, 0), (0.5, 0)), None, [
        label("Caption", at(0, 0, 560, 32, (0.5, 0), (0.5, 0)), caption, 20, MUTED),
        arrow("BtnPrevButton", at(40, 40, 64, 64), "‹"),
        obj("Plate", at(0, 40, 320, 64, (0.5, 0), (0.5, 0)), [image(NAVY, "rounded")]),
        label("TextCurrTactic", at(0, 40, 320, 64, (0.5, 0), (0.5, 0)), "", 30, WHITE, fit=True),
        arrow("BtnNextButton", at(-40, 40, 64, 64, (1, 0)), "›")])

def team_management_widget(name, x, p, heading):
    """One team's three tabs: formation, squad, tactics."""
    me = f"{p}/{name}"
    tabs = f"{me}/Tabs"
    def tab(tname, tx, caption):
        return obj(tname, at(tx, 0, 126, 52), [image(NAVY, "rounded", click=True),
                                               {"type": "Toggle", "group": tabs}], [
            obj("Checkmark", fill(), [image(GREEN, "rounded")], active=False),
            label("Label", fill(), caption, 19, WHITE, fit=True)])
    fr, sq, tc = f"{me}/FormationRoot", f"{me}/SquadRoot", f"{me}/TacticsRoot"
    formation_root = obj("FormationRoot", fill(0, 148, 0, 0), None, [
        obj("Pitch", at(16, 8, 230, 320), None, [badge_image("_currFormationIcon", fill())]),
        label("_currFormationNameText", at(16, 336, 230, 44), "", 30, WHITE, outline=True),
        label("ListCaption", at(262, 0, 320, 28), "CHOOSE A SHAPE", 18, MUTED, "MiddleLeft"),
        obj("_formationsRoot", at(262, 30, 320, 300),
            [{"type": "VerticalLayoutGroup", "spacing": 2}, {"type": "ToggleGroup", "allowSwitchOff": True}]),
        formation_item("_formationItemPrefab", fr)], active=False)
    squad_root = obj("SquadRoot", fill(0, 148, 0, 0), None, [
        label("StartersCaption", at(8, 0, 296, 24), "STARTING XI", 17, MUTED, "MiddleLeft"),
        label("SubsCaption", at(310, 0, 296, 24), "SUBSTITUTES", 17, MUTED, "MiddleLeft"),
        obj("FirstElevenRoot", at(8, 26, 296, 528), [{"type": "VerticalLayoutGroup"}]),
        obj("SubstitutesRoot", at(310, 26, 296, 336), [{"type": "VerticalLayoutGroup"}]),
        button("SwapButton", at(310, 380, 296, 64), "⇄  SWAP", "gold", 26),
        label("SwapHint", at(310, 452, 296, 60), "Pick two players to swap them", 17, MUTED, wrap=True),
        player_item_002("_playerItemPrefab", sq)], active=False)
    tactics_root = obj("TacticsRoot", fill(0, 148, 0, 0), None, [
        tactic_setting("_attackTacticSetting", 40, "ATTACK"),
        tactic_setting("_defenceTacticSetting", 200, "DEFENCE")], active=False)
    root = obj(name, at(x, 88, 614, 628), None, [
        obj("Panel", fill(), [image([0.03, 0.07, 0.16, 0.82], "rounded")]),
        label("Heading", at(16, 6, 400, 22), heading, 16, GOLD, "MiddleLeft"),
        label("_teamName", at(16, 28, 420, 44), "", 30, WHITE, "MiddleLeft", outline=True, fit=True),
        obj("Tabs", at(0, 82, 614, 52), [{"type": "ToggleGroup", "allowSwitchOff": True}], [
            tab("TglFormation", 16, "FORMATION"), tab("TglSquad", 150, "SQUAD"), tab("TglTactics", 284, "TACTICS")]),
        formation_root, squad_root, tactics_root])
    def ts(s):
        return {"BtnPrevButton": f"{tc}/{s}/BtnPrevButton", "BtnNextButton": f"{tc}/{s}/BtnNextButton",
                "TextCurrTactic": f"{tc}/{s}/TextCurrTactic"}
    refs = {"TglFormation": f"{tabs}/TglFormation", "TglSquad": f"{tabs}/TglSquad", "TglTactics": f"{tabs}/TglTactics",
            "_teamName": f"{me}/_teamName", "FormationRoot": fr, "SquadRoot": sq, "TacticsRoot": tc,
            "FormationManagementWidget": {
                "_formationItemPrefab": f"{fr}/_formationItemPrefab", "_currFormationIcon": f"{fr}/Pitch/_currFormationIcon",
                "_currFormationNameText": f"{fr}/_currFormationNameText",
                "_formationItemsToggleGroup": f"{fr}/_formationsRoot", "_formationsRoot": f"{fr}/_formationsRoot"},
            "SquadManagementWidget": {
                "_playerItemPrefab": f"{sq}/_playerItemPrefab", "SwapButton": f"{sq}/SwapButton",
                "FirstElevenRoot": f"{sq}/FirstElevenRoot", "SubstitutesRoot": f"{sq}/SubstitutesRoot"},
            "_tacticsManagementWidget": {"_attackTacticSetting": ts("_attackTacticSetting"),
                                         "_defenceTacticSetting": ts("_defenceTacticSetting")}}
    return root, refs

def pre_match_team_management(p):
    base = f"{p}/PreMatchTeamManagementSubMenu"
    user, user_refs = team_management_widget("UserTeamManagementWidget", 20, base, "YOUR TEAM")
    cpu, cpu_refs = team_management_widget("CpuTeamManagementWidget", 646, base, "OPPONENT")
    root = obj("PreMatchTeamManagementSubMenu", fill(), None, [user, cpu])
    return root, {"_root": base, "CpuTeamManagementWidget": cpu_refs, "UserTeamManagementWidget": user_refs}

def prepare_for_match_menu():
    p = f"{CANVAS}/PrepareForMatchMainMenu"
    teams, teams_refs = select_teams("SelectTeamSubMenu", p, True, "TEAM")
    kits, kits_refs = select_teams("SelectKitsSubMenu", p, False, "KIT")
    pre = f"{p}/PreMatchSubMenu"
    info, info_refs = pre_match_info(pre)
    settings, settings_refs = pre_match_settings(pre)
    tm, tm_refs = pre_match_team_management(pre)
    return obj("PrepareForMatchMainMenu", fill(), [{
        "type": "PrepareForMatchMainMenu", "ID": MENU_IDS["PrepareForMatchMainMenu"],
        "SelectTeamSubMenu": teams_refs, "SelectKitsSubMenu": kits_refs,
        "PreMatchSubMenu": {"_root": pre, "PreMatchMatchInfoSubMenu": info_refs,
                            "PreMatchMatchSettingsSubMenu": settings_refs,
                            "PreMatchTeamManagementSubMenu": tm_refs}}], [
        teams, kits, obj("PreMatchSubMenu", fill(), None, [info, settings, tm])])

# ------------------------------------------------------------------ shell overlays

def shell_overlays():
    """The overlays of the menu screens that the shell switches (the character preview, the
    next-step and play marks); drawn above the menus."""
    def preview(name, x, sprite, caption):
        return obj(name, at(x, 0, 190, 400, (0.5, 0), (0.5, 0)), None, [
            obj("Spot", at(0, -6, 190, 56, (0.5, 1), (0.5, 1)), [image([0.7, 0.85, 1.0, 0.22], "circle")]),
            obj("Character", fill(0, 0, 0, 20), [image(WHITE, sprite)]),
            label("Caption", at(0, 0, 190, 26, (0.5, 1), (0.5, 0)), caption, 16, MUTED)])
    characters = obj("CharactersMenu", at(0, 150, 400, 460, (0.5, 0), (0.5, 0)), None, [
        preview("PreviewUser", -100, "PreviewCharacterAI", ""),
        preview("PreviewCpu", 100, "PreviewCharacterPlayer", ""),
        label("Versus", at(0, 170, 120, 80, (0.5, 0), (0.5, 0)), "VS", 54, GOLD, outline=True)], active=False)
    mark = lambda name, glyph, color, active: obj(name, at(-252, 16, 48, 48, (1, 0)), [image(color, "circle")], [
        label("Glyph", fill(0, -2, 0, 0), glyph, 26, WHITE)], active=active)
    return obj(SHELL, None, [{"type": "Canvas", "referenceResolution": [W, H], "sortingOrder": 1},
                             {"type": "PersistentGameObject"}], [
        characters,
        mark("NextImage", "»", NAVY_LIGHT, False),
        mark("PlayImage", "▶", GREEN, False),
        # The start-up screen's and the shell's own components join here and on these
        # objects as they are written (UIHandler on this canvas).
    ])

# ------------------------------------------------------------------ the scene

MENU_IDS = {
    "BackgroundMainMenu": 0, "InitMainMenu": 1, "HomeMainMenu": 2, "SettingsMainMenu": 3,
    "TrophyPanelMenu": 4, "ExitMainMenu": 5, "UtilityMainMenu": 6, "PrepareForMatchMainMenu": 7,
}
# In drawing order: the backdrop first; enabling a menu puts it in front of the others.
MENUS = [background_menu, init_menu, home_menu, settings_menu, trophy_menu, exit_menu,
         utility_menu, prepare_for_match_menu]
# The graphics manager's property of each menu record.
GRAPHICS_PROPERTY = {"TrophyPanelMenu": "TrophyPanel"}

def graphics_manager():
    gm = {"type": "GraphicsManager"}
    for menu in MENU_IDS:
        gm[GRAPHICS_PROPERTY.get(menu, menu)] = f"{CANVAS}/{menu}"
    registry = {"type": "MenuManager", "listMenus": [
        {"key": key, "name": menu, "value": f"{CANVAS}/{menu}"} for menu, key in MENU_IDS.items()]}
    return obj("GraphicsManager", None, [gm, registry])

# The objects that live for the whole run, under one persistent root.
MANAGERS = [graphics_manager]

def menu_scene():
    return {"objects": [
        obj("Managers", None, [{"type": "PersistentGameObject"}], [m() for m in MANAGERS]),
        obj(CANVAS, None, [{"type": "Canvas", "referenceResolution": [W, H]}, {"type": "PersistentGameObject"}],
            [m() for m in MENUS]),
        shell_overlays(),
    ]}

def start_scene():
    """The loading screen: the title, a bar filling from the left and its percentage."""
    return {"objects": [
        obj("StartCanvas", None, [{"type": "Canvas", "referenceResolution": [W, H]}], [
            backdrop(),
            logo("Logo", 0, 190),
            obj("Loading", at(0, -150, 640, 110, (0.5, 1), (0.5, 0.5)), None, [
                obj("Bar", at(0, 0, 640, 28, (0.5, 0), (0.5, 0)), [image([0.02, 0.05, 0.12, 0.9], "rounded")], [
                    obj("filler", fill(3, 3, 3, 3), [image(GREEN_LIGHT, "rounded", imageType="Filled",
                                                           fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])]),
                label("Counter", at(0, 40, 200, 40, (0.5, 0), (0.5, 0)), "0%", 30, WHITE, outline=True),
                label("Hint", at(0, 80, 640, 30, (0.5, 0), (0.5, 0)), "Warming up…", 20, MUTED)]),
            # The Preloading component (filler: the bar's fill, Counter: the percentage)
            # joins this canvas with the start-up code.
        ]),
    ]}

# Short arrays of numbers stay on one line so the file reads like a scene, not a list.
def dump(v, indent=0):
    pad = "  " * indent
    flat = json.dumps(v, separators=(", ", ": "), ensure_ascii=False)
    if len(pad) + len(flat) <= 100 and not (isinstance(v, dict) and "children" in v):
        return pad + flat
    if isinstance(v, dict):
        items = [f'{pad}  {json.dumps(k)}: {dump(x, indent + 1).lstrip()}' for k, x in v.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        if all(isinstance(x, (int, float)) for x in v):
            return pad + json.dumps(v)
        return pad + "[\n" + ",\n".join(dump(x, indent + 1) for x in v) + "\n" + pad + "]"
    return pad + json.dumps(v, ensure_ascii=False)

def write(path, scene):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(scene) + "\n")

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/scenes"
    write(os.path.join(out, "MenuScene.json"), application.menu_scene(menu_scene()))
    write(os.path.join(out, "StartScene.json"), application.start_scene(start_scene()))
