#pragma once
#include "core/records/MineKind.h"
#include "engine/scene/Node.h"

namespace engine {
class AnimatedSprite;
class Log;
class Random;
}

namespace game {

class Tables;
struct ArtSet;
struct HubEvents;
class CarrierField;

// A built mine's output: at every tick of its slot's output timer it sends one, two or three
// ore carriers, by the double and triple chances, and raises show_output_tip for each.
class OreSpawner : public engine::Node {
public:
    OreSpawner(HubEvents& events, Tables& tables, const ArtSet& art, engine::Log& log, engine::Random& random);
    const char* type_name() const override { return "OreSpawner"; }

    // Set by the slot at every refresh, in this order.
    int planet_id = -1;
    void _update_output_rate(int task_type);  // 13: double chance, 14: triple chance
    double mine_value = 0;

    // What the carriers carry and show; set by the slot at set-up and refresh.
    void set_source(const MineKind& kind, int level, int planet_lv);
    // One tick of the output timer.
    void produce();

    double double_chance() const { return m_double; }
    double triple_chance() const { return m_triple; }
    // Carriers a roll of `r` (1..100) sends out.
    int carriers_for_roll(int r) const;
    int ore_texture() const { return m_ore_texture; }

    static constexpr const char* burst_strip = "ore_burst";

private:
    CarrierField* field();
    void burst();

    HubEvents& m_events;
    Tables& m_tables;
    engine::Log& m_log;
    engine::Random& m_random;
    MineKind m_kind;
    int m_level = 0;
    int m_planet_lv = 1;
    double m_double = 0, m_triple = 0;
    int m_ore_texture = 0;
    bool m_told_no_field = false;
    engine::AnimatedSprite* m_burst = nullptr;  // KuangAnima
};

}  // namespace game
