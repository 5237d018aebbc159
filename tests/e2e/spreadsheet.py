"""What a spreadsheet makes of the quote's HTML table: LibreOffice Calc reads it with the HTML
import its paste uses, in a Turkish or another locale, and writes the sheet out as flat
OpenDocument, whose cells say whether they hold a number (and which) or a text."""

import os
import subprocess
import xml.etree.ElementTree as ElementTree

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
    sheet = ElementTree.parse(os.path.join(folder, name + ".fods"))
    rows = []
    for row in sheet.iter("{%s}table-row" % NS["table"]):
        found = []
        for cell in row.findall("table:table-cell", NS):
            kind = _attribute(cell, "office", "value-type")
            text = " ".join("".join(cell.itertext()).split())
            if kind == "float":
                value = ("float", float(_attribute(cell, "office", "value")))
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
