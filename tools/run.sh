#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts the trainer
# on the shipped default data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DZZ_TESTS=OFF -DZZ_BENCHMARKS=OFF
cmake --build "$root/build" -j "$(nproc)"
cd "$root/build/bin"
exec ./Zidoziz
