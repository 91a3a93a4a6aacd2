#!/usr/bin/env bash
# Saves, or checks against, the event logs and summaries of a few whole headless matches, so
# that a change meant to make the simulation cheaper can be shown to play exactly the same
# matches. The summary's wall_seconds and performance figures are left out: they measure the
# machine, not the match.
#
#   tools/match_baseline.sh save  DIR [ELEVENS_BINARY]   # e.g. with a build of main
#   tools/match_baseline.sh check tools/match-baseline  # against the matches saved with the tool
#   tools/match_baseline.sh check DIR [ELEVENS_BINARY]   # exits 1 when any log or summary differs
#
# The binary defaults to build/elevens; SEEDS (default "1 7 42 5521") picks the matches.
set -euo pipefail

usage() {
    echo "usage: $0 save|check DIR [ELEVENS_BINARY]" >&2
    exit 2
}
[ $# -ge 2 ] || usage
mode="$1"
dir="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${3:-$root/build/elevens}"
seeds="${SEEDS:-1 7 42 5521}"
[ -x "$binary" ] || { echo "$0: no executable at $binary" >&2; exit 2; }

# One match: DIR/events-S.jsonl and DIR/summary-S.json (the summary without its timings).
play() {
    local seed="$1" out="$2"
    "$binary" --headless --seed "$seed" --quiet --events "$out/events-$seed.jsonl" >"$out/raw-$seed.json"
    python3 - "$out/raw-$seed.json" "$out/summary-$seed.json" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    summary = json.loads(f.read().strip().splitlines()[-1])
summary.pop("wall_seconds", None)
summary.pop("performance", None)
with open(sys.argv[2], "w") as f:
    json.dump(summary, f, sort_keys=True)
    f.write("\n")
PY
    rm "$out/raw-$seed.json"
}

case "$mode" in
save)
    mkdir -p "$dir"
    for s in $seeds; do play "$s" "$dir"; done
    echo "saved seeds $seeds to $dir"
    ;;
check)
    [ -d "$dir" ] || { echo "$0: no baseline in $dir" >&2; exit 2; }
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    status=0
    for s in $seeds; do
        play "$s" "$work"
        for f in "events-$s.jsonl" "summary-$s.json"; do
            if cmp -s "$dir/$f" "$work/$f"; then
                echo "seed $s: $f identical"
            else
                echo "seed $s: $f DIFFERS"
                diff "$dir/$f" "$work/$f" | head -5 || true
                status=1
            fi
        done
    done
    exit $status
    ;;
*) usage ;;
esac
