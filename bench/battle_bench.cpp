// The heaviest battle of the table: the four strongest units at level 5 with doubled eggs
// against the battle with the most enemies, on the real battle screen and physics field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "battle/BattleScreen.h"
#include "core/SaveSeeding.h"
#include "game/Game.h"
#include "game/HubParts.h"
#include "engine/sdk/StoreSdk.h"
#include "engine/ui/Button.h"
#include "bench/Census.h"
#include "bench/DrawnFrames.h"
#include "bench/SceneWalk.h"
#include "support/GameFixture.h"

namespace {

using namespace game;
using bench::count_nodes;
using bench::frame_dt;
using bench::visit;

constexpr int squad = 4;

// The battle with the most enemies becomes the current one; the strongest units deploy.
void write_heaviest(Mining& hub) {
    seed_save_tables({hub.tables, hub.backups, hub.log()});
    auto battles = hub.tables.read<Battle>();
    std::size_t heaviest = 0;
    auto total = [](const Battle& b) { return std::accumulate(b.enemy_num.begin(), b.enemy_num.end(), 0); };
    for (std::size_t i = 0; i < battles.size(); ++i)
        if (total(battles[i]) >= total(battles[heaviest])) heaviest = i;
    for (std::size_t i = 0; i < battles.size(); ++i) battles[i].is_done = i < heaviest ? 1 : 0;
    hub.tables.write(battles);
    auto roles = hub.tables.read<Role>();
    std::vector<std::size_t> order(roles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return roles[a].role_quality > roles[b].role_quality;
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        Role& r = roles[order[k]];
        const bool in = k < squad;
        r.level = in ? 5 : r.level;
        r.state = in ? 3 : std::min(r.state, 2);
        r.go_time = in ? 1.0 + k : 0;
    }
    hub.tables.write(roles);
}

struct HeaviestBattle {
    game::testing::TempDir dir;
    std::unique_ptr<Game> game;
    BattleScreen* screen = nullptr;

    HeaviestBattle() {
        std::filesystem::create_directories(dir.path() + "/save");
        game = std::make_unique<Game>(game::testing::headless_options(dir.path() + "/save/d", 5));
        write_heaviest(game->hub());
        game->boot();
        press("LoginButton");
        run(3);
        press("NewGuide/CloseGuideButton");
        open();
        // Doubled eggs, the way a player gets them: a defeat and a watched video.
        start();
        press("RevokeButton");
        run(0.3);
        press("DoubleWormButton");
        game->sdk().ad_result.emit(205);
        run(0.3);
    }
    void open() {
        auto s = std::make_unique<BattleScreen>(battle_parts(game->hub()), game->battle_events(), nullptr, nullptr);
        screen = s.get();
        game->main_scene()->add_child(std::move(s));
        run(0.3);
    }
    void start() {
        press("StartBattleButton");
        run(0.45);
    }
    void press(const std::string& path) {
        game->press(path);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game->frame(frame_dt);
    }
    int bodies() { return screen->field().world().body_count(); }
    bool fighting() { return screen->state() == BattleState::Fighting; }
};

// Runs the fight to the moment with the most bodies on the field, then measures frames
// from there: physics step, sensing, the actors' rules and the screen, as the game runs them.
void BM_battle_frame_at_peak(benchmark::State& state) {
    HeaviestBattle probe;
    probe.start();
    int peak = 0, peak_frame = 0, frame = 0;
    while (probe.fighting() && frame < 60 * 600) {
        probe.game->frame(frame_dt);
        ++frame;
        if (probe.bodies() > peak) {
            peak = probe.bodies();
            peak_frame = frame;
        }
    }
    const int outcome = static_cast<int>(probe.screen->state());
    HeaviestBattle b;
    b.start();
    for (int i = 0; i < peak_frame - 30; ++i) b.game->frame(frame_dt);
    int frames = 0;
    for (auto _ : state) {
        b.game->frame(frame_dt);
        ++frames;
    }
    state.counters["peak_bodies"] = peak;
    state.counters["peak_at_s"] = peak_frame / 60.0;
    state.counters["battle_s"] = frame / 60.0;
    state.counters["won"] = outcome == static_cast<int>(BattleState::Won);
    state.counters["contacts"] = b.screen->field().world().contact_count();
    state.counters["overlaps"] = b.screen->field().world().overlap_count();
}
BENCHMARK(BM_battle_frame_at_peak)->Iterations(60)->Unit(benchmark::kMicrosecond);

// The heaviest battle drawn offscreen from its start to its end: what the renderer
// counted at the busiest frame, and the CPU of a frame updated and drawn.
void BM_battle_drawn(benchmark::State& state) {
    bench::DrawnFrames drawn;
    if (!drawn.ok()) {
        state.SkipWithError(("no offscreen target: " + drawn.error()).c_str());
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        HeaviestBattle b;
        b.start();
        while (b.fighting() && frames < 60 * 600) {
            b.game->frame(frame_dt);
            drawn.draw(*b.game);
            ++frames;
        }
    }
    drawn.report(state);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_battle_drawn)->Iterations(1)->Unit(benchmark::kSecond);

// Battle after battle on one screen: fight, retreat, try again. Nodes, bodies, listeners
// and tasks come back to what one preparation holds, however many battles were fought.
void BM_repeated_battles(benchmark::State& state) {
    HeaviestBattle b;
    auto listeners = [&] {
        auto& ev = b.game->battle_events();
        return ev.hit.listener_count() + ev.battle_dead.listener_count() + ev.track_body.listener_count() +
               ev.end_battle.listener_count() + ev.born_play_end.listener_count();
    };
    // The mines beneath go on working; only the battle screen's own tree is counted.
    auto nodes = [&] { return count_nodes(*b.screen); };
    const int nodes_before = nodes();
    const int bodies_before = b.bodies();
    const std::size_t listeners_before = listeners();
    int battles = 0;
    for (auto _ : state) {
        b.start();
        b.run(20);
        b.press("RevokeButton");
        b.run(0.3);
        b.press("NextBattleButton");
        b.run(0.3);
        ++battles;
    }
    state.counters["battles"] = battles;
    state.counters["nodes"] = nodes();
    state.counters["node_growth"] = nodes() - nodes_before;
    state.counters["body_growth"] = b.bodies() - bodies_before;
    state.counters["listener_growth"] = static_cast<double>(listeners()) - static_cast<double>(listeners_before);
}
BENCHMARK(BM_repeated_battles)->Iterations(12)->Unit(benchmark::kMillisecond);

// A hundred battles in a row on one screen, each fought for twenty seconds, retreated from and
// prepared again: the census after the first and after the last must match, memory included.
void BM_hundred_battles(benchmark::State& state) {
    for (auto _ : state) {
        HeaviestBattle b;
        std::vector<bench::Census> after;
        int fought = 0;
        for (int battle = 1; battle <= 100; ++battle) {
            b.start();
            fought += b.fighting();
            b.run(20);
            b.press("RevokeButton");
            b.run(0.3);
            b.press("NextBattleButton");
            b.run(0.3);
            after.push_back(bench::take_census(*b.game));
        }
        state.counters["battles_fought"] = fought;
        bench::report_census(state, after.front(), after.back());
        const auto& first = after.front();
        const auto& last = after.back();
        if (last.nodes > first.nodes + 20 || last.bodies > first.bodies || last.connections > first.connections + 20 ||
            last.rss_kb > first.rss_kb * 1.2 + 20 * 1024)
            state.SkipWithError("a battle leaves something behind");
    }
}
BENCHMARK(BM_hundred_battles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
