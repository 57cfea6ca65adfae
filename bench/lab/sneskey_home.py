"""A home for one sneskey of a lab benchmark: its setup file (key output through uinput) and
a profile, in a folder of its own."""
import os
import tempfile


def sneskey_home(prefix, profile_name, profile_text):
    """Makes the folder; returns it, the profile's path and the environment sneskey runs in."""
    home = tempfile.mkdtemp(prefix=prefix)
    setup = os.path.join(home, "config/Zandrel/companions")
    os.makedirs(setup)
    with open(os.path.join(setup, "sneskey.ini"), "w") as out:
        out.write("[Options]\nOutput=uinput\n")
    profile = os.path.join(home, profile_name)
    with open(profile, "w", newline="") as out:
        out.write(profile_text)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
    return home, profile, env
