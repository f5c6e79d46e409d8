#!/usr/bin/python3
"""The window as a screen reader meets it: through the AT-SPI bus.

    test_accessibility_bus.py GUI_ZEBRIX zebrix-script

Runs inside a display and a session bus of its own (xvfb-run, dbus-run-session:
see tests/CMakeLists.txt), with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in the
environment. The program opens a script with one files-list entry that exists
and one that does not. Everything is read and done through the bus: names,
roles, descriptions, label relations and states are read from the tree, and
texts, ticks and button presses go through its editable-text and action
interfaces; no key or pointer event is made up.

The tests run in the order of their names and share the one program; each
leaves every setting as it found it, except the last, which saves.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

# pyatspi calls the deprecated forms of the library's functions.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

PROGRAM = None  # the window's program, from the command line
CLI = None      # zebrix-script, the script writer without the window

CAPTION_START = "GUI for (ZEBRIX Version 1.08) version 0.2"

# Every control a screen reader can reach in the window, in tab order:
# role, name, description start, and the caption it is labelled by (None:
# no label of its own). The install-path box is named by its text, as Qt
# names an editable combo box on this platform; its field carries the name.
CONTROLS = [
    (pyatspi.ROLE_TEXT, "PRODUCTSHORTNAME", "Short name of the product", "PRODUCTSHORTNAME"),
    (pyatspi.ROLE_TEXT, "Version", "Version of the product", "Version"),
    (pyatspi.ROLE_COMBO_BOX, "<ProgramFiles>\\%PRODUCTSHORTNAME%", "Folder the product is installed into",
     "INSTALLPATH"),
    (pyatspi.ROLE_TEXT, "INSTALLPATH", "Folder the product is installed into", None),
    (pyatspi.ROLE_TEXT, "SHORTCUTSFOLDER", "Start menu folder", "SHORTCUTSFOLDER"),
    (pyatspi.ROLE_TEXT, "SHORTCUTSGROUP", "Name of the product's program group", "SHORTCUTSGROUP"),
    (pyatspi.ROLE_CHECK_BOX, "Multilanguage", "The setup asks for its language", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "InstallWelcome", "The setup shows a welcome page", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "LicenseAgreement", "The setup shows a licence agreement", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "Readme", "The setup shows a readme", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "DestinationFolder", "The setup asks for the destination folder", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "ShortcutsFolder", "The setup asks for the shortcuts folder", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "ReadyToInstall", "The setup shows a page before it installs", "Dialogs"),
    (pyatspi.ROLE_CHECK_BOX, "SetupComplete", "The setup shows a page when it has finished", "Dialogs"),
    (pyatspi.ROLE_LIST, "Files or folder in the setup", "Files and folders to install", None),
    (pyatspi.ROLE_PUSH_BUTTON, "Add folder", "Adds a folder to the files list", None),
    (pyatspi.ROLE_PUSH_BUTTON, "Add files", "Adds files to the files list", None),
    (pyatspi.ROLE_LIST, "Shortcuts", "Shortcuts the setup creates", None),
    (pyatspi.ROLE_PUSH_BUTTON, "Close", "Closes the window", None),
    (pyatspi.ROLE_PUSH_BUTTON, "Save script", "Asks for a file name and writes the setup script", None),
    (pyatspi.ROLE_LIST, "Execute after install", "Commands run after installing", None),
    (pyatspi.ROLE_LIST, "ASSOCIATIONS", "File types opened by a program", None),
    (pyatspi.ROLE_TEXT, "Home page URL", "Web address of the product's home page", None),
    (pyatspi.ROLE_CHECK_BOX, "Create the program group", "The setup creates the program group", "Folder option"),
    (pyatspi.ROLE_CHECK_BOX, "Create shortcuts on desktop", "The setup creates shortcuts on the desktop",
     "Folder option"),
    (pyatspi.ROLE_CHECK_BOX, "Create shortcut on QUICKLAUNCH", "The setup creates a shortcut in the quick launch",
     "Folder option"),
    (pyatspi.ROLE_PUSH_BUTTON, "About", "Shows who made the program", None),
    (pyatspi.ROLE_CHECK_BOX, "Add URL", "Puts a link to the home page", None),
]

# Each caption label and the control it labels: role and name.
LABELS = {
    "PRODUCTSHORTNAME": (pyatspi.ROLE_TEXT, "PRODUCTSHORTNAME"),
    "Version": (pyatspi.ROLE_TEXT, "Version"),
    "INSTALLPATH": (pyatspi.ROLE_COMBO_BOX, "<ProgramFiles>\\%PRODUCTSHORTNAME%"),
    "SHORTCUTSFOLDER": (pyatspi.ROLE_TEXT, "SHORTCUTSFOLDER"),
    "SHORTCUTSGROUP": (pyatspi.ROLE_TEXT, "SHORTCUTSGROUP"),
    "Files or folder in the setup": (pyatspi.ROLE_LIST, "Files or folder in the setup"),
    "Shortcuts": (pyatspi.ROLE_LIST, "Shortcuts"),
    "Execute after install": (pyatspi.ROLE_LIST, "Execute after install"),
    "ASSOCIATIONS": (pyatspi.ROLE_LIST, "ASSOCIATIONS"),
}

# The check boxes' states at start, as the settings' defaults have them.
TICKED_AT_START = {
    "Multilanguage": True, "InstallWelcome": True, "LicenseAgreement": False, "Readme": False,
    "DestinationFolder": True, "ShortcutsFolder": True, "ReadyToInstall": False, "SetupComplete": False,
    "Create the program group": True, "Create shortcuts on desktop": False,
    "Create shortcut on QUICKLAUNCH": False, "Add URL": True,
}


def wait_for(what, probe, timeout=10.0):
    """Polls `probe` until it gives a true value, which it returns. A probe
    that meets an object going away as it looks tries again."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(0.05)


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name) and showing(node):
            return node
    return None


def related(node, relation):
    """The names of the nodes `node` has `relation` to."""
    names = []
    for entry in node.getRelationSet():
        if entry.getRelationType() == relation:
            names += [entry.getTarget(i).name for i in range(entry.getNTargets())]
    return names


def act(node, action):
    """Runs the action named `action` of `node` through the bus."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise AssertionError("%r offers no %s action, only %s" % (node.name, action, names))
    actions.doAction(names.index(action))


def ticked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


class TheWindowOnTheBus(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zebrix-bus.")
        cls.present = os.path.join(cls.folder.name, "present.txt")
        cls.missing = os.path.join(cls.folder.name, "missing.txt")
        with open(cls.present, "w") as present:
            present.write("x")
        cls.entries = ["--add", "FileEntries=" + cls.missing, "--add", "FileEntries=" + cls.present]
        start = os.path.join(cls.folder.name, "start.zbrx")
        subprocess.run([CLI, "new", start] + cls.entries, check=True)
        cls.program = subprocess.Popen([PROGRAM, start], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        cls.app = None
        try:
            cls.app = wait_for("GUI_ZEBRIX on the accessibility bus (is accessibility on? "
                               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 turns it on)", cls.on_the_bus, timeout=30)
            cls.window = wait_for("the window in the tree", lambda: find(cls.app, pyatspi.ROLE_FRAME))
            files = wait_for("the files list", lambda: find(cls.window, pyatspi.ROLE_LIST,
                                                              "Files or folder in the setup"))
            wait_for("the opened script's two files", lambda: len(children(files)) == 2)
        except BaseException:
            cls.program.kill()
            cls.program.wait()
            cls.folder.cleanup()
            raise

    @classmethod
    def on_the_bus(cls):
        if cls.program.poll() is not None:
            raise AssertionError("the program ended with %d before it came on the bus" % cls.program.returncode)
        for application in children(pyatspi.Registry.getDesktop(0)):
            if application.name == "GUI_ZEBRIX":
                return application
        return None

    @classmethod
    def tearDownClass(cls):
        # Close, pressed through the bus, ends the program with status 0.
        status = None
        try:
            act(find(cls.window, pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")
            status = cls.program.wait(timeout=30)
        finally:
            if cls.program.poll() is None:
                cls.program.kill()
                cls.program.wait()
            cls.folder.cleanup()
        if status != 0:
            raise AssertionError("Close did not end the program with 0: %s" % status)

    def control(self, role, name):
        node = find(self.window, role, name)
        self.assertIsNotNone(node, "no %s named %r in the window" % (role, name))
        return node

    def test_check_boxes_read_their_state(self):
        boxes = [node for node in descendants(self.window) if node.getRole() == pyatspi.ROLE_CHECK_BOX]
        self.assertEqual(sorted(box.name for box in boxes), sorted(TICKED_AT_START))
        for box in boxes:
            self.assertEqual(ticked(box), TICKED_AT_START[box.name], box.name)
        # A change of state reaches the bus, both ways.
        box = self.control(pyatspi.ROLE_CHECK_BOX, "Create shortcuts on desktop")
        act(box, "Toggle")
        wait_for("the box ticked on the bus", lambda: ticked(box))
        act(box, "Toggle")
        wait_for("the box unticked on the bus", lambda: not ticked(box))

    # Every control that takes the focus, and only those, in the table: with
    # its role, name, description and label.
    def test_controls_have_name_role_description_and_label(self):
        window = self.window
        self.assertTrue(window.name.startswith(CAPTION_START), window.name)
        reachable = []
        for node in descendants(window):
            state = node.getState()
            if not (state.contains(pyatspi.STATE_FOCUSABLE) and showing(node)):
                continue
            if node.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL):
                continue  # a list's entries: their text is their name
            reachable.append(node)
        self.assertEqual([(node.getRole(), node.name) for node in reachable],
                         [(role, name) for role, name, _, _ in CONTROLS])
        for node, (role, name, description, label) in zip(reachable, CONTROLS):
            with self.subTest(control=name):
                self.assertTrue(node.description.startswith(description), node.description)
                if role != pyatspi.ROLE_LIST:  # see test_lists_are_labelled_by_their_captions
                    self.assertEqual(related(node, pyatspi.RELATION_LABELLED_BY), [label] if label else [])

        labels = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_LABEL]
        self.assertEqual(sorted(label.name for label in labels), sorted(LABELS))
        for label in labels:
            with self.subTest(label=label.name):
                role, name = LABELS[label.name]
                targets = [entry.getTarget(0) for entry in label.getRelationSet()
                           if entry.getRelationType() == pyatspi.RELATION_LABEL_FOR]
                self.assertEqual([(target.getRole(), target.name) for target in targets], [(role, name)])

    # Qt's item views report no relations of their own: a list is named by
    # its caption and its label says whom it labels, but the list does not
    # name its label. A screen reader that looks only at the list hears its
    # name all the same.
    @unittest.expectedFailure
    def test_lists_are_labelled_by_their_captions(self):
        for caption, (role, name) in LABELS.items():
            if role == pyatspi.ROLE_LIST:
                self.assertEqual(related(self.control(role, name), pyatspi.RELATION_LABELLED_BY), [caption])

    def test_missing_entry_says_so(self):
        files = self.control(pyatspi.ROLE_LIST, "Files or folder in the setup")
        entries = {entry.name: entry for entry in children(files)}
        self.assertEqual(sorted(entries), sorted([self.missing, self.present]))
        wait_for("the missing entry's description",
                 lambda: entries[self.missing].description.lower().startswith("not found"))
        self.assertEqual(entries[self.present].description, "")

    # Last by name: a text typed and a box ticked through the bus, then Save
    # script pressed and its dialog answered through the tree. The file holds
    # the writer's bytes for the same settings.
    def test_save_through_the_bus(self):
        name = self.control(pyatspi.ROLE_TEXT, "PRODUCTSHORTNAME")
        self.assertTrue(name.queryEditableText().setTextContents("Bus, 100% <Tool>"))
        wait_for("the typed name", lambda: name.queryText().getText(0, -1) == "Bus, 100% <Tool>")
        page = self.control(pyatspi.ROLE_CHECK_BOX, "ReadyToInstall")
        act(page, "Toggle")
        wait_for("the page ticked", lambda: ticked(page))

        act(self.control(pyatspi.ROLE_PUSH_BUTTON, "Save script"), "Press")
        dialog = wait_for("the save dialog", lambda: find(self.app, pyatspi.ROLE_DIALOG))
        field = wait_for("its file name field", lambda: find(dialog, pyatspi.ROLE_TEXT, "File name:"))
        saved = os.path.join(self.folder.name, "saved.zbrx")
        self.assertTrue(field.queryEditableText().setTextContents(saved))
        act(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Save"), "Press")
        wait_for("the dialog to close", lambda: find(self.app, pyatspi.ROLE_DIALOG) is None)
        wait_for("the saved script", lambda: os.path.exists(saved))

        expected = os.path.join(self.folder.name, "expected.zbrx")
        subprocess.run([CLI, "new", expected] + self.entries
                       + ["--set", "ProductShortName=Bus, 100% <Tool>", "--set", "DialogPages.ReadyToInstall=1"],
                       check=True)
        with open(saved, "rb") as got, open(expected, "rb") as want:
            self.assertEqual(got.read(), want.read())


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PROGRAM, CLI = sys.argv[1], sys.argv[2]
    # warnings=False keeps the filter above; unittest would show them all.
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2, warnings=False)
