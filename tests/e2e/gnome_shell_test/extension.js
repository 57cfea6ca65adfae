// The end-to-end tests' view into GNOME Shell, which lets no other program
// list its windows or evaluate code: the window list as the shell has it,
// input through mutter's virtual pointer and keyboard (so every press has a
// serial, as a user's does), the top bar's icons and the notifications. It
// answers on the session bus as /io/zandrel/ShellTest of org.gnome.Shell, and
// writes the file named by ZANDREL_SHELL_READY once the shell is up.
/* exported init */
const { Clutter, Gio, GLib, Meta, Shell } = imports.gi;
const Main = imports.ui.main;

const INTERFACE = `<node><interface name="io.zandrel.ShellTest">
  <method name="Windows"><arg type="s" direction="out"/></method>
  <method name="Move"><arg type="d" direction="in"/><arg type="d" direction="in"/></method>
  <method name="Click"><arg type="u" direction="in" name="button"/>
    <arg type="u" direction="in" name="count"/><arg type="u" direction="in" name="holdMs"/>
    <arg type="u" direction="in" name="gapMs"/></method>
  <method name="Key"><arg type="u" direction="in"/></method>
  <method name="Minimize"><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="b" direction="out"/></method>
  <method name="Activate"><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="b" direction="out"/></method>
  <method name="TrayIcons"><arg type="s" direction="out"/></method>
  <method name="Notifications"><arg type="s" direction="out"/></method>
  <method name="Screenshot"><arg type="s" direction="in"/></method>
</interface></node>`;

function now() {
    return GLib.get_monotonic_time();
}

function after(ms) {
    return new Promise(resolve => GLib.timeout_add(GLib.PRIORITY_DEFAULT, ms, () => {
        resolve();
        return GLib.SOURCE_REMOVE;
    }));
}

function windowsOf(pid, title) {
    return global.get_window_actors().map(a => a.meta_window)
        .filter(w => w.get_pid() === pid && w.get_title() === title);
}

class ShellTest {
    enable() {
        const seat = Clutter.get_default_backend().get_default_seat();
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        this._dbus = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._dbus.export(Gio.DBus.session, '/io/zandrel/ShellTest');
        if (Main.layoutManager._startingUp)
            this._startup = Main.layoutManager.connect('startup-complete', () => this._ready());
        else
            this._ready();
    }

    disable() {
        this._dbus.unexport();
        this._pointer = this._keyboard = null;
    }

    _ready() {
        // GNOME opens the overview at login; the tests start on the desktop.
        Main.overview.hide();
        const path = GLib.getenv('ZANDREL_SHELL_READY');
        if (!path)
            return;
        const said = JSON.stringify({
            display: GLib.getenv('DISPLAY'), xauthority: GLib.getenv('XAUTHORITY'),
        });
        GLib.file_set_contents(`${path}.part`, said);
        Gio.File.new_for_path(`${path}.part`).move(Gio.File.new_for_path(path),
            Gio.FileCopyFlags.OVERWRITE, null, null);
    }

    Windows() {
        const tracker = Shell.WindowTracker.get_default();
        const focus = global.display.focus_window;
        return JSON.stringify(global.get_window_actors().map(a => a.meta_window).map(w => ({
            title: w.get_title(), pid: w.get_pid(), minimized: w.minimized,
            focus: w === focus, attention: w.demands_attention || w.urgent,
            x11: w.get_client_type() === Meta.WindowClientType.X11,
            wm_class: w.get_wm_class(), app_id: w.get_gtk_application_id(),
            app: tracker.get_window_app(w)?.get_name() ?? null,
            decorated: w.decorated, rect: (r => [r.x, r.y, r.width, r.height])(w.get_frame_rect()),
        })));
    }

    Move(x, y) {
        this._pointer.notify_absolute_motion(now(), x, y);
    }

    // count clicks, each holding the button holdMs (0: press and release in
    // one go) and gapMs apart.
    async ClickAsync([button, count, holdMs, gapMs], invocation) {
        for (let i = 0; i < count; i++) {
            if (i > 0 && gapMs > 0)
                await after(gapMs);
            this._pointer.notify_button(now(), button, Clutter.ButtonState.PRESSED);
            if (holdMs > 0)
                await after(holdMs);
            this._pointer.notify_button(now(), button, Clutter.ButtonState.RELEASED);
        }
        invocation.return_value(null);
    }

    // Presses and lets go of the key of that key symbol.
    Key(keyval) {
        this._keyboard.notify_keyval(now(), keyval, Clutter.KeyState.PRESSED);
        this._keyboard.notify_keyval(now(), keyval, Clutter.KeyState.RELEASED);
    }

    Minimize(pid, title) {
        const found = windowsOf(pid, title);
        found.forEach(w => w.minimize());
        return found.length > 0;
    }

    // What a click on the window in the overview or on its "is ready"
    // notification does.
    Activate(pid, title) {
        const found = windowsOf(pid, title);
        found.forEach(w => Main.activateWindow(w));
        return found.length > 0;
    }

    TrayIcons() {
        const rect = actor => [...actor.get_transformed_position(), ...actor.get_transformed_size()];
        return JSON.stringify(Object.entries(Main.panel.statusArea)
            .filter(([key, item]) => item && key.startsWith('appindicator-'))
            .map(([key, item]) => {
                const entries = (item.menu?._getMenuItems?.() ?? []).filter(m => m.visible);
                const open = item.menu?.isOpen ?? false;
                // A closed menu's items have no place on the screen.
                return {
                    key, rect: rect(item), menuOpen: open,
                    items: entries.map(m => m.label?.text ?? ''),
                    itemRects: open ? entries.map(m => rect(m)) : [],
                };
            }));
    }

    Notifications() {
        return JSON.stringify(Main.messageTray.getSources().flatMap(source =>
            source.notifications.map(n => ({
                source: source.title, title: n.title, body: n.bannerBodyText,
            }))));
    }

    ScreenshotAsync([path], invocation) {
        const stream = Gio.File.new_for_path(path).replace(null, false,
            Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot(false, stream, (shooter, result) => {
            try {
                shooter.screenshot_finish(result);
                stream.close(null);
                invocation.return_value(null);
            } catch (e) {
                invocation.return_error_literal(Gio.DBusError, Gio.DBusError.FAILED, e.message);
            }
        });
    }
}

function init() {
    return new ShellTest();
}
