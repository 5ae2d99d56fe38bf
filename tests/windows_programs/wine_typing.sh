# Typing into a Wine window with xdotool as a user would, for the scripts that drive
# karkas.exe; sourced, with DISPLAY set and `setxkbmap -layout us,ru` done.

# Types `text` as a user would. Wine 8 (gdi32) crashes when xdotool types a capital Cyrillic
# letter its own way and a small one follows, so capitals are typed as Shift with the small
# letter's key, which is what a user's keyboard sends anyway. A small letter typed at once, its
# key mapped for it and let go in one step, is lost or doubled by Wine in about every other run:
# it is held down a moment, as a finger holds it.
cyrillic=(а:a б:be в:ve г:ghe д:de е:ie ё:io ж:zhe з:ze и:i й:shorti к:ka л:el м:em н:en о:o
          п:pe р:er с:es т:te у:u ф:ef х:ha ц:tse ч:che ш:sha щ:shcha ъ:hardsign ы:yeru
          ь:softsign э:e ю:yu я:ya)
type_text() {
  local text=$1 i c small pair
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    small=${c,,}
    for pair in "${cyrillic[@]}"; do
      if [ "${pair%%:*}" = "$small" ]; then
        if [ "$small" != "$c" ]; then
          xdotool key shift+Cyrillic_${pair#*:}
        else
          xdotool keydown Cyrillic_${pair#*:} sleep 0.05 keyup Cyrillic_${pair#*:}
        fi
        continue 2
      fi
    done
    xdotool type "$c"
  done
}

# The focused box's text, read back through the clipboard (it stays selected).
box_text() {
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}
# Types `text` into the focused box and reads it back. Even so a Cyrillic key is lost now and
# then (seen in 4 of 18 runs), on its way from xdotool into Wine, not in the window: the text is
# then typed again over its selection, and the run fails only if it never comes through.
type_box() {
  local text=$1 attempt shown
  for attempt in 1 2 3 4 5; do
    type_text "$text"
    shown=$(box_text)
    [ "$shown" = "$text" ] && return 0
    echo "wine_typing: the box shows \"$shown\" after typing \"$text\"; typed again" >&2
  done
  echo "wine_typing: \"$text\" never came through the keyboard in $attempt tries" >&2
  return 1
}

