# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game's controls over AT-SPI, plays one wrong answer with the keyboard and opens the
help and about windows.

Usage: accessibility.py GAME DATA WORK   (run inside a D-Bus session, with DISPLAY set)
"""
import os
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

game_path, data, work = sys.argv[1:4]
failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")


def wait_for(what, find, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit(f"FAIL: {what} never came")


def objects(root):
    """Every accessible below root, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(child for child in node if child is not None)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def named(app, name, role=None):
    for node in objects(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)
    time.sleep(0.5)


def focus_main_window():
    """Without a window manager nothing gives the window the keyboard focus but a request."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tivelmar", "windowfocus"],
                   check=True, stdout=subprocess.DEVNULL, timeout=10)


def click(node, button=1):
    """A click in the middle of node, as a player's pointer would make it."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", str(button)],
                   check=True, timeout=10)
    time.sleep(0.5)


def drawn_words(picture):
    """The words a picture's SVG source draws, but the title of its band."""
    svg = ElementTree.parse(os.path.join(data, os.pardir, "assets", "art", picture))
    texts = svg.getroot().iter("{http://www.w3.org/2000/svg}text")
    return " ".join(" ".join(t.itertext()) for t in texts if t.get("class") != "band-title").split()


def shown_dialog(name):
    return wait_for(f"the window {name}", lambda: next((n for n in objects(app) if n.name == name
                                                         and n.getRole() == pyatspi.ROLE_DIALOG and showing(n)), None))


# Every block of this bank asks the same question, whose first answer in the file is right.
folder = os.path.join(work, "data")
os.mkdir(folder)
for picture in ("back_prima.bmp", "back2.bmp", "b1.bmp", "b2.bmp", "b3.bmp"):
    shutil.copy(os.path.join(data, picture), folder)
block = "Cine a zidit corabia?\r\n\r\n\r\n1\r\nNoe\r\n0\r\nAvraam\r\n0\r\nMoise\r\nGeneza 6:14\r\n\r\n"
for bank in ("u.zol", "m.zol", "g.zol"):
    with open(os.path.join(folder, bank), "w", newline="") as out:
        out.write("header\r\n" + block * 510)

game = subprocess.Popen([game_path], cwd=folder)
starts = 1
try:
    def application():
        global game, starts
        # Under the sanitizers the game now and then fails to open the display that answered
        # a moment before and exits at once; a second start meets it. A game that keeps
        # failing fails the test.
        if game.poll() is not None and starts < 3:
            print(f"the game ended with {game.returncode} before it showed; starting it again", flush=True)
            game = subprocess.Popen([game_path], cwd=folder)
            starts += 1
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "tivelmar":
                return app
        return None

    app = wait_for("the game on the accessibility bus", application)
    main = wait_for("the main window", lambda: named(app, "Tivelmar", pyatspi.ROLE_FRAME))
    for name, role in [("Imagine de fundal", pyatspi.ROLE_IMAGE), ("Închide", pyatspi.ROLE_PUSH_BUTTON),
                       ("Ajutor", pyatspi.ROLE_PUSH_BUTTON), ("Următoarea întrebare", pyatspi.ROLE_IMAGE),
                       ("Întrebare", pyatspi.ROLE_LABEL), ("Răspunsuri corecte", pyatspi.ROLE_LABEL)]:
        node = named(main, name)
        check(f"role of {name}", node and node.getRole(), role)
    check("nameless controls", [n.getRoleName() for n in objects(main) if not n.name and n is not main], [])

    # The menu key opens the menu, Down reaches its first entry, which starts a test.
    focus_main_window()
    key("Menu")
    key("Down")
    key("Return")
    question = named(main, "Întrebare")
    wait_for("the first question", lambda: showing(question) and text_of(question).startswith("1. "))
    check("question text", text_of(question), "1. Cine a zidit corabia?  ")
    check("score text", text_of(named(main, "Răspunsuri corecte")), "0%")

    choices = [n for n in objects(main) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    check("choice captions", sorted(c.name for c in choices), ["Avraam", "Moise", "Noe"])
    check("choice descriptions", sorted(c.description for c in choices), ["Răspunsul 1", "Răspunsul 2", "Răspunsul 3"])
    wrong = next(c for c in choices if c.name != "Noe")
    wrong.queryComponent().grabFocus()
    time.sleep(0.3)
    key("space")
    check("wrong choice checked", wrong.getState().contains(pyatspi.STATE_CHECKED), True)
    key("Return")

    dialog = shown_dialog("Răspuns greșit")
    message = 'Raspunsul corect este "Noe" . Vezi: Geneza 6:14.'
    check("incorrect-answer window's description", dialog.description, message)
    check("message text", text_of(named(dialog, "Mesaj", pyatspi.ROLE_LABEL)), message)
    check("OK button", bool(named(dialog, "OK", pyatspi.ROLE_PUSH_BUTTON)), True)
    key("Return")
    wait_for("the incorrect-answer window to close", lambda: not showing(dialog))
    wait_for("the second question", lambda: text_of(question).startswith("2. "))
    check("score after the wrong answer", text_of(named(main, "Răspunsuri corecte")), "0%")

    # The help and about windows read out the text their pictures draw.
    click(named(main, "Ajutor", pyatspi.ROLE_PUSH_BUTTON))
    dialog = shown_dialog("Ajutor")
    check("help window's description", dialog.description.split(), drawn_words("help.svg"))
    key("Return")
    wait_for("the help window to close", lambda: not showing(dialog))
    # Up from the menu's top wraps to its last entry, "Iesire"; the next one up is "Despre".
    click(question, button=3)
    key("Up")
    key("Up")
    key("Return")
    dialog = shown_dialog("Despre")
    check("about window's description", dialog.description.split(), drawn_words("about.svg"))
    key("Return")
    wait_for("the about window to close", lambda: not showing(dialog))
    check("game still running", game.poll(), None)
finally:
    game.terminate()
    game.wait(10)

for failure in failures:
    print("FAIL:", failure)
print("accessibility: %s" % ("failed" if failures else "every control named, texts exposed, played by keyboard"))
sys.exit(1 if failures else 0)
