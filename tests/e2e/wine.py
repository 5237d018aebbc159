"""A fresh Wine prefix of a test's own, on the test's X server, as the Windows tests use it."""

import os
import re
import shutil
import subprocess
import tempfile

from harness import start

# What every Wine of the Windows tests runs with (packaging/windows/wine.env).
_WINE_ENV_FILE = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "windows", "wine.env"
)
with open(_WINE_ENV_FILE, encoding="utf-8") as _f:
    WINE_ENV = dict(
        line.strip().split("=", 1) for line in _f if line.strip() and not line.startswith("#")
    )


class Wine:
    """A fresh Wine prefix of the test's own, on the test's X server; windows="11" makes it
    report Windows 11 (Wine's own reports Windows 10). Its Windows programs run in the
    environment given (the test's own by default): a print server's CUPS_SERVER there makes
    that server's queues Windows' printers."""

    def __init__(self, windows=None, environment=None):
        self.prefix = tempfile.mkdtemp(prefix="agirlik-wine-")
        # Made under a Turkish locale, so that Wine's Windows has a Turkish desk's code page
        # (1254): the shortcut keeps its target also as a path in that code page, and with
        # another one Wine cannot find the folder "Ağırlık hesaplama programı" through it.
        locales = os.path.join(self.prefix, "locales")
        os.makedirs(locales)
        # localedef warns (and says so in its exit status) about the locale sources' own
        # blemishes: the compiled locale is what counts.
        subprocess.run(
            ["localedef", "-c", "-i", "tr_TR", "-f", "UTF-8", os.path.join(locales, "tr_TR.UTF-8")],
            capture_output=True,
        )
        if not os.path.exists(os.path.join(locales, "tr_TR.UTF-8", "LC_CTYPE")):
            raise RuntimeError("the Turkish locale could not be compiled (package locales)")
        self.env = dict(
            environment or os.environ,
            **WINE_ENV,
            WINEPREFIX=self.prefix,
            LOCPATH=locales,
            LC_ALL="tr_TR.UTF-8"
        )
        self.run("wineboot", "-i")
        if windows:
            self.run("winecfg", "-v", "win" + windows)

    def build(self):
        """The Windows build number the prefix reports (19043 for Windows 10, 22000 for 11)."""
        found = re.search(r"10\.0\.(\d+)", self.run("cmd", "/c", "ver").stdout)
        return int(found.group(1)) if found else None

    def run(self, *args, timeout=300):
        result = subprocess.run(
            ["wine", *args],
            env=self.env,
            capture_output=True,
            text=True,
            timeout=timeout,
            errors="replace",
        )
        self.wait()
        return result

    def start(self, *args):
        return start(
            ["wine", *args], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )

    def wait(self):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=300)

    def end_programs(self):
        """Ends every program running in the prefix."""
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)

    def end(self):
        self.end_programs()
        shutil.rmtree(self.prefix, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.end()

    def path(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def registry(self, key):
        """The values of a 64-bit registry key, or None where there is no such key. Exported to
        a file: reg's console output would lose the Turkish letters to the console's code page."""
        exported = os.path.join(self.prefix, "key.reg")
        result = self.run("reg", "export", key, "Z:" + exported.replace("/", "\\"), "/y", "/reg:64")
        if result.returncode != 0 or not os.path.exists(exported):
            return None
        with open(exported, encoding="utf-16") as f:
            text = f.read()
        os.remove(exported)

        def unescape(text):
            return re.sub(r"\\(.)", r"\1", text)

        values = {}
        for name, string, dword in re.findall(
            r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))$', text, re.M
        ):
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
