#!/usr/bin/env bash
# Start-up of a program on a real X server (Xvfb), run by hand:
#   bench/startup_bench.sh [--runs N] [--cd DIR] PROGRAM [ARGS...]
# Reports the time from launch to the first complete frame, the processor time spent by then and
# how often the process waited for another (the X server, a child) on the way: the SDL backend
# writes them to SENTAVIA_FIRST_FRAME_FILE when its loop first waits with a window shown. On a busy
# machine the last two vary less than the first. Then, for the last run,
# resident memory once idle and the processor time and wake-ups over one idle second.
set -u
runs=10
dir=.
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --cd) dir=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--runs N] [--cd DIR] PROGRAM [ARGS...]" >&2; exit 2; }
program=$(realpath "$1")
shift
command -v Xvfb > /dev/null || { echo "Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null && wait "$app_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 150 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY=$display SDL_VIDEODRIVER=x11

now_ns() { date +%s%N; }
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }

times=()
cpus=()
waits=()
for run in $(seq "$runs"); do
    rm -f "$work/frame"
    start=$(now_ns)
    (cd "$dir" && SENTAVIA_FIRST_FRAME_FILE="$work/frame" exec "$program" "$@") > "$work/app.log" 2>&1 &
    app_pid=$!
    for _ in $(seq 2000); do
        [ -s "$work/frame" ] && break
        kill -0 "$app_pid" 2> /dev/null || { echo "the program ended early:" >&2; cat "$work/app.log" >&2; exit 1; }
        sleep 0.005
    done
    [ -s "$work/frame" ] || { echo "no first frame within 10 s" >&2; exit 1; }
    read -r wall cpu waited < "$work/frame"
    times+=("$(( (wall - start) / 1000 ))")
    cpus+=("$cpu")
    waits+=("$(( waited * 1000 ))")
    if [ "$run" -lt "$runs" ]; then
        kill "$app_pid"; wait "$app_pid" 2> /dev/null; app_pid=""
    fi
done

# Median, least and most of microsecond figures, in milliseconds.
summary() {
    printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "median %.1f  min %.1f  max %.1f", v[int((NR + 1) / 2)] / 1000, v[1] / 1000, v[NR] / 1000}'
}
echo "first frame (ms, $runs runs): $(summary "${times[@]}")"
echo "processor time to it (ms):   $(summary "${cpus[@]}")"
echo "waits for others before it:  $(summary "${waits[@]}" | sed 's/\.0//g')"

sleep 1
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app_pid/status")
c0=$(cpu_ticks "$app_pid") w0=$(wakeups "$app_pid")
sleep 1
c1=$(cpu_ticks "$app_pid") w1=$(wakeups "$app_pid")
echo "idle: resident $(awk -v kb="$rss" 'BEGIN {printf "%.1f", kb / 1024}') MB, processor $(( (c1 - c0) * 1000 / ticks )) ms and $(( w1 - w0 )) wake-ups in one second"
