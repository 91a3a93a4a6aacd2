"""The application's part of the scenes around the match, joined to the layouts of
make_menu_scene.py when the scenes are written:

- the managers that live for the whole run (the application controller with its machine,
  the data, formations, sounds and the advertising gateway), beside the graphics manager
  under the persistent "Managers" root of the menu scene;
- the shell on the overlay canvas: UIHandler and the two preview footballers of the team
  and kit screens (MyCharacterSystem on the character panel, so that hiding the panel stops
  drawing them);
- the start-up screen's Preloading on the start canvas.

Objects are found by their paths in the written scene, so the layouts may move around them.
"""

MENU_CANVAS = "MenuCanvas"
SHELL_CANVAS = "ShellCanvas"
START_CANVAS = "StartCanvas"

# The hair objects every preview model carries; the team records name one of them.
HAIR = ["Hair_Short", "Hair_Long", "Hair_Buzz", "Hair_Curly", "Hair_Bun", "Hair_Bald"]


def managers():
    """The application's objects under the persistent managers root."""
    return [
        {"name": "GameManager", "components": [
            {"type": "GameManager", "SettingsSaveFileName": "Settings",
             "DefaultSettings": "data/default-settings.json", "_matchDifficulties": "data/difficulty.json",
             "SelectedCpuTeamId": 1, "SelectedUserTeamId": 0, "SelectedCpuTeamKitId": 1, "SelectedUserTeamKitId": 0},
            {"type": "GameManagerFSM"}]},
        {"name": "DataManager", "components": [{"type": "DataManager"}]},
        {"name": "FormationManager", "components": [{"type": "FormationManager"}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "audioSourceComponents": "data/sounds.json"}]},
        {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
    ]


def preview_character(name):
    return {"name": name, "components": [
        {"type": "PreviewCharacterLook"},
        {"type": "Animator", "controller": "Footballer"}],
        "children": [{"name": h, **({} if h == "Hair_Short" else {"active": False})} for h in HAIR]}


def character_system(panel_path):
    player, ai = f"{panel_path}/PlayerCharacter", f"{panel_path}/AICharacter"
    return {"type": "MyCharacterSystem",
            "playerKitmesh": player, "PlayerSkinmesh": player,
            "AIKitmesh": ai, "AISkinmesh": ai,
            "PlayerHairmesh": [f"{player}/{h}" for h in HAIR],
            "AIHairmesh": [f"{ai}/{h}" for h in HAIR]}


def ui_handler():
    return {"type": "UIHandler",
            "ExitPanel": f"{MENU_CANVAS}/ExitMainMenu",
            "NextImage": f"{SHELL_CANVAS}/NextImage",
            "PlayImage": f"{SHELL_CANVAS}/PlayImage",
            "TrophyPanel": f"{MENU_CANVAS}/TrophyPanelMenu",
            "CharactersMenu": f"{SHELL_CANVAS}/CharactersMenu",
            "LoadingAd": []}


def find(objects, path):
    head, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == head:
            return find(o.get("children", []), rest) if rest else o
    raise KeyError(f"the scene has no object {path}")


def with_components(o, *components):
    types = {c["type"] for c in o.get("components", [])}
    o.setdefault("components", []).extend(c for c in components if c["type"] not in types)


def menu_scene(scene):
    objects = scene["objects"]
    root = find(objects, "Managers")
    root.setdefault("children", []).extend(managers())
    with_components(find(objects, SHELL_CANVAS), ui_handler())
    panel_path = f"{SHELL_CANVAS}/CharactersMenu"
    panel = find(objects, panel_path)
    with_components(panel, character_system(panel_path))
    panel.setdefault("children", []).extend(
        [preview_character("PlayerCharacter"), preview_character("AICharacter")])
    return scene


def start_scene(scene):
    with_components(find(scene["objects"], START_CANVAS),
                    {"type": "Preloading", "filler": f"{START_CANVAS}/Loading/Bar/filler",
                     "Counter": f"{START_CANVAS}/Loading/Counter", "lerpAmount": 0, "IsGameTesting": False})
    return scene
