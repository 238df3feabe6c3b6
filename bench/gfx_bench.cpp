// Drawing cost of a busy screen on the software renderer, the slowest path we ship.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/platform/Log.h"

namespace {

using engine::Color;
using engine::Image;

// Makes `count` square pictures, each with a filled disc whose colour varies by picture and pixel.
// The red value wraps at 256, so picture 9 gets 360 - 256 = 104; at size 64 green and blue reach
// at most 252.
std::vector<Image> sample_images(int count, int size) {
    std::vector<Image> images;
    for (int i = 0; i < count; ++i) {
        Image img(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                int dx = x - size / 2, dy = y - size / 2;
                if (dx * dx + dy * dy < size * size / 4)
                    img.set(x, y, Color(std::uint8_t(40 * i), std::uint8_t(4 * x), std::uint8_t(4 * y)));
            }
        images.push_back(std::move(img));
    }
    return images;
}

// Member order matters: the fonts are built from the log and the target from both, and members are
// constructed in the order declared.
struct Scene {
    engine::Log log;
    engine::FontLibrary fonts{log};
    engine::Offscreen target;
    std::vector<Image> images = sample_images(10, 64);
    std::vector<std::string> labels;

    explicit Scene(int w, int h) : target(fonts, log, w, h) {
        log.set_echo_to_stderr(false);
        // Fifty labels but only twenty different texts, levels 1 to 20, so a frame draws repeated
        // strings as well as new ones.
        for (int i = 0; i < 50; ++i) labels.push_back("矿井 Lv." + std::to_string(i % 20 + 1));
    }

    void frame(double angle) {
        auto& r = *target.renderer();
        target.begin_frame();
        r.clear(Color::hex(0x0b1230));
        for (int i = 0; i < 200; ++i) {
            // Ten columns by twenty rows; `i / 10` is a whole-number division that picks the row,
            // so 37 lands in column 7, row 3.
            double x = (i % 10) * 74.0, y = (i / 10) * 66.0;
            r.fill_rect({x + 2, y + 2, 70, 60}, Color::hex(0x1a2a5a, 210), 14);
        }
        for (int i = 0; i < 100; ++i)
            r.image(images[i % images.size()], {(i % 10) * 74.0, 200 + (i / 10) * 90.0, 64, 64}, i % 4 ? 0 : angle);
        engine::TextStyle style;
        style.size = 26;
        for (int i = 0; i < 50; ++i) r.text(labels[i], {(i % 5) * 150.0, 1000 + (i / 5) * 32.0}, style);
        // Both flushes belong to the measured frame: the first hands over what the renderer has
        // batched, the second makes SDL run its queued commands.
        r.flush();
        SDL_RenderFlush(r.sdl_renderer());
    }
};

void BM_busy_frame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double angle = 0;
    for (auto _ : state) {
        scene.frame(angle);
        // A new angle each time keeps the turned pictures from repeating the previous frame.
        angle += 1;
    }
    auto stats = scene.target.renderer()->cache_stats();
    state.counters["image_textures"] = double(stats.image_textures);
    state.counters["text_textures"] = double(stats.text_textures);
}
// The arguments are target width and height; Scene::frame passes the same coordinates for both
// sizes.
BENCHMARK(BM_busy_frame)->Args({750, 1334})->Args({375, 667})->Unit(benchmark::kMillisecond);

// Rounded rectangles alone: the triangle rasteriser's share.
void BM_rounded_rects(benchmark::State& state) {
    Scene scene(750, 1334);
    auto& r = *scene.target.renderer();
    for (auto _ : state) {
        scene.target.begin_frame();
        for (int i = 0; i < 200; ++i) r.fill_rect({(i % 10) * 74.0, (i / 10) * 66.0, 70, 60}, Color(30, 60, 120, 200), 14);
        // Flushed in every iteration, so the rasterising is timed and not just the queueing.
        r.flush();
        SDL_RenderFlush(r.sdl_renderer());
    }
}
BENCHMARK(BM_rounded_rects)->Unit(benchmark::kMillisecond);

// A label whose texture is new each time: what a changing counter costs.
void BM_uncached_label(benchmark::State& state) {
    Scene scene(750, 1334);
    auto& r = *scene.target.renderer();
    int n = 0;
    engine::TextStyle style;
    for (auto _ : state) r.text("金币 " + std::to_string(n++), {10, 10}, style);
    // Runs after the timed loop, so the cost of this last flush is not in the result.
    r.flush();
        SDL_RenderFlush(r.sdl_renderer());
}
BENCHMARK(BM_uncached_label)->Unit(benchmark::kMicrosecond);

}  // namespace
