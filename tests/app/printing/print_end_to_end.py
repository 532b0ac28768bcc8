#!/usr/bin/env python3
"""Presses "Stampa" on the real window, which runs the real print program, on a private CUPS server,
and checks the PDF that the queue writes: every line on paper, a left margin of 3 cm, an 8 point
font, TAB columns lined up, wide lines wrapped with a hanging indent, a long roster spread over
pages with its header row repeated and its pages numbered; 40,000 rows printed whole on a busy
machine; the print program killed midway and a cancel, which leave no job and one message; and the
messages when there is no default printer, the queue refuses jobs, the server is silent or gone;
a close asked during a print that then ends; a job left without a document, withdrawn once the
server is back; and a job that the server no longer lists (PreserveJobHistory No), or says someone
cancelled, once it took it.

Usage: print_end_to_end.py PRINT_WINDOW_DRIVER [--keep] [--rows N]
--keep: keep the files, PDFs included; --rows: the long roster's rows (default 40,000; fewer for
builds with sanitizers, which run every step several times slower).

The server is a child of this script with its own configuration, spool, logs and a Unix socket
under a temporary folder; nothing of the machine's own printing setup is read or changed. Exit
status 77 (skipped) when this machine cannot run such a server; when the environment variable CI
is "true" that is a failure instead.
"""

import grp
import json
import os
import pwd
import re
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

SKIP = 77
NO_PRINTER = "Nessuna stampante predefinita: impossibile stampare la lista."
POINTS_PER_CM = 72 / 2.54
MARGIN = 3 * POINTS_PER_CM
MILLIMETRE = POINTS_PER_CM / 10
LETTER = (612.0, 792.0)
# The generic PDF printer's printable area on Letter paper (left, top, right, bottom), in points
# from the top left corner of the page.
LETTER_PRINTABLE = (18.0, 36.0, 594.0, 756.0)
QUEUE = "lista"
REFUSED = f"Stampa non riuscita: la stampante \"{QUEUE}\" non accetta lavori."
NOT_ANSWERING = "Il servizio di stampa non risponde: la lista non è stata stampata."
BROKE = ("Il programma di stampa si è interrotto per un errore: la lista non è stata "
         "stampata.")
CANCELLED = "Stampa annullata: la lista non è stata inviata alla stampante."
NO_SERVICE = "Il servizio di stampa non è raggiungibile: la lista non è stata stampata."
DOCUMENT_NAME = "Generatore Automatico PNG Tavro"


def withdrawn(job):
    return f"Stampa annullata: il lavoro {job} è stato tolto dalla coda di stampa."


def left_without_document(job):
    return (f"Stampa non riuscita: il servizio di stampa si è interrotto mentre riceveva la lista, "
            f"che non verrà stampata. Il lavoro {job} è rimasto in coda senza documento: il "
            "programma, se resta aperto, lo toglierà dalla coda appena il servizio di stampa "
            "risponderà di nuovo.")


def abandoned(job):
    return (f"Stampa non riuscita: il servizio di stampa non ha ricevuto tutta la lista, e il "
            f"lavoro {job} è stato tolto dalla coda.")


def cancelled_by_others(job):
    return (f"Stampa non riuscita: il lavoro {job} è stato annullato nel servizio di stampa, e la "
            "lista non è stata stampata.")


CLOSE_DURING_PRINT = ("La lista è ancora in stampa: chiudendo il programma la stampa verrà "
                      "annullata.")
PRINT_ENDED = "La stampa è terminata: chiudendo il programma non verrà più annullata."
DISCARD_ROSTER = ("L'elenco dei PNG non è salvato da nessuna parte: chiudendo il programma andrà "
                  "perso.")


def unconfirmed(job):
    return (f"Il servizio di stampa ha ricevuto la lista (lavoro {job}) ma non ha confermato: "
            "potrebbe stamparla comunque. Controllare la coda di stampa prima di ristamparla.")


def delivered(pages, job):
    count = "1 pagina" if pages == 1 else f"{pages} pagine"
    return f"La lista è stata inviata alla stampante: {count} (lavoro {job})."
# The print service's time limit, in seconds, passed to the window in short so that the test does
# not wait the real 10 s.
TIME_LIMIT = 2
# The window's own time limit, in seconds, where the test keeps it.
PRINT_TIME_LIMIT = 10
PPD_NAME = "Generic-PDF_Printer-PDF.ppd"
PPD_FOLDERS = ["/usr/share/ppd/cupsfilters", "/usr/share/ppd/cups-filters", "/usr/share/cups/model"]
SERVER_BIN = "/usr/lib/cups"
DATA_DIR = "/usr/share/cups"


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def skip(reason):
    raise Skip(reason)


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------------------------------------
# The rosters printed


def header_row():
    cells = ["Razza    " + "  " + "Prof.    ", " Lvl.", "BO", "BD Ag", "PF", "TA:MM", " IB / ID",
             "Per/Nsc", "PM/Lst", "Fr / Cav", "Es.Fl.Vl.Ml"]
    return "\t".join(cells) + "\r\n"


def character_row(i):
    races = ["UmN", "ElS", "Nan", "Hob", "OrM"]
    professions = ["Gue", "Sco", "Ran", "Mag", "Ani", "Bar"]
    cells = [
        f"{races[i % 5]}  {professions[i % 6]}",
        f" {i % 30 + 1}\u00b0",
        f"{40 + i % 70}{'*' if i % 7 == 0 else ''} / {10 + i % 40}",
        f"{i % 35} / {i % 20 - 5}",
        f"{20 + i % 150}",
        f"{['NA', 'CG', 'CR', 'CM', 'CP'][i % 5]}:{i % 40 - 20}",
        f" {i % 9} / {i % 60}",
        f"{i % 80} / {i % 45}",
        f"{i % 30} + 2 / {i % 6}" if i % 11 == 0 else f"{i % 30} / {i % 6}",
        f"{i % 25} / {i % 50}",
        f"{i % 30} {i % 20} {i % 10 - 5} {i % 40}",
    ]
    return "\t".join(cells)


# A line typed by hand, far wider than the page.
NOTE = "Nota scritta a mano: " + " ".join(f"parola{k:02d}" for k in range(1, 61))


def long_roster():
    """The header, 300 rows and a hand-typed note line after the 150th."""
    text = header_row()
    for i in range(300):
        text += "\r\n" + character_row(i)
        if i == 149:
            text += "\r\n" + NOTE
    return text


# ---------------------------------------------------------------------------------------------
# The private CUPS server


def traversable_base():
    """A folder for the server's files that the filters (run as another user) can reach."""
    base = tempfile.gettempdir()
    path = os.path.realpath(base)
    while True:
        if not os.stat(path).st_mode & stat.S_IXOTH:
            return "/tmp"
        parent = os.path.dirname(path)
        if parent == path:
            return base
        path = parent


class Server:
    def __init__(self, root, settings=""):
        """`settings`: lines added to the server's cupsd.conf."""
        self.root = root
        self.settings = settings
        self.etc = os.path.join(root, "etc")
        self.log = os.path.join(root, "log")
        private = os.path.join(root, "private")
        self.socket = os.path.join(private, "cups.sock")
        self.output = os.path.join(root, "out", "lista.pdf")
        self.process = None
        for folder in ["etc", "spool", "spool/tmp", "cache", "state", "log", "out", "client",
                       "home", "runtime"]:
            os.makedirs(os.path.join(root, folder))
        # Only this user can reach the socket, so only this user can talk to the server.
        os.makedirs(private, mode=0o700)
        os.chmod(os.path.join(root, "runtime"), 0o700)
        self.write_configuration()

    def write_configuration(self):
        r = self.root
        if os.geteuid() == 0:
            user, group, system_group = "lp", "lp", "root"
        else:
            user = pwd.getpwuid(os.geteuid()).pw_name
            group = system_group = grp.getgrgid(os.getegid()).gr_name
        with open(os.path.join(self.etc, "cups-files.conf"), "w") as f:
            f.write(f"""ServerRoot {self.etc}
RequestRoot {r}/spool
TempDir {r}/spool/tmp
CacheDir {r}/cache
StateDir {r}/state
ErrorLog {self.log}/error_log
AccessLog {self.log}/access_log
PageLog {self.log}/page_log
ServerBin {SERVER_BIN}
DataDir {DATA_DIR}
DocumentRoot {DATA_DIR}/doc-root
User {user}
Group {group}
SystemGroup {system_group}
LogFileGroup {group}
ServerKeychain {r}/state/ssl
CreateSelfSignedCerts no
Printcap {r}/state/printcap
FileDevice Yes
""")
        with open(os.path.join(self.etc, "cupsd.conf"), "w") as f:
            f.write(f"""Listen {self.socket}
Browsing No
WebInterface No
LogLevel info
DefaultPaperSize Letter
ErrorPolicy abort-job
# Jobs written down at once: a server killed and started again knows the jobs it had made.
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
""" + self.settings)

    def start(self):
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C"}
        self.process = subprocess.Popen(
            [shutil.which("cupsd") or "/usr/sbin/cupsd", "-f",
             "-c", os.path.join(self.etc, "cupsd.conf"),
             "-s", os.path.join(self.etc, "cups-files.conf")],
            env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            start_new_session=True)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return False
            if os.path.exists(self.socket):
                result = self.client(["lpstat", "-r"], check_status=False)
                if result.returncode == 0 and "not running" not in result.stdout:
                    return True
            time.sleep(0.1)
        return False

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def startup_output(self):
        output = ""
        if self.process is not None and self.process.poll() is not None:
            output = self.process.stdout.read().decode(errors="replace")
        return output + self.error_log()

    def error_log(self, lines=30):
        """The last `lines` lines of the server's log (None: all of it)."""
        try:
            with open(os.path.join(self.log, "error_log"), errors="replace") as f:
                return "".join(f.readlines()[-lines if lines else 0:])
        except OSError:
            return ""

    def client_environment(self):
        environment = dict(os.environ)
        for name in ["LPDEST", "PRINTER", "CUPS_USER", "CUPS_ENCRYPTION"]:
            environment.pop(name, None)
        environment.update({
            "CUPS_SERVER": self.socket,
            # No client.conf or lpoptions of the machine or of the user can name a printer.
            "CUPS_SERVERROOT": os.path.join(self.root, "client"),
            "HOME": os.path.join(self.root, "home"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "QT_QPA_PLATFORM": "offscreen",
        })
        return environment

    def client(self, command, check_status=True):
        result = subprocess.run(command, env=self.client_environment(), capture_output=True,
                                text=True, timeout=30)
        if check_status and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stdout}{result.stderr}")
        return result

    def jobs(self, which):
        return self.client(["lpstat", "-W", which, "-o", QUEUE]).stdout.splitlines()

    def add_queue(self):
        """The queue QUEUE, printing to the file self.output through the generic PDF printer."""
        ppd = next((os.path.join(folder, PPD_NAME) for folder in PPD_FOLDERS
                    if os.path.exists(os.path.join(folder, PPD_NAME))), None)
        model = ["-P", ppd]
        if ppd is None:
            models = self.client(["lpinfo", "-m"]).stdout.splitlines()
            found = [m.split()[0] for m in models if PPD_NAME in m]
            if not found:
                skip(f"no {PPD_NAME} (cups-filters) on this machine")
            model = ["-m", found[0]]
        self.client(["lpadmin", "-p", QUEUE, "-E", "-v", "file://" + self.output, *model,
                     "-o", "PageSize=Letter"])

    def wait_for_jobs(self, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.jobs("not-completed"):
                return
            time.sleep(0.2)
        raise Failure(f"the print job did not finish within {timeout} s\n" + self.error_log())


# ---------------------------------------------------------------------------------------------
# Reading the PDF


def read_pages(pdf):
    """The pages of the PDF: (width, height, lines), each line a list of (x_min, y_min, x_max,
    y_max, word) sorted left to right; lines top to bottom. Positions in points from the top left."""
    output = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True,
                            timeout=30).stdout
    tree = ET.fromstring(output)
    pages = []
    for page in tree.iter("{http://www.w3.org/1999/xhtml}page"):
        words = [(float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")),
                  float(w.get("yMax")), w.text or "")
                 for w in page.iter("{http://www.w3.org/1999/xhtml}word")]
        words.sort(key=lambda w: (w[1], w[0]))
        lines = []
        for word in words:
            if lines and abs(lines[-1][0][1] - word[1]) < 1.0:
                lines[-1].append(word)
            else:
                lines.append([word])
        pages.append((float(page.get("width")), float(page.get("height")),
                      [sorted(line) for line in lines]))
    return pages


def font_sizes(pdf):
    """The sizes, in points, of the fonts the text is set in (to 1/3 point)."""
    zoom = 3
    output = subprocess.run(["pdftohtml", "-xml", "-i", "-stdout", "-zoom", str(zoom), pdf],
                            capture_output=True, check=True, timeout=30).stdout.decode()
    return {int(size) / zoom for size in re.findall(r'<fontspec [^>]*size="(\d+)"', output)}


def words_of(text):
    return text.split()


def without_page_furniture(pages, roster):
    """The pages without what a print of several pages adds to the roster: the number at the
    foot of every page, and the header row repeated at the top of every later page."""
    if len(pages) < 2:
        return pages
    heading = words_of(header_row()) if roster.startswith(header_row()) else None
    stripped = []
    for number, (width, height, lines) in enumerate(pages):
        if lines and [w[4] for w in lines[-1]] == [f"{number + 1}/{len(pages)}"]:
            lines = lines[:-1]
        if number > 0 and heading and lines and [w[4] for w in lines[0]] == heading:
            lines = lines[1:]
        stripped.append((width, height, lines))
    return stripped


def check_document(pdf, roster, expected_pages=None):
    """Checks the printed roster against its text; returns the pages (page numbers and repeated
    header rows included) and each line of the roster with its printed lines."""
    all_pages = read_pages(pdf)
    pages = without_page_furniture(all_pages, roster)
    check(pages, "the document has no pages")
    if expected_pages is not None:
        check(len(pages) == expected_pages, f"{len(pages)} pages, expected {expected_pages}")
    for width, height, lines in pages:
        check((width, height) == LETTER, f"page of {width} x {height} points, expected Letter "
              "(the printer's default paper)")
        check(lines, "a page without text")

    printed = [(number, line) for number, (_, _, lines) in enumerate(pages) for line in lines]
    left, top, right, bottom = LETTER_PRINTABLE
    for number, line in printed:
        text = " ".join(w[4] for w in line)
        check(line[-1][2] <= right + 0.5, f"page {number + 1}: line beyond the printable area: {text}")
        check(line[0][1] >= top - 0.5 and line[0][3] <= bottom + 0.5,
              f"page {number + 1}: line outside the printable height: {text}")

    # Every line of the roster, in order: one printed line each, and several for a line wider
    # than the page.
    lines_of_text = [line for line in roster.split("\r\n") if words_of(line)]
    matched = []
    position = 0
    for line in lines_of_text:
        expected = words_of(line)
        taken = []
        got = []
        while len(got) < len(expected):
            check(position < len(printed), f"missing on paper: {line!r}")
            taken.append(printed[position])
            position += 1
            got = [w[4] for _, printed_line in taken for w in printed_line]
            check(got == expected[:len(got)], f"printed {got!r}, expected {expected!r}")
        # A wrapped line that fits on one page is never split by a page break.
        check(len({number for number, _ in taken}) == 1,
              f"a wrapped line is split between pages {taken[0][0] + 1} and {taken[-1][0] + 1}: "
              f"{line!r}")
        matched.append((line, [printed_line for _, printed_line in taken]))
    check(position == len(printed), f"unexpected text on paper: {printed[position:]!r}")

    # Each line starts 3 cm from the left edge; a wrapped line's continuations start further in,
    # by a hanging indent of four digits (of an 8 point font: half to two thirds of an em, 4 to
    # 5.4 points, a digit), the same on every one.
    indents = set()
    for line, printed_lines in matched:
        check(abs(printed_lines[0][0][0] - MARGIN) <= MILLIMETRE,
              f"line starts {printed_lines[0][0][0] / POINTS_PER_CM:.2f} cm from the left edge, "
              f"expected 3 cm: {line!r}")
        for continuation in printed_lines[1:]:
            indents.add(round(continuation[0][0] - MARGIN, 1))
    if indents:
        check(len(indents) == 1, f"wrapped lines continue at different indents: {sorted(indents)}")
        indent = indents.pop()
        check(4 * 4 - 0.5 <= indent <= 4 * 5.4,
              f"wrapped lines continue {indent:.1f} points in, expected four digits")

    # The same column starts at the same place on every line with TABs.
    columns = {}
    for line, printed_lines in matched:
        if "\t" not in line:
            continue
        check(len(printed_lines) == 1, f"a roster row took {len(printed_lines)} lines: {line!r}")
        words = printed_lines[0]
        index = 0
        for column, cell in enumerate(line.split("\t")):
            cell_words = words[index:index + len(words_of(cell))]
            index += len(cell_words)
            if cell_words:
                columns.setdefault(column, []).append((cell_words[0][0], cell_words[-1][2]))
    for column, spans in sorted(columns.items()):
        starts = [start for start, _ in spans]
        check(max(starts) - min(starts) <= 0.1,
              f"column {column + 1} starts between {min(starts):.2f} and {max(starts):.2f} points")
        if column + 1 in columns:
            check(max(end for _, end in spans) < min(s for s, _ in columns[column + 1]),
                  f"column {column + 1} runs into column {column + 2}")

    sizes = font_sizes(pdf)
    check(sizes == {8.0}, f"font sizes {sorted(sizes)}, expected 8 points")
    return all_pages, matched


def line_pitch(lines):
    tops = [line[0][1] for line in lines]
    return min(b - a for a, b in zip(tops, tops[1:]))


# ---------------------------------------------------------------------------------------------
# The tests


def run_driver(server, driver, paths, *options, environment=None, timeout=120):
    """Presses "Stampa" on the window once for each roster file; returns what the driver reports
    (see print_window_driver) and the seconds it took."""
    start = time.monotonic()
    try:
        result = subprocess.run([driver, *options, *paths],
                                env=environment or server.client_environment(),
                                capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"the driver still ran after {timeout} s: the window hung")
    took = time.monotonic() - start
    check(result.returncode == 0, f"the driver failed ({result.returncode}): "
          f"{result.stdout.decode()}{result.stderr.decode()}")
    report = json.loads(result.stdout.decode())
    check(report["roster_kept"], "the roster changed while printing")
    return report, took


def write_roster(server, roster, name):
    path = os.path.join(server.root, name + ".txt")
    with open(path, "wb") as f:
        f.write(roster.encode("utf-8"))
    return path


def print_roster(server, driver, roster, name, *options, environment=None):
    """Prints `roster` through the window; returns the driver's report."""
    return run_driver(server, driver, [write_roster(server, roster, name)], *options,
                      environment=environment)[0]


def print_and_collect(server, helper, roster, name):
    completed = len(server.jobs("completed"))
    report = print_roster(server, helper, roster, name)
    check(report["messages"] == [], f"printing {name}: the user was told {report['messages']!r}")
    check(len(report["jobs"]) == 1 and report["notes"] == [delivered(report["pages"], report["jobs"][0])],
          f"printing {name}: the note said {report['notes']!r}, the jobs {report['jobs']!r}")
    check(report["jobs"][0] in job_ids(server, "all"), f"printing {name}: job {report['jobs'][0]} "
          "is not the print service's")
    server.wait_for_jobs()
    check(len(server.jobs("completed")) == completed + 1, f"printing {name} made no single job")
    check(os.path.getsize(server.output) > 0, f"printing {name} wrote an empty document\n"
          + server.error_log())
    pdf = os.path.join(server.root, name + ".pdf")
    shutil.copyfile(server.output, pdf)
    return pdf


def check_heading_and_page_numbers(server, helper):
    """A roster of three pages: pages 2 and 3 start with the header row in the columns of page 1,
    and every page carries "n/3" at its foot, centred under the roster's lines."""
    roster = header_row() + "".join("\r\n" + character_row(i) for i in range(200))
    pdf = print_and_collect(server, helper, roster, "three-pages")
    pages, _ = check_document(pdf, roster, expected_pages=3)
    left, top, right, bottom = LETTER_PRINTABLE
    header_words = words_of(header_row())
    first_header = next(line for line in pages[0][2] if [w[4] for w in line] == header_words)
    for number, (_, _, lines) in enumerate(pages, start=1):
        foot = lines[-1]
        check([w[4] for w in foot] == [f"{number}/3"],
              f"page {number} ends with {' '.join(w[4] for w in foot)!r}, expected '{number}/3'")
        check(foot[0][1] > max(w[3] for w in lines[-2]), f"page {number}: the page number is not below the text")
        check(foot[0][3] <= bottom + 0.5 and bottom - foot[0][3] < 8,
              f"page {number}: the page number ends {bottom - foot[0][3]:.1f} points above the "
              "foot of the printable area")
        centre = (foot[0][0] + foot[0][2]) / 2
        check(abs(centre - (MARGIN + right) / 2) <= MILLIMETRE,
              f"page {number}: the page number is centred at {centre / POINTS_PER_CM:.2f} cm")
        if number == 1:
            continue
        heading = lines[0]
        check([w[4] for w in heading] == header_words,
              f"page {number} starts with {' '.join(w[4] for w in heading)!r}, not the header")
        check(heading[0][1] - top < 1, f"page {number}: the header is not at the top")
        shifts = [abs(a[0] - b[0]) for a, b in zip(heading, first_header)]
        check(max(shifts) <= 0.1, f"page {number}: the header's words moved by up to "
              f"{max(shifts):.2f} points from page 1")
    print("printed and checked: three pages with the header repeated and numbered 1/3 to 3/3")


# The rows of the long roster (--rows).
LONG_ROWS = 40000


def forty_thousand_rows():
    return header_row() + "".join("\r\n" + character_row(i) for i in range(LONG_ROWS))


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True, text=True,
                          timeout=60).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def check_forty_thousand_rows_on_a_busy_machine(server, driver):
    """40,000 rows while two busy loops load the machine: the print program's own work is no
    silence of the print service, so the whole roster is printed, every page numbered, with no
    message."""
    roster = forty_thousand_rows()
    loops = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(2)]
    try:
        completed = len(server.jobs("completed"))
        report, took = run_driver(server, driver, [write_roster(server, roster, "forty-thousand")],
                                  timeout=600)
        check(report["messages"] == [], f"{LONG_ROWS} rows: the user was told {report['messages']!r}")
        # Every long phase of the program told its progress, in order, so none was silent.
        check(report["phases"] == ["columns", "layout", "page", "written", "sent"],
              f"{LONG_ROWS} rows: the program told the phases {report['phases']!r}")
        check(report["turns_while_printing"] > 0,
              f"{LONG_ROWS} rows: the window's event loop never turned while the program printed")
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()
    server.wait_for_jobs(timeout=300)
    check(len(server.jobs("completed")) == completed + 1, f"{LONG_ROWS} rows made no single job")
    pages = report["pages"]
    check(pages > LONG_ROWS // 100, f"{LONG_ROWS} rows laid out on {pages} pages")
    check(page_count(server.output) == pages,
          f"the printed document has {page_count(server.output)} pages, the print {pages}")
    last = subprocess.run(["pdftotext", "-layout", "-f", str(pages), "-l", str(pages),
                           server.output, "-"],
                          capture_output=True, check=True, text=True, timeout=60).stdout
    lines = [line.split() for line in last.splitlines() if line.strip()]
    check(lines[-1] == [f"{pages}/{pages}"], f"the last page ends with {lines[-1]!r}")
    # Only the characters: the layout mode joins words set close together.
    check("".join(lines[-2]) == "".join(character_row(LONG_ROWS - 1).split()),
          f"the last page ends with {lines[-2]!r}, not the last row")
    print(f"printed and checked: {LONG_ROWS} rows on {pages} pages under load in {took:.1f} s")


def check_stopped_midway(server, driver):
    """The print program killed (SIGSEGV, SIGKILL) while it paints the pages, and a cancel from the
    progress window: the window answers at once with one message, the roster stays as it was, and
    no job reaches the queue."""
    # A cancel waits for the progress window, which shows after a second: the long roster.
    rows = header_row() + "".join("\r\n" + character_row(i) for i in range(10000))
    short = write_roster(server, rows, "stopped-midway")
    long = os.path.join(server.root, "forty-thousand.txt")
    cases = [("SIGSEGV", short, ["--kill", str(int(signal.SIGSEGV)), "--at", "3"], BROKE),
             ("SIGKILL", short, ["--kill", str(int(signal.SIGKILL)), "--at", "3"], BROKE),
             ("cancel", long, ["--cancel", "--at", "1"], CANCELLED)]
    for what, path, options, message in cases:
        jobs = job_ids(server, "all")
        report, _ = run_driver(server, driver, [path], *options)
        check(report["messages"] == [message], f"{what}: the user was told {report['messages']!r}")
        # The stop's own message, not the time limit's: the window heard the stop. It answered
        # from its event loop, which kept turning while the program printed; the times are not
        # held to, a busy machine stretches them, bar a hang as long as the time limit.
        check(report["answer_ms"] >= 0, f"{what}: the window never answered the stop")
        check(not report["answered_inside_stop"], f"{what}: the window waited for the print to end")
        check(report["turns_while_printing"] > 0,
              f"{what}: the window's event loop never turned while the program printed")
        check(report["longest_gap_ms"] < PRINT_TIME_LIMIT * 1000,
              f"{what}: the window was held for {report['longest_gap_ms']} ms")
        check(job_ids(server, "all") == jobs, f"{what}: a job reached the queue")
    print("checked: the print program killed by SIGSEGV and SIGKILL, and a cancel, midway")


def job_ids(server, which):
    """The ids of the queue's jobs, oldest first."""
    return sorted(int(line.split()[0].rsplit("-", 1)[1]) for line in server.jobs(which))


def check_two_presses(server, helper):
    """Two presses of "Stampa" in a row, the second while the first is printing: two documents,
    in the order of the presses. The queue is stopped meanwhile, so that both jobs wait in the
    spool, where each document can be read."""
    rosters = [header_row() + "\r\nPrimo documento", header_row() + "\r\nSecondo documento"]
    paths = []
    for number, roster in enumerate(rosters):
        paths.append(os.path.join(server.root, f"press-{number + 1}.txt"))
        with open(paths[-1], "wb") as f:
            f.write(roster.encode("utf-8"))
    earlier = set(job_ids(server, "all"))
    server.client(["cupsdisable", QUEUE])
    try:
        report, _ = run_driver(server, helper, paths)
        check(report["messages"] == [], f"two presses in a row: told {report['messages']!r}")
        jobs = [job for job in job_ids(server, "all") if job not in earlier]
        check(len(jobs) == 2, f"two presses in a row made {len(jobs)} jobs")
        for job, roster in zip(jobs, rosters):
            document = os.path.join(server.root, "spool", f"d{job:05d}-001")
            text = subprocess.run(["pdftotext", document, "-"], capture_output=True, check=True,
                                  timeout=30).stdout.decode()
            # Only which words: the placing on paper is checked by check_document.
            check(sorted(text.split()) == sorted(roster.split()),
                  f"job {job} printed {text.split()!r}, expected the words of {roster!r}")
    finally:
        server.client(["cupsenable", QUEUE])
    server.wait_for_jobs()


def print_header_through(server, helper, path, name):
    """Prints the header row alone with CUPS_SERVER naming the socket `path`; returns the driver's
    report and the seconds it took."""
    environment = server.client_environment()
    environment["CUPS_SERVER"] = path
    return run_driver(server, helper, [write_roster(server, header_row(), name)],
                      "--limit", str(TIME_LIMIT * 1000), environment=environment,
                      timeout=TIME_LIMIT + 60)


def check_silent_server(server, helper):
    """A print server that takes the connection and never answers: the program tells the user
    after the time limit and ends soon after, although the server never lets go."""
    path = os.path.join(server.root, "private", "silent.sock")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    taken = []

    def take():
        while True:
            try:
                taken.append(listener.accept()[0])
            except OSError:
                return

    acceptor = threading.Thread(target=take, daemon=True)
    acceptor.start()
    try:
        result, took = print_header_through(server, helper, path, "silent")
    finally:
        listener.shutdown(socket.SHUT_RDWR)
        listener.close()
        for connection in taken:
            connection.close()
    check(result["messages"] == [NOT_ANSWERING],
          f"with a silent print server the user was told {result['messages']!r}")
    check(taken, "the silent print server was never asked")
    # Not before the time limit; a program held past it by the server is caught by the run's own
    # time-out, generous so that a busy machine does not trip it.
    check(TIME_LIMIT <= took, f"with a silent print server the program ended after {took:.1f} s")


def check_wrapped_rows_at_page_ends(server, helper):
    """A hand-typed note of three printed lines after every seventh row: some note meets the end
    of a page, and goes whole to the next page."""
    roster = header_row() + "".join("\r\n" + character_row(i) + ("\r\n" + NOTE if i % 7 == 6 else "")
                                    for i in range(160))
    pdf = print_and_collect(server, helper, roster, "wrapped-at-page-ends")
    pages, _ = check_document(pdf, roster)
    check(len(pages) >= 3, f"the roster with notes took {len(pages)} pages")
    print("printed and checked: notes wrapped at the ends of pages, each whole on one page")


def output_state(server):
    """The printed document's size and time, or None before anything was printed."""
    if not os.path.exists(server.output):
        return None
    info = os.stat(server.output)
    return info.st_size, info.st_mtime_ns


def restart(server):
    check(server.start(), "the print service did not start again:\n" + server.startup_output())


def check_service_stopped(server, helper):
    """The print service stopped while the pages are laid out, and again while it takes the
    document: one true message each, the window and the roster intact, no job left half sent."""
    rows = header_row() + "".join("\r\n" + character_row(i) for i in range(20000))
    path = write_roster(server, rows, "service-stopped")
    jobs = job_ids(server, "all")
    report, _ = run_driver(server, helper, [path], "--service", str(server.process.pid),
                           "--stop-service-at", "layout")
    check(report["messages"] == [NO_SERVICE],
          f"service stopped while laying out: the user was told {report['messages']!r}")
    check(report["jobs"] == [] and report["notes"] == [], "service stopped while laying out: "
          f"jobs {report['jobs']!r}, notes {report['notes']!r}")
    server.process.wait(timeout=30)
    restart(server)
    check(job_ids(server, "all") == jobs, "service stopped while laying out: a job was made")

    # The service is paused once the window hears of the job, and may have taken the whole
    # document by then: a few tries, until it is stopped with the document on its way. The window
    # stays, trying every 200 ms to withdraw a job left without a document, while the service is
    # started again.
    for attempt in range(6):
        driver = subprocess.Popen([helper, "--service", str(server.process.pid),
                                   "--stop-service-at", "job", "--withdraw-every", "200", path],
                                  env=server.client_environment(), stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        try:
            server.process.wait(timeout=60)
            before = output_state(server)
            restart(server)
            out, err = driver.communicate(timeout=120)
        finally:
            driver.kill()
        check(driver.returncode == 0, f"the driver failed ({driver.returncode}): "
              f"{out.decode()}{err.decode()}")
        report = json.loads(out.decode())
        check(len(report["jobs"]) == 1, f"service stopped while sending: jobs {report['jobs']!r}")
        job = report["jobs"][0]
        if (report["messages"] == [] and report["notes"] == [delivered(report["pages"], job)]) or (
                report["messages"] == [unconfirmed(job)] and report["notes"] == []):
            # Taken whole before the stop, as the note says; or sent whole, and the stop came
            # before the service's answer, as the message says. A server killed right after may
            # not have written the job to its disk yet, so the restarted one need not know it.
            if job in job_ids(server, "not-completed"):
                server.client(["cancel", str(job)])
            continue
        check(report["notes"] == [], f"service stopped while sending: notes {report['notes']!r}")
        if report["messages"] == [abandoned(job)]:
            break
        check(report["messages"] == [left_without_document(job)],
              f"service stopped while sending: the user was told {report['messages']!r}")
        # Withdrawn by the window once the service was back, after the message that said it would
        # be, and by its number.
        check(report["withdrawn"] == [[job, 1]],
              f"job {job} left without a document: withdrawn {report['withdrawn']!r}")
        check(job not in job_ids(server, "not-completed"), f"job {job} is still in the queue")
        canceled = f"[Job {job}] Canceled by"
        check(canceled in server.error_log(None) or job not in job_ids(server, "all"),
              f"job {job} ended, but was not withdrawn:\n{server.error_log()}")
        time.sleep(1)
        # Whatever part of the document the killed service had written down, the restarted one
        # never prints it.
        check(output_state(server) == before,
              "service stopped while sending: something was printed after the restart")
        break
    else:
        raise Failure("the print service took the whole document before every stop")
    print(f"checked: the print service stopped while laying out and while taking job {job}, "
          f"then {report['messages']!r}, withdrawn {report['withdrawn']!r}")


def check_close_during_a_print_that_ends(server, helper):
    """The window is closed during a print, which ends while the close question is open: the
    question then says what holds, "Chiudi" closes the window at once, and the print is delivered,
    not cancelled. The service is paused from the job's creation until the question shows."""
    cases = [("the header alone", header_row(), [CLOSE_DURING_PRINT, PRINT_ENDED]),
             ("a character", header_row() + "\r\n" + character_row(0),
              [DISCARD_ROSTER + " " + CLOSE_DURING_PRINT, DISCARD_ROSTER])]
    for what, roster, questions in cases:
        report = print_roster(server, helper, roster, "close-" + what.replace(" ", "-"),
                              "--service", str(server.process.pid), "--close-at-job")
        check(len(report["jobs"]) == 1, f"close during a print, {what}: jobs {report['jobs']!r}")
        job = report["jobs"][0]
        check(report["questions"] == questions,
              f"close during a print, {what}: the question said {report['questions']!r}")
        check(report["closed"], f"close during a print, {what}: the window stayed")
        check(report["messages"] == [] and report["notes"] == [delivered(report["pages"], job)],
              f"close during a print, {what}: messages {report['messages']!r}, notes "
              f"{report['notes']!r}")
        server.wait_for_jobs()
        check(job in job_ids(server, "completed") and
              f"[Job {job}] Canceled by" not in server.error_log(None),
              f"close during a print, {what}: job {job} did not print")
    print("checked: a close asked during a print that then ends, with and without a roster")


class HeldJobQuestions:
    """A way to the print server `server` that holds the questions about jobs (IPP Get-Jobs) until
    `ready()` is true, as a slow link would, while the real server goes on with the jobs. `held`:
    for each question held, whether `ready()` came true before the limit."""
    GET_JOBS = re.compile(rb"\x02\x00\x00\x0a.{4}\x01\x47\x00\x12attributes-charset", re.S)

    def __init__(self, server, ready, limit=60):
        self.path = os.path.join(server.root, "private", "held.sock")
        self.upstream = server.socket
        self.ready = ready
        self.limit = limit
        self.held = []
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(16)
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                client = self.listener.accept()[0]
            except OSError:
                return
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(self.upstream)
            threading.Thread(target=self.pump, args=(client, upstream, True), daemon=True).start()
            threading.Thread(target=self.pump, args=(upstream, client, False), daemon=True).start()

    def pump(self, source, target, hold):
        tail = b""
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                if hold and self.GET_JOBS.search(tail + data):
                    self.held.append(self.wait())
                    tail = b""
                else:
                    tail = data[-64:]
                target.sendall(data)
        except OSError:
            pass
        finally:
            try:
                target.shutdown(socket.SHUT_WR)
            except OSError:
                pass

    def wait(self):
        deadline = time.monotonic() + self.limit
        while time.monotonic() < deadline:
            if self.ready():
                return True
            time.sleep(0.05)
        return False

    def close(self):
        self.listener.shutdown(socket.SHUT_RDWR)
        self.listener.close()


def print_with_held_question(server, helper, roster, name, ready):
    """Prints `roster` with the print program's question about its job held until `ready()`."""
    way = HeldJobQuestions(server, ready)
    environment = server.client_environment()
    environment["CUPS_SERVER"] = way.path
    try:
        # The time limit must outlast the job held.
        report = run_driver(server, helper, [write_roster(server, roster, name)],
                            "--limit", str(way.limit * 1000 + 10_000), environment=environment,
                            timeout=way.limit + 60)[0]
    finally:
        way.close()
    check(way.held == [True], f"{name}: the question about the job was held {way.held!r}")
    return report


def check_job_cancelled_by_someone_else(server, helper):
    """A job cancelled by someone else once the server took it: the user is told so, on the
    server's own word."""
    server.client(["cupsdisable", QUEUE])
    try:
        def cancelled():
            for job in job_ids(server, "not-completed"):
                server.client(["cancel", str(job)])
            return not job_ids(server, "not-completed")
        report = print_with_held_question(server, helper, header_row(), "cancelled-by-others",
                                          cancelled)
    finally:
        server.client(["cupsenable", QUEUE])
    check(len(report["jobs"]) == 1, f"a job cancelled by someone else: jobs {report['jobs']!r}")
    job = report["jobs"][0]
    check(report["messages"] == [cancelled_by_others(job)] and report["notes"] == [],
          f"a job cancelled by someone else: messages {report['messages']!r}, notes "
          f"{report['notes']!r}")
    print(f"checked: job {job} cancelled by someone else once taken, and told so")


def check_no_job_history(helper, root):
    """A server that keeps no history of finished jobs (PreserveJobHistory No) no longer lists a
    job once it has printed it: such a job, which the server took, is told as delivered."""
    server = Server(os.path.join(root, "no-history"), settings="PreserveJobHistory No\n")
    try:
        check(server.start(), "the server without job history did not start:\n"
              + server.startup_output())
        server.add_queue()
        server.client(["lpadmin", "-d", QUEUE])
        report = print_with_held_question(server, helper, header_row(), "no-history",
                                          lambda: not server.jobs("all"))
        check(len(report["jobs"]) == 1, f"no job history: jobs {report['jobs']!r}")
        job = report["jobs"][0]
        check(report["messages"] == [] and report["notes"] == [delivered(report["pages"], job)],
              f"no job history: messages {report['messages']!r}, notes {report['notes']!r}")
        check(os.path.getsize(server.output) > 0, "no job history: nothing was printed")
    finally:
        server.stop()
    print(f"checked: job {job}, printed and no longer listed by a server without job history, "
          "told as delivered")


def too_late(job):
    return ("Troppo tardi per annullare: la lista era già stata consegnata alla stampante "
            f"(lavoro {job}).")


def check_two_windows_and_an_older_job(server, helper, tries=4):
    """Two windows print at once while an older job of the same name waits in the queue; each
    cancels once its job exists: each withdraws its own job, and only it. A window whose document
    was handed over whole before its cancel came (a race on a slow machine) is told it was too
    late, and its job stays; such a try counts only if the other window's cancel withdrew its
    job, and is made again where neither did."""
    server.client(["cupsdisable", QUEUE])
    try:
        older_path = write_roster(server, "un lavoro di prima", "older")
        server.client(["lp", "-d", QUEUE, "-t", DOCUMENT_NAME, older_path])
        older = job_ids(server, "not-completed")
        check(len(older) == 1, f"the older job: {older!r}")
        rows = header_row() + "".join("\r\n" + character_row(i) for i in range(10000))
        paths = [write_roster(server, rows, f"window-{n}") for n in (1, 2)]
        for attempt in range(1, tries + 1):
            drivers = [subprocess.Popen([helper, "--service", str(server.process.pid),
                                         "--cancel-at-job", path],
                                        env=server.client_environment(),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                       for path in paths]
            reports = []
            for driver in drivers:
                out, err = driver.communicate(timeout=120)
                check(driver.returncode == 0, f"a window failed ({driver.returncode}): {out.decode()}{err.decode()}")
                reports.append(json.loads(out.decode()))
            jobs = [report["jobs"] for report in reports]
            check(all(len(j) == 1 for j in jobs) and jobs[0] != jobs[1]
                  and older[0] not in jobs[0] + jobs[1],
                  f"two windows: jobs {jobs!r}, the older job {older[0]}")
            kept = []
            for report, (job,) in zip(reports, jobs):
                check(report["messages"] in ([withdrawn(job)], [too_late(job)]),
                      f"two windows: the window of job {job} was told {report['messages']!r}")
                check(report["roster_kept"], "two windows: a roster changed while printing")
                if report["messages"] == [too_late(job)]:
                    kept.append(job)
            queue = job_ids(server, "not-completed")
            check(queue == sorted(older + kept),
                  f"two windows: the queue holds {queue!r}, expected the older job {older[0]} "
                  f"and the jobs handed over before their cancel {kept!r}")
            for job in kept:
                server.client(["cancel", str(job)])
            if len(kept) < 2:
                break
            print(f"two windows, try {attempt}: both documents were handed over before their "
                  "cancel; again")
        check(len(kept) < 2, f"two windows: in {tries} tries no cancel came before the hand-over")
        server.client(["cancel", str(older[0])])
    finally:
        server.client(["cupsenable", QUEUE])
    print(f"checked: two windows cancelled jobs {jobs[0][0]} and {jobs[1][0]} (withdrawn unless "
          f"handed over first: {kept!r}), the older job {older[0]} stayed")


def run(helper, server):
    if not server.start():
        skip("cupsd could not start:\n" + server.startup_output())
    print(f"private CUPS server at {server.socket}")
    server.add_queue()

    # A printer, but none chosen as the default: nothing is printed anywhere.
    result = print_roster(server, helper, header_row(), "no-default")
    check(result["messages"] == [NO_PRINTER],
          f"without a default printer the user was told {result['messages']!r}")
    check(not server.jobs("all"), "a job was sent although no printer is the default")

    server.client(["lpadmin", "-d", QUEUE])

    # The default printer refuses jobs: the user is told, and nothing is printed.
    server.client(["cupsreject", QUEUE])
    result = print_roster(server, helper, header_row(), "refused")
    check(result["messages"] == [REFUSED],
          f"with the printer refusing jobs the user was told {result['messages']!r}")
    check(not server.jobs("all"), "a job was sent although the printer refuses jobs")
    server.client(["cupsaccept", QUEUE])

    # Right after start: the band of empty lines and the header alone, on one page.
    pdf = print_and_collect(server, helper, header_row(), "header")
    pages, _ = check_document(pdf, header_row(), expected_pages=1)
    header_top = pages[0][2][0][0][1]

    # A long roster with a hand-typed note: several pages, nothing lost.
    roster = long_roster()
    pdf = print_and_collect(server, helper, roster, "long")
    pages, matched = check_document(pdf, roster)
    check(len(pages) >= 4, f"300 rows on {len(pages)} pages")
    pitch = line_pitch(pages[0][2])
    check(abs(pitch - 8 * 1.1) < 8 * 0.3, f"line pitch of {pitch:.2f} points for an 8 point font")
    printable_top = LETTER_PRINTABLE[1]
    # Two items CR LF, each taking two lines, before the roster; later pages start at the top.
    band = (header_top - printable_top) / pitch
    check(abs(band - 4) < 0.25, f"the roster starts {band:.2f} lines below the top, expected 4")
    check(abs(pages[0][2][0][0][1] - header_top) < 0.01, "the two documents start differently")
    for number, (_, _, lines) in enumerate(pages[1:], start=2):
        offset = (lines[0][0][1] - printable_top) / pitch
        check(offset < 0.25, f"page {number} starts {offset:.2f} lines below the top")
    note_lines = next(printed for line, printed in matched if line == NOTE)
    check(len(note_lines) >= 2, "the hand-typed note was not wrapped")

    check_heading_and_page_numbers(server, helper)
    check_forty_thousand_rows_on_a_busy_machine(server, helper)
    check_stopped_midway(server, helper)
    check_two_presses(server, helper)
    check_silent_server(server, helper)
    check_wrapped_rows_at_page_ends(server, helper)
    check_two_windows_and_an_older_job(server, helper)
    check_close_during_a_print_that_ends(server, helper)
    check_job_cancelled_by_someone_else(server, helper)
    check_no_job_history(helper, server.root)
    check_service_stopped(server, helper)

    # The server stops: no print service at all.
    server.stop()
    before = os.stat(server.output)
    result = print_roster(server, helper, roster, "stopped")
    check(result["messages"] == [NO_SERVICE],
          f"with the print system stopped the user was told {result['messages']!r}")
    after = os.stat(server.output)
    check((before.st_size, before.st_mtime_ns) == (after.st_size, after.st_mtime_ns),
          "something was printed with the print system stopped")
    print(f"printed and checked: the header alone, then {len(pages)} pages of 300 rows")


def main():
    global LONG_ROWS
    arguments = sys.argv[1:]
    keep = "--keep" in arguments
    if keep:
        arguments.remove("--keep")
    if len(arguments) == 3 and arguments[1] == "--rows" and arguments[2].isdigit():
        LONG_ROWS = int(arguments[2])
        arguments = arguments[:1]
    if len(arguments) != 1:
        print(__doc__)
        return 2
    helper = os.path.abspath(arguments[0])
    try:
        return test(helper, keep=keep)
    except Skip as reason:
        if os.environ.get("CI") == "true":
            print(f"FAILED: {reason} (CI is \"true\", so this test may not be skipped)")
            return 1
        print(f"SKIPPED: {reason}")
        return SKIP


def test(helper, keep):
    missing = [tool for tool in ["cupsd", "lpadmin", "lpstat", "lpinfo", "pdftotext", "pdftohtml",
                                 "pdfinfo"]
               if shutil.which(tool, path=os.environ.get("PATH", "") + ":/usr/sbin:/sbin") is None]
    if missing:
        skip("missing tools: " + ", ".join(missing))
    if not os.path.exists(os.path.join(SERVER_BIN, "filter", "pdftopdf")):
        skip("the pdftopdf filter of cups-filters is missing")
    os.environ["PATH"] = os.environ.get("PATH", "") + ":/usr/sbin:/sbin"

    root = tempfile.mkdtemp(prefix="png-print-", dir=traversable_base())
    os.chmod(root, 0o755)
    server = Server(root)
    try:
        run(helper, server)
    except Failure as failure:
        print(f"FAILED: {failure}\n(files kept in {root})")
        return 1
    except Skip:
        shutil.rmtree(root, ignore_errors=True)
        raise
    finally:
        server.stop()
    if keep:
        print(f"files kept in {root}")
    else:
        shutil.rmtree(root, ignore_errors=True)
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
