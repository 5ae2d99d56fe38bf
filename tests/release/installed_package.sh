#!/usr/bin/env bash
# Run as root inside a bare Debian 12 (scripts/check-fresh-machine makes one): installs the
# package as a user would, with apt-get install ./karkas_*.deb, and tries what it installed.
# Nothing may come in beyond what the package's Depends bring; then karkas-cli names the
# version, writes the example frame's report as the build's karkas-cli wrote it, the window
# starts with the libraries it got, and the desktop entry and the manual page pass their tools.
# Usage: installed_package.sh DEB VERSION_LINE BUILD_REPORT
set -euo pipefail
deb=$(realpath "$1")
expected=$2
build_report=$(realpath "$3")
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
work=$(mktemp -d)
fail() { echo "FAIL $*" >&2; exit 1; }

apt-get update -qq
dpkg-query -W -f='${Package}\n' | sort >"$work/before"
# Every package the Depends can bring, alternatives and recommended packages included (apt's
# defaults, as for the deb): apt may choose either of two alternatives.
depends=$(dpkg-deb -f "$deb" Depends | sed -E 's/ *\([^)]*\)//g; s/,/ /g')
# shellcheck disable=SC2086
apt-cache depends --recurse --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
  $depends | awk '{ print $NF }' | tr -d '<>' | sort -u >"$work/declared"
apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }
dpkg-query -W -f='${Package}\n' | sort >"$work/after"
comm -13 "$work/before" "$work/after" | grep -vx karkas >"$work/pulled" || true
[ -s "$work/pulled" ] || fail "the package pulled in nothing: its Depends are not used"
beyond=$(comm -23 "$work/pulled" "$work/declared")
[ -z "$beyond" ] || fail "the package pulled in what its Depends do not bring: $beyond"
echo "ok   apt-get install ./$(basename "$deb") pulled in $(wc -l <"$work/pulled") packages, those of its Depends"

[ "$(karkas-cli --version)" = "$expected" ] || fail "karkas-cli --version: $(karkas-cli --version)"
mkdir "$work/report"
karkas-cli --dir "$work/report" --name "Петров ПП" --group 3ПГ311 --Hl 10 --Il 8 --bl 1 --Hu 4 \
  --Iu 2 --bu 0.5 --L 24 --Ig 5 --qr 10 --qs 7 --Fw 10 --qw 2.5 --Dmax 100 --Dmin 40 --T 10 >/dev/null
cmp "$build_report" "$work/report/Статический расчет рамы Петров ПП гр 3ПГ311.txt" ||
  fail "the installed karkas-cli's report differs from the build's"
echo "ok   $expected; the example frame's report is the build's"

! ldd /usr/bin/karkas /usr/bin/karkas-cli | grep 'not found' || fail "a library is missing"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 karkas >"$work/karkas.log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$work/karkas.log"; fail "karkas ended with status $status"; }
echo "ok   every library found; the window runs until it is stopped"

apt-get install -y -qq --no-install-recommends desktop-file-utils man-db >/dev/null 2>&1
desktop-file-validate /usr/share/applications/karkas.desktop || fail "desktop-file-validate"
MANWIDTH=80 man karkas-cli 2>"$work/man.err" | grep -q "karkas-cli - статический расчет" ||
  { cat "$work/man.err"; fail "man karkas-cli"; }
echo "ok   desktop-file-validate passes; man karkas-cli renders"
rm -rf "$work"
