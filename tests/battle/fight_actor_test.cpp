/*
 * Sets single actors and shots against each other on the bare field and checks how they sense,
 * chase, strike, die and freeze. An actor first takes a target it senses and walks to it; the
 * target becomes its attack target once it is in reach. Sensing and movement need advance to run,
 * while a hit or end_battle takes effect within the call, which is why some checks follow an emit
 * directly and others wait a frame or more.
 */
#include "FieldFixture.h"

#include "core/records/Enemy.h"
#include "engine/gfx/AnimatedSprite.h"

namespace game::testing {
namespace {

using S = ActorState;

class Actors : public FieldFixture {};

TEST_F(Actors, ReachStretchesTheAttackAreaForwardOnly) {
    struct Case {
        double reach, length, shift;
    };
    // The length is 15 times the reach, and the centre moves forward by half of the growth: for
    // reach 3, (45 - 15) / 2 = 15, and for reach 6, (90 - 15) / 2 = 37.5.
    const Case cases[] = {{1, 15, 0}, {3, 45, 15}, {6, 90, 37.5}};
    const double base_centre = fighter({100, 900}, unit(0, 100, 10, 1))->hit_area_centre();
    for (const Case& c : cases) {
        Fighter* f = fighter({300, 900}, unit(0, 100, 10, c.reach));
        EXPECT_DOUBLE_EQ(f->hit_area_length(), c.length) << c.reach;
        EXPECT_DOUBLE_EQ(f->hit_area_centre() - base_centre, c.shift) << c.reach;
        // The rear edge stays where it was.
        EXPECT_DOUBLE_EQ(f->hit_area_centre() - f->hit_area_length() / 2, base_centre - 7.5) << c.reach;
    }
}

TEST_F(Actors, AFighterWalksUpLocksOnAndStrikes) {
    Fighter* f = fighter({375, 900});
    advance(0.2);
    EXPECT_EQ(f->state(), S::Moving);
    EXPECT_LT(f->position.y, 900) << "walks up, towards the enemy side";
    EnemyActor* e = enemy({375, 700});
    advance(0.1);
    EXPECT_EQ(f->target(), e) << "what it senses becomes its target";
    EXPECT_EQ(e->target(), f);
    EXPECT_EQ(f->tracked_count(), 1);
    // Steps one frame at a time, for three seconds at most, and stops on the frame the attack
    // target is set. The health check after it therefore sees a blow from the start of the attack,
    // not from its end.
    for (int i = 0; i < 180 && f->attack_target() != e; ++i) advance(1.0 / 60);
    EXPECT_EQ(f->attack_target(), e);
    EXPECT_LT(e->health(), 100) << "a melee strike lands at the start of the attack";
    EXPECT_TRUE(e->is_health_bar_shown());
}

TEST_F(Actors, EnemyHealthStaysWholeAndRangedShotsCarryWholePower) {
    EnemyActor* e = enemy({375, 300}, foe(0, 10));
    hit(e, 4.5);
    EXPECT_EQ(e->health(), 5) << "10 - 4.5 cut to a whole number";
    EnemyActor* target = enemy({375, 300}, foe(0, 10));
    auto* shot = field->bullets().add<Projectile>(battle_parts(hub()), *field, 0, engine::Vec2{0, -1}, 4.5);
    shot->begin({375, 360});
    EXPECT_EQ(shot->power(), 4);
    advance(0.3);
    // Both enemies stand on one spot, so the sum is checked and not one of them: it is 6 + 5 if
    // the shot meets the fresh enemy and 10 + 1 if it meets the wounded one.
    EXPECT_EQ(target->health() + e->health(), 6 + 5) << "the same enemy keeps 6 after a shot of 4";
}

TEST_F(Actors, NineEnemiesNeverTrackOneFighterAndTheNinthPicksTheNext) {
    // No power and no speed: nobody is killed or walks off, so the tracking counts depend on where
    // the enemies are placed and on the limit of eight.
    const Enemy still = foe(0, 100, 0, 0);
    Fighter* first = fighter({150, 800}, unit(0), false);
    // Spreads the eight from x 60 to x 235 around the fighter at x 150, close enough for each of
    // them to sense it in the first frame.
    for (int i = 0; i < 8; ++i) enemy({60.0 + 25 * i, 650}, still);
    advance(1.0 / 60);
    EXPECT_EQ(first->tracked_count(), 8);
    EnemyActor* ninth = enemy({330, 700}, still);
    advance(1.0 / 60);
    EXPECT_EQ(ninth->target(), nullptr) << "the ninth leaves a fighter eight already track";
    Fighter* second = fighter({500, 700}, unit(0), false);
    advance(1.0 / 60);
    EXPECT_EQ(ninth->target(), second);
    EXPECT_EQ(first->tracked_count(), 8);
    EXPECT_EQ(second->tracked_count(), 1);
}

TEST_F(Actors, AFighterWhoseTargetDiesWalksStraightUpAgain) {
    // A power of 1 against 100 health keeps the enemy alive until the test kills it with its own
    // hit. It stands up and to the right, so heading for it shows as a positive x direction.
    Fighter* f = fighter({375, 900}, unit(1, 100, 1, 1));
    EnemyActor* e = enemy({500, 760});
    advance(1.0 / 60);
    ASSERT_EQ(f->target(), e);
    advance(0.3);
    EXPECT_GT(f->direction().x, 0.1) << "heads for its target";
    hit(e, 1000);
    EXPECT_EQ(e->state(), S::Dead);
    EXPECT_EQ(f->target(), nullptr);
    advance(0.1);
    EXPECT_NEAR(f->direction().x, 0, 1e-9);
    EXPECT_NEAR(f->direction().y, -1, 1e-9);
}

TEST_F(Actors, AnEnemyChasesAnAttackTargetThatGetsOutOfReach) {
    // With 1000 health and a power of 1 on both sides neither can die here, so the attack target
    // can only be lost through distance.
    EnemyActor* e = enemy({375, 600}, foe(0, 1000, 1, 0.5));
    Fighter* f = fighter({375, 700}, unit(0, 1000, 1));
    for (int i = 0; i < 120 && !e->attack_target(); ++i) advance(1.0 / 60);
    ASSERT_EQ(e->attack_target(), f);
    // A shove puts the fighter out of reach.
    field->world().set_position(f->body(), {375, 900});
    for (int i = 0; i < 10 && e->attack_target(); ++i) advance(1.0 / 60);
    EXPECT_EQ(e->attack_target(), nullptr);
    EXPECT_EQ(e->target(), f) << "chases it";
    EXPECT_EQ(e->state(), S::Moving);
}

TEST_F(Actors, AnEnemyWhoseAttackTargetDiesTurnsToTheNextLivingOneOrRests) {
    // The first pass leaves a second fighter to turn to, the second pass leaves none.
    for (bool second : {true, false}) {
        EnemyActor* e = enemy({375, 600}, foe(0, 1000, 1, 1));
        Fighter* f = fighter({375, 650}, unit(0, 1000, 0), false);
        Fighter* other = second ? fighter({250, 700}, unit(0, 1000, 0), false) : nullptr;
        for (int i = 0; i < 30 && !e->attack_target(); ++i) advance(1.0 / 60);
        ASSERT_EQ(e->attack_target(), f);
        hit(f, 5000);
        advance(2.0 / 60);
        EXPECT_EQ(e->attack_target(), nullptr);
        if (second) {
            EXPECT_EQ(e->target(), other);
            const double gap = (other->position - e->position).length();
            advance(1.5);
            EXPECT_LT((other->position - e->position).length(), gap - 20) << "goes after it";
        } else {
            EXPECT_EQ(e->target(), nullptr);
            EXPECT_EQ(e->state(), S::Idle);
            EXPECT_EQ(e->previous_state(), S::Idle) << "rests without an attack pause";
        }
        // Both passes share one field, so actors left from the first would be sensed in the
        // second. The frame after it carries out the queued removal.
        for (auto& n : field->items().children()) n->queue_free();
        advance(1.0 / 60);
    }
}

TEST_F(Actors, RangedActorsThatNeverMovedFireStraightAhead) {
    struct Case {
        bool fighter;
        engine::Vec2 direction;
    };
    for (const Case c : {Case{true, {0, -1}}, Case{false, {0, 1}}}) {
        std::vector<engine::Vec2> fired;
        // Declared after fired, so it is destroyed before the vector its lambda refers to.
        engine::ScopedConnection conn = battle_events().spawner_bullet.connect(
            [&](int, engine::Vec2 dir, engine::Vec2, double) { fired.push_back(dir); });
        // The opponent appears inside both of the shooter's areas at once, so it attacks
        // before it has taken a single step.
        if (c.fighter) {
            fighter({375, 900}, unit(1), false);
            enemy({375, 860}, foe(0, 100, 0, 0));
        } else {
            enemy({375, 300}, foe(1, 100, 5, 0));
            fighter({375, 340}, unit(0, 100, 0), false);
        }
        // Two frames are enough because the opponent starts 40 units away, already in reach; any
        // longer wait would test later shots too.
        advance(2.0 / 60);
        ASSERT_FALSE(fired.empty()) << c.fighter;
        EXPECT_NEAR(fired.front().x, c.direction.x, 1e-9);
        EXPECT_NEAR(fired.front().y, c.direction.y, 1e-9);
        for (auto& n : field->items().children()) n->queue_free();
        advance(1.0 / 60);
    }
}

TEST_F(Actors, DeathComesOnceAndEndsTheAttackCycle) {
    EnemyActor* e = enemy({375, 600}, foe(0, 1000, 3, 0));
    Fighter* f = fighter({375, 650}, unit(0, 50, 0), false);
    for (int i = 0; i < 30 && e->state() != S::Attacking; ++i) advance(1.0 / 60);
    ASSERT_EQ(e->state(), S::Attacking);
    std::vector<engine::NodeRef> dead;
    engine::ScopedConnection conn = battle_events().battle_dead.connect([&](const engine::NodeRef& n) { dead.push_back(n); });
    // Killed in the middle of its attack, then struck again before it falls.
    hit(e, 2000);
    // This blow meets an actor already dead and must not raise battle_dead a second time.
    hit(e, 2000);
    ASSERT_EQ(dead.size(), 1u) << "one death, one report";
    EXPECT_TRUE(dead[0].is(e));
    EXPECT_EQ(e->figure().animation(), "enemy1_death");
    const double f_health = f->health();
    // Three seconds span several of the one-second attack intervals, so an attack cycle still
    // running would cost the fighter health, 3 points a strike.
    advance(3);
    EXPECT_EQ(e->state(), S::Dead) << "the pending attack cycle did nothing";
    EXPECT_EQ(f->health(), f_health);
    EXPECT_DOUBLE_EQ(e->figure().opacity, 0.5);
    EXPECT_FALSE(field->world().is_enabled(e->body())) << "the fallen take part in nothing";
    e->queue_free();
    advance(1.0 / 60);
    // The reference turns false once its actor is removed, so a listener that keeps one has to
    // test it before use.
    EXPECT_FALSE(dead[0]) << "a report kept past the actor knows it is gone";
}

TEST_F(Actors, AHatchingFighterCannotBeHurtAndShowsItselfWhenItsHatchingEnds) {
    Fighter* f = fighter({375, 700}, unit(0, 100, 1), false);
    EXPECT_FALSE(f->figure().visible);
    hit(f, 10);
    EXPECT_EQ(f->health(), 100);
    // An enemy comes into view while it is still hatching: it sets out, still hidden.
    enemy({375, 520});
    advance(1.0 / 60);
    EXPECT_EQ(f->state(), S::Moving);
    EXPECT_FALSE(f->figure().visible);
    battle_events().born_play_end.emit("Fighter999");
    EXPECT_FALSE(f->figure().visible) << "another fighter's hatching";
    battle_events().born_play_end.emit(f->name());
    EXPECT_TRUE(f->figure().visible);
}

TEST_F(Actors, EverythingFreezesAtTheEndAndShotsInFlightHurtNoOne) {
    Fighter* f = fighter({375, 900}, unit(0, 100, 1));
    EnemyActor* e = enemy({375, 400}, foe(0, 100, 1, 0));
    EnemyActor* fallen = enemy({100, 300}, foe(0, 10, 1, 0));
    // Takes 20 from a health of 10, and the battle ends 0.2 seconds later, while this enemy is
    // still falling.
    hit(fallen, 20);
    advance(0.2);
    battle_events().end_battle.emit();
    for (Actor* a : std::vector<Actor*>{f, e, fallen}) EXPECT_EQ(a->state(), S::Ended);
    EXPECT_DOUBLE_EQ(fallen->figure().opacity, 0.5) << "a fall cut short lies as the fallen lie";
    const engine::Vec2 at = f->position;
    auto* shot = field->bullets().add<Projectile>(battle_parts(hub()), *field, 0, engine::Vec2{0, -1}, 50);
    // Starts 70 units below the enemy and flies straight up at it; with a power of 50 a wound
    // would leave 50 health.
    shot->begin({375, 470});
    advance(1.0);
    EXPECT_EQ(e->health(), 100) << "the shot passed or vanished without a wound";
    EXPECT_NEAR(f->position.y, at.y, 1e-6) << "frozen in place";
}

TEST_F(Actors, ShotsThatLeaveTheFieldOnAnySideAreGone) {
    struct Case {
        int type;
        engine::Vec2 from, direction;
    };
    const Case cases[] = {
        {0, {375, 900}, {0, -1}},   // up, past the top
        {0, {375, 900}, {0, 1}},    // a fighter's shot fired downwards
        {0, {375, 900}, {-1, 0}},   // out to the left
        {1, {375, 300}, {1, 0}},    // an enemy's shot out to the right
        {1, {375, 300}, {0, -1}},   // an enemy's shot fired upwards
    };
    for (const Case& c : cases) {
        auto* shot = field->bullets().add<Projectile>(battle_parts(hub()), *field, c.type, c.direction, 1);
        shot->begin(c.from);
    }
    // Counted after all five shots have begun, so the total includes their bodies. Five fewer at
    // the end means each shot took its body out of the world along with its node.
    const int bodies = field->world().body_count();
    advance(3);
    EXPECT_EQ(field->bullets().child_count(), 0);
    EXPECT_EQ(field->world().body_count(), bodies - 5);
}

}  // namespace
}  // namespace game::testing
