/*
 * Fills the collection book from the planet and ore tables and pays out the rewards claimed on its
 * cards. Opening the book or pressing a tab empties that tab's list and builds one card per
 * record, with the record's position counted from 1 as its id. A claim goes back through that id
 * to a fresh read of the table, so the card itself is never the proof that a reward is due. Cards
 * also report being held, and the number held decides when the list stops following the pointer.
 */
#include "growth/Achieve.h"


#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "engine/platform/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextureRect.h"
#include "growth/BookOreEntry.h"
#include "growth/BookPlanetEntry.h"

namespace game {

namespace {
constexpr engine::Vec2 main_size{700, 1050};
constexpr engine::Vec2 list_size{672, 920};
// The button in `BookEntry` spells this amount out as "+10", so the two must change together.
constexpr double reward_star_dust = 10;

std::string found_text(int found, int total) {
    return "已发现 " + std::to_string(found) + "/" + std::to_string(total);
}
}  // namespace

Achieve::Achieve(const BookParts& parts, Tables& tables, engine::Log& log)
    : SlideInPanel(parts.art, parts.sound, {"Achieve", "BackShadow", "AchieveTitle", "AchieveMain"},
                   {120, 104, {(750 - main_size.x) / 2, 240, main_size.x, main_size.y}}),
      m_parts(parts),
      m_tables(tables),
      m_log(log) {
    closes_on_shadow = true;
    add_title_ribbon(*title(), {{155, 4, 440, 96}, engine::Color(16, 40, 86, 240), palette::accent.with_alpha(210),
                                engine::Color(6, 20, 50, 255), m_parts.art.photo_frames.frame("little_planet", 0),
                                {44, 14, 68, 68}, "星际图鉴", {126, 0, 270, 96}});
    add_close_button("AchieveCloseButton");
    // Builds the tabs, lists and label before the book listens for `open_achieve`, because opening
    // writes to them at once.
    build_main();
    parts.events.open_achieve.connect(life(), [this] { open(); });
}

engine::Button* Achieve::add_tab(const char* name, const char* caption, double x) {
    auto* tab = main_section()->add<engine::Button>(name, caption, engine::Vec2{196, 68});
    tab->position = {x, 22};
    tab->toggle_mode = true;
    tab->set_group(m_tabs);
    tab->text_style.size = 32;
    tab->text_style.bold = true;
    tab->skin.fill = engine::Color(30, 44, 90);
    tab->skin.fill_pressed = engine::Color(34, 140, 190);
    tab->skin.edge = palette::edge;
    tab->skin.radius = 34;
    tab->skin.texture = m_parts.art.ui.frame("tab", 0);
    tab->skin.texture_pressed = m_parts.art.ui.frame("button_cyan", 0);
    return tab;
}

void Achieve::build_main() {
    // The group must exist before `add_tab` runs, which hands it to both tabs.
    m_tabs = std::make_shared<engine::ButtonGroup>();
    m_planet_tab = add_tab("PlanetTab", "星球", 24);
    m_ore_tab = add_tab("OreTab", "矿石", 234);
    m_planet_tab->pressed.connect(life(), [this] { show_planets(); });
    m_ore_tab->pressed.connect(life(), [this] { show_ores(); });

    m_found_label = main_section()->add<engine::Label>("FoundLabel", "", 28);
    m_found_label->set_rect({440, 22, 236, 68});
    m_found_label->style.align = engine::TextAlign::Right;
    m_found_label->style.color = palette::accent;
    m_found_label->style.bold = true;

    auto make_list = [this](const char* name) {
        auto* list = main_section()->add<engine::ScrollList>(name, list_size);
        list->position = {(main_size.x - list_size.x) / 2, 108};
        auto grid = std::make_unique<engine::Grid>("Content", 3, BookEntry::card_size);
        grid->spacing = 18;
        grid->padding = 8;
        auto* content = list->set_content(std::move(grid));
        // Centres the three columns: 3 cards of 200, 2 gaps of 18 and 16 of padding make 652,
        // which leaves 10 on each side of the 672 wide list.
        content->position.x = (list_size.x - (3 * BookEntry::card_size.x + 2 * 18 + 16)) / 2;
        list->visible = false;
        return list;
    };
    m_planet_list = make_list("PlanetContainer");
    m_ore_list = make_list("OreContainer");
}

// Each opening starts on the planets, whichever tab was showing before.
void Achieve::on_opened() {
    select_tab(Tab::Planets);
    show_planets();
}

void Achieve::on_closing() { end_drag(); }

// Sets both toggles without a signal, since the tabs' `pressed` handlers call this themselves and
// must not be set off again by it.
void Achieve::select_tab(Tab tab) {
    m_tab = tab;
    m_planet_tab->set_pressed_no_signal(tab == Tab::Planets);
    m_ore_tab->set_pressed_no_signal(tab == Tab::Ores);
}

// The hold count belongs to cards that are about to go, so the drag is ended first instead of
// waiting for their releases.
void Achieve::clear_list(engine::ScrollList& list) {
    end_drag();
    list.clear_items();
    list.set_scroll_offset(0);
}

void Achieve::show_planets() {
    select_tab(Tab::Planets);
    clear_list(*m_planet_list);
    m_planet_list->visible = true;
    m_ore_list->visible = false;
    const auto planets = m_tables.read<Planet>();
    engine::Control* content = m_planet_list->content();
    int found = 0;
    // The id is the row's index plus one, and `claim_planet` turns it back with `id - 1`, so the
    // cards must keep the table's order. The found count is taken outside the content check, so
    // the label is right even without a content node.
    for (std::size_t i = 0; i < planets.size(); ++i) {
        if (BookPlanetEntry::counts_as_found(planets[i])) ++found;
        if (content)
            follow_drag(*content->add<BookPlanetEntry>(m_parts, static_cast<int>(i) + 1, planets[i],
                                                       [this](BookEntry& e) { claim_planet(e); }),
                        Dragging::Planets);
    }
    m_found_label->text = found_text(found, static_cast<int>(planets.size()));
}

// Follows the same steps as `show_planets` with the two lists swapped. The test for found differs:
// any nonzero `is_unlock` counts for an ore, while a planet needs 2 or 3.
void Achieve::show_ores() {
    select_tab(Tab::Ores);
    clear_list(*m_ore_list);
    m_ore_list->visible = true;
    m_planet_list->visible = false;
    const auto ores = m_tables.read<Ore>();
    engine::Control* content = m_ore_list->content();
    int found = 0;
    for (std::size_t i = 0; i < ores.size(); ++i) {
        if (BookOreEntry::counts_as_found(ores[i])) ++found;
        if (content)
            follow_drag(*content->add<BookOreEntry>(m_parts, static_cast<int>(i) + 1, ores[i],
                                                    [this](BookEntry& e) { claim_ore(e); }),
                        Dragging::Ores);
    }
    m_found_label->text = found_text(found, static_cast<int>(ores.size()));
}

// The mark and the star dust commit together: a record never pays twice, nor marks unpaid.
void Achieve::claim_planet(BookEntry& entry) {
    TableCommit tx(m_tables);
    auto planets = tx.read<Planet>();
    const int id = entry.id();
    // Guards the index below against an id that the table as read now doesn't have.
    if (id < 1 || id > static_cast<int>(planets.size())) {
        m_log.line("collection book: no planet " + std::to_string(id) + " to reward");
        return;
    }
    Planet& p = planets[static_cast<std::size_t>(id - 1)];
    // The record may have been paid since the card was built. Then the button is only hidden and
    // nothing is written.
    if (!BookPlanetEntry::counts_as_found(p) || p.is_click_reward != 0) {
        entry.show_claimed();
        return;
    }
    p.is_click_reward = 1;
    tx.write(planets);
    pay_reward(entry, tx);
}

// The ore twin of `claim_planet`: the same range check, the same second look at the record, and
// the same shared transaction for mark and payment.
void Achieve::claim_ore(BookEntry& entry) {
    TableCommit tx(m_tables);
    auto ores = tx.read<Ore>();
    const int id = entry.id();
    if (id < 1 || id > static_cast<int>(ores.size())) {
        m_log.line("collection book: no ore " + std::to_string(id) + " to reward");
        return;
    }
    Ore& o = ores[static_cast<std::size_t>(id - 1)];
    if (!BookOreEntry::counts_as_found(o) || o.is_click_reward != 0) {
        entry.show_claimed();
        return;
    }
    o.is_click_reward = 1;
    tx.write(ores);
    pay_reward(entry, tx);
}

// Expects the claim mark to be written to `tx` already. If the ledger refuses, the commit isn't
// tried; if either step fails, the button stays up and the reward can be claimed again. The card
// changes and the star dust flies only after the commit has succeeded.
void Achieve::pay_reward(BookEntry& entry, TableCommit& tx) {
    if (!m_parts.ledger.is_update_currency(star_dust_id, opt_add, reward_star_dust, tx) || !tx.commit()) return;
    entry.show_claimed();
    m_parts.events.play_star_dust.emit(entry.anchor_position());
}

void Achieve::follow_drag(BookEntry& entry, Dragging list) {
    entry.list_drag().connect(life(), [this, list](bool held) {
        // Sliding from card A to card B may report B's hold first: the count goes 1, 2, then 1 on
        // A's release, and the drag lives on until B lets go. The `<= 0` also takes in a release
        // that arrives after `end_drag` has zeroed the count, which would otherwise leave it at
        // -1.
        if (held) start_drag(list);
        else if (--m_drag_holders <= 0) end_drag();
    });
}

void Achieve::start_drag(Dragging which) {
    engine::ScrollList* list = which == Dragging::Planets ? m_planet_list : m_ore_list;
    // Only a change of list restarts the drag; a second card of the same list just adds to the
    // count. `end_drag` zeroes the count, so this hold must be added after it.
    if (m_dragging != which) {
        end_drag();
        m_dragging = which;
        list->follow_pointer(true);
    }
    ++m_drag_holders;
}

// Stops both lists, so callers needn't know which was moving and may call it when nothing is
// dragged.
void Achieve::end_drag() {
    m_drag_holders = 0;
    m_dragging = Dragging::None;
    m_planet_list->follow_pointer(false);
    m_ore_list->follow_pointer(false);
}

void Achieve::describe(nlohmann::json& out) const {
    SlideInPanel::describe(out);
    out["tab"] = m_tab == Tab::Planets ? "planet" : "ore";
    out["dragging"] = m_dragging == Dragging::None ? "none" : m_dragging == Dragging::Planets ? "planet" : "ore";
    out["text"] = m_found_label->text;
}

}  // namespace game
