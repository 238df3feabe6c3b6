#pragma once
#include <optional>

#include "core/records/Planet.h"
#include "engine/ui/Control.h"

namespace game {

class Mining;

// One held planet's mining view. It is set up by the first `get_planet_index` after it
// was created, and is then named PlanetView<planet_id>.
class PlanetView : public engine::Control {
public:
    explicit PlanetView(Mining& hub);
    const char* type_name() const override { return "PlanetView"; }

    bool is_set_up() const { return m_planet.has_value(); }
    int planet_id() const { return m_planet ? m_planet->planet_id : 0; }
    void draw(engine::Renderer& r) const override;

private:
    void set_up(const Planet& planet);

    Mining& m_hub;
    std::optional<Planet> m_planet;
};

}  // namespace game
