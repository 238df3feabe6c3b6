#!/usr/bin/env python3
"""Prints driver commands that turn a fresh data folder into the max-load save of
tests/support/MaxLoadSave.cpp (ten planets, sixty level-20 mines at the shortest interval,
double and triple chances of 45 %, the interval buffs worth ten levels), then quits.

    scripts/max_load_save.py | build/release/starhive --headless --script - --data-dir DIR
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HELD = 10


def table(name):
    with open(os.path.join(ROOT, "file", name + ".json"), encoding="utf-8") as f:
        return json.load(f)["data"]


def main():
    planets = table("planet")
    held = []
    for p in planets:
        if len(held) < HELD:
            p["is_unlock"] = 2
            p["unlock_order"] = len(held) + 1
            held.append(p["planet_id"])
        elif p["is_unlock"] == 2:
            p["is_unlock"] = 0
    kinds = table("mine")
    shortest = min(k["level20_time"] for k in kinds)
    for k in kinds:
        k["level20_time"] = shortest
    mines = [{"planet_id": pid, "mine_order_id": order, "level": 20} for pid in held for order in range(6)]
    buffs = table("intensify")
    for r in buffs:
        if r["intensify_type"] in (13, 14):
            r["intensify_unlock_level"] = 1
            r["intensify_initial_val"] = 45
        elif r["intensify_type"] in (15, 16):
            # Bought once, worth what ten levels would be worth (a save holds six at most).
            r["intensify_initial_val"] += 9 * r["intensify_lv_val"]
            r["intensify_unlock_level"] = 1
    player = table("player_data")
    player[0]["unlock_planet_num"] = HELD
    player[0]["unlock_planet_limit"] = max(player[0].get("unlock_planet_limit", 0), HELD)
    player[0]["exit_time"] = 0
    for name, data in (("planet", planets), ("mine", kinds), ("load_mine", mines), ("unlocking_mine", []),
                       ("intensify", buffs), ("player_data", player)):
        print(json.dumps({"cmd": "set_table", "name": name, "data": data}, ensure_ascii=False))
    print(json.dumps({"cmd": "quit"}))


if __name__ == "__main__":
    sys.exit(main())
