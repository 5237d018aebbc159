"""What every end-to-end test shares: its arguments, the processes it starts and ends, its
checks and their tally, waiting for what it checks. Each test ends only what it started, so
that several can run at once.

Every end-to-end script takes the same arguments, its output folder and then the names of the
scenarios to run (all of them, in their order, when none is named):

    SCRIPT OUTPUT_FOLDER [SCENARIO...]

What else it needs (the program, its title and maker, the files of the build it runs) it reads
from the window's description (window.py)."""

import os
import shutil
import subprocess
import sys
import time

import session_bus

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


def _usage():
    return "usage: %s OUTPUT_FOLDER [SCENARIO...]" % os.path.basename(sys.argv[0])


def output_folder():
    """The test's output folder, made: the one the script is given, or the one scripts/soak
    gives each run."""
    if len(sys.argv) < 2:
        raise SystemExit(_usage())
    folder = os.environ.get("AGIRLIK_TEST_OUTPUT", sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    return folder


def chosen(scenarios):
    """The scenarios (functions) named on the script's command line after its output folder,
    in the order named; all of them, in their own order, when none is named."""
    by_name = {scenario.__name__: scenario for scenario in scenarios}
    unknown = [name for name in sys.argv[2:] if name not in by_name]
    if unknown:
        raise SystemExit(
            "%s\nno scenario %s; there are: %s" % (_usage(), " ".join(unknown), " ".join(by_name))
        )
    return [by_name[name] for name in sys.argv[2:]] or list(scenarios)


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    _results.append(bool(ok))
    return ok


def first_value(probe, seconds=30):
    """The first value probe() gives that is not empty (None, False, 0, "" or []), or the last
    one it gave when the time ran out."""
    deadline = time.time() + seconds
    while True:
        value = probe()
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def soon(probe, wanted, seconds=30):
    """What probe() gives once it is what is wanted (the value itself, or a test of the value),
    or the last value it gave when the time ran out. With seconds=0 the probe is asked once."""
    fits = wanted if callable(wanted) else (lambda value: value == wanted)
    deadline = time.time() + seconds
    while True:
        value = probe()
        if fits(value) or time.time() >= deadline:
            return value
        time.sleep(0.05)


def expect_soon(probe, wanted, what, seconds=30):
    """Waits as soon() does, then judges the value it waited for and reports that same value,
    so a failure shows what was judged; returns it."""
    value = soon(probe, wanted, seconds)
    fits = wanted if callable(wanted) else (lambda v: v == wanted)
    shown = repr(value)
    check(fits(value), "%s: %s" % (what, shown if len(shown) <= 400 else shown[:400] + " ..."))
    return value


def run(main, needs, accessibility=True):
    """Runs main, ends what it started, prints the tally and exits with its verdict. main is
    the script's main, or the list of its scenarios where they need nothing around them (those
    chosen run in turn). needs names the programs the test runs and their Debian packages;
    where one is missing the test says so and fails before it starts anything."""
    if isinstance(main, list):
        scenarios = chosen(main)

        def main():
            for scenario in scenarios:
                scenario()

    missing = [
        "%s (package %s)" % (program, package)
        for program, package in needs.items()
        if not shutil.which(program)
    ]
    if missing:
        print(
            "This test needs what is not installed here: "
            + ", ".join(missing)
            + ". scripts/test installs what is missing.",
            flush=True,
        )
        sys.exit(1)
    try:
        if accessibility:
            session_bus.private_session()
        main()
    except Exception as error:  # a step that could not run fails the test, and says why
        check(False, "the test ran to its end: " + repr(error))
    finally:
        stop_started()
        session_bus.remove_folders()
    failed = _results.count(False)
    print("%d passed, %d failed" % (len(_results) - failed, failed))
    sys.exit(1 if failed or not _results else 0)
