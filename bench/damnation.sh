#!/bin/bash
# Times the damnation (a fight lost to the Devil: 1000 removals from the summon list and the
# damned marker) on a summon list of 9999 entries, built as tools/run builds the program.
# Prints the figures; the list lives in a temporary folder on the build tree's disk.
set -euo pipefail
cd "$(dirname "$0")/.."

entries="${1:-9999}"
cmake -S . -B build-bench -G Ninja >/dev/null
cmake --build build-bench --target wm_bench_damnation >/dev/null
build-bench/bench/damnation/wm_bench_damnation "$entries" "$PWD/build-bench" 2>/dev/null
