#!/usr/bin/env bash
# Renders the page's icons (192 and 512 px PNGs) from packaging/elevens.svg with Debian's
# chromium. Run once after changing the SVG and commit the PNGs: the build only copies them.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
SANDBOX=()
[[ "$(id -u)" == 0 ]] && SANDBOX=(--no-sandbox)
for size in 192 512; do
  cat >"$WORK/icon.html" <<HTML
<!doctype html><html><body style="margin:0;background:transparent">
<img src="file://$ROOT/packaging/elevens.svg" style="display:block;width:${size}px;height:${size}px">
</body></html>
HTML
  chromium --headless=new "${SANDBOX[@]}" --disable-gpu --hide-scrollbars --no-first-run \
    --user-data-dir="$WORK/profile" --default-background-color=00000000 \
    --window-size="$size,$size" --screenshot="$ROOT/packaging/elevens-$size.png" \
    "file://$WORK/icon.html" 2>/dev/null
  echo "packaging/elevens-$size.png"
done
