#!/usr/bin/env bash
# Shared by ./play and ./test: make sure the Debian packages are there, then configure
# and build into build/. Nothing is downloaded except through apt.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ELEVENS_BUILD_DIR:-$ROOT/build}"
PACKAGE_LIST="$ROOT/deps/debian-packages.txt"
# shellcheck source=lib/apt.sh
source "$ROOT/tools/lib/apt.sh"

build() {
    local jobs
    jobs="$(nproc 2>/dev/null || echo 2)"
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release ${ELEVENS_CMAKE_ARGS:-} >/dev/null
    cmake --build "$BUILD_DIR" -j "$jobs"
}

apt_install_missing "$PACKAGE_LIST" bootstrap || exit 1
build
