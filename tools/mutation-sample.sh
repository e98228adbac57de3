#!/usr/bin/env bash
# A reproducible sample of one-line mutants of engine/ and game/, each built and run against the
# ci suite in a scratch copy of a commit; prints a table and "K of N mutants killed".
#   tools/mutation-sample.sh [--seed S] [--count N] [--rev REV] [--output FILE] [--dry-run]
# --help lists every option. It needs only the system's python3, no other package.
set -euo pipefail
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" "$(dirname "$0")/mutation_sample.py" "$@"
