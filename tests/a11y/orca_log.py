"""What Orca said, read from its debug log as it is written.

Orca writes one line per step of its work, each led by the time; what it
hands to the speech server is a "SPEECH OUTPUT" line, whose text may run on
over indented lines, followed by the voice it was spoken with, and each event
it handles is framed by "vvvvv ... vvvvv" and "^^^^^ ... ^^^^^" lines. A stop
of the speech server (whatever it was saying is cut off) is logged as
"Interrupting presentation".

The lines differ between Orca's releases, and both forms are read:
- the voice: Orca 43 writes a flat dict, sometimes after " voice=NAME",
  and a list of dicts for some utterances; Orca 47 on writes the whole
  resolved voice, whose "family" is a dict inside the dict;
- an event's frame: "vvvvv PROCESS OBJECT EVENT object:... vvvvv" in Orca 43,
  "vvvvv START PRIORITY-N OBJECT EVENT OBJECT:... (queue size: N) vvvvv" from
  Orca 47 on; a key's frame is "vvvvv PROCESS KEY_PRESSED_EVENT ..." in 43
  and "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: ..." later.
"""
import re
from dataclasses import dataclass

STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$")
# The voice: a dict whose values may be dicts themselves (one level deep), a
# list of such dicts (Orca logs the voices of an utterance spoken in parts
# so), or None.
DICT = r"\{(?:[^{}]|\{[^{}]*\})*\}"
VOICE = rf"(?:{DICT}|\[\s*(?:{DICT}(?:\s*,\s*{DICT})*)?\s*\]|None)"
SPEECH = re.compile(rf"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s?{VOICE}$", re.S)
BLOCK = re.compile(r"^vvvvv (?:PROCESS |START PRIORITY-\d+ )(.*?)(?: \(queue size: \d+\))? vvvvv$")
# Continuation lines of a multi-line entry carry this indent.
INDENT = " " * 18


@dataclass
class Utterance:
    index: int
    time: float
    text: str
    during: str  # the event Orca was handling when it spoke


@dataclass
class Interruption:
    time: float
    during: str

    def by_key(self):
        return "KEY_PRESSED_EVENT" in self.during or "KEY_RELEASED_EVENT" in self.during


class OrcaLog:
    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.pending = None  # a SPEECH OUTPUT entry still running on
        self.block = ""
        self.day = 0.0
        self.last_time = 0.0
        self.said = []
        self.interruptions = []
        self.lines = 0

    def _time(self, h, m, s):
        t = int(h) * 3600 + int(m) * 60 + float(s) + self.day
        if t < self.last_time - 3600:  # the run went past midnight
            self.day += 86400
            t += 86400
        self.last_time = t
        return t

    def _finish_pending(self):
        if self.pending is None:
            return
        time, during, text = self.pending
        match = SPEECH.match(text)
        if match:
            self.said.append(Utterance(len(self.said), time, match.group(1), during))
            self.pending = None

    def _line(self, line):
        self.lines += 1
        if self.pending is not None and line.startswith(INDENT):
            time, during, text = self.pending
            self.pending = (time, during, text + "\n" + line[len(INDENT):])
            self._finish_pending()
            return
        self.pending = None
        block = BLOCK.match(line)
        if block:
            self.block = block.group(1)
            return
        stamped = STAMP.match(line)
        if not stamped:
            return
        time = self._time(*stamped.groups()[:3])
        entry = stamped.group(4)
        if entry.startswith("SPEECH OUTPUT: "):
            self.pending = (time, self.block, entry)
            self._finish_pending()
        elif entry == "DEFAULT: Interrupting presentation":
            self.interruptions.append(Interruption(time, self.block))

    def read(self):
        """Takes in what Orca has written since the last read."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                data = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        data = self.partial + data
        lines = data.split("\n")
        self.partial = lines.pop()
        for line in lines:
            self._line(line)
