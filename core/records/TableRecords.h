#pragma once
// The fourteen tables, the one list of them, in the order the first run copies them: each
// record type (which names its own file) with the names its default and save paths had on
// the hub. Includes no record: X(R, default_member, save_member) is expanded for each, in
// namespace game, where the records are complete; a user that needs the type alone takes
// the rest as `...`.
#define STARHIVE_TABLE_RECORDS(X)                          \
    X(Gift, "gift_file0", "gift_file")                     \
    X(Planet, "planet_file0", "planet_file")               \
    X(MineKind, "mine_file0", "mine_file")                 \
    X(Ore, "ore_file0", "ore_file")                        \
    X(MinePos, "mine_pos_file0", "mine_pos_file")          \
    X(LoadMine, "load_mine0", "load_mine")                 \
    X(PlayerRecord, "player_data0", "player_data")         \
    X(Intensify, "intensify_file0", "intensify_file")      \
    X(Adventure, "adventure_file0", "adventure_file")      \
    X(UnlockingMine, "unlocking_mine0", "unlocking_mine") \
    X(Battle, "battle_file0", "battle_file")               \
    X(Role, "role_file0", "role_file")                     \
    X(Enemy, "enemy_file0", "enemy_file")                  \
    X(Adv, "adv_file0", "adv_file")
