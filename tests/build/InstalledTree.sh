#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree as a packager
# and a player would meet it: the files where they belong, a launcher entry
# that validates, and a game that starts from bin/ with its own content.
#   InstalledTree.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/zarvok share/applications/zarvok.desktop share/metainfo/zarvok.metainfo.xml \
         share/zarvok/levels/campaign.json share/zarvok/names.txt share/zarvok/flags/default.png \
         share/zarvok/sounds/clips.txt share/zarvok/navmesh/navmeshes.txt; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/zarvok.png" ] || fail "no ${size}x${size} icon"
done
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/setup.sh installs it)"
desktop-file-validate "$prefix/share/applications/zarvok.desktop" || fail "the .desktop file does not validate"

"$prefix/bin/zarvok" --version | grep -Eq '^zarvok [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version does not print the version"

# Started from the installed tree, away from the source and build trees: its
# content must be the installed one and complete.
cd "$prefix"
log="$(env -u ZARVOK_CONTENT -u ZARVOK_SOUNDS -u ZARVOK_NAVMESHES SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        ASAN_OPTIONS=detect_leaks=0 bin/zarvok --headless --level 1 --max-seconds 1 --verbose \
        --data-dir "$prefix/data" 2>&1)" || fail "the installed game did not run: $log"
echo "$log" | grep -q "content: $prefix/share/zarvok" || fail "the installed game did not use its own content: $log"
if echo "$log" | grep -Eq "content incomplete|no navmesh|no clip named"; then
  fail "the installed game misses content: $log"
fi
echo "installed tree in $prefix is complete and starts"
