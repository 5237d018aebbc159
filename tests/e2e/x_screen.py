"""The test's virtual X server (scripts/virtual_screen starts one for each test): the program's
window on it, found by its title, and real X key and mouse events sent to it with xdotool."""

import os
import subprocess

from harness import start, wait_for


def require_virtual_screen():
    """The virtual X server the test runs on: scripts/virtual_screen starts it for the test."""
    if not os.environ.get("AGIRLIK_VIRTUAL_SCREEN") or not os.environ.get("DISPLAY"):
        raise RuntimeError("run the test under scripts/virtual_screen, as CTest does")
    return os.environ["DISPLAY"]


def window_named(title, seconds=30):
    """The id of the visible window of exactly that title once it shows, or None."""
    found = wait_for(
        lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
            capture_output=True,
            text=True,
        ).stdout.split(),
        seconds,
    )
    return found[0] if found else None


def warning_box(seconds=30):
    """The warning box (titled Hata) once it shows, or None."""
    return window_named("Hata", seconds)


def start_program(program, title, out, env=None):
    """Starts the program with the accessibility bridge on and gives its window the focus;
    returns the window's id. What the program prints goes to out/program.txt."""
    env = dict(env or os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with open(os.path.join(out, "program.txt"), "w") as log:
        start([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", title).splitlines()[0]
    xdotool("windowfocus", "--sync", window)
    return window


def xdotool(*args):
    return subprocess.run(
        ["xdotool", *args], check=True, capture_output=True, text=True, timeout=20
    ).stdout.strip()


def click(window, x, y, repeat=1):
    xdotool(
        "mousemove",
        "--window",
        window,
        str(x),
        str(y),
        "click",
        "--repeat",
        str(repeat),
        "--delay",
        "80",
        "1",
    )


def type_into(window, place, text):
    """Types a text in place of a box's text, as a user does: click, select it all, type."""
    click(window, *place)
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "40", text)
