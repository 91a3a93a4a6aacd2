#!/usr/bin/env python3
"""Plays many seeded headless matches in parallel and summarises them.

Usage: tools/soak_report.py [--seeds 100] [--first 1] [--jobs N] [--binary build/elevens]
                             [--half-length 3|4|5] [--difficulty Easy|Normal|Hard]
                             [--home SHORTNAME] [--away SHORTNAME]
                             [--user-side home|away] [--no-extra-time] [--autoplayer]

Prints goals per match and the share of goalless matches, the share of matches won by each
side, shots and how many were on target (judged from the ball's flight), the goalkeepers'
saves, the speed shots leave the foot at (10th, 50th and 90th percentiles), tackles and how
many won the ball (per team per match, mean and most), passes and how many reached a
team-mate, restarts per match by kind (corners, goal kicks and throw-ins always shown),
goalkeeper catches and dives, the faults of play the runner counts (two
footballers with the ball, tackles that took the ball from afar), the distribution of
stoppage lengths (ball out or goal to the restart being taken, in game seconds), and wall
time per match. Counters a runner does not report are shown as n/a.
"""
import argparse, collections, concurrent.futures, json, os, statistics, subprocess, tempfile


def play(binary, seed, workdir, extra):
    """(exit code, summary, events, stderr); summary None when the runner printed none (it
    refused its options, or crashed)."""
    events = os.path.join(workdir, f"events-{seed}.jsonl")
    out = subprocess.run([binary, "--headless", "--seed", str(seed), "--quiet", "--events", events] + extra,
                         capture_output=True, text=True)
    lines = out.stdout.strip().splitlines()
    try:
        summary = json.loads(lines[-1]) if lines else None
    except json.JSONDecodeError:
        summary = None
    log = []
    if summary is not None and os.path.exists(events):
        with open(events) as f:
            log = [json.loads(line) for line in f]
    return out.returncode, summary, log, out.stderr


def percentiles(values, points=(10, 50, 90)):
    """Percentiles interpolated linearly between the sorted values, so that a few dozen
    shots still give a spread."""
    ordered = sorted(values)
    result = []
    for p in points:
        k = (len(ordered) - 1) * p / 100.0
        lo = int(k)
        hi = min(lo + 1, len(ordered) - 1)
        result.append(ordered[lo] + (ordered[hi] - ordered[lo]) * (k - lo))
    return result


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seeds", type=int, default=100)
    ap.add_argument("--first", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--binary", default="build/elevens")
    ap.add_argument("--half-length", choices=("3", "4", "5"))
    ap.add_argument("--difficulty", choices=("Easy", "Normal", "Hard"))
    ap.add_argument("--home", help="home team's short name")
    ap.add_argument("--away", help="away team's short name")
    ap.add_argument("--user-side", choices=("home", "away"),
                    help="that side takes the user's difficulty record, the computer playing it")
    ap.add_argument("--no-extra-time", action="store_true", help="a level match ends after normal time")
    ap.add_argument("--autoplayer", action="store_true",
                    help="the user's side plays under the stand-in player (passed to the runner)")
    a = ap.parse_args()
    extra = []
    if a.half_length:
        extra += ["--half-length", a.half_length]
    if a.difficulty:
        extra += ["--difficulty", a.difficulty]
    if a.user_side:
        extra += ["--user-side", a.user_side]
    if a.no_extra_time:
        extra += ["--no-extra-time"]
    if a.autoplayer:
        extra += ["--autoplayer"]
    for side in ("home", "away"):
        if getattr(a, side):
            extra += ["--" + side, getattr(a, side)]
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        runs = list(pool.map(lambda s: play(a.binary, s, tmp, extra), range(a.first, a.first + a.seeds)))
    results = collections.Counter()
    goals, walls, stoppages, shot_speeds, team_tackles = [], [], [], [], []
    restarts = collections.Counter()
    catches = dives = failed = 0
    # Summed over both teams of every finished match; None when the runner does not report it.
    team_totals = collections.defaultdict(int)
    reported = set()
    checks = collections.Counter()
    refusals = []
    for code, summary, log, stderr in runs:
        if code != 0 or summary is None:
            failed += 1
            if summary is None and stderr.strip():
                refusals.append(stderr.strip().splitlines()[0])
            continue
        results[summary["result"]] += 1
        goals.append(summary["goals"]["home"] + summary["goals"]["away"])
        walls.append(summary["wall_seconds"])
        for side in ("home", "away"):
            t = summary["teams"][side]
            catches += t.get("keeper_catches", 0)
            dives += t.get("keeper_dives", 0)
            for key in ("shots", "shots_on_target", "saves", "passes", "passes_received",
                        "passes_completed", "tackles", "tackles_won"):
                if key in t:
                    team_totals[key] += t[key]
                    reported.add(key)
            if "tackles" in t:
                team_tackles.append(t["tackles"])
        for key, value in summary.get("checks", {}).items():
            checks[key] += value
            reported.add(key)
        stopped = None
        for e in log:
            if e["type"] == "stop":
                stopped = e["t"]
            elif e["type"] == "shot" and "power" in e:
                shot_speeds.append(e["power"])
            elif e["type"] == "restart":
                restarts[e["kind"]] += 1
                if stopped is not None:
                    stoppages.append(e["t"] - stopped)
                    stopped = None
    n = len(goals)
    print(f"matches: {len(runs)} played, {n} finished, {failed} failed or unfinished")
    for line in sorted(set(refusals)):
        print(f"  the runner said: {line}")
    if not n:
        return
    def share(part, whole):
        if part not in reported or whole not in reported or not team_totals[whole]:
            return "n/a"
        return f"{team_totals[part] / team_totals[whole]:.0%}"

    def per(key, count):
        return f"{team_totals[key] / count:.1f}" if key in reported else "n/a"

    goalless = sum(1 for g in goals if g == 0)
    print(f"goals per match: mean {statistics.mean(goals):.2f}, median {statistics.median(goals)}, "
          f"max {max(goals)}; goalless matches {goalless} ({goalless / n:.0%})")
    for r, c in sorted(results.items()):
        print(f"  {r}: {c / n:.0%}")
    if a.user_side:
        won = results["Home Team Won" if a.user_side == "home" else "Away Team Won"]
        print(f"  the side with the user's record ({a.user_side}) won {won / n:.0%}")
    print(f"shots per match {per('shots', n)}, on target {share('shots_on_target', 'shots')}; "
          f"saves per match {per('saves', n)}, {share('saves', 'shots_on_target')} of shots on target")
    if shot_speeds:
        p10, p50, p90 = percentiles(shot_speeds)
        print(f"shot speed (m/s, {len(shot_speeds)} shots): 10th {p10:.1f}, median {p50:.1f}, 90th {p90:.1f}; "
              f"min {min(shot_speeds):.1f}, max {max(shot_speeds):.1f}")
    else:
        print("shot speed: n/a")
    most = f", most {max(team_tackles)}" if team_tackles else ""
    print(f"tackles per team per match {per('tackles', 2 * n)}{most}, won {share('tackles_won', 'tackles')}")
    print(f"passes per team per match {per('passes', 2 * n)}, reaching a team-mate "
          f"{share('passes_completed', 'passes')}, reaching the footballer meant {share('passes_received', 'passes')}")
    # The restarts that show the ball leaving the pitch are named even when none happened.
    for kind in ("corner_kick", "goal_kick", "throw_in"):
        restarts.setdefault(kind, 0)
    print("restarts per match: " + ", ".join(f"{k} {v / n:.2f}" for k, v in sorted(restarts.items())))
    print(f"goalkeeper catches per match {catches / n:.2f}, dives per match {dives / n:.2f}")
    if checks or "two_controllers" in reported:
        tackles = team_totals["tackles"]
        far = checks["far_tackles"]
        print(f"faults: two footballers with the ball {checks['two_controllers'] / n:.2f} per match; "
              f"tackles won from afar {far / n:.2f} per match"
              + (f" ({far / tackles:.1%} of tackles)" if tackles else ""))
    else:
        print("faults: n/a")
    if stoppages:
        q = statistics.quantiles(stoppages, n=10)
        print(f"stoppages: {len(stoppages)}, min {min(stoppages):.1f} s, median {statistics.median(stoppages):.1f} s, "
              f"90th percentile {q[-1]:.1f} s, max {max(stoppages):.1f} s")
        buckets = collections.Counter(min(int(s // 5) * 5, 30) for s in stoppages)
        print("  by length: " + ", ".join(f"{b}-{b + 5} s: {c}" for b, c in sorted(buckets.items())))
    print(f"wall time per match: mean {statistics.mean(walls):.2f} s, max {max(walls):.2f} s")


if __name__ == "__main__":
    main()
