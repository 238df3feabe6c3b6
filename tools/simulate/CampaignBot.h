#pragma once
#include <string>
#include <vector>

#include "core/records/Role.h"
#include "tools/simulate/PlaySession.h"
#include "tools/simulate/Progress.h"

namespace game::sim {

// The bot's campaign: now and then it opens the star map, invades, sets up the squad
// (unlocks what it can, evolves the deployed units, deploys the strongest four) and fights
// the current battle, claiming the rewards of a win; all through presses on controls.
class CampaignBot {
public:
    CampaignBot(PlaySession& session, BotCounters& counters);

    // Whether a visit is worth it now: on a timer, sooner when the squad can grow.
    bool due();
    void play();
    bool all_won() const { return m_all_won; }
    const std::vector<std::string>& notes() const { return m_notes; }

private:
    void set_up_squad();
    void unlock_units();
    void evolve_squad();
    void deploy_strongest();
    bool select(int role_id);
    // Fights the prepared battle to its end; true when it was won and claimed.
    bool fight();
    void leave();
    void note(const std::string& text);
    // What the bot can do with the squad now: a change of it means a visit is due.
    std::string squad_prospect();

    PlaySession& m_s;
    BotCounters& m_counters;
    std::vector<std::string> m_notes;
    double m_last_visit = -1e18;
    std::string m_last_prospect;
    bool m_missing = false;
    bool m_all_won = false;
};

}  // namespace game::sim
