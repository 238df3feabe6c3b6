#pragma once
#include <optional>

#include "core/records/Planet.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextureRect.h"

namespace game {

class Mining;
class TableCommit;
class CarrierField;
class HarvestPanel;

// One held planet's mining view. It is set up by the first `get_planet_index` after it
// was created, and is then named PlanetView<planet_id>: its background, six mine slots,
// the carriers' ground, the harvest pool with its panel, and the floating output tips.
// Only the view just under the main menu is on show; the others keep producing unseen.
class PlanetView : public engine::Control {
public:
    // While playing, the pool is also saved this often, so a crash loses little.
    static constexpr double pool_save_period = 30.0;

    explicit PlanetView(Mining& hub);
    ~PlanetView() override;
    const char* type_name() const override { return "PlanetView"; }

    bool is_set_up() const { return m_planet.has_value(); }
    int planet_id() const { return m_planet ? m_planet->planet_id : 0; }
    double pool() const { return m_pool; }
    bool is_on_show() const { return m_on_show.value_or(false); }

    void process(double dt) override;
    void draw(engine::Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

private:
    void set_up(const Planet& planet);
    void add_slots(const Planet& planet);
    void add_carriers(int planet_id);
    void on_ore_delivered(double value);
    void harvest();
    void bring_to_front();
    void update_on_show();
    void show_output_tip(engine::Vec2 global, double value);
    void save_pool();
    bool stage_pool(TableCommit& tx, double pool);

    Mining& m_hub;
    std::optional<Planet> m_planet;
    double m_pool = 0;
    double m_saved_pool = 0;
    std::optional<bool> m_on_show;

    engine::TextureRect* m_background = nullptr;
    HarvestPanel* m_harvest = nullptr;
    engine::Node* m_tip_layer = nullptr;
    engine::AnimatedSprite* m_harvest_animation = nullptr;
    engine::Timer* m_save_timer = nullptr;
    CarrierField* m_carriers = nullptr;
};

}  // namespace game
