#!/bin/bash
# Opens the Tome of Knowledge on three large journals and prints, for each, the time until the
# window shows the journal's first lines, the time until the whole journal is in its box, the
# peak memory, and how long each restyling item of its menu takes on that text:
#   - one recorded question of 1 MB without a blank (a pasted page),
#   - one line of 10 MB without a blank (a file pasted into a question, or into the journal), and
#   - 50 MB of ordinary recorded answers (about a million lines).
# The program is built optimised, as tools/run builds it, and runs offscreen in a temporary
# program folder, so no user file is touched. It is a measurement, not a test, and sets no
# limits.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target wm_bench_tome >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

journal() { # folder -> the journal file of a fresh program folder
  mkdir -p "$work/$1/Wraithmoor Spirit Lists"
  echo "$work/$1/Wraithmoor Spirit Lists/Tome of Knowledge.txt"
}

line_without_blank() { # journal megabytes
  {
    printf 'Wendigo  '
    head -c $(($2 * 1048576)) /dev/zero | tr '\0' 'q'
    printf ' YES\r\n'
  } >"$1"
}
long_line="$(journal long-line)"
line_without_blank "$long_line" 1
huge_line="$(journal huge-line)"
line_without_blank "$huge_line" 10

ordinary="$(journal ordinary)"
awk 'BEGIN {
  srand(13)
  split("Will the rain come to the old mill before the harvest moon and shall my brother return from the sea", w, " ")
  split("Wendigo|Morrigan|The Grey Lady|Azrael|Old Nan|Black Shuck", name, "|")
  split("YES| NO| GOODBYE| HELLO| ZQXR| 42", answer, "|")
  for (size = 0; size < 50 * 1048576; size += length(line)) {
    question = ""
    for (n = int(rand() * 8) + 3; n > 0; n--)
      question = question w[int(rand() * 20) + 1] " "
    line = sprintf("%s %s?  %s\r\n", name[int(rand() * 6) + 1], question, answer[int(rand() * 6) + 1])
    printf "%s", line
  }
}' >"$ordinary"

echo "Tome of Knowledge opened offscreen ($(nproc) cores, $(uname -m)), optimised build."
echo "One line of $(stat -c %s "$long_line") bytes without a blank:"
"$build/bench/tome/wm_bench_tome" "$work/long-line" 2>/dev/null
echo "One line of $(stat -c %s "$huge_line") bytes without a blank:"
"$build/bench/tome/wm_bench_tome" "$work/huge-line" 2>/dev/null
echo "$(stat -c %s "$ordinary") bytes in $(wc -l <"$ordinary") ordinary lines:"
"$build/bench/tome/wm_bench_tome" "$work/ordinary" 2>/dev/null
