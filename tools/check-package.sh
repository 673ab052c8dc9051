#!/usr/bin/env bash
# Builds the Debian package from a build folder's install rules, extracts it
# with dpkg-deb -x into a temporary folder (nothing is installed into the
# system) and uses it from there as a user would:
#   - the programs' links in usr/bin lead into the private folder usr/lib/kestro,
#     and no program needs the engine library at load time;
#   - the menu entry validates; the user guide and its pictures are there;
#   - kestro, started through its link, runs an example and draws its graphs;
#   - KESTRO6, started through its link offscreen, opens the example and ends
#     cleanly when asked to;
#   - without the engine library (or with a damaged one) kestro says so and
#     exits with its own status, never a crash.
#
#   tools/check-package.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$source_dir/build}" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/kestro-package.XXXXXX")"
kestro6_pid=
cleanup() {
  if [ -n "$kestro6_pid" ]; then kill "$kestro6_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }
step() { echo "-- $*"; }

step "package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb="$(ls "$work"/package/kestro_*.deb)"
echo "$deb"
dpkg-deb --field "$deb" Package Version Depends

step "extract"
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

step "layout"
programs=$(ls "$usr/bin")
for needed in kestro KESTRO6 kestro-render; do
  grep -qx "$needed" <<<"$programs" || fail "usr/bin/$needed is missing"
done
for program in $programs; do
  [ -L "$usr/bin/$program" ] || fail "usr/bin/$program is not a link"
  [ "$(readlink "$usr/bin/$program")" = "../lib/kestro/$program" ] || fail "usr/bin/$program leads elsewhere"
  [ -x "$usr/lib/kestro/$program" ] || fail "usr/lib/kestro/$program is missing"
  # Bound at run time only: a missing engine must never stop the loader.
  if readelf -d "$usr/lib/kestro/$program" | grep -q 'KESTRO2014_DLL'; then
    fail "$program needs KESTRO2014_DLL.so at load time"
  fi
  if readelf -d "$usr/lib/kestro/$program" | grep -Eq 'R(UN)?PATH'; then
    fail "$program keeps a library search path of the build"
  fi
  [ -s "$usr/share/man/man1/$program.1" ] || fail "no manual page for $program"
done
for file in lib/kestro/KESTRO2014_DLL.so share/doc/kestro/user-guide.html \
            share/doc/kestro/examples/pipe-sand-over-clay-english.ks6d \
            share/applications/kestro.desktop share/mime/packages/kestro.xml \
            share/icons/hicolor/scalable/apps/kestro.svg share/icons/hicolor/48x48/apps/kestro.png; do
  [ -s "$usr/$file" ] || fail "usr/$file is missing"
done
desktop-file-validate "$usr/share/applications/kestro.desktop" || fail "the menu entry does not validate"
# Every picture the HTML guide shows is beside it.
grep -o 'src="images/[^"]*"' "$usr/share/doc/kestro/user-guide.html" | sed 's/^src="//; s/"$//' | sort -u |
  while read -r picture; do
    [ -s "$usr/share/doc/kestro/$picture" ] || fail "the guide shows $picture, which is not installed"
  done

# Every link of the guide to one of its own sections has its heading.
grep -o 'href="#[^"]*"' "$usr/share/doc/kestro/user-guide.html" | sed 's/^href="#//; s/"$//' | sort -u |
  while read -r anchor; do
    grep -q "id=\"$anchor\"" "$usr/share/doc/kestro/user-guide.html" || fail "the guide links to #$anchor, which it lacks"
  done

step "kestro run through its link"
projects="$work/projects"
mkdir -p "$projects"
cp "$usr/share/doc/kestro/examples/pipe-sand-over-clay-english".{ks6d,cpt} "$projects/"
project="$projects/pipe-sand-over-clay-english.ks6d"
"$usr/bin/kestro" run "$project" || fail "kestro run did not go through"
[ -s "$projects/pipe-sand-over-clay-english.ks6o" ] || fail "no report written"
[ -s "$projects/pipe-sand-over-clay-english.ks6p" ] || fail "no plot data file written"

step "kestro plot through its link (kestro-render from the private folder)"
"$usr/bin/kestro" plot --format png "$project" || fail "kestro plot did not draw the graphs"
[ -s "$projects/pipe-sand-over-clay-english-total-capacity.png" ] || fail "no picture of the total capacity"

step "KESTRO6 offscreen through its link, on the example"
catches_termination() {
  local mask
  mask="$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)" || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))  # SIGTERM is signal 15: bit 14
}
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" "$usr/bin/KESTRO6" "$project" &
kestro6_pid=$!
for _ in $(seq 300); do
  catches_termination "$kestro6_pid" && break
  kill -0 "$kestro6_pid" 2>/dev/null || break
  sleep 0.1
done
catches_termination "$kestro6_pid" || fail "KESTRO6 did not come up"
kill -TERM "$kestro6_pid"
status=0
wait "$kestro6_pid" || status=$?
kestro6_pid=
[ "$status" -eq 0 ] || fail "KESTRO6 ended with $status"
[ -s "$work/config/Oxbrin/KESTRO.conf" ] || fail "KESTRO6 wrote no settings on closing"

step "kestro without its engine, and with a damaged one"
engine="$usr/lib/kestro/KESTRO2014_DLL.so"
mv "$engine" "$work/engine.so"
report_before="$(md5sum <"$projects/pipe-sand-over-clay-english.ks6o")"
expect_refusal() {  # the text kestro must give
  local status=0
  "$usr/bin/kestro" run "$project" >"$work/out.txt" 2>&1 || status=$?
  cat "$work/out.txt"
  [ "$status" -eq 1 ] || fail "kestro ended with $status, not 1 (a status 11 line)"
  grep -q "$1" "$work/out.txt" || fail "kestro did not say \"$1\""
}
expect_refusal "the engine library was not found"
echo "not a library" >"$engine"
expect_refusal "the engine library could not be loaded"
mv "$work/engine.so" "$engine"
[ "$(md5sum <"$projects/pipe-sand-over-clay-english.ks6o")" = "$report_before" ] \
  || fail "a run without its engine touched the former report"

echo "The package extracts, runs an example, and starts KESTRO6."
