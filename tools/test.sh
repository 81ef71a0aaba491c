#!/usr/bin/env bash
# Installs what is missing, builds the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it with ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# At most 8 parallel jobs (ZZ_JOBS overrides): the build machines are shared.
jobs=${ZZ_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
start=$(date +%s)
bash "$root/tools/setup.sh"
build="$root/build-tests"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZZ_SANITIZE=ON -DZZ_TESTS=ON -DZZ_BENCHMARKS=ON
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:suppressions=$root/tools/asan.supp
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 || status=$?
echo "test run took $(( $(date +%s) - start )) s"
exit $status
