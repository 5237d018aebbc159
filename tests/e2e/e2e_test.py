#!/usr/bin/python3
"""The built program on a virtual X server, driven by real X key and mouse events (xdotool)
and read back through the accessibility bus (AT-SPI), as a screen reader would read it.

Run inside dbus-run-session:  e2e_test.py PROGRAM OUTPUT_FOLDER
It starts Xvfb and the program, and ends exactly those two. A screenshot of the window is saved
to OUTPUT_FOLDER/window.png.
"""

import os
import subprocess
import sys
import time

import pyatspi

PROGRAM, OUT = sys.argv[1], sys.argv[2]
TITLE = "Ağırlık hesaplama programı"
started = []
failures = []


def start(cmd, **kwargs):
    process = subprocess.Popen(cmd, **kwargs)
    started.append(process)
    return process


def stop_started():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=20).stdout.strip()


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)


def wait_for(probe, seconds=10):
    deadline = time.time() + seconds
    while True:
        value = probe()
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(name):
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if node.name == name:
            return node
    return None


def text_of(name):
    node = find(name)
    return node.queryText().getText(0, -1) if node is not None else None


def focused_name():
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def alert_text():
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_ALERT:
            texts = [n.name for n in walk(node)] + [node.description]
            return " ".join(t for t in texts if t)
    return None


def click(window, x, y):
    xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")


def main():
    os.makedirs(OUT, exist_ok=True)
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        os.environ["DISPLAY"] = ":" + display.readline().strip()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    start([PROGRAM], env=env)

    window = xdotool("search", "--sync", "--onlyvisible", "--name", "hesaplama")
    window = window.splitlines()[0]
    xdotool("windowfocus", "--sync", window)
    check(wait_for(application) is not None, "the program is on the accessibility bus")
    check(wait_for(focused_name) == "Yuvarlak, Stok Kodu", "the focus starts in stok1 (%s)" % focused_name())

    # Worked example D, typed into panel 2, calculated by F1.
    click(window, 372, 210)  # d2
    xdotool("type", "--delay", "20", "100")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", "250")
    xdotool("key", "Tab", "Down", "Down", "Tab")  # birim2: M
    xdotool("type", "--delay", "20", "1,5")
    xdotool("key", "Tab", "Tab", "End", "BackSpace", "2", "F1")  # adet2: 2
    expected = ["39.250,000", "0,243", "39.250,243", "58.875,36"]
    names = ["Kare, Miktarı (Kg)", "Kare, Firesi (Kg)", "Kare, Toplam (Kg)", "Kare, Tutarı"]
    shown = wait_for(lambda: [text_of(n) for n in names] == expected and expected) or \
        [text_of(n) for n in names]
    check(shown == expected, "example D by F1: " + " | ".join(map(str, shown)))

    # A click on Image1 with d1 empty: the warning, closed with Enter, then the focus in d1.
    click(window, 607 + 46, 107 + 14)
    box = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Hata$"],
                                          capture_output=True, text=True).stdout.strip())
    check(bool(box), "the warning box titled Hata shows")
    said = wait_for(alert_text) or ""
    check("Lütfen yuvarlak değerini giriniz!" in said, "the warning is read out: " + said)
    if box:
        xdotool("windowfocus", "--sync", box.splitlines()[0])
        xdotool("key", "Return")
    check(wait_for(lambda: focused_name() == "Yuvarlak, Yuvarlak mm"),
          "the focus is in d1 once the box is closed (" + str(focused_name()) + ")")

    # BOY chosen in birim3 with the keyboard.
    click(window, 372, 358)  # d3
    xdotool("key", "Tab", "Tab", "Down", "Down", "Down")
    count = wait_for(lambda: (lambda n: n if n and not n.getState().contains(pyatspi.STATE_ENABLED) else None)(
        find("Altıgen, Adet")), 5)
    check(count is not None and count.queryText().getText(0, -1) == "1",
          "BOY: adet3 shows 1 and is disabled")
    blade = find("Altıgen, Testere Ebadı")
    check(blade is not None and not blade.getState().contains(pyatspi.STATE_ENABLED),
          "BOY: testere3 is disabled")

    subprocess.run(["import", "-window", window, os.path.join(OUT, "window.png")], check=True, timeout=20)
    print("screenshot: " + os.path.join(OUT, "window.png"))


try:
    main()
except Exception as error:  # a step that could not run fails the test, and says why
    failures.append(repr(error))
    print("FAIL  " + repr(error))
finally:
    stop_started()
print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
sys.exit(1 if failures else 0)
