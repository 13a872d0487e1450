"""Orca and a game against the computer: the player's first turn and the
computer's, by keyboard, and what Orca said of the computer's moves.

The computer is chosen in the new-game dialog by Shift+Tab and Space, its
strength by Tab and Up. After Ann's first entry the computer plays by
itself: Orca must say its rolls, any holds and its entry ("Computer: Ones
3, total 3."), each as the game's own message, before the turn box that
hands the dice back, which is heard as whose turn it is and the standing,
once. The parts are those of
the solo game's check (check_orca.py).

    check_orca_computer.py GAME PROBE ARTIFACT_DIR
"""
import re
import time

from atspi_client import fail, log, run
from check_orca import LABELS, PLAYER, STOP, Player, play_under_orca, score

DIGITS = r"[1-6](?:, [1-6])*"


class ComputerGame(Player):
    def choose_the_computer(self):
        dialog = self.screen.wait_window("Quintaro - New Game", 60, self.alive)
        self.t.begin("the new-game dialog opens", "the dialog and the name field", start=0)
        self.orca.wait_said("the dialog", rf"^Quintaro - New Game dialog{STOP}$", 0, 30)
        self.orca.wait_said("the name field", rf"^Player 1 (?:name )?text{STOP}$", 0, 30)
        self.expect("Shift+Tab", "With Computer, not selected radio button",
                    rf"^With Computer(?:,? not selected radio button)?{STOP}$",
                    lambda: self.screen.key(dialog, "shift+Tab"))
        self.t.begin("Space", "the computer chosen, back in the name field")
        self.screen.key(dialog, "space")
        time.sleep(0.5)
        self.t.begin("Ann types her name", "the letters she types")
        self.screen.type(dialog, PLAYER)
        self.expect("Tab", "the strengths' list, on Good", r"Computer strength|^Good",
                    lambda: self.screen.key(dialog, "Tab"))
        self.announced("Up", "Expert", r"^Expert\.?$", lambda: self.screen.key(dialog, "Up"))
        self.expect("Tab", "Start", r"^Start", lambda: self.screen.key(dialog, "Tab"))
        start = self.orca.mark()
        self.t.begin("Enter", "Ann's first turn, once the main window is up")
        self.screen.key(dialog, "Return")
        self.main = self.screen.wait_window("Quintaro", 30, self.alive)
        self.screen.wait_gone(dialog)
        self.screen.focus(self.main)
        self.t.ours.append(self.orca.wait_said("Ann's turn", rf"^{PLAYER}'s turn, 1 of 13\.$", start, 20))

    def turn_box(self, seconds):
        """The game's own box that hands the dice back to Ann."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.alive()
            for window, name in self.screen.windows().items():
                if window != self.main and name == "Quintaro":
                    return window
            time.sleep(0.2)
        fail(f"no turn box within {seconds}s")

    def play(self):
        self.choose_the_computer()
        dice, rest, celebrated = self.roll(1, 1)
        if celebrated:
            log("a five of a kind on the first roll: its entry took the turn")
        else:
            value = score(0, dice)
            self.t.begin("turn 1: S on Ones", "the question(s), answered with Enter")
            self.box_start = self.orca.mark()
            self.screen.key(self.main, "s")
            self.answer_boxes(1 + int(value == 0))
        start = self.orca.mark()
        self.t.begin("the computer's turn", "Computer's turn; its rolls, holds and entry")
        # Its table may still be in the making, minutes under the sanitizers.
        self.t.ours.append(self.orca.wait_said("the computer's turn", r"Computer's turn, 1 of 13\.$", start, 30))
        first = self.orca.wait_said("the computer's first roll", rf"^Computer rolls {DIGITS}\.$", start, 300)
        self.t.ours.append(first)
        if len(re.findall(r"[1-6]", first.text)) != 5:
            fail(f"the computer's first roll was said as \"{first.text}\", not five dice")
        labels = "|".join(re.escape(label) for label in LABELS)
        entry = self.orca.wait_said("the computer's entry", rf"^Computer: (?:{labels}) \d+, total \d+\.$", start, 60)
        self.t.ours.append(entry)
        said = [u.text for u in self.orca.said_since(start)]
        holds = [t for t in said if t.startswith("Computer holds")]
        if any(not re.match(rf"^Computer holds {DIGITS}\.$", t) for t in holds):
            fail(f"a hold of the computer's was said as {holds}")
        log(f"the computer: {len([t for t in said if t.startswith('Computer rolls')])} rolls, "
            f"{len(holds)} holds, \"{entry.text}\"")
        box = self.turn_box(30)
        # The box is heard as the turn that comes and the standing (the
        # computer's entry was said while it stood on the sheet), not as it shows.
        self.t.begin("the turn box", "Ann's turn and the standing, answered with Enter")
        turn = rf"^{PLAYER}'s turn, 2 of 13\. (?:.+ leads by \d+|Both on \d+)\.$"
        heard = self.orca.wait_said("the turn box", turn, start, 20)
        self.t.ours.append(heard)
        if [u for u in self.orca.said_since(start) if u.text.startswith("Computer:")][0].time > heard.time:
            fail("the computer's entry was said after the turn box")
        if any(re.match(r"^Player \d - .*'s Turn", u.text) for u in self.orca.said_since(start)):
            fail("the turn box was read as it shows, not as the turn and the standing")
        self.screen.key(box, "Return")
        self.screen.wait_gone(box)
        self.screen.focus(self.main)


def main():
    def finish(player):
        player.check_no_role_name()
        player.check_nothing_cut()

    play_under_orca(ComputerGame, finish)


run(main)
