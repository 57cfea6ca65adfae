"""The first start opens the Options dialog on its Program Locations tab; the abuse lock
outlasts a restart and lifts after begging."""
import unittest

from harness import Desktop, Zandrel, wait_until

# The keys that start-up leaves empty and the first-start dialog stores, with the values a
# fresh store shows.
OPTION_KEYS = {"LoadLast": "True", "Validate": "True", "MinOnRun": "False", "Min2Tray": "True",
               "Grab": "True", "Activate": "True", "Hide": "True", "Minimize": "False",
               "CloseS": "True", "ClickOpen": "True"}


def setUpModule():
    global desktop
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


class FirstStartTest(unittest.TestCase):
    def launch(self, settings=None):
        zandrel = Zandrel(desktop, settings)
        self.addCleanup(zandrel.cleanup)
        return zandrel.start()

    def find(self, name, role):
        return desktop.atspi("Zandrel", "find", name, role) or {}

    def showing(self, name, role):
        return "showing" in self.find(name, role).get("states", [])

    def on_locations_tab(self):
        """The Program Locations page is shown and the General page hidden."""
        return (self.showing("SNESKey Dos:", "label")
                and not self.showing("Load Last Configuration on Startup", "check box"))

    def test_first_start_opens_program_locations_and_cancel_stores_all_keys(self):
        zandrel = self.launch()
        desktop.wait_window("^Options$", "the Options dialog")
        wait_until(self.on_locations_tab, "the Program Locations tab", interval=0.3)
        # Nothing of the dialog is stored while it is open (start-up fills LoadLast itself).
        settings = zandrel.settings()
        for key in OPTION_KEYS:
            if key != "LoadLast":
                self.assertNotIn(key, settings)
        self.assertEqual(settings["Pad1FontColor"], "&H0000C0C0&")

        self.assertTrue(zandrel.press("Cancel"))
        stored = wait_until(lambda: zandrel.settings().get("FirstRun") == "False"
                            and zandrel.settings(), "start-up to store FirstRun \"False\"")
        for key, value in OPTION_KEYS.items():
            self.assertEqual(stored.get(key), value, key)
        self.assertEqual(stored["DosLocation"], "")
        self.assertEqual(stored["Pad1FontColor"], "49344")
        zandrel.wait_frame()
        self.assertEqual(desktop.windows_named("^Options$"), [])

        # The next start opens nothing by itself.
        zandrel.stop()
        again = self.launch(stored)
        again.wait_frame()
        self.assertEqual(desktop.windows_named("^Options$"), [])

    def test_the_lock_outlasts_a_restart_and_begging_lifts_it(self):
        zandrel = self.launch({"Abuse": "True", "FirstRun": "True"})
        window = desktop.wait_window("^I'M ABUSED$", "the abuse window")
        self.assertEqual(desktop.windows_named("^Options$"), [])
        desktop.type(window, "the abuse window", *["key", "space"] * 11)
        self.assertEqual(zandrel.wait_alert(), ["Okay okay already..I'll let you use it.."])
        self.assertTrue(zandrel.press("OK"))
        zandrel.wait_no_alert()
        desktop.type(window, "the abuse window", "key", "space")
        # Unlocked: the Options dialog opens on the tab of its caller, the first start's.
        desktop.wait_window("^Options$", "the Options dialog")
        self.assertEqual(zandrel.settings().get("Abuse"), "False")
        wait_until(self.on_locations_tab, "the Program Locations tab", interval=0.3)
        self.assertTrue(zandrel.press("OK"))
        desktop.wait_no_window("^I'M ABUSED$", "the abuse window to close")
        wait_until(lambda: zandrel.settings().get("FirstRun") == "False",
                   "start-up to store FirstRun \"False\"")
        self.assertEqual(zandrel.settings().get("ClickOpen"), "True")


if __name__ == "__main__":
    unittest.main()
