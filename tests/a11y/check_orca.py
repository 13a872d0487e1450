"""Plays one whole game with the keyboard while Orca, the desktop's screen
reader, listens, and checks what it said at each moment: a solo game, or
with "pair" a game for two, Ann and Bob.

Orca runs as a player runs it: its own default settings (a fresh profile),
speech through speech-dispatcher, whose dummy module speaks into nothing,
and its debug log, which records every text it handed to the speech server.
The game is started after Orca, as from a desktop where the reader is on.
Every key goes to the game through the X server (xdotool); no window
manager runs, so when a box closes the check hands the focus back to the
main window, as a desktop does.

    check_orca.py GAME PROBE ARTIFACT_DIR [pair]

The faces Orca reads out are checked against the pips on the screen, the
values of the entries against the dice, the totals against the sum of the
entries; the sound switch must be said once, no message may come after the
name of the role it was sent from, and no announcement may be cut off by
the game's own windows.
"""
import datetime
import fcntl
import os
import re
import shutil
import subprocess
import sys
import time

from atspi_client import CheckFailed, fail, log, run
from orca_log import OrcaLog

GAME, PROBE, ARTIFACTS = sys.argv[1:4]
PAIR = sys.argv[4:5] == ["pair"]
PLAYER = "Ann"
SECOND = "Bob"
FACES = ["one", "two", "three", "four", "five", "six"]
LABELS = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Three of a Kind", "Four of a Kind",
          "Full House", "Small Straight", "Large Straight", "Quintaro", "Chance"]
QUINTARO = 11
# Orca's default voice says about fourteen characters a second; a stop that
# comes sooner than this after a text began cuts it off.
SECONDS_PER_CHARACTER = 0.07
# At fourteen characters a second, half a minute of listening a turn.
MAX_TURN_SPEECH = 500
SKIP = 77
# How long after a message the check listens for it to be said again: Orca
# says a second one within a few hundredths of a second of the first.
SAID_ONCE_WAIT = 1.5
# Orca says a button's role as AT-SPI names it: "push button" in Debian 12,
# "button" from at-spi2-core 2.56 on.
BUTTON = r"(?:push )?button"
# Orca 43 ends what it says of a control itself (its name and role) with a
# full stop; Orca 47 on leaves it off. The game's own messages keep theirs.
STOP = r"\.?"

# Orca refuses to start beside another Orca of the same user, so runs on
# one machine take turns: through this lock, and by waiting for any other
# Orca of the user to end (one in a chroot does not see this lock).
LOCK = "/tmp/quintaro-orca-check.lock"


def score(category, dice):
    """What the dice score in the category, by the sheet's rules."""
    counts = [dice.count(face) for face in range(7)]
    highest = max(counts)
    present = lambda faces: all(counts[f] for f in faces)
    if category < 6:
        return (category + 1) * counts[category + 1]
    return {
        6: sum(dice) if highest >= 3 else 0,
        7: sum(dice) if highest >= 4 else 0,
        8: 25 if (2 in counts and 3 in counts) or highest == 5 else 0,
        9: 30 if present(range(1, 5)) or present(range(2, 6)) or present(range(3, 7)) else 0,
        10: 40 if present(range(1, 6)) or present(range(2, 7)) else 0,
        11: 50 if highest == 5 else 0,
        12: sum(dice),
    }[category]


def grand_total(sheet):
    upper = sum(v for v in sheet[:6] if v is not None)
    return upper + (35 if upper >= 63 else 0) + sum(v for v in sheet[6:] if v is not None)


class Orca:
    """Debian's Orca with speech-dispatcher's dummy module, in this session."""

    def __init__(self, home):
        self.log_path = os.path.join(ARTIFACTS, "orca-debug.log")
        self.log = OrcaLog(self.log_path)
        self.process = None
        config = os.environ["XDG_CONFIG_HOME"]
        os.environ["XDG_DATA_HOME"] = os.path.join(home, "data")
        os.environ["XDG_CACHE_HOME"] = os.path.join(home, "cache")
        os.environ["GSETTINGS_BACKEND"] = "memory"  # no desktop settings of the machine's
        self.prefs = os.path.join(home, "orca-prefs")
        for folder in (os.path.join(config, "speech-dispatcher"), os.environ["XDG_DATA_HOME"], self.prefs):
            os.makedirs(folder, exist_ok=True)
        # The dummy module's sound goes to libao's null driver: no sound card
        # or server is needed.
        with open(os.path.join(home, ".libao"), "w") as ao:
            ao.write("default_driver=null\n")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('LogLevel 3\nAudioOutputMethod "libao"\n'
                       'AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n')

    def start(self):
        # Orca's log is written through a buffer; the check reads it as it
        # goes, so the file is opened line-buffered. Orca itself is unchanged.
        launcher = (
            "import builtins, runpy, sys\n"
            "program, log = sys.argv[1], sys.argv[3]\n"
            "real_open = builtins.open\n"
            "def line_buffered(file, mode='r', buffering=-1, *args, **kwargs):\n"
            "    if file == log and 'w' in mode: buffering = 1\n"
            "    return real_open(file, mode, buffering, *args, **kwargs)\n"
            "builtins.open = line_buffered\n"
            "sys.argv[0:2] = ['orca']\n"
            "runpy.run_path(program, run_name='__main__')\n")
        self.output = open(os.path.join(ARTIFACTS, "orca.out"), "w")
        self.process = subprocess.Popen(
            [sys.executable, "-c", launcher, shutil.which("orca"), "--debug-file", self.log_path, "--user-prefs", self.prefs,
             "--disable", "braille", "--disable", "braille-monitor"],
            stdout=self.output, stderr=subprocess.STDOUT)
        self.wait_said("Orca's greeting", r"^Screen reader on\.$", 0, 60)
        with open(self.log_path, errors="replace") as debug:
            if "Speech Dispatcher service failed to connect" in debug.read():
                fail("Orca could not reach speech-dispatcher (see orca-debug.log)")

    def alive(self):
        if self.process.poll() is not None:
            fail(f"Orca ended with status {self.process.returncode} (see orca.out)")

    def said_since(self, start):
        self.log.read()
        return self.log.said[start:]

    def mark(self):
        self.log.read()
        return len(self.log.said)

    def wait_said(self, what, pattern, start, seconds=20):
        """The first utterance from `start` on that matches; fails after seconds."""
        deadline = time.monotonic() + seconds
        regex = re.compile(pattern, re.S)
        while True:
            for utterance in self.said_since(start):
                if regex.search(utterance.text):
                    return utterance
            self.alive()
            if time.monotonic() > deadline:
                heard = [u.text for u in self.said_since(start)]
                fail(f"Orca did not say {what} within {seconds}s; it said: {heard}")
            time.sleep(0.1)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def clock():
    """The time of day as Orca's log writes it, in seconds."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


class Screen:
    """The game's windows, through the X server."""

    def __init__(self, pid):
        self.pid = pid
        self.keys_sent = []  # when each key went, by the clock of Orca's log

    def windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                               capture_output=True, text=True, timeout=10).stdout.split()
        named = {}
        for window in found:
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                                  timeout=10).stdout.strip()
            named[window] = name
        return named

    def wait_window(self, title, seconds=30, alive=lambda: None):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            alive()
            for window, name in self.windows().items():
                if name == title:
                    return window
            time.sleep(0.1)
        fail(f"no \"{title}\" window within {seconds}s")

    def wait_gone(self, window, seconds=20):
        deadline = time.monotonic() + seconds
        while window in self.windows():
            if time.monotonic() > deadline:
                fail(f"window {window} still open after {seconds}s")
            time.sleep(0.1)

    @staticmethod
    def focus(window):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)

    def key(self, window, key):
        self.keys_sent.append(clock())
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", key], check=True, timeout=10)

    @staticmethod
    def type(window, text):
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "type", "--delay", "60", text],
                       check=True, timeout=20)

    @staticmethod
    def origin(window):
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                               text=True, check=True, timeout=10).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        return int(values["X"]), int(values["Y"])

    def pips(self, window):
        """The pips each die shows on the screen, die 1 to 5."""
        x, y = self.origin(window)
        boxes = []
        for left in (17, 105, 193, 281, 371):
            boxes += [str(x + 454 + left), str(y + 55 + 48), "76", "76"]
        out = subprocess.run([PROBE, "pips", *boxes], capture_output=True, text=True, check=True, timeout=20)
        return [int(n) for n in out.stdout.split()]


class Transcript:
    """The moments of the game and what Orca said at each."""

    def __init__(self, orca):
        self.orca = orca
        self.moments = []  # (moment, must say, first utterance index)
        self.ours = []  # the game's own announcements, checked for cut-offs

    def begin(self, moment, must, start=None):
        self.moments.append((moment, must, self.orca.mark() if start is None else start))

    def write(self):
        said = self.orca.said_since(0)
        rows = ["| moment | what must be said | what Orca said |", "|---|---|---|"]
        for i, (moment, must, start) in enumerate(self.moments):
            end = self.moments[i + 1][2] if i + 1 < len(self.moments) else len(said)
            texts = " / ".join(u.text.replace("\n", " ").replace("|", "\\|").strip() for u in said[start:end])
            rows.append(f"| {moment} | {must} | {texts} |")
        with open(os.path.join(ARTIFACTS, "transcript.md"), "w") as out:
            out.write("\n".join(rows) + "\n")


class Player:
    def __init__(self, orca, game, screen, transcript):
        self.orca, self.game, self.screen, self.t = orca, game, screen, transcript
        self.sheet = [None] * 13
        self.cursor = 0
        self.main = None
        self.turn_start = 0
        self.turn_starts = []  # the first utterance of each turn
        self.last_turn = 13

    def alive(self):
        self.orca.alive()
        if self.game.poll() is not None:
            fail(f"the game ended unexpectedly with status {self.game.returncode}")

    def expect(self, moment, must, pattern, act, seconds=30):
        """Runs act, then waits for Orca to say what matches pattern."""
        self.t.begin(moment, must)
        start = self.orca.mark()
        act()
        utterance = self.orca.wait_said(f"\"{must}\" ({moment})", pattern, start, seconds)
        return utterance

    def announced(self, moment, must, pattern, act, seconds=30):
        utterance = self.expect(moment, must, pattern, act, seconds)
        self.t.ours.append(utterance)
        return utterance

    def open_from(self, category):
        for n in range(13):
            c = (category + n) % 13
            if self.sheet[c] is None:
                return c
        return -1

    def answer_boxes(self, count, refocus=True):
        """Answers the game's questions with Enter (Yes), each once Orca has
        read it, then gives the main window the focus back, as a desktop
        does when a box closes."""
        for _ in range(count):
            box = self.screen.wait_window("Confirm", 20, self.alive)
            self.orca.wait_said("the question", rf"^alert Confirm{STOP}$", self.box_start, 20)
            self.orca.wait_said("the question's Yes button", rf"^Yes {BUTTON}{STOP}$", self.box_start, 20)
            self.box_start = self.orca.mark()
            self.screen.key(box, "Return")
            self.screen.wait_gone(box)
        if count and refocus:
            self.screen.focus(self.main)

    def roll(self, turn, roll, held=()):
        """Presses R and waits for the roll's faces. A five of a kind opens
        its celebration, which closes by itself; its faces are said with its
        entry, once the desktop has handed the focus back."""
        faces = r", ".join([r"(one|two|three|four|five|six)"] * 5)
        held_part = r" Held: (die|dice) [0-9, and]+\." if held else ""
        must = f"Roll {roll}: the five faces" + (f"; held: die {', '.join(map(str, held))}" if held else "")
        regex = re.compile(rf"^Roll {roll}: {faces}\.{held_part}( .*)?$", re.S)
        self.t.begin(f"turn {turn}: R", must)
        start = self.orca.mark()
        if roll == 1:
            self.turn_start = start
            self.turn_starts.append(start)
        self.screen.key(self.main, "r")
        deadline = time.monotonic() + 45
        celebrated = False
        while True:
            hits = [u for u in self.orca.said_since(start) if regex.search(u.text)]
            if hits:
                utterance = hits[0]
                break
            # The celebration; not the turn box that follows it in a game for two.
            others = [w for w, name in self.screen.windows().items()
                      if w != self.main and name not in ("Quintaro - High Scores", "Quintaro")]
            if others:
                celebrated = True
                self.t.begin(f"turn {turn}: the celebration", "the faces with the entry, once it has closed")
                for window in others:
                    self.screen.wait_gone(window, 40)
                if turn < self.last_turn:
                    self.screen.focus(self.main)
            self.alive()
            if time.monotonic() > deadline:
                fail(f"Orca did not say \"{must}\" (turn {turn}); it said: "
                     f"{[u.text for u in self.orca.said_since(start)]}")
            time.sleep(0.1)
        self.t.ours.append(utterance)
        words = re.findall(r"one|two|three|four|five|six", utterance.text.split(".")[0])
        dice = [FACES.index(word) + 1 for word in words[:5]]
        if held:
            spoken = re.search(r"Held: ([^.]*)\.", utterance.text).group(1)
            numbers = [int(n) for n in re.findall(r"\d", spoken)]
            if numbers != list(held):
                fail(f"the roll said {spoken} were held, not {held}")
        # After a five of a kind the next turn has begun: the dice are gone.
        if not celebrated:
            time.sleep(0.2)
            on_screen = self.screen.pips(self.main)
            if on_screen != dice:
                fail(f"Orca said {dice} but the dice show {on_screen} pips")
        rest = utterance.text[utterance.text.index(".") + 1:]
        if held:
            rest = rest[rest.index(".") + 1:]
        return dice, rest.strip(), celebrated

    def entry_pattern(self, category, value, turn):
        """What the entry must be said as, and the same in words for the table."""
        label = re.escape(LABELS[category])
        said = "0, scratched" if value == 0 else str(value)
        total = grand_total(self.sheet)
        bonus = r"( Upper bonus 35\.)?"
        if turn < 13:
            after = rf" Turn {turn + 1} of 13\."
        else:
            after = rf" Game over\. {PLAYER}'s final total: {total}\."
        return (rf"^{label}: {said}\.{bonus} Grand total {total}\.{after}$",
                f"{LABELS[category]}: {said}. Grand total {total}.")

    def five_of_a_kind(self, turn, dice, rest, celebrated):
        """A five of a kind enters itself; its entry is said with the faces."""
        if not celebrated:
            fail(f"five {FACES[dice[0] - 1]}s were rolled but no celebration was seen")
        value = 50 if self.sheet[QUINTARO] is None else self.sheet[QUINTARO] + 100
        self.sheet[QUINTARO] = value
        pattern, must = self.entry_pattern(QUINTARO, value, turn)
        if not re.match(pattern, rest):
            fail(f"after five of a kind Orca said \"{rest}\", not \"{must}\"")
        if turn == 13:
            self.finish()

    def turn(self, turn):
        dice, rest, celebrated = self.roll(turn, 1)
        if len(set(dice)) == 1 and self.sheet[QUINTARO] != 0:
            return self.five_of_a_kind(turn, dice, rest, celebrated)
        if rest:
            fail(f"the roll was said with more: \"{rest}\"")
        rolls = 1
        if turn == 2:
            # Holds by key: each is said with its die's face, and the roll
            # after them says which dice stayed.
            self.announced(f"turn {turn}: 1", f"Die 1 held, {FACES[dice[0] - 1]}",
                           rf"^Die 1 held, {FACES[dice[0] - 1]}\.$", lambda: self.screen.key(self.main, "1"))
            self.announced(f"turn {turn}: 2", f"Die 2 held, {FACES[dice[1] - 1]}",
                           rf"^Die 2 held, {FACES[dice[1] - 1]}\.$", lambda: self.screen.key(self.main, "2"))
            self.announced(f"turn {turn}: 2 again", f"Die 2 released, {FACES[dice[1] - 1]}",
                           rf"^Die 2 released, {FACES[dice[1] - 1]}\.$", lambda: self.screen.key(self.main, "2"))
            self.announced(f"turn {turn}: C", "All holds cleared", r"^All holds cleared\.$",
                           lambda: self.screen.key(self.main, "c"))
            self.announced(f"turn {turn}: 1", f"Die 1 held, {FACES[dice[0] - 1]}",
                           rf"^Die 1 held, {FACES[dice[0] - 1]}\.$", lambda: self.screen.key(self.main, "1"))
            kept = dice[0]
            dice, rest, celebrated = self.roll(turn, 2, held=(1,))
            rolls = 2
            if dice[0] != kept:
                fail(f"die 1 was held on {kept} but the roll said {dice[0]}")
            if len(set(dice)) == 1 and self.sheet[QUINTARO] != 0:
                return self.five_of_a_kind(turn, dice, rest, celebrated)
        if turn == 1:
            self.keys_are_heard()
        if turn == 3:
            # The cursor, moved by key, is read out where it lands.
            target = self.open_from(self.cursor + 1)
            self.expect(f"turn {turn}: Down", f"{LABELS[target]}: open, would score N",
                        rf"^{re.escape(LABELS[target])}: open, would score \d+ {BUTTON}{STOP}$",
                        lambda: self.screen.key(self.main, "Down"))
            self.cursor = target
        category = self.open_from(self.cursor)
        value = score(category, dice)
        self.sheet[category] = value
        pattern, must = self.entry_pattern(category, value, turn)
        self.t.begin(f"turn {turn}: S on {LABELS[category]}", "the question(s), answered with Enter")
        self.box_start = self.orca.mark()
        start = self.box_start
        self.screen.key(self.main, "s")
        # Before the third roll most categories ask whether the turn is to
        # end; a category the dice score nothing in offers to enter 0.
        questions = int(rolls < 3 and category not in (8, 9, 10)) + int(value == 0)
        # The last entry opens the high-scores window, which takes the focus.
        self.answer_boxes(questions, refocus=turn < 13)
        if turn == 13:
            return self.finish(pattern, must, start)
        self.t.begin(f"turn {turn}: back in the main window", must + f" Turn {turn + 1} of 13.")
        self.t.ours.append(self.orca.wait_said(must, pattern, start, 20))
        self.cursor = self.open_from(category)

    def finish(self, pattern=None, must=None, start=0):
        """The high-scores window, where the last entry and the final total
        are said (unless they were said with a five of a kind's faces)."""
        scores = self.screen.wait_window("Quintaro - High Scores", 30, self.alive)
        self.t.begin("the end: the high-scores window", f"{must or 'the window'} Game over. {PLAYER}'s final total.")
        self.orca.wait_said("the high-scores window", r"^Quintaro - High Scores dialog", start, 20)
        if pattern:
            self.t.ours.append(self.orca.wait_said(must, pattern, start, 20))
        self.t.begin("Alt+C", "nothing more: the game ends")
        self.screen.key(scores, "alt+c")
        try:
            self.game.wait(30)
        except subprocess.TimeoutExpired:
            fail("the game did not end after Close")
        if self.game.returncode != 0:
            fail(f"the game exited with status {self.game.returncode}")

    def sound_and_about(self):
        """The sound switch and the About window, reached with Tab."""
        for button in ("New Game", "View High Scores", "Sound On/Off"):
            self.expect(f"turn 1: Tab to {button}", f"{button} push button",
                        rf"^{re.escape(button)} {BUTTON}{STOP}$", lambda: self.screen.key(self.main, "Tab"))
        self.sound_switch("turn 1: Space on Sound On/Off", "off")
        self.sound_switch("turn 1: Space again", "on")
        self.expect("turn 1: Tab to About", "About push button", rf"^About {BUTTON}{STOP}$",
                    lambda: self.screen.key(self.main, "Tab"))
        version = os.environ["QUINTARO_VERSION"]
        lines = rf"^Quintaro\. Proudly Presented By Korvel52\. korvel52\.example\.com\. Version: {re.escape(version)}\.$"
        self.announced("turn 1: Space on About", "every line of the About window", lines,
                       lambda: self.screen.key(self.main, "space"))
        about = self.screen.wait_window("Quintaro - About", 10, self.alive)
        self.t.begin("turn 1: Escape", "the main window again")
        start = self.orca.mark()
        self.screen.key(about, "Escape")
        self.screen.wait_gone(about)
        self.screen.focus(self.main)
        self.orca.wait_said("the main window", rf"^Quintaro frame{STOP}$", start, 20)

    def sound_switch(self, moment, state):
        """Space on the sound button: its new state is said, and only once.
        Either as the game's message, "Sound is off.", or as Orca's reading
        of the button's new description, "Sound is off", where the toolkit
        hands Orca that text (Qt 6.8 on); never both."""
        self.t.begin(moment, f"Sound is {state}, once")
        start = self.orca.mark()
        self.screen.key(self.main, "space")
        utterance = self.orca.wait_said(f"\"Sound is {state}\" ({moment})", rf"^Sound is {state}\.?$", start, 30)
        if not utterance.text.endswith(".") and "accessible-description" not in utterance.during.lower():
            fail(f"Orca said \"{utterance.text}\" ({moment}), neither the game's message nor the button's "
                 f"description (during {utterance.during})")
        self.t.ours.append(utterance)
        time.sleep(SAID_ONCE_WAIT)
        # Only the new state counts: Orca may still be reading the old one
        # from the button's description as the Tab before landed on it.
        said = [u.text for u in self.orca.said_since(start) if re.match(rf"^Sound is {state}\.?$", u.text)]
        if len(said) != 1:
            fail(f"the sound switch was said {len(said)} times ({moment}): {said}")

    def play(self):
        dialog = self.screen.wait_window("Quintaro - New Game", 60, self.alive)
        self.t.begin("the new-game dialog opens", "the dialog and the name field", start=0)
        self.orca.wait_said("the dialog", r"^Quintaro - New Game dialog", 0, 30)
        # The mode is the field's description: said with it, or just after.
        self.orca.wait_said("the name field", rf"^Player 1 (?:name )?text", 0, 30)
        self.orca.wait_said("the mode", r"Play Solo is chosen; Alt\+F plays with a friend\.?$", 0, 30)
        self.t.begin("Ann types her name", "the letters she types")
        self.screen.type(dialog, PLAYER)
        start = self.orca.mark()
        self.t.begin("Enter", "the first turn, once the main window is up")
        self.screen.key(dialog, "Return")
        self.main = self.screen.wait_window("Quintaro", 30, self.alive)
        self.screen.wait_gone(dialog)
        self.screen.focus(self.main)
        self.t.ours.append(self.orca.wait_said("the first turn", r"^Turn 1 of 13\.$", start, 20))
        self.sound_and_about()
        for turn in range(1, 14):
            self.turn(turn)

    def keys_are_heard(self):
        """Orca hears the game's keys: its key echo says the roll's R, and
        the keypad's KP_8 (KP_Up) reads the current line in the main window,
        while the game's cursor stays where it was."""
        said = [u for u in self.orca.said_since(self.turn_start) if "KEY_PRESSED_EVENT" in u.during]
        if not any(u.text.strip().lower() == "r" for u in said):
            fail(f"Orca's key echo did not say the R that rolled; during keys it said {[u.text for u in said]}")
        self.t.begin("turn 1: KP_8", "the current line, by Orca; nothing of the game's")
        start = self.orca.mark()
        self.screen.key(self.main, "KP_Up")
        line = self.orca.wait_said("the current line (KP_8)", r"\S", start, 10)
        # Orca 43 reads the line on the key's press, Orca 48 on its release.
        if "KEY_PRESSED_EVENT" not in line.during and "KEY_RELEASED_EVENT" not in line.during:
            fail(f"KP_8 was not Orca's: \"{line.text}\" came during {line.during}")
        time.sleep(SAID_ONCE_WAIT)
        for utterance in self.orca.said_since(start):
            if re.search(r"would score|^Roll \d|held|No roll left", utterance.text):
                fail(f"KP_8 reached the game, which said \"{utterance.text}\"")

    def check_no_dump(self):
        """No group of the sheet is read as the list of its texts, nor a
        cell with its rule: entering a half says its name and total."""
        for utterance in self.orca.said_since(0):
            if "Count and add only" in utterance.text:
                fail(f"Orca read a rule of the sheet: \"{utterance.text}\"")
            labels = sum(utterance.text.count(label) for label in LABELS[:11])
            if re.search(r"section", utterance.text, re.I) and labels > 1:
                fail(f"Orca read a half of the sheet as its texts: \"{utterance.text}\"")

    def measure_speech(self):
        """What a player hears in each turn, from its first key to the next
        turn's, without Orca's echo of the keys pressed; written out with
        the median, which must stay within MAX_TURN_SPEECH."""
        said = self.orca.said_since(0)
        echo = lambda u: "KEY_PRESSED_EVENT" in u.during and len(u.text) <= 12
        counts = []
        starts = self.turn_starts + [len(said)]
        for n in range(len(self.turn_starts)):
            counts.append(sum(len(u.text) for u in said[starts[n]:starts[n + 1]] if not echo(u)))
        ordered = sorted(counts)
        middle = len(ordered) // 2
        median = ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2
        with open(os.path.join(ARTIFACTS, "speech.txt"), "w") as out:
            out.write(f"characters per turn, key echo left out: {counts}\nmedian: {median}\n")
        log(f"median speech per turn: {median} characters over {len(counts)} turns")
        if median > MAX_TURN_SPEECH:
            fail(f"a turn takes {median} characters to hear (median), more than {MAX_TURN_SPEECH}")

    def check_no_role_name(self):
        """Every message of the game is heard as its text alone: Orca 48
        says a notification's role as an utterance of its own before the
        text of one that shows ("notification" / "Roll 1: ...")."""
        said = self.orca.said_since(0)
        for i, utterance in enumerate(said):
            if re.match(r"^notification\b", utterance.text.strip(), re.I):
                after = said[i + 1].text if i + 1 < len(said) else "nothing more"
                fail(f"Orca said \"{utterance.text}\" before \"{after}\"")

    def check_nothing_cut(self):
        """No announcement of the game's is stopped by the game's own windows
        before it could have been said; the player's next key may stop it,
        and so may what that key does."""
        self.orca.log.read()
        day = self.orca.log.day
        keys = [t + day if t + day >= self.orca.log.last_time - 43200 else t + day + 86400
                for t in self.screen.keys_sent]
        for utterance in self.t.ours:
            needed = len(utterance.text) * SECONDS_PER_CHARACTER
            next_key = min((t for t in keys if t > utterance.time), default=float("inf"))
            for stop in self.orca.log.interruptions:
                if stop.time <= utterance.time:
                    continue
                if stop.time - utterance.time < needed and not stop.by_key() and stop.time < next_key:
                    fail(f"\"{utterance.text}\" was cut off after {stop.time - utterance.time:.2f}s "
                         f"by {stop.during}")
                break


class PairPlayer(Player):
    """Ann and Bob, a whole game for two: 26 turns of one roll each, each
    entering in the first open category of the sheet."""

    def __init__(self, *args):
        super().__init__(*args)
        self.sheets = {PLAYER: [None] * 13, SECOND: [None] * 13}
        self.cursors = {PLAYER: 0, SECOND: 0}
        self.last_turn = 26
        self.turn_sayings = []  # (turn, first and last utterance index after its box)

    def play(self):
        dialog = self.screen.wait_window("Quintaro - New Game", 60, self.alive)
        self.t.begin("the new-game dialog opens", "the dialog, its mode and the name field", start=0)
        self.orca.wait_said("the dialog", r"^Quintaro - New Game dialog", 0, 30)
        # The mode is the field's description: said with it, or just after.
        self.orca.wait_said("the name field", rf"^Player 1 (?:name )?text", 0, 30)
        self.orca.wait_said("the mode", r"Play Solo is chosen; Alt\+F plays with a friend\.?$", 0, 30)
        self.t.begin("Ann types her name", "the letters she types")
        self.screen.type(dialog, PLAYER)
        self.expect("Alt+F", "the second name's field, in the mode for two", r"^(Player 2 (?:name )?text\.? ?)?With "
                    r"Friend is chosen; Alt\+S plays solo\.?$",
                    lambda: self.screen.key(dialog, "alt+f"))
        self.t.begin("Bob's name", "the letters typed")
        self.screen.type(dialog, SECOND)
        start = self.orca.mark()
        self.t.begin("Enter", "Ann's first turn, once the main window is up")
        self.screen.key(dialog, "Return")
        self.main = self.screen.wait_window("Quintaro", 30, self.alive)
        self.screen.wait_gone(dialog)
        self.screen.focus(self.main)
        self.t.ours.append(self.orca.wait_said("the first turn", rf"^{PLAYER}'s turn, 1 of 13\.$", start, 20))
        for turn in range(1, 27):
            self.pair_turn(turn)
        self.check_turns_said_once()

    def entry_words(self, name, category, value):
        label = re.escape(LABELS[category])
        entry = rf"{label} scratched" if value == 0 else rf"{label} {value}"
        return rf"{name}: {entry}(, upper bonus 35)?, total {grand_total(self.sheets[name])}\."

    def standing(self):
        first, second = grand_total(self.sheets[PLAYER]), grand_total(self.sheets[SECOND])
        if first == second:
            return rf"Both on {first}\."
        return rf"{PLAYER if first > second else SECOND} leads by {abs(first - second)}\."

    def outcome(self):
        first, second = grand_total(self.sheets[PLAYER]), grand_total(self.sheets[SECOND])
        if first == second:
            return rf"Game over\. A draw, {first} each\."
        winner = PLAYER if first > second else SECOND
        return rf"Game over\. {winner} wins, {max(first, second)} to {min(first, second)}\."

    def pair_turn(self, turn):
        name, other = (PLAYER, SECOND) if turn % 2 else (SECOND, PLAYER)
        self.sheet, self.cursor = self.sheets[name], self.cursors[name]
        start = self.orca.mark()
        dice, rest, celebrated = self.roll(turn, 1)
        if turn == 1:
            self.keys_are_heard()
        if celebrated:
            category = QUINTARO
            value = 50 if self.sheet[QUINTARO] is None else self.sheet[QUINTARO] + 100
        else:
            if rest:
                fail(f"the roll was said with more: \"{rest}\"")
            category = self.open_from(self.cursor)
            value = score(category, dice)
            self.t.begin(f"turn {turn}: S on {LABELS[category]}", "the question(s), answered with Enter")
            self.box_start = self.orca.mark()
            start = self.box_start
            self.screen.key(self.main, "s")
            self.answer_boxes(int(category not in (8, 9, 10)) + int(value == 0), refocus=False)
        self.sheet[category] = value
        self.cursors[name] = self.open_from(category)
        entry = self.entry_words(name, category, value)
        if turn == 26:
            return self.pair_end(rf"^{entry} {self.outcome()}$", start)
        # The box names the next player; it is heard as the entry of the
        # player who made it, the next turn and the standing, before anything
        # of the next turn.
        heard = rf"^(Roll 1: [a-z, ]+\. )?{entry} {other}'s turn, {(turn + 2) // 2} of 13\. {self.standing()}$"
        self.t.begin(f"turn {turn}: the turn box", f"{name}'s entry, {other}'s turn, the standing")
        box = self.turn_box()
        said = self.orca.wait_said(f"{name}'s entry in the turn box (turn {turn})", heard, start, 20)
        self.t.ours.append(said)
        for utterance in self.orca.said_since(start):
            if re.match(r"^Player \d - .*'s Turn", utterance.text):
                fail(f"the turn box was read as it shows, \"{utterance.text}\", not as the entry and the turn")
        after = self.orca.mark()
        self.screen.key(box, "Return")
        self.screen.wait_gone(box)
        if turn == 25:
            self.players_end(PLAYER, after)
            self.screen.focus(self.main)
            self.t.begin("back in the main window", f"{SECOND}'s turn, 13 of 13")
            self.t.ours.append(self.orca.wait_said("Bob's last turn", rf"^{SECOND}'s turn, 13 of 13\.$", after, 20))
            return
        self.screen.focus(self.main)
        self.t.begin(f"turn {turn}: back in the main window", "nothing of the turn again")
        self.turn_sayings.append((turn, after))

    def turn_box(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.alive()
            for window, title in self.screen.windows().items():
                if window != self.main and title == "Quintaro":
                    return window
            time.sleep(0.1)
        fail("no turn box within 20s")

    def players_end(self, name, since):
        """The first player's high-scores window, which the game's end does not follow."""
        scores = self.screen.wait_window("Quintaro - High Scores", 30, self.alive)
        self.t.begin(f"{name}'s high scores", "the window, then Close")
        self.orca.wait_said("the high-scores window", r"^Quintaro - High Scores dialog", since, 20)
        self.screen.key(scores, "alt+c")
        self.screen.wait_gone(scores)

    def pair_end(self, pattern, start):
        scores = self.screen.wait_window("Quintaro - High Scores", 30, self.alive)
        self.t.begin("the end: the high-scores window", "the last entry, the winner and both totals")
        self.t.ours.append(self.orca.wait_said("the last entry and the winner", pattern, start, 20))
        self.screen.key(scores, "alt+c")
        try:
            self.game.wait(30)
        except subprocess.TimeoutExpired:
            fail("the game did not end after Close")

    def check_turns_said_once(self):
        """After a turn box nothing says the turn again: from the box's
        close up to the next turn's roll."""
        said = self.orca.said_since(0)
        ends = {n: start for n, start in enumerate(self.turn_starts, 1)}
        for turn, after in self.turn_sayings:
            for utterance in said[after:ends.get(turn + 1, len(said))]:
                if re.search(r"'s turn, \d+ of 13", utterance.text):
                    fail(f"after turn {turn}'s box the turn was said again: \"{utterance.text}\"")


def game_environment():
    """The game's environment. Under AddressSanitizer its leak check is off
    here, and only here: Qt 6.4's accessibility bridge hands every key to
    the reader's registry and keeps a copy of the key event until the
    answer, which it loses unfreed when the answer comes later than 100 ms
    and the key's target has gone meanwhile (QSpiApplicationAdaptor), as a
    loaded machine makes happen now and then: seen here as 7 to 12 lost key
    events of 88 bytes, allocated inside libQt6Gui. Every other check of the sanitizer build runs
    the same game with the leak check on; memory errors stop the game here
    as there."""
    env = dict(os.environ)
    if env.get("ASAN_OPTIONS"):
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    return env


def other_orcas():
    """Orca processes of this user, by the name Orca gives its process; the
    lock does not see those of another root (a chroot shares the machine's
    processes, and Orca counts them too)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/comm") as comm:
                name = comm.read().strip()
            owner = os.stat(f"/proc/{entry}").st_uid
        except OSError:
            continue
        if name == "orca" and owner == os.getuid():
            found.append(int(entry))
    return found


def play_under_orca(make_player, finish):
    """Takes the machine's Orca lock, starts Orca and the game, and has the
    player made by make_player(orca, game, screen, transcript) play; then
    finish(player) runs the checks on what was said. The transcript is
    written and the game and Orca stopped whatever happens."""
    for program, package in (("orca", "orca"), ("speech-dispatcher", "speech-dispatcher")):
        if not shutil.which(program):
            print(f"SKIP: {program} is not installed (Debian's {package}; scripts/setup-deps installs it)")
            sys.exit(SKIP)
    os.makedirs(ARTIFACTS, exist_ok=True)
    home = os.environ["HOME"]
    with open(LOCK, "w") as lock:
        deadline = time.monotonic() + 600
        while True:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    fail("another Orca check held the machine for ten minutes")
                time.sleep(1)
        # Another Orca check's game takes about a minute; a reader left
        # running for longer is the user's own, and is named.
        patience = time.monotonic() + 150
        while other_orcas():
            if time.monotonic() > patience:
                fail(f"another Orca of this user is running (pid {', '.join(map(str, other_orcas()))}); "
                     "Orca will not start beside it")
            time.sleep(1)
        orca = Orca(home)
        game = None
        transcript = Transcript(orca)
        try:
            orca.start()
            log("Orca is speaking")
            with open(os.path.join(ARTIFACTS, "game.log"), "w") as game_log:
                game = subprocess.Popen([GAME], stdout=game_log, stderr=subprocess.STDOUT, env=game_environment())
                player = make_player(orca, game, Screen(game.pid), transcript)
                player.play()
                finish(player)
            log(f"{len(transcript.moments)} moments checked, {len(orca.log.said)} utterances")
        except CheckFailed:
            subprocess.run([PROBE, "grab", "root", os.path.join(ARTIFACTS, "failure.png")], timeout=20)
            raise
        finally:
            transcript.write()
            if game and game.poll() is None:
                game.kill()
                game.wait()
            orca.stop()


def main():
    def finish(player):
        player.check_no_role_name()
        player.check_nothing_cut()
        player.check_no_dump()
        player.measure_speech()

    play_under_orca(PairPlayer if PAIR else Player, finish)


# check_orca_computer.py plays a game against the computer with these same parts.
if __name__ == "__main__":
    run(main)
