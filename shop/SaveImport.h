#pragma once
#include <string>

#include "core/SaveText.h"

namespace game {

class Ledger;
class Tables;

// What a save would bring: planets held, mines built and star coins.
struct SaveSummary {
    int planets = 0;
    int mines = 0;
    double star_coin = 0;
};
SaveSummary summarize(const SaveBundle& bundle);
// "星球 3 个，矿场 12 座，星币 1.23m"
std::string summary_text(const SaveSummary& summary, const Ledger& ledger);

// Checks a save whole before anything changes: all fourteen tables present, each one a
// table, and the set clean under the validator. "" when it may be applied, else why not.
std::string check_save(const SaveBundle& bundle);
// Replaces all fourteen save tables in one commit; false: nothing changed.
bool apply_save(Tables& tables, const SaveBundle& bundle);

}  // namespace game
