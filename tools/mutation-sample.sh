#!/usr/bin/env bash
# A reproducible sample of one-line mutants of engine/ and game/, each built and run against the
# ci suite in a scratch copy of a commit; prints a table and "K of N mutants killed".
#   tools/mutation-sample.sh [--seed S] [--count N] [--rev REV] [--output FILE] [--dry-run]
# --help lists every option.
set -euo pipefail
exec python3 "$(dirname "$0")/mutation_sample.py" "$@"
