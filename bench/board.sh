#!/bin/bash
# The spirit board wandering for 20 s at 1920 x 1080 on a virtual X server (Xvfb), and what
# it costs: the program's CPU time as a share of one core, the X server's CPU share over the
# same 20 s, the program's peak resident memory, and the time from exec to its first
# painted frame (the program prints that moment when WRAITHMOOR_REPORT_FIRST_FRAME is set).
# Each run draws its own spirit, and a long name costs more to paint than a short one, so
# it makes RUNS separate runs (3 unless set) and prints each of them.
# It runs the built program (build/, or the folder given as the first argument) in a
# temporary program folder with the shipped data, so no user list is touched. It is a
# measurement, not a test, and sets no limits.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${RUNS:-3}"
seconds=20

if [ ! -x "$build/wraithmoor" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target wraithmoor wm_data_folder >/dev/null
fi

work="$(mktemp -d)"
server=""
board=""
stop() {
  [ -z "$board" ] || kill "$board" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  board=""
  server=""
}
trap 'stop; rm -rf "$work"' EXIT

cp "$build/wraithmoor" "$work/"
cp -r "$build/resources/data/shipped/Wraithmoor Spirit Lists" "$work/"
mkdir -m 700 "$work/runtime"

# CPU time of a process, all its threads, in nanoseconds: the scheduler's own account
# (/proc/PID/task/*/schedstat), exact where the clock-tick counts of /proc/PID/stat miss
# much of a program that wakes 14 times a second for well under a tick.
cpu_ns() {
  local total=0 task
  for task in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$task")))
  done
  echo "$total"
}

measure() {
  rm -f "$work/display" "$work/started" "$work/stderr"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "bench/board.sh: Xvfb did not start" >&2; exit 1; }
  local display=":$(tr -d '[:space:]' <"$work/display")"
  sleep 0.5 # let the fresh server settle before the clock starts

  # The start time is taken by the shell that then replaces itself with the program.
  DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" WRAITHMOOR_REPORT_FIRST_FRAME=1 \
    sh -c 'date +%s%N >"$1/started"; exec "$1/wraithmoor" /s' sh "$work" 2>"$work/stderr" &
  board=$!
  for _ in $(seq 200); do
    grep -q "first frame painted" "$work/stderr" 2>/dev/null && break
    sleep 0.05
  done
  if ! grep -q "first frame painted" "$work/stderr"; then
    echo "bench/board.sh: the board never painted:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  local started_ns painted_us first_frame_ms
  started_ns=$(cat "$work/started")
  painted_us=$(sed -n 's/.*first frame painted at \([0-9]*\) us.*/\1/p' "$work/stderr")
  first_frame_ms=$(awk -v s="$started_ns" -v p="$painted_us" 'BEGIN { printf "%.1f", (p * 1000 - s) / 1e6 }')

  sleep 1 # the wandering board, not the end of its start-up
  local board0 server0 wall0 board1 server1 wall1 peak_kb
  board0=$(cpu_ns "$board")
  server0=$(cpu_ns "$server")
  wall0=$(date +%s%N)
  sleep "$seconds"
  board1=$(cpu_ns "$board")
  server1=$(cpu_ns "$server")
  wall1=$(date +%s%N)
  peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$board/status")
  stop

  awk -v b="$((board1 - board0))" -v s="$((server1 - server0))" -v w="$((wall1 - wall0))" \
      -v k="$peak_kb" -v f="$first_frame_ms" -v n="$1" \
    'BEGIN { printf "  run %d:  program %5.2f %%   X server %5.2f %%   peak RSS %5.1f MB   first frame %5.1f ms\n",
             n, 100 * b / w, 100 * s / w, k / 1024, f }'
}

echo "Board wandering for ${seconds} s at 1920 x 1080 under Xvfb ($(nproc) cores, $(uname -m));"
echo "CPU as a share of one core:"
for run in $(seq "$runs"); do
  measure "$run"
done
