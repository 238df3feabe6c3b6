#!/usr/bin/env python3
"""Fails when an #include breaks the layering of the source tree.

    python3 tools/layers/check_includes.py              # checks the tree, lists each fault
    python3 tools/layers/check_includes.py --self-test  # checks the rules on made-up includes

The layers, lowest first: engine/ (knows nothing of the game), art/, core/, the five
subsystems (each sees only itself below game/), game/ (the composition root), app/.
The third-party libraries each stay inside the backend that wraps them. The hub
(core/Mining.h) is seen only by the composition root and app/: screens take its parts.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

SUBSYSTEMS = ("mining", "explore", "growth", "battle", "shop")
# What each folder of the game may include of the game's own folders.
MAY_INCLUDE = {
    "engine": {"engine"},
    "art": {"engine", "art"},
    "core": {"engine", "art", "core"},
    **{s: {"engine", "art", "core", s} for s in SUBSYSTEMS},
    "game": {"engine", "art", "core", *SUBSYSTEMS, "game"},
    "app": {"engine", "art", "core", *SUBSYSTEMS, "game", "app"},
}
OWN_FOLDERS = set(MAY_INCLUDE)
# Folders that test, measure or drive the game may include any of it.
FREE_FOLDERS = ("tests", "bench", "tools", "fuzz")

# The hub itself is for the composition root, which hands each screen the parts it uses.
HUB_HEADER = "core/Mining.h"
HUB_USERS = ("game", "app")

# Third-party headers by the first part of their include path, and the folders that may use them.
LIBRARIES = [
    ("SDL", re.compile(r"^SDL"), ("engine/gfx", "engine/audio", "engine/platform", "app")),
    ("Box2D", re.compile(r"^box2d/"), ("engine/physics",)),
    ("Recast/Detour", re.compile(r"^(recastnavigation/|Detour|Recast)"), ("engine/nav",)),
]

# Includes allowed against the rules above, each with its reason: (file, library, why).
EXCEPTIONS = [
    ("tests/engine/gfx/OffscreenFrameTest.cpp", "SDL",
     "reads back the offscreen backend's pictures with SDL_image, as the backend writes them"),
    ("tests/engine/gfx/BatchTest.cpp", "SDL",
     "fills texture pages on a software renderer of its own, below the engine's renderer"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".h.in", ".cpp.in")


def folder_of(path):
    """The top folder of a repository path, and its first two parts ("engine/gfx")."""
    parts = path.split("/")
    return parts[0], "/".join(parts[:2])


def faults_of(path, include, quoted, exists=lambda p: False):
    """Why `path` may not include `include`, or None when it may."""
    top, sub = folder_of(path)
    for name, pattern, allowed in LIBRARIES:
        if pattern.match(include):
            if any(path == a or path.startswith(a + "/") for a in allowed):
                return None
            if any(f == path and lib == name for f, lib, _why in EXCEPTIONS):
                return None
            return "%s is included outside its backend (%s)" % (name, ", ".join(allowed))
    target = include
    if quoted and (include.startswith("../") or exists(os.path.join(os.path.dirname(path), include))):
        target = os.path.normpath(os.path.join(os.path.dirname(path), include))
    target_top = target.split("/")[0]
    if top in FREE_FOLDERS or top not in MAY_INCLUDE or target_top not in OWN_FOLDERS:
        return None
    if "/" not in target:
        return None  # a header beside the file
    if target_top not in MAY_INCLUDE[top]:
        if top == "engine":
            return "engine/ includes game code (%s/)" % target_top
        if top in SUBSYSTEMS and target_top in SUBSYSTEMS:
            return "subsystem %s/ includes subsystem %s/" % (top, target_top)
        return "%s/ includes %s/, a layer above it" % (top, target_top)
    if target == HUB_HEADER and top not in HUB_USERS and path != "core/Mining.cpp":
        return "%s/ includes the hub (%s): take the parts it uses instead" % (top, HUB_HEADER)
    return None


def tree_faults():
    faults = []
    for top in sorted(OWN_FOLDERS | set(FREE_FOLDERS)):
        for dirpath, _dirs, files in os.walk(os.path.join(ROOT, top)):
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_ENDINGS):
                    continue
                full = os.path.join(dirpath, file_name)
                path = os.path.relpath(full, ROOT).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        why = faults_of(path, m.group(2), m.group(1) == '"',
                                        lambda p: os.path.exists(os.path.join(ROOT, p)))
                        if why:
                            faults.append("%s:%d: #include %s%s%s: %s" % (
                                path, number, m.group(1), m.group(2), '"' if m.group(1) == '"' else ">", why))
    return faults


SELF_TEST = [
    # (file, include, breaks the rules)
    ("engine/ui/Button.cpp", "engine/scene/Node.h", False),
    ("engine/ui/Button.cpp", "core/Mining.h", True),
    ("engine/scene/Node.cpp", "art/Palette.h", True),
    ("engine/ui/Button.cpp", "../../core/Mining.h", True),
    ("engine/gfx/Window.h", "SDL2/SDL.h", False),
    ("engine/scene/Node.cpp", "SDL.h", True),
    ("core/Toast.cpp", "SDL2/SDL.h", True),
    ("app/main.cpp", "SDL.h", False),
    ("engine/physics/PhysicsWorld.cpp", "box2d/box2d.h", False),
    ("battle/Actor.cpp", "box2d/box2d.h", True),
    ("engine/nav/NavRegion.cpp", "recastnavigation/DetourNavMesh.h", False),
    ("engine/physics/PhysicsWorld.cpp", "DetourCrowd.h", True),
    ("mining/MineSlot.cpp", "core/Ledger.h", False),
    ("mining/MineSlot.cpp", "core/Mining.h", True),
    ("core/LoginScreen.cpp", "core/Mining.h", True),
    ("core/Mining.cpp", "core/Mining.h", False),
    ("game/MainScene.cpp", "core/Mining.h", False),
    ("tests/mining/slot_test.cpp", "core/Mining.h", False),
    ("mining/MineSlot.cpp", "battle/BattleScreen.h", True),
    ("shop/GiftScreen.cpp", "growth/BuffScreen.h", True),
    ("core/Mining.cpp", "mining/MineSlot.h", True),
    ("core/Mining.cpp", "game/Game.h", True),
    ("core/Ledger.cpp", "art/Palette.h", False),
    ("art/Palette.cpp", "core/Ledger.h", True),
    ("game/Assembly.cpp", "battle/BattleScreen.h", False),
    ("game/Assembly.cpp", "app/Driver.h", True),
    ("tests/mining/slot_test.cpp", "battle/BattleScreen.h", False),
    ("mining/MineSlot.cpp", "vector", False),
    ("tests/engine/gfx/OffscreenFrameTest.cpp", "SDL2/SDL_image.h", False),
    ("tests/engine/gfx/OtherTest.cpp", "SDL2/SDL_image.h", True),
]


def self_test():
    wrong = ["%s including %s: expected %s" % (f, i, "a fault" if bad else "no fault")
             for f, i, bad in SELF_TEST if (faults_of(f, i, True) is not None) != bad]
    for line in wrong:
        print(line)
    return 1 if wrong else 0


def main():
    if "--self-test" in sys.argv[1:]:
        return self_test()
    faults = tree_faults()
    for line in faults:
        print(line)
    if faults:
        print("%d include(s) break the layers (tools/layers/check_includes.py lists the rules)" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
