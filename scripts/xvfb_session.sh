# Sourced by the scripts that run Horavia in a real X window (screenshot.sh,
# bench/measure_whole.sh, the accessibility test). xvfb_session_start starts Xvfb on a free display with
# a private XDG_RUNTIME_DIR, returns once the display answers, and exports
# DISPLAY; at exit the session ends the programs listed in xvfb_session_pids,
# then Xvfb, and removes its folder. Needs: xvfb, xdotool.
# shellcheck shell=bash

xvfb_session_pids=()
xvfb_session_server=""
xvfb_session_dir=""

xvfb_session_stop() {
    local pid
    for pid in "${xvfb_session_pids[@]}" $xvfb_session_server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb_session_pids=()
    xvfb_session_server=""
    # Only the folder this session made: never a runtime folder from outside.
    [ -n "$xvfb_session_dir" ] && rm -rf "$xvfb_session_dir"
    xvfb_session_dir=""
    return 0
}

# xvfb_session_start [WIDTHxHEIGHTxDEPTH]
xvfb_session_start() {
    local screen=${1:-1024x768x24} display="" tries
    xvfb_session_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$xvfb_session_dir
    trap xvfb_session_stop EXIT

    : >"$XDG_RUNTIME_DIR/display"  # there before Xvfb opens it, so the first read finds it
    # -displayfd makes Xvfb pick a display no other server holds and write its number.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp \
        3>"$XDG_RUNTIME_DIR/display" >"$XDG_RUNTIME_DIR/xvfb.log" 2>&1 &
    xvfb_session_server=$!
    for ((tries = 0; tries < 1000; ++tries)); do
        read -r display <"$XDG_RUNTIME_DIR/display" || true
        [ -n "$display" ] && break
        if ! kill -0 "$xvfb_session_server" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$XDG_RUNTIME_DIR/xvfb.log" >&2
            return 1
        fi
        sleep 0.01
    done
    if [ -z "$display" ]; then
        echo "Xvfb named no display within 10 s" >&2
        return 1
    fi
    export DISPLAY=":$display"
    for ((tries = 0; tries < 1000; ++tries)); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.01
    done
    echo "display $DISPLAY did not answer within 10 s" >&2
    return 1
}
