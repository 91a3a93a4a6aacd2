#!/usr/bin/env bash
# Builds Elevens for the browser into build-web/: Debian's emscripten, and SDL2, SDL2_mixer,
# Bullet and Dear ImGui compiled from Debian's own source packages (emscripten's ports would
# download; nothing here does, apart from apt). A second run reuses what the first built.
#
#   tools/web/build.sh            everything, ending with build-web/site/
#   ELEVENS_WEB_DIR=DIR           build somewhere else than build-web/
#   ELEVENS_WEB_JOBS=N            parallel jobs of the emscripten builds (8)
set -Eeuo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${ELEVENS_WEB_DIR:-$ROOT/build-web}"
JOBS="${ELEVENS_WEB_JOBS:-8}"
SRC="$OUT/src"
PREFIX="$OUT/prefix"
LOGS="$OUT/logs"
GAME="$OUT/game"
SITE="$OUT/site"
# shellcheck source=../lib/apt.sh
source "$ROOT/tools/lib/apt.sh"

# emcc's JavaScript passes need acorn and friends from Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

STEP="start"
LOG=""
on_failure() {
    echo "web: step '$STEP' failed${LOG:+ (log: $LOG)}" >&2
    if [ -n "$LOG" ] && [ -f "$LOG" ]; then
        echo "web: last lines of the log:" >&2
        tail -n 25 "$LOG" >&2
    fi
}
trap on_failure ERR

# Each step says how long the one before it took, so that a slow one is plain to see.
STEP_STARTED=$SECONDS
BUILD_STARTED=$SECONDS
step_done() {
    [ "$STEP" = start ] || echo "web:   ($((SECONDS - STEP_STARTED)) s)"
    STEP_STARTED=$SECONDS
}
step() {
    step_done
    STEP="$1"
    LOG="$LOGS/$2.log"
    : > "$LOG"
    echo "web: $STEP"
}

# Runs a command with its output in the current step's log.
logged() {
    "$@" >> "$LOG" 2>&1
}

mkdir -p "$OUT" "$SRC" "$PREFIX" "$LOGS"

# --- packages ---------------------------------------------------------------------------
step "installing the Debian packages of deps/web-packages.txt" packages
apt_install_missing "$ROOT/deps/web-packages.txt" web >> "$LOG" 2>&1

# --- sources ----------------------------------------------------------------------------
# A deb-src entry for the Debian archive and suites this machine's apt already installs from.
DEB_SRC_LIST=/etc/apt/sources.list.d/elevens-web-src.sources
debian_archive_entry() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*\/debian\/?([ \t]|\n|$)/ {
                 for (i = 1; i <= NF; i++)
                     if ($i ~ /^(URIs|Suites|Components|Signed-By):/) print $i
                 exit
             }' "$f"
    done | awk '/^URIs:/ { n++ } n <= 1'
    # The one-line format of /etc/apt/sources.list, when that is what the machine uses.
    if [ -f /etc/apt/sources.list ]; then
        awk '$1 == "deb" && $0 ~ /\/debian\/? / {
                 i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                 printf "URIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                 for (j = i + 2; j <= NF; j++) printf " %s", $j
                 printf "\n"; exit
             }' /etc/apt/sources.list
    fi
}

sources_known() {
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2$'
}

fetch_sources() {
    local pkg
    local wanted=(libsdl2 libsdl2-mixer bullet imgui)
    local need=()
    for pkg in "${wanted[@]}"; do
        ls "$SRC/$pkg"_*.dsc >/dev/null 2>&1 || need+=("$pkg")
    done
    if [ "${#need[@]}" -gt 0 ]; then
        if ! sources_known; then
            local entry
            entry="$(debian_archive_entry | awk '!seen[$1]++')"
            if [ -z "$entry" ]; then
                echo "web: no Debian archive among this machine's apt sources to add a deb-src entry for" >&2
                return 1
            fi
            echo "web: adding $DEB_SRC_LIST"
            printf 'Types: deb-src\n%s\n' "$entry" | apt_as_root tee "$DEB_SRC_LIST" >/dev/null
            logged apt_as_root apt-get update -q
        fi
        (cd "$SRC" && logged apt-get -o APT::Sandbox::User=root source --download-only "${need[@]}")
    fi
    local dsc dir
    for dsc in "$SRC"/*.dsc; do
        dir="$SRC/$(basename "$dsc" .dsc)"
        if [ ! -d "$dir" ]; then
            logged dpkg-source --no-check -x "$dsc" "$dir"
        fi
    done
}
step "fetching and unpacking Debian's sources of SDL2, SDL2_mixer, Bullet and Dear ImGui" sources
fetch_sources

source_dir() {
    local d
    d="$(ls -d "$SRC/$1"_*/ 2>/dev/null | head -n 1)"
    if [ -z "$d" ]; then
        echo "web: no unpacked source of $1 in $SRC" >&2
        return 1
    fi
    echo "${d%/}"
}

# --- libraries --------------------------------------------------------------------------
# Each library is configured, built and installed into the prefix once; a stamp naming its
# source (and so its Debian version) and the options says it is there.
build_library() {
    local name="$1" src="$2"
    shift 2
    local stamp="$PREFIX/.built-$name"
    local want="$src $*"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
        echo "web:   $name: already built"
        return 0
    fi
    local dir="$OUT/lib-build/$name"
    rm -rf "$dir"
    logged emcmake cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@"
    logged cmake --build "$dir" -j "$JOBS"
    logged cmake --install "$dir"
    echo "$want" > "$stamp"
}

step "building SDL2 with emscripten" sdl2
build_library sdl2 "$(source_dir libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

step "building SDL2_mixer with emscripten" sdl2-mixer
build_library sdl2-mixer "$(source_dir libsdl2-mixer)" \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON

step "building Bullet with emscripten" bullet
build_library bullet "$(source_dir bullet)" \
    -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_PYBULLET=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_EGL=OFF -DUSE_GLUT=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF

step "building Dear ImGui (SDL2 and OpenGL ES 3 back ends) with emscripten" imgui
build_library imgui "$ROOT/cmake/web/imgui" -DIMGUI_SOURCE_DIR="$(source_dir imgui)" \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"

# Header-only libraries come from the machine's own Debian packages (glm, nlohmann-json,
# stb); linked into the prefix so that emcc never sees the rest of /usr/include.
step "linking the header-only libraries into the prefix" headers
mkdir -p "$PREFIX/include"
for h in glm nlohmann stb; do
    if [ ! -d "/usr/include/$h" ] || [ ! -f /usr/include/GL/glcorearb.h ]; then
        echo "web: /usr/include/$h or GL/glcorearb.h is missing (see deps/debian-packages.txt)" >> "$LOG"
        false
    fi
    ln -sfn "/usr/include/$h" "$PREFIX/include/$h"
done
# The desktop GL header only for its types and constants (the engine's function table).
mkdir -p "$PREFIX/glcore/GL"
ln -sfn /usr/include/GL/glcorearb.h "$PREFIX/glcore/GL/glcorearb.h"

# --- assets -----------------------------------------------------------------------------
# The page preloads a copy of assets/ whose sounds are Ogg Vorbis instead of WAV: a tenth of
# the bytes, decoded by SDL2_mixer's own stb_vorbis.
step "staging the assets with the sounds as Ogg Vorbis" assets
STAGE="$OUT/assets"
# Touched whenever the copy changes: the game's link, which packs the copy into
# elevens.data, depends on it.
STAMP="$OUT/assets.stamp"
mkdir -p "$STAGE"
[ -f "$STAMP" ] || touch "$STAMP"
rsync_assets() {
    (cd "$ROOT/assets" && find . -type d) | while read -r d; do mkdir -p "$STAGE/$d"; done
    (cd "$ROOT/assets" && find . -type f ! -name '*.wav') | while read -r f; do
        if [ ! -f "$STAGE/$f" ] || ! cmp -s "$ROOT/assets/$f" "$STAGE/$f"; then
            cp "$ROOT/assets/$f" "$STAGE/$f"
            touch "$STAMP"
        fi
    done
    (cd "$ROOT/assets" && find . -type f -name '*.wav') | while read -r f; do
        local ogg="$STAGE/${f%.wav}.ogg"
        if [ ! -f "$ogg" ] || [ "$ROOT/assets/$f" -nt "$ogg" ]; then
            logged oggenc -Q -q "${ELEVENS_WEB_OGG_QUALITY:-2}" -o "$ogg" "$ROOT/assets/$f"
            touch "$STAMP"
        fi
    done
    # What left assets/ leaves the copy too.
    (cd "$STAGE" && find . -type f) | while read -r f; do
        local orig="$ROOT/assets/$f"
        [ "${f##*.}" = ogg ] && [ -f "$ROOT/assets/${f%.ogg}.wav" ] && continue
        [ -f "$orig" ] || { rm -f "$STAGE/$f"; touch "$STAMP"; }
    done
}
rsync_assets

# --- the game ---------------------------------------------------------------------------
step "configuring the game for emscripten" game-configure
logged emcmake cmake -S "$ROOT" -B "$GAME" -DCMAKE_BUILD_TYPE=Release \
    -DELEVENS_WEB_PREFIX="$PREFIX" -DELEVENS_WEB_ASSETS="$STAGE" \
    -DELEVENS_BUILD_TESTS=OFF -DELEVENS_BUILD_BENCH=OFF

step "building the game with emscripten" game
logged cmake --build "$GAME" -j "$JOBS"
for f in elevens.js elevens.wasm elevens.data elevens-node.js elevens-node.wasm; do
    if [ ! -f "$GAME/$f" ]; then
        echo "web: the game's build made no $f" >> "$LOG"
        false
    fi
done

# --- the site ---------------------------------------------------------------------------
step "assembling the site" site
if [ -f "$ROOT/tools/web/make_site.py" ]; then
    logged python3 "$ROOT/tools/web/make_site.py" --game "$GAME" --out "$SITE"
else
    # Until the page exists: the game's files and a bare page that starts it.
    rm -rf "$SITE"
    mkdir -p "$SITE"
    cp "$GAME/elevens.js" "$GAME/elevens.wasm" "$GAME/elevens.data" "$SITE/"
    cat > "$SITE/index.html" <<'PAGE'
<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Elevens</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden; background: #000; }
#canvas { display: block; width: 100vw; height: 100vh; }</style></head>
<body><canvas id="canvas" tabindex="-1"></canvas>
<script>
var Module = {
  canvas: document.getElementById("canvas"),
  arguments: new URLSearchParams(location.search).getAll("arg"),
  print: function (t) { console.log(t); },
  printErr: function (t) { console.error(t); },
};
</script>
<script src="elevens.js"></script>
</body></html>
PAGE
fi
step_done
echo "web: done in $((SECONDS - BUILD_STARTED)) s: $SITE"
