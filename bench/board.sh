#!/bin/bash
# The spirit board beside XScreenSaver's xjack, one of the lightest screensavers, on one
# virtual X server (Xvfb) at 1920 x 1080: ROUNDS rounds (5 unless set), each running the board
# and xjack for 20 s one after the other (which goes first alternates), and for each the
# program's CPU time and the X server's over the same 20 s, as a share of one core. It prints
# every round, the median ratios board/xjack and (board + X)/(xjack + X), and for the board
# the time from exec to its first painted frame (the program prints that moment when
# WRAITHMOOR_REPORT_FIRST_FRAME is set) and its peak resident memory.
# Each board run draws its own spirit; a long name costs a little more to paint.
# It runs the built program (build/, or the folder given as the first argument) in a
# temporary program folder with the shipped data, so no user list is touched. xjack comes
# from the Debian package xscreensaver-data-extra, installed when missing. It is a
# measurement, not a test, and sets no limits; other work on the machine shows in it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
rounds="${ROUNDS:-5}"
seconds=20
xjack=/usr/libexec/xscreensaver/xjack

if [ ! -x "$build/wraithmoor" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target wraithmoor wm_data_folder >/dev/null
fi
if [ ! -x "$xjack" ]; then
  apt-get install -y xscreensaver-data-extra >/dev/null
fi

work="$(mktemp -d)"
server=""
program=""
stop_program() {
  [ -z "$program" ] || { kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; }
  program=""
}
finish() {
  stop_program
  [ -z "$server" ] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  rm -rf "$work"
}
trap finish EXIT

cp "$build/wraithmoor" "$work/"
cp -r "$build/resources/data/shipped/Wraithmoor Spirit Lists" "$work/"
mkdir -m 700 "$work/runtime"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "bench/board.sh: Xvfb did not start" >&2; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"
sleep 0.5 # let the fresh server settle

# CPU time of a process, all its threads, in nanoseconds: the scheduler's own account
# (/proc/PID/task/*/schedstat), exact where the clock-tick counts of /proc/PID/stat miss
# much of a program that wakes 14 times a second for well under a tick.
cpu_ns() {
  local total=0 task
  [ -d "/proc/$1" ] || { echo "bench/board.sh: process $1 ended while it was measured" >&2; exit 1; }
  for task in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$task")))
  done
  echo "$total"
}

# Measures the running $program and the server for $seconds; sets program_pct and server_pct.
measure() {
  local program0 server0 wall0 program1 server1 wall1
  program0=$(cpu_ns "$program")
  server0=$(cpu_ns "$server")
  wall0=$(date +%s%N)
  sleep "$seconds"
  program1=$(cpu_ns "$program")
  server1=$(cpu_ns "$server")
  wall1=$(date +%s%N)
  program_pct=$(awk -v c="$((program1 - program0))" -v w="$((wall1 - wall0))" 'BEGIN { printf "%.3f", 100 * c / w }')
  server_pct=$(awk -v c="$((server1 - server0))" -v w="$((wall1 - wall0))" 'BEGIN { printf "%.3f", 100 * c / w }')
}

# The board: started by a shell that notes the time and replaces itself with the program.
run_board() {
  rm -f "$work/started" "$work/stderr"
  DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" WRAITHMOOR_REPORT_FIRST_FRAME=1 \
    sh -c 'date +%s%N >"$1/started"; exec "$1/wraithmoor" /s' sh "$work" 2>"$work/stderr" &
  program=$!
  for _ in $(seq 200); do
    grep -q "first frame painted" "$work/stderr" 2>/dev/null && break
    sleep 0.05
  done
  if ! grep -q "first frame painted" "$work/stderr"; then
    echo "bench/board.sh: the board never painted:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  local started_ns painted_us
  started_ns=$(cat "$work/started")
  painted_us=$(sed -n 's/.*first frame painted at \([0-9]*\) us.*/\1/p' "$work/stderr")
  first_frame_ms=$(awk -v s="$started_ns" -v p="$painted_us" 'BEGIN { printf "%.1f", (p * 1000 - s) / 1e6 }')
  sleep 1 # the wandering board, not the end of its start-up
  measure
  board_pct=$program_pct
  board_server_pct=$server_pct
  peak_mb=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$program/status")
  stop_program
}

run_xjack() {
  DISPLAY="$display" "$xjack" -root >/dev/null 2>&1 &
  program=$!
  sleep 1
  measure
  xjack_pct=$program_pct
  xjack_server_pct=$server_pct
  stop_program
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Board and xjack, ${seconds} s each per round, 1920 x 1080 under Xvfb ($(nproc) cores, $(uname -m)," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg) at the start);"
echo "CPU as a share of one core:"
ratios=()
total_ratios=()
first_frames=()
peaks=()
for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then
    run_board
    run_xjack
  else
    run_xjack
    run_board
  fi
  ratio=$(awk -v b="$board_pct" -v x="$xjack_pct" 'BEGIN { printf "%.2f", b / x }')
  total_ratio=$(awk -v b="$board_pct" -v bs="$board_server_pct" -v x="$xjack_pct" -v xs="$xjack_server_pct" \
    'BEGIN { printf "%.2f", (b + bs) / (x + xs) }')
  ratios+=("$ratio")
  total_ratios+=("$total_ratio")
  first_frames+=("$first_frame_ms")
  peaks+=("$peak_mb")
  printf "  round %d:  board %5.2f %% (X %5.2f %%)   xjack %5.2f %% (X %5.2f %%)   board/xjack %s   with X %s   first frame %6.1f ms   peak RSS %s MB\n" \
    "$round" "$board_pct" "$board_server_pct" "$xjack_pct" "$xjack_server_pct" "$ratio" "$total_ratio" \
    "$first_frame_ms" "$peak_mb"
done
echo "Median board/xjack $(printf '%s\n' "${ratios[@]}" | median)," \
  "(board + X)/(xjack + X) $(printf '%s\n' "${total_ratios[@]}" | median);" \
  "board first frame $(printf '%s\n' "${first_frames[@]}" | median) ms, peak RSS $(printf '%s\n' "${peaks[@]}" | median) MB" \
  "(medians; load average $(cut -d' ' -f1-3 /proc/loadavg) at the end)"
