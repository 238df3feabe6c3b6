/*
 * Spends star coins the bot can spare at the shop's exchange. exchange_due decides whether a visit
 * is worth making, and use_exchange then presses its way in and buys the cheapest wanted row again
 * and again. Both work from the balance less coins_kept_for_mines, so mine steps within reach come
 * before exchange goods. wanted_from_exchange filters the rows by currency, and exchange_shortfall
 * uses the same filter to report offers as text.
 */
#include <algorithm>
#include <cmath>

#include "battle/Roster.h"
#include "core/Currency.h"
#include "core/records/Adv.h"
#include "core/records/Ore.h"
#include "core/records/Role.h"
#include "shop/ExchangeRules.h"
#include "tools/simulate/GreedyBot.h"

namespace game::sim {

namespace {
constexpr double exchange_every = 600;    // seconds between looks while playing on
constexpr double mine_horizon = 2 * 3600;  // a mine step this near in output keeps its coins
constexpr int most_buys_a_visit = 40;

std::string row_path(int record) { return "ExchangeRow" + std::to_string(record); }
}  // namespace

// Returns the price of the cheapest mine step if two hours of output would cover it, otherwise 0.
// With 1000 coins and 1 coin a second the reach is 8200: a step at 8000 is reserved, one at 9000
// reserves nothing.
double GreedyBot::coins_kept_for_mines() {
    // While a battle keeps being lost the campaign comes first.
    if (m_campaign.losing_streak() >= 2) return 0;
    double cheapest = std::numeric_limits<double>::infinity();
    for (const MineChoice& c : choices()) cheapest = std::min(cheapest, c.cost);
    if (!std::isfinite(cheapest)) return 0;
    return cheapest <= m_s.player().star_coin + m_s.coin_rate() * mine_horizon ? cheapest : 0;
}

// While a battle keeps being lost, only what the squad needs for it: the fielded units'
// fragments and the gas of a unit ready to unlock. Otherwise gas while a unit is locked or a
// planet wanted, and the fragments of any unit still to evolve, stocked for when it joins.
bool GreedyBot::wanted_from_exchange(int currency) {
    const auto roles = m_s.table<Role>();
    if (m_campaign.losing_streak() >= 2) {
        const auto ores = m_s.table<Ore>();
        // True only while the gas balance is below unlock_gas; once it is covered, gas is no
        // longer wanted on this branch.
        const bool unit_waits_on_gas = std::any_of(roles.begin(), roles.end(), [&](const Role& r) {
            return display_state(r, ores) == display_unlockable;
        }) && currency_balance(m_s.player(), gas_id) < unlock_gas;
        const auto fragments = m_campaign.wanted_fragments();
        // With neither gas nor fragments needed for the lost battle, control falls through to the
        // ordinary rules below.
        if (unit_waits_on_gas || !fragments.empty()) return currency == gas_id ? unit_waits_on_gas : fragments.count(currency) > 0;
    }
    if (currency == gas_id)
        return wants_planet() || std::any_of(roles.begin(), roles.end(), [](const Role& r) { return r.state < display_unlocked; });
    if (m_campaign.wanted_fragments().count(currency)) return true;
    return std::any_of(roles.begin(), roles.end(),
                       [&](const Role& r) { return fragment_currency(r) == currency && evolution_step(r.level); });
}

std::string GreedyBot::exchange_shortfall() {
    const auto offers = m_s.table<Adv>();
    std::string out;
    // The first daily_adv_records entries are skipped; the type test then picks out the exchange
    // offers. Affordable offers are listed too, since the price is not compared with the balance.
    for (std::size_t i = daily_adv_records; i < offers.size(); ++i) {
        if (offers[i].type != exchange_type || !wanted_from_exchange(offers[i].get_id)) continue;
        const double price = exchange_price(m_s.coin_rate(), offers[i].use_counts);
        out += " exchange " + currency_name(offers[i].get_id) + " (" + m_s.ledger().number_text(m_s.player().star_coin) +
               "/" + m_s.ledger().number_text(price) + " coins);";
    }
    return out;
}

bool GreedyBot::exchange_due() {
    if (m_exchange_missing || m_campaign.all_won()) return false;
    // The interval counts only while playing on; during visits each call may lead to another look.
    if (!in_visits() && m_s.elapsed() - m_last_exchange < exchange_every) return false;
    return m_s.player().star_coin - coins_kept_for_mines() > 0;
}

void GreedyBot::use_exchange() {
    close_upgrade_popup();
    // Stamped before the first press, so a visit that fails to open also waits out the interval.
    m_last_exchange = m_s.elapsed();
    if (!m_s.press("EnterShop")) return;
    m_s.advance(0.3);
    if (!m_s.press("ExchangeButton") || !m_s.shown("Exchange")) {
        // From here on exchange_due answers false while this flag stands, which spares repeated
        // attempts.
        m_exchange_missing = true;
        note("exchange", "the star-coin exchange is not in this build");
        m_s.press_at({375, 1300});
        m_s.advance(0.3);
        return;
    }
    m_s.advance(0.5);
    for (int n = 0; n < most_buys_a_visit; ++n) {
        // Worked out afresh on every pass, because a purchase changes the balance and may change
        // the reserve. With 5000 coins and 3000 kept, a row at 2000 can be bought and one at 2100
        // cannot.
        const double spare = m_s.player().star_coin - coins_kept_for_mines();
        int best = -1;
        double best_price = 0;
        for (int record = 1; record < 64; ++record) {
            // Record numbers may have gaps: a number without a row is passed over, not taken as
            // the end.
            if (!m_s.find(row_path(record))) continue;
            const auto row = m_s.describe(row_path(record));
            const double price = row.value("price", 0.0);
            if (price > spare || !wanted_from_exchange(row.value("currency", 0))) continue;
            // The strict comparison leaves the lower record number in place when prices tie.
            if (best < 0 || price < best_price) {
                best = record;
                best_price = price;
            }
        }
        if (best < 0) break;
        const int before = m_s.describe(row_path(best)).value("bought", 0);
        if (!m_s.press(row_path(best) + "/ExchangeBuyButton")) break;
        m_s.advance(0.2);
        // The row's own count proves the purchase. If it did not rise, the visit ends instead of
        // pressing the same button up to the limit.
        if (m_s.describe(row_path(best)).value("bought", 0) <= before) break;
        ++m_counters.sink_buys;
        m_purchase_times.push_back(m_s.elapsed());
    }
    m_s.press("ExchangeCloseButton");
    m_s.advance(0.4);
}

}  // namespace game::sim
