#!/usr/bin/env bash
# karkas.exe driven as a student would: under Wine on a virtual X server, xdotool types a frame
# into Form1 with the keyboard alone (Tab from box to box), presses Enter in a box and then
# Space on the button, and each press must write the very bytes the Linux karkas-cli writes for
# the same texts; the first press opens «Результаты расчета» beside Form1 and leaves the keyboard
# in Form1; F1 in either window opens the student's guide beside karkas.exe. With SHOTS given (a folder), Form1 after the press is saved there as
# window-windows.png and each page of the results window as results-windows-<page>.png.
# Usage: tests/windows_programs/drive_window.sh KARKAS_EXE LINUX_KARKAS_CLI [SHOTS]
set -euo pipefail
export LC_ALL=C.UTF-8  # bash changes the case of Cyrillic letters only in a UTF-8 locale
here=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(realpath "$1")
cli=$(realpath "$2")
shots=${3:+$(realpath -m "$3")}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # The prefix's browser is the system's again, for a student trying the window in it.
  WINEPREFIX=$prefix "$here/scripts/wine-run" reg delete 'HKCU\Software\Wine\WineBrowser' /v Browsers \
    /f >/dev/null 2>&1 || true
  # The program's Wine server and services end with the prefix's server.
  WINEPREFIX=$prefix "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k 2>/dev/null || true
  rm -rf "$work"
}
# A prefix of its own, drawing on the X server (the unit tests' prefix has no display).
prefix=$here/build-windows/wine-x11
trap cleanup EXIT

# Wide enough for the results window to open beside Form1.
Xvfb -displayfd 3 -screen 0 2400x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
setxkbmap -layout us,ru  # without it xdotool drops Cyrillic letters

source "$here/tests/windows_programs/wine_typing.sh"

# The example frame of the README and of the Linux window's screenshot, in focus order: Text1,
# Text2, then Text3..Text17.
name="Петров ПП"
group="3ПГ311"
numbers=(4 2 0.5 10 8 1 24 5 10 7 10 2.5 100 40 10)

# The browser Wine starts for a page (F1 opens the guide in it) is a script that notes what it
# was given to open.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/opened" >"$work/browser"
chmod +x "$work/browser"
WINEPREFIX=$prefix KARKAS_WINE_DISPLAY=x11 "$here/scripts/wine-run" reg add \
  'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser" /f >/dev/null 2>&1

mkdir "$work/run"
(cd "$work/run" && WINEPREFIX=$prefix KARKAS_WINE_DISPLAY=x11 "$here/scripts/wine-run" "$exe" \
  >"$work/wine.log" 2>&1 &)
# Only once it is shown: a window that has its name but is not yet mapped cannot take the focus.
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
xdotool windowfocus --sync "$wid"
sleep 1

# The name box has the focus with its placeholder selected: typing replaces it.
type_box "$name"
xdotool key Tab
type_box "$group"
xdotool key Tab Tab  # over Command1 to Text3
for value in "${numbers[@]}"; do
  type_text "$value"
  xdotool key Tab
done
# Back from Text1 (where Tab left the focus) into Text17, and Enter there presses Command1.
xdotool key shift+Tab Return

report="Статический расчет рамы $name гр $group.txt"
expected=$work/expected
mkdir "$expected"
(cd "$expected" && "$cli" --name "$name" --group "$group" \
  --Hu "${numbers[0]}" --Iu "${numbers[1]}" --bu "${numbers[2]}" --Hl "${numbers[3]}" \
  --Il "${numbers[4]}" --bl "${numbers[5]}" --L "${numbers[6]}" --Ig "${numbers[7]}" \
  --qr "${numbers[8]}" --qs "${numbers[9]}" --Fw "${numbers[10]}" --qw "${numbers[11]}" \
  --Dmax "${numbers[12]}" --Dmin "${numbers[13]}" --T "${numbers[14]}" >/dev/null)

# On a failure the screen and Wine's own words are kept for a look.
failure=$here/build-windows/drive_window-failure.png
wait_for_report() {
  for _ in $(seq 100); do [ -s "$work/run/$report" ] && return 0; sleep 0.1; done
  echo "drive_window: no report after $1; the screen is in $failure" >&2
  import -window root "$failure"
  ls -la "$work/run" >&2
  cat "$work/wine.log" >&2
  return 1
}
wait_for_report "Enter in Text17"
sleep 0.5
cmp "$expected/$report" "$work/run/$report"
echo "Enter in a box: report identical to the Linux build's ($(stat -c %s "$work/run/$report") bytes)"
results=$(timeout 20 xdotool search --sync --onlyvisible --name '^Результаты расчета$' | head -1)
form_right=$(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^X=/ {x = $2} /^WIDTH=/ {w = $2} END {print x + w}')
results_left=$(xdotool getwindowgeometry --shell "$results" | awk -F= '/^X=/ {print $2}')
[ "$results_left" -ge "$form_right" ] ||
  { echo "drive_window: the results window at x $results_left, not beside Form1 (to $form_right)" >&2; exit 1; }
echo "the results window opened beside Form1"

# Tab from Text17 wraps to Text1, then Text2, then the button: Space presses it.
rm "$work/run/$report"
xdotool key Tab Tab Tab space
wait_for_report "Space on Command1"
sleep 0.5
cmp "$expected/$report" "$work/run/$report"
echo "Space on the button: report identical again"
[ "$(ls "$work/run")" = "$report" ] || { echo "drive_window: stray files: $(ls "$work/run")" >&2; exit 1; }

# Space reached the button only if the keyboard stayed in Form1 after the results window opened.

# F1 in Form1 opens the student's guide beside karkas.exe, and F1 in the results window too;
# the boxes keep their texts.
guide=$(realpath "$(dirname "$exe")/student.html")
opened_guide() {
  for _ in $(seq 100); do [ -s "$work/opened" ] && break; sleep 0.1; done
  local target
  target=$(tail -1 "$work/opened" 2>/dev/null || true)
  # A file's address, its non-ASCII letters %-escaped, as Wine gives it to the browser.
  target=${target#file://}
  target=$(printf '%b' "${target//%/\\x}")
  [ -n "$target" ] && [ "$(realpath -m "$target")" = "$guide" ] ||
    { echo "drive_window: F1 in $1 opened \"$target\", not $guide" >&2; exit 1; }
  rm -f "$work/opened"
  echo "F1 in $1 opened the student's guide"
}
xdotool key F1
opened_guide Form1
[ "$(box_text)" = "$group" ] || { echo "drive_window: F1 changed the group box" >&2; exit 1; }
xdotool windowfocus --sync "$results"
sleep 0.5
xdotool key F1
opened_guide "the results window"
xdotool windowfocus --sync "$wid"
sleep 0.5

if [ -n "$shots" ]; then
  import -window "$wid" "$shots/window-windows.png"
  # The tabs are chosen with the arrow keys once a click on the first one gave them the focus.
  xdotool mousemove --window "$results" 30 16 click 1
  sleep 0.5
  for page in report diagrams combinations trace; do
    import -window "$results" "$shots/results-windows-$page.png"
    xdotool key Right
    sleep 0.5
  done
  echo "wrote the pictures into $shots"
fi
