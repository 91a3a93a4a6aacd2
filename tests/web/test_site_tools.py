#!/usr/bin/env python3
"""The site's two tools without a browser: make_site.py (what the service worker is told to
keep, and when its version changes) and serve.py (the types and caching headers it sends)."""
import contextlib
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
import make_site  # noqa: E402


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def worker_fields(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        text = f.read()
    version = re.search(r'const VERSION = "([0-9a-f]+)";', text)
    files = re.search(r"const FILES = (\[.*?\]);", text)
    assert version and files, "the worker's version or file list was not filled in"
    return version.group(1), json.loads(files.group(1))


class MakeSiteTests(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.game = os.path.join(self.tmp.name, "game")
        for name, data in (("elevens.js", "var Module;"), ("elevens.wasm", b"\0asm\1\0\0\0"),
                           ("elevens.data", b"assets" * 100)):
            write(os.path.join(self.game, name), data)
        self.out = os.path.join(self.tmp.name, "site")

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, web=None, out=None):
        with contextlib.redirect_stdout(io.StringIO()):
            return make_site.main(["--game", self.game, "--out", out or self.out]
                                  + (["--web", web] if web else []))

    def test_the_worker_keeps_every_file_of_the_site_and_the_page_itself(self):
        self.assertEqual(self.make(), 0)
        version, files = worker_fields(self.out)
        on_disk = set(make_site.site_files(self.out)) - {"sw.js"}
        self.assertEqual(set(files), on_disk | {"./"})
        for needed in ("index.html", "manifest.webmanifest", "elevens.js", "elevens.wasm", "elevens.data",
                       "icons/elevens-192.png", "icons/elevens-512.png"):
            self.assertIn(needed, files)
        self.assertNotIn("sw.js", files, "the worker must not cache itself: the browser checks it for updates")
        self.assertRegex(version, r"^[0-9a-f]{16}$")

    def test_the_manifest_names_icons_of_the_sizes_they_are(self):
        self.make()
        with open(os.path.join(self.out, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        self.assertEqual(manifest["name"], "Elevens")
        self.assertEqual(manifest["display"], "fullscreen")
        self.assertEqual(len(manifest["icons"]), 2)
        for icon in manifest["icons"]:
            with open(os.path.join(self.out, icon["src"]), "rb") as f:
                head = f.read(24)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", icon["src"])
            width, height = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
            self.assertEqual(f"{width}x{height}", icon["sizes"], icon["src"])

    def test_the_version_follows_the_contents_of_any_file(self):
        self.make()
        first, _ = worker_fields(self.out)
        self.make()
        self.assertEqual(worker_fields(self.out)[0], first, "the same files gave another version")
        for changed in ("elevens.wasm", "elevens.data"):
            with open(os.path.join(self.game, changed), "ab") as f:
                f.write(b"+")
            self.make()
            now, _ = worker_fields(self.out)
            self.assertNotEqual(now, first, f"a changed {changed} kept the old version")
            first = now

    def test_a_changed_page_changes_the_version_too(self):
        web = os.path.join(self.tmp.name, "web")
        for path in make_site.site_files(os.path.join(ROOT, "web")):
            with open(os.path.join(ROOT, "web", path), "rb") as f:
                write(os.path.join(web, path), f.read())
        self.make(web=web)
        before, _ = worker_fields(self.out)
        with open(os.path.join(web, "index.html"), "a", encoding="utf-8") as f:
            f.write("<!-- another build -->\n")
        self.make(web=web)
        self.assertNotEqual(worker_fields(self.out)[0], before)

    def test_a_second_run_leaves_nothing_of_the_first(self):
        self.make()
        write(os.path.join(self.out, "left-over.txt"), "old")
        self.make()
        self.assertFalse(os.path.exists(os.path.join(self.out, "left-over.txt")))

    def test_refuses_to_empty_a_folder_that_is_not_a_site(self):
        other = os.path.join(self.tmp.name, "precious")
        write(os.path.join(other, "notes.txt"), "keep me")
        with contextlib.redirect_stderr(io.StringIO()) as err:
            self.assertEqual(self.make(out=other), 1)
        self.assertIn("not overwriting", err.getvalue())
        self.assertTrue(os.path.exists(os.path.join(other, "notes.txt")))

    def test_a_game_build_without_its_wasm_is_an_error(self):
        os.remove(os.path.join(self.game, "elevens.wasm"))
        with contextlib.redirect_stderr(io.StringIO()) as err:
            self.assertEqual(self.make(), 1)
        self.assertIn("elevens.wasm", err.getvalue())

    def test_sizes_are_printed_raw_and_gzipped_with_the_total(self):
        self.make()
        out = io.StringIO()
        total = make_site.print_sizes(make_site.measure(self.out), out=out)
        table = out.getvalue()
        data_row = re.search(r"^elevens\.data\s+(\d+)\s+(\d+)$", table, re.M)
        self.assertIsNotNone(data_row, table)
        self.assertEqual(int(data_row.group(1)), 600)
        self.assertLess(int(data_row.group(2)), 600, "a repetitive file did not shrink gzipped")
        total_row = re.search(r"^total\s+(\d+)\s+(\d+)$", table, re.M)
        self.assertEqual(int(total_row.group(2)), total)
        self.assertIn("within the 4 MB budget", table)


class ServeTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        site = cls.tmp.name
        for name in ("index.html", "elevens.js", "elevens.wasm", "elevens.data", "manifest.webmanifest",
                     "sw.js", "icons/elevens-192.png"):
            write(os.path.join(site, name), "x")
        cls.server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools", "web", "serve.py"), site,
                                       "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        found = re.search(r"on (http://127\.0\.0\.1:\d+/)", line)
        if not found:
            cls.server.kill()
            raise AssertionError(f"serve.py did not print its address: {line!r}")
        cls.url = found.group(1)

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.server.stdout.close()
        cls.tmp.cleanup()

    def test_each_kind_of_file_goes_out_with_its_type(self):
        cases = {
            "elevens.wasm": "application/wasm",
            "elevens.js": "text/javascript",
            "elevens.data": "application/octet-stream",
            "manifest.webmanifest": "application/manifest+json",
            "index.html": "text/html",
            "icons/elevens-192.png": "image/png",
            "": "text/html",
        }
        for path, kind in cases.items():
            with self.subTest(path=path), urllib.request.urlopen(self.url + path) as answer:
                self.assertEqual(answer.headers.get_content_type(), kind)

    def test_nothing_is_cached_past_the_service_worker(self):
        for path in ("index.html", "elevens.wasm", "sw.js"):
            with self.subTest(path=path), urllib.request.urlopen(self.url + path) as answer:
                control = answer.headers.get("Cache-Control", "")
                self.assertIn("no-cache", control)
                self.assertNotRegex(control, r"max-age=[1-9]|immutable")

    def test_a_folder_without_a_page_is_refused(self):
        with tempfile.TemporaryDirectory() as empty:
            run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "web", "serve.py"), empty,
                                  "--port", "0"], capture_output=True, text=True, timeout=30)
        self.assertEqual(run.returncode, 1)
        self.assertIn("no index.html", run.stderr)


if __name__ == "__main__":
    unittest.main()
