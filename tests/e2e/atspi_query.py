#!/usr/bin/python3
"""Reads a running Qt program through the accessibility bus, as a screen reader does.

Usage: atspi_query.py registry          -> the number of programs on the bus, once the
                                            registry answers
       atspi_query.py APP alerts         -> JSON list of message-box texts
       atspi_query.py APP press BUTTON   -> presses a push button of the first alert
       atspi_query.py APP find NAME [ROLE] -> JSON of the first accessible named NAME ("&" of a
                                            mnemonic left out), of that role name if given
                                            (such as "page tab")
       atspi_query.py APP statusbar      -> JSON list of the status bar's texts
       atspi_query.py APP act NAME [ROLE] -> performs the first action (a push button's or menu
                                            item's "press") of the first accessible named NAME
                                            ("&" of a mnemonic left out), shown or not (an item
                                            of a closed menu); JSON true if it was done
       atspi_query.py APP windows        -> JSON list of the showing windows (see describe)
   In the commands below WINDOW is a showing window's name, or NAME@ROLE ("Zandrel@alert").
       atspi_query.py APP unnamed WINDOW -> JSON list of the controls of that window that a
                                            screen reader has no name for (see NAMED_ROLES)
       atspi_query.py APP get WINDOW NAME [ROLE]   -> JSON of its first showing accessible named
                                                      NAME, with "text" for one holding text
       atspi_query.py APP focus WINDOW NAME [ROLE] -> gives that accessible the focus
       atspi_query.py APP do WINDOW NAME [ROLE]    -> runs its first action (a press)
"""
import json
import sys

import pyatspi


def application(name):
    # With GTK's platform theme (GNOME's desktop) a Qt program's GTK part joins the bus too,
    # as an application of the same name with no windows: the one with windows is the program.
    desktop = pyatspi.Registry.getDesktop(0)
    found = [app for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
             if app is not None and app.name == name]
    return max(found, key=lambda app: app.childCount > 0, default=None)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for index in range(node.childCount):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def top_level_dialogs(app):
    """Message boxes and dialogs are windows of their own: children of the application, so
    the rest of the tree need not be walked."""
    for index in range(app.childCount):
        try:
            node = app.getChildAtIndex(index)
        except Exception:
            continue
        if node is not None and node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            yield node


# Controls a user reaches or acts on: each must have a name.
NAMED_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "entry",
               "password text", "combo box", "page tab", "menu item", "check menu item",
               "radio menu item", "spin button", "list"}


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def window_named(app, window):
    name, _, role = window.partition("@")
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.name == name and showing(child) and (
                not role or child.getRoleName() == role):
            return child
    return None


def unnamed(window):
    """Every control under window, hidden ones too (the other mode's, the closed menus'), that
    has a role of NAMED_ROLES and no name: its role, place and the named ancestors it lies in.
    Qt puts no object names on the bus, so place and ancestors tell which control it is."""
    found = []

    def visit(node, ancestors, depth):
        if node is None or depth > 40:
            return
        try:
            role = node.getRoleName()
        except Exception:
            return
        if role in NAMED_ROLES and not (node.name or "").strip():
            found.append(dict(describe(node), within=" > ".join(ancestors)))
        label = f"{role} '{node.name}'" if node.name else role
        for index in range(node.childCount):
            try:
                child = node.getChildAtIndex(index)
            except Exception:
                continue
            visit(child, ancestors + [f"{label} #{index}"], depth + 1)

    visit(window, [], 0)
    return found


def first_named(window, name, role=None):
    for node in walk(window):
        if node.name == name and (role is None or node.getRoleName() == role) and showing(node):
            return node
    return None


def alerts(app):
    found = []
    for node in top_level_dialogs(app):
        if node.name == "Zandrel":
            texts = [n.name for n in walk(node) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
            found.append({"texts": texts, "buttons": [n.name for n in walk(node)
                                                       if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]})
    return found


def press(app, button):
    for node in top_level_dialogs(app):
        for child in walk(node):
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name.replace("&", "") == button:
                action = child.queryAction()
                action.doAction(0)
                return True
    return False


def named(app, name, role=None):
    for node in walk(app):
        if (node.name or "").replace("&", "") == name and (role is None or node.getRoleName() == role):
            return node
    return None


def do_action(app, name, role=None):
    node = named(app, name, role)
    if node is None:
        return False
    try:
        action = node.queryAction()
    except NotImplementedError:
        return False
    if action.nActions < 1:
        return False
    return bool(action.doAction(0))


def describe(node):
    extents = None
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [box.x, box.y, box.width, box.height]
    except Exception:
        pass
    try:
        states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    except Exception:
        states = []
    found = {"name": node.name, "description": node.description,
             "role": node.getRoleName(), "extents": extents, "states": states}
    try:
        box = node.queryText()
        found["text"] = box.getText(0, box.characterCount)
    except Exception:
        pass
    return found


def main():
    if sys.argv[1] == "registry":
        # The registry is started on demand; a program that joins the bus before it answers
        # may never be listed.
        print(json.dumps(pyatspi.Registry.getDesktop(0).childCount))
        return
    app = application(sys.argv[1])
    command = sys.argv[2]
    if app is None:
        print(json.dumps(None))
        return
    if command == "alerts":
        print(json.dumps(alerts(app)))
    elif command == "press":
        print(json.dumps(press(app, sys.argv[3])))
    elif command == "find":
        node = named(app, sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)
        print(json.dumps(describe(node) if node is not None else None))
    elif command == "act":
        print(json.dumps(do_action(app, sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)))
    elif command == "statusbar":
        texts = []
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_STATUS_BAR:
                texts = [n.name for n in walk(node) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
                break
        print(json.dumps(texts))
    elif command == "windows":
        print(json.dumps([describe(app.getChildAtIndex(i)) for i in range(app.childCount)
                          if showing(app.getChildAtIndex(i))]))
    elif command == "unnamed":
        window = window_named(app, sys.argv[3])
        print(json.dumps(None if window is None else unnamed(window)))
    elif command in ("get", "focus", "do"):
        window = window_named(app, sys.argv[3])
        node = window and first_named(window, sys.argv[4], sys.argv[5] if len(sys.argv) > 5
                                      else None)
        if node is not None and command == "focus":
            node.queryComponent().grabFocus()
        elif node is not None and command == "do":
            node.queryAction().doAction(0)
        print(json.dumps(node and describe(node)))


if __name__ == "__main__":
    main()
