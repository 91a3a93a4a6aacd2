#!/usr/bin/env bash
# Fails, naming each file, when a C++ source is not laid out as .clang-format says.
# `tools/check_format.sh --fix` lays them out instead.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "check_format: clang-format is not installed (apt-get install clang-format)" >&2
    exit 1
fi
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
bad=0
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "check_format: $f is not laid out as .clang-format says (tools/check_format.sh --fix)" >&2
        bad=$((bad + 1))
    fi
done
if [ "$bad" -gt 0 ]; then
    echo "check_format: $bad file(s) to lay out" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files laid out as .clang-format says"
