#!/usr/bin/python3
"""The Windows program as a Windows desk gets it, under Wine on a virtual X server: the
installer run silently in a fresh Wine prefix (and once more over itself), the program started
from its Start menu shortcut, worked examples typed into three panels with real X key events
and calculated by F1, the results read back as a user copies them (Ctrl+C into the clipboard,
which Wine shares with X), the warning for an empty input, a screenshot of the window, and the
uninstaller leaving no file, shortcut or registry entry of the program behind.

    scripts/virtual_screen windows_test.py SETUP_EXE OUTPUT_FOLDER TITLE PROGRAM MAKER APP_ID VERSION

A screenshot of the window is saved to OUTPUT_FOLDER/window.png.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from x_session import check, click, require_virtual_screen, run, start, wait_for, xdotool

SETUP, OUT, TITLE, PROGRAM, MAKER, APP_ID, VERSION = sys.argv[1:8]
# scripts/soak gives each run a folder of its own.
OUT = os.environ.get("AGIRLIK_TEST_OUTPUT", OUT)
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + APP_ID

# Client places of the window (ui/layout.h): the centres of the boxes a user clicks.
D = {1: (372, 57), 2: (372, 210), 3: (372, 358), 4: (372, 510)}
D5 = (372, 576)
MIKTAR = {1: (488, 57), 2: (488, 210), 4: (488, 510)}
FIYAT = {1: (653, 57), 2: (653, 210), 4: (653, 510)}
ADET = {2: (488, 273), 4: (488, 576)}
IMAGE3 = (653, 422)
SONUC_TOPS = {1: (25, 56, 88, 119), 2: (175, 207, 239, 269), 4: (477, 509, 540, 571)}

# Worked examples A, D and B: (name, panel, what is typed where in order ("M": the unit
# chosen by keyboard from the length box), the four results it must show).
EXAMPLES = [
    ("A", 1, [(D[1], "10"), (MIKTAR[1], "1000"), (FIYAT[1], "1000")],
     ["0,617", "0,001", "0,617", "617,00"]),
    ("D", 2, [(D[2], "100"), (MIKTAR[2], "250"), "M", (FIYAT[2], "1,5"), (ADET[2], "2")],
     ["39.250,000", "0,243", "39.250,243", "58.875,36"]),
    ("B", 4, [(D[4], "50"), (D5, "10"), (MIKTAR[4], "2,5"), "M", (FIYAT[4], "12,5"),
              (ADET[4], "2")],
     ["19,625", "0,012", "19,637", "245,46"]),
]


def sonuc(panel):
    return [(876, top + 9) for top in SONUC_TOPS[panel]]


class Wine:
    """A fresh Wine prefix of the test's own, on the test's X server."""

    def __init__(self):
        self.prefix = tempfile.mkdtemp(prefix="agirlik-wine-")
        # Made under a Turkish locale, so that Wine's Windows has a Turkish desk's code page
        # (1254): the shortcut keeps its target also as a path in that code page, and with
        # another one Wine cannot find the folder "Ağırlık hesaplama programı" through it.
        locales = os.path.join(self.prefix, "locales")
        os.makedirs(locales)
        # localedef warns (and says so in its exit status) about the locale sources' own
        # blemishes: the compiled locale is what counts.
        subprocess.run(["localedef", "-c", "-i", "tr_TR", "-f", "UTF-8",
                        os.path.join(locales, "tr_TR.UTF-8")], capture_output=True)
        if not os.path.exists(os.path.join(locales, "tr_TR.UTF-8", "LC_CTYPE")):
            raise RuntimeError("the Turkish locale could not be compiled (package locales)")
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LOCPATH=locales, LC_ALL="tr_TR.UTF-8")
        self.run("wineboot", "-i")

    def run(self, *args, timeout=300):
        result = subprocess.run(["wine", *args], env=self.env, capture_output=True, text=True,
                                timeout=timeout, errors="replace")
        self.wait()
        return result

    def start(self, *args):
        return start(["wine", *args], env=self.env, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)

    def wait(self):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=300)

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
        shutil.rmtree(self.prefix, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def registry(self, key):
        """The values of a 64-bit registry key, or None where there is no such key. Exported to
        a file: reg's console output would lose the Turkish letters to the console's code page."""
        exported = os.path.join(self.prefix, "key.reg")
        result = self.run("reg", "export", key, "Z:" + exported.replace("/", "\\"), "/y",
                          "/reg:64")
        if result.returncode != 0 or not os.path.exists(exported):
            return None
        with open(exported, encoding="utf-16") as f:
            text = f.read()
        os.remove(exported)
        values = {}
        for name, string, dword in re.findall(
                r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))$', text, re.M):
            unescape = (lambda t: re.sub(r"\\(.)", r"\1", t))
            values[unescape(name)] = unescape(string) if not dword else int(dword, 16)
        return values

    def tree(self, *parts):
        """Every file and folder below a folder of drive C:, as relative paths."""
        top = self.path(*parts)
        found = set()
        for folder, dirs, files in os.walk(top):
            for name in dirs + files:
                found.add(os.path.relpath(os.path.join(folder, name), top))
        return found


def imports(path):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True,
                          text=True, check=True).stdout
    return {m.lower() for m in re.findall(r"DLL Name: (\S+)", dump)}


def check_loads(wine, folder):
    """Every DLL the program, its DLLs and its plugins load is installed or Windows' own, and
    every DLL installed beside the program is loaded by one of them."""
    binaries = [os.path.join(d, f) for d, _, fs in os.walk(folder) for f in fs
                if f.lower().endswith((".exe", ".dll")) and f.lower() != "uninstall.exe"]
    beside = {f.lower() for f in os.listdir(folder) if f.lower().endswith(".dll")}
    system = {f.lower() for f in os.listdir(wine.path("windows", "system32"))}
    wanted = set().union(*(imports(b) for b in binaries))
    # API sets (api-ms-win-*, ext-ms-*) are names the Windows loader maps to its own DLLs.
    missing = sorted(n for n in wanted - beside - system if not n.startswith(("api-ms-", "ext-ms-")))
    check(not missing, "every DLL it loads is installed or Windows' own; missing: %s" % missing)
    unused = sorted(beside - wanted)
    check(not unused, "every DLL installed beside it is loaded; not loaded: %s" % unused)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            text=True, timeout=20)
    return result.stdout if result.returncode == 0 else None


def empty_clipboard():
    subprocess.run(["xclip", "-i", "-selection", "clipboard", "/dev/null"], check=True, timeout=20)


def copied_from(window, place):
    """What a user copies from a box: click, select its whole text, Ctrl+C."""
    empty_clipboard()
    click(window, *place)
    xdotool("key", "End", "shift+Home", "ctrl+c")
    return wait_for(clipboard)


def type_into(window, place, text):
    """Types a text in place of a box's text, as a user does: click, select it all, type."""
    click(window, *place)
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "40", text)


def results(window, panel, expected):
    shown = []
    for place, want in zip(sonuc(panel), expected):
        text = wait_for(lambda: (lambda t: t if t == want else None)(copied_from(window, place)))
        shown.append(text if text is not None else copied_from(window, place))
    return shown


def pixel(shot, x, y):
    out = subprocess.run(["convert", shot, "-format", "%[fx:int(255*r)] %[fx:int(255*g)] "
                          "%[fx:int(255*b)]", "-crop", "1x1+%d+%d" % (x, y), "info:"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(v) for v in out.split())


def main():
    os.makedirs(OUT, exist_ok=True)
    require_virtual_screen()
    wine = Wine()
    try:
        walk(wine)
    finally:
        wine.end()


def walk(wine):
    folder = wine.path("Program Files", MAKER, TITLE)
    menu = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
    shortcut = wine.path(*menu, TITLE + ".lnk")
    before = (wine.tree("Program Files"), wine.tree(*menu))

    # Installed silently, then once more over itself: in place, nothing twice.
    setup = wine.run(SETUP, "/S")
    check(setup.returncode == 0, "the installer runs silently (exit %d)" % setup.returncode)
    installed = wine.tree("Program Files", MAKER, TITLE)
    check(os.path.isfile(os.path.join(folder, PROGRAM + ".exe")),
          "the program is in Program Files\\%s\\%s" % (MAKER, TITLE))
    check(os.path.isfile(shortcut), "the Start menu has its shortcut")
    entry = wine.registry(UNINSTALL_KEY) or {}
    check(entry.get("DisplayName") == TITLE and entry.get("DisplayVersion") == VERSION and
          entry.get("Publisher") == MAKER and PROGRAM + ".exe" in entry.get("DisplayIcon", "") and
          "uninstall.exe" in entry.get("UninstallString", "") and
          entry.get("EstimatedSize", 0) > 1000,
          "the list of installed programs has its entry: %s" % entry)
    check_loads(wine, folder)
    again = wine.run(SETUP, "/S")
    check(again.returncode == 0 and wine.tree("Program Files", MAKER, TITLE) == installed,
          "installed again over itself, it replaces the same files in place")

    # Started from where the shortcut points, as a click in the Start menu does.
    wine.start("start", "/unix", shortcut)
    found = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE],
        capture_output=True, text=True).stdout.split(), 60)
    if not check(found, "the program's window opens from the shortcut"):
        return
    window = found[0]

    for name, panel, steps, expected in EXAMPLES:
        for step in steps:
            if step == "M":
                xdotool("key", "Tab", "Down", "Down")  # from the length to the unit: MM, CM, M
            else:
                type_into(window, *step)
        xdotool("key", "F1")
        shown = results(window, panel, expected)
        check(shown == expected, "example %s in panel %d by F1: %s"
              % (name, panel, " | ".join(map(str, shown))))

    # The screenshot, before the warning covers any of it: the four panels in register with
    # the painted background (the boxes white on the blue tiles, where ui/layout.h puts them).
    shot = os.path.join(OUT, "window.png")
    subprocess.run(["import", "-window", window, shot], check=True, timeout=30)
    print("screenshot: " + shot)
    size = subprocess.run(["identify", "-format", "%w %h", shot], capture_output=True,
                          text=True).stdout
    check(size == "986 674", "the window is 986 x 674: %s" % size)
    off = []
    for panel, (x, y) in list(D.items()) + [(5, D5)]:
        box_left, tile = pixel(shot, x - 42, y), pixel(shot, x - 42, y - 14)
        if min(box_left) < 230 or min(tile) >= 230:
            off.append((panel, box_left, tile))
    check(not off, "each size box is a white strip on its tile: %s" % off)

    # An empty input: the warning with its title and text, closed with Enter.
    click(window, *IMAGE3)
    box = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Hata$"],
                                          capture_output=True, text=True).stdout.split())
    check(box, "the warning box titled Hata shows")
    if box:
        empty_clipboard()
        xdotool("key", "ctrl+c")
        said = wait_for(clipboard) or ""
        check("Hata" in said and "Lütfen altıgen değerini giriniz!" in said and "Tamam" in said,
              "the warning reads 'Lütfen altıgen değerini giriniz!' with the button Tamam: %r" % said)
        xdotool("key", "Return")
        check(wait_for(lambda: not subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Hata$"],
            capture_output=True).stdout.strip()), "Enter closes the warning")

    # Uninstalled silently: nothing of the program is left.
    subprocess.run(["wineserver", "-k"], env=wine.env, timeout=60)
    wine.run(os.path.join(folder, "uninstall.exe"), "/S")
    check(not os.path.exists(wine.path("Program Files", MAKER)),
          "the uninstaller removes every file it installed and the maker's folder")
    check(not os.path.exists(shortcut), "the uninstaller removes the shortcut")
    check(wine.registry(UNINSTALL_KEY) is None, "the uninstaller removes the registry entry")
    after = (wine.tree("Program Files"), wine.tree(*menu))
    check(after == before, "Program Files and the Start menu are as before the install: %s"
          % sorted((after[0] ^ before[0]) | (after[1] ^ before[1])))


run(main, {"xdotool": "xdotool", "xclip": "xclip", "wine": "wine",
           "import": "imagemagick", "localedef": "libc-bin"}, accessibility=False)
