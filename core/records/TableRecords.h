#pragma once
// The record types of the fourteen tables, as a list for the places that must name each one
// (explicit instantiations of typed table access). Includes no record: X(R) is expanded for
// each type name, in namespace game, where the records are complete.
#define STARHIVE_TABLE_RECORDS(X) \
    X(Planet)                     \
    X(MineKind)                   \
    X(Ore)                        \
    X(MinePos)                    \
    X(LoadMine)                   \
    X(PlayerRecord)               \
    X(Intensify)                  \
    X(Adventure)                  \
    X(UnlockingMine)              \
    X(Battle)                     \
    X(Role)                       \
    X(Enemy)                      \
    X(Gift)                       \
    X(Adv)
