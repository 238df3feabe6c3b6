#pragma once
#include <memory>

#include "core/SlideInPanel.h"
#include "growth/BookEntry.h"
#include "engine/ui/Button.h"

namespace engine {
class Label;
class Log;
class ScrollList;
}

namespace game {

class Tables;
class BookEntry;
class TableCommit;

// The collection book `Achieve`: every planet and ore of the game on two tabs, found ones
// with picture and name, the rest as silhouettes, each found one paying 10 star dust once.
// A fixed panel of the main screen, hidden until `open_achieve`; a press on the backdrop
// slides it away again. Entries are rebuilt from the tables at every opening and tab press.
class Achieve : public SlideInPanel {
public:
    enum class Tab { Planets, Ores };
    enum class Dragging { None, Planets, Ores };

    Achieve(const BookParts& parts, Tables& tables, engine::Log& log);
    const char* type_name() const override { return "Achieve"; }

    Tab tab() const { return m_tab; }
    Dragging dragging() const { return m_dragging; }
    engine::ScrollList* planet_list() const { return m_planet_list; }
    engine::ScrollList* ore_list() const { return m_ore_list; }

    void describe(nlohmann::json& out) const override;

private:
    BookParts m_parts;
    Tables& m_tables;
    engine::Log& m_log;
    void on_opened() override;
    void on_closing() override;
    void build_main();
    engine::Button* add_tab(const char* name, const char* caption, double x);
    void show_planets();
    void show_ores();
    void select_tab(Tab tab);
    void clear_list(engine::ScrollList& list);
    void claim_planet(BookEntry& entry);
    void claim_ore(BookEntry& entry);
    void pay_reward(BookEntry& entry, TableCommit& tx);
    // The entry's hold drags `list` along.
    void follow_drag(BookEntry& entry, Dragging list);
    void start_drag(Dragging which);
    void end_drag();

    Tab m_tab = Tab::Planets;
    Dragging m_dragging = Dragging::None;
    // Cards under the finger: moving from one card to the next tells of the next card's
    // hold before the last one's release when the next one comes first in the list.
    int m_drag_holders = 0;

    engine::Button* m_planet_tab = nullptr;
    engine::Button* m_ore_tab = nullptr;
    std::shared_ptr<engine::ButtonGroup> m_tabs;
    engine::ScrollList* m_planet_list = nullptr;
    engine::ScrollList* m_ore_list = nullptr;
    engine::Label* m_found_label = nullptr;
};

}  // namespace game
