#!/usr/bin/env bash
# Regenerates data/NavData/ from Debian's flightgear-data-base package (AIRAC 2013.10).
# A one-time step for whoever refreshes the shipped data; never part of a build or test.
#
#   mkdir -p /some/dir && cd /some/dir && apt-get download flightgear-data-base &&
#     dpkg-deb -x flightgear-data-base_*.deb x
#   bash tools/navimport/regenerate.sh /some/dir/x/usr/share/games/flightgear
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fg=${1:?usage: regenerate.sh <flightgear data folder holding Airports/ and Navaids/>}
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${ZZ_JOBS:-8}" --target navimport_cli
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
gzip -dc "$fg/Airports/apt.dat.gz" >"$tmp/apt.dat"
gzip -dc "$fg/Navaids/nav.dat.gz" >"$tmp/nav.dat"
gzip -dc "$fg/Navaids/fix.dat.gz" >"$tmp/fix.dat"
gzip -dc "$fg/Navaids/awy.dat.gz" >"$tmp/awy.dat"
mkdir -p "$root/data/NavData"
"$build/tool-bin/navimport" --apt "$tmp/apt.dat" --nav "$tmp/nav.dat" --fix "$tmp/fix.dat" --awy "$tmp/awy.dat" \
    --out "$root/data/NavData" --north 72 --south 25 --west -80 --east 45 --cycle 2013.10
