// Costs of the save store and of one headless frame of the main scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/DrawnFrames.h"
#include "core/SaveStore.h"
#include "core/records/PlayerRecord.h"
#include "engine/ui/Control.h"
#include "game/Game.h"
#include "support/GameFixture.h"

namespace game {
namespace {

struct BootedGame {
    testing::TempDir dir;
    std::unique_ptr<Game> game;
    BootedGame() {
        std::filesystem::create_directories(dir.path() + "/save");
        GameOptions o = testing::headless_options(dir.path() + "/save/d", 1);
        game = std::make_unique<Game>(o);
        game->boot();
        game->press("LoginButton");
        for (int i = 0; i < 150; ++i) game->frame(Game::frame_seconds);
    }
};

BootedGame& booted() {
    static BootedGame g;
    return g;
}

// From the store's write-through copy: what every per-frame reader pays.
void BM_ReadPlayerRecord(benchmark::State& state) {
    Mining& hub = booted().game->hub();
    for (auto _ : state) benchmark::DoNotOptimize(hub.player());
}
BENCHMARK(BM_ReadPlayerRecord);

// Straight from the file, as a fresh start reads it.
void BM_ReadPlayerRecordFromDisk(benchmark::State& state) {
    Mining& hub = booted().game->hub();
    for (auto _ : state) {
        hub.store().forget(hub.tables.path<PlayerRecord>());
        benchmark::DoNotOptimize(hub.player());
    }
}
BENCHMARK(BM_ReadPlayerRecordFromDisk);

// Atomic: temp file, fsync, rename, folder fsync.
void BM_WritePlayerRecord(benchmark::State& state) {
    Mining& hub = booted().game->hub();
    PlayerRecord p = hub.player();
    for (auto _ : state) {
        p.star_coin += 1;
        hub.save_player(p);
    }
}
BENCHMARK(BM_WritePlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrame(benchmark::State& state) {
    Game& g = *booted().game;
    for (auto _ : state) g.frame(Game::frame_seconds);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// A new player's frame updated and drawn offscreen, with what the renderer counted.
void BM_MainSceneDrawnFrame(benchmark::State& state) {
    Game& g = *booted().game;
    bench::DrawnFrames drawn;
    if (!drawn.ok()) {
        state.SkipWithError(("no offscreen target: " + drawn.error()).c_str());
        return;
    }
    for (auto _ : state) {
        g.frame(1.0 / 60.0);
        drawn.draw(g);
    }
    drawn.report(state);
}
BENCHMARK(BM_MainSceneDrawnFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
