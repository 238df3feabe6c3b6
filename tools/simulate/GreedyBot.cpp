/*
 * Plays the mining game turn by turn through its controls and judges purchases by the change they
 * make in the tables. play_turn() runs its parts in a fixed order, mines first, then exploration,
 * shop, boxes, buffs, book, battles and exchange, and returns how long to wait and whether the
 * game may be left. m_building holds one running build per planet, and m_open_popup the upgrade
 * dialog left open between purchases. The exploration, buff and book screens are marked missing
 * when they fail to open, and are then skipped.
 */
#include "tools/simulate/GreedyBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/Roster.h"
#include "core/Buffs.h"
#include "core/Currency.h"
#include "core/MineOutput.h"
#include "core/records/Adventure.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "engine/ui/Control.h"
#include "explore/EventAnswer.h"
#include "tools/simulate/OreHunt.h"
#include "engine/ui/ScrollList.h"

namespace game::sim {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double explore_period = 300;    // one point per five minutes, before buffs
constexpr double harvest_every = 30;      // seconds between rounds of harvesting
constexpr int explore_batch = 3;          // points worth a visit to the exploration screen
constexpr double planet_price = 10;       // gas

std::string view_path(int planet_id) { return "PlanetView" + std::to_string(planet_id); }
std::string slot_path(int planet_id, int slot) { return view_path(planet_id) + "/MineSlot" + std::to_string(slot); }

bool inside(const engine::Rect& r, engine::Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

int mine_level(const std::vector<LoadMine>& built, int planet_id, int slot) {
    // Searches from the back, so the latest record of a slot wins if there are several; 0 means no
    // built mine, which track_builds() takes as still building.
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        if (it->planet_id == planet_id && it->mine_order_id == slot) return it->level;
    return 0;
}

// Names of the nodes under `root` (any depth) that start with `prefix`, in tree order.
void collect_names(engine::Node& root, const std::string& prefix, std::vector<std::string>& out) {
    for (auto& c : root.children()) {
        // After a rebuild a list can still hold old nodes that wait for deletion; they would give
        // names twice.
        if (c->is_queued_for_deletion()) continue;
        const std::string& n = c->name();
        // rfind at position 0 tests the start of the name. A match is not searched further, while
        // any other node is, also one passed over for a ~ in its name.
        if (n.rfind(prefix, 0) == 0 && n.find('~') == std::string::npos) out.push_back(n);
        else collect_names(*c, prefix, out);
    }
}

bool offered(const std::vector<Intensify>& table, const Intensify& r) {
    // Level 6 ends a buff. A negative unlock_factor means no precondition; otherwise it is the
    // index of a buff that must have reached level 6, and the size test keeps an index beyond the
    // table from being read.
    if (r.intensify_unlock_level >= 6) return false;
    if (r.unlock_factor < 0) return true;
    return r.unlock_factor < static_cast<int>(table.size()) &&
           table[static_cast<std::size_t>(r.unlock_factor)].intensify_unlock_level >= 6;
}

}  // namespace

GreedyBot::GreedyBot(PlaySession& session, const SimOptions& options) : m_s(session), m_options(options) {
    // Read-only at run time: read once.
    m_kinds = m_s.table<MineKind>();
    m_ore_values = m_s.table<Ore>();
    // The callback holds this bot's address, so the bot must not move while the campaign can write
    // a stall line.
    m_campaign.extra_shortfall = [this] { return exchange_shortfall(); };
}

void GreedyBot::note(const std::string& key, const std::string& text) {
    // Only the first text under a key is kept; later ones are dropped even if they differ.
    if (m_noted.insert(key).second) m_notes.push_back(game_time_text(m_s.elapsed()) + ": " + text);
}

// --- a turn ---------------------------------------------------------------------------

Wait GreedyBot::play_turn() {
    m_s.set_activity("offline");
    // A guide or income dialog could lie over the controls that the rest of the turn presses, so
    // both go first.
    dismiss_covers();
    m_s.set_activity("mines");
    // Finished builds are dropped before buying, so their planets no longer count as busy in
    // choices().
    track_builds();
    harvest_due();
    buy_mines();
    m_s.set_activity("events");
    if (exploration_due()) explore();
    m_s.set_activity("shop");
    if (shop_due()) visit_shop();
    m_s.set_activity("boxes");
    if (boxes_due()) open_boxes();
    m_s.set_activity("other");
    if (buffs_due()) buy_buffs();
    if (book_due()) claim_book();
    // Asked a second time because claim_book() can bring star dust, which may now cover a buff.
    if (buffs_due()) buy_buffs();
    close_upgrade_popup();
    m_s.set_activity("battles");
    if (m_campaign.due()) m_campaign.play();
    m_s.set_activity("exchange");
    if (exchange_due()) use_exchange();
    m_s.set_activity("other");

    Wait w;
    double cheapest = inf;
    for (const MineChoice& c : choices()) cheapest = std::min(cheapest, c.cost);
    // Coins waiting in the pools count as money in hand: a price of 500 with 100 coins and 250 in
    // pools leaves 150, which at 5 coins a second is a wait of 30 s. Without income the price sets
    // no time.
    const double need = cheapest - m_s.player().star_coin - pools();
    const double rate = m_s.coin_rate();
    double t = inf;
    if (std::isfinite(cheapest)) t = need <= 0 ? 1.0 : rate > 0 ? need / rate : inf;
    if (!m_explore_missing) {
        const PlayerRecord p = m_s.player();
        // One point is enough while a planet can be taken; otherwise the bot waits for a full
        // stock. From 3.5 points to a limit of 5 that is 1.5 * 300 = 450 s. If the points are
        // there already but were not used, it looks again after 60 s.
        const double points_wanted = can_take_planet() ? 1.0 : p.explore_point_limit;
        const double explore_t = p.explore_point >= points_wanted ? 60.0 : (points_wanted - p.explore_point) * explore_period;
        t = std::min(t, explore_t);
    }
    // Neither a purchase nor exploration gave a time, so the bot looks again after an hour.
    if (!std::isfinite(t)) t = 3600;
    w.seconds = std::max(0.5, t);
    w.may_leave = m_building.empty();
    return w;
}

int GreedyBot::purchases() const {
    const BotCounters& c = m_counters;
    return c.unlocks + c.upgrades + c.buffs_bought + c.units_unlocked + c.evolutions + c.planets_taken + c.sink_buys;
}

std::vector<std::string> GreedyBot::notes() const {
    std::vector<std::string> out = m_notes;
    for (const std::string& n : m_campaign.notes()) out.push_back("campaign: " + n);
    return out;
}

void GreedyBot::dismiss_covers() {
    if (m_s.shown("NewGuide")) {
        // The close control is tried first; without it the guide is clicked through, at most 12
        // times, by its next button or by a press on the guide itself.
        if (!m_s.press("NewGuide/CloseGuideButton"))
            for (int i = 0; i < 12 && m_s.shown("NewGuide"); ++i) {
                if (!m_s.press("NewGuide/NextTip")) m_s.press("NewGuide");
                m_s.advance(0.3);
            }
        m_s.advance(0.5);
        if (m_s.shown("NewGuide")) note("guide", "the new-player guide would not close");
    }
    if (m_s.shown("OffBackShadow")) take_offline_income();
}

void GreedyBot::on_return() {
    ++m_counters.jumps;
    take_offline_income();
}

void GreedyBot::take_offline_income() {
    m_s.advance(0.5);  // the dialog slides in
    if (!m_s.shown("OffBackShadow")) return;
    const double before = m_s.player().star_coin;
    bool taken = false;
    // The video counts as taken only if the dialog is gone afterwards. If not, the plain close
    // control is the fallback, so the dialog does not stay over the mines.
    if (m_options.videos && m_s.press("TripleIncome")) taken = watch_video() && !m_s.shown("OffBackShadow");
    if (!taken && !m_s.press("OffCloseButton")) note("offline", "the offline income dialog has no close control");
    m_s.advance(0.5);
    m_counters.offline_paid += std::max(0.0, m_s.player().star_coin - before);
}

bool GreedyBot::watch_video() {
    // No video is shown: the two results are emitted here, 200 and then 205, with game time
    // before, between and after them for the game to react. The return value is true whatever the
    // game does, so take_offline_income() checks the dialog as well.
    m_s.advance(0.1);
    m_s.game().sdk().ad_result.emit(200);
    m_s.advance(0.1);
    m_s.game().sdk().ad_result.emit(205);
    m_s.advance(0.2);
    ++m_counters.videos;
    return true;
}

void GreedyBot::track_builds() {
    if (m_building.empty()) return;
    const auto built = m_s.table<LoadMine>();
    for (auto it = m_building.begin(); it != m_building.end();)
        it = mine_level(built, it->first, it->second) > 0 ? m_building.erase(it) : std::next(it);
}

// --- harvesting -----------------------------------------------------------------------

double GreedyBot::pools() {
    // Adds up what the views of held planets report as ready to collect; a report without a
    // numeric value adds nothing.
    double sum = 0;
    for (const Planet& p : m_s.table<Planet>()) {
        if (p.is_unlock != 2) continue;
        const auto d = m_s.describe(view_path(p.planet_id));
        if (d.contains("value") && d["value"].is_number()) sum += d["value"].get<double>();
    }
    return sum;
}

void GreedyBot::harvest_due() {
    if (m_s.elapsed() - m_last_harvest >= harvest_every) harvest_all();
}

void GreedyBot::harvest_all() {
    close_upgrade_popup();
    // Set even if nothing is collected, so harvest_due() does not try again on each turn.
    m_last_harvest = m_s.elapsed();
    if (m_s.enabled("ButtonUI/OneCollection") && pools() > 0) {
        const double before = m_s.player().star_coin;
        m_s.press("ButtonUI/OneCollection");
        // Judged by the coins, not the press: if the one-click button brought nothing, each held
        // planet is harvested by its own button.
        if (m_s.player().star_coin > before) {
            ++m_counters.harvests;
            return;
        }
    }
    for (const Planet& p : m_s.table<Planet>())
        if (p.is_unlock == 2) harvest_planet(p.planet_id, p.unlock_order);
}

bool GreedyBot::harvest_planet(int planet_id, int bar_position) {
    const auto d = m_s.describe(view_path(planet_id));
    if (!d.contains("value") || !d["value"].is_number() || d["value"].get<double>() <= 0) return false;
    if (!show_planet(planet_id, bar_position)) return false;
    if (!m_s.press(view_path(planet_id) + "/HarvestButton")) {
        note("harvest", "no harvest button on " + view_path(planet_id));
        return false;
    }
    ++m_counters.harvests;
    return true;
}

bool GreedyBot::show_planet(int planet_id, int bar_position) {
    auto on_show = [&] {
        const auto d = m_s.describe(view_path(planet_id));
        return d.value("on_show", false);
    };
    if (on_show()) return true;
    close_upgrade_popup();
    if (!m_s.press("ButtonUI/PlanetSlot" + std::to_string(bar_position))) {
        note("planet_bar", "no planet bar slot " + std::to_string(bar_position) + " to switch planets with");
        return false;
    }
    // The switch gets a frame to take effect, and the view's own report is the result, so a press
    // without effect returns false.
    m_s.advance(PlaySession::frame_seconds);
    return on_show();
}

// --- mines ----------------------------------------------------------------------------

std::vector<MineChoice> GreedyBot::choices() {
    std::set<int> building;
    for (const auto& [planet, slot] : m_building) building.insert(planet);
    return mine_choices(m_s.table<Planet>(), m_kinds, m_ore_values, m_s.table<LoadMine>(), m_s.table<Intensify>(), building);
}

void GreedyBot::buy_mines() {
    // Each pass buys at most one thing and reads choices, coins and pools again, because a
    // purchase changes them. The limit of 60 ends a turn that could go on buying.
    for (int n = 0; n < 60; ++n) {
        const double coins = m_s.player().star_coin;
        const double pool = pools();
        const MineChoice* best = nullptr;
        const auto cs = choices();
        // A slot on the way to an ore a unit waits on comes before any payback.
        const std::set<int> wanted = wanted_ores();
        const auto planets = m_s.table<Planet>();
        // An ore a unit waits on outranks payback: a slot leading to one, with payback 600, comes
        // before a plain one with 60. Between two of the same kind the shorter payback wins.
        auto before = [&](const MineChoice& a, const MineChoice& b) {
            const bool ta = leads_to_ore(a, planets, m_kinds, wanted), tb = leads_to_ore(b, planets, m_kinds, wanted);
            return ta != tb ? ta : a.payback() < b.payback();
        };
        for (const MineChoice& c : cs)
            if (c.cost <= coins + pool && (!best || before(c, *best))) best = &c;
        if (!best) break;
        // Harvests only when the purse alone is short, as for a price of 300 with 200 coins and
        // 150 in pools. If the harvest brought less than the pools promised, buying stops.
        if (best->cost > coins) {
            harvest_all();
            m_s.advance(PlaySession::frame_seconds);
            if (best->cost > m_s.player().star_coin) break;
        }
        const bool done = best->kind == MineChoice::Kind::Unlock ? unlock(*best) : upgrade(*best);
        // Going on after a failure would be likely to pick the same choice again.
        if (!done) break;
    }
}

bool GreedyBot::unlock(const MineChoice& c) {
    close_upgrade_popup();
    if (!show_planet(c.planet_id, c.bar_position)) return false;
    const std::string path = slot_path(c.planet_id, c.slot) + "/UnLockMine";
    if (!m_s.enabled(path)) {
        note("unlock" + path, "the unlock button " + path + " is missing or disabled when it should be affordable");
        return false;
    }
    const double before = m_s.player().star_coin;
    m_s.press(path);
    // Falling coins are the proof of purchase. The mine shows a level only when the build is done,
    // so the level cannot serve here as it does in upgrade().
    if (!(m_s.player().star_coin < before)) return false;
    ++m_counters.unlocks;
    m_purchase_times.push_back(m_s.elapsed());
    m_building[c.planet_id] = c.slot;
    if (m_options.videos) finish_build_by_video(c);
    return true;
}

void GreedyBot::finish_build_by_video(const MineChoice& c) {
    m_s.advance(0.2);
    if (!m_s.press(slot_path(c.planet_id, c.slot) + "/RightNowUnLock")) return;
    watch_video();
    m_s.advance(2.0);  // the completion plays out
    track_builds();
}

bool GreedyBot::upgrade(const MineChoice& c) {
    const std::string slot = slot_path(c.planet_id, c.slot);
    // The popup stays open while the same slot is upgraded again, which saves opening it each
    // time; m_open_popup names the slot it belongs to.
    if (m_open_popup != slot) {
        close_upgrade_popup();
        if (!show_planet(c.planet_id, c.bar_position)) return false;
        if (!m_s.press(slot + "/UpLevel")) {
            // Right after a build the section shows only once the completion has played.
            if (++m_missing_uplevel > 20) note("uplevel", "no upgrade section " + slot + "/UpLevel");
            return false;
        }
        // A success starts the count again, so only a 21st failure in a row writes the note.
        m_missing_uplevel = 0;
        if (!m_s.shown(slot + "/UpLevelDialog")) {
            note("uplevel_dialog", "the upgrade popup of " + slot + " did not open");
            return false;
        }
        m_open_popup = slot;
    }
    const int before = mine_level(m_s.table<LoadMine>(), c.planet_id, c.slot);
    if (!m_s.press(slot + "/EnsureUpLevel")) return false;
    if (mine_level(m_s.table<LoadMine>(), c.planet_id, c.slot) <= before) return false;
    ++m_counters.upgrades;
    m_purchase_times.push_back(m_s.elapsed());
    return true;
}

void GreedyBot::close_upgrade_popup() {
    if (m_open_popup.empty()) return;
    const std::string dialog = m_open_popup + "/UpLevelDialog";
    // Cleared before the test, so a dialog that has already closed is forgotten too. The path was
    // copied above because the press below still needs it.
    m_open_popup.clear();
    if (!m_s.shown(dialog)) return;
    m_s.press_at(free_point_outside(dialog));
    m_s.advance(PlaySession::frame_seconds);
}

engine::Vec2 GreedyBot::free_point_outside(const std::string& path) {
    // Down the open corridor between the two columns of mines.
    const engine::Vec2 candidates[] = {{375, 330}, {375, 560}, {375, 780}, {375, 1040}, {40, 1000}};
    auto* c = dynamic_cast<engine::Control*>(m_s.find(path));
    if (!c) return candidates[0];
    const engine::Rect r = c->global_rect();
    for (engine::Vec2 p : candidates)
        if (!inside(r, p)) return p;
    // If the dialog covers all five points, this picks the side and end with more room: a left
    // edge at 150 and a top at 300 give (20, 1100).
    return {r.x > 100 ? 20.0 : 730.0, r.y > 600 ? 200.0 : 1100.0};
}

// --- exploration ----------------------------------------------------------------------

// While playing on, and while a found planet could not be taken, points are kept for when
// it can, and only a full stock is spent, so that none of the regeneration is lost. In the
// short visits after that, every point is spent.
bool GreedyBot::exploration_due() {
    if (m_explore_missing) return false;
    const PlayerRecord p = m_s.player();
    if (can_take_planet() || in_visits()) return p.explore_point >= 1;
    // With a limit of 5, a stock of 4.9 still waits. The 60 s since the last try keep a full stock
    // that could not be spent from opening the screen on each turn.
    return m_s.elapsed() - m_last_explore >= 60 && p.explore_point >= p.explore_point_limit;
}

bool GreedyBot::in_visits() { return m_s.elapsed() >= m_options.active_seconds; }

// While a battle keeps being lost and a unit can be unlocked, its price is set aside: a planet
// then needs 10 gas on top of unlock_gas.
double GreedyBot::gas_reserve() { return m_campaign.unit_before_planet() ? unlock_gas : 0; }

bool GreedyBot::can_take_planet() { return wants_planet() && m_s.player().gas >= planet_price + gas_reserve(); }

bool GreedyBot::wants_planet() {
    const PlayerRecord p = m_s.player();
    if (p.unlock_planet_num >= p.unlock_planet_limit) return false;
    const auto planets = m_s.table<Planet>();
    // States 0 and 1 are planets not yet found and found but not taken. If only held and given-up
    // ones are left, there is nothing to want.
    return std::any_of(planets.begin(), planets.end(), [](const Planet& pl) { return pl.is_unlock == 0 || pl.is_unlock == 1; });
}

void GreedyBot::explore() {
    close_upgrade_popup();
    m_last_explore = m_s.elapsed();
    if (!m_s.enabled("ButtonUI/EnterExplore")) {
        note("explore_menu", "the menu's exploration button is missing or disabled");
        return;
    }
    m_s.press("ButtonUI/EnterExplore");
    m_s.advance(0.5);
    if (!m_s.shown("ExploreScreen/ExploreButton")) {
        // Stops exploration for the rest of the run, while a disabled menu button above is tried
        // again later.
        m_explore_missing = true;
        note("explore_screen", "exploration skipped: the exploration screen is not in this build");
        return;
    }
    // While a planet can be taken, every point goes to finding one; otherwise only what
    // stands above the limit less one.
    const bool hunting = can_take_planet();
    const bool all = hunting || in_visits();
    const PlayerRecord p = m_s.player();
    // The whole points at arrival set the number of tries: 4.7 points give 4.
    const int batch = all ? static_cast<int>(p.explore_point) : explore_batch;
    for (int i = 0; i < batch && m_s.player().explore_point >= 1; ++i) {
        if (!all && m_s.player().explore_point < m_s.player().explore_point_limit) break;
        // Once the last free place is filled, the hunt ends in mid-batch and the remaining points
        // are kept.
        if (hunting && !can_take_planet()) break;
        if (!run_one_exploration()) break;
        if (!m_s.shown("ExploreScreen/ExploreButton") && !m_s.shown("ExploreScreen/ReturnMine")) return;  // a take closed the screen
    }
    leave_exploration();
}

bool GreedyBot::run_one_exploration() {
    // After an earlier result the renew button starts the next search. If it is disabled, the
    // result is closed and the plain button tried.
    std::string button = m_s.shown("ExploreScreen/RenewExplore") ? "ExploreScreen/RenewExplore" : "ExploreScreen/ExploreButton";
    if (!m_s.enabled(button)) {
        if (m_s.shown("ExploreScreen/CloseButton")) m_s.press("ExploreScreen/CloseButton");
        m_s.advance(0.6);
        button = "ExploreScreen/ExploreButton";
        if (!m_s.enabled(button)) return false;
    }
    const double points = m_s.player().explore_point;
    m_s.press(button);
    if (!(m_s.player().explore_point < points)) return false;
    ++m_counters.explorations;
    // Polls every quarter second for up to 15 s until an event or a planet shows.
    for (int i = 0; i < 60; ++i) {
        m_s.advance(0.25);
        if (m_s.shown("ExploreScreen/Choice1")) {
            answer_event();
            return true;
        }
        if (m_s.shown("ExploreScreen/TakePlanet") && m_s.shown("ExploreScreen/PlanetName")) {
            m_s.advance(0.3);
            handle_planet_find();
            return true;
        }
    }
    // Nothing left to find, or a result this bot does not know.
    return m_s.shown("ExploreScreen/RenewExplore");
}

double GreedyBot::reward_worth(int currency, double v) {
    const bool losing = m_campaign.losing_streak() >= 1;
    switch (currency) {
        // Rewards and costs share one scale so that answer_event() can subtract them. At 2 coins a
        // second, 600 coins are worth 600 / 120 = 5. The floor of 1 keeps the division sound when
        // there is no income.
        case star_coin_id: return v / std::max(1.0, m_s.coin_rate() * 60);  // minutes of output
        case gas_id: {
            const bool short_of_gas = m_s.player().gas < planet_price + gas_reserve();
            // Five gas are worth 60 while a battle is being lost, 30 when the gas for the next
            // planet is short, and 15 otherwise.
            return v * (losing ? 12 : short_of_gas ? 6 : 3);
        }
        case star_dust_id: return v * 1.5;
        case explore_point_id: return v * 4;
        case low_box_id: return v * 10;
        case mid_box_id: return v * 25;
        case high_box_id: return v * 60;
        default: break;
    }
    if (currency >= gene1_id && currency <= gene5_id) {
        // Fragments the fielded units still evolve with: worth most while a battle is lost.
        if (!m_campaign.wanted_fragments().count(currency)) return v * 0.1;
        return v * (losing ? 4 : 1.5);
    }
    return v * 0.1;
}

void GreedyBot::answer_event() {
    const std::string name = m_s.text_of("ExploreScreen/PlanetName");
    const double factor = 1 + buff_type_value(m_s.table<Intensify>(), BuffType::event_reward) / 100;
    const double base_output = base_output_per_second(m_s.table<Planet>(), m_kinds, m_ore_values, m_s.table<LoadMine>());
    // Choice 1 stands if the event is not in the table or no choice can be paid.
    int choice = 1;
    double best = -inf;
    for (const Adventure& a : m_s.table<Adventure>()) {
        if (a.adventure_name != name) continue;
        for (int k = 0; k < 3; ++k) {
            // A trade counts what it gives less what it takes, and only when the bot can pay.
            const ChoiceTerms t = choice_terms(a, k, factor, base_output);
            if (t.cost_currency != 0 && currency_balance(m_s.player(), t.cost_currency) < t.cost) continue;
            // Outside a losing streak and with enough gas, 2 gas for 3 star dust scores 2 * 3 - 3
            // * 1.5 = 1.5. On equal scores the earlier choice stays.
            const double score =
                reward_worth(t.currency, t.amount) - (t.cost_currency != 0 ? reward_worth(t.cost_currency, t.cost) : 0);
            if (score > best) {
                best = score;
                choice = k + 1;
            }
        }
        break;
    }
    if (!m_s.press("ExploreScreen/Choice" + std::to_string(choice))) return;
    ++m_counters.events_answered;
    m_s.advance(2.5);  // the outcome types out
}

void GreedyBot::handle_planet_find() {
    const std::string name = m_s.text_of("ExploreScreen/PlanetName");
    const PlayerRecord p = m_s.player();
    const auto planets = m_s.table<Planet>();
    const Planet* drawn = nullptr;
    // The name alone could fit a planet in another state; state 1 picks one that is found but not
    // taken.
    for (const Planet& pl : planets)
        if (pl.planet_name == name && pl.is_unlock == 1) drawn = &pl;
    // Returning leaves the find on the screen untouched; the exploration point is spent either
    // way.
    if (!drawn || p.gas < planet_price + gas_reserve()) return;
    if (p.unlock_planet_num < p.unlock_planet_limit) {
        if (!m_s.enabled("ExploreScreen/TakePlanet")) return;
        m_s.press("ExploreScreen/TakePlanet");
        m_s.advance(1.0);
        if (m_s.player().unlock_planet_num > p.unlock_planet_num) ++m_counters.planets_taken;
        return;
    }
    // At the limit: give up a lower-grade planet for a better one. While playing on, only
    // one whose mines earn nothing yet, so a replacement never costs income; in the short
    // visits after that the lowest grade's poorest, for the ores and units of higher grades.
    const bool patient = in_visits();
    // In the visits a planet with a slot for an ore a unit waits on is kept, and a find with
    // one no held planet offers replaces the poorest other planet, whatever its grade.
    const std::set<int> wanted = wanted_ores();
    const bool drawn_wanted = offers_ore(*drawn, m_kinds, ores_not_held(planets, m_kinds, wanted));
    const Planet* weakest = nullptr;
    double weakest_income = 0, total_income = 0;
    // The total must be known before the next loop, which weighs each planet's share. With a total
    // of 1000, a planet earning 80 may go in the visits and one earning 120 stays; while playing
    // on, an income of 1 is already enough to stay.
    for (const Planet& pl : planets)
        if (pl.is_unlock == 2) total_income += planet_income(pl.planet_id);
    for (const Planet& pl : planets) {
        if (pl.is_unlock != 2 || pl.unlock_order == 1) continue;  // the first planet stays
        if (offers_ore(pl, m_kinds, wanted)) continue;
        const double income = planet_income(pl.planet_id);
        if (drawn_wanted) {
            if (!weakest || income < weakest_income) {
                weakest = &pl;
                weakest_income = income;
            }
            continue;
        }
        // A planet that earns much of the income is kept: its mines took long to raise.
        if (income > 0 && (!patient || income > 0.1 * total_income)) continue;
        if (!weakest || pl.planet_lv < weakest->planet_lv || (pl.planet_lv == weakest->planet_lv && income < weakest_income)) {
            weakest = &pl;
            weakest_income = income;
        }
    }
    // Without a wanted ore the find must be of a strictly higher grade, so a swap of grade 3 for
    // grade 3 is refused.
    if (!weakest || (!drawn_wanted && drawn->planet_lv <= weakest->planet_lv) || !m_s.shown("ExploreScreen/ReplacePlanet")) return;
    m_s.press("ExploreScreen/ReplacePlanet");
    m_s.advance(0.3);
    if (!m_s.press("ExploreScreen/ReplaceSelect/ReplaceSlot" + std::to_string(weakest->unlock_order))) {
        note("replace", "replacement skipped: no picker slot to choose");
        return;
    }
    m_s.press("ExploreScreen/EnsureReplace");
    if (m_s.shown("ExploreScreen/ReplaceWarning")) {
        // The game says the planet still has mines to lose: keep it, unless that was meant.
        if (!patient) {
            note("replace", "replacement cancelled: the game warned of built mines");
            m_s.press("ExploreScreen/ReplaceWarning/CancelReplace");
            return;
        }
        m_s.press("ExploreScreen/ReplaceWarning/ConfirmReplace");
    }
    m_s.advance(1.0);
    if (m_s.player().replace_planet_num > p.replace_planet_num) ++m_counters.planets_taken;
}

std::set<int> GreedyBot::wanted_ores() {
    // Empty while playing on, which switches off both the ore priority in buy_mines() and the ore
    // rules for replacing planets.
    return in_visits() ? ores_units_wait_on(m_s.table<Role>(), m_s.table<Ore>()) : std::set<int>{};
}

double GreedyBot::planet_income(int planet_id) {
    // Only this planet's mines are passed on, so the shared output calculation covers its part
    // alone.
    std::vector<LoadMine> built;
    for (const LoadMine& m : m_s.table<LoadMine>())
        if (m.planet_id == planet_id) built.push_back(m);
    return base_output_per_second(m_s.table<Planet>(), m_kinds, m_ore_values, built);
}

void GreedyBot::leave_exploration() {
    if (!m_s.shown("ExploreScreen/ReturnMine") && !m_s.shown("ExploreScreen/ExploreButton")) return;
    if (m_s.shown("ExploreScreen/CloseButton")) {
        m_s.press("ExploreScreen/CloseButton");
        m_s.advance(0.6);
    }
    if (!m_s.press("ExploreScreen/ReturnMine")) note("explore_return", "the exploration screen has no ReturnMine control");
    m_s.advance(0.6);
}

// --- buffs ----------------------------------------------------------------------------

bool GreedyBot::buffs_due() {
    if (m_buffs_missing) return false;
    const double dust = m_s.player().star_dust;
    const auto table = m_s.table<Intensify>();
    // Only buffs paid in star dust count, which is consume_type 3; one that can be bought is
    // enough to open the screen.
    for (const Intensify& r : table)
        if (offered(table, r) && r.consume_type == 3 && r.consume_val <= dust) return true;
    return false;
}

// The weights matter only relative to each other, as buy_buffs() divides them by the price.
double GreedyBot::buff_weight(const Intensify& r) {
    switch (r.intensify_type) {
        case 1: return 10;  // every mine's value
        case 7: return 9;   // room for more planets
        case 6: return 7;   // one-click collect
        case 9: return 6;
        case 5: return 5;
        case 11: case 12: case 15: case 16: return 4;
        case 13: case 14: return 3;
        case 4: return wants_planet() ? 12 : 2.5;  // wanted most while there is room for a planet
        case 2: case 3: return 2.5;
        case 10: return 2;
        default: return 1;
    }
}

void GreedyBot::buy_buffs() {
    close_upgrade_popup();
    if (!m_s.enabled("ButtonUI/EnterBuff")) {
        note("buff_menu", "the menu's buff button is missing or disabled");
        return;
    }
    m_s.press("ButtonUI/EnterBuff");
    m_s.advance(0.4);
    if (!m_s.shown("BuffScreen/BuffList")) {
        m_buffs_missing = true;
        note("buff_screen", "buffs skipped: the buff screen did not open");
        return;
    }
    for (int n = 0; n < 16; ++n) {
        // Table, dust and cards are read anew on each pass, since a purchase rebuilds the list and
        // can offer further buffs.
        const auto table = m_s.table<Intensify>();
        const double dust = m_s.player().star_dust;
        std::vector<std::string> cards;
        if (engine::Node* list = m_s.find("BuffScreen/BuffList")) collect_names(*list, "BuffCard", cards);
        std::string best;
        int best_id = -1;
        double best_score = -inf;
        for (const std::string& card : cards) {
            int id = -1;
            try {
                // The prefix BuffCard has 8 letters, so BuffCard12 gives id 12. A name without a
                // number makes stoi throw, and the card is skipped.
                id = std::stoi(card.substr(8));
            } catch (...) {
                continue;
            }
            if (id < 0 || id >= static_cast<int>(table.size())) continue;
            const Intensify& r = table[static_cast<std::size_t>(id)];
            if (!offered(table, r) || r.consume_type != 3 || r.consume_val > dust) continue;
            if (!m_s.enabled("BuffScreen/" + card + "/EnsureButton")) continue;
            // Value for money: weight 9 at price 3 scores 3 and beats weight 10 at price 5, which
            // scores 2. The floor of 1 covers a free buff.
            const double score = buff_weight(r) / std::max(1.0, r.consume_val);
            if (score > best_score) {
                best_score = score;
                best = card;
                best_id = id;
            }
        }
        if (best.empty()) break;
        const std::string button = "BuffScreen/" + best + "/EnsureButton";
        if (!m_s.scroll_into_view("BuffScreen/BuffList", button)) {
            note("buff_scroll", "a buff card could not be scrolled into view");
            break;
        }
        const int before = table[static_cast<std::size_t>(best_id)].intensify_unlock_level;
        m_s.press(button);
        m_s.advance(1.5);  // the completion animation, then the list is rebuilt
        // Without a higher level the next pass would try the same card again, so the visit ends.
        if (m_s.table<Intensify>()[static_cast<std::size_t>(best_id)].intensify_unlock_level <= before) break;
        ++m_counters.buffs_bought;
        m_purchase_times.push_back(m_s.elapsed());
    }
    if (!m_s.press("BuffScreen/BuffCloseButton")) m_s.press_at(free_point_outside("BuffScreen/BuffMainSection"));
    m_s.advance(0.4);
}

// --- collection book ------------------------------------------------------------------

bool GreedyBot::book_due() {
    if (m_book_missing || m_s.elapsed() - m_last_book < 120) return false;
    int found = 0;
    // Given-up planets, in state 3, keep their claim on a reward, so they count beside held ones.
    for (const Planet& p : m_s.table<Planet>())
        if ((p.is_unlock == 2 || p.is_unlock == 3) && p.is_click_reward == 0) ++found;
    for (const Ore& o : m_s.table<Ore>())
        if (o.is_unlock == 1 && o.is_click_reward == 0) ++found;
    return found > 0;
}

void GreedyBot::claim_book() {
    close_upgrade_popup();
    m_last_book = m_s.elapsed();
    if (!m_s.press("ButtonUI/EnterAchieve")) {
        note("book_menu", "the menu's collection-book button is missing");
        m_book_missing = true;
        return;
    }
    m_s.advance(0.4);
    if (!m_s.shown("Achieve/PlanetTab")) {
        m_book_missing = true;
        note("book_screen", "book rewards skipped: the collection book did not open");
        return;
    }
    claim_list("Achieve/PlanetTab", "Achieve/PlanetContainer", "PlanetEntry");
    claim_list("Achieve/OreTab", "Achieve/OreContainer", "OreEntry");
    // A press on the backdrop, clear of the panel and its title.
    std::vector<engine::Rect> covered;
    for (const char* part : {"Achieve/AchieveMain", "Achieve/AchieveTitle"})
        if (auto* c = dynamic_cast<engine::Control*>(m_s.find(part))) covered.push_back(c->global_rect());
    for (engine::Vec2 p : {engine::Vec2{375, 1320}, engine::Vec2{375, 12}, engine::Vec2{8, 667}, engine::Vec2{742, 667}}) {
        // The first point clear of both rectangles is pressed; with neither part found, that is
        // the first point of the list.
        if (std::none_of(covered.begin(), covered.end(), [&](const engine::Rect& r) { return inside(r, p); })) {
            m_s.press_at(p);
            break;
        }
    }
    m_s.advance(0.4);
    if (m_s.shown("Achieve/AchieveMain") && m_s.describe("Achieve").value("open", false))
        note("book_close", "the collection book did not close on a backdrop press");
}

void GreedyBot::claim_list(const std::string& tab, const std::string& list, const std::string& entry_prefix) {
    m_s.press(tab);
    m_s.advance(0.3);
    std::vector<std::string> entries;
    if (engine::Node* l = m_s.find(list)) collect_names(*l, entry_prefix, entries);
    for (const std::string& e : entries) {
        const std::string button = list + "/" + e + "/RewardButton";
        if (!m_s.enabled(button)) continue;
        if (!m_s.scroll_into_view(list, button)) continue;
        const double before = m_s.player().star_dust;
        m_s.press(button);
        m_s.advance(0.3);
        if (m_s.player().star_dust > before) ++m_counters.book_rewards;
    }
}

// --- helpers --------------------------------------------------------------------------

double GreedyBot::offline_cap_seconds() {
    // A buff value of 0 gives 60 minutes or 3600 s; a value of 2 gives 180 minutes or 10800 s.
    return (60.0 + 60.0 * buff_type_value(m_s.table<Intensify>(), BuffType::offline_cap)) * 60.0;
}

}  // namespace game::sim
