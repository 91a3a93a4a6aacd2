# Sourced by tools/bootstrap.sh and tools/web/build.sh: installs the Debian packages of a list
# that are not installed yet. One package per line; '#' starts a comment.
# Usage: apt_install_missing LIST_FILE TAG   (TAG prefixes the messages, e.g. "bootstrap")

apt_missing_packages() {
    local list="$1" pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="$(echo "$pkg" | tr -d '[:space:]')"
        [ -z "$pkg" ] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            echo "$pkg"
        fi
    done < "$list"
}

# Runs apt-get as root, through sudo, or says what to run and fails.
apt_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo DEBIAN_FRONTEND=noninteractive "$@"
    else
        return 127
    fi
}

apt_install_missing() {
    local list="$1" tag="${2:-apt}" missing
    missing="$(apt_missing_packages "$list" | tr '\n' ' ')"
    [ -z "${missing// /}" ] && return 0
    echo "$tag: missing Debian packages: $missing"
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
        echo "$tag: cannot install them without root or sudo. Run:" >&2
        echo "  apt-get install $missing" >&2
        return 1
    fi
    apt_as_root apt-get update -q || true
    # shellcheck disable=SC2086
    apt_as_root apt-get install -y --no-install-recommends $missing || {
        echo "$tag: apt-get install failed for: $missing" >&2
        return 1
    }
    local still
    still="$(apt_missing_packages "$list" | tr '\n' ' ')"
    if [ -n "${still// /}" ]; then
        echo "$tag: still missing after apt-get: $still" >&2
        return 1
    fi
}
