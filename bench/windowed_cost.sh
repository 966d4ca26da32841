#!/bin/bash
# What a windowed run costs, state by state: CPU seconds per second of the
# game and of the X server, and the game's peak memory, each state measured
# over 10 s in its own run under Xvfb; beside it our bare SDL window (the
# floor) and Debian's frozen-bubble on its menu and in play as a yardstick.
#
# usage: bench/windowed_cost.sh [BUILD_DIR] [-- EXTRA GAME OPTIONS]
# Installs xvfb and frozen-bubble when missing (as root); neither is a
# dependency of the game.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
shift || true
[ "${1:-}" = "--" ] && shift
EXTRA=("$@")
GAME=$BUILD/orbglimmers
FLOOR=$BUILD/bench/window_floor
[ -x "$FLOOR" ] || FLOOR=$BUILD/window_floor
SECONDS_PER_STATE=10
FRAMES=$((SECONDS_PER_STATE * 40))
SCREEN=1366x768x24
TICKS=$(getconf CLK_TCK)

need() {
    command -v "$1" >/dev/null 2>&1 && return
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y "$2" >/dev/null
    else
        echo "windowed_cost: $1 is missing: apt-get install $2" >&2
        exit 2
    fi
}
need Xvfb xvfb
[ -x /usr/games/frozen-bubble ] || need frozen-bubble frozen-bubble
[ -x "$GAME" ] || { echo "windowed_cost: no $GAME (build first)" >&2; exit 2; }

WORK=$(mktemp -d)
XPID=
cleanup() {
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

start_x() {
    local n=77
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    Xvfb :$n -screen 0 $SCREEN -nolisten tcp >/dev/null 2>&1 &
    XPID=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && return; sleep 0.1; done
}
stop_x() {
    kill "$XPID" 2>/dev/null
    wait "$XPID" 2>/dev/null
    XPID=
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
now() { date +%s.%N; }
wait_for() {
    for _ in $(seq 600); do [ -e "$1" ] && return 0; kill -0 "$2" 2>/dev/null || return 1; sleep 0.05; done
    return 1
}

# measure NAME PID START_MARK END_MARK: one table row.
measure() {
    local name=$1 pid=$2 begin=$3 end=$4
    if ! wait_for "$begin" "$pid"; then
        printf '%-22s %8s %8s %10s\n' "$name" - - "did not start"
        return
    fi
    local c0 x0 t0 c1 x1 t1 peak
    c0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$XPID") t0=$(now)
    if [ -n "$end" ]; then
        wait_for "$end" "$pid"
    else
        sleep $SECONDS_PER_STATE
    fi
    c1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$XPID") t1=$(now)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    awk -v n="$name" -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" -v hz="$TICKS" \
        -v p="${peak:-0}" 'BEGIN { w = t1 - t0; printf "%-22s %8.3f %8.3f %10.1f\n", n, c / hz / w, x / hz / w, p / 1024 }'
}

# game STATE OPTIONS... ; the script is $WORK/STATE.jsonl.
game() {
    local state=$1
    shift
    local dir=$WORK/$state
    mkdir -p "$dir/data" "$dir/config"
    sed "s#MARK#$dir#g" "$WORK/$state.jsonl" >"$dir/script.jsonl"
    start_x
    XDG_CONFIG_HOME=$dir/config "$GAME" --data-dir "$dir/data" --seed 7 --clock 1800000000 \
        --script "$dir/script.jsonl" "${EXTRA[@]}" "$@" >"$dir/log" 2>&1 &
    local pid=$!
    measure "$state" $pid "$dir/begin.json" "$dir/end.json"
    wait $pid
    stop_x
}

# The run goes on a little after its end mark, so the readings find it alive.
mark_end() { printf '{"dump":"MARK/end.json"}\n{"frames":40}\n'; }
hold() {
    printf '{"dump":"MARK/begin.json"}\n{"frames":%d}\n' $FRAMES
    mark_end
}
title='{"until":"visible:Button_start","max_frames":2000}
{"frames":40}'
map="$title"'
{"tap":"Button_start"}
{"until":"scene:SelectLevel","max_frames":400}
{"frames":120}'
{ echo "$title"; hold; } >"$WORK/title.jsonl"
{ echo "$map"; hold; } >"$WORK/map.jsonl"
{
    echo "$map"
    echo '{"touch":"began","x":360,"y":400}'
    for y in 450 500 550 600 650 700; do echo "{\"touch\":\"moved\",\"x\":360,\"y\":$y}"; done
    echo '{"dump":"MARK/begin.json"}'
    for _ in $(seq 8); do
        for y in 650 600 550 500 450 400 450 500 550 600; do echo "{\"touch\":\"moved\",\"x\":360,\"y\":$y}"; done
        echo '{"frames":40}'
    done
    echo '{"touch":"ended","x":360,"y":600}'
    mark_end
} >"$WORK/map-scrolled.jsonl"
{
    echo "$map"
    echo '{"tap":"tag:11"}'
    echo '{"until":"dialog:StartLevel","max_frames":100}'
    echo '{"frames":60}'
    hold
} >"$WORK/prelevel-dialog.jsonl"
{
    echo '{"until":"input_enabled","max_frames":2000}'
    echo '{"frames":40}'
    hold
} >"$WORK/play-idle.jsonl"
cp "$WORK/play-idle.jsonl" "$WORK/play-guide.jsonl"
{
    echo '{"until":"input_enabled","max_frames":2000}'
    echo '{"frames":40}'
    echo '{"dump":"MARK/begin.json"}'
    for x in 300 420 200 520 360 260 460 330 390 240; do
        echo "{\"touch\":\"began\",\"x\":$x,\"y\":900}"
        echo "{\"touch\":\"ended\",\"x\":$x,\"y\":900}"
        echo '{"frames":40}'
    done
    mark_end
} >"$WORK/play-shooting.jsonl"

printf '%-22s %8s %8s %10s\n' state "CPU s/s" "X s/s" "peak MiB"
game title
game map
game map-scrolled
game prelevel-dialog
# Play as a returning player, whom no guide covers; the guide of a first
# game (a lit hole through a dim layer) has a row of its own.
RETURNING=(--set BOOL_BOOL_IS_FIRST=false)
game play-idle --start-level 1 "${RETURNING[@]}"
game play-shooting --start-level 1 "${RETURNING[@]}"
game play-guide --start-level 1

if [ -x "$FLOOR" ]; then
    for mode in idle present; do
        start_x
        flag=()
        [ $mode = present ] && flag=(--present)
        "$FLOOR" --size 432 768 --seconds $((SECONDS_PER_STATE + 3)) "${flag[@]}" &
        pid=$!
        sleep 2
        touch "$WORK/floor-$mode"
        measure "floor ($mode)" $pid "$WORK/floor-$mode" ""
        wait $pid
        stop_x
    done
fi

# frozen_bubble NAME OPTIONS...
frozen_bubble() {
    local name=$1
    shift
    start_x
    HOME=$WORK/fb /usr/games/frozen-bubble --no-fullscreen --no-sound "$@" >>"$WORK/fb.log" 2>&1 &
    local fb=$!
    sleep 6
    touch "$WORK/fb-$name"
    measure "frozen-bubble ($name)" $fb "$WORK/fb-$name" ""
    kill $fb 2>/dev/null
    wait $fb 2>/dev/null
    stop_x
}
frozen_bubble menu
frozen_bubble play --solo --level 1
