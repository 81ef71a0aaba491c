#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts the trainer
# on the shipped default data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# At most 8 parallel jobs (ZZ_JOBS overrides): the build machines are shared.
jobs=${ZZ_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DZZ_TESTS=OFF -DZZ_BENCHMARKS=OFF
cmake --build "$root/build" -j "$jobs"
cd "$root/build/bin"
exec ./Zidoziz
