#!/usr/bin/env bash
# Horavia in a real X window with no window manager, worked by the keyboard as
# a person would. With no title bars, the window names are what a task bar
# reads: the main window's carries the clock time, each box its own caption
# and nothing more. Checks that typing after a pointer move over the map
# searches for what was typed, that each box closes with Enter or Escape and
# stays closed and hands the keyboard back to the main window by itself, and
# that Ctrl+L locks the map against the city menu.
# Usage: keyboard_windows_test.sh APP_DIR   (the built program with its data beside it)
set -euo pipefail
app_dir=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
locale -a 2>/dev/null | grep -qi '^en_US.utf-\?8$' || { echo "no en_US.UTF-8 locale: skipped"; exit 77; }

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb_session.sh"
xvfb_session_start

# A copy of the program, so the run writes its settings into a scratch folder.
work=$XDG_RUNTIME_DIR/app
cp -r "$app_dir" "$work"
# The window's library where the program looks for it: ../lib/horavia from its folder.
mkdir -p "$work/../lib/horavia"
cp "$app_dir"/../lib/horavia/*.so "$work/../lib/horavia/"
# The 12-hour clock, so that a lone blank can be left in an hours edit.
LC_ALL=en_US.UTF-8 "$work/horavia" >"$XDG_RUNTIME_DIR/horavia.log" 2>&1 &
xvfb_session_pids+=($!)
win=$(xdotool search --sync --onlyvisible --name '^Horavia' | head -n 1)
xdotool windowfocus "$win" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 351)) # the menu bar's height: the client area is 351 pixels high

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# The names of the visible windows, one a line; menus and Qt's helper windows have none.
names() {
    local w
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$w"
    done | sort
}
# wait_for TEXT: until a visible window is named exactly TEXT (3 s at most).
wait_for() {
    local i
    for ((i = 0; i < 60; ++i)); do
        names | grep -qxF -- "$1" && return 0
        sleep 0.05
    done
    return 1
}
# gone TEXT: no visible window is named TEXT, also a third of a second later.
gone() {
    local i
    for ((i = 0; i < 6; ++i)); do
        names | grep -qxF -- "$1" && return 1
        sleep 0.05
    done
    return 0
}
# With no window manager, nothing but the program hands the keyboard back to
# the main window when a box closes: it must take it by itself.
back() {
    local i
    for ((i = 0; i < 40; ++i)); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ] && return 0
        sleep 0.05
    done
    fail "the main window did not take the keyboard back (focus on $(xdotool getwindowfocus 2>/dev/null))"
    xdotool windowfocus "$win" 2>/dev/null || true
}
# The main window is the only one with a name beginning "Horavia — ".
main_name() { names | grep -m1 '^Horavia — ' || true; }

# 1. The application title goes to the main window's name only.
for ((i = 0; i < 60; ++i)); do
    [ -n "$(main_name)" ] && break
    sleep 0.05
done
[[ "$(main_name)" =~ ^Horavia\ —\ +[0-9]{1,2}:[0-9]{2}\ (am|pm)$ ]] || fail "main window name: $(names | tr '\n' '|')"

# 2. Over the map the focus is in the search edit with its text selected:
# "tok" finds Tokyo, and no "No more matches" box comes up.
xdotool mousemove $((X + 8 + 200)) $((Y + menu + 60 + 100))
sleep 0.3
xdotool type --delay 40 tok
sleep 0.4
[ "$(names | wc -l)" = 1 ] || fail "typing tok after a move over the map: $(names | tr '\n' '|')"

# 3. Boxes keep their captions and close by Enter or Escape, for good.
xdotool key ctrl+d # Tokyo is not the home city: the confirmation
wait_for "Warning" || fail "Delete City: no box named Warning: $(names | tr '\n' '|')"
xdotool key Escape
gone "Warning" || fail "Escape left the Warning box open"
back

xdotool key ctrl+b # Tokyo becomes the home base: a notice
wait_for "Information" || fail "Home Base: no box named Information: $(names | tr '\n' '|')"
xdotool key Return
gone "Information" || fail "Enter left the Information box open"
back

xdotool key ctrl+d # now the home city: refused, in a box captioned with the program's name
wait_for "Horavia" || fail "Delete City on the home city: no box named Horavia: $(names | tr '\n' '|')"
xdotool key Return
gone "Horavia" || fail "Enter left the Horavia box open"
back

# A lone blank in the Here hours: clicked at the end of the edit, its digit deleted.
# The 6 am preset first, so that the hours hold one digit whatever the time of day
# (from 10 to 12 o'clock two digits would leave one behind).
xdotool mousemove $((X + 483)) $((Y + menu + 83)) click 1
sleep 0.3
xdotool mousemove $((X + 444 + 16 + 27)) $((Y + menu + 96 + 14)) click 1
sleep 0.3
xdotool key BackSpace
wait_for "Horavia" || fail "a lone blank: no error box named Horavia: $(names | tr '\n' '|')"
# The box closes on the press of Enter; its release lands in the edit once the
# main window has the keyboard again, and must not count as a key-up there.
xdotool keydown Return
sleep 0.2
back
xdotool keyup Return
gone "Horavia" || fail "the error box came back after Enter: $(names | tr '\n' '|')"
xdotool key 3 # a digit mends the hours
sleep 0.3
gone "Horavia" || fail "typing a digit after the error brought a box"

# 4. Ctrl+L locks the map: Shift+F10 then opens no city menu; unlocked it does.
menus() { xdotool search --onlyvisible --class '' 2>/dev/null | wc -l; }
before=$(menus)
xdotool key ctrl+l
sleep 0.3
xdotool key shift+F10
sleep 0.4
[ "$(menus)" = "$before" ] || fail "a city menu opened while the map was locked"
xdotool key ctrl+l
sleep 0.3
xdotool key shift+F10
sleep 0.4
[ "$(menus)" -gt "$before" ] || fail "Shift+F10 opened no city menu on the unlocked map"
xdotool key Escape

[ -n "$(main_name)" ] || fail "the main window is gone"
if [ "$failures" -gt 0 ]; then
    echo "program log:"
    cat "$XDG_RUNTIME_DIR/horavia.log"
    exit 1
fi
echo "keyboard and window names: all as expected"
