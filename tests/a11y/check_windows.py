"""Reads every window of the running game over the accessibility bus, as a
screen reader does, and checks what it would announce: the new-game dialog,
the main window before and after a roll, the high-scores and About windows.

    check_windows.py GAME PROBE ARTIFACT_DIR
"""
import os
import subprocess
import sys

import pyatspi
from atspi_client import Announcements, Game, expect, extents_of, fail, find, log, run, snapshot, wait_for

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
    expect(find(nodes, "Quintaro", "image"), states=["showing"])
    expect(find(nodes, "Play Solo", "radio button"), states=["checked", "enabled", "focusable"])
    expect(find(nodes, "With Friend", "radio button"), states=["enabled"], not_states=["checked"])
    expect(find(nodes, "Start", "push button"), not_states=["enabled"])
    first = find(nodes, "Player 1 name", "text")
    expect(first, states=["editable", "enabled", "focused"])
    expect(find(nodes, "Player 2 name", "text"), not_states=["enabled"])

    log("new-game dialog: the name typed and Start pressed through the bus")
    first.set_text(PLAYER)
    start = node_when(window, "Start enabled once a name is given",
                      lambda nodes: enabled(find(nodes, "Start", "push button")))
    start.act("Press")
    game.wait_closed("Quintaro - New Game")


FACES = ["one", "two", "three", "four", "five", "six"]
CATEGORIES = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Three of a Kind", "Four of a Kind",
              "Full House", "Small Straight", "Large Straight", "Quintaro", "Chance"]


def dice(nodes):
    """The five die pictures, in order, by the names they carry."""
    found = []
    for i in range(1, 6):
        hits = [n for n in nodes if n.role == "check box" and n.name.startswith(f"Die {i}: ")]
        if len(hits) != 1:
            fail(f"{len(hits)} objects named \"Die {i}: ...\"")
        found.append(hits[0])
    return found


def record(nodes, name):
    """What a reader would find, kept beside the screenshots."""
    with open(os.path.join(ARTIFACTS, f"{name}.txt"), "w") as out:
        for n in nodes:
            if n.has("showing") and (n.name or n.description):
                out.write(f"{n.role}\t{n.name}\t{n.description}\t{' '.join(sorted(n.states))}\n")


def unique_control_names(nodes):
    controls = [n for n in nodes if n.has("showing") and n.role in ("push button", "check box", "text")]
    names = [n.name for n in controls]
    if "" in names:
        fail(f"an unnamed control: {[str(n) for n in controls if not n.name]}")
    twice = sorted({name for name in names if names.count(name) > 1})
    if twice:
        fail(f"names used twice: {twice}")


def focus(game, title):
    """What a desktop's window manager does for the window the player opens."""
    xdotool("search", "--sync", "--onlyvisible", "--pid", str(game.process.pid), "--name", f"^{title}$",
            "windowfocus", "--sync")


def main_window(game, heard):
    window = game.window("Quintaro")
    focus(game, "Quintaro")
    node_when(window, "the focus in the main window", lambda nodes: any(n.has("focused") for n in nodes))
    if window.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the main window reads as a {window.getRoleName()}, not a frame")
    nodes = snapshot(window)
    screenshot("main-start")
    record(nodes, "main-start")
    unique_control_names(nodes)
    roll = find(nodes, "Roll dice", "push button")
    expect(roll, states=["enabled", "showing"], description="Roll 1 of 3 comes next")
    if roll.keys.get("Press") != "R":
        fail(f"the roll button's key is {roll.keys}, not R")
    for i, die in enumerate(dice(nodes), 1):
        if die.name != f"Die {i}: not rolled":
            fail(f"before the first roll {die} should be \"Die {i}: not rolled\"")
        expect(die, not_states=["showing"])
        expect(find(nodes, f"Hold die {i}", "check box"), not_states=["enabled", "checked"])
    for label in CATEGORIES[:11] + CATEGORIES[12:]:
        expect(find(nodes, f"{label}: open", "push button"), states=["showing", "enabled"])
    expect(find(nodes, "Ones: open", "push button"), states=["selected", "focused"])
    expect(find(nodes, "Upper total: none", "label"), states=["showing"])
    expect(find(nodes, "Grand total: none", "label"), states=["showing"])
    expect(find(nodes, "Clear All Holds", "push button"), not_states=["enabled"])
    expect(find(nodes, "New Game", "push button"), states=["enabled", "focusable"], description="Start New Game")
    expect(find(nodes, "Sound On/Off", "push button"), states=["enabled"], description="Sound is on")
    for name in ("View High Scores", "About"):
        expect(find(nodes, name, "push button"), states=["enabled", "showing"])
    # The focus sink holds the focus and is never announced.
    if any(n.name == "Button1" for n in nodes):
        fail("the focus sink is announced as Button1")
    sinks = [n for n in nodes if n.role == "filler" and n.has("focused")]
    if len(sinks) != 1 or sinks[0].name or sinks[0].has("showing"):
        fail(f"the focus should rest on one unnamed sink out of sight, not on {[str(n) for n in sinks]}")

    # The game goes on between the calls that read its tree: a snapshot taken
    # as the dice land may mix before and after, so wait for one all after.
    def settled(nodes):
        faces = [d.name.split(": ", 1)[1] for d in dice(nodes)]
        cells = [n for n in nodes if n.role == "push button" and n.name.split(": ")[0] in CATEGORIES]
        waiting = [n for n in cells if n.name.endswith(": open")]
        roll = find(nodes, "Roll dice", "push button")
        if all(face in FACES for face in faces) and roll.description == "Roll 2 of 3 comes next" and not waiting:
            return nodes
        return None

    def celebrated():
        return any(w.name == "Five of a kind" for w in game.windows())

    for attempt in range(3):
        log("main window: rolling through the bus")
        heard.clear()
        roll.act("Press")
        nodes = wait_for("the dice named by their faces and every open cell by what it would score",
                         lambda: "celebrated" if celebrated() else settled(snapshot(window)), 20)
        if nodes != "celebrated":
            break
        # A five of a kind enters itself and ends the turn: the next one is looked at.
        log("five of a kind: the next turn's roll is looked at instead")
        game.wait_closed("Five of a kind", 30)
        wait_for("a new turn", lambda: find(snapshot(window), "Roll dice", "push button").description ==
                 "Roll 1 of 3 comes next", 20)
    else:
        fail("three fives of a kind in a row")
    screenshot("main-rolled")
    record(nodes, "main-rolled")
    unique_control_names(nodes)
    boxes = []
    for die in dice(nodes):
        expect(die, states=["showing", "enabled"], not_states=["checked"])
        boxes += [str(v) for v in die.extents()]
    on_screen = subprocess.run([PROBE, "pips", *boxes], check=True, capture_output=True, text=True,
                               timeout=20).stdout.split()
    for die, pips in zip(dice(nodes), on_screen):
        if die.name.split(": ", 1)[1] != FACES[int(pips) - 1]:
            fail(f"{die} shows {pips} pips on the screen")
    log("the dice read " + ", ".join(d.name for d in dice(nodes)))
    # Each landing die, each open cell and the roll's new prospect were
    # announced without the player moving anywhere.
    for i in range(1, 6):
        if not heard.named("object:property-change:accessible-name", f"Die {i}: "):
            fail(f"no name change was heard from die {i}")
    open_cells = [label for label in CATEGORIES if any(n.name.startswith(f"{label}: open") for n in nodes)]
    for label in open_cells:
        if not heard.named("object:property-change:accessible-name", f"{label}: open, would score"):
            fail(f"no name change was heard from the {label} cell")
    if not heard.named("object:property-change:accessible-description", "Roll dice"):
        fail("the roll button's new description was not heard")
    log(f"{len(heard.heard)} announcements heard from the roll")

    log("main window: holding die 2 through the bus")
    heard.clear()
    dice(nodes)[1].act("Toggle")
    node_when(window, "die 2 checked and its button reading Release",
              lambda nodes: dice(nodes)[1].has("checked") and find(nodes, "Release die 2", "check box").has("checked"))
    wait_for("die 2's hold heard", lambda: heard.named("object:state-changed:checked", "Die 2: "), 10)


def window_origin(window):
    x, y, _, _ = extents_of(window)
    return x, y


def high_scores_window(game):
    main = game.window("Quintaro")
    find(snapshot(main), "View High Scores", "push button").act("Press")
    window = game.window("Quintaro - High Scores")
    nodes = snapshot(window)
    screenshot("high-scores")
    for text in ("The Top 10", "Name", "Score", "Date", "Places 1 to 10"):
        expect(find(nodes, text, "label"), states=["showing"])
    # Opened from the trophy, the window is a viewer: no button is in view.
    shown = [str(n) for n in nodes if n.role == "push button" and n.has("showing")]
    if shown:
        fail(f"the viewer shows buttons: {', '.join(shown)}")
    xdotool("key", "Escape")
    game.wait_closed("Quintaro - High Scores")


def about_window(game):
    main = game.window("Quintaro")
    find(snapshot(main), "About", "push button").act("Press")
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
        heard = Announcements()
        new_game_dialog(game)
        main_window(game, heard)
        high_scores_window(game)
        about_window(game)
        game.alive()
    except Exception:
        screenshot("failure")
        raise
    finally:
        game.stop()


run(main)
