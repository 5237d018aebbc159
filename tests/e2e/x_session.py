"""What the end-to-end tests share: a virtual X server, the program on it, xdotool, and the
tally of checks. Each test runs inside dbus-run-session and ends only what it started."""

import os
import subprocess
import sys
import time

_started = []
_results = []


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


def start_x_server():
    """Starts Xvfb on a free display and points DISPLAY at it."""
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        os.environ["DISPLAY"] = ":" + display.readline().strip()


def start_program(program, title, env=None):
    """Starts the program with the accessibility bridge on and gives its window the focus;
    returns the window's id."""
    env = dict(env or os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    start([program], env=env)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", title).splitlines()[0]
    xdotool("windowfocus", "--sync", window)
    return window


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=20).stdout.strip()


def click(window, x, y, repeat=1):
    xdotool("mousemove", "--window", window, str(x), str(y), "click", "--repeat", str(repeat),
            "--delay", "80", "1")


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    _results.append(bool(ok))
    return ok


def wait_for(probe, seconds=10):
    deadline = time.time() + seconds
    while True:
        value = probe()
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def run(main):
    """Runs main, ends what it started, prints the tally and exits with its verdict."""
    try:
        main()
    except Exception as error:  # a step that could not run fails the test, and says why
        check(False, "the test ran to its end: " + repr(error))
    finally:
        stop_started()
    failed = _results.count(False)
    print("%d passed, %d failed" % (len(_results) - failed, failed))
    sys.exit(1 if failed or not _results else 0)
