/*
 * Runs the bot's daily shop visit and its regular box-opening visit through on-screen buttons.
 * shop_due and boxes_due say when to go, and visit_shop and open_boxes record the time first, so a
 * failed visit is not retried at once. A missing entry button sets a flag that keeps the matching
 * check false. The pressing loops lean on disabled, which ends them when a button is gone.
 */
#include <cmath>

#include "core/records/PlayerRecord.h"
#include "tools/simulate/GreedyBot.h"

namespace game::sim {

namespace {
constexpr int offers = 6;
constexpr double planet_gas = 10;  // what a found planet costs: kept for taking planets
constexpr double box_visit_every = 120;
constexpr int max_openings_a_visit = 20;

std::string offer_button(int k) { return "Shop/Offer" + std::to_string(k) + "/SingleStoreButton"; }
}  // namespace

bool GreedyBot::disabled(const std::string& path) {
    const auto d = m_s.describe(path);
    // A control that is absent or does not report the key counts as disabled, so loops waiting for
    // a button to turn off also stop when it disappears.
    return !d.contains("disabled") || d["disabled"].get<bool>();
}

bool GreedyBot::shop_due() {
    // Days are whole multiples of 86400 seconds on the game clock: 86399 falls in day 0 and 86400
    // in day 1.
    const long long day = static_cast<long long>(std::floor(m_s.game().clock().now() / 86400));
    return !m_shop_missing && day != m_shop_day;
}

void GreedyBot::visit_shop() {
    m_shop_day = static_cast<long long>(std::floor(m_s.game().clock().now() / 86400));
    if (!m_s.press("EnterShop")) {
        m_shop_missing = true;
        note("shop", "the shop button is not in this build");
        return;
    }
    m_s.advance(0.3);
    // Each offer is taken until take_offer refuses it, so its false result is what ends the inner
    // loop.
    for (int k = 1; k <= offers; ++k)
        while (take_offer(k)) {}
    for (int i = 0; i < 2 && m_s.shown("SumAdvButton") && !disabled("SumAdvButton"); ++i) {
        m_s.press("SumAdvButton");
        m_s.advance(0.2);
    }
    m_s.press_at({375, 1300});  // the shadow under the offers closes the shop
    m_s.advance(0.3);
}

bool GreedyBot::take_offer(int k) {
    const std::string button = offer_button(k);
    if (!m_s.shown(button) || disabled(button)) return false;
    const auto text = m_s.describe(button)["text"].get<std::string>();
    const bool video = text == "广告获取", gas = text == "瓦斯x5";
    if (video && !m_options.videos) return false;
    // The gas offer is taken only if the planet cost and the reserve remain after its 5 gas. With
    // a reserve of 0 the balance must be at least 15.
    if (gas && m_s.player().gas < 5 + planet_gas + gas_reserve()) return false;
    m_s.press(button);
    if (video) watch_video();
    m_s.advance(0.2);
    ++m_counters.shop_offers;
    return true;
}

bool GreedyBot::boxes_due() {
    if (m_boxes_missing || m_s.elapsed() - m_last_boxes < box_visit_every) return false;
    const PlayerRecord p = m_s.player();
    return p.low_box >= 1 || p.mid_box >= 1 || p.high_box >= 1;
}

void GreedyBot::open_boxes() {
    m_last_boxes = m_s.elapsed();
    if (!m_s.press("EnterGift")) {
        m_boxes_missing = true;
        note("boxes", "the box screen is not in this build");
        return;
    }
    m_s.advance(0.4);
    int openings = 0;
    // Kinds are opened from 3 down to 1 and share one count of openings, so the lower kinds are
    // left for a later visit when the limit is reached.
    for (int kind = 3; kind >= 1 && openings < max_openings_a_visit; --kind) {
        m_s.press("BoxButton" + std::to_string(kind));
        while (openings < max_openings_a_visit && !disabled("OpenButton")) {
            const auto screen = m_s.describe("GiftScreen");
            // Read before the press, so it holds the number of boxes this opening is about to use;
            // a screen without the key counts as 0.
            const int n = screen.contains("boxes") ? screen["boxes"].get<int>() : 0;
            m_s.press("OpenButton");
            m_s.advance(1.2);  // the box opens
            if (m_s.shown("QuikeShadow")) m_s.press("QuikeShadow");
            m_s.advance(0.3);
            m_counters.boxes_opened += n;
            ++m_counters.box_openings;
            ++openings;
            m_s.press("ConfirmButton");
            m_s.advance(0.1);
            // Several bonuses can be claimed after one opening, so this goes on until the button
            // hides or turns off.
            while (m_s.shown("MaxRewardButton") && !disabled("MaxRewardButton")) {
                m_s.press("MaxRewardButton");
                m_s.advance(0.1);
                ++m_counters.score_bonuses;
            }
            // The kind is selected again so that the loop's next look at OpenButton concerns this
            // kind.
            m_s.press("BoxButton" + std::to_string(kind));
        }
    }
    m_s.press("GiftReturn");
    m_s.advance(0.3);
}

}  // namespace game::sim
