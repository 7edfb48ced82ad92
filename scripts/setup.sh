#!/bin/sh
# Installs the Debian packages that building, running, testing and packaging Quorvale need
# (Qt Charts draws the charts window, and its CMake files need Qt OpenGL's, which Debian's
# qt6-charts-dev does not pull in; Qt Svg saves a chart as SVG. The last: dpkg-dev reads
# the dependencies off the program, librsvg2-bin renders the icons, lintian, appstream and
# desktop-file-utils check the package; CPack needs no fakeroot).
# Safe to run again: apt-get skips what is already there.
set -e
PKGS="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-charts-dev libqt6opengl6-dev qt6-svg-dev \
libgl-dev libsodium-dev libofx-dev libbenchmark-dev fonts-liberation2 poppler-utils xvfb xauth \
dpkg-dev lintian appstream desktop-file-utils librsvg2-bin file man-db bsdextrautils"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends $missing
fi
