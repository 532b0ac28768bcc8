#!/usr/bin/env python3
"""The window on Wayland, under Weston (Debian's reference compositor) with its X11 back end inside
a virtual X server of its own (run_in_xvfb), driven as a user would with xdotool's pointer. Weston
has a runtime folder and a socket name of its own.

  weston_test.py PROGRAM WINDOW_TEST

First WINDOW_TEST (the window's own checks, run on the compositor: filling the screen on its word,
the print's progress window and note); then PROGRAM itself: the size it declares is the size it
draws, the hot area of "<<   Reset" takes the pointer where it does on X11, and a click on the
title bar's maximise button, then one on the race list, leave it running. Pictures of the screen
are left beside the test, as weston-*.png. Exit status 77 where a tool is missing.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Weston's output inside a larger X screen: the pointer enters Weston's window from outside it,
# the only way Weston starts following xdotool's pointer.
SCREEN = (1280, 1024)
OUTPUT = (1000, 720)
# The title bar that Qt 6's Wayland plugin draws: its height, its border, and its buttons (width
# 18, 5 apart, the last 8 from the right edge), maximise the second from the right.
TITLE, BORDER = 30, 3
MAXIMISE_FROM_RIGHT = 8 + 18 + 5 + 9
# The window's client area on X11, in pixels, and the hot area's uncovered strips within it: to
# the right of the roster box, and below it.
RIGHT_STRIP = (635, 415)
BOTTOM_STRIP = (600, 429)
# A point of the reset button, which covers the roster box's white while it shows.
RESET_BUTTON = (600, 418)
WHITE = (255, 255, 255)

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        failures.append(what)


def screenshot(display, path):
    subprocess.run(["import", "-display", display, "-window", "root", "-crop",
                    "%dx%d+0+0" % OUTPUT, "+repage", path], check=True)


def pixels(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    magic, size, _, body = data.split(b"\n", 3)
    width, height = map(int, size.split())
    return width, height, body


def pixel(image, x, y):
    width, _, body = image
    i = (y * width + x) * 3
    return tuple(body[i:i + 3])


def find_title_bar(image):
    """The top-left corner of the window's title bar: the first row with a long run of its colour,
    and on the row just above the client area, where nothing is drawn on it, where that run
    starts."""
    width, height, body = image
    for y in range(height - TITLE):
        row = body[y * width * 3:(y + 1) * width * 3]
        colour = None
        for x in range(0, width - 600):
            if row[x * 3:x * 3 + 3] * 600 == row[x * 3:(x + 600) * 3]:
                colour = row[x * 3:x * 3 + 3]
                break
        if colour is None or colour in (b"\x00\x00\x00", b"\xff\xff\xff"):
            continue
        below = body[(y + TITLE - 2) * width * 3:(y + TITLE - 1) * width * 3]
        x = below.find(colour * 20)
        while x >= 0 and x % 3:
            x = below.find(colour * 20, x + 1)
        if x >= 0:
            return x // 3, y
    return None


def main():
    program, window_test = sys.argv[1:3]
    missing = [tool for tool in ("Xvfb", "xauth", "weston", "xdotool", "import", "convert")
               if shutil.which(tool) is None]
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        missing.append("Qt's Wayland plugin (qt6-wayland)")
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return 77
    if os.environ.get("PNG_WESTON_INSIDE") != "1":
        # Under a virtual X server of its own, as every test that starts one.
        xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                            "scripts", "lib", "xvfb.sh")
        return subprocess.run(
            ["bash", "-c", 'source "$0"; run_in_xvfb "$@"', xvfb, "%dx%dx24" % SCREEN, "env",
             "PNG_WESTON_INSIDE=1", sys.executable, os.path.abspath(__file__), program,
             window_test]).returncode

    display = os.environ["DISPLAY"]
    tmp = tempfile.mkdtemp(prefix="png-weston-")
    runtime = os.path.join(tmp, "run")
    os.mkdir(runtime, 0o700)
    socket = "png-weston-%d" % os.getpid()
    children = []
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        weston = subprocess.Popen(
            ["weston", "--no-config", "--backend=x11-backend.so", "--width=%d" % OUTPUT[0],
             "--height=%d" % OUTPUT[1], "--socket=" + socket, "--idle-time=0"],
            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(tmp, "weston.log"), "w"))
        children.append(weston)
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(runtime, socket)):
            if time.monotonic() > deadline or weston.poll() is not None:
                print(open(os.path.join(tmp, "weston.log")).read())
                print("FAILED: Weston did not start")
                return 1
            time.sleep(0.1)
        # Weston's own panel and background come up after its socket.
        time.sleep(2)
        wayland = dict(env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket)
        wayland.pop("QT_QPA_PLATFORMTHEME", None)

        check(subprocess.run([window_test], env=wayland, timeout=120).returncode == 0,
              "the window's own checks on Wayland")

        log_path = os.path.join(tmp, "wayland.log")
        window = subprocess.Popen([program], env=dict(wayland, WAYLAND_DEBUG="1"),
                                  stdout=subprocess.DEVNULL, stderr=open(log_path, "w"))
        children.append(window)
        corner = None
        deadline = time.monotonic() + 20
        while corner is None and time.monotonic() < deadline:
            time.sleep(0.5)
            screenshot(display, "weston-window.png")
            corner = find_title_bar(pixels("weston-window.png"))
        if corner is None:
            check(False, "the window shows under Weston")
            return 1
        client = (corner[0] + BORDER, corner[1] + TITLE)

        def xdotool(*args):
            subprocess.run(["xdotool"] + [str(a) for a in args], env=env, check=True)
            time.sleep(0.3)

        def at(point):
            return client[0] + point[0], client[1] + point[1]

        log = open(log_path).read()
        declared = re.findall(r"set_max_size\((\d+), (\d+)\)", log)[-1]
        least = re.findall(r"set_min_size\((\d+), (\d+)\)", log)[-1]
        drawn = re.findall(r"set_window_geometry\(0, 0, (\d+), (\d+)\)", log)[-1]
        check(declared == least == drawn,
              "the size declared (%s to %s) is the size drawn (%s)" % (least, declared, drawn))

        # In from outside Weston's window, then to each strip of the hot area.
        xdotool("mousemove", SCREEN[0] - 10, SCREEN[1] - 10)
        for name, point in (("right of", RIGHT_STRIP), ("below", BOTTOM_STRIP)):
            xdotool("mousemove", *at((point[0] - 40, point[1] - 40)))
            xdotool("mousemove", *at((point[0], point[1] - 1)))
            xdotool("mousemove", *at(point))
            screenshot(display, "weston-hot-area.png")
            shown = pixel(pixels("weston-hot-area.png"), *at(RESET_BUTTON)) != WHITE
            check(shown, "the pointer %s the roster box shows \"<<   Reset\"" % name)
            if shown:
                # Its click hides it again (and empties the roster, here its header alone).
                xdotool("mousemove", *at(RESET_BUTTON), "click", 1)

        width = int(drawn[0])
        xdotool("mousemove", corner[0] + width - MAXIMISE_FROM_RIGHT, corner[1] + TITLE // 2,
                "click", 1)
        time.sleep(1)
        screenshot(display, "weston-maximise.png")
        # The list's next repaint is when a compositor ends a window that kept the wrong size.
        xdotool("mousemove", *at((100, 100)), "click", 1)
        time.sleep(1)
        screenshot(display, "weston-after-maximise.png")
        log = open(log_path).read()
        check("set_maximized" in log, "the title bar's maximise button asked to maximise")
        check(window.poll() is None and "Protocol error" not in log,
              "the window runs on after maximise and a click on the list")
        check(find_title_bar(pixels("weston-after-maximise.png")) == corner,
              "the window is back at its size and place")
    finally:
        for child in reversed(children):
            child.terminate()
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
        shutil.rmtree(tmp, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
