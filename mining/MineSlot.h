#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/AdRequest.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichText.h"
#include "mining/MineFactors.h"
#include "mining/MiningParts.h"

namespace game {

class TableCommit;
class OreSpawner;
class UpLevelDialog;
class UpLevelEntry;
class MineBuildBar;

// What a mine slot shows: its planet, the mine kind the planet binds to it, and its place
// 0..5 on the planet (its point in mine_pos.json).
struct MineSlotDef {
    int planet_id = 0;
    int planet_lv = 1;
    MineKind kind{};
    int order = 0;
};

// One of a planet view's six mine slots, `MineSlot<order>`. Locked, next to unlock,
// building, or built at a level 1..20 that produces ore through its `OreSpawner`.
// Its origin is the slot's point of mine_pos.json; its parts are laid out around it.
class MineSlot : public engine::Node {
public:
    static constexpr int max_level = MineKind::top_level;

    MineSlot(const MiningParts& parts, const MineSlotDef& def);
    ~MineSlot() override;
    const char* type_name() const override { return "MineSlot"; }

    int planet_id() const { return m_planet_id; }
    int order() const { return m_order; }
    int level() const { return m_level; }
    bool is_building() const { return m_building; }
    double ore_value() const { return m_ore_value; }
    double upgrade_cost() const { return m_upgrade_cost; }
    double interval() const { return m_interval; }
    const MineKind& kind() const { return m_kind; }
    const MineBuffTerms& buff_terms() const { return m_terms; }
    // Where the built mine's picture is on screen; nothing while the slot is locked or building.
    std::optional<engine::Rect> built_picture_rect() const;

    void describe(nlohmann::json& out) const override;

private:
    // --- set-up and refresh (MineSlot.cpp) ---
    void build_parts();
    void set_up();
    void set_up_built(int level);
    void set_up_unbuilt();
    void refresh();
    void show_kind_name();
    // Numbers and names written again in the player's current display choices.
    void redraw_texts();
    void refresh_costs_and_interval();
    void report_rate();
    void on_buff_bought(int type);
    void on_balance(double star_coins);
    void show_built_parts();
    void show_unlock_button(double star_coins);
    void open_up_level();
    void upgrade();
    double star_coins();
    const Ore* own_ore(const std::vector<Ore>& ores) const;

    // --- building (MineSlotBuild.cpp) ---
    void on_unlock_pressed();
    void start_build(double duration);
    engine::Task build_animation(int build);
    void complete_build();
    engine::Task completion_animation(int build);
    void on_finish_now();
    void save_running_build();
    void write_build_left(double left_time);
    void stage_build_left(TableCommit& tx, double left_time);

    MiningParts m_parts;
    const int m_planet_id;
    const int m_planet_lv;
    const MineKind m_kind;
    const int m_order;
    int m_level = 0;
    double m_upgrade_cost = 0;
    double m_ore_value = 0;
    double m_interval = 0;
    MineBuffTerms m_terms;
    bool m_building = false;
    // Bumped by every build start and completion, so a running animation knows it is stale.
    int m_build = 0;
    std::unique_ptr<AdRequest> m_finish_request;

    engine::Sprite* m_photo = nullptr;
    engine::Sprite* m_lock_icon = nullptr;
    engine::Button* m_unlock = nullptr;
    engine::Label* m_unlock_num = nullptr;
    engine::AnimatedSprite* m_unlocking = nullptr;
    MineBuildBar* m_progress = nullptr;
    engine::Timer* m_build_timer = nullptr;
    engine::Button* m_finish_now = nullptr;
    engine::RichText* m_mine_type = nullptr;
    UpLevelEntry* m_up_level = nullptr;
    UpLevelDialog* m_dialog = nullptr;
    engine::AnimatedSprite* m_insect = nullptr;
    engine::AnimatedSprite* m_level_up = nullptr;
    engine::Timer* m_output_timer = nullptr;
    OreSpawner* m_spawner = nullptr;
};

}  // namespace game
