// Costs of a box opening's commit and of the box screen while its cards are revealed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Currency.h"
#include "core/Mining.h"
#include "engine/ui/Control.h"
#include "game/Game.h"
#include "game/HubParts.h"
#include "shop/BoxRules.h"
#include "support/GameFixture.h"

namespace game {
namespace {

struct ShopGame {
    testing::TempDir dir;
    std::unique_ptr<Game> game;
    ShopGame() {
        std::filesystem::create_directories(dir.path() + "/save");
        game = std::make_unique<Game>(testing::headless_options(dir.path() + "/save/d", 1));
        game->boot();
        press("LoginButton");
        frames(150);
        press("NewGuide/CloseGuideButton");
    }
    void press(const std::string& path) {
        game->press(path);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->frame(Game::frame_seconds);
    }
};

// Ten boxes of the third kind: 30 draws, the boxes and the score, one journaled commit.
void BM_OpenTenBoxes(benchmark::State& state) {
    ShopGame g;
    Mining& hub = g.game->hub();
    const ShopParts parts = shop_parts(hub);
    for (auto _ : state) {
        state.PauseTiming();
        hub.is_update_currency(high_box_id, opt_add, 10);
        state.ResumeTiming();
        benchmark::DoNotOptimize(open_boxes(parts, box_kind(3), 10));
    }
}
BENCHMARK(BM_OpenTenBoxes)->Unit(benchmark::kMillisecond);

// One frame of the box screen with thirty cards revealing in its list.
void BM_GiftScreenRevealFrame(benchmark::State& state) {
    ShopGame g;
    g.game->hub().is_update_currency(high_box_id, opt_add, 1e6);
    g.press("EnterGift");
    g.frames(20);
    g.press("BoxButton3");
    g.press("OpenButton");
    g.frames(60);
    g.press("QuikeShadow");
    g.frames(40);
    for (auto _ : state) g.game->frame(Game::frame_seconds);
}
BENCHMARK(BM_GiftScreenRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
