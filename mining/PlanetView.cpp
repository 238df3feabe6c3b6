#include "mining/PlanetView.h"

#include "art/ArtSet.h"
#include "core/Mining.h"

namespace game {

PlanetView::PlanetView(Mining& hub) : engine::Control("PlanetView", {750, 1334}), m_hub(hub) {
    hub.events.get_planet_index.connect(life(), [this](const Planet& p) {
        if (!is_set_up()) set_up(p);
    });
}

void PlanetView::set_up(const Planet& planet) {
    m_planet = planet;
    set_name("PlanetView" + std::to_string(planet.planet_id));
}

void PlanetView::draw(engine::Renderer& r) const {
    const auto& bgs = m_hub.art().backgrounds;
    auto it = m_planet ? bgs.find(m_planet->background_texture) : bgs.end();
    if (it == bgs.end()) it = bgs.find("main");
    if (it != bgs.end() && it->second) r.image(*it->second, global_rect());
    else r.fill_rect(global_rect(), engine::Color(8, 14, 36));
}

}  // namespace game
