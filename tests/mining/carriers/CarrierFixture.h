/*
 * Runs a real game over seeded save tables and hangs a small view on its tree, where spawners send
 * carriers to a field. A test queues a roll, calls produce() on a spawner and steps the game frame
 * by frame. Deliveries come back through get_ore_value into a list stamped with the fixture's own
 * clock. Time has to pass through step(), or the stamps fall behind the game.
 */
#pragma once
#include <string>
#include <vector>

#include "core/SaveSeeding.h"
#include "core/records/Intensify.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "engine/gfx/Sprite.h"
#include "mining/CarrierField.h"
#include "mining/OreCarrier.h"
#include "mining/OreSpawner.h"
#include "support/GameFixture.h"

namespace game::testing {

struct Delivery {
    int planet_id;
    int mine_id;
    double value;
    double at;  // seconds since the fixture began
};

// A stand-in planet view: a "Carriers" field and six slots, each with its picture and an
// ore spawner, at the positions of mine_pos.json. No real planet view is involved.
class CarrierFixture : public GameFixture {
protected:
    static constexpr int planet_id = 1;

    void SetUp() override {
        GameFixture::SetUp();
        make_game();
        seed_save_tables({hub().tables, hub().backups, hub().log()});
        for (const MinePos& p : hub().tables.read<MinePos>()) slot_positions.push_back({p.pos_x, p.pos_y});
        ASSERT_EQ(slot_positions.size(), 6u);
        kinds = hub().tables.read<MineKind>();
        ASSERT_FALSE(kinds.empty());
        build_view();
        // Connected after build_view() because the listener lives as long as the view: once the
        // view goes, nothing more is recorded here.
        hub().events.get_ore_value.connect(view->life(), [this](int planet, const MineKind& k, double v) {
            deliveries.push_back({planet, k.mine_id, v, elapsed});
        });
    }

    Mining& hub() { return game->hub(); }

    // Overwrites view and field but appends to spawners, so a second call needs that list cleared
    // first, or spawners[0] would still point into the old view.
    void build_view(std::vector<engine::Rect> furniture = {}) {
        view = game->tree().root().add<engine::Node>("PlanetView1");
        field = view->add<CarrierField>(hub().events, hub().art(), hub().log(), hub().random(), planet_id, slot_positions,
                                        std::move(furniture));
        for (int i = 0; i < 6; ++i) {
            auto* slot = view->add<engine::Node>("MineSlot" + std::to_string(i));
            slot->position = slot_positions[i];
            slot->add<engine::Sprite>("MinePhoto");
            auto* s = slot->add<OreSpawner>(hub().events, hub().tables, hub().art(), hub().log(), hub().random());
            s->planet_id = planet_id;
            s->_update_output_rate(13);
            s->_update_output_rate(14);
            s->set_source(kinds[i], 5, 1);
            // Values 10 to 60 differ per slot, so a delivered value tells where it came from.
            s->mine_value = 10.0 * (i + 1);
            spawners.push_back(s);
        }
    }

    void step(double seconds) {
        // Rounds to whole frames: 0.02 s is 1.2 frames and runs one.
        const long long frames = std::llround(seconds * 60.0);
        for (long long i = 0; i < frames; ++i) {
            game->frame(1.0 / 60.0);
            // Added after the frame, so a delivery during the very first frame is stamped 0.
            elapsed += 1.0 / 60.0;
        }
    }
    // Frames until every carrier delivered, at most `limit` seconds.
    void walk_out(double limit = 60) {
        for (double t = 0; t < limit && field->carrier_count() > 0; t += 1.0 / 60.0) step(1.0 / 60.0);
    }

    // Buff records of `type` for planet grade 1 adding up to `percent`.
    void set_chance(int type, double percent) {
        auto table = hub().tables.read<Intensify>();
        bool first = true;
        for (Intensify& r : table) {
            if (r.intensify_type != type || r.quality != 1) continue;
            // The first matching record carries the whole percent at level 1, where no per-level
            // part is added; the rest are zeroed so the sum is exact.
            r.intensify_unlock_level = first ? 1 : 0;
            r.intensify_initial_val = first ? percent : 0;
            first = false;
        }
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_FALSE(first) << "no buff record of type " << type << " for grade 1";
        hub().tables.write(table);
        hub().events.update_task_list.emit(type);
    }

    std::vector<engine::Vec2> slot_positions;
    std::vector<MineKind> kinds;
    engine::Node* view = nullptr;
    CarrierField* field = nullptr;
    std::vector<OreSpawner*> spawners;
    std::vector<Delivery> deliveries;
    double elapsed = 0;
};

}  // namespace game::testing
