#!/bin/bash
# Starts the spirit board on a tier list whose one entry is a line of 30 MB, as a paste into a
# list by mistake makes it, and prints for each of two such lines the time to read the list
# (and unscramble and split the entry), the time until the board and the spirit's name are
# painted, the longest wait between two of the board's ticks after that, and the peak memory
# of each:
#   - 30 MB of words without a "!", so that the whole line is the name and the description,
#   - 30 MB without a blank.
# The board draws "LEVEL ONE" and runs offscreen in a temporary program folder with the
# shipped lists, so no user file is touched; the program is built optimised, as tools/run
# builds it. It is a measurement, not a test, and sets no limits.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target wm_bench_tierlist wm_data_folder >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

size=$((30 * 1048576))
tier_list() { # folder -> the "LEVEL ONE" list of a fresh program folder with the shipped lists
  mkdir -p "$work/$1"
  cp -r "$build/resources/data/shipped/Wraithmoor Spirit Lists" "$work/$1/"
  echo "$work/$1/Wraithmoor Spirit Lists/Level One Spirit List.txt"
}

words="$(tier_list words)"
{
  head -c "$size" < <(yes 'Gvjbr hbrwq fz hwg ubcb lr bhr gvbsp' | tr '\n' ' ')
  printf '\r\n@\r\n'
} >"$words"

unbroken="$(tier_list unbroken)"
{
  head -c "$size" /dev/zero | tr '\0' 'q'
  printf '\r\n@\r\n'
} >"$unbroken"

echo "Spirit board offscreen ($(nproc) cores, $(uname -m)), optimised build, \"LEVEL ONE\" drawn."
for folder in words unbroken; do
  list="$work/$folder/Wraithmoor Spirit Lists/Level One Spirit List.txt"
  case "$folder" in
    words) echo "A tier list of one line of $(stat -c %s "$list") bytes in words, without a \"!\":" ;;
    unbroken) echo "A tier list of one line of $(stat -c %s "$list") bytes without a blank:" ;;
  esac
  "$build/bench/tierlist/wm_bench_tierlist" "$work/$folder" read 2>/dev/null
  "$build/bench/tierlist/wm_bench_tierlist" "$work/$folder" board 2>/dev/null
done
