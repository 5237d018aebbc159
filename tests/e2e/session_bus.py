"""The test's own session bus, on which the accessibility bus starts: what the end-to-end tests
that read the program through AT-SPI run inside (dbus-run-session)."""

import os
import shutil
import subprocess
import tempfile

_folders = []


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


def remove_folders():
    for folder in _folders:
        shutil.rmtree(folder, ignore_errors=True)
