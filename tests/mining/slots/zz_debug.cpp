/*
 * Prints what presses on the slots run into, with no expectations of its own; the output is meant
 * to be read by a person.
 */
#include <gtest/gtest.h>
#include "SlotsFixture.h"
namespace game { namespace {
class Dbg : public testing::SlotsFixture {};
TEST_F(Dbg, Hit) {
    start_with([](Mining& h) { set_built(h, {{1, 0, 1}}); set_coins(h, 1000); });
    printf("guard %d coins %f\n", (int)game->hub().is_handle_mouse_action, player().star_coin);
    for (std::string p : {slot_path(1, "UnLockMine"), std::string("PlanetView1/HarvestButton")}) {
        auto* c = find_as<engine::Control>(p);
        auto r = c->global_rect();
        // Asks the tree which node lies at the control's centre, so that another node covering it
        // shows up by its path.
        auto* n = game->tree().node_at(r.center());
        printf("%s rect %f %f %f %f -> %s\n", p.c_str(), r.x, r.y, r.w, r.h, n ? n->path_from_root().c_str() : "null");
    }
}
}}
namespace game { namespace {
class Dbg2 : public testing::SlotsFixture {};
TEST_F(Dbg2, Press) {
    start_with([](Mining& h) { set_built(h, {{1, 0, 1}}); set_coins(h, 1000); });
    auto* b = find_as<engine::Button>(slot_path(1, "UnLockMine"));
    printf("disabled %d\n", (int)b->is_disabled());
    int n = 0;
    // Counts the signal itself, apart from whether building starts.
    b->pressed.connect([&n] { ++n; });
    press(slot_path(1, "UnLockMine"));
    printf("pressed %d building %d coins %f\n", n, (int)slot(1)->is_building(), player().star_coin);
    // Activates the button directly after the press by path; the count carries on, so compare it
    // with the line before.
    b->activate();
    printf("pressed %d building %d coins %f\n", n, (int)slot(1)->is_building(), player().star_coin);
}
}}
