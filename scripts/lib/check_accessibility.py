#!/usr/bin/env python3
"""Asks the running program, through the desktop's accessibility bus (AT-SPI), what a screen
reader is told about its window, and works it as a screen reader user would.

Usage: check_accessibility.py APP_NAME [PID]  (the program must already run on the same buses;
with PID, only the application of that process is taken)
Prints one line per check and exits 1 when any fails.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0  # seconds to wait for the program, or for a change to show

failures = []
renamed = []  # the accessibles that announced a new name


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)
    return ok


def pump(seconds):
    """Lets the bus deliver events (and the cache follow them) for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def wait_until(condition):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump(0.1)
        if condition():
            return True
    return False


def find_app(name, pid):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if (app is not None and app.name == name and app.childCount > 0
                    and (pid is None or app.get_process_id() == pid)):
                return app
        time.sleep(0.2)
    return None


def everything(root):
    yield root
    for child in root:
        if child is not None:
            yield from everything(child)


def relations(accessible):
    return {relation.getRelationType() for relation in accessible.getRelationSet()}


class Window:
    """The program's window as the accessibility bus shows it, read afresh on each search."""

    def __init__(self, frame):
        self.frame = frame

    def all(self, role, name=None):
        return [a for a in everything(self.frame)
                if a.getRole() == role and (name is None or a.name == name)]

    def one(self, role, name):
        found = self.all(role, name)
        return found[0] if len(found) == 1 else None

    def value_box(self, what):
        """The shown label that says `what` and its figure ("FR 84"), or only `what` while its
        figure is empty."""
        boxes = [a for a in self.all(pyatspi.ROLE_LABEL) if figure_of(a.name, what) is not None
                 and a.getState().contains(pyatspi.STATE_SHOWING)]
        return boxes[0] if len(boxes) == 1 else None

    def figure(self, what):
        box = self.value_box(what)
        return None if box is None else figure_of(box.name, what)


def figure_of(name, what):
    """The figure in a value box's name `name` for `what`, "" for none, None for another box."""
    if name == what:
        return ""
    if name.startswith(what + " ") and " " not in name[len(what) + 1:].replace(" + ", "+"):
        return name[len(what) + 1:]
    return None


def press(accessible, action_name):
    actions = accessible.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action_name:
            return actions.doAction(i)
    return False


def whole(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return None


def check_wide_row(roster, insert):
    """Adds a row, types a long name after it, and checks where the box shows each cell."""
    lines = roster.queryText().characterCount
    press(insert, "Press")
    check(wait_until(lambda: roster.queryText().characterCount > lines),
          "pressing 'Inserisci' adds a row to the roster")
    name = (" Bruno detto il Rosso, capitano della guardia del ponte vecchio, con la sua scorta "
            "di dodici balestrieri, due cani da presa, uno scudiero e il vecchio cavallo grigio")
    end = roster.queryText().characterCount
    roster.queryEditableText().insertText(end, name, len(name))
    check(wait_until(lambda: roster.queryText().getText(0, -1).endswith(name)),
          "a name typed after the row ends the roster")
    text = roster.queryText()
    whole_text = text.getText(0, -1)
    start = max(whole_text.rfind("\n"), whole_text.rfind("\u2029")) + 1
    row = whole_text[start:]

    def at(offset):
        """Where the box shows the row's character `offset`: its left edge and its top."""
        x, y, _, _ = text.getCharacterExtents(start + offset, pyatspi.DESKTOP_COORDS)
        return x, y

    # Each cell: the offsets of its first and last characters that show.
    cells = []
    begin = 0
    for part in row.split("\t"):
        shown = part.strip(" ")
        if shown:
            first = begin + part.index(shown)
            cells.append((first, first + len(shown) - 1))
        begin += len(part) + 1
    top = at(0)[1]
    whole = all(at(first)[1] == at(last)[1] for first, last in cells[:-1])
    check(len(cells) == 11 and whole,
          "the row with the name keeps each of its cells on one line of the box")
    # The last cell, the resistance rolls and the name, is wider than a line: it starts the
    # continuation, left of the level's column, and breaks only after a blank.
    first, last = cells[-1]
    starts = at(first)
    check(starts[1] > top and at(0)[0] < starts[0] < at(cells[1][0])[0],
          "the cell with the name starts the row's continuation, indented")
    tops = [at(offset)[1] for offset in range(first, last + 1)]
    breaks = [offset for offset in range(1, len(tops)) if tops[offset] != tops[offset - 1]]
    check(len(breaks) > 0 and all(row[first + offset - 1] == " " for offset in breaks),
          "the name breaks across lines only after a blank")


def main():
    app_name = sys.argv[1]
    app = find_app(app_name, int(sys.argv[2]) if len(sys.argv) > 2 else None)
    if not check(app is not None, f"the application {app_name!r} is on the accessibility bus"):
        return 1
    # Only once the program is on the bus: a program that is still starting may ask which events
    # are listened for just before the listener comes, and hear of it only after (Qt asks first,
    # then subscribes to the news), so it would never send them.
    pyatspi.Registry.registerEventListener(
        lambda event: renamed.append(event.source), "object:property-change:accessible-name")
    frame = app[0]
    check(frame.getRole() == pyatspi.ROLE_FRAME and
          frame.name == "Generatore Automatico PNG Tavro",
          "its window is a frame with the window's caption")
    w = Window(frame)

    # Names and figures at start.
    races = w.one(pyatspi.ROLE_LIST, "Razza")
    check(races is not None, "the race list is a list called 'Razza'")
    if races is not None:
        names = [races[i].name for i in range(races.childCount)]
        check(len(names) == 28 and names[0] == "Beorniano" and names[-1] == "Wose"
              and "Nùmenoreano Nero" in names,
              "it holds the 28 races, 'Beorniano' to 'Wose'")
    check(w.one(pyatspi.ROLE_LIST, "Professione") is not None,
          "the profession list is a list called 'Professione'")
    for name, figure in [("FR", "0"), ("Bonus FR", "0"), ("Cuoio Grezzo", "0"), ("Punti", "0"),
                         ("Livello", "1"), ("Regno", ""), ("Arma 1°", "0")]:
        check(w.figure(name) == figure, f"the value box {name!r} shows {figure!r}")
    check(not any(a.getState().contains(pyatspi.STATE_SHOWING)
                  for a in w.all(pyatspi.ROLE_LABEL, "FR")),
          "no caption 'FR' is shown beside the value box, whose name says it")
    # What each figure is: the box's description, the same text as its tooltip.
    for name, says in [("TR Essenza", ["Tiro resistenza (TR)", "Essenza"]),
                       ("TR Veleni", ["Tiro resistenza (TR)", "veleni"]),
                       ("Resistenza Fisica", ["Punti ferita (PF)"]),
                       ("Corazza di Piastre", ["corazza di piastre", "-60"])]:
        box = w.value_box(name)
        check(box is not None and all(part in box.description for part in says),
              f"the value box {name!r} describes its figure ({', '.join(says)})")
    threshold = w.one(pyatspi.ROLE_LABEL, "Soglia di tiro 60")
    check(threshold is not None, "the roll-threshold label is called 'Soglia di tiro 60'")
    notifications = w.all(pyatspi.ROLE_NOTIFICATION)
    check(len(notifications) == 1, "the window has one notification, which says outcomes")
    plus = w.one(pyatspi.ROLE_PUSH_BUTTON, "+")
    check(plus is not None and plus.getState().contains(pyatspi.STATE_SENSITIVE),
          "'+' is a push button, enabled")
    for name in ["-", "Inserisci", "Stampa"]:
        check(w.one(pyatspi.ROLE_PUSH_BUTTON, name) is not None, f"{name!r} is a push button")
    options = [a for a in w.all(pyatspi.ROLE_PUSH_BUTTON) if a.parent.name == " Background"]
    check(len(options) == 19 and options[0].name == "+2 FR" and options[-1].name == "Arma +15"
          and not any(a.getState().contains(pyatspi.STATE_SENSITIVE) for a in options),
          "the 19 option buttons, '+2 FR' to 'Arma +15', all disabled")
    roster = w.one(pyatspi.ROLE_TEXT, "Elenco dei PNG")
    check(roster is not None and roster.queryText().getText(0, 5) == "Razza",
          "the roster box 'Elenco dei PNG' holds the header row")
    check(roster is not None and "Alt+L" in roster.description and len(roster.description) < 200,
          "its description is short and names the key that reads the legend")
    reset = w.one(pyatspi.ROLE_PUSH_BUTTON, "<<   Reset")
    check(reset is not None and "Ctrl+Z" in reset.description,
          "'<<   Reset' says that Ctrl+Z brings the roster back")
    check(not any(a.getState().contains(pyatspi.STATE_SHOWING)
                  for a in w.all(pyatspi.ROLE_LABEL, "")),
          "no label without a name is shown (the hot area is hidden)")

    # Worked through the bus, as a screen reader user would.
    pump(0.5)  # lets the program learn that someone listens for changes
    if plus is not None:
        press(plus, "Press")
        check(wait_until(lambda: w.figure("Livello") == "2"), "pressing '+' makes 'Livello' 2")
    if threshold is not None:
        press(threshold, "Press")
        check(wait_until(lambda: threshold.name == "Soglia di tiro 62"),
              "pressing the roll-threshold label makes it 62")
    if races is not None:
        nano = [races[i] for i in range(races.childCount) if races[i].name == "Nano"]
        renamed.clear()
        races.queryTable().addRowSelection(nano[0].getIndexInParent())
        # "FR" is rolled again until it reaches the threshold, 62 now; no roll exceeds 102.
        check(wait_until(lambda: 62 <= (whole(w.figure("FR")) or 0) <= 102),
              "choosing 'Nano' rolls 'FR' between 62 and 102")
        # The figure can be read before the bus has delivered the event that announces it.
        check(wait_until(lambda: any(figure_of(a.name, "FR") for a in renamed)),
              "the value box 'FR' announced its new figure")
    professions = w.one(pyatspi.ROLE_LIST, "Professione")
    if professions is not None and professions.childCount > 0:
        first = professions[0].name
        check(first == "Guerriero", "the dwarf's first profession is 'Guerriero'")
        professions.queryTable().addRowSelection(0)
        check(wait_until(lambda: w.figure("Arma 1° (FR)") not in (None, "")),
              "choosing 'Guerriero' names the first weapon's box 'Arma 1° (FR)' and its figure")
        options = [a for a in w.all(pyatspi.ROLE_PUSH_BUTTON) if a.parent.name == " Background"]
        check(len(options) == 19 and
              all(a.getState().contains(pyatspi.STATE_SENSITIVE) for a in options),
              "the 19 option buttons are enabled")

    insert = w.one(pyatspi.ROLE_PUSH_BUTTON, "Inserisci")
    if roster is not None and insert is not None:
        check_wide_row(roster, insert)

    print(f"{len(failures)} check(s) failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
