#!/usr/bin/env python3
"""Checks that every #include "..." in src/ and tests/ points down the layers.

    app -> render -> game -> engine core
    engine platform (src/engine/platform/): only from app, render and itself
    engine core (the rest of src/engine/): never includes the platform part

A file under tests/ belongs to the layer of the folder it mirrors (tests/engine/platform is
the platform part, tests/game the game, and so on). Game code also stays away from the
libraries the engine wraps: SDL, OpenGL and Bullet.

Prints one line per breach, naming the file and the line, and exits with 1 when there is
any; prints nothing and exits with 0 when the layers hold.

    tools/check_layers.py [ROOT]      (ROOT defaults to the project this script lives in)
"""

import pathlib
import re
import sys

CORE, PLATFORM, GAME, RENDER, APP = "engine core", "engine platform", "game", "render", "app"

# What each layer may include, itself included.
ALLOWED = {
    CORE: {CORE},
    PLATFORM: {PLATFORM, CORE},
    GAME: {GAME, CORE},
    RENDER: {RENDER, GAME, CORE, PLATFORM},
    APP: {APP, RENDER, GAME, CORE, PLATFORM},
}

# Libraries a layer must not include directly (#include <...>).
FORBIDDEN_SYSTEM = {
    GAME: re.compile(r"^(SDL2?/|SDL[_.]|GL/|GLES|EGL/|bullet/|Bullet|bt[A-Z]|LinearMath/|imgui_impl)"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def layer_of(relative):
    """The layer of a path relative to the project root, or None outside the layers."""
    parts = relative.parts
    if len(parts) < 2 or parts[0] not in ("src", "tests"):
        return None
    top = parts[1]
    if top == "engine":
        return PLATFORM if len(parts) > 2 and parts[2] == "platform" else CORE
    return {"game": GAME, "render": RENDER, "app": APP}.get(top)


def resolve(root, including, name):
    """The project file an #include "name" reaches, as the build's include paths find it."""
    for base in (including.parent, root / "src", root / "tests", root / "src" / "app"):
        candidate = (base / name).resolve()
        if candidate.is_file():
            try:
                return candidate.relative_to(root)
            except ValueError:
                return None
    return None


def breaches(root):
    root = root.resolve()
    found = []
    for top in ("src", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            relative = path.relative_to(root)
            layer = layer_of(relative)
            if layer is None:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                if kind == "<":
                    forbidden = FORBIDDEN_SYSTEM.get(layer)
                    if forbidden and forbidden.search(name):
                        found.append(f"{relative}:{number}: {layer} includes <{name}>, "
                                     "a library only the engine may use")
                    continue
                target = resolve(root, path, name)
                if target is None:
                    continue
                target_layer = layer_of(target)
                if target_layer is not None and target_layer not in ALLOWED[layer]:
                    found.append(f"{relative}:{number}: {layer} includes \"{name}\" "
                                 f"({target}, {target_layer})")
    return found


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    if not (root / "src").is_dir():
        print(f"{root} holds no src/", file=sys.stderr)
        return 2
    found = breaches(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
