"""What the end-to-end tests share: a private session, the program on the test's virtual X
server, xdotool, and the tally of checks. Each test runs on a virtual X server of its own
(scripts/virtual_screen), inside dbus-run-session where it uses the accessibility bus, and ends
only what it started, so that several can run at once."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

_started = []
_results = []
_folders = []


def start(cmd, **kwargs):
    process = subprocess.Popen(cmd, **kwargs)
    _started.append(process)
    return process


def stop_started():
    for process in reversed(_started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def private_session():
    """Gives this test's session bus a runtime folder of its own before anything starts the
    accessibility bus, and prints where that bus is. The accessibility bus's launcher puts its
    socket in $XDG_RUNTIME_DIR/at-spi/ (without it, in ~/.cache/at-spi/, one path for every
    session of the user): two tests at once then had one socket, and a program or Orca that
    connected after the other test's bus had started registered with the wrong one."""
    if _owned("org.a11y.Bus"):
        raise RuntimeError("the accessibility bus was started before the test's own folder was set")
    folder = tempfile.mkdtemp(prefix="agirlik-session-")
    _folders.append(folder)
    os.environ["XDG_RUNTIME_DIR"] = folder
    _session_call(
        "org.freedesktop.DBus",
        "/org/freedesktop/DBus",
        "org.freedesktop.DBus.UpdateActivationEnvironment",
        "dict:string:string:XDG_RUNTIME_DIR," + folder,
    )
    address = _session_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    print("accessibility bus: " + address.splitlines()[-1].strip(), flush=True)


def _session_call(destination, path, method, *args):
    return subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method, *args],
        check=True,
        capture_output=True,
        text=True,
        timeout=60,
    ).stdout


def _owned(name):
    reply = _session_call(
        "org.freedesktop.DBus",
        "/org/freedesktop/DBus",
        "org.freedesktop.DBus.NameHasOwner",
        "string:" + name,
    )
    return "true" in reply


def require_virtual_screen():
    """The virtual X server the test runs on: scripts/virtual_screen starts it for the test."""
    if not os.environ.get("AGIRLIK_VIRTUAL_SCREEN") or not os.environ.get("DISPLAY"):
        raise RuntimeError("run the test under scripts/virtual_screen, as CTest does")
    return os.environ["DISPLAY"]


def output_folder(given):
    """The test's output folder, made: the one given, or the one scripts/soak gives each run."""
    folder = os.environ.get("AGIRLIK_TEST_OUTPUT", given)
    os.makedirs(folder, exist_ok=True)
    return folder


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


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    _results.append(bool(ok))
    return ok


def wait_for(probe, seconds=30):
    deadline = time.time() + seconds
    while True:
        value = probe()
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def run(main, needs, accessibility=True):
    """Runs main, ends what it started, prints the tally and exits with its verdict. needs
    names the programs the test runs and their Debian packages; where one is missing the test
    says so and fails before it starts anything."""
    missing = [
        "%s (package %s)" % (program, package)
        for program, package in needs.items()
        if not shutil.which(program)
    ]
    if missing:
        print(
            "This test needs what is not installed here: "
            + ", ".join(missing)
            + ". scripts/test installs what is missing.",
            flush=True,
        )
        sys.exit(1)
    try:
        if accessibility:
            private_session()
        main()
    except Exception as error:  # a step that could not run fails the test, and says why
        check(False, "the test ran to its end: " + repr(error))
    finally:
        stop_started()
        for folder in _folders:
            shutil.rmtree(folder, ignore_errors=True)
    failed = _results.count(False)
    print("%d passed, %d failed" % (len(_results) - failed, failed))
    sys.exit(1 if failed or not _results else 0)
