"""The first start opens the Options dialog on its Program Locations tab; the abuse lock
outlasts a restart and lifts after begging."""
import unittest

from harness import Desktop, Zandrel, wait_for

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
        self.assertTrue(wait_for(lambda: desktop.windows_named("^Options$"), 20), "no Options dialog")
        self.assertTrue(wait_for(self.on_locations_tab, 15, 0.3))
        # Nothing of the dialog is stored while it is open (start-up fills LoadLast itself).
        settings = zandrel.settings()
        for key in OPTION_KEYS:
            if key != "LoadLast":
                self.assertNotIn(key, settings)
        self.assertEqual(settings["Pad1FontColor"], "&H0000C0C0&")

        self.assertTrue(zandrel.press("Cancel"))
        stored = wait_for(lambda: zandrel.settings().get("FirstRun") == "False" and zandrel.settings(), 15)
        self.assertTrue(stored, "start-up did not finish")
        for key, value in OPTION_KEYS.items():
            self.assertEqual(stored.get(key), value, key)
        self.assertEqual(stored["DosLocation"], "")
        self.assertEqual(stored["Pad1FontColor"], "49344")
        self.assertTrue(zandrel.wait_frame())
        self.assertEqual(desktop.windows_named("^Options$"), [])

        # The next start opens nothing by itself.
        zandrel.stop()
        again = self.launch(stored)
        self.assertTrue(again.wait_frame())
        self.assertEqual(desktop.windows_named("^Options$"), [])

    def test_the_lock_outlasts_a_restart_and_begging_lifts_it(self):
        zandrel = self.launch({"Abuse": "True", "FirstRun": "True"})
        window = wait_for(lambda: desktop.windows_named("^I'M ABUSED$"), 20)
        self.assertTrue(window, "no abuse window")
        self.assertEqual(desktop.windows_named("^Options$"), [])
        desktop.xdotool("windowactivate", "--sync", window[0])
        for _ in range(11):
            desktop.xdotool("key", "space")
        self.assertEqual(zandrel.wait_alert(), ["Okay okay already..I'll let you use it.."])
        self.assertTrue(zandrel.press("OK"))
        wait_for(lambda: not zandrel.alerts(), 10, 0.2)
        desktop.xdotool("windowactivate", "--sync", window[0])
        desktop.xdotool("key", "space")
        # Unlocked: the Options dialog opens on the tab of its caller, the first start's.
        self.assertTrue(wait_for(lambda: desktop.windows_named("^Options$"), 15), "no Options dialog")
        self.assertEqual(zandrel.settings().get("Abuse"), "False")
        self.assertTrue(wait_for(self.on_locations_tab, 15, 0.3))
        self.assertTrue(zandrel.press("OK"))
        self.assertTrue(wait_for(lambda: not desktop.windows_named("^I'M ABUSED$"), 10))
        self.assertTrue(wait_for(lambda: zandrel.settings().get("FirstRun") == "False", 15))
        self.assertEqual(zandrel.settings().get("ClickOpen"), "True")


if __name__ == "__main__":
    unittest.main()
