/*
 * Writes the hint beside a price and keeps it current. set_price() refreshes at once, and
 * process() refreshes again when a second of visible time has built up. Each refresh reads the
 * balance and the income anew and leaves the wording to afford_hint_text().
 */
#include "core/AffordHint.h"

#include "core/Currency.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/TimeToAfford.h"
#include "core/UiStyle.h"

namespace game {

double star_coin_rate(const RunState& state, Ledger& ledger) {
    // The live callback wins when one is set; otherwise the sum stored with the player is used.
    if (state.star_coin_rate) return state.star_coin_rate();
    return ledger.player().s_output_sum;
}

std::string afford_hint_text(int currency, double balance, double price, double coin_rate) {
    // Written as a negation so that a NaN price also gives an empty line.
    if (!(price > 0)) return {};
    const std::string source = currency_source(currency);
    const std::string how_to_earn = source.empty() ? std::string{} : "来源：" + source;
    const double rate = currency == star_coin_id ? coin_rate : 0;
    return afford_text(balance, price, rate, how_to_earn);
}

AffordHint::AffordHint(Ledger& ledger, const RunState& state, std::string name, double font_size)
    : engine::Label(std::move(name), "", font_size), m_ledger(ledger), m_state(state) {
    style.color = palette::muted;
    style.align = engine::TextAlign::Center;
}

void AffordHint::set_price(int currency, double price) {
    m_currency = currency;
    m_price = price;
    refresh();
}

void AffordHint::refresh() {
    // Restarts from zero without carrying the excess: with 0.4 s frames a refresh comes every 1.2
    // s.
    m_since_refresh = 0;
    const double balance = currency_balance(m_ledger.player(), m_currency);
    const double rate = m_currency == star_coin_id ? star_coin_rate(m_state, m_ledger) : 0;
    text = afford_hint_text(m_currency, balance, m_price, rate);
}

void AffordHint::process(double dt) {
    if (!is_visible_in_tree()) return;
    m_since_refresh += dt;
    if (m_since_refresh >= 1) refresh();
}

}  // namespace game
