#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

class Ledger;
struct ArtSet;
struct HubEvents;

// The harvest panel `HarvestCoin` of a planet view: the pool label `NumLabel` and the
// `HarvestButton`. While another screen is open (explore, gift, battle) it waits below the
// screen; when that screen closes it slides back.
class HarvestPanel : public engine::Panel {
public:
    static constexpr engine::Vec2 home{250, 938};
    static constexpr engine::Vec2 panel_size{250, 114};
    static constexpr double hidden_y = 1334 + 24;

    HarvestPanel(HubEvents& events, Ledger& ledger, const ArtSet& art);
    const char* type_name() const override { return "HarvestPanel"; }

    engine::Button* harvest_button() const { return m_button; }
    void show_pool(double pool);
    void draw(engine::Renderer& r) const override;

private:
    void step_aside();
    void come_back();

    Ledger& m_ledger;
    engine::Label* m_num = nullptr;
    double m_pool = 0;
    engine::Button* m_button = nullptr;
};

}  // namespace game
