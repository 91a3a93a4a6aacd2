#!/usr/bin/env python3
"""Plays many seeded headless matches in parallel and summarises them.

Usage: tools/soak_report.py [--seeds 100] [--first 1] [--jobs N] [--binary build/elevens]

Prints mean goals per match, the share of matches won by each side, restarts per match by
kind, goalkeeper catches and dives, the distribution of stoppage lengths (ball out or goal
to the restart being taken, in game seconds), and wall time per match.
"""
import argparse, collections, concurrent.futures, json, os, statistics, subprocess, tempfile


def play(binary, seed, workdir):
    events = os.path.join(workdir, f"events-{seed}.jsonl")
    out = subprocess.run([binary, "--headless", "--seed", str(seed), "--quiet", "--events", events],
                         capture_output=True, text=True)
    summary = json.loads(out.stdout.strip().splitlines()[-1])
    with open(events) as f:
        log = [json.loads(line) for line in f]
    return out.returncode, summary, log


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seeds", type=int, default=100)
    ap.add_argument("--first", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--binary", default="build/elevens")
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        runs = list(pool.map(lambda s: play(a.binary, s, tmp), range(a.first, a.first + a.seeds)))
    results = collections.Counter()
    goals, walls, stoppages = [], [], []
    restarts = collections.Counter()
    catches = dives = failed = 0
    for code, summary, log in runs:
        if code != 0:
            failed += 1
            continue
        results[summary["result"]] += 1
        goals.append(summary["goals"]["home"] + summary["goals"]["away"])
        walls.append(summary["wall_seconds"])
        for side in ("home", "away"):
            t = summary["teams"][side]
            catches += t.get("keeper_catches", 0)
            dives += t.get("keeper_dives", 0)
        stopped = None
        for e in log:
            if e["type"] == "stop":
                stopped = e["t"]
            elif e["type"] == "restart":
                restarts[e["kind"]] += 1
                if stopped is not None:
                    stoppages.append(e["t"] - stopped)
                    stopped = None
    n = len(goals)
    print(f"matches: {len(runs)} played, {n} finished, {failed} failed or unfinished")
    if not n:
        return
    print(f"goals per match: mean {statistics.mean(goals):.2f}, median {statistics.median(goals)}, max {max(goals)}")
    for r, c in sorted(results.items()):
        print(f"  {r}: {c / n:.0%}")
    print("restarts per match: " + ", ".join(f"{k} {v / n:.2f}" for k, v in sorted(restarts.items())))
    print(f"goalkeeper catches per match {catches / n:.2f}, dives per match {dives / n:.2f}")
    if stoppages:
        q = statistics.quantiles(stoppages, n=10)
        print(f"stoppages: {len(stoppages)}, min {min(stoppages):.1f} s, median {statistics.median(stoppages):.1f} s, "
              f"90th percentile {q[-1]:.1f} s, max {max(stoppages):.1f} s")
        buckets = collections.Counter(min(int(s // 5) * 5, 30) for s in stoppages)
        print("  by length: " + ", ".join(f"{b}-{b + 5} s: {c}" for b, c in sorted(buckets.items())))
    print(f"wall time per match: mean {statistics.mean(walls):.2f} s, max {max(walls):.2f} s")


if __name__ == "__main__":
    main()
