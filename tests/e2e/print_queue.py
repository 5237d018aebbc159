"""A CUPS server of the test's own (its own cupsd, listening only on a socket in its folder)
with a capture queue: a file: device whose one filter passes the job through as it came (the
PDF Qt sends on Linux, the PostScript of Wine's printer driver), so what the program sent to
the printer can be read back. Programs reach it through CUPS_SERVER (Wine too, which shows the
queue as a Windows printer). Nothing of the machine's own CUPS is used or changed."""

import os
import subprocess
import tempfile

from harness import first_value, start

QUEUE = "Teklif_yazicisi"

_PPD = """*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CAPTURE.PPD"
*Manufacturer: "Test"
*Product: "(Capture)"
*ModelName: "Capture"
*ShortNickName: "Capture"
*NickName: "Capture of the PDF sent"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/pdf 0 gziptoany"
*cupsFilter2: "application/postscript application/postscript 0 gziptoany"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
"""


class PrintServer:
    """A running cupsd with the capture queue as its default printer; `environment` gives the
    program the server. stop() ends it; the folder is left for the test to read."""

    def __init__(self):
        # Short, and open to the filters (they run as lp): a socket path must stay under about
        # 100 characters, and a 0700 folder fails the job.
        self.folder = tempfile.mkdtemp(prefix="agirlik-cups-")
        os.chmod(self.folder, 0o755)
        self.socket = os.path.join(self.folder, "cups.sock")
        self.captured = os.path.join(self.folder, "captured")
        for sub in ("etc", "spool", "tmp", "cache", "state", "log", "etc/ppd"):
            os.makedirs(os.path.join(self.folder, sub), exist_ok=True)
        os.chmod(os.path.join(self.folder, "tmp"), 0o1777)
        d = self.folder
        with open(os.path.join(d, "etc/cupsd.conf"), "w") as conf:
            conf.write(
                "Listen %s\nLogLevel info\nWebInterface No\nBrowsing No\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
                % self.socket
            )
        with open(os.path.join(d, "etc/cups-files.conf"), "w") as conf:
            conf.write(
                "FileDevice Yes\nSystemGroup root\nServerRoot {d}/etc\nRequestRoot {d}/spool\n"
                "TempDir {d}/tmp\nCacheDir {d}/cache\nStateDir {d}/state\n"
                "AccessLog {d}/log/access_log\nErrorLog {d}/log/error_log\n"
                "PageLog {d}/log/page_log\nPrintcap {d}/etc/printcap\n".format(d=d)
            )
        self.ppd = os.path.join(d, "capture.ppd")
        with open(self.ppd, "w") as ppd:
            ppd.write(_PPD)
        self.environment = dict(os.environ, CUPS_SERVER=self.socket)
        self._taken = 0  # the completed jobs captured_job has given
        self.process = start(
            [
                "/usr/sbin/cupsd",
                "-f",
                "-c",
                os.path.join(d, "etc/cupsd.conf"),
                "-s",
                os.path.join(d, "etc/cups-files.conf"),
            ],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # lpstat -r says whether the scheduler runs, and ends with 0 either way.
        if not first_value(self._running, 20):
            raise RuntimeError("cupsd did not start: see %s/log/error_log" % d)
        added = self._tool(
            "lpadmin", "-p", QUEUE, "-E", "-v", "file://" + self.captured, "-P", self.ppd
        )
        default = self._tool("lpadmin", "-d", QUEUE)
        if added.returncode or default.returncode:
            raise RuntimeError("lpadmin: %s %s" % (added.stderr, default.stderr))

    def _tool(self, *command):
        return subprocess.run(
            list(command), env=self.environment, capture_output=True, text=True, timeout=20
        )

    def _running(self):
        return self._tool("lpstat", "-r").stdout.strip() == "scheduler is running"

    def jobs_done(self):
        """The completed jobs' lines (lpstat -W completed)."""
        return self._tool("lpstat", "-W", "completed", "-o", QUEUE).stdout.splitlines()

    def captured_job(self, seconds=30):
        """The path of what the queue captured once one more job has completed than at the
        call before (the file holds the last job), or None."""

        def done():
            return (
                len(self.jobs_done()) > self._taken
                and os.path.exists(self.captured)
                and os.path.getsize(self.captured) > 0
            )

        if not first_value(done, seconds):
            return None
        self._taken = len(self.jobs_done())
        return self.captured

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
