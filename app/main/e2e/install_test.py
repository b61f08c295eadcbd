"""The game as a player gets it, away from its build: installed into a fresh prefix with
`cmake --install`, or packed by cpack into its Debian package and unpacked with dpkg-deb -x. The
installed usr/bin/igo then starts under Xvfb from an empty data folder, with nothing of the
caller's environment and with the build and source folders covered by empty ones: the 14 bundled
characters install and character select shows them, page by page."""

import argparse
import glob
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import urllib.parse

import screens
from e2e_support import require_tools
from session import Session, check

BUNDLED_CHARACTERS = 14
TOOL_SECONDS = 300  # packing and stripping on a slow machine
ICON_SIZES = (48, 128, 256)


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--source", required=True, help="the source folder")
    parser.add_argument("--how", choices=("prefix", "deb"), required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    return parser.parse_args()


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=TOOL_SECONDS).stdout


def install_into_prefix(build, work, root):
    run("cmake", "--install", build, "--prefix", os.path.join(root, "usr"), "--strip")


def install_from_package(build, work, root):
    """cpack's package, checked for its name, fields and paths, unpacked into `root`."""
    out = os.path.join(work, "package")
    run("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out)
    packages = glob.glob(os.path.join(out, "*.deb"))
    check(len(packages) == 1, f"packages written: {packages}")
    package = packages[0]
    check(re.fullmatch(r"igo_\d+\.\d+\.\d+_[a-z0-9]+\.deb", os.path.basename(package)), "package name: " + package)
    field = {name: run("dpkg-deb", "-f", package, name).strip() for name in
             ("Package", "Maintainer", "Depends", "Description")}
    check(field["Package"] == "igo" and field["Maintainer"], f"package fields: {field}")
    # dpkg-shlibdeps adds the libraries the programs link.
    check(all(lib in field["Depends"] for lib in ("libc6", "libsdl2-2.0-0", "libcurl4")),
          "Depends: " + field["Depends"])
    check("Go" in field["Description"] and re.search("[\u3040-\u30ff\u4e00-\u9fff]", field["Description"]),
          "the description is not in English and Japanese: " + field["Description"])
    paths = [line.split()[5] for line in run("dpkg-deb", "-c", package).splitlines()]
    outside = [p for p in paths if not p.startswith("./usr/") and p != "./"]
    check(not outside, f"package files outside /usr: {outside}")
    run("dpkg-deb", "-x", package, root)


def check_tree(root, hidden):
    """The files a player needs are there, and none names a folder of the build machine."""
    usr = os.path.join(root, "usr")
    for path in ("bin/igo", "bin/igo-gtp", "bin/igo-slot", "share/igo/Joseki", "share/igo/sample-pack/chara_0001.zip"):
        check(os.path.isfile(os.path.join(usr, path)), "not installed: " + path)
    with open(os.path.join(usr, "share/igo/sample-pack/urlset.txt"), encoding="utf-8") as listing:
        check(listing.read() == "1[*|*]chara_0001.zip", "the bundled list does not name its archive relatively")
    entries = glob.glob(os.path.join(usr, "share/applications/*.desktop"))
    check(len(entries) == 1, f"desktop entries: {entries}")
    with open(entries[0], encoding="utf-8") as entry:
        keys = dict(line.rstrip("\n").split("=", 1) for line in entry if "=" in line)
    check(keys.get("Exec") == "igo", f"desktop entry Exec: {keys.get('Exec')}")
    for size in ICON_SIZES:
        icon = os.path.join(usr, f"share/icons/hicolor/{size}x{size}/apps/{keys.get('Icon')}.png")
        check(os.path.isfile(icon), "no icon the desktop entry names: " + icon)
    check(len(glob.glob(os.path.join(usr, "share/metainfo/*.metainfo.xml"))) == 1, "no AppStream file")

    needles = [folder.encode() for folder in hidden]
    for folder, _, files in os.walk(root):
        for name in files:
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            named = [n.decode() for n in needles if n in data]
            check(not named, f"{os.path.join(folder, name)} names {named}")


def plain_environment(work, display):
    home = os.path.join(work, "home")
    os.makedirs(home)
    return {"DISPLAY": display, "HOME": home, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "SDL_AUDIODRIVER": "dummy"}


def hiding_wrapper(hidden, environment):
    """The command the game runs under: from the root folder, with only `environment`, and in a user
    and mount namespace of its own with each hidden folder covered by an empty one. Without such
    namespaces (a system may refuse them) the folders stay, and the other checks show them unread."""
    start = "cd / && exec env -i " + " ".join(shlex.quote(f"{k}={v}") for k, v in environment.items()) + ' "$@"'
    probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"], capture_output=True)
    if probe.returncode != 0:
        print("note: no user namespaces here; the build and source folders are not covered")
        return ("sh", "-c", start, "sh")
    # Deeper folders first: the build folder may lie inside the source folder.
    covers = [f"mount -t tmpfs igo-hidden {shlex.quote(folder)}" for folder in sorted(hidden, key=len, reverse=True)]
    return ("unshare", "--user", "--map-root-user", "--mount", "sh", "-c", " && ".join(covers + [start]), "sh")


def check_mapped_files(pid, root, hidden):
    """The running game's code comes from the installed tree and the system, none from the build."""
    with open(f"/proc/{pid}/maps") as maps:
        files = {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}
    from_build = [f for f in files if any(f.startswith(folder + os.sep) for folder in hidden)]
    check(not from_build, f"the game maps files of the build machine's folders: {from_build}")
    engine = os.path.join(root, "usr/lib/igo/libIgoEngine.so")
    check(engine in files, f"the engine library is not the installed one; mapped: {sorted(files)}")


def check_characters_installed(data_dir, root):
    archive = os.path.join(root, "usr/share/igo/sample-pack/chara_0001.zip")
    address = "file://" + urllib.parse.quote(archive)
    with open(os.path.join(data_dir, "game.log"), encoding="utf-8") as log:
        check("new zip URL: " + address in log.read(), "the log does not show the installed archive " + address)
    folders = sorted(os.listdir(os.path.join(data_dir, "Resources", "Characters")))
    expected = [f"cha{n:03d}" for n in range(1, BUNDLED_CHARACTERS + 1)]
    check(folders == expected, f"character folders: {folders}")
    with open(os.path.join(data_dir, "preferences.json"), encoding="utf-8") as prefs:
        stored = json.load(prefs)
    check(stored.get("KMRB_01_galChaTotalNum") == BUNDLED_CHARACTERS and stored.get("KMRB_01_zip_url") == address,
          f"preferences: {stored}")


def play(args, work, root, hidden):
    session = Session(os.path.join(root, "usr/bin/igo"), args.shots)
    try:
        session.wrapper = hiding_wrapper(hidden, plain_environment(work, session.display.name))
        data_dir = os.path.join(work, "data")
        os.makedirs(data_dir)
        session.start(data_dir)  # the title shows once the pack has installed
        check_mapped_files(session.game.process.pid, root, hidden)
        check_characters_installed(data_dir, root)

        game = session.game
        game.click(*screens.TITLE_GAME_BUTTON, settle=0)
        session.enter(screens.character_page_shows(screens.CHARACTER_SLOTS), "the first page of characters",
                      "characters-1")
        game.click(*screens.CHARACTER_PAGE_RIGHT, settle=0)
        session.step(screens.character_page_shows(BUNDLED_CHARACTERS - screens.CHARACTER_SLOTS),
                     "the second page of characters", "characters-2")
        session.quit()
    finally:
        session.close()


def main():
    args = arguments()
    require_tools()
    hidden = sorted({os.path.realpath(args.build), os.path.realpath(args.source)})
    with tempfile.TemporaryDirectory(prefix="igo-install-") as work:
        work = os.path.realpath(work)
        check(not any(work.startswith(folder + os.sep) for folder in hidden),
              f"the temporary folder {work} lies in a folder the test hides; set TMPDIR elsewhere")
        root = os.path.join(work, "root")
        {"prefix": install_into_prefix, "deb": install_from_package}[args.how](args.build, work, root)
        check_tree(root, hidden)
        play(args, work, root, hidden)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
