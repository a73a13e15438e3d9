#!/usr/bin/env bash
# The demo window on the SDL backend under Xvfb: real X input, checked through the demo's own
# state file and X screen dumps. Exit 77 (skipped) without Xvfb or xdotool.
set -u
demo=$1
check=$2
round=$3
program=${4:-}  # the program in its folder (build/dist); its step is left out when not built
for tool in Xvfb xdotool xwd; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# Under LeakSanitizer, leaks of the system libraries SDL loads are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan.supp"

work=$(mktemp -d)
xvfb_pid=""
demo_pid=""
round_pid=""
program_pid=""
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2> /dev/null
    [ -n "$round_pid" ] && kill "$round_pid" 2> /dev/null
    [ -n "$program_pid" ] && kill "$program_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    # SENTAVIA_DISPLAY_KEEP=1 keeps the screen dumps and logs for a look.
    if [ -n "${SENTAVIA_DISPLAY_KEEP:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$work/state" ] && { echo "--- demo state"; cat "$work/state"; }
    [ -f "$work/demo.log" ] && { echo "--- demo output"; cat "$work/demo.log"; }
    exit 1
}

# Without any display the demo says so and fails, rather than running where no one sees it.
timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$demo" > "$work/nodisplay.log" 2>&1
status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] || fail "without a display the demo ended with status $status"
grep -q "Cannot open the desktop" "$work/nodisplay.log" || fail "no message without a display: $(cat "$work/nodisplay.log")"

# A free display number: no lock file and no socket.
display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
# A machine that has just booted may take seconds to start its first X server.
for _ in $(seq 150); do
    timeout 2 xdotool getdisplaygeometry > /dev/null 2>&1 && break
    sleep 0.1
done
timeout 2 xdotool getdisplaygeometry > /dev/null 2>&1 || fail "Xvfb did not start"

SENTAVIA_DEMO_STATE="$work/state" SDL_VIDEODRIVER=x11 "$demo" > "$work/demo.log" 2>&1 &
demo_pid=$!

x() { timeout 5 xdotool "$@" || fail "xdotool $*"; }
field() { sed -n "s/^$1=//p" "$work/state" 2> /dev/null; }
# Waits until the state file has key=value.
wait_for() {
    for _ in $(seq 100); do
        [ "$(field "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "expected $1=$2, have $1=$(field "$1")"
}
point() { field "$1" | tr ',' ' '; }
shot() {
    timeout 10 xwd -root -silent > "$work/$1.xwd" || fail "xwd"
    [ -n "${SENTAVIA_DISPLAY_KEEP:-}" ] && "$check" png "$work/$1.xwd" "$work/$1.png"
    return 0
}
settle() { sleep 0.3; }

xid=$(timeout 30 xdotool search --sync --name "^Sentavia demo$" | head -n 1)
[ -n "$xid" ] || fail "the demo window did not appear"
wait_for window 100,80,480,340
settle

# Where X has it is where we put it, and it drew: caption, controls.
geometry=$(x getwindowgeometry --shell "$xid")
eval "$geometry"
[ "$X,$Y,$WIDTH,$HEIGHT" = "100,80,480,340" ] || fail "X window at $X,$Y ${WIDTH}x$HEIGHT"
shot first
"$check" window "$work/first.xwd" 100 80 480 340 || fail "first screen dump"

# Idle, it sleeps: a second of waiting costs it hardly any processor time (a busy loop takes all).
cpu() { awk '{ print $14 + $15 }' "/proc/$demo_pid/stat"; }
before=$(cpu)
sleep 1
used=$(( $(cpu) - before ))
[ "$used" -lt 30 ] || fail "idle demo used $used ticks of processor time in a second"

# Typing into the edit changes what the screen shows.
read -r ex ey <<< "$(point editpoint)"
x mousemove "$ex" "$ey" click 1
x type --delay 20 "hello"
wait_for edit hello
# Text arrives as UTF-8 from the desktop's layout: Cyrillic too.
x type --delay 20 " мир"
wait_for edit "hello мир"
settle
shot typed
"$check" changed "$work/first.xwd" "$work/typed.xwd" $(point editrect) || fail "typed text not shown"

read -r ox oy <<< "$(point okpoint)"
x mousemove "$ox" "$oy" click 1
wait_for ok 1

# Moving by the caption.
read -r cx cy <<< "$(point caption)"
x mousemove "$cx" "$cy" mousedown 1
for step in 1 2 3 4 5; do x mousemove $((cx + 12 * step)) $((cy + 8 * step)); sleep 0.05; done
x mouseup 1
wait_for window 160,120,480,340
settle
eval "$(x getwindowgeometry --shell "$xid")"
[ "$X,$Y" = "160,120" ] || fail "X window not moved: at $X,$Y"

# Sizing by the bottom-right corner.
read -r gx gy <<< "$(point grip)"
x mousemove "$gx" "$gy" mousedown 1
for step in 1 2 3 4 5; do x mousemove $((gx + 10 * step)) $((gy + 6 * step)); sleep 0.05; done
x mouseup 1
wait_for window 160,120,530,370
settle
eval "$(x getwindowgeometry --shell "$xid")"
[ "$WIDTH,$HEIGHT" = "530,370" ] || fail "X window not sized: ${WIDTH}x$HEIGHT"
shot sized
"$check" window "$work/sized.xwd" 160 120 530 370 || fail "screen dump after sizing"

# The desktop sizes and moves the window itself, as a window manager may: the window follows, and
# its new area is drawn.
x windowsize "$xid" 560 400
wait_for window 160,120,560,400
x windowmove "$xid" 140 100
wait_for window 140,100,560,400
settle
shot external
"$check" window "$work/external.xwd" 140 100 560 400 || fail "screen dump after the desktop sized the window"

# The pop-up menu is a window of its own.
read -r mx my <<< "$(point menubutton)"
x mousemove "$mx" "$my" click 1
wait_for menu open
# A shown top-level X window other than the main one.
menu_xid=""
for _ in $(seq 30); do
    for w in $(timeout 5 xdotool search --onlyvisible --maxdepth 1 --class '' 2> /dev/null); do
        [ "$w" != "$xid" ] && menu_xid=$w
    done
    [ -n "$menu_xid" ] && break
    sleep 0.1
done
[ -n "$menu_xid" ] || fail "no separate menu window"
settle
eval "$(x getwindowgeometry --shell "$menu_xid")"
shot menu
"$check" drawn "$work/menu.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "menu not drawn"
read -r ix iy <<< "$(point menupoint)"
x mousemove "$ix" "$iy" click 1
wait_for last menu-item
wait_for menu closed

# With no window manager, only we can give the keyboard back after a menu: open it, leave it
# with Escape, click the edit, and what is typed arrives.
x mousemove "$mx" "$my" click 1
wait_for menu open
settle
x key Escape
wait_for menu closed
read -r ex ey <<< "$(point editpoint)"
x mousemove "$ex" "$ey" click 1
settle
x key End
x type --delay 20 "!"
wait_for edit "hello мир!"

# The close button ends the program.
read -r qx qy <<< "$(point close)"
x mousemove "$qx" "$qy" click 1
for _ in $(seq 50); do kill -0 "$demo_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$demo_pid" 2> /dev/null && fail "the demo did not close"
wait "$demo_pid"
status=$?
demo_pid=""
[ "$status" = 0 ] || fail "the demo ended with status $status"
# A window region becomes the X window's shape: outside the circle the root shows (black in
# Xvfb), not a square of our desktop colour; inside, the window's own colour.
for mode in "" --shape-after-show; do
    "$round" $mode > "$work/round.log" 2>&1 &
    round_pid=$!
    timeout 10 xdotool search --sync --name "^Round window$" > /dev/null || fail "the round window did not appear"
    settle
    shot round
    "$check" pixel "$work/round.xwd" 603 103 000000 || fail "the round window's corner is not cut out ($mode)"
    "$check" pixel "$work/round.xwd" 650 150 0A246A || fail "the round window's middle is not drawn ($mode)"
    kill "$round_pid" 2> /dev/null
    wait "$round_pid" 2> /dev/null
    round_pid=""
done

# The program's skinned button takes its hot look when the pointer comes onto it and gives it up
# when the pointer leaves (the fade runs on the desktop's timers); polled with a deadline.
if [ -n "$program" ]; then
    (cd "$(dirname "$program")" && SDL_VIDEODRIVER=x11 exec "$program") > "$work/program.log" 2>&1 &
    program_pid=$!
    # A sanitized build starts slowly on a loaded machine.
    pxid=$(timeout 30 xdotool search --sync --name "^Sentavia " | head -n 1)
    [ -n "$pxid" ] || fail "the program's window did not appear: $(cat "$work/program.log")"
    eval "$(x getwindowgeometry --shell "$pxid")"
    # The search button "Найти", from the main window's layout: its rectangle and a point inside.
    bx=$((X + 337)) by=$((Y + 29)) bw=81 bh=32
    x mousemove $((X + 100)) $((Y + 200))
    settle
    shot plain
    x mousemove $((bx + bw / 2)) $((by + bh / 2))
    hot=""
    deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        shot hover
        "$check" changed "$work/plain.xwd" "$work/hover.xwd" "$bx" "$by" "$bw" "$bh" > /dev/null 2>&1 && { hot=1; break; }
        sleep 0.05
    done
    [ -n "$hot" ] || fail "the button under the pointer kept its normal look"
    # Off the button the fade turns back to the very pixels of the normal look.
    x mousemove $((X + 100)) $((Y + 200))
    plain=""
    deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        shot left
        "$check" changed "$work/plain.xwd" "$work/left.xwd" "$bx" "$by" "$bw" "$bh" > /dev/null 2>&1 || { plain=1; break; }
        sleep 0.05
    done
    [ -n "$plain" ] || fail "the button kept its hot look after the pointer left it"
    kill "$program_pid" 2> /dev/null
    wait "$program_pid" 2> /dev/null
    program_pid=""
fi
echo "PASS"
