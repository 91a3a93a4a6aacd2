#!/usr/bin/env bash
# Shared by ./play and ./test: make sure the Debian packages are there, then configure
# and build into build/. Nothing is downloaded except through apt.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ELEVENS_BUILD_DIR:-$ROOT/build}"
PACKAGE_LIST="$ROOT/deps/debian-packages.txt"

missing_packages() {
    local pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="$(echo "$pkg" | tr -d '[:space:]')"
        [ -z "$pkg" ] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            echo "$pkg"
        fi
    done < "$PACKAGE_LIST"
}

install_packages() {
    local missing
    missing="$(missing_packages | tr '\n' ' ')"
    [ -z "${missing// /}" ] && return 0
    echo "bootstrap: missing Debian packages: $missing"
    local apt=(apt-get install -y --no-install-recommends $missing)
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get update -q || true
        DEBIAN_FRONTEND=noninteractive "${apt[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        sudo DEBIAN_FRONTEND=noninteractive apt-get update -q || true
        sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}"
    else
        echo "bootstrap: cannot install them without root or sudo. Run:" >&2
        echo "  apt-get install $missing" >&2
        exit 1
    fi
    local still
    still="$(missing_packages | tr '\n' ' ')"
    if [ -n "${still// /}" ]; then
        echo "bootstrap: still missing after apt-get: $still" >&2
        exit 1
    fi
}

build() {
    local jobs
    jobs="$(nproc 2>/dev/null || echo 2)"
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release ${ELEVENS_CMAKE_ARGS:-} >/dev/null
    cmake --build "$BUILD_DIR" -j "$jobs"
}

install_packages
build
