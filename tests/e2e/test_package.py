"""The Debian package: it meets Debian's rules (lintian), it installs, its desktop files validate, Zandrel starts from the launcher
as a normal user and runs a profile from the read-only installation, and it removes cleanly.

Installing a package changes the machine, so this test runs only as root and only when asked:
ZANDREL_PACKAGE_TEST=1 (the test command sets it on CI machines, which are thrown away)."""
import glob
import os
import pwd
import shutil
import subprocess
import tempfile
import unittest
from xml.etree import ElementTree

from harness import (STANDINS, Desktop, end_processes_of, processes_of, standin_records,
                     wait_for, wait_until)

BUILD = os.environ.get("ZANDREL_BUILD_DIR", os.path.join(os.path.dirname(__file__), "../../build"))
USER = "zandrel-test"


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


UDEV_RULE = ('KERNEL=="uinput", SUBSYSTEM=="misc", TAG+="uaccess", '
             'OPTIONS+="static_node=uinput"')


def check_companions_installed(test, root):
    """Zandrel's own companions beside it, the uinput rule and the module entry, under root."""
    for name in ("sneskey", "sneskey9x"):
        program = os.path.join(root, "usr/lib/zandrel", name)
        test.assertTrue(os.access(program, os.X_OK), f"{program} is not installed")
        # On the PATH as a relative link, so the README's commands work as written.
        test.assertEqual(os.readlink(os.path.join(root, "usr/bin", name)),
                         f"../lib/zandrel/{name}")
        answered = run([os.path.join(root, "usr/bin", name), "--version"])
        test.assertEqual(answered.returncode, 0, answered.stderr)
        test.assertTrue(answered.stdout.startswith(f"{name} (Zandrel) "), answered.stdout)
        test.assertTrue(os.path.exists(os.path.join(root, f"usr/share/man/man1/{name}.1.gz")), name)
    with open(os.path.join(root, "usr/lib/udev/rules.d/70-zandrel-uinput.rules")) as rule:
        lines = [line.strip() for line in rule if line.strip() and not line.startswith("#")]
    # The logged-in user gets the device; nobody else, and no group.
    test.assertEqual(lines, [UDEV_RULE])
    with open(os.path.join(root, "usr/lib/modules-load.d/zandrel.conf")) as modules:
        test.assertEqual([line.strip() for line in modules
                          if line.strip() and not line.startswith("#")], ["uinput"])


def build_package(test_case):
    """Builds the Debian package into a scratch folder that goes with the test; returns its path."""
    folder = tempfile.mkdtemp(prefix="zandrel-deb-")
    test_case.addClassCleanup(shutil.rmtree, folder, True)
    made = run(["cpack", "-G", "DEB", "-B", folder], cwd=BUILD)
    if made.returncode != 0:
        raise AssertionError("cpack failed:\n" + made.stdout + made.stderr)
    return glob.glob(os.path.join(folder, "zandrel_*.deb"))[0]


def paragraphs(text):
    """The fields of each paragraph of a Debian control-style text; continuation lines joined."""
    found = []
    for block in text.strip().split("\n\n"):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t"):
                fields[name] += "\n" + line.strip()
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        found.append(fields)
    return found


class DebianPackageTest(unittest.TestCase):
    """The package as built, read without installing it: it meets Debian's rules as lintian
    checks them, and what lintian does not check."""

    @classmethod
    def setUpClass(cls):
        cls.package = build_package(cls)
        cls.root = tempfile.mkdtemp(prefix="zandrel-deb-tree-")
        cls.addClassCleanup(shutil.rmtree, cls.root, True)
        subprocess.run(["dpkg-deb", "-x", cls.package, cls.root], check=True)

    def field(self, name):
        return run(["dpkg-deb", "-f", self.package, name]).stdout.strip()

    def test_lintian_finds_no_error_and_no_warning(self):
        checked = run(["lintian", "--no-cfg", "--fail-on", "error,warning", self.package])
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_it_recommends_dosbox_and_wine_and_sits_in_utils(self):
        self.assertEqual(self.field("Recommends"), "dosbox, wine")
        self.assertEqual(self.field("Section"), "utils")
        self.assertIn("DOSBox", self.field("Description"))
        self.assertIn("Wine", self.field("Description"))

    def test_the_changelog_is_of_this_version_and_compressed_without_name_or_time(self):
        doc = os.path.join(self.root, "usr/share/doc/zandrel")
        self.assertEqual(sorted(os.listdir(doc)), ["changelog.gz", "copyright"])
        version = run(["dpkg-parsechangelog", "-l", os.path.join(doc, "changelog.gz"),
                       "-S", "Version"])
        self.assertEqual(version.stdout.strip(), self.field("Version"), version.stderr)
        for name in ["usr/share/doc/zandrel/changelog.gz",
                     *glob.glob("usr/share/man/man1/*", root_dir=self.root)]:
            with open(os.path.join(self.root, name), "rb") as gzipped:
                header = gzipped.read(10)
            # gzip -9n: magic, no file name (flag 8), time 0, best compression.
            self.assertEqual(header[:2], b"\x1f\x8b", name)
            self.assertEqual(header[3] & 8, 0, name)
            self.assertEqual(header[4:8], b"\0\0\0\0", name)
            self.assertEqual(header[8], 2, name)

    def test_ski_profiles_have_a_type_of_their_own_that_the_desktop_entry_opens(self):
        mime = ElementTree.parse(os.path.join(self.root, "usr/share/mime/packages/zandrel.xml"))
        namespace = "{http://www.freedesktop.org/standards/shared-mime-info}"
        types = mime.getroot().findall(f"{namespace}mime-type")
        self.assertEqual([t.get("type") for t in types], ["application/x-sneskey9x-profile"])
        # INI files keep their usual type: too many programs use them.
        self.assertEqual([g.get("pattern") for g in types[0].findall(f"{namespace}glob")],
                         ["*.ski"])
        with open(os.path.join(self.root, "usr/share/applications/org.zandrel.Zandrel.desktop")) as entry:
            lines = entry.read().splitlines()
        self.assertIn("MimeType=application/x-sneskey9x-profile;", lines)
        self.assertIn("Exec=zandrel %F", lines)

    def test_the_copyright_file_is_machine_readable_and_licenses_every_file(self):
        with open(os.path.join(self.root, "usr/share/doc/zandrel/copyright")) as copyright:
            header, *rest = paragraphs(copyright.read())
        self.assertEqual(header.get("Format"),
                         "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        files = [p for p in rest if "Files" in p]
        self.assertEqual(files[0]["Files"], "*")
        texts = {p["License"].split("\n")[0]: p["License"] for p in rest if "Files" not in p}
        for paragraph in files:
            self.assertTrue(paragraph.get("Copyright"), paragraph)
            name, _, text = paragraph["License"].partition("\n")
            # Each licence has its text, here or in a paragraph of its own.
            self.assertTrue(text or "\n" in texts.get(name, ""), f"no text for {name}")


class InstallTreeTest(unittest.TestCase):
    """`cmake --install` into a scratch folder: it changes nothing on the machine."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="zandrel-install-")
        cls.addClassCleanup(shutil.rmtree, cls.root, True)
        installed = run(["cmake", "--install", BUILD, "--prefix", "/usr"],
                        env=dict(os.environ, DESTDIR=cls.root))
        if installed.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + installed.stdout + installed.stderr)

    def test_the_companions_and_the_uinput_access_are_installed(self):
        check_companions_installed(self, self.root)
        self.assertTrue(os.access(os.path.join(self.root, "usr/lib/zandrel/zandrel"), os.X_OK))

    def test_a_ski_profile_opened_from_the_file_manager_opens_in_zandrel(self):
        # The installed tree as the desktop's data folder, its caches made as Debian's
        # triggers make them; GLib's "open" is a file manager's double click.
        share = os.path.join(self.root, "usr/share")
        for made in (run(["update-mime-database", os.path.join(share, "mime")]),
                     run(["update-desktop-database", os.path.join(share, "applications")])):
            self.assertEqual(made.returncode, 0, made.stderr)
        desktop = Desktop(window_manager=False, accessibility=False).start()
        self.addCleanup(desktop.stop)
        home = tempfile.mkdtemp(prefix="zandrel-user-")
        self.addCleanup(shutil.rmtree, home, True)
        config = os.path.join(home, "config")
        os.makedirs(os.path.join(config, "Zandrel"))
        with open(os.path.join(config, "Zandrel", "Zandrel.ini"), "w") as out:
            out.write("[Startup]\nFirstRun=False\nLoadLast=True\nMode=Dos\n")
        profile = os.path.join(home, "mine.ski")
        with open(profile, "wb") as out:
            out.write(b"[SNES]\r\nA = q\r\n")
        env = dict(desktop.env, HOME=home, XDG_CONFIG_HOME=config,
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_DATA_DIRS=share,
                   PATH=os.path.join(self.root, "usr/bin") + ":/usr/bin:/bin",
                   QT_QPA_PLATFORM="xcb")
        kind = run(["gio", "info", "-a", "standard::content-type", profile], env=env)
        self.assertIn("application/x-sneskey9x-profile", kind.stdout, kind.stderr)

        program = os.path.join(self.root, "usr/lib/zandrel/zandrel")
        log = os.path.join(home, "open.log")
        with open(log, "w") as output:  # a file: what it starts keeps it open
            opened = subprocess.run(["gio", "open", profile], env=env, stdout=output,
                                    stderr=output, timeout=60)
        self.addCleanup(end_processes_of, program)
        with open(log) as said:
            self.assertEqual(opened.returncode, 0, said.read())
        settings = os.path.join(config, "Zandrel", "Zandrel.ini")
        def stored():
            with open(settings) as text:
                return text.read()
        wait_until(lambda: f"LastLoad={profile}\n" in stored(), "Zandrel to read the profile")
        self.assertIn("Mode=9X\n", stored())
        self.assertTrue(processes_of(program))


@unittest.skipUnless(os.geteuid() == 0 and os.environ.get("ZANDREL_PACKAGE_TEST") == "1",
                     "installs a package: run as root with ZANDREL_PACKAGE_TEST=1")
class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if run(["dpkg-query", "-W", "zandrel"]).returncode == 0:
            raise unittest.SkipTest("a zandrel package is installed already; not touching it")
        cls.package = build_package(cls)
        installed = run(["dpkg", "-i", cls.package])
        cls.addClassCleanup(run, ["dpkg", "-r", "zandrel"])
        if installed.returncode != 0:
            raise AssertionError("dpkg -i failed:\n" + installed.stdout + installed.stderr)
        if run(["id", USER]).returncode != 0:
            run(["useradd", "--create-home", "--shell", "/bin/sh", USER], check=True)

    def test_desktop_files_validate(self):
        desktop_file = "/usr/share/applications/org.zandrel.Zandrel.desktop"
        result = run(["desktop-file-validate", desktop_file])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.strip(), "")
        metainfo = run(["appstreamcli", "validate", "--no-net",
                        "/usr/share/metainfo/org.zandrel.Zandrel.metainfo.xml"])
        self.assertEqual(metainfo.returncode, 0, metainfo.stdout + metainfo.stderr)
        for size in (16, 22, 32, 48, 256):
            self.assertTrue(os.path.exists(f"/usr/share/icons/hicolor/{size}x{size}/apps/zandrel.png"))
        self.assertTrue(os.path.exists("/usr/share/man/man1/zandrel.1.gz"))
        self.assertEqual(shutil.which("zandrel"), "/usr/bin/zandrel")
        # shared-mime-info's trigger made the SKI profiles' type known.
        self.assertTrue(os.path.exists("/usr/share/mime/application/x-sneskey9x-profile.xml"))

    def test_the_companions_and_the_uinput_access_are_installed(self):
        check_companions_installed(self, "/")

    def test_a_normal_user_runs_a_profile_from_the_read_only_installation(self):
        account = pwd.getpwnam(USER)
        home = tempfile.mkdtemp(prefix="zandrel-user-")
        self.addCleanup(shutil.rmtree, home, True)
        os.chmod(home, 0o755)
        config = os.path.join(home, "config", "Zandrel")
        data = os.path.join(home, "data")
        runtime = os.path.join(home, "runtime")
        for folder in (config, data, runtime):
            os.makedirs(folder)
        location = os.path.join(home, "sneskey.exe")
        shutil.copy2(os.path.join(STANDINS, "standin_sneskey"), location)
        games = os.path.join(home, "games")
        os.makedirs(games)
        log = os.path.join(home, "standin.log")
        profile = os.path.join(home, "mine.ini")
        with open(profile, "wb") as out:
            out.write(f"[CONFIG]\r\nProgPath = {games}/go\r\n[SNES]\r\nA = q\r\n".encode())
        with open(os.path.join(config, "Zandrel.ini"), "w") as out:
            out.write("[Startup]\nFirstRun=False\nLoadLast=False\nValidate=False\nMinOnRun=False\n"
                      f"Mode=Dos\nDosLocation={location}\n")
        for root, folders, files in os.walk(home):
            for name in folders + files:
                os.chown(os.path.join(root, name), account.pw_uid, account.pw_gid)
        os.chown(home, account.pw_uid, account.pw_gid)
        os.chmod(runtime, 0o700)

        desktop = Desktop(window_manager=False, accessibility=False).start()
        self.addCleanup(desktop.stop)
        env = {"DISPLAY": desktop.display, "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_DATA_HOME": data, "XDG_RUNTIME_DIR": runtime, "ZANDREL_STANDIN_LOG": log,
               "PATH": "/usr/bin:/bin"}
        started = subprocess.run(["runuser", "-u", USER, "--", "env", *[f"{k}={v}" for k, v in env.items()],
                                  "zandrel", "/R", "/C", profile], capture_output=True, text=True, timeout=60)
        self.assertEqual(started.returncode, 0, started.stderr)
        records = wait_for(lambda: standin_records(log), 15)
        self.assertTrue(records, "SNESKey was not started")
        program_folder = os.path.join(data, "Zandrel")
        self.assertEqual(records[0]["args"][0], os.path.join(program_folder, "Default.ini"))
        with open(os.path.join(program_folder, "Default.ini"), "rb") as written:
            self.assertIn(b"\r\nA = q\r\n", written.read())
        # The per-user folder sees the installed pictures and chart; nothing was written beside them.
        self.assertTrue(os.path.exists(os.path.join(program_folder, "Skins", "SnesGrey.gif")))
        self.assertTrue(os.path.exists(os.path.join(program_folder, "KeyCodes.txt")))
        self.assertFalse(os.path.exists("/usr/lib/zandrel/Default.ini"))

    def test_removal_leaves_nothing_behind(self):
        # The other tests need the package whichever order they run in: put it back afterwards.
        self.addCleanup(run, ["dpkg", "-i", self.package])
        removed = run(["dpkg", "-r", "zandrel"])
        self.assertEqual(removed.returncode, 0, removed.stdout + removed.stderr)
        for name in ("zandrel", "sneskey", "sneskey9x"):
            self.assertIsNone(shutil.which(name, path="/usr/bin"), name)
        self.assertFalse(os.path.exists("/usr/share/mime/application/x-sneskey9x-profile.xml"))
        self.assertFalse(os.path.exists("/usr/lib/zandrel"))
        self.assertFalse(os.path.exists("/usr/lib/udev/rules.d/70-zandrel-uinput.rules"))
        self.assertFalse(os.path.exists("/usr/lib/modules-load.d/zandrel.conf"))


if __name__ == "__main__":
    unittest.main()
