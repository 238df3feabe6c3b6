#include "FightFixture.h"

#include "battle/SquadSlot.h"
#include "engine/ui/Label.h"

namespace game::testing {
namespace {

class BattleFlow : public FightFixture {};

TEST_F(BattleFlow, SmokeFightToTheEnd) {
    deploy({0, 1});
    BattleScreen* s = open_battle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->state(), BattleState::Preparing);
    start_fight();
    EXPECT_EQ(s->state(), BattleState::Fighting);
    for (int i = 0; i < 120 && s->state() == BattleState::Fighting; ++i) advance(1);
    std::printf("state %d fighters_left %d enemies %d/%d\n", int(s->state()), s->fighters_left(), s->enemies_left(), s->enemy_total());
    for (Actor* a : actors(true)) std::printf("F %s st %d prev %d hp %.1f pos %.0f,%.0f\n", a->name().c_str(), int(a->state()), int(a->previous_state()), a->health(), a->position.x, a->position.y);
    for (Actor* a : actors(false)) std::printf("E %s st %d prev %d hp %.1f pos %.0f,%.0f\n", a->name().c_str(), int(a->state()), int(a->previous_state()), a->health(), a->position.x, a->position.y);
}

}  // namespace
}  // namespace game::testing
