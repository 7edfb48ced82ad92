#!/bin/sh
# Makes the Debian package from a Release build, in <build folder>/package, and checks it.
#   check_package.sh <build folder> <program version> <package version>
set -eu
build=$1 version=$2 debversion=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$build/package
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$out/quorvale_${debversion}_amd64.deb
[ -f "$deb" ] || { ls "$out"; fail "no $deb"; }

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

dpkg-deb -x "$deb" "$work/root"
echo "== appstreamcli"
# --no-net: the check needs no network; the screenshot's address is checked for form only
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.quorvale.Quorvale.metainfo.xml" || fail "appstreamcli"
echo "== desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/quorvale.desktop" || fail "desktop-file-validate"

echo "== files"
dpkg-deb -c "$deb" | awk '{print $1, $6}' | sed 's#^\(.\)[^ ]* \./#\1 /#' | sort >"$work/files"
cat >"$work/expected" <<'LIST'
- /usr/bin/quorvale
- /usr/share/applications/quorvale.desktop
- /usr/share/doc/quorvale/changelog.Debian.gz
- /usr/share/doc/quorvale/copyright
- /usr/share/icons/hicolor/128x128/apps/quorvale.png
- /usr/share/icons/hicolor/16x16/apps/quorvale.png
- /usr/share/icons/hicolor/22x22/apps/quorvale.png
- /usr/share/icons/hicolor/24x24/apps/quorvale.png
- /usr/share/icons/hicolor/256x256/apps/quorvale.png
- /usr/share/icons/hicolor/32x32/apps/quorvale.png
- /usr/share/icons/hicolor/48x48/apps/quorvale.png
- /usr/share/icons/hicolor/512x512/apps/quorvale.png
- /usr/share/icons/hicolor/64x64/apps/quorvale.png
- /usr/share/icons/hicolor/scalable/apps/quorvale.svg
- /usr/share/lintian/overrides/quorvale
- /usr/share/man/man1/quorvale.1.gz
- /usr/share/metainfo/org.quorvale.Quorvale.metainfo.xml
LIST
grep '^-' "$work/files" | diff -u "$work/expected" - || fail "the package's files differ from the list above"
# nothing but those files and their folders: no links, no devices
grep -v '^[-d]' "$work/files" && fail "entries other than files and folders"
for size in 16 22 24 32 48 64 128 256 512; do
  file "$work/root/usr/share/icons/hicolor/${size}x$size/apps/quorvale.png" | grep -q "PNG image data, $size x $size," \
    || fail "the ${size}x$size icon is not a PNG of that size"
done

echo "== control"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$debversion" ] || fail "Version $(field Version), not $debversion"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6charts6 libqt6svg6 libsodium23 libofx7; do
  echo "$depends" | awk -F', ' -v want="$lib (>= " '{ for (i = 1; i <= NF; i++) if (index($i, want) == 1) found = 1 }
    END { exit !found }' || fail "Depends lacks a versioned $lib"
done
[ "$(field Recommends)" = "fonts-liberation2" ] || fail "Recommends $(field Recommends)"
zcat "$work/root/usr/share/doc/quorvale/changelog.Debian.gz" | head -1 | grep -q "^quorvale ($debversion) " \
  || fail "the changelog's last entry is not $debversion"

echo "== the program"
program=$work/root/usr/bin/quorvale
[ "$("$program" --version)" = "Quorvale $version" ] || fail "--version printed $("$program" --version)"
help=$(env -u QUORVALE_HOME HOME=/home/ann XDG_DATA_HOME= "$program" --help)
echo "$help" | grep -qx "Data folder: /home/ann/.local/share/Quorvale/Quorvale" || fail "--help names no per-user data folder"
QUORVALE_HOME=/srv/budget "$program" -h | grep -qx "Data folder: /srv/budget" || fail "--help ignores QUORVALE_HOME"

# A first start makes the data folder and its files (a fresh install has no folder yet).
fresh=$work/fresh/Quorvale
QUORVALE_HOME=$fresh "$program" -platform offscreen >"$work/start.log" 2>&1 &
started=$!
for _ in $(seq 50); do [ -f "$fresh/quorvale.lock" ] && [ -d "$fresh/Entries" ] && break; sleep 0.2; done
kill "$started" 2>/dev/null || true
wait "$started" || true
[ -d "$fresh/Entries" ] || { cat "$work/start.log"; fail "a first start made no data folder"; }

# The manual page names the same options and environment variables as --help.
man=$(MANWIDTH=200 man -l "$work/root/usr/share/man/man1/quorvale.1.gz" 2>/dev/null | col -b)
names() { grep -Eo -- '(^| )--?[a-z]+|QUORVALE_[A-Z_]+' | grep -Ev -- '^ ?-(platform|style)$' | tr -d ' ' | sort -u; }
[ "$(echo "$help" | names)" = "$(echo "$man" | names)" ] \
  || { echo "$help" | names >"$work/h"; echo "$man" | names >"$work/m"; diff "$work/h" "$work/m"; fail "--help and the manual page differ"; }
echo "$man" | grep -q "~/.local/share/Quorvale/Quorvale/" || fail "the manual page names no data folder"
echo "package $deb: all checks passed"
