#!/usr/bin/env python3
"""Renders every screen and dialog through the headless driver at the three window sizes
a layout has to hold (a tall phone, the smallest window, a wide one) and puts each shot's
sizes side by side on one sheet, to be looked at.

    scripts/screen_sweep.py [--out /tmp/shots-sweep] [--only NAME ...] [--binary PATH]

Writes OUT/NAME-WxH.png and OUT/sheet-NAME.png; prints the commands that failed.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = ((750, 1334), (360, 640), (1280, 640))
CLOCK = 1798675200


def press(path, then=0.5):
    return [{"cmd": "press", "path": path}, {"cmd": "advance", "seconds": then}]


def advance(seconds):
    return [{"cmd": "advance", "seconds": seconds}]


def shot(name):
    return [{"shot": name}]


def emit(event, *args):
    return [{"cmd": "emit", "event": event, "args": list(args)}]


def player_with(**fields):
    """The shipped player record with some balances changed."""
    with open(os.path.join(ROOT, "file", "player_data.json"), encoding="utf-8") as f:
        player = json.load(f)["data"]
    player[0].update(fields)
    return [{"cmd": "set_table", "name": "player_data", "data": player}]


def deployed_roles():
    with open(os.path.join(ROOT, "file", "role.json"), encoding="utf-8") as f:
        roles = json.load(f)["data"]
    with open(os.path.join(ROOT, "file", "ore.json"), encoding="utf-8") as f:
        ores = json.load(f)["data"]
    for i in (0, 1):
        roles[i]["state"] = 3
        roles[i]["go_time"] = CLOCK + 1 + i
        # A deployed unit was unlocked, so the ores it asks for were found.
        for ore_id in roles[i]["unlock_condition"].split(","):
            ores[int(ore_id) - 1]["is_unlock"] = 1
    return [{"cmd": "set_table", "name": "ore", "data": ores}, {"cmd": "set_table", "name": "role", "data": roles}]


RICH = dict(star_coin=123456789, gas=40, star_dust=3456, explore_point=10, gene1_frag=120, gene2_frag=45,
            gene3_frag=12, low_box=25, mid_box=6, high_box=2, box_score=14)
LOGIN = press("LoginButton", 2.5)
SKIP_GUIDE = press("NewGuide/CloseGuideButton")
START = LOGIN + SKIP_GUIDE
FIGHT = deployed_roles() + press("ButtonUI/EnterBattle") + press("InvadeButton")

# name: (save to start from, commands; a {"shot": NAME} marks a picture)
SCENES = {
    "login": ("new", shot("login")),
    "guide": ("new", LOGIN + [c for step in range(1, 8) for c in
                              advance(3) + shot(f"guide{step}") + press("NewGuide/NextTip", 0.3)]),
    "main": ("new", START + advance(3) + shot("main_new")),
    "max_load": ("max_load", START + advance(5) + shot("main_max_load")
                 + press("ButtonUI/PlanetSlot10", 1) + shot("main_max_load_planet10")),
    "offline": ("away", LOGIN + advance(1) + shot("offline")),
    "mines": ("new", START + player_with(star_coin=5000) + advance(1) + press("MineSlot1/UnLockMine", 1)
              + shot("mine_building") + press("MineSlot0/UpLevel", 0.6) + shot("upgrade_popup")),
    "explore": ("new", START + press("ButtonUI/EnterExplore", 1) + shot("explore")
                + [{"cmd": "random", "queue": [1, 0]}] + press("ExploreScreen/ExploreButton", 6)
                + shot("planet_found") + press("ExploreScreen/CloseButton", 1)
                + [{"cmd": "random", "queue": [100, 0]}] + press("ExploreScreen/ExploreButton", 6)
                + shot("event") + press("ExploreScreen/Choice1", 3) + shot("event_outcome")),
    "battle": ("new", START + FIGHT[:3] + shot("star_map") + FIGHT[3:] + shot("battle_prep")
               + press("BattleSettingButton", 1) + shot("squad_setup") + press("BattleSettings/ReturnBattle")
               + press("StartBattleButton", 5) + shot("battle")
               + emit("hit", "BattleScreen/Base", 1e9) + advance(2) + shot("victory")),
    "defeat": ("new", START + FIGHT + press("StartBattleButton", 4) + press("RevokeButton", 2) + shot("defeat")),
    "buffs": ("new", START + player_with(**RICH) + press("ButtonUI/EnterBuff", 1) + shot("buffs")),
    "book": ("new", START + press("ButtonUI/EnterAchieve", 1) + shot("book_planets")
             + press("OreTab") + shot("book_ores")),
    "boxes": ("new", START + player_with(**RICH) + press("ButtonUI/EnterGift", 1) + shot("boxes")
              + press("EnterDescButton") + shot("odds") + press("DescCloseButton")
              + press("OpenButton", 2.5) + shot("box_prizes") + press("QuikeShadow", 1) + shot("box_prizes_all")
              + press("Prize2", 0.2) + shot("tooltip_prize")),
    "shop": ("new", START + press("EnterShop", 1) + shot("shop") + press("ExchangeButton", 1) + shot("exchange")),
    "tooltips": ("new", START + press("CurrencyBar/StarCoin") + shot("tooltip_coin")
                 + press("VisibleButton") + press("CurrencyBar/ExplorePoint") + shot("tooltip_explore")),
    "settings": ("new", START + press("EnterMusicSettings", 1) + shot("settings")
                 + press("StatsButton", 1) + shot("statistics")),
    "save_panel": ("new", START + advance(65) + press("EnterMusicSettings", 1) + press("SaveCareButton", 1)
                   + shot("save_panel") + press("ExportSaveButton") + shot("save_exported")
                   + press("ImportSaveButton") + shot("save_import_confirm")
                   + press("CancelSaveButton") + press("RestoreBackup0") + shot("save_restore_confirm")),
}


def prepare(kind, data_dir, binary):
    """Turns a fresh data folder into the save a scene starts from."""
    if kind == "max_load":
        lines = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "max_load_save.py")],
                               capture_output=True, text=True, check=True).stdout
        run(binary, data_dir, lines, CLOCK)
    elif kind == "away":
        # A minute of play, then three hours away.
        script = START + player_with(star_coin=5000) + press("MineSlot1/UnLockMine", 60) + [{"cmd": "notice", "kind": "close"}]
        run(binary, data_dir, "".join(json.dumps(c) + "\n" for c in script), CLOCK)
        return CLOCK + 60 + 3 * 3600
    return CLOCK


def run(binary, data_dir, script, clock):
    out = subprocess.run([binary, "--headless", "--script", "-", "--data-dir", data_dir, "--clock", str(clock),
                          "--seed", "1", "--resources", ROOT], input=script, capture_output=True, text=True)
    return [json.loads(line) for line in out.stdout.splitlines() if line.strip()]


def expand(commands, out_dir):
    """The driver's commands, with each shot made once per size."""
    lines, names = [], []
    for c in commands:
        if "shot" in c:
            for w, h in SIZES:
                f = os.path.join(out_dir, f"{c['shot']}-{w}x{h}.png")
                lines.append({"cmd": "screenshot", "file": f, "width": w, "height": h})
                names.append(c["shot"])
        else:
            lines.append(c)
            names.append(None)
    return lines, names


def sheet(name, out_dir):
    """The three sizes of one shot side by side, each 640 pixels high."""
    parts = [os.path.join(out_dir, f"{name}-{w}x{h}.png") for w, h in SIZES]
    if not shutil.which("convert") or not all(os.path.exists(p) for p in parts):
        return
    subprocess.run(["convert", *parts, "-resize", "x640", "-background", "#444", "-splice", "8x0", "+append",
                    os.path.join(out_dir, f"sheet-{name}.png")], check=False)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default="/tmp/shots-sweep")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "starhive"))
    ap.add_argument("--only", nargs="*", help="scene names: " + " ".join(SCENES))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    failures = 0
    for scene, (kind, commands) in SCENES.items():
        if args.only and scene not in args.only:
            continue
        data_dir = os.path.join(args.out, "data", scene) + "/"
        shutil.rmtree(data_dir, ignore_errors=True)
        os.makedirs(data_dir)
        clock = prepare(kind, data_dir, args.binary)
        lines, names = expand(commands, args.out)
        answers = run(args.binary, data_dir, "".join(json.dumps(c, ensure_ascii=False) + "\n" for c in lines), clock)
        for c, a in zip(lines, answers):
            if not a.get("ok"):
                failures += 1
                print(f"{scene}: {json.dumps(c, ensure_ascii=False)[:120]} -> {a.get('error')}")
        if len(answers) < len(lines):
            print(f"{scene}: the game answered {len(answers)} of {len(lines)} commands")
            failures += 1
        for shot_name in dict.fromkeys(n for n in names if n):
            sheet(shot_name, args.out)
            print(os.path.join(args.out, f"sheet-{shot_name}.png"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
