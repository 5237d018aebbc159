#!/usr/bin/python3
"""The Windows program as a Windows desk gets it, under Wine on a virtual X server: the
installer run silently in a fresh Wine prefix, for the current user (no administrator rights
needed: the user's own programs folder, Start menu and registry hive) and for all users (Program
Files, the common Start menu, HKLM), each once more over itself; the program started from each
kind's Start menu shortcut; worked examples typed into three panels with real X key events and
calculated by F1, the results read back as a user copies them (Ctrl+C into the clipboard, which
Wine shares with X); the program file's version information; the window against the drawing it
shows (background and Hesapla pictures); the warning for an empty input; the quote of many
lines (F3 from three panels, F2, a line deleted in the quote window); the offer saved as a
PDF through Windows' save dialog and printed through Qt's preview and Wine's print dialog to a
Windows printer, both read back; and each kind's
uninstaller, run as the list of installed programs runs it, removing every file, shortcut and
registry entry of its own install and nothing of the other. Then, for each kind, an install
into a folder of the user's choosing (/D=, Turkish letters in its path) upgraded there by an
install without /D=, and removed by its entry's uninstaller with nothing else; and, in a prefix
that reports Windows 11, the installed program's window the same as on Windows 10, pixel for
pixel; and an offer of three pages saved and printed, breaking at the same rows.

The Windows printer is the capture queue of a CUPS server the test starts (print_queue.py)
before any Wine: Wine shows the queues of the server its CUPS_SERVER names as Windows'
printers, the default one as Windows' default. What Wine's PostScript driver sent is kept, and
read back as the PDF Ghostscript makes of it.

    scripts/virtual_screen windows_e2e.py OUTPUT_FOLDER [SCENARIO...]

Four scenarios: both_kinds_of_install, the_users_own_folder, the_window_on_windows11 and
the_offer_on_many_pages.
The first is one chained walk, and must be: the two kinds of install go into one prefix and
are checked against each other (the same files, nothing of one where the other installs, each
uninstaller leaving the other's install alone), and the program is used where that walk
installed it. The scenarios share a prefix of each Windows, made when first needed, so that
Wine's start-up in a fresh prefix is paid once for all; each leaves its prefix with nothing
installed, so any one runs alone and in any order.

A screenshot of the window is saved to OUTPUT_FOLDER/window.png, and of its start on Windows 10
and 11 to start-windows10.png and start-windows11.png; the offers saved and printed to
teklif.pdf, yazdirilan.ps (and .pdf), uzun.pdf, uzun-yazdirilan.ps (and .pdf).
"""

import getpass
import os
import re
import shutil
import subprocess
import time

import pefile

import window
from window import CLIENT, PICTURE, QUOTE_WINDOW, TITLE, centre, place
from wine import Wine
from desk import D, D5, TYPED, clipboard, enter, put_on_clipboard, type_examples
from examples import EXAMPLES, quote_of
from harness import check, chosen, expect_soon, first_value, output_folder, run
from offer_pdf import (
    check_pages,
    check_pdf_form,
    check_rows_as_shown,
    check_totals,
    flat,
    pdf_of_postscript,
    pdf_text,
)
from print_queue import QUEUE, PrintServer
from x_screen import click, require_virtual_screen, warning_box, window_named, xdotool

OUT = output_folder()
SETUP = window.FILES["installer"]
PROGRAM, MAKER, APP_ID, VERSION, COPYRIGHT = (
    window.PROGRAM[key] for key in ("name", "maker", "app_id", "version", "copyright")
)
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + APP_ID

IMAGE3 = centre("Image3")
SAVE_DIALOG = "Teklifi PDF olarak kaydet"
PREVIEW = "Yazdırma Önizlemesi: .*"  # Qt's own Turkish title, then the document's name
PRINT_DIALOG = "Yazdır"  # Wine's print dialog, in Turkish
# Places where the window shows the drawing and no control: (picture, x, y, width, height),
# the same place in the window and in the picture: the four shape cells and the left of the
# banner, 3 pixels inside their painted edges, and the four Hesapla pictures.
INSET = 3
LEFT, BANNER_TOP, _, BANNER_HEIGHT = place("Banner")  # the tiles' left edge is the banner's
DRAWN = (
    [
        (
            "background.jpg",
            LEFT + INSET,
            top + INSET,
            PICTURE["DividerX"] - LEFT - 2 * INSET,
            PICTURE["RowHeight"] - 2 * INSET,
        )
        for top in PICTURE["RowTop"]
    ]
    + [
        (
            "background.jpg",
            LEFT + INSET,
            BANNER_TOP + INSET,
            place("NamePlate")[0] - 5 - LEFT - INSET,
            BANNER_HEIGHT - 2 * INSET,
        )
    ]
    + [("hesapla.jpg", *place("Image%d" % n)) for n in range(1, 5)]
)


def imports(path):
    dump = subprocess.run(
        ["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True, check=True
    ).stdout
    return {m.lower() for m in re.findall(r"DLL Name: (\S+)", dump)}


def check_loads(wine, folder):
    """Every DLL the program, its DLLs and its plugins load is installed or Windows' own, and
    every DLL installed beside the program is loaded by one of them."""
    binaries = [
        os.path.join(d, f)
        for d, _, fs in os.walk(folder)
        for f in fs
        if f.lower().endswith((".exe", ".dll")) and f.lower() != "uninstall.exe"
    ]
    beside = {f.lower() for f in os.listdir(folder) if f.lower().endswith(".dll")}
    system = {f.lower() for f in os.listdir(wine.path("windows", "system32"))}
    wanted = set().union(*(imports(b) for b in binaries))
    # API sets (api-ms-win-*, ext-ms-*) are names the Windows loader maps to its own DLLs.
    missing = sorted(
        n for n in wanted - beside - system if not n.startswith(("api-ms-", "ext-ms-"))
    )
    check(not missing, "every DLL it loads is installed or Windows' own; missing: %s" % missing)
    unused = sorted(beside - wanted)
    check(not unused, "every DLL installed beside it is loaded; not loaded: %s" % unused)


def version_information(path):
    """The version strings of a program file, as Windows' file properties show them."""
    strings = {}
    for info in getattr(pefile.PE(path), "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return strings


def differing_pixels(shot, picture, x, y, width, height):
    """How many pixels of a place of the screenshot differ from the picture shown there (a
    crop of the picture at the same place, or the whole picture where it is that size)."""
    if picture == "background.jpg":
        picture_place = "%dx%d+%d+%d" % (width, height, x, y)
    else:
        picture_place = "%dx%d+0+0" % (width, height)
    result = subprocess.run(
        [
            "compare",
            "-metric",
            "AE",
            "-fuzz",
            "10%",
            "%s[%dx%d+%d+%d]" % (shot, width, height, x, y),
            "%s[%s]" % (os.path.join(ASSETS, picture), picture_place),
            "null:",
        ],
        capture_output=True,
        text=True,
        timeout=30,
    )
    return int(float(result.stderr.split()[0]))


def pixel(shot, x, y):
    out = subprocess.run(
        [
            "convert",
            shot,
            "-format",
            "%[fx:int(255*r)] %[fx:int(255*g)] " "%[fx:int(255*b)]",
            "-crop",
            "1x1+%d+%d" % (x, y),
            "info:",
        ],
        capture_output=True,
        text=True,
        check=True,
    ).stdout
    return tuple(int(v) for v in out.split())


class Prefixes:
    """The Wine prefixes the scenarios run in: one of each Windows, made when a scenario first
    needs it and shared by the scenarios after it, which find it with nothing installed."""

    def __init__(self, printers):
        self._made = {}
        self.printers = printers  # the test's print server, whose queue is Windows' printer

    def windows(self, version):
        """The prefix that reports that Windows ("10" or "11")."""
        if version not in self._made:
            wine = self._made[version] = Wine(
                windows=None if version == "10" else version,
                environment=self.printers.environment,
            )
            build = wine.build()
            check(
                (build or 0) >= 22000 if version == "11" else build < 22000,
                "Wine reports Windows %s (build %s)" % (version, build),
            )
        return self._made[version]

    def end(self):
        for wine in self._made.values():
            wine.end()


def the_users_own_folder(prefixes):
    for kind in KINDS:
        in_chosen_folder(prefixes.windows("10"), kind)


def the_window_on_windows11(prefixes):
    on_windows11(prefixes.windows("10"), prefixes.windows("11"))


class Kind:
    """One kind of install: the switch that asks for it, and where it puts the program, its
    shortcut and its entry in the list of installed programs."""

    def __init__(self, name, switch, folder, menu, hive):
        self.name, self.switch, self.folder, self.menu, self.hive = name, switch, folder, menu, hive
        self.key = hive + "\\" + UNINSTALL_KEY


USER = getpass.getuser()  # Wine's Windows user is the Unix user
USER_PROGRAMS = ("users", USER, "AppData", "Local", "Programs")
FOR_ME = Kind(
    "for the current user",
    "/CurrentUser",
    USER_PROGRAMS + (MAKER, TITLE),
    ("users", USER, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs"),
    "HKCU",
)
FOR_ALL = Kind(
    "for all users",
    "/AllUsers",
    ("Program Files", MAKER, TITLE),
    ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"),
    "HKLM",
)
KINDS = (FOR_ME, FOR_ALL)


def state(wine):
    """What an install can change, kind by kind: the programs folder, the Start menu and the
    entry of each."""
    return {
        kind.name: (wine.tree(*kind.folder[:-2]), wine.tree(*kind.menu), wine.registry(kind.key))
        for kind in KINDS
    }


def both_kinds_of_install(prefixes):
    """Each kind installed, twice, the program used where it was installed, and each kind
    uninstalled, in one prefix (the module's docstring says why this walk is chained)."""
    wine = prefixes.windows("10")
    before = state(wine)
    install(wine, FOR_ME, before)
    window = start_from_shortcut(wine, FOR_ME)
    if window:
        type_examples(window, TYPED[:1])
    wine.end_programs()
    install(wine, FOR_ALL, state(wine))
    check(
        wine.tree(*FOR_ME.folder) == wine.tree(*FOR_ALL.folder), "both kinds install the same files"
    )
    check_loads(wine, wine.path(*FOR_ALL.folder))
    shown = version_information(wine.path(*FOR_ALL.folder, PROGRAM + ".exe"))
    wanted = {
        "ProductName": TITLE,
        "CompanyName": MAKER,
        "FileDescription": TITLE,
        "FileVersion": VERSION,
        "ProductVersion": VERSION,
        "LegalCopyright": COPYRIGHT,
    }
    check(
        all(shown.get(k) == v for k, v in wanted.items()),
        "the program file's version information: %s" % shown,
    )
    window = start_from_shortcut(wine, FOR_ALL)
    if window:
        type_examples(window, TYPED)
        compare_with_drawing(window)
        quote(window)
        warning(window)
        quote_of_many_lines(window)
        offer_saved_as_pdf(window)
        offer_printed(window, prefixes.printers)
    wine.end_programs()
    uninstall(wine, FOR_ME, before)
    uninstall(wine, FOR_ALL, before)


def install(wine, kind, before):
    """Installed silently, then once more over itself: in place, nothing twice, and nothing
    of the other kind touched."""
    folder = wine.path(*kind.folder)
    setup = wine.run(SETUP, "/S", kind.switch)
    check(
        setup.returncode == 0,
        "the installer runs silently %s (exit %d)" % (kind.name, setup.returncode),
    )
    installed = wine.tree(*kind.folder)
    check(
        os.path.isfile(os.path.join(folder, PROGRAM + ".exe")),
        "%s the program is in %s" % (kind.name, "\\".join(kind.folder)),
    )
    check(
        os.path.isfile(wine.path(*kind.menu, TITLE + ".lnk")),
        "%s the Start menu has its shortcut" % kind.name,
    )
    entry = wine.registry(kind.key) or {}
    check(
        entry.get("DisplayName") == TITLE
        and entry.get("DisplayVersion") == VERSION
        and entry.get("Publisher") == MAKER
        and PROGRAM + ".exe" in entry.get("DisplayIcon", "")
        and entry.get("InstallLocation", "").endswith("\\".join(kind.folder[-3:]))
        and "uninstall.exe" in entry.get("UninstallString", "")
        and entry.get("EstimatedSize", 0) > 1000,
        "%s the list of installed programs has its entry under %s: %s"
        % (kind.name, kind.hive, entry),
    )
    others = [other.name for other in KINDS if other is not kind]
    after = state(wine)
    check(
        all(after[name] == before[name] for name in others),
        "%s nothing is put where the other kind installs" % kind.name,
    )
    again = wine.run(SETUP, "/S", kind.switch)
    check(
        again.returncode == 0 and wine.tree(*kind.folder) == installed and state(wine) == after,
        "%s installed again over itself, it replaces the same files in place" % kind.name,
    )


# A folder of the user's own for each kind, its path in Turkish letters, in a folder that also
# holds a file of the user's. (No blank in it: NSIS takes /D= only unquoted, and Wine quotes an
# argument with a blank when it writes the installer's command line.)
CHOSEN_PARENT = ("Çelik",)
CHOSEN = {FOR_ME.name: "Ağırlık_kişisel", FOR_ALL.name: "Ağırlık_ortak"}


def in_chosen_folder(wine, kind):
    """Installed silently into a folder of the user's choosing (/D=), then an earlier version
    there upgraded by an install without /D=, as a desk installs the next version: it goes
    where the entry says the earlier one is, in place, with one entry naming that folder and
    nothing in the kind's default folder; the entry's uninstaller removes that folder and
    nothing else."""
    before = state(wine)
    folder = CHOSEN_PARENT + (CHOSEN[kind.name],)
    windows_folder = "C:\\" + "\\".join(folder)
    note = wine.path(*CHOSEN_PARENT, "notlar.txt")
    os.makedirs(os.path.dirname(note), exist_ok=True)
    with open(note, "w", encoding="utf-8") as f:
        f.write("kullanıcının dosyası\n")
    program = wine.path(*folder, PROGRAM + ".exe")
    setup = wine.run(SETUP, "/S", kind.switch, "/D=" + windows_folder)
    check(
        setup.returncode == 0 and os.path.isfile(program),
        "%s /D= installs into the user's folder %s (exit %d)"
        % (kind.name, windows_folder, setup.returncode),
    )
    check(
        not os.path.exists(wine.path(*kind.folder)),
        "%s nothing is put in the default folder" % kind.name,
    )
    entry = wine.registry(kind.key) or {}
    check(
        entry.get("InstallLocation") == windows_folder,
        "%s the entry names the user's folder: %s" % (kind.name, entry.get("InstallLocation")),
    )
    installed = wine.tree(*folder)
    # An earlier version in that folder: a program file of other version information, and the
    # entry of an older version.
    if os.path.isfile(program):
        shutil.copyfile(wine.path(*folder, "uninstall.exe"), program)
    wine.run("reg", "add", kind.key, "/v", "DisplayVersion", "/d", "0.9", "/f", "/reg:64")
    upgrade = wine.run(SETUP, "/S", kind.switch)
    shown = version_information(program) if os.path.isfile(program) else {}
    check(
        upgrade.returncode == 0
        and shown.get("FileVersion") == VERSION
        and shown.get("FileDescription") == TITLE,
        "%s an install without /D= upgrades the program in the user's folder: %s"
        % (kind.name, shown),
    )
    check(
        wine.tree(*folder) == installed and not os.path.exists(wine.path(*kind.folder)),
        "%s it replaces the same files there, and puts nothing in the default folder" % kind.name,
    )
    entry = wine.registry(kind.key) or {}
    others = [wine.registry(other.key) for other in KINDS if other is not kind]
    check(
        entry.get("InstallLocation") == windows_folder
        and entry.get("DisplayVersion") == VERSION
        and others == [None],
        "%s one entry, of this version, naming the user's folder: %s" % (kind.name, entry),
    )
    run_entry_uninstaller(wine, kind)
    check(
        not os.path.exists(wine.path(*folder)),
        "%s the entry's uninstaller removes the user's folder" % kind.name,
    )
    check(
        os.path.isfile(note) and state(wine) == before,
        "%s and nothing else: the folder around it and its file stay, the programs folders, "
        "Start menus and entries are as before" % kind.name,
    )
    shutil.rmtree(wine.path(*CHOSEN_PARENT), ignore_errors=True)


def on_windows11(windows10, windows11):
    """The installed program on a Windows that reports Windows 11, where Qt would choose its
    newer style with other control sizes unless the program names its own: started from its
    shortcut, the window is the Windows 10 window pixel for pixel (the style, every control
    where the window puts it, every text whole in it)."""
    shots = []
    for wine, version in ((windows10, "10"), (windows11, "11")):
        setup = wine.run(SETUP, "/S", FOR_ME.switch)
        check(
            setup.returncode == 0,
            "on Windows %s the installer runs (exit %d)" % (version, setup.returncode),
        )
        window = start_from_shortcut(wine, FOR_ME)
        if not window:
            return
        shots.append(settled_screenshot(window, "start-windows%s.png" % version))
        wine.end_programs()
        run_entry_uninstaller(wine, FOR_ME)  # the prefix as it was
    differing = differing_pixels_of(*shots)
    check(
        differing == 0,
        "on Windows 11 the window is the Windows 10 window: %s pixels differ (%s)"
        % (differing, shots[1]),
    )


def settled_screenshot(window, name):
    """A screenshot of the window once it has finished drawing: two in a row the same."""
    shot = os.path.join(OUT, name)
    earlier = os.path.join(OUT, "earlier-" + name)
    subprocess.run(["import", "-window", window, earlier], check=True, timeout=30)
    for _ in range(40):
        time.sleep(0.25)
        subprocess.run(["import", "-window", window, shot], check=True, timeout=30)
        if differing_pixels_of(shot, earlier) == 0:
            break
        shutil.copyfile(shot, earlier)
    os.remove(earlier)
    print("screenshot: " + shot)
    return shot


def differing_pixels_of(one, other):
    """How many pixels of two pictures differ (all of them where their sizes differ)."""
    result = subprocess.run(
        ["compare", "-metric", "AE", one, other, "null:"],
        capture_output=True,
        text=True,
        timeout=30,
    )
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return result.stderr.strip() or "?"


def start_from_shortcut(wine, kind):
    """Started from where the shortcut points, as a click in the Start menu does."""
    wine.start("start", "/unix", wine.path(*kind.menu, TITLE + ".lnk"))
    window = window_named(TITLE, 60)
    check(window, "%s the program's window opens from the shortcut" % kind.name)
    return window


def compare_with_drawing(window):
    """The screenshot, before the warning covers any of it: the four panels in register with
    the painted background (the boxes white on the blue tiles, where the window puts them),
    and the drawing itself where no control covers it."""
    shot = os.path.join(OUT, "window.png")
    subprocess.run(["import", "-window", window, shot], check=True, timeout=30)
    print("screenshot: " + shot)
    size = subprocess.run(
        ["identify", "-format", "%w %h", shot], capture_output=True, text=True
    ).stdout
    check(size == "%d %d" % CLIENT, "the window is %d x %d: %s" % (CLIENT + (size,)))
    off = []
    for panel, (x, y) in list(D.items()) + [(5, D5)]:
        box_left, tile = pixel(shot, x - 42, y), pixel(shot, x - 42, y - 14)
        if min(box_left) < 230 or min(tile) >= 230:
            off.append((panel, box_left, tile))
    check(not off, "each size box is a white strip on its tile: %s" % off)
    # Without the JPEG reader the window shows none of the drawing.
    off = [
        (place, n)
        for place in DRAWN
        for n in [differing_pixels(shot, *place)]
        if n > place[3] * place[4] // 100
    ]
    check(not off, "the window shows the background and Hesapla pictures: %s" % off)


def quote(window):
    """F2 copies the quote of the three examples; Wine hands the Windows clipboard to X."""
    put_on_clipboard()
    xdotool("key", "F2")
    expected = quote_of(*(example.name for example in TYPED))
    expect_soon(clipboard, expected, "F2 copies the quote, Turkish letters intact")
    table = clipboard("text/html") or ""
    check(
        'sdval="39250.243" sdnum="1033;0;#,##0.000" x:num="39250.243">39.250,243</td>' in table
        and "Genel toplam" in table,
        "the clipboard also holds the quote as a table: %r" % table[:300],
    )


def quote_of_many_lines(window):
    """F3 in panels 4, 1 and 2 (examples B, A and D calculated there) adds them to the quote
    in that order and shows the quote window; F2 copies the three lines with their grand
    total; F6, then Delete on the chosen line (the last added) and F2 copy the other two."""
    for example in (TYPED[2], TYPED[0], TYPED[1]):
        click(window, *D[example.panel])
        xdotool("key", "F3")
    check(window_named(QUOTE_WINDOW["title"], 30), "F3 shows the quote window")
    put_on_clipboard()
    xdotool("key", "F2")
    expect_soon(
        clipboard,
        quote_of("B", "A", "D", total="A D B"),
        "F2 copies the quote's three lines in their order, with their grand total",
    )
    put_on_clipboard()
    xdotool("key", "F6", "Delete", "F2")
    expect_soon(
        clipboard,
        quote_of("B", "A", total="A B"),
        "in the quote window, Delete removes the chosen line and F2 copies the rest",
    )
    # (Escape hides the window: windows_screen_reader asks Windows. Wine, with no window
    # manager, leaves its X window mapped.)


def saved_through_the_dialog(name):
    """Ctrl+S: Windows' save dialog, as Wine shows it, given the file's path (in OUT) by keys;
    the path once the file is there, or None."""
    path = os.path.join(os.path.abspath(OUT), name)
    if os.path.exists(path):
        os.remove(path)
    xdotool("key", "ctrl+s")
    dialog = window_named(SAVE_DIALOG, 30)
    if not check(dialog, "Ctrl+S opens Windows' save dialog"):
        return None
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "20", "Z:" + path.replace("/", "\\"))
    xdotool("key", "Return")
    saved = first_value(lambda: os.path.exists(path), 30)
    return path if check(saved, "the offer is saved as a PDF (%s)" % name) else None


def offer_saved_as_pdf(window):
    """Ctrl+S in the quote window (B and A left in it): Windows' save dialog, as Wine shows it,
    given the file's path by keys; the PDF read back on this side, A4, its fonts embedded, its
    Turkish letters, totals and words as typed by hand."""
    path = saved_through_the_dialog("teklif.pdf")
    if not path:
        return
    check_pdf_form(path, "saved under Wine")
    text = flat(pdf_text(path))
    for part in ("FİYAT TEKLİFİ", "Geçerlilik", "Sayfa 1 / 1"):
        check(part in text, "saved under Wine: %s" % part)
    check_totals(text, "offer B A", "saved under Wine")


def printed_through_the_preview(printers, name):
    """Ctrl+P: Qt's print preview; its print button, the last of its toolbar, clicked (the
    preview's buttons take no keyboard focus, and under Wine there is no accessibility bus to
    say where they are: the button is found on the screen); Wine's print dialog, its printer
    Windows' default, the test's capture queue, accepted by Return with the pointer over it
    (Wine without a window manager gives the keys to the window under the pointer). What the
    queue kept, the PostScript of Wine's printer driver, is left in OUT as NAME.ps and read
    back as the PDF Ghostscript makes of it, NAME.pdf; that PDF's path, or None."""
    xdotool("key", "ctrl+p")
    preview = window_named(PREVIEW, 60)
    if not check(preview, "Ctrl+P opens Qt's print preview, titled in Turkish"):
        return None
    button = last_toolbar_button(preview)
    if not check(button, "the preview shows its toolbar, the print button last"):
        return None
    xdotool("mousemove", *map(str, button), "click", "1")
    dialog = window_named(PRINT_DIALOG, 30)
    if not check(dialog, "the preview's print button (at %d, %d) opens the print dialog" % button):
        # What the screen showed instead, to be looked at.
        shot = os.path.join(OUT, name + "-screen.png")
        subprocess.run(["import", "-window", "root", shot], timeout=30)
        print("screenshot: " + shot)
        return None
    x, y, width, height = geometry(dialog)
    xdotool("mousemove", str(x + width // 2), str(y + height - 20))
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "Return")
    captured = printers.captured_job(120)
    if not check(captured, "the job reaches %s (%s)" % (QUEUE, printers.jobs_done())):
        return None
    check(
        first_value(lambda: not windows_named_like(PREVIEW), 30),
        "the preview closes once the offer is printed",
    )
    postscript = os.path.join(os.path.abspath(OUT), name + ".ps")
    shutil.copyfile(captured, postscript)
    with open(postscript, "rb") as job:
        sent = job.read()
    check(
        sent.startswith(b"%!PS-Adobe-3.0") and b"Wine PostScript Driver" in sent[:200],
        "what was sent is the PostScript of Wine's printer driver: %r" % sent[:60],
    )
    # Wine's driver clips only where the program's painting clips; a text clipped to its box
    # loses what reaches past it (the dots of the title's capital İ, while its text still
    # reads back whole).
    check(b" rectclip" not in sent, "nothing on the printed pages is clipped")
    pdf = pdf_of_postscript(postscript, os.path.join(os.path.abspath(OUT), name + ".pdf"))
    check(pdf, "Ghostscript reads the printed job (%s)" % postscript)
    return pdf


def geometry(window):
    """A window's place and size on the screen: x, y, width, height."""
    shell = dict(
        line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split()
    )
    return tuple(int(shell[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def windows_named_like(pattern):
    return subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^" + pattern + "$"],
        capture_output=True,
        text=True,
    ).stdout.split()


TOOLBAR = (4, 28)  # the rows of the preview's toolbar that its icons cover


def last_toolbar_button(preview):
    """The screen point of the middle of the preview toolbar's last button: the rightmost
    pixel of the toolbar's rows that is not its background, less half an icon. Once the
    preview stands still (its place, size and toolbar the same in two looks half a second
    apart: under load it may show before it has its size), or None."""
    top, bottom = TOOLBAR

    def look():
        x, y, width, _ = geometry(preview)
        strip = subprocess.run(
            [
                "import",
                "-window",
                preview,
                "-crop",
                "%dx%d+0+%d" % (width, bottom - top, top),
                "-depth",
                "8",
                "rgb:-",
            ],
            capture_output=True,
            timeout=30,
        ).stdout
        return (x, y, width, strip) if len(strip) == 3 * width * (bottom - top) else None

    def settled():
        one = look()
        time.sleep(0.5)
        return one if one and one == look() else None

    found = first_value(settled, 30)
    if not found:
        return None
    x, y, width, pixels = found
    background = pixels[3 * (width - 2) : 3 * (width - 1)]
    for column in range(width - 2, 0, -1):
        for row in range(bottom - top):
            at = 3 * (row * width + column)
            if sum(abs(a - b) for a, b in zip(pixels[at : at + 3], background)) > 60:
                return x + column - 10, y + (top + bottom) // 2
    return None


def rows_of(*names):
    """The quote window's rows of the examples, cell by cell (shape and size, grade, length x
    count, blade, Miktarı, Firesi, Toplam, Tutarı), from their quote lines, which F2 copied as
    the window shows them."""
    rows = []
    for name in names:
        line = EXAMPLES[name].quote_line.strip()
        bar, grade, rest = line.split(", ", 2)
        cut, figures = rest.split(": ", 1)
        length, _, blade = cut.partition(", testere ")
        found = dict(re.findall(r"(Miktarı|Firesi|Toplam|Tutarı) ([\d.,]+)", figures))
        rows.append(
            [bar, grade, length, blade]
            + [found.get(key, "") for key in ("Miktarı", "Firesi", "Toplam", "Tutarı")]
        )
    return rows


def offer_printed(window, printers):
    """Ctrl+P in the quote window (B and A left in it, as saved): printed through Qt's preview
    and Wine's print dialog to the capture queue, which Wine shows as Windows' default printer;
    what reached the queue read back: A4, its fonts sent with it, every row as the window shows
    it, the head, the Turkish letters, the totals and the words as typed by hand, one page as
    saved."""
    pdf = printed_through_the_preview(printers, "yazdirilan")
    if not pdf:
        return
    check_pdf_form(pdf, "printed under Wine")
    text = pdf_text(pdf)
    body = flat(text)
    for part in ("FİYAT TEKLİFİ", "Ağırlık hesaplama programı", "Geçerlilik", "Sayfa 1 / 1"):
        check(part in body, "printed under Wine: %s" % part)
    check_rows_as_shown(text, rows_of("B", "A"), "printed under Wine")
    check_totals(text, "offer B A", "printed under Wine")


# Lines of A's bar at as many prices: three pages of rows (53 a page under Wine).
MANY_LINES = 150


def the_offer_on_many_pages(prefixes):
    """A quote of 150 lines (A's bar, each line at its own price typed into the price box,
    added by F3), saved as a PDF and printed through GDI to the capture queue: both read back
    page by page (the head row and "Sayfa k / N" on every page, every row whole and in order),
    and the printed pages break at the same rows as the saved PDF's."""
    wine = prefixes.windows("10")
    setup = wine.run(SETUP, "/S", FOR_ME.switch)
    check(setup.returncode == 0, "the installer runs (exit %d)" % setup.returncode)
    window = start_from_shortcut(wine, FOR_ME)
    if window:
        many_pages(window, prefixes.printers)
    wine.end_programs()
    run_entry_uninstaller(wine, FOR_ME)  # the prefix as it was


def many_pages(window, printers):
    enter(window, EXAMPLES["A"])  # the price box is typed last, and keeps the keyboard
    xdotool("key", "F3")
    for price in range(2, MANY_LINES + 1):
        xdotool("key", "--delay", "5", "End", "shift+Home")
        xdotool("type", "--delay", "5", str(price))
        xdotool("key", "F3")
    put_on_clipboard()
    xdotool("key", "F2")
    expect_soon(
        lambda: len((clipboard() or "").splitlines()),
        MANY_LINES + 1,
        "F2 copies the quote's %d lines and their grand total" % MANY_LINES,
        seconds=60,
    )
    saved = saved_through_the_dialog("uzun.pdf")
    printed = printed_through_the_preview(printers, "uzun-yazdirilan")
    if not check(saved and printed, "the %d-line offer saved and printed" % MANY_LINES):
        return
    breaks = {
        what: check_pages(path, what, MANY_LINES)
        for what, path in (("saved", saved), ("printed", printed))
    }
    check(len(breaks["saved"]) > 2, "saved: %d pages with rows" % len(breaks["saved"]))
    check(breaks["saved"] == breaks["printed"], "saved and printed break alike: %s" % breaks)


def warning(window):
    """An empty input: the warning with its title and text, closed with Enter."""
    click(window, *IMAGE3)
    box = warning_box()
    if not check(box, "the warning box titled Hata shows"):
        return
    put_on_clipboard()
    xdotool("key", "ctrl+c")
    said = first_value(clipboard) or ""
    check(
        "Hata" in said and "Lütfen altıgen değerini giriniz!" in said and "Tamam" in said,
        "the warning reads 'Lütfen altıgen değerini giriniz!' with the button Tamam: %r" % said,
    )
    xdotool("key", "Return")
    check(first_value(lambda: not warning_box(0)), "Enter closes the warning")


def uninstall(wine, kind, before):
    """Uninstalled silently as the list of installed programs does it (the entry's quiet
    command): nothing of that install is left, and the other kind's is as it was."""
    others = {other.name for other in KINDS if other is not kind}
    kept = {name: value for name, value in state(wine).items() if name in others}
    if not run_entry_uninstaller(wine, kind):
        return
    after = state(wine)
    check(
        not os.path.exists(wine.path(*kind.folder[:-1])),
        "%s the uninstaller removes every file it installed and the maker's folder" % kind.name,
    )
    check(
        not os.path.exists(wine.path(*kind.menu, TITLE + ".lnk")),
        "%s the uninstaller removes the shortcut" % kind.name,
    )
    check(after[kind.name][2] is None, "%s the uninstaller removes the registry entry" % kind.name)
    check(
        after[kind.name] == before[kind.name],
        "%s the programs folder, Start menu and entries are as before the install" % kind.name,
    )
    check(
        all(after[name] == kept[name] for name in others),
        "%s the uninstaller leaves the other kind's install alone" % kind.name,
    )


def run_entry_uninstaller(wine, kind):
    """Runs the entry's quiet uninstall command, as the list of installed programs does."""
    command = (wine.registry(kind.key) or {}).get("QuietUninstallString", "")
    parts = re.match(r'^"([^"]+)"\s*(.*)$', command)
    if check(parts, "%s the entry names its quiet uninstaller: %r" % (kind.name, command)):
        wine.run(parts.group(1), *parts.group(2).split())
    return parts


SCENARIOS = [
    both_kinds_of_install,
    the_users_own_folder,
    the_window_on_windows11,
    the_offer_on_many_pages,
]


def main():
    scenarios = chosen(SCENARIOS)
    require_virtual_screen()
    # Before any Wine starts: Wine takes the server's queues as Windows' printers when a
    # prefix starts, and the prefixes are shared by the scenarios.
    printers = PrintServer()
    prefixes = Prefixes(printers)
    try:
        for scenario in scenarios:
            print("-- " + scenario.__name__, flush=True)
            scenario(prefixes)
    finally:
        prefixes.end()
        printers.stop()
        shutil.rmtree(printers.folder, ignore_errors=True)


run(
    main,
    {
        "xdotool": "xdotool",
        "xclip": "xclip",
        "wine": "wine",
        "import": "imagemagick",
        "localedef": "libc-bin",
        "pdftotext": "poppler-utils",
        "cupsd": "cups-daemon",
        "lpadmin": "cups-client",
        "gs": "ghostscript",
    },
    accessibility=False,
)
