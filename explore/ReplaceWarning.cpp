/*
 * Gathers what giving up a planet costs and shows it with a cancel and a confirm button.
 * built_mines_of() and planet_base_output() read the mines and the rate from the tables, and
 * lost_mines_text() lays the list out. The panel reads no table itself: show_for() hands it the
 * results, and it keeps the planet id for describe() and the rate for rewriting the income line.
 */
#include "explore/ReplaceWarning.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/MineOutput.h"
#include "art/ArtSet.h"
#include "core/Ledger.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/IdList.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"

namespace game {

namespace {
constexpr double button_w = 240, button_h = 72;
}  // namespace

// Finds the kind of a built mine through its place in the planet's `bind_mine`: with "4,2",
// mine_order_id 1 is kind 2, which is kinds[1]. Unreadable and repeated entries stay in `bound`,
// since dropping one would shift the places after it.
std::vector<LostMine> built_mines_of(Tables& tables, Ledger& ledger, int planet_id) {
    std::vector<LostMine> out;
    const auto planets = tables.read<Planet>();
    const auto kinds = tables.read<MineKind>();
    std::vector<std::optional<int>> bound;
    for (const Planet& p : planets)
        if (p.planet_id == planet_id) bound = split_id_list(p.bind_mine);
    for (const LoadMine& m : tables.read<LoadMine>()) {
        if (m.planet_id != planet_id) continue;
        // This general name stands when the place or the kind id is out of range.
        LostMine lost{m.mine_order_id, m.level, "矿场"};
        if (m.mine_order_id >= 0 && m.mine_order_id < static_cast<int>(bound.size())) {
            // An unreadable entry becomes 0, which fails the range test below.
            const int kind_id = bound[static_cast<std::size_t>(m.mine_order_id)].value_or(0);
            if (kind_id >= 1 && kind_id <= static_cast<int>(kinds.size())) {
                const std::string name = kinds[static_cast<std::size_t>(kind_id - 1)].mine_name;
                const std::string coloured = ledger._ore_color(kinds[static_cast<std::size_t>(kind_id - 1)].mine_id, name);
                lost.name = coloured.empty() ? name : coloured;
            }
        }
        out.push_back(lost);
    }
    std::sort(out.begin(), out.end(), [](const LostMine& a, const LostMine& b) { return a.mine_order_id < b.mine_order_id; });
    return out;
}

double planet_base_output(Tables& tables, int planet_id) {
    std::vector<LoadMine> built;
    // The mines are narrowed to this planet, so the rate leaves out the others; the remaining
    // tables go in whole.
    for (const LoadMine& m : tables.read<LoadMine>())
        if (m.planet_id == planet_id) built.push_back(m);
    return base_output_per_second(tables.read<Planet>(), tables.read<MineKind>(),
                                  tables.read<Ore>(), built);
}

std::string lost_mines_text(const std::vector<LostMine>& mines) {
    std::string text;
    for (std::size_t i = 0; i < mines.size(); ++i) {
        // Two mines to a line: the second (i = 1) follows after blanks, the third (i = 2) starts a
        // new line. An empty list gives an empty text.
        if (i > 0) text += i % 2 == 0 ? "\n" : "    ";
        text += "Lv." + std::to_string(mines[i].level) + " " + mines[i].name;
    }
    return text;
}

ReplaceWarning::ReplaceWarning(Ledger& ledger, const ArtSet& art)
    : engine::Panel("ReplaceWarning", panel_size), m_ledger(ledger) {
    // The amount is worded by number_text(), so a display change rewrites it from the stored rate
    // without another show_for().
    ledger.on_display_change(life(), [this] { write_income(); });
    fill = engine::Color(30, 12, 20);
    edge = engine::Color(255, 120, 110, 220);
    edge_width = 3;
    radius = 24;
    mouse_filter = MouseFilter::Stop;
    visible = false;
    add_label(*this, "WarningTitle", "替换将失去这些矿场", {0, 16, panel_size.x, 48}, 32, palette::gold_light, true,
              engine::TextAlign::Center);
    m_planet = add_label(*this, "WarningPlanet", "", {0, 68, panel_size.x, 36}, 24, palette::muted, false,
                         engine::TextAlign::Center);
    // Rich text, because the names may carry the colour markup of _ore_color().
    m_mines = add<engine::RichText>("WarningMines", "", 26);
    m_mines->set_rect({40, 116, panel_size.x - 80, 140});
    m_mines->style.color = palette::text;
    m_income = add_label(*this, "WarningIncome", "", {0, 270, panel_size.x, 44}, 30, engine::Color(255, 140, 120), true,
                         engine::TextAlign::Center);
    m_cancel = add<engine::Button>("CancelReplace", "取消", engine::Vec2{button_w, button_h});
    style_plain_button(*m_cancel, art);
    // Cancel ends 20 left of the middle and confirm starts 20 right of it, so the pair takes 520
    // of the width.
    m_cancel->position = {panel_size.x / 2 - button_w - 20, panel_size.y - button_h - 24};
    m_confirm = add<engine::Button>("ConfirmReplace", "确认替换", engine::Vec2{button_w, button_h});
    style_gold_button(*m_confirm, art);
    m_confirm->position = {panel_size.x / 2 + 20, panel_size.y - button_h - 24};
}

void ReplaceWarning::show_for(int planet_id, const std::string& planet_name, const std::vector<LostMine>& mines,
                              double per_second) {
    m_planet_id = planet_id;
    m_planet->text = "放弃「" + planet_name + "」，它的矿场全部停产";
    m_mines->set_bbcode("[center]" + lost_mines_text(mines) + "[/center]");
    m_per_second = per_second;
    // Comes after m_per_second is set, as write_income() takes the rate from there.
    write_income();
    visible = true;
}

// The minus sign is part of the text, so the rate is expected as a positive number.
void ReplaceWarning::write_income() { m_income->text = "星币产出 -" + m_ledger.number_text(m_per_second) + "/s"; }

void ReplaceWarning::describe(nlohmann::json& out) const {
    engine::Panel::describe(out);
    out["planet_id"] = m_planet_id;
}

}  // namespace game
