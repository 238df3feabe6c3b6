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
constexpr int state_won = 2, state_lost = 3;

// A rough worth of a unit in a fight: what it deals over its lives.
double strength(const Role& r) {
    const FightValues v = fighter_values(r);
    return v.health * v.power / std::max(0.05, v.pause) * std::max(1, unit_eggs(r));
}

std::string entry(int id) { return "BattleSettings/SingleRole" + std::to_string(id) + "/RoleSelectBt"; }
}  // namespace

CampaignBot::CampaignBot(PlaySession& session, BotCounters& counters) : m_s(session), m_counters(counters) {}

void CampaignBot::note(const std::string& text) {
    if (std::find(m_notes.begin(), m_notes.end(), text) == m_notes.end()) m_notes.push_back(text);
}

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

bool CampaignBot::due() {
    if (m_missing || m_all_won) return false;
    const std::string prospect = squad_prospect();
    if (prospect != m_last_prospect && prospect.find_first_of("eud") != std::string::npos) return true;
    return m_s.elapsed() - m_last_visit >= visit_every;
}

void CampaignBot::play() {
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
    for (int k = 0; k < fights_per_visit; ++k) {
        if (m_s.shown("BattleScreen/OverTip")) {
            m_all_won = true;
            break;
        }
        set_up_squad();
        if (!fight()) break;
    }
    m_last_prospect = squad_prospect();
    leave();
}

void CampaignBot::set_up_squad() {
    if (!m_s.press("BattleScreen/BattleSettingButton") || !m_s.shown("BattleSettings")) {
        note("the squad setup did not open");
        return;
    }
    m_s.advance(0.5);
    unlock_units();
    deploy_strongest();
    evolve_squad();
    m_s.press("BattleSettings/ReturnBattle");
    m_s.advance(0.5);
}

bool CampaignBot::select(int role_id) {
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
        if (currency_balance(m_s.player(), gas_id) < unlock_gas) return;
        if (!select(static_cast<int>(i)) || !m_s.enabled("BattleSettings/UnLockRoleButton")) continue;
        m_s.press("BattleSettings/UnLockRoleButton");
        m_s.advance(1.5);
        if (m_s.table<Role>()[i].state == display_unlocked) ++m_counters.units_unlocked;
    }
}

void CampaignBot::deploy_strongest() {
    for (int round = 0; round < 8; ++round) {
        const auto roles = m_s.table<Role>();
        std::vector<int> unlocked;
        for (std::size_t i = 0; i < roles.size(); ++i)
            if (roles[i].state >= display_unlocked) unlocked.push_back(static_cast<int>(i));
        std::sort(unlocked.begin(), unlocked.end(), [&](int a, int b) {
            return strength(roles[static_cast<std::size_t>(a)]) > strength(roles[static_cast<std::size_t>(b)]);
        });
        if (unlocked.size() > static_cast<std::size_t>(squad_size)) unlocked.resize(squad_size);
        const std::vector<int> squad = squad_of(roles);
        // Withdraw one that is not among the strongest, else deploy one that is missing.
        int act = -1;
        for (int id : squad)
            if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) act = id;
        if (act < 0)
            for (int id : unlocked)
                if (std::find(squad.begin(), squad.end(), id) == squad.end()) act = id;
        if (act < 0) return;
        if (!select(act) || !m_s.enabled("BattleSettings/GoButton")) return;
        m_s.press("BattleSettings/GoButton");
        m_s.advance(0.8);
    }
}

void CampaignBot::evolve_squad() {
    for (int id : squad_of(m_s.table<Role>())) {
        if (!select(id)) continue;
        for (int k = 0; k < max_level && m_s.enabled("BattleSettings/UpLevelButton"); ++k) {
            const int before = m_s.table<Role>()[static_cast<std::size_t>(id)].level;
            m_s.press("BattleSettings/UpLevelButton");
            m_s.advance(1.2);
            if (m_s.table<Role>()[static_cast<std::size_t>(id)].level > before) ++m_counters.evolutions;
        }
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
    for (double t = 0; t < longest_fight && state < state_won; t += 1) {
        m_s.advance(1);
        state = m_s.describe("BattleScreen").value("state", 1);
    }
    if (state < state_won) {
        m_s.press("BattleScreen/RevokeButton");
        m_s.advance(1);
        state = m_s.describe("BattleScreen").value("state", 1);
        note("a fight ran over " + std::to_string(static_cast<int>(longest_fight)) + " s and was given up");
    }
    m_s.advance(1);
    if (state == state_won) {
        m_s.press("BattleScreen/SingleRewardButton");
        m_s.advance(1);
        const auto battles = m_s.table<Battle>();
        if (battle >= 0 && battle < static_cast<int>(battles.size()) && battles[static_cast<std::size_t>(battle)].is_done)
            ++m_counters.battles_won;
        return true;
    }
    ++m_counters.battles_lost;
    m_s.press("BattleScreen/NextBattleButton");
    m_s.advance(1);
    return false;
}

void CampaignBot::leave() {
    if (m_s.shown("BattleSettings")) m_s.press("BattleSettings/ReturnBattle");
    m_s.advance(0.3);
    m_s.press("BattleScreen/ReturnSignButton");
    m_s.advance(0.5);
    m_s.press("StarMap/ReturnMine");
    m_s.advance(0.5);
    if (m_s.shown("StarMap") || m_s.shown("BattleScreen")) note("could not find the way back to the mines");
}

}  // namespace game::sim
