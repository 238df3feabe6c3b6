#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Writes the fourteen default tables of file/ from one economy model.

    python3 tools/content/generate.py            # writes file/*.json
    python3 tools/content/generate.py --report   # also prints the early-game figures
    python3 tools/content/generate.py --check    # exits 1 if file/ differs from what it makes

The texts live in content_text.py; the numbers are made here so that every curve comes
from a few named constants.
"""
import json
import math
import os
import sys
import tempfile

from content_text import (ENEMIES, EVENTS, GRADE_NAMES, ORES, PLANETS, QUALITY_COLOUR_NAMES,
                          ROLES, STAGE_NAMES, STAR_SIGNS)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "file")

# The per-level growth rule, which the game is built with too (config/growth.json).
with open(os.path.join(ROOT, "config", "growth.json"), encoding="utf-8") as growth_file:
    GROWTH = json.load(growth_file)

GRADES = 6
BLOCK = 6                  # planets per grade block
KINDS = len(ORES)          # mine kinds, one ore each

# --- the mining curve -------------------------------------------------------------------
FIRST_RATE = 0.8           # coins per second of mine kind 1 at level 1
RATE_STEP = 2.1            # each next kind earns this much more at level 1
INTERVAL_AT_20 = 0.55      # the level-20 interval as a share of the level-1 interval
ORE_VALUE_STEP = GROWTH["ore_value_per_level"]         # ore value rise per level
UPGRADE_SECONDS = GROWTH["first_upgrade_seconds"]      # first upgrade price in seconds of the kind's level-1 output
UPGRADE_STEP = GROWTH["upgrade_price_per_level"]       # price rise per level
# The mine that comes built climbs more gently, so the first player reaches its level 20,
# and with it the tenth gas for a second planet, well inside the first hour.
FIRST_KIND_UPGRADE_STEP = GROWTH["first_kind_upgrade_price_per_level"]
UNLOCK_SECONDS = 90        # unlock price in seconds of the kind's level-1 output ...
UNLOCK_STEP = 1.28         # ... times this per kind rank
BUILD_SECONDS = 15         # build time = BUILD_SECONDS * (rank + 1) ^ BUILD_POWER
BUILD_POWER = 1.75

START_COINS = 200
# A planet costs 10 gas. The shop's gas is free once a day: with it a new player holds 9,
# and the first mine brought to level 20 pays the tenth, so the second planet comes from
# playing the first, not from a lucky event.
START_GAS = 4
START_EXPLORE_LIMIT = 10
START_PLANET_LIMIT = 4


def sig(x, digits=3):
    """Rounds to a few significant digits, so the tables read like designed numbers."""
    return whole(float("%.*g" % (digits, x)))


def level1_interval(rank):
    tier, step = divmod(rank, 6)
    return round(2.5 + 0.4 * step + 0.3 * tier, 2)


def level1_rate(rank):
    return FIRST_RATE * RATE_STEP ** rank


def interval(rank, level):
    return round(level1_interval(rank) * INTERVAL_AT_20 ** ((level - 1) / 19), 2)


def ore_value(rank):
    return sig(level1_rate(rank) * level1_interval(rank))


def upgrade_price(rank, level):
    step = FIRST_KIND_UPGRADE_STEP if rank == 0 else UPGRADE_STEP
    return sig(level1_rate(rank) * UPGRADE_SECONDS * step ** (level - 1))


def unlock_price(rank):
    return sig(level1_rate(rank) * UNLOCK_SECONDS * UNLOCK_STEP ** rank)


def build_time(rank):
    return int(round(BUILD_SECONDS * (rank + 1) ** BUILD_POWER))


def mine_rate(rank, level):
    return ore_value(rank) * ORE_VALUE_STEP ** (level - 1) / interval(rank, level)


# --- planets ----------------------------------------------------------------------------
def bind_mines(grade, index):
    """Six mine kinds for planet `index` (0..5) of a grade, cheapest in slot 0.

    A grade's pool is its own tier of six kinds plus two neighbours (the first two of the
    next tier, or for the top grade the last two of the tier below); each planet leaves out
    a different pair, so planets of one grade differ while staying on their grade's curve.
    """
    tier = list(range((grade - 1) * 6 + 1, grade * 6 + 1))
    if grade < GRADES:
        pool = tier + [grade * 6 + 1, grade * 6 + 2]
    else:
        pool = [(grade - 1) * 6 - 1, (grade - 1) * 6] + tier
    drops = [(6, 7), (0, 7), (1, 6), (0, 1), (2, 7), (3, 6)] if grade < GRADES else \
            [(0, 1), (0, 7), (1, 6), (6, 7), (0, 5), (1, 4)]
    drop = drops[index]
    return sorted(m for i, m in enumerate(pool) if i not in drop)


def planets():
    rows = []
    for i, (name, desc) in enumerate(PLANETS):
        grade, index = divmod(i, BLOCK)
        grade += 1
        rows.append({
            "planet_id": i + 1,
            "planet_name": name,
            "planet_texture": i,
            "planet_lv": grade,
            "desc": desc,
            "is_unlock": 2 if i == 0 else 0,
            "unlock_order": 1 if i == 0 else 0,
            "income": 0,
            "bind_mine": ",".join(str(m) for m in bind_mines(grade, index)),
            "background_texture": "planet_bg%d" % (i + 1),
            "is_click_reward": 0,
        })
    return rows


def mines():
    rows = []
    for i, (ore, _quality) in enumerate(ORES):
        row = {
            "mine_id": i + 1,
            "mine_name": ore + "矿",
            "mine_texture": i,
            "unlock_condition": unlock_price(i),
            "unlock_time": build_time(i),
            "bind_ore_id": i + 1,
        }
        for level in range(1, 21):
            row["level%d_time" % level] = interval(i, level)
        for level in range(1, 20):
            row["level%d_condition" % level] = upgrade_price(i, level)
        rows.append(row)
    return rows


def ores():
    return [{
        "ore_id": i + 1,
        "ore_name": name,
        "ore_texture": i,
        "ore_quality": quality,
        "ore_base_value": ore_value(i),
        # The first mine of planet 1 comes built, so its ore is already in the book.
        "is_unlock": 1 if i == 0 else 0,
        "is_click_reward": 0,
    } for i, (name, quality) in enumerate(ORES)]


# Two columns of three slots with a free corridor down the middle to the collection point
# (375, 1165); slot 0 is the bottom left, the nearest to it.
MINE_POS = [(130, 870), (620, 870), (130, 650), (620, 650), (130, 430), (620, 430)]


def player():
    # No starting box: a box may hold gas, and a lucky draw must not bring the second planet.
    return {
        "star_coin": START_COINS, "gas": START_GAS, "star_dust": 0,
        "explore_point": START_EXPLORE_LIMIT,
        "gene1_frag": 0, "gene2_frag": 0, "gene3_frag": 0, "gene4_frag": 0, "gene5_frag": 0,
        "low_box": 0, "mid_box": 0, "high_box": 0, "box_score": 0, "box_score_level": 1,
        "cur_extract_pool": 1, "dis_end_times": 0,
        "exit_time": 0, "explore_left_time": 0,
        "explore_point_limit": START_EXPLORE_LIMIT,
        "game_version": "1.1.2", "login_time": 0,
        "music1_value": 0, "music2_value": 0,
        "replace_planet_num": 0, "s_output_sum": 0, "sum_adv_counts": 0,
        "unlock_planet_limit": START_PLANET_LIMIT, "unlock_planet_num": 1,
    }


# --- buffs ------------------------------------------------------------------------------
def intensify():
    rows = []

    def add(kind, name, desc, initial, per_level, price, quality=0, after=-1):
        rows.append({
            "intensify_type": kind, "intensify_unlock_level": 0, "unlock_factor": after,
            "intensify_initial_val": initial, "intensify_lv_val": per_level,
            "intensify_name": name, "intensify_desc": desc, "intensify_icon": kind - 1,
            "consume_type": 3, "consume_val": price, "quality": quality,
        })
        return len(rows) - 1

    # Type 1 is bought whole in one purchase; per-level value 0 keeps the card's number
    # equal to what the purchase gives.
    prev = -1
    for name, value, price in [("高效采掘", 10, 30), ("矿脉共鸣", 15, 120), ("群巢协作", 20, 400),
                               ("工虫进化", 30, 1200), ("母巢意志", 40, 3000), ("万虫同心", 60, 8000)]:
        prev = add(1, name, "所有矿场的矿物价值提升/n%", value, 0, price, after=prev)

    # Values of the limit, chance and count types (2, 4, 7, 13, 14) are whole at every level:
    # the game applies them as whole numbers, and the card shows what is applied.
    pairs = [
        (2, "探索储备", "深空储备", "探索点上限提升至/n点", (12, 2, 60), (24, 2, 400)),
        (3, "信标加速", "星轨导航", "探索点恢复时间缩短/n%", (4, 2, 80), (6, 3, 500)),
        (4, "星图解析", "深空雷达", "探索时发现星球的概率提升/n%", (12, 3, 40), (5, 3, 300)),
        (5, "离线工蜂", "永续蜂巢", "离线收益的时长上限增加/n小时", (1, 1, 50), (1, 1, 350)),
        (6, "一键收集", "虫群传讯", "解锁一键领取，冷却时间/n分钟", (10, -1.5, 40), (2, -0.3, 300)),
        # The planet bar has ten places and the player starts with four open: one record
        # opens the other six, one a level.
        (7, "星域扩张", None, "可同时占领的星球数量提升至/n颗", (START_PLANET_LIMIT + 1, 1, 100), None),
        # Kept low so that explore points from events, rounded down after this factor,
        # never pay for the exploring.
        (8, "冒险本能", "命运眷顾", "探索事件的奖励提升/n%", (5, 3, 60), (8, 4, 400)),
        (9, "节俭工法", "精算母巢", "矿场升级费用降低/n%", (3, 1.4, 80), (4, 2.2, 500)),
        (10, "速建虫巢", "瞬息筑巢", "矿场建造时间缩短/n%", (5, 3, 50), (8, 4.4, 350)),
    ]
    for kind, name_a, name_b, desc, a, b in pairs:
        first = add(kind, name_a, desc, a[0], a[1], a[2])
        if name_b:
            add(kind, name_b, desc, b[0], b[1], b[2], after=first)

    def quality_price(q):
        return 40 * 2 ** (q - 1)

    value_by_quality = {}
    for q in range(1, 6):
        colour = QUALITY_COLOUR_NAMES[q - 1]
        after = value_by_quality.get(q - 1, -1)
        value_by_quality[q] = add(11, colour + "矿物精炼", colour + "品质矿物的价值提升/n%", 8, 4.4,
                                  quality_price(q), quality=q, after=after)
    for q in range(1, 6):
        colour = QUALITY_COLOUR_NAMES[q - 1]
        add(15, colour + "矿物速采", colour + "品质矿场的产出间隔缩短/n%", 2, 1.6,
            quality_price(q) * 3 // 2, quality=q, after=value_by_quality[q])
    value_by_grade = {}
    for g in range(1, 7):
        n = GRADE_NAMES[g - 1]
        value_by_grade[g] = add(12, n + "级星球增产", n + "级星球上所有矿场的矿物价值提升/n%", 8, 4.4,
                                quality_price(g), quality=g, after=value_by_grade.get(g - 1, -1))
    for g in range(1, 7):
        n = GRADE_NAMES[g - 1]
        add(16, n + "级星球提速", n + "级星球上矿场的产出间隔缩短/n%", 2, 1.6,
            quality_price(g) * 3 // 2, quality=g, after=value_by_grade[g])
    double_by_grade = {}
    for g in range(1, 7):
        n = GRADE_NAMES[g - 1]
        double_by_grade[g] = add(13, n + "级双倍采掘", n + "级星球的矿场每次产出有/n%的概率获得双倍矿物",
                                 2, 2, quality_price(g), quality=g, after=double_by_grade.get(g - 1, -1))
    for g in range(1, 7):
        n = GRADE_NAMES[g - 1]
        add(14, n + "级三倍采掘", n + "级星球的矿场每次产出有/n%的概率获得三倍矿物", 1, 1,
            quality_price(g) * 3 // 2, quality=g, after=double_by_grade[g])
    return rows


# --- events -----------------------------------------------------------------------------
# The event pictures art/EventIconArt.cpp paints, in frame order: each event names its own
# by its key (an event without one repeats a picture).
EVENT_ICONS = ["drift", "meteor", "spores", "traders", "beacon", "beacon_reply", "lost_city", "queen_dream",
               "golden_star", "parasite", "war_bots", "frozen_egg", "pirates", "pirate_revenge", "gravity",
               "crystal_song", "lab", "lab_escape", "ghost_fleet", "dust_tide", "titan_bones", "sleeping_titan",
               "split_hive", "new_hive", "star_gate", "gate_world", "energy_storm", "emperor_will", "refugees",
               "black_market", "hive_molt", "comet", "lost_larva", "dark_well"]


def adventures():
    position = {key: i for i, (key, *_rest) in enumerate(EVENTS)}
    rows = []
    for i, (key, name, desc, choices, repeat, after, ) in enumerate(EVENTS):
        icon = EVENT_ICONS.index(key) if key in EVENT_ICONS else i % len(EVENT_ICONS)
        row = {"adventure_name": name, "adventure_desc": desc, "adventure_icon": icon}
        for c, (choice, end, currency, amount, *cost) in enumerate(choices, start=1):
            row["adventure_choice_%d" % c] = choice
            row["end_%d" % c] = end
            row["reward_type_%d" % c] = currency
            row["reward_val_%d" % c] = amount
            if cost:  # a trade: what the choice takes, written only where it takes something
                row["cost_type_%d" % c], row["cost_val_%d" % c] = cost
        row["adventure_repeat"] = repeat
        row["is_done"] = 0
        row["unlock_factor"] = position[after] if after else -1
        rows.append(row)
    return rows


# --- invasions --------------------------------------------------------------------------
# The first page and the next page's first three battles stay as tuned for the first hour;
# from there every battle is BATTLE_STEP (later LATE_BATTLE_STEP) times the one before in
# enemy health times damage, so no battle jumps and a new page never falls back.
HAND_TUNED_BATTLES = 7
BATTLE_STEP = 1.3
# The last pages climb faster still: by then the squad grows with the higher grades' units
# and the exchange's fragments.
LATE_BATTLES = 30
LATE_BATTLE_STEP = 1.34
# The last five battles ask for the squad near its strongest (grade-5 units, evolved with
# the exchange's fragments), so the campaign lasts weeks rather than days.
FINAL_BATTLES = 43
FINAL_BATTLE_STEP = 1.6
MAX_BATTLE_JUMP = 2
# A page's last battle brings in a heavier defender before the squad has met it: it stands
# at this share of the curve, and the next page's first battle climbs back onto it.
KING_EASE = 0.8


def battle_step(b):
    """How much stronger battle `b` is than the one before it."""
    if b >= FINAL_BATTLES:
        return FINAL_BATTLE_STEP
    return LATE_BATTLE_STEP if b >= LATE_BATTLES else BATTLE_STEP


def enemy_strength(groups):
    """Enemy health times damage per second over a battle's groups."""
    health = sum(ENEMIES[k][2] * n for k, n in groups)
    damage = sum(ENEMIES[k][3] * ENEMIES[k][5] * n for k, n in groups)
    return health * damage


def hand_tuned_groups(b, page, stage):
    if b == 0:
        return [(0, 4)]
    if b < 3:
        return [(0, 5), (1, 2 * b - 1)]
    if b == 3:
        # The first page's last battle asks for a little growth (a second unit or an
        # evolution), not yet for the heavy defenders' full groups.
        return [(0, 5), (1, 3), (2, 1)]
    count = 3 + stage + page // 2
    return [(0, count + 1), (1, count)]


def scaled_groups(kinds, previous, target):
    """Whole group sizes for `kinds`, each group `count` or one larger, as near `target`
    strength as whole enemies allow, never weaker than the previous battle nor more than
    MAX_BATTLE_JUMP times it."""
    best = None
    for count in range(1, 40):
        for larger in range(2 ** len(kinds)):
            groups = [(k, count + ((larger >> i) & 1)) for i, k in enumerate(kinds)]
            strength = enemy_strength(groups)
            if strength < previous or strength > previous * MAX_BATTLE_JUMP:
                continue
            miss = abs(math.log(strength / target))
            if best is None or miss < best[0]:
                best = (miss, groups)
    return best[1]


def check_battle_curve(rows):
    """Every battle at most MAX_BATTLE_JUMP times the one before; a page's first battle
    not weaker than the page before's second."""
    strengths = [enemy_strength([(r["enemy_id_%d" % g], r["enemy_num_%d" % g]) for g in range(1, 5)]) for r in rows]
    per_page = len(STAGE_NAMES[0])
    for b in range(1, len(rows)):
        if strengths[b] > MAX_BATTLE_JUMP * strengths[b - 1]:
            raise SystemExit("battle %d is %.2f times battle %d" % (b, strengths[b] / strengths[b - 1], b - 1))
        if b % per_page == 0 and strengths[b] < strengths[b - per_page + 1]:
            raise SystemExit("battle %d, a page's first, is weaker than battle %d" % (b, b - per_page + 1))


# Fragments a battle pays grow with the page, as the evolutions its units wait on grow
# dearer (each costs twice the one before); the first two pages stay as tuned.
FRAGMENT_PAGE_GROWTH = 0.0


def battle_fragments(page, stage):
    return int(round((10 + 2 * stage + 2 * (page % 3)) * (1 + FRAGMENT_PAGE_GROWTH * max(0, page - 1))))


def battles():
    rows = []
    per_page = len(STAGE_NAMES[0])
    strength = curve = 0
    for b in range(len(STAR_SIGNS) * per_page):
        page, stage = divmod(b, per_page)
        # Enemy kinds climb with the page: early pages send the two weakest kinds, later
        # ones bring in the heavier defenders; a page's last battle one heavier still.
        strong = min(7, 1 + page * 6 // 11 + (1 if stage == 3 else 0))
        kinds = sorted({max(0, strong - 3), max(0, strong - 2), strong - 1, strong})
        if b < HAND_TUNED_BATTLES:
            groups = hand_tuned_groups(b, page, stage)
        else:
            curve *= battle_step(b)
            groups = scaled_groups(kinds, strength, curve * (KING_EASE if stage == per_page - 1 else 1))
        strength = enemy_strength(groups)
        eased = b >= HAND_TUNED_BATTLES and stage == per_page - 1
        curve = strength / KING_EASE if eased else strength
        row = {"battle_id": b, "battle_name": STAR_SIGNS[page] + "·" + STAGE_NAMES[page][stage],
               "star_sign_id": STAR_SIGNS[page], "base_flood": sig(300 * 1.12 ** b)}
        for g in range(4):
            kind, num = groups[g] if g < len(groups) else (0, 0)
            row["enemy_id_%d" % (g + 1)] = kind
            row["enemy_num_%d" % (g + 1)] = num
        gene = 5 + min(4, page * 5 // len(STAR_SIGNS))  # fragment grade rises with the page, to 5 on the last pages
        box = 10 + min(2, page // 4)          # box kind rises every four pages
        rewards = [(3, sig(40 * 1.09 ** b, 2)),
                   (gene, battle_fragments(page, stage)) if stage != 1 else (2, 3 + page // 2),
                   (box, 1 + (1 if stage == 3 else 0))]
        for s, (currency, amount) in enumerate(rewards, start=1):
            row["reward_id_%d" % s] = currency
            row["reward_num_%d" % s] = amount
        row["is_done"] = 0
        rows.append(row)
    check_battle_curve(rows)
    return rows


def roles():
    rows = []
    for i, (name, kind, quality, health, attack, speed, rate, reach, eggs, hatch, ores_) in enumerate(ROLES):
        strip = "role%d" % (i + 1)
        rows.append({
            "role_name": name, "role_type": kind, "role_quality": quality,
            "role_health": health, "role_attack_num": attack, "move_speed": speed,
            "attack_interval_time": rate, "attack_distance": reach,
            "output_limit": eggs, "output_time": hatch,
            "unlock_condition": ",".join(str(o) for o in ores_),
            # The first unit comes with the swarm: it is ready once its four ores are found,
            # so the first battle can be fought in the first half hour without any gas.
            "level": 0, "state": 2 if i == 0 else 1, "go_time": 0,
            "walk_anima": strip + "_walk", "hit_anima": strip + "_hit", "death_anima": strip + "_death",
        })
    return rows


def enemies():
    rows = []
    for i, (name, kind, health, attack, speed, rate, reach, every) in enumerate(ENEMIES):
        strip = "enemy%d" % (i + 1)
        rows.append({
            "enemy_name": name, "enemy_type": kind, "enemy_health": health,
            "enemy_attack_num": attack, "move_speed": speed, "attack_interval_time": rate,
            "attack_distance": reach, "group_injury_range": 0,
            "idle_anima": strip + "_idle", "walk_anima": strip + "_walk",
            "hit_anima": strip + "_hit", "death_anima": strip + "_death",
            "output_time": every,
        })
    return rows


# --- boxes and shop ---------------------------------------------------------------------
# (box currency, prize currency, amount, card quality, chance in percent). The chances of
# 中级 in box 1, 高级 in box 2 and 至尊 in box 3 are the ones the box screen promises.
PRIZES = [
    (10, 3, 20, 1, 30), (10, 2, 2, 2, 15), (10, 5, 10, 1, 30), (10, 6, 5, 2, 10), (10, 4, 3, 1, 15),
    (11, 3, 60, 1, 25), (11, 2, 5, 2, 15), (11, 5, 25, 1, 20), (11, 6, 12, 2, 25), (11, 7, 6, 3, 10),
    (11, 10, 3, 2, 5),
    (12, 3, 200, 2, 20), (12, 2, 15, 3, 15), (12, 6, 30, 2, 20), (12, 7, 15, 3, 25), (12, 8, 8, 4, 15),
    (12, 9, 5, 5, 5),
]


def gifts():
    rows, running = [], {}
    for box, currency, amount, quality, chance in PRIZES:
        running[box] = running.get(box, 0) + chance
        rows.append({"box_id": box, "gift_id": currency, "gift_num": amount,
                     "gift_quality": quality, "rate_num": running[box]})
    return rows


# The star-coin exchange after the shop's offers and video tiers: (title, currency, amount
# a purchase gives). The game prices each in hours of the live output, rising with each
# purchase; the amounts weigh what each grade's evolutions ask.
EXCHANGE = [
    ("瓦斯兑换", 2, 3),
    ("初级基因兑换", 5, 20),
    ("中级基因兑换", 6, 16),
    ("高级基因兑换", 7, 12),
    ("无双基因兑换", 8, 8),
    ("至尊基因兑换", 9, 6),
]


def advs():
    return [
        {"title": "每日星尘", "type": 0, "get_id": 3, "get_num": 30, "sum_counts": 1, "use_counts": 0},
        {"title": "两小时产出", "type": 1, "get_id": 1, "get_num": 0, "sum_counts": 3, "use_counts": 0},
        {"title": "瓦斯补给", "type": 1, "get_id": 2, "get_num": 5, "sum_counts": 3, "use_counts": 0},
        {"title": "探索补给", "type": 1, "get_id": 4, "get_num": 5, "sum_counts": 3, "use_counts": 0},
        {"title": "两小时产出", "type": 2, "get_id": 1, "get_num": 0, "sum_counts": 2, "use_counts": 0},
        {"title": "02号资源箱", "type": 2, "get_id": 11, "get_num": 1, "sum_counts": 2, "use_counts": 0},
        {"title": "累计观看10次", "type": 1, "get_id": 2, "get_num": 10, "sum_counts": 1, "use_counts": 0},
        {"title": "累计观看20次", "type": 1, "get_id": 12, "get_num": 2, "sum_counts": 1, "use_counts": 0},
    ] + [{"title": title, "type": 3, "get_id": currency, "get_num": amount, "sum_counts": 0, "use_counts": 0}
         for title, currency, amount in EXCHANGE]


def whole(value):
    """Whole numbers are written without a decimal part, as the game writes them: those
    within the exact range of a double (2^53) as integers."""
    if isinstance(value, float) and value.is_integer() and abs(value) <= 2 ** 53:
        return int(value)
    return value


def write(out, name, rows):
    rows = [{k: whole(v) for k, v in r.items()} for r in rows]
    path = os.path.join(out, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"data": [\n')
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in rows))
        f.write("\n]}\n")


def report():
    """The early game for a player who buys the best affordable step at once, finding a
    grade-1 planet at 40 minutes and a grade-2 planet at 100 minutes."""
    arrivals = [(0, bind_mines(1, 0)), (40 * 60, bind_mines(1, 1)), (100 * 60, bind_mines(2, 0))]
    slots = []                 # [kinds, levels, building: slot -> seconds left]
    coins, t, walk = START_COINS, 0, 12
    log = []
    while t < 8 * 3600:
        for when, kinds in arrivals:
            if when == t:
                slots.append([kinds, [0] * 6, {}])
        if t == 0:
            slots[0][1][0] = 1
        rate = sum(mine_rate(p[0][s] - 1, p[1][s]) for p in slots for s in range(6) if p[1][s] > 0)
        if t >= walk:
            coins += rate
        options = []
        for pi, (kinds, levels, building) in enumerate(slots):
            for s in list(building):
                building[s] -= 1
                if building[s] <= 0:
                    del building[s]
                    levels[s] = 1
            nxt = sum(1 for lv in levels if lv > 0) + len(building)
            if nxt < 6:
                rank = kinds[nxt] - 1
                options.append((unlock_price(rank), mine_rate(rank, 1), ("unlock", pi, nxt)))
            for s in range(6):
                if 0 < levels[s] < 20:
                    rank = kinds[s] - 1
                    gain = mine_rate(rank, levels[s] + 1) - mine_rate(rank, levels[s])
                    options.append((upgrade_price(rank, levels[s]), gain, ("up", pi, s)))
        affordable = [o for o in options if o[0] <= coins]
        if affordable:
            cost, gain, what = min(affordable, key=lambda o: o[0] / o[1])
            coins -= cost
            kinds, levels, building = slots[what[1]]
            if what[0] == "unlock":
                building[what[2]] = build_time(kinds[what[2]] - 1)
            else:
                levels[what[2]] += 1
            log.append((t, "%s planet %d slot %d for %s" % (what[0], what[1] + 1, what[2], cost), rate))
        t += 1
    first_up = next(e for e in log if e[1].startswith("up"))
    print("start coins %d, gas %d" % (START_COINS, START_GAS))
    print("mine 1: value %s every %ss = %.2f coins/s; first upgrade %s coins at %ds"
          % (ore_value(0), interval(0, 1), mine_rate(0, 1), upgrade_price(0, 1), first_up[0]))
    print("slot unlocks on planet 1 (price, build s):", [(unlock_price(k - 1), build_time(k - 1)) for k in bind_mines(1, 0)])
    last = 0
    for minute in (5, 10, 20, 30, 45, 60, 90, 120, 180, 240, 360, 480):
        n = sum(1 for e in log if last * 60 <= e[0] < minute * 60)
        rate = max((e[2] for e in log if e[0] < minute * 60), default=0)
        print("%3d..%3d min: %3d purchases, %.1f coins/s" % (last, minute, n, rate))
        last = minute
    for e in log:
        if "unlock" in e[1]:
            print("  %5ds %s" % (e[0], e[1]))
    print("levels after 8 h:", [p[1] for p in slots])


TABLES = ["planet.json", "mine.json", "ore.json", "mine_pos.json", "load_mine.json", "unlocking_mine.json",
          "player_data.json", "intensify.json", "adventure.json", "battle.json", "role.json", "enemy.json",
          "gift.json", "adv.json"]


def write_all(out):
    os.makedirs(out, exist_ok=True)
    write(out, "planet.json", planets())
    write(out, "mine.json", mines())
    write(out, "ore.json", ores())
    write(out, "mine_pos.json", [{"pos_x": x, "pos_y": y} for x, y in MINE_POS])
    write(out, "load_mine.json", [{"planet_id": 1, "mine_order_id": 0, "level": 1}])
    write(out, "unlocking_mine.json", [])
    write(out, "player_data.json", [player()])
    write(out, "intensify.json", intensify())
    write(out, "adventure.json", adventures())
    write(out, "battle.json", battles())
    write(out, "role.json", roles())
    write(out, "enemy.json", enemies())
    write(out, "gift.json", gifts())
    write(out, "adv.json", advs())


def check():
    """Makes the tables in a scratch folder and names every one that file/ holds otherwise."""
    with tempfile.TemporaryDirectory() as scratch:
        write_all(scratch)
        differ = []
        for name in TABLES:
            shipped = os.path.join(OUT, name)
            with open(os.path.join(scratch, name), "rb") as made:
                made_bytes = made.read()
            if not os.path.exists(shipped):
                differ.append(name + " (missing)")
                continue
            with open(shipped, "rb") as f:
                if f.read() != made_bytes:
                    differ.append(name)
    for name in differ:
        print("file/%s differs from what tools/content/generate.py makes" % name)
    return 1 if differ else 0


def main():
    if "--check" in sys.argv:
        sys.exit(check())
    write_all(OUT)
    if "--report" in sys.argv:
        report()


if __name__ == "__main__":
    main()
