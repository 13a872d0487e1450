"""Starts the game under a German desktop (LANGUAGE=de, LANG=de_DE.UTF-8) and
reads its new-game dialog and a confirmation box over the accessibility bus:
the game's own texts come from its German translation, the box's Yes and No
from Qt's.

    check_german.py GAME PROBE ARTIFACT_DIR TS_FILE
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

from atspi_client import Game, expect, fail, find, log, run, snapshot, wait_for

GAME, PROBE, ARTIFACTS, TS_FILE = sys.argv[1:5]


def translations(path):
    """(context, source) -> translation, from the committed .ts file."""
    table = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            table[(name, message.findtext("source"))] = message.findtext("translation")
    return table


GERMAN = translations(TS_FILE)


def de(context, source, same_allowed=False):
    text = GERMAN.get((context, source))
    if not text or (text == source and not same_allowed):
        fail(f"quintaro_de.ts has no German for {context} \"{source}\"")
    return text.replace("&", "")


def screenshot(name):
    subprocess.run([PROBE, "grab", "root", os.path.join(ARTIFACTS, f"{name}.png")], timeout=20)


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    os.environ.update(LANGUAGE="de", LANG="de_DE.UTF-8")
    os.environ.pop("LC_ALL", None)
    os.environ.pop("LC_MESSAGES", None)
    game = Game(GAME, os.path.join(ARTIFACTS, "game.log"))
    try:
        game.connect()
        title = de("TfrmNew", "Quintaro - New Game")
        window = game.window(title, 60)
        nodes = snapshot(window)
        screenshot("new-game-de")
        log(f"the new-game dialog is \"{title}\"")
        expect(find(nodes, de("TfrmNew", "Play Solo"), "radio button"), states=["checked", "showing"])
        expect(find(nodes, de("TfrmNew", "With Friend"), "radio button"), not_states=["checked"])
        expect(find(nodes, de("TfrmNew", "Start"), "push button"), not_states=["enabled"])
        first = find(nodes, de("TfrmNew", "Player 1 name"), "text")
        expect(find(nodes, de("TfrmNew", "Player 1"), "label"), states=["showing"])
        first.set_text("Anna")
        start = wait_for("Starten enabled once a name is given",
                         lambda: (lambda n: n if n.has("enabled") else None)(
                             find(snapshot(window), de("TfrmNew", "Start"), "push button")), 20)
        start.act("Press")
        game.wait_closed(title)

        main_window = game.window(de("TfrmMain", "Quintaro", same_allowed=True))
        nodes = snapshot(main_window)
        screenshot("main-de")
        # The caption names the player in German; the New Game button asks
        # in German, with Qt's own Ja and Nein.
        expect(find(nodes, f"{de('TfrmMain', 'Player %1 - %2').replace('%1', '1').replace('%2', 'Anna')}", "label"),
               states=["showing"])
        find(nodes, de("TfrmMain", "New Game"), "push button").act("Press")
        box = game.window(de("Dialogs", "Confirm"))
        nodes = snapshot(box)
        screenshot("confirm-de")
        expect(find(nodes, de("TfrmMain", "Do you really want to quit the current game?"), "label"),
               states=["showing"])
        find(nodes, "Ja", "push button")
        find(nodes, "Nein", "push button").act("Press")
        game.wait_closed(de("Dialogs", "Confirm"))
        game.alive()
        log("the dialog, the caption and the box read in German")
    except Exception:
        screenshot("failure")
        raise
    finally:
        game.stop()


run(main)
