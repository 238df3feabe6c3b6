/*
 * Plays the battle side of the game through presses on screen controls. The owner asks due() and
 * then calls play(), which goes from the mines to the star map and the battle screen, sets up the
 * squad before each fight, fights up to three times and returns to the mines. State is read back
 * from the tables and the screen after presses, so progress is counted by its effect. The losing
 * streak kept between visits feeds the stall lines and unit_before_planet(); notes are kept once
 * per text.
 */
#include "tools/simulate/CampaignBot.h"

#include <algorithm>
#include <numeric>

#include "battle/Roster.h"
#include "battle/Squad.h"
#include "battle/UnitStats.h"
#include "core/Currency.h"
#include "core/records/Battle.h"
#include "core/records/Ore.h"

namespace game::sim {

namespace {
constexpr double visit_every = 30 * 60;  // seconds between visits when nothing changed
constexpr double longest_fight = 300;
constexpr int fights_per_visit = 3;
constexpr int stall_visits = 3;
constexpr int state_won = 2, state_lost = 3;

// A rough worth of a unit in a fight: what it deals over its lives.
double strength(const Role& r) {
    // A higher result is stronger: health 100, power 10, pause 0.5 and 3 eggs give 100 * 10 / 0.5
    // * 3 = 6000. The floors keep a pause of zero from dividing by zero and a unit without eggs
    // from scoring nothing.
    const FightValues v = fighter_values(r);
    return v.health * v.power / std::max(0.05, v.pause) * std::max(1, unit_eggs(r));
}

std::string entry(int id) { return "BattleSettings/SingleRole" + std::to_string(id) + "/RoleSelectBt"; }
std::string squad_slot(std::size_t i) { return "BattleSettings/SelectButton/Slot" + std::to_string(i + 1); }

std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }
}  // namespace

CampaignBot::CampaignBot(PlaySession& session, BotCounters& counters, CampaignFigures& figures)
    : m_s(session), m_counters(counters), m_figures(figures) {}

void CampaignBot::note(const std::string& text) {
    if (std::find(m_notes.begin(), m_notes.end(), text) == m_notes.end()) m_notes.push_back(text);
}

// Writes one entry per unit: the digit of its display state, then e when it can evolve, u when it
// can be unlocked, d when it can be deployed, and a comma. due() compares two such strings, so a
// new letter or state shows as a difference.
std::string CampaignBot::squad_prospect() {
    const auto roles = m_s.table<Role>();
    const auto ores = m_s.table<Ore>();
    const PlayerRecord p = m_s.player();
    const std::size_t squad = squad_of(roles).size();
    std::string out;
    for (const Role& r : roles) {
        const int d = display_state(r, ores);
        const auto step = evolution_step(r.level);
        const bool can_evolve = d >= display_unlocked && step && currency_balance(p, fragment_currency(r)) >= step->cost;
        const bool can_unlock = d == display_unlockable && currency_balance(p, gas_id) >= unlock_gas;
        const bool can_deploy = d == display_unlocked && squad < static_cast<std::size_t>(squad_size);
        out += static_cast<char>('0' + d) + std::string(can_evolve ? "e" : "") + (can_unlock ? "u" : "") +
               (can_deploy ? "d" : "") + ",";
    }
    return out;
}

bool CampaignBot::unit_before_planet() {
    // From the second lost visit on, a unit that can be unlocked makes the caller hold gas back
    // for it.
    if (m_streak < 2) return false;
    const auto roles = m_s.table<Role>();
    const auto ores = m_s.table<Ore>();
    return std::any_of(roles.begin(), roles.end(), [&](const Role& r) { return display_state(r, ores) == display_unlockable; });
}

std::set<int> CampaignBot::wanted_fragments() {
    const auto roles = m_s.table<Role>();
    std::set<int> out;
    for (int id : chosen_four()) {
        const Role& r = roles[static_cast<std::size_t>(id)];
        if (evolution_step(r.level)) out.insert(fragment_currency(r));
    }
    return out;
}

bool CampaignBot::due() {
    if (m_missing || m_all_won) return false;
    const std::string prospect = squad_prospect();
    // A changed prospect brings a visit forward only when it holds a letter, so there is something
    // to buy or deploy; a change of state digits alone waits for the timer.
    if (prospect != m_last_prospect && prospect.find_first_of("eud") != std::string::npos) return true;
    return m_s.elapsed() - m_last_visit >= visit_every;
}

void CampaignBot::play() {
    // Set before the first press, so a visit that fails on the way also restarts the timer.
    m_last_visit = m_s.elapsed();
    if (!m_s.press("EnterBattle") || !m_s.shown("StarMap")) {
        if (!m_s.find("EnterBattle")) m_missing = true;
        note("the star map did not open");
        return;
    }
    m_s.advance(0.5);
    if (!m_s.press("StarMap/InvadeButton") || !m_s.shown("BattleScreen")) {
        note("the invade button did not open the battle screen");
        m_s.press("StarMap/ReturnMine");
        m_s.advance(0.5);
        return;
    }
    m_s.advance(0.5);
    int lost_battle = -1;
    for (int k = 0; k < fights_per_visit; ++k) {
        if (m_s.shown("BattleScreen/OverTip")) {
            m_all_won = true;
            break;
        }
        set_up_squad();
        const int battle = m_s.describe("BattleScreen").value("battle_id", -1);
        if (fight()) {
            lost_battle = -1;
            continue;
        }
        lost_battle = battle;
        break;
    }
    count_visit(lost_battle, lost_battle >= 0);
    // Taken after the shopping, so what the bot left unbought now does not count as a change at
    // the next due().
    m_last_prospect = squad_prospect();
    leave();
}

void CampaignBot::count_visit(int battle, bool lost) {
    if (!lost) {
        m_streak = 0;
        m_streak_battle = -1;
        return;
    }
    // Losing a different battle starts again at 1. With three visits to a stall, losses 1 and 2
    // write nothing, loss 3 writes a line, and so does loss 6.
    m_streak = battle == m_streak_battle ? m_streak + 1 : 1;
    m_streak_battle = battle;
    if (m_streak >= stall_visits && m_streak % stall_visits == 0) m_figures.stalls.push_back(stall_line(battle));
}

std::string CampaignBot::stall_line(int battle) {
    const auto roles = m_s.table<Role>();
    const auto ores = m_s.table<Ore>();
    const auto battles = m_s.table<Battle>();
    const PlayerRecord p = m_s.player();
    std::string line = game_time_text(m_s.elapsed()) + ": battle " + std::to_string(battle);
    if (battle >= 0 && battle < static_cast<int>(battles.size()))
        line += " (" + battles[static_cast<std::size_t>(battle)].battle_name + ")";
    line += " lost " + std::to_string(m_streak) + " visits running; squad:";
    for (int id : squad_of(roles))
        line += " " + roles[static_cast<std::size_t>(id)].role_name + " lv" + std::to_string(roles[static_cast<std::size_t>(id)].level);
    std::string short_of;
    for (const Role& r : roles) {
        if (display_state(r, ores) == display_unlockable && currency_balance(p, gas_id) < unlock_gas)
            short_of += " unlock " + r.role_name + " (gas " + whole(currency_balance(p, gas_id)) + "/" + whole(unlock_gas) + ");";
        // A unit still hidden is listed by its ores. Entries that test false are left out of both
        // counts, so two real ores with one found read 1/2.
        if (r.state > 0 && display_state(r, ores) == display_hidden) {
            int wanted = 0, found = 0;
            for (const auto& id : unlock_ores(r)) {
                if (!id) continue;
                ++wanted;
                if (ore_found(ores, id)) ++found;
            }
            short_of += " unlock " + r.role_name + " (ores " + std::to_string(found) + "/" + std::to_string(wanted) + " found);";
        }
    }
    for (int id : chosen_four()) {
        const Role& r = roles[static_cast<std::size_t>(id)];
        const auto step = evolution_step(r.level);
        const double held = currency_balance(p, fragment_currency(r));
        if (step && held < step->cost)
            short_of += " evolve " + r.role_name + " (" + currency_name(fragment_currency(r)) + " " + whole(held) + "/" +
                        std::to_string(step->cost) + ");";
    }
    if (extra_shortfall) short_of += extra_shortfall();
    return line + "; could not afford:" + (short_of.empty() ? " nothing left to buy" : short_of);
}

void CampaignBot::set_up_squad() {
    // On a failure the squad stays as it is, and play() still goes on to the fight.
    if (!m_s.press("BattleScreen/BattleSettingButton") || !m_s.shown("BattleSettings")) {
        note("the squad setup did not open");
        return;
    }
    m_s.advance(0.5);
    unlock_units();
    // chosen_four() is asked anew for each step: after the unlocks it can hold a new unit, and
    // after evolving the order of strength may differ.
    evolve(chosen_four());
    deploy(chosen_four());
    m_s.press("BattleSettings/ReturnBattle");
    m_s.advance(0.5);
}

bool CampaignBot::select(int role_id) {
    // The entry must be in view before it can be pressed, and the screen is then asked which unit
    // is selected, so callers do not act on another unit.
    if (!m_s.scroll_into_view("BattleSettings/RoleList", entry(role_id))) return false;
    if (!m_s.press(entry(role_id))) return false;
    m_s.advance(0.2);
    return m_s.describe("BattleSettings").value("selected_role", -1) == role_id;
}

void CampaignBot::unlock_units() {
    const auto roles = m_s.table<Role>();
    const auto ores = m_s.table<Ore>();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (display_state(roles[i], ores) != display_unlockable) continue;
        // The role list is read once, but gas is read anew for each unit because an earlier unlock
        // may have spent it. The price is the same for all, so the first shortfall ends the loop.
        if (currency_balance(m_s.player(), gas_id) < unlock_gas) return;
        if (!select(static_cast<int>(i)) || !m_s.enabled("BattleSettings/UnLockRoleButton")) continue;
        m_s.press("BattleSettings/UnLockRoleButton");
        m_s.advance(1.5);
        if (m_s.table<Role>()[i].state == display_unlocked) ++m_counters.units_unlocked;
    }
}

std::vector<int> CampaignBot::chosen_four() {
    const auto roles = m_s.table<Role>();
    std::vector<int> unlocked;
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (roles[i].state >= display_unlocked) unlocked.push_back(static_cast<int>(i));
    // Strongest first; equal units keep table order, so the choice does not flip between calls.
    std::stable_sort(unlocked.begin(), unlocked.end(), [&](int a, int b) {
        return strength(roles[static_cast<std::size_t>(a)]) > strength(roles[static_cast<std::size_t>(b)]);
    });
    if (unlocked.size() > static_cast<std::size_t>(squad_size)) unlocked.resize(squad_size);
    return unlocked;
}

void CampaignBot::evolve(const std::vector<int>& ids) {
    for (int id : ids) {
        if (!select(id)) continue;
        // The button is asked again before each step, and max_level bounds the presses if it stays
        // enabled without effect.
        for (int k = 0; k < max_level && m_s.enabled("BattleSettings/UpLevelButton"); ++k) {
            const int before = m_s.table<Role>()[static_cast<std::size_t>(id)].level;
            m_s.press("BattleSettings/UpLevelButton");
            m_s.advance(1.2);
            if (m_s.table<Role>()[static_cast<std::size_t>(id)].level > before) ++m_counters.evolutions;
        }
    }
}

bool CampaignBot::withdraw(int role_id) {
    const std::vector<int> squad = squad_of(m_s.table<Role>());
    const auto at = std::find(squad.begin(), squad.end(), role_id);
    if (at == squad.end()) return false;
    // The slot is found by the unit's position in squad_of(), so the slots and that list must
    // follow the same order.
    if (!m_s.press(squad_slot(static_cast<std::size_t>(at - squad.begin())))) {
        note("a squad slot could not be pressed to withdraw a unit");
        return false;
    }
    m_s.advance(0.8);
    return m_s.table<Role>()[static_cast<std::size_t>(role_id)].state != display_deployed;
}

void CampaignBot::deploy(const std::vector<int>& chosen) {
    // One move a round: replacing a whole squad takes squad_size withdrawals and as many
    // deployments, which sets the limit of rounds.
    for (int round = 0; round < 2 * squad_size; ++round) {
        const std::vector<int> squad = squad_of(m_s.table<Role>());
        // Withdraw one that is not chosen, else deploy one that is missing.
        int out = -1, in = -1;
        for (int id : squad)
            if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) out = id;
        for (int id : chosen)
            if (std::find(squad.begin(), squad.end(), id) == squad.end()) in = id;
        // When no chosen unit is missing the work is done, even if an unchosen one still fills a
        // spare slot.
        if (in < 0) return;
        if (out >= 0 && static_cast<int>(squad.size()) >= squad_size) {
            if (!withdraw(out)) return;
            continue;
        }
        if (!select(in) || !m_s.enabled("BattleSettings/GoButton")) return;
        m_s.press("BattleSettings/GoButton");
        m_s.advance(0.8);
    }
}

bool CampaignBot::fight() {
    if (!m_s.enabled("BattleScreen/StartBattleButton")) {
        note("no squad to start a battle with yet");
        return false;
    }
    const int battle = m_s.describe("BattleScreen").value("battle_id", -1);
    m_s.press("BattleScreen/StartBattleButton");
    int state = 1;
    // Game time runs in steps of one second, and the state is read after each, for at most 300
    // steps.
    for (double t = 0; t < longest_fight && state < state_won; t += 1) {
        m_s.advance(1);
        state = m_s.describe("BattleScreen").value("state", 1);
    }
    if (state < state_won) {
        m_s.press("BattleScreen/RevokeButton");
        m_s.advance(1);
        // Read again because giving up can settle the fight; whatever is not a win counts as lost
        // below.
        state = m_s.describe("BattleScreen").value("state", 1);
        note("a fight ran over " + std::to_string(static_cast<int>(longest_fight)) + " s and was given up");
    }
    m_s.advance(1);
    if (state == state_won) {
        // Read before the reward is claimed, so that a battle already done can be told from a
        // first win.
        const auto before = m_s.table<Battle>();
        const bool first_win = battle >= 0 && battle < static_cast<int>(before.size()) && !before[static_cast<std::size_t>(battle)].is_done;
        m_s.press("BattleScreen/SingleRewardButton");
        m_s.advance(1);
        const auto battles = m_s.table<Battle>();
        // The win counts only once the table marks the battle done. Its time and the campaign's
        // end are recorded for a first win alone, so repeats do not shift them.
        if (battle >= 0 && battle < static_cast<int>(battles.size()) && battles[static_cast<std::size_t>(battle)].is_done) {
            ++m_counters.battles_won;
            if (first_win) {
                m_figures.win_times.push_back(m_s.elapsed());
                if (std::all_of(battles.begin(), battles.end(), [](const Battle& b) { return b.is_done; }))
                    m_figures.campaign_end = m_s.elapsed();
            }
        }
        return true;
    }
    ++m_counters.battles_lost;
    m_s.press("BattleScreen/NextBattleButton");
    m_s.advance(1);
    return false;
}

void CampaignBot::leave() {
    // Walks back one screen at a time, trying each exit without checking it, and judges only by
    // what is shown at the end.
    if (m_s.shown("BattleSettings")) m_s.press("BattleSettings/ReturnBattle");
    m_s.advance(0.3);
    m_s.press("BattleScreen/ReturnSignButton");
    m_s.advance(0.5);
    m_s.press("StarMap/ReturnMine");
    m_s.advance(0.5);
    if (m_s.shown("StarMap") || m_s.shown("BattleScreen")) note("could not find the way back to the mines");
}

}  // namespace game::sim
