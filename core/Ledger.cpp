/*
 * Changes balances by copying the player record, checking and altering the copy, and staging it
 * into a table commit, with listeners told once the commit succeeds. The plain overloads work on
 * the tables directly or open their own commit; those given a commit leave committing to the
 * caller. The rest turns numbers, ore grades and currencies into display text, following the
 * player's preferences where they apply.
 */
#include "core/Ledger.h"

#include <cmath>

#include "art/Palette.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/NumberFormat.h"
#include "core/Preferences.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/records/Ore.h"
#include "core/records/PlayerRecord.h"

namespace game {

Ledger::Ledger(Tables& tables, HubEvents& events, Preferences& preferences, engine::Log& log)
    : m_tables(tables), m_events(events), m_preferences(preferences), m_log(log) {}

namespace {
PlayerRecord first_player(const std::vector<PlayerRecord>& records, engine::Log& log) {
    if (!records.empty()) return records.front();
    log.line("player_data.json: no player record; using defaults");
    return PlayerRecord{};
}

// Replaces the first record and keeps any others; an empty table gains its first record here.
std::vector<PlayerRecord> with_player(std::vector<PlayerRecord> records, const PlayerRecord& p) {
    if (records.empty()) records.push_back(p);
    else records.front() = p;
    return records;
}
}  // namespace

PlayerRecord Ledger::player() { return first_player(m_tables.read<PlayerRecord>(), m_log); }

PlayerRecord Ledger::player(TableCommit& tx) { return first_player(tx.read<PlayerRecord>(), m_log); }

bool Ledger::save_player(const PlayerRecord& p) {
    return m_tables.write(with_player(m_tables.read<PlayerRecord>(), p));
}

void Ledger::save_player(const PlayerRecord& p, TableCommit& tx) { tx.write(with_player(tx.read<PlayerRecord>(), p)); }

bool Ledger::is_update_currency(int currency_type, int opt_type, double num) {
    TableCommit tx(m_tables);
    // A refused change short-circuits past the commit, so nothing is written.
    return is_update_currency(currency_type, opt_type, num, tx) && tx.commit();
}

// Reads and writes through `tx`, so changes staged together build on each other: with 100 held, a
// second spend of 60 finds 40 and is refused.
bool Ledger::is_update_currency(int currency_type, int opt_type, double num, TableCommit& tx) {
    if (!std::isfinite(num) || num < 0) return false;
    if (opt_type != opt_add && opt_type != opt_spend) return false;
    if (counts_things(currency_type)) num = whole_count(num);
    PlayerRecord p = player(tx);
    double* field = currency_field(p, currency_type);
    if (!field) return false;
    if (opt_type == opt_spend) {
        if (*field < num) return false;
        *field -= num;
    } else {
        *field += num;
    }
    // Catches a sum that overflowed, and a NaN balance, which passes the spend test because NaN <
    // num is false. Only the local copy has changed by now.
    if (!std::isfinite(*field)) return false;
    const double balance = *field;
    save_player(p, tx);
    // The balance is captured by value because the record is gone when this runs. The ledger must
    // outlive the commit.
    tx.after_commit([this, currency_type, balance] { m_events.update_currency.emit(currency_type, balance); });
    return true;
}

// False means either that nothing needed rounding or that the write failed. No update_currency is
// raised.
bool Ledger::round_counted_balances() {
    PlayerRecord p = player();
    if (!game::round_counted_balances(p)) return false;
    m_log.line("player_data.json: counted balances held fractions; rounded to whole numbers");
    return save_player(p);
}

std::string Ledger::currency_unit_mapping(double num) { return game::currency_unit_mapping(num); }

std::string Ledger::quality_color(int quality) {
    if (quality < 1 || quality > 5) return {};
    return palette::markup_colour(palette::quality(quality));
}

std::string Ledger::quality_mark(int quality) {
    static const char* const marks[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
    return quality >= 1 && quality <= 5 ? marks[quality - 1] : "";
}

// Ids count from 1 and select by row position: id 3 reads ores[2]. Reordering the table would
// change every grade.
int Ledger::ore_quality(int mine_id) {
    auto ores = m_tables.read<Ore>();
    if (mine_id < 1 || mine_id > static_cast<int>(ores.size())) return 0;
    return ores[static_cast<std::size_t>(mine_id - 1)].ore_quality;
}

std::string Ledger::number_text(double num) const { return format_number(num, m_preferences.notation()); }

void Ledger::on_display_change(engine::Life owner, std::function<void()> redraw) {
    m_preferences.changed.connect(std::move(owner), std::move(redraw));
}

// The mark goes inside the colour markup: a grade 3 ore named X reads "X Ⅲ". An unknown id gives
// no mark, and coloured_ore_name then returns "".
std::string Ledger::_ore_color(int mine_id, const std::string& text) {
    if (!m_preferences.high_contrast()) return coloured_ore_name(mine_id, text);
    const std::string mark = quality_mark(ore_quality(mine_id));
    return coloured_ore_name(mine_id, mark.empty() ? text : text + " " + mark);
}

std::string Ledger::coloured_ore_name(int mine_id, const std::string& text) {
    auto ores = m_tables.read<Ore>();
    if (mine_id < 1 || mine_id > static_cast<int>(ores.size())) return {};
    std::string c = quality_color(ores[static_cast<std::size_t>(mine_id - 1)].ore_quality);
    if (c.empty()) return {};
    return "[color=" + c + "]" + text + "[/color]";
}

std::string Ledger::_currency_type(int currency_type) { return currency_name(currency_type); }

std::string Ledger::_role_type(int role_type_id) {
    if (role_type_id == 0) return "近程";
    if (role_type_id == 1) return "远程";
    return {};
}

}  // namespace game
