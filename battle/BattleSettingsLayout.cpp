/*
 * Creates the nodes of the squad setup screen at fixed places on a 750 by 1334 canvas and hands
 * back pointers to those the screen updates later. Nothing is connected here, and many texts and
 * textures start empty until the screen fills them in. The builders run from the top of the screen
 * down, and the shared vertical constants keep their bands apart. Several action controls overlap
 * on purpose and rely on the screen to show just the ones that fit the selected unit's state.
 */
#include "battle/BattleSettingsLayout.h"

#include "art/ArtSet.h"
#include "battle/Roster.h"
#include "core/Currency.h"
#include "core/UiStyle.h"
#include "engine/ui/Grid.h"

namespace game {

namespace {
using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace SL = battle_settings_layout;

// Four slots start at x 36, 208, 380 and 552, leaving gaps of 40. The row ends at y 318, 18 above
// the card.
constexpr double slots_y = 186, slot_side = 132, slot_step = 172, slots_x = 36;
// The badge is inset on both sides: 132 - 2 * 11 = 110.
constexpr double ring_inset = 11, ring_side = slot_side - 2 * ring_inset;
constexpr double card_y = 336;
// The card is 374 high and ends at 336 + 374 = 710, 12 above this row. A taller card would need
// the rows below moved down.
constexpr double actions_y = 722;
constexpr double list_y = 900;

// The rectangle is relative to the parent. The parent keeps the node, and the returned pointer is
// for access.
engine::Panel* panel(engine::Node& parent, const char* name, Rect r) {
    auto* p = parent.add<engine::Panel>(name, Vec2{r.w, r.h});
    style_panel(*p);
    p->position = {r.x, r.y};
    return p;
}

void build_balances(engine::Control& root, const BattleSettingsLayoutParts& parts, BattleSettingsWidgets& w) {
    auto* bar = root.add<engine::Control>("Balances", Vec2{750, 48});
    bar->position = {0, 104};
    // Builds one balance pill and returns its number label, the one part that changes later.
    // Position k counts from the left in steps of 122, so the six pills start at 12 and the last
    // ends at 622 + 114 = 736. Currency ids start at 1 and icon frames at 0, hence the minus one.
    auto pill = [&](const char* name, int currency, int k, Color colour) {
        auto* p = bar->add<engine::Panel>(std::string(name) + "Pill", Vec2{114, 44});
        style_panel(*p);
        // Half the height of 44, which makes the ends fully round.
        p->radius = 22;
        p->position = {12 + k * 122.0, 2};
        auto* icon = p->add<engine::TextureRect>(std::string(name) + "Icon",
                                                 parts.art.photo_frames.frame("currency_icon", currency - 1), Vec2{36, 36});
        icon->position = {4, 4};
        return add_label(*p, name, "0", {42, 0, 68, 44}, 22, colour, true, engine::TextAlign::Center);
    };
    w.gas = pill("GasNum", gas_id, 0, Color::hex(0x9ff0a0));
    // Gas holds position 0, so gene g takes position g + 1. The same number picks its quality
    // colour and its node name, from Frag1Num to Frag5Num.
    for (int g = 0; g < 5; ++g) {
        const std::string name = "Frag" + std::to_string(g + 1) + "Num";
        w.frags[static_cast<std::size_t>(g)] = pill(name.c_str(), gene1_id + g, g + 1, quality_colour(g + 1));
    }
}

void build_squad(engine::Control& root, const BattleSettingsLayoutParts& parts, BattleSettingsWidgets& w) {
    const ArtSet& art = parts.art;
    add_label(root, "SquadTitle", "出战虫群", {36, 152, 300, 32}, 24, palette::muted, true);
    add_label(root, "SquadHint", "点击出战的虫群可取消上阵", {300, 152, 414, 32}, 20, palette::muted, false,
          engine::TextAlign::Right);
    // The frames hang directly on the root, outside the rows below, so they stay visible when the
    // screen hides the parts of an empty slot.
    for (int i = 0; i < 4; ++i) {
        auto* back = root.add<engine::TextureRect>("SlotBack" + std::to_string(i + 1), art.ui.frame("slot_frame", 0),
                                                   Vec2{slot_side, slot_side});
        back->position = {slots_x + i * slot_step, slots_y};
        back->stretch = engine::TextureRect::Stretch::Scale;
        back->tint = Color(140, 150, 180);
    }
    // Four named rows of four parts each, so a script can reach SelectButton/Slot2.
    auto row = [&](const char* name) {
        // Each row already sits at slots_y, so the parts in it use heights measured from the top
        // of the slot.
        auto* r = root.add<engine::Control>(name, Vec2{750, slot_side});
        r->position = {0, slots_y};
        return r;
    };
    engine::Control* qualities = row("SelectQuality");
    engine::Control* roles = row("SelectRole");
    engine::Control* types = row("SelectType");
    engine::Control* buttons = row("SelectButton");
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string slot = "Slot" + std::to_string(i + 1);
        const double x = slots_x + static_cast<double>(i) * slot_step;
        SquadSlotWidgets& s = w.slots[i];
        // The round badge sits inside the square frame's rim, not over it.
        s.quality = qualities->add<engine::TextureRect>(slot, nullptr, Vec2{ring_side, ring_side});
        s.quality->position = {x + ring_inset, ring_inset};
        s.quality->stretch = engine::TextureRect::Stretch::Scale;
        s.role = roles->add<engine::AnimatedSprite>(slot, &parts.art.battle_frames);
        // Placed by the middle of the slot, 66 in from its left and top edges, while the other
        // parts are placed by their top left corner. Its size is 110 * 0.72 = 79.2, which keeps
        // the figure inside the badge.
        s.role->position = {x + slot_side / 2, slot_side / 2};
        s.role->size = {ring_side * 0.72, ring_side * 0.72};
        s.type = types->add<engine::TextureRect>(slot, nullptr, Vec2{32, 32});
        s.type->position = {x + ring_inset, ring_inset};
        // A flat button without text covers the whole slot, so a tap anywhere on it counts. The
        // screen hides it when the slot is empty.
        s.button = buttons->add<engine::Button>(slot, "", Vec2{slot_side, slot_side});
        s.button->position = {x, 0};
        s.button->skin.flat = true;
    }
}

// Row k sits 40 below the one before: k 0 is at y 112 and k 5 at 312. The value is a rich text
// because an evolved stat carries a coloured bonus mark, and it sits 2 lower than its caption.
engine::RichText* stat_row(engine::Node& card, const char* caption, const char* name, int k) {
    const double y = 112 + k * 40;
    add_label(card, (std::string(name) + "Caption").c_str(), caption, {300, y, 140, 36}, 24, palette::muted);
    auto* t = card.add<engine::RichText>(name, "", 26);
    t->set_rect({430, y + 2, 240, 36});
    t->style.color = palette::text;
    return t;
}

void build_card(engine::Control& root, const BattleSettingsLayoutParts& parts, BattleSettingsWidgets& w) {
    engine::Panel* card = panel(root, "RoleCard", {20, card_y, 710, 374});
    w.card = build_role_portrait(*card, parts.art, parts.preferences, "Copy",
                                 {{24, 24, 250, 250}, {24, 290, 250, 52}, {30, 350, 238, 14}, {}});
    w.role_name = add_label(*card, "RoleName", "", {300, 20, 390, 50}, 38, palette::text, true);
    w.quality_name = add_label(*card, "QualityName", "", {300, 72, 110, 34}, 26, palette::text, true);
    w.role_type_name = add_label(*card, "RoleTypeName", "", {410, 72, 200, 34}, 26, palette::accent, true);
    w.health = stat_row(*card, "血量", "HealthNum", 0);
    w.power = stat_row(*card, "攻击力", "PowerNum", 1);
    w.move_speed = stat_row(*card, "移动速度", "MoveSpeedNum", 2);
    w.attack_speed = stat_row(*card, "攻击速度", "AttackSpeedNum", 3);
    // Takes the place of row 4, at y 272 for the caption and 274 for the value. Distance gets no
    // evolution bonus, so a plain label is enough. If the spacing in stat_row() changes, these
    // numbers have to follow.
    add_label(*card, "DistanceNumCaption", "攻击距离", {300, 112 + 4 * 40, 140, 36}, 24, palette::muted);
    w.distance = add_label(*card, "DistanceNum", "", {430, 114 + 4 * 40, 240, 36}, 26, palette::text);
    w.worms = stat_row(*card, "虫卵数量", "WormNum", 5);
}

// The evolve row, the finished panel, the unlock button and the locked notice share one area. The
// screen's draw_card_state() and fill_evolution() decide which of them show, so a new control here
// needs its visibility set there as well.
void build_actions(engine::Control& root, const BattleSettingsLayoutParts& parts, BattleSettingsWidgets& w) {
    const ArtSet& art = parts.art;
    w.up_level_desc_bg = panel(root, "UpLevelDescBg", {20, actions_y, 440, 80});
    w.up_level_desc = add_label(*w.up_level_desc_bg, "UpLevelDesc", "", {20, 0, 400, 80}, 28, Color::hex(0x8dff6a), true);
    w.up_level = root.add<engine::Button>("UpLevelButton", "", Vec2{250, 80});
    style_gold_button(*w.up_level, art);
    w.up_level->position = {480, actions_y};
    // The texture stays empty here because the fragment currency depends on the selected unit.
    w.frag_icon = w.up_level->add<engine::TextureRect>("FragIcon", nullptr, Vec2{48, 48});
    w.frag_icon->position = {22, 16};
    w.up_level_text = add_label(*w.up_level, "UpLevelText", "", {72, 0, 170, 80}, 30, Color(70, 36, 0), true);

    // This row runs from 814 to 894 and ends 4 above the roster title at 898.
    const double row2 = actions_y + 92;
    w.go = root.add<engine::Button>("GoButton", "", Vec2{300, 80});
    style_accent_button(*w.go, art);
    w.go->position = {225, row2};
    w.go_text = add_label(*w.go, "EnsureGoText", "", {0, 0, 300, 80}, 34, Color(255, 255, 255), true, engine::TextAlign::Center);
    w.evolve_afford = root.add<AffordHint>(parts.ledger, parts.state, "EvolveAffordTime", 18);
    // Under the evolve button and clear of 上阵: a fragment's list of sources wraps there.
    w.evolve_afford->set_rect({540, row2, 190, 80});
    w.evolve_afford->wrap = true;
    w.evolve_afford->wrap_phrases = true;

    w.evolution_done = panel(root, "EvolutionDone", {20, actions_y, 710, 80});
    add_label(*w.evolution_done, "EvolutionDoneText", "已满级", {24, 0, 150, 80}, 32, palette::gold_light, true);
    add_label(*w.evolution_done, "EvolutionDoneHint", "五级进化全部完成，各项加成已生效", {170, 0, 520, 80}, 24, palette::muted,
              false, engine::TextAlign::Right);
    // Covers the same row as the evolve text and button, so it stays hidden until an unlocked unit
    // has no step left.
    w.evolution_done->visible = false;

    w.unlock = root.add<engine::Button>("UnLockRoleButton", "", Vec2{300, 80});
    style_gold_button(*w.unlock, art);
    // Reaches from 762 to 842 and so overlaps the deploy button, which starts at 814. The two
    // never clash, as one shows for a locked unit and the other for an unlocked one.
    w.unlock->position = {225, actions_y + 40};
    auto* gas = w.unlock->add<engine::TextureRect>("UnlockGasIcon", parts.art.photo_frames.frame("currency_icon", gas_id - 1),
                                                   Vec2{44, 44});
    gas->position = {40, 18};
    // The price is part of the text, while the screen checks and charges by unlock_gas, so both
    // have to change together.
    add_label(*w.unlock, "UnlockText", "10 解锁", {90, 0, 190, 80}, 32, Color(70, 36, 0), true);
    w.unlock_afford = root.add<AffordHint>(parts.ledger, parts.state, "UnlockAffordTime", 20);
    w.unlock_afford->set_rect({225, actions_y + 124, 300, 28});

    // Shown in the hidden state, where the unlock button is not offered yet.
    w.not_unlock = panel(root, "NotUnLockCondition", {20, actions_y + 30, 710, 100});
    add_label(*w.not_unlock, "NotUnLockText", "集齐上方四种矿物后即可解锁", {0, 10, 710, 44}, 30, palette::gold_light, true,
          engine::TextAlign::Center);
    add_label(*w.not_unlock, "NotUnLockHint", "建造新的矿场来发现矿物", {0, 54, 710, 36}, 22, palette::muted, false,
          engine::TextAlign::Center);
}

void build_roster(engine::Control& root, const BattleSettingsLayoutParts& parts, BattleSettingsWidgets& w) {
    add_label(root, "RosterTitle", "虫群图鉴", {36, list_y - 2, 300, 30}, 22, palette::muted, true);
    // The view is 306 high and a grid row takes 176 plus 8 of spacing, so one full row and most of
    // a second are visible.
    w.role_list = root.add<engine::ScrollList>("RoleList", Vec2{710, 306});
    w.role_list->position = {20, list_y + 30};
    w.role_list->background = Color(4, 8, 24, 160);
    // Four columns need 4 * 172 + 3 * 6 = 706, which fits the list's width of 710. Wider cells or
    // spacing would spill over the edge.
    auto grid = std::make_unique<engine::Grid>("ListContainer", 4, Vec2{172, 176});
    grid->spacing = 6;
    grid->row_spacing = 8;
    // The list takes ownership of the grid. The pointer kept here is what the screen later adds
    // the roster entries to.
    w.list_container = w.role_list->set_content(std::move(grid));
}
}  // namespace

// The shade and the stars come first, behind the rest. The returned pointers refer to nodes under
// root and are valid only as long as those nodes exist.
BattleSettingsWidgets build_battle_settings_layout(engine::Control& root, const BattleSettingsLayoutParts& parts) {
    BattleSettingsWidgets w;
    auto* shade = root.add<engine::Panel>("Backdrop", Vec2{750, 1334}, Color(5, 8, 24, 250));
    shade->radius = 0;
    shade->edge = Color(0, 0, 0, 0);
    // Stops presses on empty areas from reaching the battle screen underneath.
    shade->mouse_filter = engine::Control::MouseFilter::Stop;
    auto* stars = root.add<engine::TextureRect>("Stars", parts.art.backgrounds.frame("main", 0), Vec2{750, 1334});
    stars->stretch = engine::TextureRect::Stretch::Cover;
    stars->tint = Color(150, 160, 200);
    build_balances(root, parts, w);
    build_squad(root, parts, w);
    build_card(root, parts, w);
    build_actions(root, parts, w);
    build_roster(root, parts, w);
    w.return_battle = root.add<engine::Button>("ReturnBattle", "返回战场", Vec2{220, 76});
    style_plain_button(*w.return_battle, parts.art);
    // Starts hidden, and the screen's constructor slides it into view.
    w.return_battle->position = SL::return_hidden;
    return w;
}

}  // namespace game
