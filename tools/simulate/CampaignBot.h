#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/records/Role.h"
#include "tools/simulate/CampaignFigures.h"
#include "tools/simulate/PlaySession.h"
#include "tools/simulate/Progress.h"

namespace game::sim {

// The bot's campaign: now and then it opens the star map, invades, sets up the squad
// (unlocks what it can, evolves the four it means to deploy, swaps them in through the
// squad slots) and fights the current battle, claiming the rewards of a win; all through
// presses on controls. A battle lost three visits running is written down as a stall.
class CampaignBot {
public:
    CampaignBot(PlaySession& session, BotCounters& counters, CampaignFigures& figures);

    // Whether a visit is worth it now: on a timer, sooner when the squad can grow.
    bool due();
    void play();
    bool all_won() const { return m_all_won; }
    const std::vector<std::string>& notes() const { return m_notes; }

    // Visits in a row that lost the same battle.
    int losing_streak() const { return m_streak; }
    // A unit waits for its unlock gas while a battle keeps being lost: gas goes to it first.
    bool unit_before_planet();
    // Fragment currencies the units the bot deploys (or will) still evolve with.
    std::set<int> wanted_fragments();
    // More of what the bot could not afford, for the stall line.
    std::function<std::string()> extra_shortfall;

private:
    void set_up_squad();
    void unlock_units();
    // The four unlocked units the bot means to field, strongest first.
    std::vector<int> chosen_four();
    void evolve(const std::vector<int>& ids);
    void deploy(const std::vector<int>& chosen);
    bool withdraw(int role_id);
    bool select(int role_id);
    // Fights the prepared battle to its end; true when it was won and claimed.
    bool fight();
    void leave();
    void note(const std::string& text);
    void count_visit(int battle, bool lost);
    std::string stall_line(int battle);
    // What the bot can do with the squad now: a change of it means a visit is due.
    std::string squad_prospect();

    PlaySession& m_s;
    BotCounters& m_counters;
    CampaignFigures& m_figures;
    std::vector<std::string> m_notes;
    double m_last_visit = -1e18;
    std::string m_last_prospect;
    bool m_missing = false;
    bool m_all_won = false;
    int m_streak_battle = -1;
    int m_streak = 0;
};

}  // namespace game::sim
