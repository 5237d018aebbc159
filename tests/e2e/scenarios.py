"""What the end-to-end tests of scenarios share: the scenarios named on the command line (all
of them, in order, when none is), and the program started afresh for each, on the
accessibility bus, with the focus where it starts."""

from harness import wait_for
from window import spoken
from x_screen import start_program


def chosen(scenarios, names):
    """The scenarios of those names, in the order named; all of them for no name."""
    by_name = {scenario.__name__: scenario for scenario in scenarios}
    unknown = [name for name in names if name not in by_name]
    if unknown:
        raise RuntimeError("no scenario %s; there are: %s" % (unknown, ", ".join(by_name)))
    return [by_name[name] for name in names] or list(scenarios)


def fresh_program(app, program, title, folder, env=None):
    """The program started anew, on the accessibility bus, its window with the focus, the
    focus in its first list; its window's id."""
    window = start_program(program, title, folder, env)
    if wait_for(app.application) is None:
        raise RuntimeError("the program is not on the accessibility bus")
    wait_for(lambda: app.focused_name() == spoken("stok1"))
    return window
