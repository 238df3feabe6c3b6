#pragma once
#include <string>
#include <vector>

#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace game {

class Ledger;
class Tables;
struct ArtSet;

// A built mine of a held planet, as a replacement would lose it.
struct LostMine {
    int mine_order_id = 0;
    int level = 0;
    std::string name;  // the mine kind's name, with its quality colour
};

// The built mines of `planet_id`, slot order first.
std::vector<LostMine> built_mines_of(Tables& tables, Ledger& ledger, int planet_id);

// Star coins per second of the planet's built mines before buffs.
double planet_base_output(Tables& tables, int planet_id);

// "Lv.12 赭石矿" lines, two to a line, for the warning.
std::string lost_mines_text(const std::vector<LostMine>& mines);

// The warning `ReplaceWarning` before a planet with built mines is given up: its mines and
// their levels and the star coins per second they earn, with `ConfirmReplace` and
// `CancelReplace`.
class ReplaceWarning : public engine::Panel {
public:
    static constexpr engine::Vec2 panel_size{640, 460};

    ReplaceWarning(Ledger& ledger, const ArtSet& art);
    const char* type_name() const override { return "ReplaceWarning"; }

    void show_for(int planet_id, const std::string& planet_name, const std::vector<LostMine>& mines, double per_second);
    int planet_id() const { return m_planet_id; }

    engine::Button* confirm() const { return m_confirm; }
    engine::Button* cancel() const { return m_cancel; }
    void describe(nlohmann::json& out) const override;

private:
    Ledger& m_ledger;
    int m_planet_id = -1;
    engine::Label* m_planet = nullptr;
    engine::RichText* m_mines = nullptr;
    engine::Label* m_income = nullptr;
    double m_per_second = 0;
    void write_income();
    engine::Button* m_confirm = nullptr;
    engine::Button* m_cancel = nullptr;
};

}  // namespace game
