"""The include check: passes on this repository, and fails on a scratch copy
for each kind of include that breaks the stack."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
CHECK = REPO / "scripts" / "check-layers.py"

# (file to add, its text, what the finding must name)
HOLES = [
    ("src/profile/Upward.h", "#include <editorlogic/Commands.h>\n", "runs upward"),
    ("src/profile/Upward2.h", '#include "editorlogic/Commands.h"\n', "runs upward"),
    ("src/keys/Window.cpp", "#include <X11/Xlib.h>\n", "display header"),
    ("src/session/Pads.cpp", "#include <SDL2/SDL.h>\n", "display header"),
    ("src/files/Widget.cpp", "#include <QWidget>\n", "display header"),
    ("src/profile/Table.hpp", '#include "editor/EditorWindow.h"\n', "runs upward"),
    ("src/files/Rows.inc", '#include "startup/Startup.h"\n', "runs upward"),
    ("tests/unit/view_test.cpp", '#include "editor/EditorWindow.h"\n', "runs upward"),
    ("tests/unit/qt_test.cpp", "#include <QString>\n", "display header"),
    ("fuzz/x11_fuzzer.cpp", "#include <X11/Xlib.h>\n", "display header"),
    ("src/runner/Pads.cpp", '#include "mapping/PadMapping.h"\n', "only the companions"),
    ("companions/mapping/Up.cpp", '#include "sneskey/Main.h"\n', "another companion program"),
    ("companions/sneskey/Window.cpp", '#include "sneskey9x/CompanionWindow.h"\n',
     "another companion program"),
    ("companions/padinput/Up.cpp", '#include "mapping/PadMapping.h"\n',
     "runs upward in the companions (beyond padinput/)"),
    ("companions/keyoutput/Up.h", "#include <companions/reporter/PadReporter.h>\n",
     "runs upward in the companions (beyond keyoutput/)"),
    ("companions/mapping/Report.cpp", '#include "reporter/PadReporter.h"\n', "runs upward"),
    ("companions/tests/Window.cpp", '#include "sneskey9x/CompanionWindow.h"\n',
     "another companion program"),
    ("companions/loose/File.cpp", "\n", "not in ZANDREL_COMPANION_STACK"),
    ("companions/keyoutput/Run.cpp", '#include "runner/Runner.h"\n', "runs upward"),
    ("companions/padinput/Store.cpp", '#include "linux/QtSettingsStore.h"\n', "runs upward"),
    ("companions/sneskey/Menu.cpp", '#include <editorlogic/MenuBar.h>\n', "runs upward"),
    ("companions/sneskey9x/Run.cpp", '#include "runner/Runner.h"\n', "runs upward"),
    ("bench/comparable/Part.cpp", '#include "profile/Text.h"\n', "includes nothing of Zandrel"),
    ("src/nowhere/File.cpp", "\n", "not in ZANDREL_STACK"),
    ("src/profile/Lost.cpp", '#include "Lost.h"\n', "not in a folder of the stack"),
]


def run_check(repo):
    return subprocess.run([sys.executable, str(CHECK), str(repo)], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def test_passes_on_this_repository(self):
        result = run_check(REPO)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_fails_on_each_hole(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            for part in ("src", "tests/unit", "tests/widget", "tests/doubles", "tests/standins",
                         "fuzz", "bench", "companions"):
                if (REPO / part).is_dir():
                    shutil.copytree(REPO / part, scratch / part)
            self.assertEqual(run_check(scratch).returncode, 0, "the scratch copy passes before")
            for relative, text, reason in HOLES:
                with self.subTest(relative):
                    path = scratch / relative
                    path.parent.mkdir(parents=True, exist_ok=True)
                    path.write_text(text)
                    result = run_check(scratch)
                    path.unlink()
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(relative, result.stdout)
                    self.assertIn(reason, result.stdout)

    def test_fails_on_a_folder_inside_a_lower_one(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            shutil.copytree(REPO / "src", scratch / "src")
            cmake = scratch / "src" / "CMakeLists.txt"
            text = cmake.read_text()
            self.assertIn(" linux app)", text)
            cmake.write_text(text.replace(" linux app)", " linux platform/inner app)"))
            (scratch / "src" / "platform" / "inner").mkdir()
            (scratch / "src" / "platform" / "inner" / "Inner.cpp").write_text("\n")
            result = run_check(scratch)
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertIn("src/platform/inner:1: sits inside platform/", result.stdout)


if __name__ == "__main__":
    unittest.main()
