#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: ctest --preset windows [ctest options].
#
# Under Wine a test process has been seen, once in a fresh root, to end at once with no output at
# all. Only such a test is run a second time, alone and with Wine's own errors shown
# (WINEDEBUG=err+all), and the log says which tests needed it and how many. A test that failed
# with output of its own fails the run: that is a fault, not a start-up hiccup.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/windows
log=$build/Testing/Temporary/LastTest.log

# The names of the tests that failed with no output at all, from ctest's log of the last run: each
# test's block holds its output between "Output:" and "<end of output>", then "Test Failed." when
# it failed.
silent_failures() {
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $3; output = 0; lines = 0; next }
    /^Output:$/ { output = 1; getline; next }  # the dashes under it
    /^<end of output>$/ { output = 0; next }
    output { lines++ }
    /^Test Failed\.$/ || /^Test Failed/ { if (lines == 0) print name }
  ' "$log"
}
failures() { awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^Test Failed/ { print name }' "$log"; }

status=0
ctest --preset windows "$@" || status=$?
if [ "$status" = 0 ]; then echo "0 Windows tests needed a second run"; exit 0; fi
[ -s "$log" ] || { echo "windows: the test run failed with no test log ($log)" >&2; exit "$status"; }
mapfile -t failed < <(failures)
mapfile -t silent < <(silent_failures)
[ "${#failed[@]}" -gt 0 ] || { echo "windows: ctest failed (status $status) with no failed test" >&2; exit "$status"; }
if [ "${#failed[@]}" != "${#silent[@]}" ]; then
  echo "windows: ${#failed[@]} tests failed, $((${#failed[@]} - ${#silent[@]})) of them with output: no second run" >&2
  exit 1
fi

echo "== windows: ${#silent[@]} tests ended with no output at all; each once more, alone, with Wine's errors shown"
passed_second=()
for name in "${silent[@]}"; do
  pattern="^$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$name")\$"
  if WINEDEBUG=err+all ctest --preset windows -R "$pattern" --output-on-failure; then
    passed_second+=("$name")
  else
    echo "windows: $name failed its second run too" >&2
    exit 1
  fi
done
echo "${#passed_second[@]} Windows tests passed only on their second run: ${passed_second[*]}"
