"""What a screen reader sees of the game, read over the accessibility bus.

A snapshot flattens a window's tree into Node records, so that checks can
look controls up by name and role, with their states, description, actions
and place on the screen as the bus reports them at that moment.
"""
import subprocess
import sys
import time
from dataclasses import dataclass, field

import pyatspi
from gi.repository import GLib


class CheckFailed(Exception):
    pass


class GameGone(CheckFailed):
    pass


def fail(message):
    raise CheckFailed(message)


def log(message):
    print(f"[{time.monotonic() - START:6.1f}s] {message}", flush=True)


START = time.monotonic()

# The states a check may ask for, by the names the bus gives them.
STATE_NAMES = {
    "active": pyatspi.STATE_ACTIVE,
    "checkable": pyatspi.STATE_CHECKABLE,
    "checked": pyatspi.STATE_CHECKED,
    "editable": pyatspi.STATE_EDITABLE,
    "enabled": pyatspi.STATE_ENABLED,
    "focusable": pyatspi.STATE_FOCUSABLE,
    "focused": pyatspi.STATE_FOCUSED,
    "read only": pyatspi.STATE_READ_ONLY,
    "selected": pyatspi.STATE_SELECTED,
    "sensitive": pyatspi.STATE_SENSITIVE,
    "showing": pyatspi.STATE_SHOWING,
    "visible": pyatspi.STATE_VISIBLE,
}


# The roles the checks name, by the value the bus sends. The bus's own names
# for them change between releases of AT-SPI ("push button" became "button"),
# so a node's role is told by its value and written with these names; a role
# not listed keeps the name the bus gives it.
ROLE_NAMES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_RADIO_BUTTON: "radio button",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_PANEL: "panel",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_DIALOG: "dialog",
    pyatspi.ROLE_TABLE: "table",
    pyatspi.ROLE_TABLE_CELL: "table cell",
    pyatspi.ROLE_TABLE_COLUMN_HEADER: "table column header",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_SCROLL_BAR: "scroll bar",
    pyatspi.ROLE_SCROLL_PANE: "scroll pane",
}


def role_of(acc):
    role = acc.getRole()
    return ROLE_NAMES.get(role) or acc.getRoleName()


@dataclass
class Node:
    role: str
    name: str
    description: str
    states: set
    actions: list
    keys: dict
    path: str
    acc: object = field(repr=False)

    def has(self, state):
        return state in self.states

    def extents(self):
        return extents_of(self.acc)

    def act(self, action):
        """Runs an action as a screen reader's command would."""
        if action not in self.actions:
            fail(f"{self} offers no action \"{action}\" (it offers {self.actions})")
        iface = self.acc.queryAction()
        if not iface.doAction(self.actions.index(action)):
            fail(f"{self} refused the action \"{action}\"")

    def set_text(self, text):
        self.acc.queryEditableText().setTextContents(text)

    def text(self):
        iface = self.acc.queryText()
        return iface.getText(0, iface.characterCount)

    def __str__(self):
        return f"{self.role} \"{self.name}\""


def extents_of(acc):
    """Where the object lies on the screen: x, y, width, height."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def _states(acc):
    state_set = acc.getState()
    return {name for name, state in STATE_NAMES.items() if state_set.contains(state)}


def _actions(acc):
    """The actions' names, and the key of each that has one."""
    try:
        iface = acc.queryAction()
    except NotImplementedError:
        return [], {}
    names = [iface.getName(i) for i in range(iface.nActions)]
    return names, {names[i]: iface.getKeyBinding(i) for i in range(iface.nActions) if iface.getKeyBinding(i)}


def snapshot(window):
    """Every object below the window, parents before children."""
    window.clear_cache()
    nodes = []

    def walk(acc, path):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            actions, keys = _actions(child)
            node = Node(role_of(child), child.name or "", child.description or "", _states(child),
                        actions, keys, f"{path}/{i}", child)
            nodes.append(node)
            walk(child, node.path)

    walk(window, "")
    return nodes


class Announcements:
    """The changes the game sends over the bus, as a screen reader hears them:
    the event's kind and the name of the object it came from."""

    KINDS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:state-changed:checked", "focus:")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._hear, *self.KINDS)

    def _hear(self, event):
        try:
            self.heard.append((event.type, event.source.name or "" if event.source else ""))
        except GLib.Error:
            pass  # the object went while its event was on the way

    def clear(self):
        pump()
        self.heard = []

    def named(self, kind, prefix):
        """How many events of this kind came from objects whose name starts with prefix."""
        pump()
        return sum(1 for k, name in self.heard if k.startswith(kind) and name.startswith(prefix))


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds, interval=0.1):
    """Polls probe until it returns something true; fails after seconds."""
    deadline = time.monotonic() + seconds
    last_error = None
    while True:
        pump()
        try:
            value = probe()
            if value:
                return value
        except GameGone:
            raise
        except (CheckFailed, GLib.Error) as error:
            # The tree may be between two states, or an object gone that was
            # just listed: look again.
            last_error = error
        if time.monotonic() > deadline:
            fail(f"{what} within {seconds}s" + (f" ({last_error})" if last_error else ""))
        time.sleep(interval)


class Game:
    """The game's process and its application object on the bus."""

    def __init__(self, program, log_file):
        self.log_file = open(log_file, "w")
        self.process = subprocess.Popen([program], stdout=self.log_file, stderr=subprocess.STDOUT)
        self.app = None

    def alive(self):
        if self.process.poll() is not None:
            raise GameGone(f"the game ended unexpectedly with status {self.process.returncode}")
        return True

    def connect(self, seconds=60):
        desktop = pyatspi.Registry.getDesktop(0)

        def find():
            self.alive()
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None

        self.app = wait_for("the game on the accessibility bus", find, seconds)
        log(f"the game is on the bus as \"{self.app.name}\"")
        return self.app

    def windows(self):
        self.app.clear_cache()
        found = []
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None:
                found.append(w)
        return found

    def window(self, title, seconds=30):
        """The game's window with this title once it is on the screen."""
        def find():
            self.alive()
            for w in self.windows():
                if w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            return None

        return wait_for(f"no showing window \"{title}\"", find, seconds)

    def wait_closed(self, title, seconds=20):
        def gone():
            self.alive()
            return all(w.name != title or not w.getState().contains(pyatspi.STATE_SHOWING) for w in self.windows())

        wait_for(f"window \"{title}\" still open", gone, seconds)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log_file.close()


def find(nodes, name, role=None):
    """The one object of that name (and role), or a failure naming the near misses."""
    hits = [n for n in nodes if n.name == name and (role is None or n.role == role)]
    if len(hits) == 1:
        return hits[0]
    if not hits:
        near = sorted({str(n) for n in nodes if n.role == role or n.name == name})
        fail(f"no {role or 'object'} named \"{name}\"; there are: {', '.join(near) or 'none'}")
    fail(f"{len(hits)} objects are {role or ''} \"{name}\"")


def expect(node, role=None, states=(), not_states=(), description=None):
    """Fails unless the node has this role, all of states, none of not_states."""
    problems = []
    if role is not None and node.role != role:
        problems.append(f"role is {node.role}, not {role}")
    missing = [s for s in states if not node.has(s)]
    if missing:
        problems.append(f"lacks {', '.join(missing)}")
    extra = [s for s in not_states if node.has(s)]
    if extra:
        problems.append(f"is {', '.join(extra)}")
    if description is not None and node.description != description:
        problems.append(f"description is \"{node.description}\", not \"{description}\"")
    if problems:
        fail(f"{node}: {'; '.join(problems)}")


def run(main):
    """Runs a check, reporting a failure as a failing exit status."""
    try:
        main()
    except CheckFailed as error:
        print(f"FAIL: {error}", file=sys.stderr, flush=True)
        sys.exit(1)
    print("PASS", flush=True)
