#!/usr/bin/env bash
# The README and the three guides as their readers meet them:
#   commands SRC BUILD  every sh block runs as written in a fresh copy of the tracked files,
#                       with BUILD as its build/, and prints the output quoted after it;
#   links SRC [PAGES]   every link and picture leads to a file and heading that are there (the
#                       guides only to each other and their pictures, which their HTML has),
#                       and so does every link of the HTML pages built from them in PAGES;
#   russian SRC         the guides' prose is Russian, and the README's but for the paragraph
#                       for developers.
# Usage: tests/docs/guides_test.sh commands|links|russian SRC [BUILD|PAGES]
set -euo pipefail
export LC_ALL=C.UTF-8
mode=$1
src=$(cd "$2" && pwd)
documents=(README.md docs/student.md docs/teacher.md docs/method.md)
guides=(docs/student.md docs/teacher.md docs/method.md)
failures=0
Fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The code blocks of a Markdown file: each as a line "\002LANG<TAB>its line number", its
# lines, and a line "\001"; a line "\003" where prose stands between two blocks.
Blocks() {
  awk '/^```/ { if (inside) { print "\001"; inside = 0; gap = 0 }
                else { if (gap) print "\003"; inside = 1; print "\002" substr($0, 4) "\t" NR }
                next }
       inside { print; next }
       /[^ ]/ { gap = 1 }' "$1"
}

# The file's lines outside its code blocks.
Prose() { awk '/^```/ { inside = !inside; next } !inside' "$1"; }

# The anchor GitHub gives a heading of this text.
Anchor() {
  local text=${1,,}
  text=${text//[^[:alnum:] _-]/}
  printf '%s' "${text// /-}"
}
Anchors() { Prose "$1" | sed -n 's/^#\{1,6\} //p' | while IFS= read -r h; do Anchor "$h"; echo; done; }

CheckCommands() {
  local build
  build=$(cd "$1" && pwd)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for doc in "${documents[@]}"; do
    # A fresh copy of the tracked files for each document, as a new clone has them.
    local tree="$work/${doc//\//_}"
    mkdir -p "$tree"
    git -C "$src" ls-files -z | (cd "$src" && tar --null -T - -cf -) | (cd "$tree" && tar -xf -)
    ln -s "$build" "$tree/build"
    # Each sh block runs; a text block right after it is the end of what it printed.
    local line lang="" start="" body="" inside=0 command="" commandLine=""
    while IFS= read -r line; do
      if ((!inside)); then
        if [[ $line =~ ^$'\002'([a-z]*)$'\t'([0-9]+)$ ]]; then
          lang=${BASH_REMATCH[1]} start=${BASH_REMATCH[2]} body="" inside=1
        elif [[ $line == $'\003' && -n $command ]]; then
          RunBlock "$doc" "$commandLine" "$tree" "$command" ""
          command=""
        fi
        continue
      fi
      if [[ $line != $'\001' ]]; then
        body+=$line$'\n'
        continue
      fi
      inside=0
      if [[ $lang == text && -n $command ]]; then
        RunBlock "$doc" "$commandLine" "$tree" "$command" "$body"
        command=""
        continue
      fi
      [ -n "$command" ] && RunBlock "$doc" "$commandLine" "$tree" "$command" ""
      command=""
      [[ $lang == sh ]] && command=$body commandLine=$start
    done < <(Blocks "$tree/$doc")
    [ -n "$command" ] && RunBlock "$doc" "$commandLine" "$tree" "$command" ""
  done
  return 0
}

# Runs one block in the tree and compares the end of its output with the quoted text.
RunBlock() {
  local doc=$1 line=$2 tree=$3 command=$4 quoted=$5
  # The build commands build and open windows: the fresh-machine check and the test stages
  # run them.
  if grep -q 'scripts/' <<<"$command"; then
    echo "skip $doc:$line (builds or opens a window)"
    return
  fi
  local out status=0
  out=$(cd "$tree" && env -u KARKAS_WINE_DISPLAY bash -c "$command" 2>/dev/null) || status=$?
  if [ "$status" -ne 0 ]; then
    Fail "$doc:$line: the block ends with status $status"
    return
  fi
  if [ -n "$quoted" ]; then
    local -a got want
    mapfile -t got <<<"$out"
    mapfile -t want <<<"${quoted%$'\n'}"
    local offset=$((${#got[@]} - ${#want[@]})) i
    if [ "$offset" -lt 0 ]; then
      Fail "$doc:$line: printed ${#got[@]} lines, the guide quotes ${#want[@]}"
      return
    fi
    for i in "${!want[@]}"; do
      local w=${want[$i]%"${want[$i]##*[! ]}"} g=${got[$((offset + i))]%"${got[$((offset + i))]##*[! ]}"}
      # A quoted line that ends in "…" is the beginning of the line printed.
      if [[ $w == *… ]]; then
        [[ $g == "${w%…}"* ]] && continue
      elif [[ $g == "$w" ]]; then
        continue
      fi
      Fail "$doc:$line: printed «$g», the guide quotes «$w»"
      return
    done
  fi
  echo "ok   $doc:$line"
}

CheckLinks() {
  local pages=${1:-}
  for doc in "${documents[@]}"; do
    local dir
    dir=$(dirname "$src/$doc")
    # Links and pictures of the prose, without the inline code that may look like them.
    while IFS= read -r target; do
      [[ $target =~ ^(https?|mailto): ]] && continue
      local path=${target%%#*} anchor=""
      [[ $target == *#* ]] && anchor=${target#*#}
      local file=$doc
      if [ -n "$path" ]; then
        file=$(realpath -m --relative-to="$src" "$dir/$path")
        if [ ! -e "$src/$file" ]; then
          Fail "$doc links to $target, which is not there"
          continue
        fi
      fi
      if [[ " ${guides[*]} " == *" $doc "* ]] &&
         ! [[ $file == docs/*.png || " ${guides[*]} " == *" $file "* ]]; then
        Fail "$doc links to $target, which its HTML page would not have"
      fi
      if [ -n "$anchor" ] && ! Anchors "$src/$file" | grep -xF "$anchor" >/dev/null; then
        Fail "$doc links to $target: $file has no such heading"
      fi
    done < <(Prose "$src/$doc" | sed 's/`[^`]*`//g' | grep -oP '\]\(\K[^)\s]+')
  done
  [ -z "$pages" ] && return
  # The pages built from the guides: pictures inside them, links to what is there.
  for doc in "${guides[@]}"; do
    local page
    page=$pages/$(basename "$doc" .md).html
    [ -f "$page" ] || { Fail "$page was not built"; continue; }
    local ids
    ids=$(grep -oP ' id="\K[^"]+' "$page")
    if grep -qP '<img [^>]*src="(?!data:image/png;base64,)' "$page"; then
      Fail "$page shows a picture from outside itself"
    fi
    while IFS= read -r href; do
      local file=${href%%#*} anchor=""
      [[ $href == *#* ]] && anchor=${href#*#}
      local target=$page
      [ -n "$file" ] && target=$pages/$file
      if [ ! -f "$target" ]; then
        Fail "$page links to $href, which is not there"
      elif [ -n "$anchor" ] && ! grep -qF " id=\"$anchor\"" "$target"; then
        Fail "$page links to $href, which has no such anchor"
      fi
    done < <(grep -oP 'href="\K[^"]+' "$page")
    [ -n "$ids" ] || Fail "$page has no anchors"
  done
}

# Per paragraph of prose (code blocks, inline code and link targets left out): the share of
# Cyrillic among its letters, in percent.
CheckRussian() {
  for doc in "${documents[@]}"; do
    local paragraph="" section="" whole_cyr=0 whole_all=0
    while IFS= read -r line || [ -n "$paragraph" ]; do
      if [[ -n $line ]]; then
        [[ $line =~ ^##\  ]] && section=$line
        paragraph+=" $line"
        continue
      fi
      if [[ $doc == README.md && $section == "## For developers" ]]; then
        paragraph=""
        continue
      fi
      local text cyr all
      text=$(sed -E 's/`[^`]*`//g; s/\]\([^)]*\)/]/g; s#https?://[^ ]*##g' <<<"$paragraph")
      cyr=$( (grep -oP '\p{Cyrillic}' <<<"$text" || true) | wc -l)
      all=$( (grep -oP '\p{L}' <<<"$text" || true) | wc -l)
      whole_cyr=$((whole_cyr + cyr))
      whole_all=$((whole_all + all))
      if [ "$all" -ge 40 ] && [ $((cyr * 100)) -lt $((all * 60)) ]; then
        Fail "$doc: a paragraph is $((cyr * 100 / all)) % Cyrillic:${paragraph:0:120}"
      fi
      paragraph=""
    done < <(Prose "$src/$doc"; echo)
    if [ $((whole_cyr * 100)) -lt $((whole_all * 85)) ]; then
      Fail "$doc is $((whole_cyr * 100 / whole_all)) % Cyrillic"
    else
      echo "ok   $doc: $((whole_cyr * 100 / whole_all)) % of its letters Cyrillic"
    fi
  done
}

case $mode in
  commands) CheckCommands "$3" ;;
  links) CheckLinks "${3:-}" ;;
  russian) CheckRussian ;;
  *) echo "usage: tests/docs/guides_test.sh commands|links|russian SRC [BUILD|PAGES]" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ]
