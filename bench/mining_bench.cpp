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
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Control.h"
#include "game/Game.h"
#include "mining/CarrierField.h"
#include "mining/OreSpawner.h"
#include "bench/Census.h"
#include "bench/DrawnFrames.h"
#include "bench/SceneWalk.h"
#include "support/GameFixture.h"
#include "support/MaxLoadSave.h"

namespace {

using namespace game;
using bench::frame_dt;
using bench::visit;

constexpr int held_planets = game::testing::MaxLoadSave::held_planets;

// Mines the way slots run them, for a build whose planet views do not yet carry fields:
// ten stand-in views under the main scene, six spawners each on their output timers.
void add_stand_in_views(Game& game, engine::Node& parent) {
    Mining& hub = game.hub();
    const auto positions = hub.tables.read<MinePos>();
    const auto kinds = hub.tables.read<MineKind>();
    std::vector<engine::Vec2> slots;
    for (auto& p : positions) slots.push_back({p.pos_x, p.pos_y});
    for (int v = 0; v < held_planets; ++v) {
        auto* view = parent.add<engine::Node>("BenchView" + std::to_string(v + 1));
        auto* field = view->add<CarrierField>(hub.events, hub.art(), hub.log(), hub.random(), v + 1, slots);
        field->set_on_show(v == held_planets - 1);
        view->visible = v == held_planets - 1;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            auto* slot = view->add<engine::Node>("MineSlot" + std::to_string(i));
            slot->position = slots[i];
            slot->add<engine::Sprite>("MinePhoto");
            auto* s = slot->add<OreSpawner>(hub.events, hub.tables, hub.art(), hub.log(), hub.random());
            const MineKind& kind = kinds[(v * 6 + i) % kinds.size()];
            s->planet_id = v + 1;
            s->_update_output_rate(13);
            s->_update_output_rate(14);
            s->set_source(kind, 20, 1);
            s->mine_value = 100;
            auto* timer = slot->add<engine::Timer>("OreSpawnerTimer", kind.level_time[game::MineKind::top_level - 1],
                                                   engine::Timer::Mode::Repeating);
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
        game::testing::write_max_load(game->hub());
        game->boot();
        game->press("LoginButton");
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

// One frame updated and drawn offscreen by the software renderer, with what the renderer
// counted for it.
void BM_drawn_frame(benchmark::State& state) {
    MaxLoad load;
    bench::DrawnFrames drawn;
    if (!drawn.ok()) {
        state.SkipWithError(("no offscreen target: " + drawn.error()).c_str());
        return;
    }
    int peak = load.carriers();
    for (auto _ : state) {
        load.game->frame(frame_dt);
        drawn.draw(*load.game);
        peak = std::max(peak, load.carriers());
    }
    report(state, load, peak);
    drawn.report(state);
}
BENCHMARK(BM_drawn_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A week of the clock at max load: each day ten minutes of frames, then the clock moves on
// to the same time the next day (daily resets and all). Nodes, carriers, bodies, sound
// players, connections and memory must stay flat. A minute, counted after the first day's
// first ten minutes, is the base.
void BM_long_run(benchmark::State& state) {
    for (auto _ : state) {
        MaxLoad load;
        engine::FakeClock* clock = load.game->fake_clock();
        if (!clock) {
            state.SkipWithError("needs the fake clock");
            return;
        }
        std::vector<bench::Census> days;
        int peak = 0;
        for (int day = 1; day <= 7; ++day) {
            const double morning = clock->now();
            for (int i = 0; i < 10 * 60 * 60; ++i) {
                load.game->frame(frame_dt);
                if (i % 60 == 0) peak = std::max(peak, load.carriers());
            }
            days.push_back(bench::take_census(*load.game));
            clock->set(morning + 86400);
        }
        bench::report_census(state, days.front(), days.back());
        state.counters["peak_carriers"] = peak;
        state.counters["days"] = static_cast<double>(days.size());
        const auto& first = days.front();
        const auto& last = days.back();
        if (last.nodes > first.nodes * 1.1 + 50 || last.connections > first.connections + 20 ||
            last.sound_players > first.sound_players || last.rss_kb > first.rss_kb * 1.2 + 20 * 1024)
            state.SkipWithError("the game keeps growing over the week");
    }
}
BENCHMARK(BM_long_run)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
