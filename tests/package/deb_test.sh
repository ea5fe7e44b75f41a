#!/usr/bin/env bash
# The Debian package as a packager checks it: unpacked with dpkg-deb into a temporary root,
# its files are the ones expected, the game there runs headless and draws, and lintian finds
# no error (its warnings are printed). Use: tests/package/deb_test.sh ironclick_V_amd64.deb
set -euo pipefail
deb=$1
src=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/ironclick-deb-XXXXXX")
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

dpkg-deb -x "$deb" "$root"
id=org.ironclick.Ironclick
expected=(
  usr/games/ironclick
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/icons/hicolor/64x64/apps/$id.png
  usr/share/icons/hicolor/128x128/apps/$id.png
  usr/share/icons/hicolor/256x256/apps/$id.png
  usr/share/icons/hicolor/512x512/apps/$id.png
  usr/share/man/man6/ironclick.6.gz
  usr/share/doc/ironclick/LICENSE
  usr/share/doc/ironclick/NOTICES
  usr/share/doc/ironclick/NEWS
  usr/share/doc/ironclick/copyright
  usr/share/doc/ironclick/changelog.gz
  usr/share/ironclick/icon.svg
)
# Every file of the game's data, and nothing that is neither expected nor data.
while IFS= read -r f; do expected+=("usr/share/ironclick/${f#"$src"/assets/}"); done \
  < <(find "$src/assets/sprites" "$src/assets/paths" -type f | sort)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  fail "the package's files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$actual") || true
fi

# The unpacked game, started from another folder, finds its data beside it and plays.
out=$(cd / && printf 'frames 30\nscreenshot %s/shot.png\ndump\nquit\n' "$root" \
  | "$root/usr/games/ironclick" --headless --clock 1000 2>"$root/err") || fail "the unpacked game exited $?: $(cat "$root/err")"
case "$out" in *'"frame":30'*) ;; *) fail "no dump after 30 frames: ${out:0:200}" ;; esac
[ -s "$root/shot.png" ] || fail "the unpacked game drew no picture"
"$root/usr/games/ironclick" --version | grep -qx "ironclick $(dpkg-deb -f "$deb" Version)" \
  || fail "--version does not name the package's version"

# lintian: errors fail, warnings are shown.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$report" ] && echo "$report"
if grep -q '^E:' <<<"$report"; then fail "lintian reports errors"; fi

[ "$failed" -eq 0 ] && echo "package: $(basename "$deb") passed"
exit "$failed"
