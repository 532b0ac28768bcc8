#!/usr/bin/env python3
"""Works the program by keys, as a blind user would, with the desktop's screen reader (Orca)
listening, and checks what Orca says: the words it hands to speech, which its debug output records
as "SPEECH OUTPUT" lines.

Usage: check_screen_reader.py PROGRAM            runs the checks
       check_screen_reader.py PROGRAM KEYS...     prints what Orca says after each group of keys
                                                  (xdotool key names, a group's keys separated
                                                  by blanks), then the names of the shown
                                                  labels, for trying things out
       check_screen_reader.py --labels            prints the names of the labels the program's
                                                  window shows, as the accessibility bus tells
                                                  them (run by the checks themselves)

Must run inside a private D-Bus session (dbus-run-session). Starts, each of its own: a virtual X
server, the accessibility bus, speech-dispatcher with espeak-ng (speaking to ALSA's "null" device,
so that no sound card is needed), the program and Orca, with a private home and private settings.
Prints one line per check and exits 1 when any fails.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

# Every wait is for a condition; these are only the limits, generous for a busy machine.
START_LIMIT = 180.0   # for a helper, Orca or the window to be ready
SPEECH_LIMIT = 60.0   # for Orca to say what a key did
QUIET = float(os.environ.get("PNG_ORCA_QUIET", "1.5"))  # with nothing more said for this long, Orca has finished speaking
WINDOW_CAPTION = "Generatore Automatico PNG Tavro"

failures = []


def check(ok, what, heard=None):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)
        if heard is not None:
            print("      heard: " + " | ".join(heard))
    return ok


def wait_for(condition, limit, step=0.1):
    """Calls `condition` until it returns something true, or `limit` seconds pass."""
    end = time.monotonic() + limit
    while True:
        result = condition()
        if result or time.monotonic() > end:
            return result
        time.sleep(step)


class OrcaLog:
    """Orca's debug output, read as Orca writes it.

    Orca writes its debug file through a buffered file, in blocks, so a file on disk shows the
    latest lines late or never. Given a terminal instead, it writes line by line: its "file" is a
    pseudo-terminal, whose other end is read here.
    """

    # The words, then what Orca may add: the voice's name or its settings (a list of them in flat
    # review).
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\}|\[\{.*\}\])?\s*$")

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        # Raw: no echo, no line-end translation, no line limit.
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self._slave = slave
        self._lines = []
        self._lock = threading.Lock()
        self._copy = open(copy_path, "w", encoding="utf-8", errors="replace")
        self._last_line_at = time.monotonic()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *whole, pending = pending.split(b"\n")
            with self._lock:
                for raw in whole:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self._lines.append(line)
                    self._copy.write(line + "\n")
                self._copy.flush()
                self._last_line_at = time.monotonic()

    def mark(self):
        with self._lock:
            return len(self._lines)

    def lines(self, since=0):
        with self._lock:
            return self._lines[since:]

    def spoken(self, since=0):
        """What Orca handed to speech since `since`, in order; words over several lines (a
        description with line breaks) as one, their lines joined by blanks."""
        said = []
        lines = self.lines(since)
        for k, line in enumerate(lines):
            if "SPEECH OUTPUT: '" not in line:
                continue
            # A logged text ends where the line matches: a line break in the words continues it.
            for end in range(k, min(k + 20, len(lines))):
                found = self.SPEECH.search(" ".join(lines[k:end + 1]))
                if found:
                    said.append(found.group(1))
                    break
        return said

    def quiet_for(self, seconds):
        with self._lock:
            return time.monotonic() - self._last_line_at >= seconds


class Session:
    """The virtual X server, the buses, speech, the program and Orca, each started here."""

    def __init__(self, program):
        self.program = program
        self.work = tempfile.mkdtemp(prefix="png-orca-")
        self.processes = []
        self.env = dict(os.environ)
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        for path in [home, runtime]:
            os.makedirs(path, mode=0o700)
        # Orca, speech-dispatcher and their libraries keep settings and sockets here, never in the
        # user's own places.
        self.env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # Orca's own words in English, whatever the machine's language: the checks look for
            # the program's words, which are Italian in any case.
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
            "NO_AT_BRIDGE": "0",
        })
        self.log = None

    def start(self, name, command, **kwargs):
        out = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(command, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def start_x(self):
        read_end, write_end = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                            "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write_end])
        os.close(write_end)
        number = b""
        end = time.monotonic() + START_LIMIT
        while not number.endswith(b"\n") and time.monotonic() < end:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            return False
        self.env["DISPLAY"] = ":" + number.decode().strip()
        return True

    def start_accessibility_bus(self, launcher):
        self.start("at-spi-bus", [launcher, "--launch-immediately"])

    def start_speech(self):
        """speech-dispatcher, running before Orca asks for it: Orca's own start of it can wait on
        a pipe for ever. Speaks with espeak-ng into ALSA's "null" device."""
        config = os.path.join(self.work, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\n'
                       'AudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n'
                       'DefaultLanguage "it"\n')
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                    os.path.join(config, "modules"))
        self.start("speech-dispatcher",
                   ["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--config-dir", config, "--log-dir", os.path.join(self.work, "speechd")])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        return wait_for(lambda: os.path.exists(socket), START_LIMIT)

    def start_program(self):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        saved, self.env = self.env, env
        self.start("program", [self.program])
        self.env = saved
        return wait_for(self.window_id, START_LIMIT, 0.5)

    def window_id(self):
        found = subprocess.run(["xdotool", "search", "--name", WINDOW_CAPTION], env=self.env,
                               capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def start_orca(self):
        """Orca, with speech on and braille off. On a busy machine Orca may give up its own start
        (it aborts what takes more than a few seconds): it is started again, a few times."""
        self.log = OrcaLog(os.path.join(self.work, "orca-debug.log"))
        prefs = os.path.join(self.work, "orca")
        for _ in range(3):
            mark = self.log.mark()
            orca = self.start("orca", ["orca", "--user-prefs", prefs, "--debug-file",
                                       self.log.path, "--disable", "braille"])

            def ready():
                if orca.poll() is not None:
                    return "gone"
                lines = self.log.lines(mark)
                if any("TIMEOUT: something has hung" in line for line in lines):
                    return "hung"
                if "Screen reader on." in self.log.spoken(mark):
                    return "ready"
                return None

            outcome = wait_for(ready, START_LIMIT, 0.2)
            if outcome == "ready":
                self.orca = orca
                return True
            orca.kill()
            orca.wait()
        return False

    def focus_window(self):
        window = self.window_id()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.env, timeout=60)

    def keys(self, *names):
        """Presses the keys, one after another, as the X server's keyboard would."""
        subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), env=self.env,
                       timeout=60, check=True)

    def hold(self, name, seconds):
        """Holds the key down for `seconds`: the X server repeats it, as a real keyboard does."""
        subprocess.run(["xdotool", "keydown", name, "sleep", str(seconds), "keyup", name],
                       env=self.env, timeout=60, check=True)

    def say_after(self, keys, expected=None, limit=SPEECH_LIMIT, press=None, quiet=QUIET):
        """Presses `keys` (or runs `press`) and returns what Orca said about it: everything said
        until `expected` (a function of the list said so far) holds and Orca then falls quiet for
        `quiet` seconds, or until `limit`."""
        mark = self.log.mark()
        if press is not None:
            press()
        else:
            self.keys(*keys)

        def done():
            said = self.log.spoken(mark)
            if expected is not None and not expected(said):
                return False
            return bool(said) and self.log.quiet_for(quiet)

        wait_for(done, limit, 0.2)
        return self.log.spoken(mark)

    def shown_labels(self):
        """The names of the labels the window shows, as the accessibility bus tells them."""
        found = subprocess.run(["/usr/bin/python3", os.path.abspath(__file__), "--labels"],
                               env=self.env, capture_output=True, text=True, timeout=120)
        return found.stdout.splitlines() if found.returncode == 0 else []

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def find_launcher():
    for candidate in ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                      "/usr/lib/at-spi2/at-spi-bus-launcher"]:
        if os.access(candidate, os.X_OK):
            return candidate
    return None


def start_session(program):
    session = Session(program)
    if not check(session.start_x(), "the virtual X server started"):
        return session, False
    session.start_accessibility_bus(find_launcher())
    if not check(session.start_speech(), "speech-dispatcher is listening"):
        return session, False
    if not check(session.start_program(), "the program's window is up"):
        return session, False
    if not check(session.start_orca(), "Orca started and said so ('Screen reader on.')"):
        return session, False
    session.focus_window()
    return session, True


def explore(session, groups):
    for group in groups:
        said = session.say_after(group.split())
        print(f"[{group}]")
        for line in said:
            print("    " + line)
    print("[shown labels]")
    for name in session.shown_labels():
        print("    " + name)


def print_shown_labels():
    """Prints the names of the labels shown in the program's window, one a line, read afresh from
    the accessibility bus (a process of its own, so that no cached name is stale)."""
    import pyatspi

    def everything(root):
        yield root
        for child in root:
            if child is not None:
                yield from everything(child)

    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "generatore-png":
            continue
        for accessible in everything(app):
            if (accessible.getRole() == pyatspi.ROLE_LABEL
                    and accessible.getState().contains(pyatspi.STATE_SHOWING)):
                print(accessible.name)
        return 0
    return 1


def main():
    if sys.argv[1:] == ["--labels"]:
        return print_shown_labels()
    program = os.path.abspath(sys.argv[1])
    session, started = start_session(program)
    exploring = len(sys.argv) > 2
    ran = False
    try:
        if started:
            if exploring:
                explore(session, sys.argv[2:])
            else:
                run_checks(session)
        ran = True
    finally:
        session.stop()
        # The logs are kept for a look where something went wrong, or was explored.
        if ran and started and not failures and not exploring:
            shutil.rmtree(session.work, ignore_errors=True)
        else:
            print("work files in " + session.work)
    print(f"{len(failures)} check(s) failed" if failures else "every check passed")
    return 1 if failures else 0


def heard(said, pattern):
    """The first line said that matches `pattern`, or None."""
    for line in said:
        if re.search(pattern, line):
            return line
    return None


def hears(*patterns):
    return lambda said: all(heard(said, p) is not None for p in patterns)


# Value boxes that Orca's flat review must read with their figures: every group of the sheet (the
# stats and their bonuses, level, points, realm, a weapon row, a secondary skill, a resistance
# roll). Every other label the window shows must be read too; these must also be there.
REVIEWED_BOXES = (["FR", "AG", "CO", "IN", "IT", "PR", "AS"] +
                  ["Bonus " + stat for stat in ["FR", "AG", "CO", "IN", "IT", "PR"]] +
                  ["Livello", "Punti", "Regno", "Arma 1° (FR)", "Arrampicarsi", "TR Essenza"])


def review_window(session):
    """Orca's flat review of the window, from its first line to its last (desktop layout: keypad
    minus enters and leaves it, Insert with keypad 9 goes to the last line and with keypad 7 to
    the first, keypad 9 to the next line; the keys are the keypad's with Num Lock off, as Orca
    binds them). Returns whether it was entered and left, and the lines it spoke."""
    said = session.say_after(["KP_Subtract"], hears(r"^Entering flat review"))
    if heard(said, r"^Entering flat review") is None:
        return False, said
    # One line is said for each key: waiting for it, and then only briefly for more, keeps the
    # lines in order without waiting long on each.
    one_line = dict(expected=lambda said: len(said) > 0, quiet=0.5)
    last = session.say_after(["KP_Insert+KP_Page_Up"], **one_line)
    lines = session.say_after(["KP_Insert+KP_Home"], **one_line)
    # On the last line, the next-line key says nothing: the review stops at the line that the
    # last-line key said.
    while last and lines and last[-1] not in lines and len(lines) < 200:
        line = session.say_after(["KP_Page_Up"], **one_line)
        if not line:
            break
        lines += line
    said = session.say_after(["KP_Subtract"], hears(r"^Leaving flat review"))
    left = heard(said, r"^Leaving flat review") is not None
    return left and bool(last) and last[-1] in lines, lines


def check_flat_review(session):
    """Orca's flat review reads every label the window shows with its figure, as the
    accessibility bus names them (the figures the program shows)."""
    names = session.shown_labels()
    boxes = {what: figure_of(names, what) for what in REVIEWED_BOXES}
    check(all(boxes.values()), "the accessibility bus names the value boxes of every group of the "
          "sheet with their figures: " + ", ".join(f"{w} {f}" for w, f in boxes.items()),
          [name for name in names])
    whole, lines = review_window(session)
    check(whole, f"Orca's flat review goes from the window's first line to its last "
          f"({len(lines)} lines)", lines)
    missing = unheard(names, lines)
    check(bool(names) and not missing,
          f"Orca's flat review reads all the {len(names)} labels shown, each value box with its "
          f"figure" + (f" (not heard: {', '.join(missing)})" if missing else ""), lines)


def unheard(names, lines):
    """The `names` that the spoken `lines` do not say, each as a run of whole words. A name found
    is taken out, so that one inside a longer one ("FR 15" in "Bonus FR 15") counts for only one
    of them."""
    review = " \n ".join(" " + line + " " for line in lines)
    missing = []
    for name in sorted(names, key=len, reverse=True):
        found = re.search(r"(?<= )" + re.escape(name) + r"(?= )", review)
        if found is None:
            missing.append(name)
        else:
            review = review[:found.start()] + "#" + review[found.end():]
    return missing


def figure_of(names, what):
    """The figure of the value box `what` among the labels' `names` ("FR 84" gives "84" for
    "FR"), or None."""
    for name in names:
        if name.startswith(what + " ") and " " not in name[len(what) + 1:]:
            return name[len(what) + 1:]
    return None


def run_checks(session):
    stats = r"FR \d+, AG \d+, CO \d+, IN \d+, IT \d+, PR \d+, AS \d+"
    # The race list has the focus when the window opens; typing a name chooses that race.
    said = session.say_after(["n", "a", "n", "o"], hears(r"Nano: " + stats))
    check(heard(said, r"^notification Nano: " + stats + r"\.?$") is not None,
          "choosing 'Nano' says its seven stats by figure", said)

    said = session.say_after(["Tab", "Tab"], hears(r"^\+ push button"))
    said = session.say_after(["space"], hears(r"Livello \d+"))
    check(heard(said, r"notification Livello 2\b") is not None, "'+' says 'Livello 2'", said)
    said = session.say_after(["Prior"], hears(r"Livello \d+"))
    check([line for line in said if "Livello" in line] == ["notification Livello 12."],
          "Page Up on '+' says 'Livello 12', once", said)
    # Held, the server repeats the key: the level where the hold ended is said, once, and one
    # Ctrl+Z takes the whole hold back to level 12.
    for key, name, beyond in [("Prior", "Page Up", 22), ("space", "Space", 13)]:
        said = session.say_after([], hears(r"Livello \d+"), press=lambda: session.hold(key, 2))
        levels = [line for line in said if "Livello" in line]
        check(len(levels) == 1 and re.fullmatch(r"notification Livello (\d+)\.", levels[0]) and
              int(levels[0].split()[2].rstrip(".")) > beyond,
              f"{name} held on '+' says the level where the hold ended, once", said)
        said = session.say_after(["ctrl+z"], hears(r"Annullato"))
        check(heard(said, r"notification Annullato: livello da 12 a \d+\.?$") is not None,
              f"Ctrl+Z says it took the whole hold of {name} back", said)

    said = session.say_after(["Tab"], hears(r"Professione"))
    said = session.say_after(["space"], hears(r"Guerriero: ", r"^\+2 FR push button"))
    check(heard(said, r"Guerriero: Resistenza Fisica \d+, Arma 1° \(FR\) \d+, Arma 2° \(AG\) "
                      r"\d+, Punti Magia \d+, (Regno \w+, )?\d+ punti da spendere") is not None,
          "choosing 'Guerriero' says hit points, weapons, power points and the points to spend",
          said)
    focus = [line for line in said if re.search(r" (push button|list item|list)\.$", line)
             or re.search(r"\d+ of \d+\.$", line)]
    check(bool(focus) and focus[-1] == "+2 FR push button.",
          "after the profession, Orca names the real focus, '+2 FR'", said)
    check(heard(said, r"^Libera, restano \d+ punti") is not None,
          "'+2 FR' says it is free and how many points are left", said)

    said = session.say_after(["space"], hears(r"\+2 FR: FR \d+"))
    line = heard(said, r"\+2 FR: FR \d+")
    check(line is not None and re.search(r"(restano \d+ punti|resta 1 punto)\.?$", line),
          "'+2 FR' says the new FR and the points left", said)

    said = session.say_after(["ctrl+z"], hears(r"Annullato"))
    check(heard(said, r"notification Annullato: \+2 FR\.?$") is not None,
          "Ctrl+Z says what it took back: '+2 FR'", said)

    check_flat_review(session)

    said = session.say_after(["alt+i"], hears(r"inserita nell'elenco"))
    check(heard(said, r"notification Riga 1 inserita nell'elenco") is not None,
          "'Inserisci' says the row it added", said)

    # To the roster box, backwards through the keyboard's order.
    for _ in range(8):
        said = session.say_after(["shift+Tab"], hears(r"push button|list|text"))
        if heard(said, r"^Elenco dei PNG text") is not None:
            break
    check(heard(said, r"^Elenco dei PNG text") is not None, "Shift+Tab reaches the roster box",
          said)
    check(all(len(line) < 200 for line in said),
          "the roster box says no long legend on entry", said)
    said = session.say_after(["ctrl+Home"], hears(r"Intestazione"))
    said = session.say_after(["ctrl+End"], hears(r"Riga 1: "))
    check(heard(said, r"Riga 1: Nano Guerriero, Lvl\. \d+°, BO \d+ / \d+, BD Ag -?\d+ / -?\d+, "
                      r"PF \d+") is not None,
          "the roster's row reads as its cells, each with its column", said)

    # "<<   Reset" from its key, then Ctrl+Z wherever the focus is left: the roster comes back.
    said = session.say_after(["alt+r"], hears(r"Reset push button"))
    said = session.say_after(["space"], hears(r"Elenco riportato alla sola intestazione"))
    check(heard(said, r"notification Elenco riportato alla sola intestazione") is not None,
          "'<<   Reset' says the roster is back to its header", said)
    said = session.say_after(["ctrl+z"], hears(r"Annullato"))
    check(heard(said, r"notification Annullato: reset dell'elenco\.?$") is not None,
          "Ctrl+Z right after the reset says it took the reset back", said)


if __name__ == "__main__":
    sys.exit(main())
