#!/usr/bin/env python3
"""The include checker on small trees built here: it names each upward include by file and
line, and it lets the allowed directions through."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parent / "check_layers.py"

# Every layer's header, so that any include between them resolves.
HEADERS = {
    "src/engine/core/Time.h": "",
    "src/engine/platform/Window.h": "",
    "src/game/Ball.h": "",
    "src/render/Renderer.h": "",
    "src/app/Runner.h": "",
    "tests/game/Fixture.h": "",
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**HEADERS, **files}.items():
            target = pathlib.Path(root) / path
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)
        done = subprocess.run([sys.executable, str(CHECKER), root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class CheckLayers(unittest.TestCase):
    def test_allowed_directions_pass(self):
        code, lines = run({
            "src/app/main.cpp": '#include "render/Renderer.h"\n#include "engine/platform/Window.h"\n'
                                '#include "Runner.h"\n',
            "src/render/Renderer.cpp": '#include "game/Ball.h"\n#include "engine/platform/Window.h"\n',
            "src/game/Ball.cpp": '#include "game/Ball.h"\n#include "engine/core/Time.h"\n#include <vector>\n',
            "src/engine/platform/Window.cpp": '#include "engine/core/Time.h"\n#include <SDL.h>\n',
            "tests/game/BallTests.cpp": '#include "Fixture.h"\n#include "game/Ball.h"\n',
            "tests/app/RunnerTests.cpp": '#include "engine/platform/Window.h"\n',
        })
        self.assertEqual((code, lines), (0, []))

    def test_each_breach_is_named_by_file_and_line(self):
        cases = [
            # (file, its text, the line the breach is on, what the report says)
            ("src/engine/core/Time.cpp", '\n#include "engine/platform/Window.h"\n', 2, "engine core"),
            ("src/engine/scene/Scene.cpp", '#include "game/Ball.h"\n', 1, "engine core"),
            ("src/game/Ball.cpp", '#include "engine/core/Time.h"\n#include "render/Renderer.h"\n', 2, "game"),
            ("src/game/Ball.cpp", '#include "app/Runner.h"\n', 1, "game"),
            ("src/game/Ball.cpp", '#include "engine/platform/Window.h"\n', 1, "game"),
            ("src/game/Ball.cpp", "\n\n#include <SDL.h>\n", 3, "game"),
            ("src/game/Ball.cpp", "#include <btBulletDynamicsCommon.h>\n", 1, "game"),
            ("src/render/Renderer.cpp", '#include "app/Runner.h"\n', 1, "render"),
            ("src/engine/platform/Window.cpp", '#include "game/Ball.h"\n', 1, "engine platform"),
            ("tests/engine/core/TimeTests.cpp", '#include "engine/platform/Window.h"\n', 1, "engine core"),
            ("tests/game/BallTests.cpp", '#include "render/Renderer.h"\n', 1, "game"),
        ]
        for path, text, line, layer in cases:
            with self.subTest(path=path, text=text):
                code, lines = run({path: text})
                self.assertEqual(code, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(f"{path}:{line}: {layer} includes "), lines[0])

    def test_every_breach_is_reported_not_only_the_first(self):
        code, lines = run({
            "src/game/A.cpp": '#include "render/Renderer.h"\n#include "app/Runner.h"\n',
            "src/engine/core/B.cpp": '#include "engine/platform/Window.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(sorted(l.split(": ")[0] for l in lines),
                         ["src/engine/core/B.cpp:1", "src/game/A.cpp:1", "src/game/A.cpp:2"])


if __name__ == "__main__":
    unittest.main()
