/*
 * Builds the widgets of the exploration screen once and returns pointers to those that change
 * later. build_explore_layout adds the star field, header, controls and result panel to the root
 * in that order, which is also back to front. Moving parts start at their hidden positions, and
 * pictures and texts that depend on a result start empty. place_planet_actions works on the
 * finished widgets and has to run again whenever the replace button or the gas hint is shown or
 * hidden.
 */
#include "explore/ExploreLayout.h"

#include <vector>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/LayoutKit.h"
#include "core/UiStyle.h"
#include "explore/ReplacePicker.h"
#include "explore/ReplaceWarning.h"

namespace game {

namespace {
using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace L = explore_layout;
namespace K = layout_kit;

constexpr Color space_colour = Color(4, 7, 22);
// Alpha 0, for fills and edges that must not show: the scan rings use it as fill, the glow as
// edge.
constexpr Color clear = Color(0, 0, 0, 0);

engine::Panel* block(engine::Node& parent, const char* name, Rect r, Color fill) {
    auto* p = parent.add<engine::Panel>(name, Vec2{r.w, r.h}, fill);
    p->position = {r.x, r.y};
    p->radius = 0;
    p->edge = clear;
    return p;
}

// A circle is a square panel whose corner radius is half its side, placed by its centre: centre
// (375, 590) with radius 330 gives a 660 square at (45, 260).
engine::Panel* ring(engine::Node& parent, const char* name, Vec2 centre, double radius, Color fill, Color edge,
                    double width = 2) {
    auto* p = parent.add<engine::Panel>(name, Vec2{2 * radius, 2 * radius}, fill);
    p->position = {centre.x - radius, centre.y - radius};
    p->radius = radius;
    p->edge = edge;
    p->edge_width = width;
    return p;
}

void build_field(engine::Control& root, const ExploreLayoutParts& parts, ExploreWidgets& w) {
    const ArtSet& art = parts.art;
    block(root, "Space", {0, 0, 750, 1334}, space_colour);
    // Wide enough that the turning square covers the screen's bottom corners at any angle.
    w.galaxy = root.add<engine::TextureRect>("Galaxy", art.backgrounds.frame("galaxy", 0), Vec2{1680, 1680});
    // The square is centred on (375, 600). The farthest screen corners, at the bottom, are about
    // 824 away (375 across, 734 down), less than the half side of 840; a smaller square or another
    // centre needs this checked again.
    w.galaxy->position = {375 - 840, 600 - 840};
    w.galaxy->stretch = engine::TextureRect::Stretch::Scale;
    // The scanner the rolls appear in.
    const Vec2 centre{375, 590};
    ring(root, "ScanGlow", centre, 300, Color(95, 205, 228, 16), clear);
    ring(root, "ScanRing1", centre, 330, clear, Color(95, 205, 228, 60), 2);
    ring(root, "ScanRing2", centre, 235, clear, Color(95, 205, 228, 90), 2);
    ring(root, "ScanRing3", centre, 140, clear, Color(95, 205, 228, 120), 3);
    // The axes span the outer ring's diameter, 45 to 705 across, and are set back by 1 so that
    // their thickness of 2 straddles the centre.
    block(root, "ScanAxisH", {45, centre.y - 1, 660, 2}, Color(95, 205, 228, 50));
    block(root, "ScanAxisV", {centre.x - 1, centre.y - 330, 2, 660}, Color(95, 205, 228, 50));
    block(root, "FloorShade", {0, 960, 750, 374}, Color(2, 4, 14, 150))->texture = art.ui.frame("floor_shade", 0);
}

void build_header(engine::Control& root, const ExploreLayoutParts& parts, ExploreWidgets& w) {
    K::label(root, "ExploreTitle", "星域探索", {0, 112, 750, 64}, 50, palette::text, true);
    auto* pill = root.add<engine::Panel>("PointPanel", Vec2{340, 64});
    style_panel(*pill);
    // Half the height of 64, so the ends are round; x 205 centres the 340 wide pill on the 750
    // wide screen.
    pill->radius = 32;
    pill->position = {205, 184};
    // Icon frames count from 0, so the frame is the currency id less one.
    K::picture(*pill, "PointIcon", parts.art.photo_frames.frame("currency_icon", explore_point_id - 1), {10, 6, 52, 52});
    w.interval = K::label(*pill, "IntervalLabel", "", {66, 0, 262, 64}, 30, engine::Color::hex(0x8fe3f5), true);
}

void build_controls(engine::Control& root, const ExploreLayoutParts& parts, ExploreWidgets& w) {
    const ArtSet& art = parts.art;
    w.animation = root.add<engine::AnimatedSprite>("AnimatPlay", &art.effects);
    w.animation->size = {340, 340};
    // The animation takes no room on screen until a roll makes it visible; both strips are set up
    // here to play once, not loop.
    w.animation->visible = false;
    for (const char* strip : {"explore_planet", "explore_thing"}) w.animation->configure(strip, 12, engine::Playback::Once);

    // The glow, button and cost line are children of the dock, so moving the dock alone slides
    // them all in or out.
    w.dock = root.add<engine::Control>("ExploreDock", Vec2{750, 300});
    w.dock->position = L::dock_hidden;
    ring(*w.dock, "ExploreGlow", {375, 140}, 140, Color(95, 205, 228, 40), Color(95, 205, 228, 140), 3);
    w.explore = w.dock->add<engine::Button>("ExploreButton", "", Vec2{230, 230});
    // Centres the button at (375, 140) in the dock, the same point as the glow, so the two must
    // move together.
    w.explore->position = {375 - 115, 25};
    w.explore->skin.radius = 115;
    w.explore->skin.fill = Color(38, 140, 196);
    w.explore->skin.fill_pressed = Color(26, 100, 150);
    w.explore->skin.edge = Color(190, 240, 255, 220);
    w.explore->icon = parts.art.photo_frames.frame("big_currency_icon", explore_point_id - 1);
    w.explore->icon_rect = {55, 26, 120, 120};
    K::label(*w.explore, "ExploreText", "探 索", {0, 146, 230, 50}, 40, Color(255, 255, 255), true);
    K::label(*w.dock, "ExploreCost", "消耗 1 探索点", {0, 262, 750, 34}, 24, palette::muted);

    w.return_mine = root.add<engine::Button>("ReturnMine", "返回矿场", Vec2{220, 80});
    style_plain_button(*w.return_mine, art);
    w.return_mine->position = L::return_hidden;
}

void build_planet_section(engine::Panel& content, const ExploreLayoutParts& parts, ExploreWidgets& w) {
    const ArtSet& art = parts.art;
    const double cw = L::content_size.x;
    // The section sits at the content's origin with its full size, so positions inside it read as
    // positions in the panel.
    w.planet_section = content.add<engine::Control>("PlanetSection", L::content_size);
    auto& s = *w.planet_section;
    ring(s, "PhotoGlow", {cw / 2, 280}, 170, Color(95, 205, 228, 34), Color(95, 205, 228, 90), 2);
    // The photo's centre, 130 + 150 = 280 down, is that of the glow behind it. The null pictures
    // here are placeholders until a planet is shown.
    w.photo = K::picture(s, "PlanetPhoto", nullptr, {cw / 2 - 150, 130, 300, 300});
    w.mini_planet = K::picture(s, "MiniPlanet", nullptr, {36, 440, 72, 72});
    // A child of the small planet, so it moves and hides with it; it reaches 8 past that picture's
    // lower right corner.
    w.planet_level = K::picture(*w.mini_planet, "PlanetLevel", nullptr, {40, 40, 40, 40});
    K::label(s, "OreTitle", "— 蕴含矿物 —", {0, 650, cw, 30}, 22, palette::muted);
    w.ore_type = s.add<engine::RichText>("OreType", "", 28);
    w.ore_type->set_rect({40, 686, cw - 80, 44});
    w.ore_type->style.color = palette::text;

    w.insight = s.add<engine::Button>("InsightOre", "洞察矿物", Vec2{200, 80});
    style_accent_button(*w.insight, art);
    w.insight->text_style.size = 28;
    // The insight plays a video: the button carries the video mark, the text kept clear of it.
    w.insight->icon = art.ui.frame("item_gg", 0);
    w.insight->icon_rect = {12, 20, 40, 40};
    w.insight->text_style.align = engine::TextAlign::Right;
    w.insight->position = {30, 764};
    w.take = s.add<engine::Button>("TakePlanet", "占领星球", Vec2{200, 80});
    style_gold_button(*w.take, art);
    w.take->text_style.size = 28;
    w.take->position = {245, 764};
    // Icon and price share one parent so that place_planet_actions can shift them as a pair.
    auto* cost = w.take_cost = s.add<engine::Control>("TakeCost", Vec2{200, 36});
    cost->position = {245, 848};
    K::picture(*cost, "GasIcon", parts.art.photo_frames.frame("currency_icon", gas_id - 1), {48, 2, 32, 32});
    K::label(*cost, "GasCost", "10 瓦斯", {84, 0, 100, 36}, 22, palette::gold_light, false, engine::TextAlign::Left);
    w.gas_hint = K::label(s, "GasHint", "矿场升至满级可得瓦斯", {452, 848, 230, 36}, 22, palette::muted, false,
                       engine::TextAlign::Left);
    // This flag also steers place_planet_actions: while it is false the price is lined up with the
    // take button.
    w.gas_hint->visible = false;
    w.replace = s.add<engine::Button>("ReplacePlanet", "替换星球", Vec2{200, 80});
    style_plain_button(*w.replace, art);
    w.replace->text_style.size = 26;
    w.replace->text_style.align = engine::TextAlign::Right;
    w.replace->position = {460, 764};
    w.min_planet_icon = K::picture(*w.replace, "MinPlanetIcon", nullptr, {8, 14, 52, 52});

    // The picker and the warning share one spot and are added last, so they lie over the rest of
    // the section.
    w.picker = s.add<ReplacePicker>(parts.tables, parts.ledger, parts.art, parts.sound);
    w.picker->position = {25, 326};
    w.warning = s.add<ReplaceWarning>(parts.ledger, parts.art);
    w.warning->position = {25, 326};
}

void build_event_section(engine::Panel& content, const ExploreLayoutParts& parts, ExploreWidgets& w) {
    const ArtSet& art = parts.art;
    const double cw = L::content_size.x;
    w.event_section = content.add<engine::Control>("EventSection", L::content_size);
    auto& s = *w.event_section;
    // Clear of the title ribbon above (it ends at 98) and of the name below (from 318).
    ring(s, "ThingGlow", {cw / 2, 212}, 104, Color(241, 74, 246, 30), Color(241, 74, 246, 100), 2);
    w.thing_icon = K::picture(s, "ThingIcon", nullptr, {cw / 2 - 90, 122, 180, 180});
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Choice" + std::to_string(k + 1);
        auto* b = s.add<engine::Button>(name, "", Vec2{600, 80});
        style_plain_button(*b, art);
        b->text_style.size = 28;
        // Rows start 94 apart, at 690, 784 and 878, leaving 14 between buttons 80 high. Names
        // count from 1, the slots in w.choices from 0.
        b->position = {(cw - 600) / 2, 690.0 + 94.0 * k};
        b->toggle_mode = true;
        w.choices[static_cast<std::size_t>(k)] = b;
    }
}

void build_result(engine::Control& root, const ExploreLayoutParts& parts, ExploreWidgets& w) {
    const ArtSet& art = parts.art;
    const double cw = L::content_size.x;
    w.result = root.add<engine::Control>("ExploreResult", Vec2{750, 1334});
    // Hiding this one control hides the backdrop, the content and the close button together.
    w.result->visible = false;
    w.backdrop = K::backdrop(*w.result, "ResultBackdrop");

    w.content = w.result->add<engine::Panel>("ResultContent", L::content_size);
    style_panel(*w.content);
    // Keeps a press on the panel from going through to the backdrop behind it.
    w.content->mouse_filter = engine::Control::MouseFilter::Stop;
    w.content->position = {(750 - cw) / 2, L::content_hidden_y};
    auto* ribbon = w.content->add<engine::Panel>("TitleRibbon", Vec2{460, 76}, Color(26, 20, 70, 240));
    ribbon->position = {(cw - 460) / 2, 22};
    ribbon->radius = 38;
    ribbon->edge = Color(0xc9, 0xa8, 0xff, 200);
    ribbon->edge_width = 3;
    w.title = K::label(*ribbon, "Title", "", {0, 0, 460, 76}, 40, palette::gold_light, true);

    // Neither section is hidden here and both fill the same area, so showing one calls for hiding
    // the other. The name, description and renew button belong to the content itself and serve
    // either. The planet section has to be built before the reordering below, which finds it
    // through w.picker.
    build_planet_section(*w.content, parts, w);
    build_event_section(*w.content, parts, w);
    w.name = K::label(*w.content, "PlanetName", "", {110, L::planet_name_y, cw - 220, 60}, 38, palette::text, true);
    w.desc = w.content->add<engine::RichText>("PlanetDesc", "", 26);
    w.desc->set_rect({50, L::planet_desc_y, cw - 100, 130});
    w.desc->style.color = Color(0xd6, 0xe4, 0xf8);
    w.desc->wrap_phrases = true;  // a description breaks between its clauses, not inside a name
    w.renew = w.content->add<engine::Button>("RenewExplore", "继续探索", Vec2{300, 84});
    style_accent_button(*w.renew, art);
    // This row runs from 896 to 980 and overlaps the third choice, 878 to 958, so the two should
    // not be shown at once.
    w.renew->position = {(cw - 300) / 2, 896};
    // Drawn above everything of the content, so it lies over the description when open.
    w.content->move_child(w.picker->parent(), -1);

    w.close = w.result->add<engine::Button>("CloseButton", "", Vec2{72, 72});
    w.close->skin.flat = true;
    w.close->icon = art.ui.frame("close", 0);
    // The button hangs on the content's right edge, 48 inside and 24 outside. It is a sibling of
    // the content, not a child, so it has its own hidden height and must be moved separately.
    w.close->position = {(750 + cw) / 2 - 48, L::close_hidden_y};
}
}  // namespace

// Centres the buttons in use as one row, then sets the price line under them. Only x changes; the
// heights stay as built.
void place_planet_actions(ExploreWidgets& w) {
    constexpr double button_w = 200, gap = 15, cost_ink_x = 48, hint_x = 200;
    std::vector<engine::Button*> row{w.insight, w.take};
    if (w.replace->visible) row.push_back(w.replace);
    const double cw = L::content_size.x;
    // Each button brings a gap, and the one after the last is added back: two buttons take 2 * 215
    // - 15 = 415, three take 630.
    double x = (cw - static_cast<double>(row.size()) * (button_w + gap) + gap) / 2;
    for (engine::Button* b : row) {
        b->position.x = x;
        x += button_w + gap;
    }
    if (!w.gas_hint->visible) {
        w.take_cost->position.x = w.take->position.x;
        return;
    }
    // Centres price and hint as one line by what is visible. The price control is empty for its
    // first 48, where its icon begins, so that part is left out: a hint 230 wide gives 200 - 48 +
    // 230 = 382. cost_ink_x and hint_x repeat the icon's x and the control's width from
    // build_planet_section, and have to change with them.
    const double line_w = hint_x - cost_ink_x + w.gas_hint->size.x;
    w.take_cost->position.x = (cw - line_w) / 2 - cost_ink_x;
    w.gas_hint->position.x = w.take_cost->position.x + hint_x;
}

ExploreWidgets build_explore_layout(engine::Control& root, const ExploreLayoutParts& parts) {
    ExploreWidgets w;
    build_field(root, parts, w);
    build_header(root, parts, w);
    build_controls(root, parts, w);
    build_result(root, parts, w);
    return w;
}

}  // namespace game
