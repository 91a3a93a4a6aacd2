#!/usr/bin/env python3
"""Assembles the web site of Elevens from the page's sources and the game's emscripten build.

    make_site.py --game build-web/game --out build-web/site
    make_site.py --measure build-web/site     # only the size table of a site already made

The site: web/ (index.html, manifest, the service worker), the icons rendered from
packaging/elevens.svg, and the game's elevens.js, elevens.wasm and elevens.data. The service
worker is written with the site's version (a hash of every other file) and the list of
files it keeps for offline play. Then each file's size is printed, raw and gzipped, with the
total a phone downloads at the first visit.
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GAME_FILES = ("elevens.js", "elevens.wasm", "elevens.data")
ICONS = {"elevens-192.png": "icons/elevens-192.png", "elevens-512.png": "icons/elevens-512.png"}
WORKER = "sw.js"
# What the first visit may cost a phone, gzipped (as the server or a CDN would send it).
SITE_BUDGET = 4 * 1000 * 1000


class SiteError(Exception):
    pass


def site_files(site):
    """Every file of the site, as sorted '/'-separated paths relative to it."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site)
            found.append(path.replace(os.sep, "/"))
    return sorted(found)


def site_version(site, files):
    """A hash of the files' names and contents: any change to the site changes it."""
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def write_worker(template, site):
    """The worker, with the site's version and its files ('./' is the page itself)."""
    files = [f for f in site_files(site) if f != WORKER]
    version = site_version(site, files)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    for mark in ("@SITE_VERSION@", "@SITE_FILES@"):
        if mark not in text:
            raise SiteError(f"{template} has no {mark} to fill in")
    text = text.replace("@SITE_VERSION@", version)
    text = text.replace("@SITE_FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(text)
    return version


def clear_site(out):
    """Empties the output folder, refusing one that does not look like a site of ours."""
    if not os.path.exists(out):
        return
    entries = os.listdir(out)
    if entries and not os.path.isfile(os.path.join(out, "index.html")):
        raise SiteError(f"{out} is not empty and holds no index.html: not overwriting it")
    shutil.rmtree(out)


def copy_file(source, target):
    if not os.path.isfile(source):
        raise SiteError(f"missing {source}")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, target)


def make_site(game, out, web, packaging):
    clear_site(out)
    os.makedirs(out)
    for path in site_files(web):
        if path != WORKER:
            copy_file(os.path.join(web, path), os.path.join(out, path))
    for name, target in ICONS.items():
        copy_file(os.path.join(packaging, name), os.path.join(out, target))
    for name in GAME_FILES:
        source = os.path.join(game, name)
        if not os.path.isfile(source):
            raise SiteError(f"the game's build has no {name} in {game}: build it first (tools/web/build.sh)")
        copy_file(source, os.path.join(out, name))
    return write_worker(os.path.join(web, WORKER), out)


def measure(site):
    """(path, raw bytes, gzipped bytes) of every file of the site."""
    rows = []
    for path in site_files(site):
        with open(os.path.join(site, path), "rb") as f:
            data = f.read()
        rows.append((path, len(data), len(gzip.compress(data, compresslevel=9, mtime=0))))
    return rows


def print_sizes(rows, out=None):
    out = out or sys.stdout
    width = max([len(r[0]) for r in rows] + [len("total")])
    print(f"{'file':<{width}}  {'bytes':>10}  {'gzipped':>10}", file=out)
    for path, raw, packed in rows:
        print(f"{path:<{width}}  {raw:>10}  {packed:>10}", file=out)
    raw_total = sum(r[1] for r in rows)
    packed_total = sum(r[2] for r in rows)
    print(f"{'total':<{width}}  {raw_total:>10}  {packed_total:>10}", file=out)
    verdict = "within" if packed_total <= SITE_BUDGET else "OVER"
    print(f"site: {packed_total / 1e6:.2f} MB gzipped, {verdict} the {SITE_BUDGET / 1e6:.0f} MB budget", file=out)
    return packed_total


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", help="the game's emscripten build (elevens.js, .wasm, .data)")
    parser.add_argument("--out", help="the site to write (emptied first)")
    parser.add_argument("--web", default=os.path.join(ROOT, "web"), help="the page's sources (default: web/)")
    parser.add_argument("--packaging", default=os.path.join(ROOT, "packaging"),
                        help="where the icons are (default: packaging/)")
    parser.add_argument("--measure", metavar="SITE", help="print the sizes of an existing site and stop")
    args = parser.parse_args(argv)

    try:
        if args.measure:
            if not os.path.isdir(args.measure):
                raise SiteError(f"no site at {args.measure}")
            print_sizes(measure(args.measure))
            return 0
        if not args.game or not args.out:
            parser.error("--game and --out are needed (or --measure SITE)")
        version = make_site(os.path.abspath(args.game), os.path.abspath(args.out), args.web, args.packaging)
    except SiteError as error:
        print(f"make_site.py: {error}", file=sys.stderr)
        return 1
    print(f"site {version}: {os.path.abspath(args.out)}")
    total = print_sizes(measure(args.out))
    if total > SITE_BUDGET:
        print(f"make_site.py: the site is {total} bytes gzipped, over {SITE_BUDGET}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
