#pragma once
#include <functional>
#include <string>

#include "engine/scene/Signal.h"

#include "core/records/PlayerRecord.h"

namespace engine {
class Log;
}

namespace game {

class Preferences;
class TableCommit;
class Tables;
struct HubEvents;

// The player's balances and how the game writes numbers, currencies and qualities.
class Ledger {
public:
    Ledger(Tables& tables, HubEvents& events, Preferences& preferences, engine::Log& log);

    // The player record; defaults (and a log line) if the table holds none.
    PlayerRecord player();
    bool save_player(const PlayerRecord& player);
    // The same through a commit: the record as `tx` sees it, and the record staged into it.
    PlayerRecord player(TableCommit& tx);
    void save_player(const PlayerRecord& player, TableCommit& tx);
    // Adds or spends `num` of a currency; false, with nothing written, when it cannot.
    bool is_update_currency(int currency_type, int opt_type, double num);
    // The same change staged into `tx`; update_currency is raised once `tx` commits.
    bool is_update_currency(int currency_type, int opt_type, double num, TableCommit& tx);
    // Counted currencies are whole: an amount with a fraction is rounded (whole_count) on
    // the way in, and a save from before that rule is rounded once at login, here.
    bool round_counted_balances();

    // The ore's name `text` in its quality's colour markup ("" for an unknown mine); with
    // high contrast on, the name also carries its grade's mark.
    std::string _ore_color(int mine_id, const std::string& text);
    // A number for a label, in the notation the player chose (the suffix ladder by default).
    std::string number_text(double num) const;
    // Calls `redraw` after every change of the notation or the contrast choice, while
    // `owner` lives: a label written with number_text or _ore_color writes itself again.
    void on_display_change(engine::Life owner, std::function<void()> redraw);
    static std::string currency_unit_mapping(double num);
    static std::string _currency_type(int currency_type);
    static std::string _role_type(int role_type_id);
    // Colour markup of quality 1..5 ("" outside).
    static std::string quality_color(int quality);
    // A mark for quality 1..5 that does not rely on colour ("Ⅰ" .. "Ⅴ"; "" outside).
    static std::string quality_mark(int quality);
    // The quality of an ore id, 0 outside the table.
    int ore_quality(int mine_id);

private:
    std::string coloured_ore_name(int mine_id, const std::string& text);

    Tables& m_tables;
    HubEvents& m_events;
    Preferences& m_preferences;
    engine::Log& m_log;
};

}  // namespace game
