"""What the end-to-end tests of scenarios on a fresh program share: the program started afresh
for each scenario, on the accessibility bus, with the focus where it starts. (Which scenarios
run, as the command line names them: harness.chosen.)"""

from harness import first_value
from window import FILES, TITLE, spoken
from x_screen import start_program


def fresh_program(app, folder, env=None):
    """The built program started anew, on the accessibility bus, its window with the focus,
    the focus in its first list; its window's id."""
    window = start_program(FILES["program"], TITLE, folder, env)
    if first_value(app.application) is None:
        raise RuntimeError("the program is not on the accessibility bus")
    first_value(lambda: app.focused_name() == spoken("stok1"))
    return window
