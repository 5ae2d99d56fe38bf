#!/usr/bin/env bash
# karkas-cli.exe under Wine must write the same report bytes, print the same lines and end with
# the same status as the Linux karkas-cli, for the same box texts: the example frame with a
# Cyrillic name, values whose print form has an exponent, a frame without solution, a name the
# code page cannot hold, a refused name, the JSON form, a group file, a group's variants drawn
# from the example ranges by a seed, and their reports checked against them.
# Usage: tests/windows_programs/same_report.sh LINUX_KARKAS_CLI WINDOWS_KARKAS_CLI_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The example frame as options, with SYMBOL=TEXT arguments replacing some of its texts.
frame() {
  local -A text=([Hl]=10 [Il]=8 [bl]=1 [Hu]=4 [Iu]=2 [bu]=0.5 [L]=24 [Ig]=5 [qr]=10 [qs]=7
                 [Fw]=10 [qw]=2.5 [Dmax]=100 [Dmin]=40 [T]=10)
  local change symbol
  for change in "$@"; do text[${change%%=*}]=${change#*=}; done
  for symbol in Hl Il bl Hu Iu bu L Ig qr qs Fw qw Dmax Dmin T; do
    printf '%s\n' "--$symbol" "${text[$symbol]}"
  done
}
# Each case: a title, then the arguments after the name and the group.
check() {
  local title=$1
  shift
  rm -rf "$work/linux" "$work/windows"
  mkdir "$work/linux" "$work/windows"
  local linux_status=0 windows_status=0
  (cd "$work/linux" && "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err") || linux_status=$?
  (cd "$work/windows" && "$here/scripts/wine-run" "$windows" "$@" >"$work/windows.out" \
    2>"$work/windows.err") || windows_status=$?
  if [ "$linux_status" != "$windows_status" ]; then
    echo "FAIL $title: status $linux_status on Linux, $windows_status on Windows" >&2
    cat "$work/windows.err" >&2
    return 1
  fi
  cmp "$work/linux.out" "$work/windows.out" || { echo "FAIL $title: standard output" >&2; return 1; }
  cmp "$work/linux.err" "$work/windows.err" || { echo "FAIL $title: standard error" >&2; return 1; }
  diff -r "$work/linux" "$work/windows" >/dev/null || {
    echo "FAIL $title: the files differ" >&2
    ls -l "$work/linux" "$work/windows" >&2
    return 1
  }
  echo "same: $title (status $linux_status, $(find "$work/linux" -type f | wc -l) file(s))"
}

failed=0
mapfile -t example < <(frame)
mapfile -t exponents < <(frame Il=1e-7 Iu=2e21 Ig=3.5e-12 L=1e16 qr=0.000001)
mapfile -t stiff < <(frame Il=1e12 Iu=1e12 Ig=1e12 bu=0.999)
check "example frame" --name "Петров ПП" --group 3ПГ311 "${example[@]}" || failed=1
check "exponent forms" --name "Петров ПП" --group 3ПГ311 "${exponents[@]}" || failed=1
check "no solution" --name "Петров ПП" --group 3ПГ311 "${stiff[@]}" || failed=1
check "name outside the code page" --name "Łukasz 李 Ёлкин" --group "ПГС-31" "${example[@]}" \
  || failed=1
check "refused name" --name "Петров?" --group 3ПГ311 "${example[@]}" || failed=1
check "missing data" --name "Петров ПП" --group 3ПГ311 --Hl 10 || failed=1
check "json" --name "Петров ПП" --group 3ПГ311 "${example[@]}" --json || failed=1
printf 'name,group,Hl,Il,bl,Hu,Iu,bu,L,Ig,qr,qs,Fw,qw,Dmax,Dmin,T\r\n%s\r\n%s\r\n' \
  "Петров ПП,3ПГ311,10,8,1,4,2,0.5,24,5,10,7,10,2.5,100,40,10" \
  "\"Сидоров, АБ\",3ПГ311,10,8,1,4,2,0.5,24,5,10,7,10,2.5,100,40,1e-3" >"$work/group.csv"
check "group file" --batch "$work/group.csv" || failed=1
ranges=$here/examples/variant-ranges.csv
check "variants" --variants "$ranges" --count 30 --group 3ПГ311 --seed 2027 || failed=1
mkdir "$work/handed-in"
(cd "$work/handed-in" && "$linux" --variants "$ranges" --count 30 --group 3ПГ311 --seed 2027 &&
   "$linux" --batch "Варианты 3ПГ311.csv" && "$linux" --name "Вариант 1" --group 3ПГ311 \
   $(sed -n 4p "Варианты 3ПГ311.csv" | tr -d '\r"' | tr ',' '.' |
       awk -F';' '{split("Hu Iu bu Hl Il bl L Ig qr qs Fw qw Dmax Dmin T", s, " ");
                   for (i = 1; i <= 15; i++) printf "--%s %s ", s[i], $(i + 2)}')) \
  >/dev/null 2>&1
check "check against the variants" --check "$work/handed-in/"*.txt \
  --against "$work/handed-in/Варианты 3ПГ311.csv" || failed=1
exit $failed
