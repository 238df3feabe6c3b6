/*
 * Creates the battle screen's widget tree under one root and hands back pointers to the parts that
 * change during play. build_battle_layout runs the builders in turn, each filling its share of one
 * BattleWidgets; build_desc ends with a first place_preparation, which needs the gift row, wells
 * and buttons made before it. Much starts hidden, empty or at an off position and waits for its
 * user to fill, show or move it. The pointers last no longer than the nodes under the root.
 */
#include "battle/BattleLayout.h"

#include <tuple>

#include "art/ArtSet.h"
#include "battle/BattleField.h"
#include "battle/SquadSlot.h"
#include "core/LayoutKit.h"
#include "core/Ledger.h"
#include "core/UiStyle.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Timer.h"

namespace game {

namespace {
using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace B = battle_layout;
namespace K = layout_kit;

constexpr Color space_colour = Color(4, 7, 22);
constexpr Color enemy_red = Color::hex(0xff6b5e);

// Names count from 1 while the arrays count from 0: index 0 gives EnemyTimer1.
std::string indexed(const char* name, std::size_t i) { return name + std::to_string(i + 1); }

void build_field(engine::Control& root, const BattleParts& parts, BattleEvents& events, BattleWidgets& w) {
    const ArtSet& art = parts.art;
    auto* space = root.add<engine::Panel>("Space", Vec2{750, 1334}, space_colour);
    space->radius = 0;
    space->edge = Color(0, 0, 0, 0);
    w.camera = root.add<engine::Camera>("BattlefCamera", Vec2{375, 667});
    w.camera->set_offset(B::preparation_view);
    // Ground and field hang under the camera and move with its view, while the space panel stays
    // fixed on the root. The picture runs from y -120 to 1340, past the field's 0 to 1140 at both
    // ends, which leaves ground to show when the view shifts.
    auto* ground = w.camera->add<engine::TextureRect>("FieldGround", art.backgrounds.frame("battle", 0), Vec2{750, 1460});
    ground->position = {0, -120};
    ground->stretch = engine::TextureRect::Stretch::Scale;
    w.field = w.camera->add<BattleField>(events);
    w.field->damage_numbers().write_with(parts.ledger);
    auto* hive = w.field->base().add<engine::Sprite>("BaseAnima");
    hive->set_frame(parts.art.battle_frames, "battle_base", 0);
}

void build_gauges(engine::Control& root, const BattleParts& parts, BattleWidgets& w) {
    auto* top = K::panel(root, "TopBar", {20, 96, 710, 84});
    K::label(*top, "BaseTitle", "敌方巢穴", {20, 6, 140, 72}, 28, enemy_red, true);
    w.base_bar = top->add<engine::ProgressBar>("BaseFloodBar", Vec2{360, 28});
    w.base_bar->position = {160, 28};
    w.base_bar->fill = Color::hex(0xe2434b);
    w.base_bar->show_percent = false;
    K::picture(*top, "EnemyIcon", parts.art.battle_frames.frame("role_type", 0), {540, 18, 48, 48});
    w.left_enemies = K::label(*top, "LeftEnemyNum", "", {592, 6, 110, 72}, 30, palette::text, true, engine::TextAlign::Left);
    // This button and the speed button sit 16 below the top bar (96 + 84 + 16 = 196) and line up
    // with its ends: 580 + 150 = 730 on the right, 20 on the left.
    w.revoke = root.add<engine::Button>("RevokeButton", "撤退", Vec2{150, 68});
    style_plain_button(*w.revoke, parts.art);
    w.revoke->position = {580, 196};
    w.revoke->visible = false;
    w.speed = root.add<engine::Button>("SpeedButton", speed_text(false), Vec2{150, 68});
    style_plain_button(*w.speed, parts.art);
    w.speed->position = {20, 196};
    w.speed->visible = false;
    w.enemy_timer_group = root.add<engine::Node>("EnemyTimer");
    // All get the same interval of 1.0 here and repeat; nothing in this builder starts or stops
    // them.
    for (std::size_t k = 0; k < w.enemy_timers.size(); ++k)
        w.enemy_timers[k] =
            w.enemy_timer_group->add<engine::Timer>(indexed("EnemyTimer", k), 1.0, engine::Timer::Mode::Repeating);
}

void build_squad(engine::Control& root, const BattleParts& parts, BattleWidgets& w) {
    auto* bar = K::panel(root, "SquadBar", {10, 1140, 730, 186});
    bar->fill = Color(10, 18, 44, 225);
    for (std::size_t i = 0; i < w.slots.size(); ++i) {
        w.slots[i] = root.add<SquadSlot>(parts, static_cast<int>(i + 1));
        // Slots are children of the root, not of the bar, so these are root coordinates: the first
        // stands at x = 22 and the second at 200.
        w.slots[i]->position = {22 + 178.0 * static_cast<double>(i), 1146};
        w.slots[i]->visible = false;
    }
    w.settings = root.add<engine::Button>("BattleSettingButton", "编 队", Vec2{220, 84});
    style_accent_button(*w.settings, parts.art);
    w.settings->position = B::settings_hidden;
    w.return_sign = root.add<engine::Button>("ReturnSignButton", "返回星图", Vec2{220, 84});
    style_plain_button(*w.return_sign, parts.art);
    w.return_sign->position = B::return_hidden;
    w.select_tip = root.add<engine::Control>("SelectTip", Vec2{750, 60});
    // The hint fills the empty squad bar; its arrow points at the setup button.
    w.select_tip->position = {0, 1200};
    K::label(*w.select_tip, "SelectTipText", "尚未上阵虫族单位，请先编队", {0, 0, 750, 60}, 30, palette::gold_light, true);
    auto* arrow = w.select_tip->add<engine::AnimatedSprite>("SelectTipAnima", &parts.art.battle_frames);
    arrow->position = {140, -176};
    arrow->size = {64, 64};
    arrow->configure("select_tip", 8, engine::Playback::Loop);
    w.select_tip_anima = arrow;
    w.select_tip->visible = false;
}

void build_enemy_reviews(engine::Panel& desc, const BattleParts& parts, BattleWidgets& w) {
    const double cw = B::desc_size.x;
    K::label(desc, "EnemyTitle", "— 敌军情报 —", {0, 96, cw, 34}, 24, palette::muted);
    for (std::size_t k = 0; k < w.enemy_reviews.size(); ++k) {
        // 60 narrower than the panel and set in by 30, so both margins match. Rows are one
        // review_step apart from review_top, the same sums place_preparation uses to find where
        // they end.
        auto* row = desc.add<engine::Panel>(indexed("EnemyReview", k), Vec2{cw - 60, 80}, Color(6, 12, 32, 170));
        row->position = {30, B::review_top + B::review_step * static_cast<double>(k)};
        row->radius = 16;
        w.enemy_reviews[k] = row;
        // No frame yet: photo, type and text stay blank until a battle's data is filled in. The
        // text starts at 142 and is cw - 220 wide, which leaves 18 before the row's edge.
        w.enemy_photos[k] = K::picture(*row, indexed("EnemyPhoto", k).c_str(), nullptr, {10, 4, 72, 72});
        w.enemy_types[k] = K::picture(*row, indexed("EnemyType", k).c_str(), nullptr, {90, 20, 40, 40});
        w.enemy_descs[k] = K::label(*row, indexed("EnemyDesc", k).c_str(), "", {142, 0, cw - 220, 80}, 30, palette::text,
                                    false, engine::TextAlign::Left);
    }
}

void build_desc(engine::Control& root, const BattleParts& parts, BattleWidgets& w) {
    const double cw = B::desc_size.x;
    w.desc = K::panel(root, "BattleDesc", {B::desc_hidden.x, B::desc_hidden.y, cw, B::desc_size.y});
    w.battle_name = K::label(*w.desc, "BattleName", "", {0, 24, cw, 60}, 42, palette::text, true);
    build_enemy_reviews(*w.desc, parts, w);
    w.gift_row = w.desc->add<engine::Control>("GiftRow", Vec2{cw, 36 + B::gift_well_h});
    K::label(*w.gift_row, "GiftTitle", "— 战利品 —", {0, 0, cw, 34}, 24, palette::muted);
    for (std::size_t k = 0; k < w.gift_types.size(); ++k) {
        auto* well = w.gift_row->add<engine::Panel>(indexed("GiftWell", k), Vec2{B::gift_well_w, B::gift_well_h},
                                                    Color(6, 12, 32, 170));
        well->radius = 16;
        // A starting place only; place_preparation moves the visible wells so that they stand
        // centred.
        well->position = {30 + (B::gift_well_w + B::gift_well_gap) * static_cast<double>(k), 36};
        well->visible = false;  // until a prize fills it
        w.gift_wells[k] = well;
        w.gift_types[k] = K::picture(*well, indexed("GiftType", k).c_str(), nullptr, {B::gift_well_w / 2 - 30, 8, 60, 60});
        w.gift_descs[k] = K::label(*well, indexed("GiftDesc", k).c_str(), "", {6, 68, B::gift_well_w - 12, 28}, 22,
                                   palette::text, false);
        w.gift_nums[k] = K::label(*well, indexed("GiftNum", k).c_str(), "", {6, 96, B::gift_well_w - 12, 30}, 28,
                                  palette::gold_light, true);
    }
    w.start = w.desc->add<engine::Button>("StartBattleButton", "开始进攻", Vec2{300, 90});
    style_gold_button(*w.start, parts.art);
    w.start->text_style.size = 38;
    // The x is final, half of 300 left of the middle; the y of 684 here and on the tip is replaced
    // by place_preparation below.
    w.start->position = {cw / 2 - 150, 684};
    // Shares the start button's place and starts hidden; showing both would lay one over the
    // other.
    w.over_tip = K::label(*w.desc, "OverTip", "所有星图均已征服", {0, 684, cw, 90}, 36, palette::accent, true);
    w.over_tip->visible = false;
    place_preparation(w, w.enemy_reviews.size());
}

engine::Panel* card(engine::Control& root, const char* name, const char* title, Color ribbon) {
    auto* c = K::panel(root, name, {B::card_hidden.x, B::card_hidden.y, B::card_size.x, B::card_size.y});
    c->fill = Color(14, 26, 58, 248);
    c->visible = false;
    // At y -36 the ribbon of 84 stands 36 above the card's top edge and 48 within it.
    engine::Panel* r = add_title_ribbon(*c, {.rect = {105, -36, 400, 84},
                          .fill = ribbon,
                          .edge = Color(255, 255, 255, 150),
                          .outline = Color(0, 0, 0, 160),
                          .text = title,
                          .text_rect = {0, 0, 400, 84}});
    // The lookup goes by node name; if no such label is found, the title just keeps the alignment
    // it was given.
    if (auto* t = r->find_as<engine::Label>("TitleLabel")) t->style.align = engine::TextAlign::Center;
    return c;
}

struct Named {
    const char* name;
    const char* text;
};

// An end card's two actions: the plain one on the left, the one a video pays for in gold.
std::pair<engine::Button*, engine::Button*> card_buttons(engine::Panel& card, const BattleParts& parts, Named plain,
                                                         Named video) {
    const double cw = B::card_size.x;
    auto* left = card.add<engine::Button>(plain.name, plain.text, Vec2{240, 88});
    style_plain_button(*left, parts.art);
    left->position = {40, 420};
    auto* right = card.add<engine::Button>(video.name, video.text, Vec2{240, 88});
    style_gold_button(*right, parts.art);
    // 240 wide from cw - 280 leaves 40 on the right, the same margin the left button has.
    right->position = {cw - 280, 420};
    // Callers unpack by order, plain first and video second; swapping them would swap what the two
    // buttons do.
    return {left, right};
}

void build_reward_card(engine::Control& root, const BattleParts& parts, BattleWidgets& w) {
    const double cw = B::card_size.x;
    w.reward_dialog = card(root, "RewardDialog", "战斗胜利", Color::hex(0xc98a1a));
    w.win_reason = K::label(*w.reward_dialog, "WinReason", "", {20, 62, cw - 40, 40}, 26, palette::text, true);
    K::label(*w.reward_dialog, "RewardTitle", "本次战利品", {0, 104, cw, 36}, 24, palette::muted);
    for (std::size_t k = 0; k < w.reward_icons.size(); ++k) {
        const double x = 20 + 190.0 * static_cast<double>(k);
        auto* well = w.reward_dialog->add<engine::Panel>(indexed("RewardWell", k), Vec2{170, 220}, Color(6, 12, 32, 190));
        well->position = {x, 146};
        well->radius = 20;
        w.reward_icons[k] = K::picture(*well, indexed("RwardIcon", k).c_str(), nullptr, {35, 14, 100, 100});
        w.reward_names[k] = K::label(*well, indexed("RewardName", k).c_str(), "", {0, 120, 170, 34}, 24, palette::muted, true);
        w.reward_nums[k] = K::label(*well, indexed("RewardNum", k).c_str(), "", {0, 160, 170, 44}, 34, palette::gold_light, true);
    }
    std::tie(w.single_reward, w.double_reward) =
        card_buttons(*w.reward_dialog, parts, {"SingleRewardButton", "领取"}, {"DoubleRewardButton", "双倍领取"});
    // This label and the double button share the middle cw - 160 (cw - 300 + 140 and cw - 280 +
    // 120), so the note is centred under the button, 8 below its end at 508.
    K::label(*w.reward_dialog, "DoubleNote", "观看视频，战利品翻倍", {cw - 300, 516, 280, 34}, 22, palette::muted);
}

void build_fail_card(engine::Control& root, const BattleParts& parts, BattleWidgets& w) {
    const double cw = B::card_size.x;
    w.fail_dialog = card(root, "FailDialog", "进攻失败", Color::hex(0x8a2f3a));
    // Parts stack without overlap: text to 130, egg 140 to 260, hint 268 to 344, note 354 to 394,
    // buttons from 420. A taller part has to push those below it.
    K::label(*w.fail_dialog, "FailText", "进攻受挫，虫群退回巢穴", {0, 80, cw, 50}, 32, palette::text, true);
    K::picture(*w.fail_dialog, "FailEgg", parts.art.battle_frames.frame("role_born", 0), {cw / 2 - 60, 140, 120, 120});
    w.fail_hint = K::label(*w.fail_dialog, "FailHint", "", {30, 268, cw - 60, 76}, 26, palette::gold_light, true);
    w.worm_note = K::label(*w.fail_dialog, "WormNote", "观看视频，下一次进攻虫卵翻倍", {0, 354, cw, 40}, 26, palette::muted);
    std::tie(w.next_battle, w.double_worm) =
        card_buttons(*w.fail_dialog, parts, {"NextBattleButton", "继续"}, {"DoubleWormButton", "虫卵翻倍"});
}

}  // namespace

std::string speed_text(bool fast) { return fast ? "速度 x2" : "速度 x1"; }

// Has to run again after a change in which wells are visible or how many enemies are listed: it
// reads the visible flags and lays out from them, and does not hide enemy rows itself.
void place_preparation(BattleWidgets& w, std::size_t enemy_rows) {
    const double cw = B::desc_size.x;
    // At least one row's space is kept, so with 0 enemies the layout is that of 1.
    const double rows_end = B::review_top + B::review_step * static_cast<double>(std::max<std::size_t>(1, enemy_rows));
    w.gift_row->position = {0, rows_end + 6};
    std::size_t shown = 0;
    for (engine::Panel* well : w.gift_wells) shown += well->visible ? 1 : 0;
    // Two visible wells take 2 widths and 1 gap, three take 3 and 2. With none, the test keeps the
    // unsigned shown - 1 from wrapping round to a huge number.
    const double span = static_cast<double>(shown) * B::gift_well_w + static_cast<double>(shown > 0 ? shown - 1 : 0) * B::gift_well_gap;
    double x = (cw - span) / 2;
    for (engine::Panel* well : w.gift_wells) {
        if (!well->visible) continue;
        well->position.x = x;
        x += B::gift_well_w + B::gift_well_gap;
    }
    // The chain runs downwards: the row's end plus 16 gives start_y, and the panel ends at start_y
    // + 90 + 22, so it grows or shrinks with the number of enemy rows.
    const double start_y = w.gift_row->position.y + w.gift_row->size.y + 16;
    w.start->position.y = start_y;
    w.over_tip->position.y = start_y;
    w.desc->size.y = start_y + w.start->size.y + 22;
}

BattleWidgets build_battle_layout(engine::Control& root, const BattleParts& parts, BattleEvents& events) {
    BattleWidgets w;
    build_field(root, parts, events, w);
    build_gauges(root, parts, w);
    build_squad(root, parts, w);
    build_desc(root, parts, w);
    build_reward_card(root, parts, w);
    build_fail_card(root, parts, w);
    return w;
}

}  // namespace game
