# What is made once and kept (the Debian 13 container, Qt for Windows, a Wine prefix of the
# Windows tests): it is made whole before it counts, and counts as made only by a mark written
# last, which may say how it was made. A make that failed or was stopped, or one made another
# way, leaves no such mark, and the next run makes it afresh. Sourced, not run (POSIX sh).

# made FOLDER [HOW]: whether the folder was made whole (and, with HOW, made that way).
made() {
  [ -f "$1/.complete" ] || return 1
  [ $# -lt 2 ] || [ "$(cat "$1/.complete")" = "$2" ]
}

# mark_made FOLDER [HOW]: the mark, written once the folder is whole (HOW, or the time).
mark_made() {
  printf '%s\n' "${2:-$(date -u +%FT%TZ)}" >"$1/.complete"
}

# unmark_made FOLDER: the folder no longer counts as made (while it is changed in place).
unmark_made() {
  rm -f "$1/.complete"
}

# made_within FOLDER MINUTES: whether its mark was written within so many minutes.
made_within() {
  [ -n "$(find "$1/.complete" -mmin "-$2" 2>/dev/null)" ]
}
