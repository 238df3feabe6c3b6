/*
 * Draws the cards, badges, fighters and prize frames of the battle and roster screens and
 * registers them as strips. A fighter's record and table index are turned into a look first;
 * add_actor then registers walk, hit, death and idle strips whose frames actor_frame paints by
 * posing that look. Units go through paint_insect and enemies through paint_machine, both behind
 * one ActorPainter type, so the two share all the strip code. Painting is put off until a frame is
 * asked for, so each painter carries its own copy of the look.
 */
#include "art/BattleArt.h"

#include <numbers>
#include <cmath>
#include <functional>

#include "art/BattleFieldArt.h"
#include "art/Canvas.h"
#include "art/ImageOps.h"
#include "art/MachineArt.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

using std::numbers::pi;
constexpr int actor_size = 72, portrait_size = 176;

// Three filled rectangles are stacked, each inset further than the last, so the outline and the
// coloured border are what the next one leaves uncovered. The order of the fills therefore
// matters.
Image card_back(int quality, int w, int h) {
    Image img(w, h);
    Canvas cv(img);
    const Color q = palette::quality_body(quality);
    const engine::Rect r{2, 2, w - 4.0, h - 4.0};
    cv.fill_round_rect(r, w * 0.14, palette::outline);
    cv.fill_round_rect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, w * 0.12, Paint::vertical(r, shade(q, 0.1), shade(q, -0.6)));
    cv.fill_round_rect({r.x + 8, r.y + 8, r.w - 16, r.h - 16}, w * 0.09, Paint::radial({w / 2.0, h * 0.4}, h * 0.7, shade(q, -0.45), Color::hex(0x0b1233)));
    cv.glow({w / 2.0, h * 0.45}, w * 0.45, fade(q, 0.35), 1.8);
    return img;
}

// Most of the middle is left clear so that a portrait under it shows through.
Image card_mask(int quality, int w, int h) {
    // A frame laid over the portrait: bright edge, corner studs and a bottom sheen.
    Image img(w, h);
    Canvas cv(img);
    const Color q = palette::quality_body(quality);
    const engine::Rect r{4, 4, w - 8.0, h - 8.0};
    cv.stroke_round_rect(r, w * 0.12, 5, Paint::vertical(r, shade(q, 0.6), shade(q, -0.2)));
    cv.stroke_round_rect({r.x + 4, r.y + 4, r.w - 8, r.h - 8}, w * 0.09, 1.5, fade(shade(q, 0.7), 0.6));
    for (double u : {0.0, 1.0})
        for (double v : {0.0, 1.0}) {
            const Vec2 c{r.x + 10 + u * (r.w - 20), r.y + 10 + v * (r.h - 20)};
            cv.fill_polygon(regular_polygon(c, 7, 4), palette::outline);
            cv.fill_polygon(regular_polygon(c, 5, 4), shade(q, 0.5));
        }
    // The gradient starts at zero opacity, so the sheen has no visible upper edge over the
    // portrait.
    cv.fill_round_rect({r.x + 8, r.y + r.h * 0.78, r.w - 16, r.h * 0.14}, 8, Paint::vertical({0, r.y + r.h * 0.78, 1, r.h * 0.14}, fade(q, 0.0), fade(q, 0.45)));
    for (int i = 1; i <= quality; ++i) {
        // Centres the row of stars for odd and even counts alike. At w = 128, quality 3 puts them
        // at x = 50, 64 and 78, and quality 2 at 57 and 71.
        const double x = w / 2.0 + (i - (quality + 1) / 2.0) * 14;
        cv.fill_polygon(star_points({x, h - 14.0}, 7, 3, 5), palette::outline);
        cv.fill_polygon(star_points({x, h - 14.0}, 5.5, 2.3, 5), Color::hex(0xffe27a));
    }
    return img;
}

Image select_frame(int quality, int size) {
    Image img(size, size);
    Canvas cv(img);
    const Color q = palette::quality_body(quality);
    const Vec2 c{size / 2.0, size / 2.0};
    cv.fill_circle(c, size * 0.48, palette::outline);
    cv.fill_circle(c, size * 0.45, Paint::vertical({0, 0, 1, double(size)}, shade(q, 0.45), shade(q, -0.5)));
    // The dark disc covers all but a ring of the coloured one, 0.45 - 0.39 = 0.06 of the size, or
    // about 7 pixels at 112.
    cv.fill_circle(c, size * 0.39, Paint::radial(c, size * 0.45, shade(q, -0.5), Color::hex(0x0b1233)));
    cv.glow(c, size * 0.36, fade(q, 0.3), 1.5);
    shine(cv, {size * 0.36, size * 0.2}, size * 0.14, size * 0.05, 0.4, -0.5);
    return img;
}

Image type_icon(int type, int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    // Type 0 gets the red badge with claws; any other value gets the blue one with a sight.
    const Color back = type == 0 ? Color::hex(0xd2463c) : Color::hex(0x2f7fdc);
    cv.fill_circle(b(0.5, 0.5), b.len(0.48), palette::outline);
    cv.fill_circle(b(0.5, 0.5), b.len(0.43), Paint::vertical(b.rect(0, 0, 1, 1), shade(back, 0.35), shade(back, -0.4)));
    if (type == 0) {
        // Crossed claws.
        for (int s = -1; s <= 1; s += 2) {
            // s mirrors the stroke about the middle. Each claw lays its own wider outline first,
            // so the second one crosses visibly over the first.
            cv.tapered_line(b(0.5 - s * 0.24, 0.76), b(0.5 + s * 0.2, 0.22), b.len(0.16), b.len(0.03), palette::outline);
            cv.tapered_line(b(0.5 - s * 0.24, 0.76), b(0.5 + s * 0.2, 0.22), b.len(0.1), b.len(0.01), Color::hex(0xf2f5ff));
        }
    } else {
        cv.stroke_circle(b(0.5, 0.5), b.len(0.22), b.len(0.1), palette::outline);
        cv.stroke_circle(b(0.5, 0.5), b.len(0.22), b.len(0.06), Color::hex(0xf2f5ff));
        for (int i = 0; i < 4; ++i) {
            // Four ticks a quarter turn apart, running from 0.1 to 0.36 of the size and so
            // crossing the ring at 0.22.
            const double a = i * pi / 2;
            cv.line(b(0.5 + std::cos(a) * 0.1, 0.5 + std::sin(a) * 0.1), b(0.5 + std::cos(a) * 0.36, 0.5 + std::sin(a) * 0.36), b.len(0.06), Color::hex(0xf2f5ff));
        }
        cv.fill_circle(b(0.5, 0.5), b.len(0.06), Color::hex(0xffe27a));
    }
    return img;
}

Image lock_tag(bool can_unlock, int size) {
    Image img(size, size);
    Canvas cv(img);
    const Vec2 c{size / 2.0, size * 0.55};
    // The glow goes down before the padlock so that it shines from behind it.
    if (can_unlock) cv.glow(c, size * 0.5, Color(140, 255, 120, 200), 1.6);
    padlock(cv, c, size * 0.8, can_unlock ? Color::hex(0xffc93c) : Color::hex(0x8a93a8), can_unlock);
    return img;
}

// Paints one pose of an actor at a size.
using ActorPainter = std::function<Image(const InsectPose& pose, int size)>;

// Turns a frame number into a pose. The modes are 0 walk, 1 hit, 2 death and any other value idle,
// and add_actor passes the same numbers. Hit and death divide by frames - 1, so those strips need
// at least two frames.
engine::ImagePtr actor_frame(const ActorPainter& paint, int i, int frames, bool flip, int mode) {
    InsectPose pose;
    // t stops short of 1, so a looping walk does not show its first pose twice in a row.
    const double t = double(i) / frames;
    if (mode == 0) pose.phase = t;
    else if (mode == 1) { pose.strike = double(i) / (frames - 1); pose.phase = 0.1; }
    else if (mode == 2) pose.dead = std::min(1.0, (i + 1.0) / (frames - 1));
    else pose.phase = 0.25 * std::sin(t * 2 * pi) * 0.1;
    Image img = paint(pose, actor_size);
    return share(flip ? flipped_vertically(img) : std::move(img));
}

// The roster's picture of a unit, larger than its battle frames: frame 0 the unit, frame 1
// its dark outline as it shows behind the door while locked.
engine::ImagePtr portrait(const ActorPainter& paint, int frame) {
    Image img = paint(InsectPose{0.2, 0, 0}, portrait_size);
    if (frame == 0) return share(std::move(img));
    // The pale blurred shape is made first and the dark silhouette stamped over it, which leaves a
    // halo round the outline.
    Image out = blurred_shape(img, 4, Color(150, 190, 255), 1.6);
    stamp(out, silhouette(img, Color(5, 8, 22)), 0, 0);
    return share(std::move(out));
}

void add_actor(engine::Atlas& atlas, const ActorArt& a, const ActorPainter& paint, bool flip, bool with_portrait) {
    // A name already present (a fixed strip, or a strip two kinds share) keeps its first
    // pictures, so a careless table entry cannot replace the card frames.
    auto add = [&](const std::string& name, int frames, int mode) {
        // An empty name means the record has no such strip. The painter copies its captures, paint
        // included, since it outlives this call.
        if (!name.empty() && !atlas.has_strip(name))
            atlas.add_painted_strip(name, frames, [=](int i) { return actor_frame(paint, i, frames, flip, mode); });
    };
    // The portrait's name is built from the walk name, so without one there is nothing to register
    // it under.
    if (with_portrait && !a.walk.empty() && !atlas.has_strip(portrait_strip(a.walk)))
        atlas.add_painted_strip(portrait_strip(a.walk), 2, [=](int i) { return portrait(paint, i); });
    add(a.walk, walk_frames, 0);
    add(a.hit, hit_frames, 1);
    add(a.death, death_frames, 2);
    add(a.idle, idle_frames, 3);
}

// Grade shows in size, plating and ornament as well as in colour.
void dress_for_grade(InsectLook& l, int q) {
    l.scale = 0.74 + 0.065 * (q - 1);
    if (q >= 3) l.markings = 0.4 + 0.3 * (q - 3);
    if (q == 4) l.trim = Color::hex(0xf0d8ff);
    if (q >= 5) {
        l.trim = palette::gold;
        l.aura = 1.0;
    }
}

// One body plan per unit of the roster, in the order of the unit table.
InsectLook unit_design(int index, int type) {
    // Fields a case does not set keep the defaults of InsectLook. The listed units ignore type; it
    // shapes the body in the default case alone.
    InsectLook l;
    switch (index) {
        case 0:  // a worker with big jaws
            l.shell = Color::hex(0xa0906a); l.glow = Color::hex(0xd8ff7a); l.mandibles = 1.0; break;
        case 1:  // an acid spitter
            l.shell = Color::hex(0x9aaa8a); l.glow = Color::hex(0xb6ff3a); l.sac = 1.0; l.mandibles = 0.15; l.bulk = 0.9; l.swell = 1.5; l.legs = 0.85; break;
        case 2:  // a spined beetle
            l.shell = Color::hex(0x4f9a3a); l.glow = Color::hex(0xd8ff7a); l.elytra = true; l.spikes = 1.2; l.mandibles = 0.55; l.bulk = 1.05; break;
        case 3:  // a spore bearer
            l.shell = Color::hex(0x8cb84a); l.glow = Color::hex(0xf0ff7a); l.pods = 6; l.bulk = 1.1; l.swell = 1.25; l.legs = 0.75; l.mandibles = 0.1; break;
        case 4:  // a mantis
            l.shell = Color::hex(0x3ab89a); l.glow = Color::hex(0x9affea); l.scythes = true; l.neck = 1.7; l.bulk = 0.8; l.wings = 1;
            l.mandibles = 0.15; break;
        case 5:  // a thorned moth
            l.shell = Color::hex(0x3a8fd0); l.glow = Color::hex(0x8ff8ff); l.wings = 2; l.spikes = 0.6; l.mandibles = 0; l.bulk = 0.9; break;
        case 6:  // a horned heavy beetle
            l.shell = Color::hex(0x8a3ab0); l.glow = Color::hex(0xff9af0); l.elytra = true; l.mandibles = 1.5; l.horn = 1.0; l.bulk = 1.45;
            l.legs = 1.1; break;
        case 7:  // a thunder wasp
            l.shell = Color::hex(0x5a2a70); l.glow = Color::hex(0xffe04a); l.stripes = true; l.wings = 1; l.mandibles = 0.3; l.bulk = 0.9; break;
        case 8:  // the hive's general
            l.shell = Color::hex(0xe08a20); l.glow = Color::hex(0xfff0a0); l.elytra = true; l.scythes = true; l.mandibles = 1.1; l.crown = true;
            l.spikes = 0.9; l.neck = 1.3; l.bulk = 1.15; break;
        case 9:  // a void devourer
            l.shell = Color::hex(0x3a2058); l.glow = Color::hex(0xff8a3a); l.tendrils = true; l.sac = 1.0; l.wings = 2; l.spikes = 0.6;
            l.mandibles = 0; l.bulk = 1.15; break;
        default:
            // Units past the roster are told apart by type: melee gets big jaws, ranged gets an
            // acid sac and a bluish glow.
            l.mandibles = type == 0 ? 0.9 : 0.15;
            l.sac = type == 1 ? 0.9 : 0.0;
            l.glow = type == 1 ? Color::hex(0x8ff8ff) : Color::hex(0xd8ff7a);
            break;
    }
    return l;
}

// One machine per defender of the enemy table, in its order.
MachineLook enemy_design(int index, int type) {
    using F = MachineLook::Frame;
    using W = MachineLook::Weapon;
    MachineLook m;
    // Shared by all machines; a case may leave out weapon, trim or bulk and so keep the default of
    // MachineLook.
    m.dark = Color::hex(0x221418);
    switch (index) {
        case 0: m.frame = F::Walker; m.weapon = W::Claw; m.rust = true; m.hull = Color::hex(0x9a4a32); m.eye = Color::hex(0xff4a3a); m.scale = 0.82; break;
        case 1: m.frame = F::Tripod; m.weapon = W::TwinCannon; m.hull = Color::hex(0x8a3030); m.eye = Color::hex(0xffd23a); m.scale = 0.84; break;
        case 2: m.frame = F::Walker; m.weapon = W::Shield; m.hull = Color::hex(0x5a5a66); m.trim = Color::hex(0xd04030); m.eye = Color::hex(0xff3a2a);
            m.bulk = 1.3; m.scale = 0.94; break;
        case 3: m.frame = F::Walker; m.weapon = W::LongRifle; m.hull = Color::hex(0x3e4350); m.eye = Color::hex(0xff2a4a); m.bulk = 0.75; m.scale = 0.88; break;
        case 4: m.frame = F::Hound; m.hull = Color::hex(0xa03a2a); m.eye = Color::hex(0xffb02a); m.scale = 0.9; break;
        case 5: m.frame = F::Hover; m.weapon = W::PlasmaOrbs; m.hull = Color::hex(0x4a2a6a); m.eye = Color::hex(0xff4ad0); m.scale = 0.9; break;
        case 6: m.frame = F::Walker; m.weapon = W::Fists; m.hull = Color::hex(0x6a3a2a); m.trim = Color::hex(0xffb84a); m.eye = Color::hex(0xff5a2a);
            m.bulk = 1.45; m.scale = 1.0; break;
        case 7: m.frame = F::Robe; m.weapon = W::Staff; m.hull = Color::hex(0x7a1a2a); m.trim = Color::hex(0xffd870); m.eye = Color::hex(0xfff0a0);
            m.scale = 0.96; break;
        default:
            // Enemies past the listed ones get a gun tripod when ranged and a clawed walker
            // otherwise, in the default colours.
            m.frame = type == 1 ? F::Tripod : F::Walker;
            m.weapon = type == 1 ? W::TwinCannon : W::Claw;
            break;
    }
    return m;
}

}  // namespace

// The suffix is put together here so that registering a portrait and looking it up agree on the
// name.
std::string portrait_strip(const std::string& walk) { return walk + "_photo"; }

// Clamps the table's quality first, because it indexes the shell colours below. The belly is taken
// from the shell, so it must follow the last change to the shell.
InsectLook unit_look(const ActorArt& unit, int index) {
    const int q = std::clamp(unit.quality, 1, 5);
    InsectLook l = unit_design(index, unit.type);
    // The limit matches the ten cases of unit_design: those bring their own shell colour, while
    // later units take one by quality.
    if (index >= 10) {
        const Color shells[] = {Color::hex(0x7fa08a), Color::hex(0x58c24a), Color::hex(0x36b8c8), Color::hex(0xa45ae0), Color::hex(0xf0a030)};
        // Shifts the hue by -12, 0 or 12, so neighbours of equal quality differ: index 10 gives 0,
        // index 11 gives 12 and index 12 gives -12.
        l.shell = hue_shift(shells[q - 1], (index % 3 - 1) * 12.0);
    }
    l.belly = shade(l.shell, -0.55);
    dress_for_grade(l, q);
    return l;
}

// An enemy's look depends on its index and type; its quality does not enter.
MachineLook enemy_look(const ActorArt& enemy, int index) { return enemy_design(index, enemy.type); }

void add_battle_strips(engine::Atlas& atlas, const ArtCounts& counts) {
    // Frames count from 0 and qualities from 1, hence i + 1. These fixed strips are added before
    // the fighters, so a table name that matches one of them is passed over.
    atlas.add_painted_strip("role_quality", 5, [](int i) { return share(card_back(i + 1, 128, 128)); });
    atlas.add_painted_strip("role_mask", 5, [](int i) { return share(card_mask(i + 1, 128, 128)); });
    atlas.add_painted_strip("select_role_quality", 5, [](int i) { return share(select_frame(i + 1, 112)); });
    atlas.add_painted_strip("role_type", 2, [](int t) { return share(type_icon(t, 44)); });
    // Frame 0 is the lock that can be opened, frame 1 the closed one.
    atlas.add_painted_strip("lock_tag", 2, [](int i) { return share(lock_tag(i == 0, 56)); });
    add_battle_field_strips(atlas);
    for (std::size_t i = 0; i < counts.units.size(); ++i) {
        const InsectLook look = unit_look(counts.units[i], int(i));
        // Units are drawn upright and get a roster portrait; the enemies below are flipped
        // vertically and get none.
        add_actor(atlas, counts.units[i], [look](const InsectPose& p, int size) { return paint_insect(look, p, size); }, false, true);
    }
    for (std::size_t i = 0; i < counts.enemies.size(); ++i) {
        const MachineLook look = enemy_look(counts.enemies[i], int(i));
        add_actor(atlas, counts.enemies[i], [look](const InsectPose& p, int size) { return paint_machine(look, p, size); }, true, false);
    }
}

void add_gift_strips(engine::Atlas& atlas, int count) {
    // At least one frame is registered even when the count is zero or negative.
    atlas.add_painted_strip("gift_quality", std::max(1, count), [](int q) {
        const int w = 140, h = 176;
        Image img(w, h);
        Canvas cv(img);
        // Here the frame number is the quality itself, so 0 needs its own grey; higher frames are
        // capped at 6 before the palette is asked.
        const Color c = q == 0 ? Color::hex(0x7b849c) : palette::quality_body(std::min(q, 6));
        const engine::Rect r{3, 3, w - 6.0, h - 6.0};
        cv.fill_round_rect(r, 18, palette::outline);
        cv.fill_round_rect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 16, Paint::vertical(r, shade(c, 0.35), shade(c, -0.55)));
        cv.fill_round_rect({r.x + 9, r.y + 9, r.w - 18, r.h - 18}, 12, Paint::radial({w / 2.0, h * 0.42}, h * 0.6, shade(c, -0.35), Color::hex(0x0b1233)));
        // Light rays behind the prize.
        for (int i = 0; i < 12; ++i) {
            // Twelve rays start 30 degrees apart and are about 13 wide, so the gaps are wider than
            // the rays. Their opacity grows with quality, from 0.18 at 0 to 0.38 at 5.
            const double a0 = i * pi / 6, a1 = a0 + pi / 14;
            cv.fill_sector({w / 2.0, h * 0.42}, w * 0.42, a0, a1, fade(shade(c, 0.4), 0.18 + 0.04 * q));
        }
        cv.glow({w / 2.0, h * 0.42}, w * 0.4, fade(shade(c, 0.3), 0.5), 1.8);
        // A dark band 32 pixels high near the bottom edge, laid over the rays and the glow so that
        // they do not show brightly there.
        cv.fill_round_rect({r.x + 9, r.y + r.h - 44, r.w - 18, 32}, 10, Color(5, 8, 24, 150));
        shine(cv, {w * 0.32, h * 0.1}, w * 0.2, 6, 0.3, -0.1);
        return share(std::move(img));
    });
}

}  // namespace game
