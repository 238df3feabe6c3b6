#pragma once
#include "engine/ui/Label.h"

namespace game {

class Ledger;
struct RunState;

// The line beside a price the player cannot pay yet: how long the current income needs
// ("还需 3分12秒"), or, for a currency not earned by the second, where it comes from.
// Refreshed once a second while shown; empty once the price is affordable.
class AffordHint : public engine::Label {
public:
    AffordHint(Ledger& ledger, const RunState& state, std::string name, double font_size);
    const char* type_name() const override { return "AffordHint"; }

    // Nothing is shown for a price of 0 or below (a top level, nothing to buy).
    void set_price(int currency, double price);
    void refresh();
    void process(double dt) override;

private:
    Ledger& m_ledger;
    const RunState& m_state;
    int m_currency = 0;
    double m_price = 0;
    double m_since_refresh = 0;
};

// The star coins a second the mines make now (see RunState::star_coin_rate).
double star_coin_rate(const RunState& state, Ledger& ledger);

// What AffordHint shows for `price` of `currency` at `balance`, with star coins coming in at
// `coin_rate` a second.
std::string afford_hint_text(int currency, double balance, double price, double coin_rate);

}  // namespace game
