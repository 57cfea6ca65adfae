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
       atspi_query.py APP do NAME [ROLE]  -> performs the first action (a push button's or menu
                                            item's "press") of the first accessible named NAME
                                            ("&" of a mnemonic left out); JSON true if it was done
"""
import json
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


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
    return {"name": node.name, "description": node.description,
            "role": node.getRoleName(), "extents": extents, "states": states}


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
    elif command == "do":
        print(json.dumps(do_action(app, sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)))
    elif command == "statusbar":
        texts = []
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_STATUS_BAR:
                texts = [n.name for n in walk(node) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
                break
        print(json.dumps(texts))


if __name__ == "__main__":
    main()
