#!/usr/bin/env python3
"""Prints driver commands that make the battle with the most enemies the current one and
send the four strongest units at level 5 (as bench/battle_bench.cpp does), the new player's
guide closed, then quits. After scripts/max_load_save.py (its quit left out) it gives the
max-load save at its heaviest battle:

    (scripts/max_load_save.py | grep -v '"quit"'; scripts/heaviest_battle_save.py) |
        build/release/starhive --headless --script - --data-dir DIR
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from max_load_save import table  # noqa: E402  (the shipped tables, read one way)

SQUAD = 4


def main():
    battles = table("battle")
    enemies = [sum(b.get("enemy_num_%d" % i, 0) for i in range(1, 5)) for b in battles]
    heaviest = max(i for i in range(len(battles)) if enemies[i] == max(enemies))
    for i, b in enumerate(battles):
        b["is_done"] = 1 if i < heaviest else 0
    roles = table("role")
    order = sorted(range(len(roles)), key=lambda i: -roles[i]["role_quality"])
    for k, i in enumerate(order):
        r = roles[i]
        if k < SQUAD:
            r.update(level=5, state=3, go_time=1.0 + k)
        else:
            r["state"] = min(r["state"], 2)
    for cmd in ({"cmd": "press", "path": "LoginButton"}, {"cmd": "advance", "seconds": 3},
                {"cmd": "press", "path": "NewGuide/CloseGuideButton"}, {"cmd": "advance", "seconds": 1},
                {"cmd": "set_table", "name": "battle", "data": battles},
                {"cmd": "set_table", "name": "role", "data": roles}, {"cmd": "quit"}):
        print(json.dumps(cmd, ensure_ascii=False))


if __name__ == "__main__":
    sys.exit(main())
