#!/usr/bin/python3
"""Works a program's icon on a StatusNotifierItem panel over the session bus, as the panel does.

Usage: sni_query.py items          -> JSON list of the registered items: {"item": "bus
                                      name/path", "pid": the process that put it up}
       sni_query.py activate ITEM  -> calls the item's Activate, as a left click on it does
       sni_query.py context ITEM   -> calls the item's ContextMenu, as a right click does on a
                                      panel that cannot draw the item's menu (swaybar 1.7)
       sni_query.py menu ITEM      -> JSON list of the item's exported menu, as the panel asks
                                      for it before drawing it: {"label", "visible", "enabled",
                                      "children"} an entry ("&" of a mnemonic left out)
       sni_query.py click ITEM LABEL -> sends "clicked" to the menu entry of that label (also in
                                      a submenu), as choosing it in the panel's menu does; JSON
                                      true if found
Run as the desktop's user, with its DBUS_SESSION_BUS_ADDRESS."""
import json
import sys
import time

import dbus

bus = dbus.SessionBus()


def item_object(item):
    name, _, path = item.partition("/")
    return bus.get_object(name, "/" + path)


def menu_object(item):
    found = item_object(item)
    path = found.Get("org.kde.StatusNotifierItem", "Menu",
                     dbus_interface="org.freedesktop.DBus.Properties")
    return bus.get_object(item.partition("/")[0], path)


def entry(node):
    number, properties, below = node
    return {"id": int(number), "label": str(properties.get("label", "")).replace("&", ""),
            "visible": bool(properties.get("visible", True)),
            "enabled": bool(properties.get("enabled", True)),
            "children": [entry(child) for child in below]}


def layout(menu):
    """The whole menu, its submenus opened as a panel opens them."""
    _, (_, _, children) = menu.GetLayout(0, -1, dbus.Array([], signature="s"),
                                         dbus_interface="com.canonical.dbusmenu")
    for child in children:
        if child[1].get("children-display") == "submenu":
            menu.AboutToShow(int(child[0]), dbus_interface="com.canonical.dbusmenu")
    _, (_, _, children) = menu.GetLayout(0, -1, dbus.Array([], signature="s"),
                                         dbus_interface="com.canonical.dbusmenu")
    return [entry(child) for child in children]


def everything(entries):
    for one in entries:
        yield one
        yield from everything(one["children"])


command = sys.argv[1]
if command == "items":
    watcher = bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    items = []
    for item in watcher.Get("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems",
                            dbus_interface="org.freedesktop.DBus.Properties"):
        try:
            pid = int(daemon.GetConnectionUnixProcessID(
                str(item).partition("/")[0], dbus_interface="org.freedesktop.DBus"))
        except dbus.DBusException:
            continue  # gone meanwhile
        items.append({"item": str(item), "pid": pid})
    print(json.dumps(items))
elif command == "activate":
    item_object(sys.argv[2]).Activate(10, 10, dbus_interface="org.kde.StatusNotifierItem")
    print("true")
elif command == "context":
    item_object(sys.argv[2]).ContextMenu(10, 10, dbus_interface="org.kde.StatusNotifierItem")
    print("true")
elif command == "menu":
    menu = menu_object(sys.argv[2])
    # A panel tells the program before it draws the menu.
    menu.AboutToShow(0, dbus_interface="com.canonical.dbusmenu")
    print(json.dumps(layout(menu)))
elif command == "click":
    menu = menu_object(sys.argv[2])
    menu.AboutToShow(0, dbus_interface="com.canonical.dbusmenu")
    for found in everything(layout(menu)):
        if found["label"] == sys.argv[3]:
            menu.Event(found["id"], "clicked", dbus.Int32(0, variant_level=1),
                       dbus.UInt32(int(time.time())), dbus_interface="com.canonical.dbusmenu")
            print("true")
            break
    else:
        print("false")
