"""The test's virtual X server (scripts/virtual_screen starts one for each test): the program's
window on it, found by its title, real X key and mouse events sent to it with xdotool, and the
request to close it that a window manager sends (through Xlib)."""

import ctypes
import ctypes.util
import os
import subprocess

from harness import first_value, start


def require_virtual_screen():
    """The virtual X server the test runs on: scripts/virtual_screen starts it for the test."""
    if not os.environ.get("AGIRLIK_VIRTUAL_SCREEN") or not os.environ.get("DISPLAY"):
        raise RuntimeError("run the test under scripts/virtual_screen, as CTest does")
    return os.environ["DISPLAY"]


def use_keyboard_layout(layout):
    """The virtual server's keyboard layout. xdotool types a letter the layout lacks by putting
    it on a spare key for a moment; a busy program can read that key after it is put back, and
    the letter is lost. With every letter typed on a key of its own, none is."""
    subprocess.run(["setxkbmap", layout], check=True)


def window_named(title, seconds=30):
    """The id of the visible window of exactly that title once it shows, or None."""
    found = first_value(lambda: windows_named(title), seconds)
    return found[0] if found else None


def windows_named(title):
    """The ids of the visible windows of exactly that title, now."""
    return subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
        capture_output=True,
        text=True,
    ).stdout.split()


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


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _x11():
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XGetInputFocus.argtypes = [
        ctypes.c_void_p,
        ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int),
    ]
    return x


def clipboard_owner():
    """The X window that owns the clipboard now (0 for none)."""
    x = _x11()
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    display = x.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    owner = x.XGetSelectionOwner(display, x.XInternAtom(display, b"CLIPBOARD", 0))
    x.XCloseDisplay(display)
    return owner


def keyboard_holder():
    """Which X window X gives the keys to now, and whose it is: "window 0x... 'its name' of
    process N (its command)". With no window manager the X focus may be the pointer's
    (PointerRoot): the keys then go to the window under the pointer."""
    x = _x11()
    display = x.XOpenDisplay(None)
    if not display:
        return "no X display"
    focus, revert = ctypes.c_ulong(), ctypes.c_int()
    x.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
    x.XCloseDisplay(display)
    said = ""
    window = focus.value
    if window in (0, 1):  # None, PointerRoot
        pointer = dict(
            line.split("=", 1)
            for line in xdotool("getmouselocation", "--shell").splitlines()
            if "=" in line
        )
        said = "the %s, which is over " % (
            "pointer" if window else "keys to no window, the pointer"
        )
        window = int(pointer.get("WINDOW", 0))

    def fact(what):
        got = subprocess.run(["xdotool", what, str(window)], capture_output=True, text=True)
        return got.stdout.strip() if got.returncode == 0 else None

    pid = fact("getwindowpid")
    try:
        with open("/proc/%s/cmdline" % pid, "rb") as f:
            command = f.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
    except (OSError, TypeError):
        command = "?"
    return "%swindow 0x%x %r of process %s (%s)" % (
        said,
        window,
        fact("getwindowname"),
        pid,
        command,
    )


def close_window(window):
    """Asks the window to close as a window manager does when the user clicks its close
    button: the WM_DELETE_WINDOW message of the WM_PROTOCOLS. (xdotool's windowkill would
    destroy it, and the test's screen has no window manager to send the message.)"""
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_long,
        ctypes.POINTER(_Event),
    ]
    x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    event = _Event()
    message = event.xclient
    message.type = 33  # ClientMessage
    message.window = int(window)
    message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    message.format = 32
    message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x.XFlush(display)
    x.XCloseDisplay(display)
