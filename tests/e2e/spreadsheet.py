"""What a spreadsheet makes of the quote's HTML table, read as LibreOffice Calc writes it out
(flat OpenDocument, whose cells say whether they hold a number, and which, or a text):
- cells(): the HTML import its paste uses, run headless on the table in a locale;
- Calc: Calc itself on the test's virtual X server, the clipboard pasted with Ctrl+V as a user
  pastes it, the sheet saved through LibreOffice's own UNO bridge."""

import os
import subprocess
import time
import xml.etree.ElementTree as ElementTree

from harness import first_value, start
from x_screen import window_named, xdotool

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def _attribute(node, prefix, name):
    return node.get("{%s}%s" % (NS[prefix], name))


def cells(html, folder, locale="tr_TR"):
    """The sheet's rows as a spreadsheet in the locale makes them, each a list of ("float",
    value) for a number cell, ("text", text) for a word cell and None for an empty one, with
    trailing empty cells left off."""
    name = "quote-" + locale
    source = os.path.join(folder, name + ".html")
    with open(source, "w", encoding="utf-8") as f:
        f.write(html)
    profile = os.path.join(folder, "calc-profile-" + locale)
    env = dict(os.environ, LANG=locale + ".UTF-8", LC_ALL=locale + ".UTF-8")
    subprocess.run(
        [
            "soffice",
            "-env:UserInstallation=file://" + profile,
            "--headless",
            "--infilter=HTML (StarCalc)",
            "--convert-to",
            "fods",
            "--outdir",
            folder,
            source,
        ],
        env=env,
        check=True,
        capture_output=True,
        timeout=300,
    )
    return read_sheet(os.path.join(folder, name + ".fods"))


def read_sheet(path, shown=False):
    """The rows of a flat OpenDocument sheet, as cells() gives them; with shown, a number cell
    is ("float", value, the text the sheet shows for it)."""
    sheet = ElementTree.parse(path)
    rows = []
    for row in sheet.iter("{%s}table-row" % NS["table"]):
        found = []
        for cell in row.findall("table:table-cell", NS):
            kind = _attribute(cell, "office", "value-type")
            text = " ".join("".join(cell.itertext()).split())
            if kind == "float":
                value = ("float", float(_attribute(cell, "office", "value")))
                if shown:
                    value += (text,)
            elif text:
                value = ("text", text)
            else:
                value = None
            found += [value] * int(_attribute(cell, "table", "number-columns-repeated") or 1)
        while found and found[-1] is None:
            found.pop()
        if found:
            rows.append(found)
    return rows


# LibreOffice's setting "Use English (USA) locale for numbers" (Tools > Options > Load/Save >
# HTML Compatibility), as its profile holds it.
_ENGLISH_NUMBERS = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry"
           xmlns:xs="http://www.w3.org/2001/XMLSchema"
           xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Filter/HTML/Import">
  <prop oor:name="NumbersEnglishUS" oor:op="fuse"><value>true</value></prop>
</item>
</oor:items>
"""


class Calc:
    """LibreOffice Calc in a locale, on the test's virtual X server, with a profile of its own
    in the folder; english_numbers ticks "Use English (USA) locale for numbers"."""

    def __init__(self, folder, locale, english_numbers=False):
        self.name = locale + ("-english-numbers" if english_numbers else "")
        self.folder = folder
        profile = os.path.join(folder, "calc-gui-profile-" + self.name)
        os.makedirs(os.path.join(profile, "user"), exist_ok=True)
        settings = os.path.join(profile, "user", "registrymodifications.xcu")
        if english_numbers:
            with open(settings, "w", encoding="utf-8") as f:
                f.write(_ENGLISH_NUMBERS)
        elif os.path.exists(settings):
            os.remove(settings)
        self.pipe = "agirlik_calc_%d_%s" % (os.getpid(), self.name.replace("-", "_"))
        env = dict(os.environ, LANG=locale + ".UTF-8", LC_ALL=locale + ".UTF-8")
        env["SAL_USE_VCLPLUGIN"] = "gen"  # LibreOffice's own X11 windows
        with open(os.path.join(folder, "calc-%s.txt" % self.name), "w") as log:
            self.process = start(
                [
                    "soffice",
                    "-env:UserInstallation=file://" + profile,
                    "--calc",
                    "--norestore",
                    "--nologo",
                    "--accept=pipe,name=%s;urp;" % self.pipe,
                ],
                env=env,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
        self.window = window_named("Untitled 1 - LibreOffice Calc", 120)
        if self.window is None:
            raise RuntimeError("Calc (%s) showed no window" % self.name)

    def paste(self):
        """Ctrl+V in the sheet's first cell, and the question LibreOffice asks of a pasted
        table ("Import Options": which locale) answered as a user does, with its default
        ("Automatic": the user's own)."""
        xdotool("windowfocus", "--sync", self.window)
        xdotool("key", "ctrl+Home", "ctrl+v")
        question = window_named("Import Options", 30)
        if question is not None:
            xdotool("windowfocus", "--sync", question)
            xdotool("key", "Return")
            first_value(lambda: window_named("Import Options", 0) is None, 30)

    def saved_rows(self):
        """The sheet saved as flat OpenDocument and read back, each number cell with the text
        Calc shows for it; waits until the paste has put something in the first cell."""
        document = self._document()
        sheet = document.Sheets.getByIndex(0)
        first_value(lambda: sheet.getCellByPosition(0, 0).getString(), 30)
        path = os.path.join(self.folder, "pasted-%s.fods" % self.name)
        if os.path.exists(path):
            os.remove(path)
        document.storeToURL(
            "file://" + path, (_property("FilterName", "OpenDocument Spreadsheet Flat XML"),)
        )
        return read_sheet(path, shown=True)

    def close(self):
        try:
            document = self._document()
            document.setModified(False)
            self._desktop().terminate()
        except Exception:
            pass
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _desktop(self):
        import uno  # LibreOffice's own bridge (python3-uno), for this python3 only

        context = uno.getComponentContext()
        resolver = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", context
        )
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe
        deadline = time.time() + 60
        while True:
            try:
                remote = resolver.resolve(url)
                break
            except Exception:
                if time.time() > deadline:
                    raise
                time.sleep(0.5)
        return remote.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", remote)

    def _document(self):
        return self._desktop().getCurrentComponent()


def _property(name, value):
    import uno

    prop = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
    prop.Name = name
    prop.Value = value
    return prop
