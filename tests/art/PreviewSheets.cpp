#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "ContactSheet.h"
#include "art/ArtSet.h"

namespace game {
namespace {

// Writes one contact sheet per strip when STARHIVE_ART_PREVIEW names a folder, so the
// pictures can be looked at; also reports the build time of the full default set.
TEST(ArtPreview, WritesContactSheets) {
    const char* dir = std::getenv("STARHIVE_ART_PREVIEW");
    if (!dir || !*dir) GTEST_SKIP() << "set STARHIVE_ART_PREVIEW=<folder> to write contact sheets";
    const auto t0 = std::chrono::steady_clock::now();
    const ArtSet art = build_art(ArtCounts{}, 7);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("build_art with default counts: %.1f ms\n", ms);
    const std::string out = dir;
    for (const engine::Atlas* a : {&art.photo_frames, &art.battle_frames, &art.gift_resource, &art.effects, &art.ui})
        for (const auto& s : a->strip_names())
            EXPECT_TRUE(test::write_contact_sheet(*a, {s}, out + "/" + a->name() + "__" + s + ".png", 128, 12)) << s;
    for (const auto& name : art.backgrounds.strip_names())
        EXPECT_TRUE(test::write_png(*art.backgrounds.frame(name, 0), out + "/bg__" + name + ".png"));
}

}  // namespace
}  // namespace game
