// Building the navigation ground of a planet view: six planet discs on the design screen.
#include <benchmark/benchmark.h>

#include "engine/nav/NavRegion.h"

namespace {

void BM_nav_region_of_the_view(benchmark::State& state) {
    engine::NavLayout l;
    l.bounds = {0, 0, 750, 1334};
    for (double y : {870.0, 650.0, 430.0})
        for (double x : {130.0, 620.0}) l.blocked_circles.push_back({{x, y}, 60});
    for (auto _ : state) {
        engine::NavRegion region(l);
        if (!region.valid()) state.SkipWithError("no ground was built");
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_nav_region_of_the_view)->Unit(benchmark::kMillisecond);

}  // namespace
