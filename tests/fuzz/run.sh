#!/usr/bin/env bash
# run.sh FUZZER SEEDS CORPUS [libFuzzer options...]
# Runs FUZZER on its seed corpus SEEDS and on CORPUS (created when missing), where it keeps what
# it finds; CORPUS "--temporary" is a fresh directory removed afterwards. Inputs may be up to
# 64 KiB, so that deeply nested documents are within reach. Later options win, e.g.
#   tests/fuzz/run.sh build/asan/bin/layout_fuzz build/asan/fuzz-seeds/layout_fuzz \
#       /tmp/layout-corpus -max_total_time=600
set -euo pipefail
fuzzer=$1 seeds=$2 corpus=$3
shift 3
if [ "$corpus" = --temporary ]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$corpus"
"$fuzzer" -max_len=65536 "$@" "$corpus" "$seeds"
