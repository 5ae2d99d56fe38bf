#!/usr/bin/env bash
# scripts/folder-includes passes on the tree and fails on each include that breaks a layer:
# ui/ included from a feature, one front end from another, a lower floor including a higher.
# Usage: folder_includes_test.sh SOURCE_DIR
set -euo pipefail
source=$1
check=$source/scripts/folder-includes
"$check" "$source" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
expect_refused() { # folder of the planted file, its include, the message expected
  rm -rf "$work/tree" && mkdir -p "$work/tree/$1"
  printf '#include "%s"\n' "$2" >"$work/tree/$1/planted.cpp"
  if out=$("$check" "$work/tree" 2>&1 >/dev/null); then
    echo "not refused: $1 including $2"; fail=1
  elif ! grep -qF -- "$3" <<<"$out"; then
    echo "refused with another reason: $1 including $2: $out"; fail=1
  fi
}
expect_refused diagrams ui/results/results_content.h "вне ui/ ничто не включает ui/"
expect_refused ui/web ui/qt/form1.h "одна оболочка не включает другую"
expect_refused ui/cli ui/win32/form1_win32.h "одна оболочка не включает другую"
expect_refused report model/frame_input.h "стоит не ниже"
expect_refused ui/run ui/results/results_content.h "стоит не ниже"
expect_refused ui/form1_state ui/qt/form1.h "стоит не ниже"
expect_refused ui/results ui/form1_state/form1_state.h "стоит не ниже"
expect_refused newfolder model/frame_input.h "папка без этажа"
exit $fail
