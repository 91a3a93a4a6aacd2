#!/usr/bin/env bash
# The web build plays the same matches as the native one: for each seed, the summary of
# `elevens --headless --seed S` and that of the node build (elevens-node.js, the same code
# compiled with emcc) must agree in everything but the machine's own figures (wall_seconds,
# performance). Exits non-zero naming the first seed and field that differ.
#
#   tools/web/node_parity.sh [SEED...]            (default: 1 7 42)
#   ELEVENS_NATIVE=path/to/elevens  ELEVENS_NODE_JS=path/to/elevens-node.js
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
NATIVE="${ELEVENS_NATIVE:-${ELEVENS_BUILD_DIR:-$ROOT/build}/elevens}"
NODE_JS="${ELEVENS_NODE_JS:-${ELEVENS_WEB_DIR:-$ROOT/build-web}/game/elevens-node.js}"
SEEDS=("$@")
[ "${#SEEDS[@]}" -gt 0 ] || SEEDS=(1 7 42)

for f in "$NATIVE" "$NODE_JS"; do
    if [ ! -f "$f" ]; then
        echo "node_parity: $f is missing (build it first: ./test builds the native game, tools/web/build.sh the web one)" >&2
        exit 2
    fi
done
command -v node >/dev/null || { echo "node_parity: no node on PATH" >&2; exit 2; }

WORK="$(mktemp -d "${TMPDIR:-/tmp}/elevens-parity-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
# Both read the same assets and write into data directories of their own.
export ELEVENS_ASSETS="${ELEVENS_ASSETS:-$ROOT/assets}"

# Runs one side of one seed into $WORK/SIDE-SEED.json (its last line, the summary).
play() {
    local side="$1" seed="$2" out="$WORK/$1-$2"
    mkdir -p "$out.data"
    local status=0
    if [ "$side" = native ]; then
        ELEVENS_DATA_DIR="$out.data" "$NATIVE" --headless --seed "$seed" > "$out.log" 2> "$out.err" || status=$?
    else
        ELEVENS_DATA_DIR="$out.data" node --no-experimental-fetch "$NODE_JS" --headless --seed "$seed" \
            > "$out.log" 2> "$out.err" || status=$?
    fi
    if [ "$status" -ne 0 ]; then
        echo "node_parity: the $side run of seed $seed exited with $status:" >&2
        tail -n 5 "$out.err" >&2
        return 1
    fi
    tail -n 1 "$out.log" > "$out.json"
}

pids=()
for seed in "${SEEDS[@]}"; do
    play native "$seed" & pids+=($!)
    play node "$seed" & pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1

for seed in "${SEEDS[@]}"; do
    python3 - "$seed" "$WORK/native-$seed.json" "$WORK/node-$seed.json" <<'PY' || exit 1
import json, sys

seed, native_path, node_path = sys.argv[1:4]
IGNORED = {"wall_seconds", "performance"}

def load(path, side):
    try:
        with open(path) as f:
            return json.loads(f.read())
    except ValueError as e:
        sys.exit(f"node_parity: seed {seed}: the {side} summary is not JSON ({e})")

def first_difference(a, b, where):
    if isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if where == "" and key in IGNORED:
                continue
            here = f"{where}.{key}" if where else key
            if key not in a or key not in b:
                return here, a.get(key, "<absent>"), b.get(key, "<absent>")
            found = first_difference(a[key], b[key], here)
            if found:
                return found
        return None
    if isinstance(a, list) and isinstance(b, list):
        for i, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, f"{where}[{i}]")
            if found:
                return found
        return None if len(a) == len(b) else (f"{where} (length)", len(a), len(b))
    return None if a == b and type(a) == type(b) else (where, a, b)

native = load(native_path, "native")
node = load(node_path, "node")
found = first_difference(native, node, "")
if found:
    where, a, b = found
    sys.exit(f"node_parity: seed {seed} differs at {where}: native {json.dumps(a)}, node {json.dumps(b)}")
print(f"node_parity: seed {seed}: the same match ({native.get('result')}, "
      f"{native.get('goals', {}).get('home')}-{native.get('goals', {}).get('away')}, {native.get('frames')} frames)")
PY
done
echo "node_parity: ${#SEEDS[@]} seeds, native and node alike"
