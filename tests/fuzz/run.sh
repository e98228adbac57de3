#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs each for the given number of
# seconds, all at the same time, then prints what each one reached.
#
#   tests/fuzz/run.sh [seconds] [target...]     (default: 60 seconds; targets: layout settings
#                                                catalogue word_list resolution png ttf ogg)
#
# New inputs go to build/fuzz/corpus/<target>/ (the seeds in tests/fuzz/corpus stay as they are),
# crashes to build/fuzz/artifacts/<target>/, the full output to build/fuzz/logs/<target>.log.
# Extra libFuzzer options can be given in FUZZ_OPTIONS, e.g. FUZZ_OPTIONS="-rss_limit_mb=4096".
# Replay one crash: build/fuzz/tests/fuzz/fuzz_<target> build/fuzz/artifacts/<target>/crash-...
# (ASAN_OPTIONS=fast_unwind_on_malloc=0 gives whole stacks through SDL, built without frame
# pointers); TU_FUZZ_VERBOSE=1 makes the layout fuzzer say what each input became.
# Replay the seed corpora once, as the CTest cases do: ctest --test-dir build/fuzz -L fuzz
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/fuzz"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(layout settings catalogue word_list resolution png ttf ogg)

if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [seconds] [target...]" >&2
  exit 2
fi
for target in "${targets[@]}"; do
  if [ ! -d "$root/tests/fuzz/corpus/$target" ]; then
    echo "unknown target '$target' (known: layout settings catalogue word_list resolution png ttf ogg)" >&2
    exit 2
  fi
done

# Fuzzing is a developer tool: the project's set-up does not install clang.
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found; install it with: sudo apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/log"; then
  cat "$probe/log" >&2
  echo "clang++ cannot link libFuzzer; install it with: sudo apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTU_BUILD_FUZZERS=ON -DTU_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

mkdir -p "$build/logs"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  dict=()
  [ -f "$root/tests/fuzz/$target.dict" ] && dict=("-dict=$root/tests/fuzz/$target.dict")
  # Seeds made at build time (the real fonts, which are not committed).
  seeds=()
  [ -d "$build/tests/fuzz/seeds/$target" ] && seeds=("$build/tests/fuzz/seeds/$target")
  # shellcheck disable=SC2086 # FUZZ_OPTIONS is a list of options
  # An input that takes 10 seconds is a finding too, not something to wait for.
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target/" "${dict[@]}" ${FUZZ_OPTIONS:-} \
    "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" "${seeds[@]}" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
  echo "fuzz_$target: running for ${seconds}s (pid $!, log build/fuzz/logs/$target.log)"
done

status=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    result="ok"
  else
    result="FAILED, see build/fuzz/logs/$target.log and build/fuzz/artifacts/$target/"
    status=1
  fi
  log="$build/logs/$target.log"
  last="$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
  echo "fuzz_$target: $result; ${runs:-?} executions, ${speed:-?} exec/s; last: ${last:-none}"
done
exit $status
