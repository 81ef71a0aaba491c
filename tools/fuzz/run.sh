#!/usr/bin/env bash
# run.sh [SECONDS] [DRIVER ...]: builds the fuzz drivers with clang's libFuzzer
# and both sanitizers, makes the seed corpus from the shipped data and runs
# each driver for SECONDS (default 120) in parallel, one core each. A driver
# keeps going after a crash (libFuzzer's fork mode) and files every crashing
# input under findings/<driver>/; the summary lists executions and findings.
#
# Environment:
#   ZZ_FUZZ_BUILD     build folder (default <repo>/build-fuzz)
#   ZZ_FUZZ_OUT       run folder (default <build>/run-<date-time>); its corpus/
#                     grows with the inputs found, so a later run can resume it
#   ZZ_FUZZ_PARALLEL  drivers run at once (default: all of them)
#   ZZ_FUZZ_FORK=0    stop each driver at its first finding instead
#   ZZ_FUZZ_PROPERTIES=0  sanitizers only, without the drivers' own checks
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-120}
shift || true
all=(config airports runways navaids fixes airways airwaylookups flightplan procedures scenario folder text mappage)
drivers=("$@")
[ ${#drivers[@]} -gt 0 ] || drivers=("${all[@]}")
for d in "${drivers[@]}"; do
  [[ " ${all[*]} " == *" $d "* ]] || { echo "unknown driver: $d (one of: ${all[*]})" >&2; exit 2; }
done

cxx=${CXX:-$(command -v clang++ || command -v clang++-14 || true)}
[ -n "$cxx" ] || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }

# libFuzzer's runtime comes in its own package on Debian and Ubuntu.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  version=$("$cxx" -dumpversion | cut -d. -f1)
  echo "libFuzzer runtime missing: installing libclang-rt-$version-dev" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y "libclang-rt-$version-dev" || $sudo apt-get install -y "libfuzzer-$version-dev"
  "$cxx" -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p"
fi

build=${ZZ_FUZZ_BUILD:-$root/build-fuzz}
if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER="$cxx" "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "${ZZ_JOBS:-4}"

out=${ZZ_FUZZ_OUT:-$build/run-$(date +%Y%m%d-%H%M%S)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
python3 "$here/make_corpus.py" "$root/data" "$out/seed"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ZZ_FUZZ_DATA=$root/data

run_one() {
  local d=$1
  mkdir -p "$out/corpus/$d" "$out/findings/$d" "$out/tmp/$d"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
                 -artifact_prefix="$out/findings/$d/" -print_final_stats=1)
  [ -f "$out/seed/$d.dict" ] && options+=(-dict="$out/seed/$d.dict")
  if [ "${ZZ_FUZZ_FORK:-1}" != 0 ]; then
    options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  fi
  # A seed that fails is a finding too: the fork mode leaves such a seed out without a word.
  local seed
  for seed in "$out/seed/$d"/*; do
    (cd "$out/tmp/$d" && TMPDIR="$out/tmp/$d" timeout 60 "$build/fuzz_$d" -timeout=10 -rss_limit_mb=2048 \
       "$seed" >/dev/null 2>&1) || cp "$seed" "$out/findings/$d/seed-$(basename "$seed")"
  done
  # Each process makes its own temporary folder below this one.
  (cd "$out/tmp/$d" && TMPDIR="$out/tmp/$d" "$build/fuzz_$d" "${options[@]}" \
     "$out/corpus/$d" "$out/seed/$d" >"$out/$d.log" 2>&1) || true
}

parallel=${ZZ_FUZZ_PARALLEL:-${#drivers[@]}}
echo "running ${drivers[*]} for ${seconds}s each, $parallel at a time; logs in $out"
running=0
for d in "${drivers[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$d" &
  running=$((running + 1))
done
wait

# Executions: the last status line of the driver ("#N: cov: ..."). Each
# finding is run again on its own to give the sanitizer's (or the check's)
# first line; findings with the same first line are counted together.
summary="$out/summary.txt"
: >"$summary"
first_line() {
  local d=$1 file=$2
  (cd "$out/tmp/$d" && TMPDIR="$out/tmp/$d" timeout 60 "$build/fuzz_$d" -timeout=10 -rss_limit_mb=2048 "$file" 2>&1) |
    grep -aE -m1 'runtime error:|==FUZZ CHECK FAILED==|ERROR: AddressSanitizer|ERROR: LeakSanitizer|ERROR: libFuzzer: (timeout|out-of-memory)' |
    sed -E 's/^==[0-9]+==//; s/0x[0-9a-f]+/0x…/g; s/(==FUZZ CHECK FAILED== [^:]*):.*/\1/; s/runtime error: [^ ]+ is outside/runtime error: <value> is outside/; s/ \(pc .*//; s/ after [0-9]+ seconds//' || true
}
for d in "${drivers[@]}"; do
  log="$out/$d.log"
  runs=$( (grep -aoE '^#[0-9]+' "$log" || true) | tail -1 | tr -d '#')
  files=$(find "$out/findings/$d" -type f | sort)
  count=$(printf '%s' "$files" | grep -c . || true)
  files=$(printf '%s' "$files" | sed -n '1,50p') # the first fifty are run again (sed reads on: no SIGPIPE)
  printf '%-11s executions %-10s findings %s\n' "$d" "${runs:-0}" "$count" | tee -a "$summary"
  declare -A seen=() example=()
  for f in $files; do
    line=$(first_line "$d" "$f")
    [ -n "$line" ] || line="(does not reproduce on its own)"
    seen[$line]=$(( ${seen[$line]:-0} + 1 ))
    [ -n "${example[$line]:-}" ] || example[$line]=$f
  done
  for line in "${!seen[@]}"; do
    printf '    %4d x %s\n           e.g. %s\n' "${seen[$line]}" "$line" "${example[$line]}" | tee -a "$summary"
  done
  unset seen example
done
echo "summary: $summary"
