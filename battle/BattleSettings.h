#pragma once
#include <memory>
#include <vector>

#include "battle/BattleParts.h"
#include "battle/BattleSettingsLayout.h"
#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game {

struct BattleEvents;
struct Role;
struct SquadParts;

// The squad setup screen, opened over the battle screen: the squad's four slots, the
// roster of every unit and the selected unit's card, where a unit is unlocked for gas,
// evolved with gene fragments, and deployed or withdrawn.
class BattleSettings : public engine::Control {
public:
    static constexpr double slide_seconds = 0.2;

    BattleSettings(const BattleParts& parts, BattleEvents& events);
    const char* type_name() const override { return "BattleSettings"; }

    int selected_role() const { return m_selected; }
    const std::vector<int>& squad() const { return m_squad; }
    const BattleSettingsWidgets& widgets() const { return m_w; }
    void describe(nlohmann::json& out) const override;

private:
    SquadParts squad_parts() const;
    void wire();
    void build_squad_slots();
    void build_roster();
    void refresh_balances();
    void show_details(int role_id);
    void draw_card_state(int display);
    void fill_evolution(const Role& role);
    void on_currency(int currency, double balance);
    void on_unlock();
    void on_evolve();
    void on_go();
    void on_slot(std::size_t slot);
    engine::Task card_unlock(int role_id);
    engine::Task card_marker(int role_id, const char* strip);
    engine::Task card_level_up(int role_id);
    void close();

    BattleParts m_parts;
    BattleEvents& m_events;
    BattleSettingsWidgets m_w;
    std::shared_ptr<engine::ButtonGroup> m_group = std::make_shared<engine::ButtonGroup>();
    engine::Node* m_card_tasks = nullptr;  // owns the card's animations, stopped on a new selection
    std::vector<int> m_squad;
    int m_selected = -1;
    int m_level = 0;
    int m_display = 0;
    int m_cost = 0;
    int m_currency = 0;
    bool m_evolving = false;  // from an evolve press until the card is refreshed
    bool m_card_busy = false;
    bool m_closed = false;
};

}  // namespace game
