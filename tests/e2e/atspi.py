"""The program as the accessibility bus (AT-SPI) shows it to a screen reader: its controls by
spoken name, their texts, states, entries and the warning box. Run inside the test's own
session bus (dbus-run-session), with the program's accessibility on."""


import pyatspi
from gi.repository import GLib


class Program:
    """The program of that name (its file's), as it stands on the accessibility bus."""

    def __init__(self, name):
        self.name = name

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == self.name:
                    return app
            except GLib.Error:
                pass  # a program that has just ended, still listed
        return None

    def find(self, name):
        """The control of that spoken name, or None."""
        app = self.application()
        if app is None:
            return None
        for node in descendants(app):
            if node.name == name:
                return node
        return None

    def text_of(self, name):
        node = self.find(name)
        return node.queryText().getText(0, -1) if node is not None else None

    def focused_name(self):
        app = self.application()
        if app is None:
            return None
        for node in descendants(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.name
        return None

    def alert_text(self):
        """The warning box's title, text and button, as a screen reader reads them."""
        app = self.application()
        if app is None:
            return None
        for node in descendants(app):
            if node.getRole() == pyatspi.ROLE_ALERT:
                texts = [n.name for n in descendants(node)] + [node.description]
                return " ".join(t for t in texts if t)
        return None

    def notice(self):
        """What the sign on the banner said last."""
        node = self.find("Bildirim")
        return node.description if node is not None else None


def table(node):
    """A table as a screen reader reads it: its column heads, its rows (each a list of its
    cells' texts) and the rows selected; None without a table."""
    if node is None:
        return None
    t = node.queryTable()
    return (
        [t.getColumnDescription(c) for c in range(t.nColumns)],
        [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)],
        list(t.getSelectedRows()),
    )


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def selected_entries(list_node):
    if list_node is None:
        return None
    return [
        n.name
        for n in list(descendants(list_node))[1:]
        if n.getState().contains(pyatspi.STATE_SELECTED)
    ]


def enabled(node):
    return node is not None and node.getState().contains(pyatspi.STATE_ENABLED)


def focused(node):
    return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)
