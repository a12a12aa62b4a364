#!/usr/bin/env bash
# sees.sh FUZZER SEEDS FUNCTION...
# Runs FUZZER once over its seed corpus and checks that libFuzzer reports each FUNCTION (a part of
# its qualified name) as covered: the code the fuzzer exercises is built with its instrumentation,
# so the fuzzer can tell which paths an input reaches.
set -uo pipefail
fuzzer=$1 seeds=$2
shift 2
covered=$("$fuzzer" -runs=0 -print_coverage=1 "$seeds" 2>&1 | grep '^COVERED_FUNC')
status=0
for function in "$@"; do
  if ! grep -qF -- "$function" <<<"$covered"; then
    echo "$(basename "$fuzzer") does not see $function"
    status=1
  fi
done
exit $status
