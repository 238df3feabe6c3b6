// The main scene at its busiest: ten planets held, every mine at level 20 with the shortest
// interval and high double and triple chances, hundreds of carriers walking.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/sound/SoundSet.h"
#include "core/SaveSeeding.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/UnlockingMine.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Control.h"
#include "game/Game.h"
#include "mining/CarrierField.h"
#include "mining/OreSpawner.h"
#include "bench/SceneWalk.h"
#include "support/GameFixture.h"

namespace {

using namespace game;
using bench::count_nodes;
using bench::frame_dt;
using bench::visit;

constexpr int held_planets = 10;
constexpr double chance_percent = 45;  // double and triple alike

long resident_kb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// Writes the save tables of a player at the top of the game, through the game's store.
void write_max_load(Mining& hub) {
    seed_save_tables(hub);
    auto planets = hub.read<Planet>(hub.planet_file);
    std::vector<int> held;
    for (Planet& p : planets) {
        const int order = static_cast<int>(held.size()) + 1;
        if (order <= held_planets) {
            p.is_unlock = 2;
            p.unlock_order = order;
            held.push_back(p.planet_id);
        } else if (p.is_unlock == 2) {
            p.is_unlock = 0;
        }
    }
    hub.write(hub.planet_file, planets);

    auto kinds = hub.read<MineKind>(hub.mine_file);
    double shortest = 1e9;
    for (auto& k : kinds) shortest = std::min(shortest, k.level_time[19]);
    for (auto& k : kinds) k.level_time[19] = shortest;
    hub.write(hub.mine_file, kinds);

    std::vector<LoadMine> built;
    for (int id : held)
        for (int order = 0; order < 6; ++order) {
            LoadMine m;
            m.planet_id = id;
            m.mine_order_id = order;
            m.level = 20;
            built.push_back(m);
        }
    hub.write(hub.load_mine, built);
    hub.write(hub.unlocking_mine, std::vector<UnlockingMine>{});

    auto buffs = hub.read<Intensify>(hub.intensify_file);
    for (auto& r : buffs) {
        if (r.intensify_type != 13 && r.intensify_type != 14) continue;
        r.intensify_unlock_level = 1;
        r.intensify_initial_val = chance_percent;
    }
    hub.write(hub.intensify_file, buffs);

    PlayerRecord player = hub.player();
    player.unlock_planet_num = held_planets;
    player.unlock_planet_limit = std::max(player.unlock_planet_limit, held_planets);
    player.exit_time = 0;
    hub.save_player(player);
}

// Mines the way slots run them, for a build whose planet views do not yet carry fields:
// ten stand-in views under the main scene, six spawners each on their output timers.
void add_stand_in_views(Game& game, engine::Node& parent) {
    Mining& hub = game.hub();
    const auto positions = hub.read<MinePos>(hub.mine_pos_file);
    const auto kinds = hub.read<MineKind>(hub.mine_file);
    std::vector<engine::Vec2> slots;
    for (auto& p : positions) slots.push_back({p.pos_x, p.pos_y});
    for (int v = 0; v < held_planets; ++v) {
        auto* view = parent.add<engine::Node>("BenchView" + std::to_string(v + 1));
        auto* field = view->add<CarrierField>(hub, v + 1, slots);
        field->set_on_show(v == held_planets - 1);
        view->visible = v == held_planets - 1;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            auto* slot = view->add<engine::Node>("MineSlot" + std::to_string(i));
            slot->position = slots[i];
            slot->add<engine::Sprite>("MinePhoto");
            auto* s = slot->add<OreSpawner>(hub);
            const MineKind& kind = kinds[(v * 6 + i) % kinds.size()];
            s->planet_id = v + 1;
            s->_update_output_rate(13);
            s->_update_output_rate(14);
            s->set_source(kind, 20, 1);
            s->mine_value = 100;
            auto* timer = slot->add<engine::Timer>("OreSpawnerTimer", kind.level_time[19], false);
            timer->timeout.connect(s->life(), [s] { s->produce(); });
            timer->start();
        }
    }
}

struct MaxLoad {
    game::testing::TempDir dir;
    std::unique_ptr<Game> game;
    std::vector<CarrierField*> fields;
    bool stand_in = false;

    MaxLoad() {
        std::filesystem::create_directories(dir.path() + "/save");
        GameOptions o = game::testing::headless_options(dir.path() + "/save/d", 11);
        game = std::make_unique<Game>(o);
        write_max_load(game->hub());
        game->boot();
        if (auto* login = dynamic_cast<engine::Control*>(game->tree().root().find_path("LoginButton"))) {
            const engine::Vec2 p = login->global_rect().center();
            for (auto kind : {engine::PointerEvent::Kind::Move, engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up})
                game->pointer({kind, p.x, p.y, true});
        }
        run(3);
        collect_fields();
        if (fields.empty() || spawner_count() == 0) {
            stand_in = true;
            engine::Node* parent = game->main_scene() ? game->main_scene() : &game->tree().root();
            add_stand_in_views(*game, *parent);
            collect_fields();
        }
        run(30);  // until as many carriers set out as arrive
    }

    void collect_fields() {
        fields.clear();
        visit(&game->tree().root(), [&](engine::Node* n) {
            if (auto* f = dynamic_cast<CarrierField*>(n)) fields.push_back(f);
        });
    }
    int spawner_count() {
        int n = 0;
        visit(&game->tree().root(), [&](engine::Node* node) { n += dynamic_cast<OreSpawner*>(node) != nullptr; });
        return n;
    }
    int carriers() const {
        int n = 0;
        for (auto* f : fields) n += f->carrier_count();
        return n;
    }
    int avoiding() const {
        int n = 0;
        for (auto* f : fields) n += f->avoiding_count();
        return n;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game->frame(frame_dt);
    }
};

void report(benchmark::State& state, MaxLoad& load, int peak) {
    state.counters["peak_carriers"] = peak;
    state.counters["avoiding"] = load.avoiding();
    state.counters["fields"] = static_cast<double>(load.fields.size());
    state.counters["stand_in"] = load.stand_in;
}

// One frame's update (process and physics), nothing drawn.
void BM_frame(benchmark::State& state) {
    MaxLoad load;
    int peak = load.carriers();
    for (auto _ : state) {
        load.game->frame(frame_dt);
        peak = std::max(peak, load.carriers());
    }
    report(state, load, peak);
}
BENCHMARK(BM_frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One frame updated and drawn offscreen by the software renderer.
void BM_drawn_frame(benchmark::State& state) {
    MaxLoad load;
    engine::Log log;
    log.set_echo_to_stderr(false);
    engine::FontLibrary fonts{log};
    engine::Offscreen target(fonts, log, 750, 1334);
    if (!target.ok()) {
        state.SkipWithError(("no offscreen target: " + target.error()).c_str());
        return;
    }
    int peak = load.carriers();
    for (auto _ : state) {
        load.game->frame(frame_dt);
        target.begin_frame();
        load.game->draw(*target.renderer());
        benchmark::DoNotOptimize(target.pixel(0, 0));  // the frame is rendered through
        peak = std::max(peak, load.carriers());
    }
    report(state, load, peak);
}
BENCHMARK(BM_drawn_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Ten minutes of play at max load: the tree and the process must not keep growing.
void BM_long_run(benchmark::State& state) {
    for (auto _ : state) {
        MaxLoad load;
        int peak = 0;
        std::vector<int> nodes, carriers;
        std::vector<long> rss;
        for (int minute = 1; minute <= 10; ++minute) {
            for (int i = 0; i < 60 * 60; ++i) {
                load.game->frame(frame_dt);
                if (i % 60 == 0) peak = std::max(peak, load.carriers());
            }
            nodes.push_back(count_nodes(load.game->tree().root()));
            carriers.push_back(load.carriers());
            rss.push_back(resident_kb());
        }
        state.counters["nodes_min1"] = nodes.front();
        state.counters["nodes_min10"] = nodes.back();
        // A carrier is three nodes: what is left besides them must stay put.
        const int other_first = nodes.front() - 3 * carriers.front(), other_last = nodes.back() - 3 * carriers.back();
        state.counters["other_nodes_min1"] = other_first;
        state.counters["other_nodes_min10"] = other_last;
        state.counters["rss_kb_min1"] = static_cast<double>(rss.front());
        state.counters["rss_kb_min10"] = static_cast<double>(rss.back());
        state.counters["peak_carriers"] = peak;
        state.counters["stand_in"] = load.stand_in;
        if (other_last > other_first * 1.1 + 50) state.SkipWithError("the scene keeps growing");
    }
}
BENCHMARK(BM_long_run)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
