#!/usr/bin/env bash
# Runs a window test program (and its arguments) on a virtual X server of its own, with the
# accessibility bus of a session bus of its own up and Qt's accessibility on, as it is on a
# desk whose screen reader runs: there a window shown without asking for the keyboard does not
# get it, and what the program announces reaches the accessibility layer, which the headless
# platform has neither of.
#   tests/ui/on_x.sh build/tests/ui/quote_window_tests [FUNCTION...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# The accessibility bus's socket in a folder of this run's (see tests/e2e/session_bus.py).
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$here/../../scripts/virtual_screen" dbus-run-session -- bash -c \
  'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
     >/dev/null && "$@"' on_x "$@"
