"""Reads every window of the running game over the accessibility bus, as a
screen reader does, and checks what it would announce: the new-game dialog,
the main window before and after a roll, the high-scores and About windows.

    check_windows.py GAME PROBE ARTIFACT_DIR
"""
import os
import subprocess
import sys

from atspi_client import Game, expect, extents_of, fail, find, log, run, snapshot, wait_for

GAME, PROBE, ARTIFACTS = sys.argv[1:4]
PLAYER = "Ann Tester"


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def screenshot(name):
    """The whole screen, kept for whoever reads a failure."""
    subprocess.run([PROBE, "grab", "root", os.path.join(ARTIFACTS, f"{name}.png")], timeout=20)


def node_when(window, what, pick, seconds=20):
    """Waits until pick(snapshot) returns something; returns it."""
    return wait_for(what, lambda: pick(snapshot(window)), seconds)


def enabled(node):
    return node if node.has("enabled") else None


def new_game_dialog(game):
    window = game.window("Quintaro - New Game", 60)
    nodes = snapshot(window)
    screenshot("new-game")
    expect(find(nodes, "Play Solo", "radio button"), states=["checked", "enabled", "focusable"])
    expect(find(nodes, "With Friend", "radio button"), states=["enabled"], not_states=["checked"])
    expect(find(nodes, "Start", "push button"), not_states=["enabled"])
    edits = [n for n in nodes if n.role == "text"]
    if len(edits) != 2:
        fail(f"the dialog has {len(edits)} text fields, not the two name fields")
    expect(edits[0], states=["editable", "enabled", "focused"])
    expect(edits[1], not_states=["enabled"])

    log("new-game dialog: the name typed and Start pressed through the bus")
    edits[0].set_text(PLAYER)
    start = node_when(window, "Start enabled once a name is given",
                      lambda nodes: enabled(find(nodes, "Start", "push button")))
    start.act("Press")
    game.wait_closed("Quintaro - New Game")


def main_window(game):
    window = game.window("Quintaro")
    nodes = snapshot(window)
    screenshot("main-start")
    expect(find(nodes, "Roll Dice", "label"))
    expect(find(nodes, "New Game", "push button"), states=["enabled", "focusable"], description="Start New Game")
    expect(find(nodes, "Clear All Holds", "push button"), not_states=["enabled"])
    holds = [n for n in nodes if n.role == "check box"]
    if len(holds) != 5:
        fail(f"{len(holds)} hold buttons, not five")
    for hold in holds:
        expect(hold, not_states=["enabled", "checked"])

    log("main window: rolling")
    left, top = window_origin(window)
    xdotool("mousemove", str(left + 454 + 195 + 38), str(top + 55 + 224 + 38), "click", "1")
    node_when(window, "the roll label reading Roll 1", lambda nodes: find(nodes, "Roll 1", "label"))
    node_when(window, "the hold buttons enabled after the roll",
              lambda nodes: all(enabled(n) for n in nodes if n.role == "check box"))
    screenshot("main-rolled")


def window_origin(window):
    x, y, _, _ = extents_of(window)
    return x, y


def glyph_button(nodes, tooltip):
    """A bottom-row button, known by its tooltip."""
    hits = [n for n in nodes if n.role == "push button" and n.description == tooltip]
    if len(hits) != 1:
        fail(f"{len(hits)} buttons with the tooltip \"{tooltip}\"")
    return hits[0]


def high_scores_window(game):
    main = game.window("Quintaro")
    glyph_button(snapshot(main), "View High Scores").act("Press")
    window = game.window("Quintaro - High Scores")
    nodes = snapshot(window)
    screenshot("high-scores")
    for text in ("The Top 10", "Name", "Score", "Date"):
        expect(find(nodes, text, "label"), states=["showing"])
    # Opened from the trophy, the window is a viewer: no button is in view.
    shown = [str(n) for n in nodes if n.role == "push button" and n.has("showing")]
    if shown:
        fail(f"the viewer shows buttons: {', '.join(shown)}")
    xdotool("key", "Escape")
    game.wait_closed("Quintaro - High Scores")


def about_window(game):
    main = game.window("Quintaro")
    glyph_button(snapshot(main), "About").act("Press")
    window = game.window("Quintaro - About")
    nodes = snapshot(window)
    screenshot("about")
    # The version is the build's, handed over by CTest.
    version = os.environ["QUINTARO_VERSION"]
    for text in ("Quintaro", "Proudly Presented By", "Korvel52", f"Version: {version}"):
        expect(find(nodes, text, "label"), states=["showing"])
    # A click on the empty part of the window closes it.
    left, top = window_origin(window)
    xdotool("mousemove", str(left + 20), str(top + 110), "click", "1")
    game.wait_closed("Quintaro - About")


def main():
    os.makedirs(ARTIFACTS, exist_ok=True)
    game = Game(GAME, os.path.join(ARTIFACTS, "game.log"))
    try:
        game.connect()
        new_game_dialog(game)
        main_window(game)
        high_scores_window(game)
        about_window(game)
        game.alive()
    except Exception:
        screenshot("failure")
        raise
    finally:
        game.stop()


run(main)
