#pragma once
#include <optional>
#include <string>

#include "core/records/Planet.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextureRect.h"
#include "mining/MiningParts.h"

namespace game {

class TableCommit;
class CarrierField;
class HarvestPanel;

// One held planet's mining view, PlanetView<planet_id>, made for that planet: its background,
// six mine slots, the carriers' ground, the harvest pool with its panel, and the floating
// output tips.
// Only the view just under the main menu is on show; the others keep producing unseen.
class PlanetView : public engine::Control {
public:
    // While playing, the pool is also saved this often, so a crash loses little.
    static constexpr double pool_save_period = 30.0;

    PlanetView(const MiningParts& parts, const Planet& planet);
    ~PlanetView() override;
    const char* type_name() const override { return "PlanetView"; }

    int planet_id() const { return m_planet.planet_id; }
    double pool() const { return m_pool; }
    bool is_on_show() const { return m_on_show.value_or(false); }
    // The picture of its built mine of the lowest place, on screen; nothing with none built.
    std::optional<engine::Rect> first_built_mine() const;

    void process(double dt) override;
    void draw(engine::Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

private:
    void show_planet();
    void add_slots();
    void add_carriers();
    void on_ore_delivered(double value);
    void harvest();
    void bring_to_front();
    void update_on_show();
    void hold_background(bool held);
    void show_output_tip(engine::Vec2 global, double value);
    void save_pool();
    bool stage_pool(TableCommit& tx, double pool);

    MiningParts m_parts;
    const Planet m_planet;
    double m_pool = 0;
    double m_saved_pool = 0;
    std::optional<bool> m_on_show;
    std::string m_background_strip;

    engine::TextureRect* m_background = nullptr;
    HarvestPanel* m_harvest = nullptr;
    engine::Node* m_tip_layer = nullptr;
    engine::AnimatedSprite* m_harvest_animation = nullptr;
    engine::Timer* m_save_timer = nullptr;
    CarrierField* m_carriers = nullptr;
};

}  // namespace game
