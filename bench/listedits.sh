#!/bin/bash
# Times the list edits and readings on long lists, each with its process's peak memory: a won
# fight (the summon list gains an entry), a fight lost to a Godlike spirit (four entries leave
# it, one rewrite each), a Create (the first tier's list gains one), the board's start-up (an
# entry picked from the first tier's list and the summon list searched), and the summon dialog
# opened on the summon list: shown with its first items, then the time until its list has laid
# out every item, which it does in batches while the program runs on. The lists hold short
# lines ("Spirit 123456  !  A sad ghost", about 30 bytes), the summon list and the first
# tier's list as many of them each:
#   - 100,000, 400,000 and 1,000,000 lines (or the counts given as arguments), and
#   - about 1 GB of them (33 million lines), unless GIGABYTE=0, beside the time the disk takes to
#     copy that file and sync it (cp, then sync): the least a rewrite of it can take. The
#     summon dialog is left out there.
# Last, a recorded answer appended to a journal of 1 GB (GIGABYTE=0 leaves it out too).
# The program is built optimised, as tools/run builds it, and runs offscreen in a temporary
# program folder with the shipped lists, on the build tree's disk, so no user list is touched.
# It is a measurement, not a test, and sets no limits; other work on the machine shows in it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target wm_bench_listedits wm_data_folder >/dev/null

work="$(mktemp -d "$PWD/$build/listedits-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cp -r "$build/resources/data/shipped/Wraithmoor Spirit Lists" "$work/"
lists="$work/Wraithmoor Spirit Lists"

short_lines() { # count file
  awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "Spirit %d  !  A sad ghost\r\n", i; printf "@\r\n\r\n" }' >"$2"
}

run() { # measurement -> "seconds peak-MB", and for the summon dialog the seconds until laid out
  "$build/bench/listedits/wm_bench_listedits" "$work" "$1" 2>/dev/null
}

row() { # lines
  short_lines "$1" "$lists/Summon List.txt"
  short_lines "$1" "$lists/Level One Spirit List.txt"
  local size line="" seconds peak laid_out
  size=$(awk -v b="$(stat -c %s "$lists/Summon List.txt")" 'BEGIN { printf "%.0f", b / 1048576 }')
  for measurement in win loss create startup summon; do
    read -r seconds peak laid_out < <(run "$measurement")
    line+=$(printf "  %7.3f s %5s MB" "$seconds" "$peak")
  done
  printf "%9s %4s MB%s  %7.3f s\n" "$1" "$size" "$line" "$laid_out"
}

echo "List edits offscreen ($(nproc) cores, $(uname -m)), optimised build; the summon list and the first tier's"
echo "list each that many short lines. Time and peak memory of each:"
printf "%9s %7s" lines file
for heading in win loss Create start-up "summon shown"; do
  printf "  %-18s" "$heading"
done
printf "  %s\n" "laid out"
for count in ${@:-100000 400000 1000000}; do
  row "$count"
done

if [ "${GIGABYTE:-1}" != 0 ]; then
  lines=$((1073741824 / 32))
  short_lines "$lines" "$lists/Summon List.txt"
  short_lines "$lines" "$lists/Level One Spirit List.txt"
  sync
  bytes=$(stat -c %s "$lists/Summon List.txt")
  echo "Lists of about 1 GB ($lines lines, $bytes bytes):"
  start=$(date +%s%N)
  cp "$lists/Summon List.txt" "$work/copy"
  sync
  printf "  the disk: cp and sync of the summon list   %7.3f s\n" "$(awk -v s="$start" -v e="$(date +%s%N)" 'BEGIN { print (e - s) / 1e9 }')"
  rm -f "$work/copy"
  for measurement in win loss create startup; do
    read -r seconds peak < <(run "$measurement")
    printf "  %-42s %7.3f s   peak %6s MB\n" "$measurement" "$seconds" "$peak"
  done
  journal="$lists/Tome of Knowledge.txt"
  head -c 1073741824 < <(yes 'Wendigo  Will the rain come to the old mill before the harvest moon? YES') |
    sed 's/$/\r/' >"$journal"
  read -r seconds peak < <(run journal)
  printf "  %-42s %7.4f s  peak %6s MB\n" "journal append ($(stat -c %s "$journal") bytes)" "$seconds" "$peak"
fi
