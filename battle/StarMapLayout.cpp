/*
 * Builds the star map's node tree under a 750 x 1334 root in five steps: sky, sign pages, title
 * with arrows, controls, overlays. The steps share one StarMapWidgets and store in it raw pointers
 * to the nodes they add, which stay valid only while those nodes live. The pages, card and marker
 * start invisible, the invade and return controls start off screen, and the sign name and reward
 * slots start empty. The caller has to fill, show, move and connect them.
 */
#include "battle/StarMapLayout.h"

#include "art/ArtSet.h"
#include "art/StarMapArt.h"
#include "battle/Campaign.h"
#include "battle/SignPage.h"
#include "core/LayoutKit.h"
#include "core/UiStyle.h"
#include "core/records/StarSigns.h"

namespace game {

namespace {
using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace K = layout_kit;
namespace ML = star_map_layout;

engine::ImagePtr background(const ArtSet& art, const std::string& name) { return art.backgrounds.frame(name, 0); }

void build_sky(engine::Control& root, const ArtSet& art, StarMapWidgets& w) {
    auto* space = root.add<engine::Panel>("Space", Vec2{750, 1334}, Color(4, 7, 22));
    space->radius = 0;
    space->edge = Color(0, 0, 0, 0);
    // Wide enough that the turning square covers the screen's bottom corners at any angle.
    w.bg = root.add<engine::TextureRect>("Bg", background(art, "star_map_bg"), Vec2{1760, 1760});
    // The square is centred on (375, 560), 880 being half its side. The farthest screen corners,
    // at the bottom, are about 860 from that centre, so a smaller square or a shifted centre can
    // bare them while it turns.
    w.bg->position = {375 - 880, 560 - 880};
    w.bg->stretch = engine::TextureRect::Stretch::Scale;
    w.guide = root.add<engine::TextureRect>("StarGuide", background(art, "star_guide"), Vec2{980, 980});
    // Centred on the middle of the sign pages; at 980 wide it runs 115 past each side of the
    // screen.
    w.guide->position = {375 - 490, ML::page_top + sign_page_height / 2 - 490};
    w.guide->stretch = engine::TextureRect::Stretch::Scale;
}

// Adds one page per star sign, in the order of star_sign_names, with one button per playable
// battle. `campaign.playable` is indexed alongside `campaign.battles`, so it needs at least as
// many entries. A battle whose star_sign_id matches no sign name gets no button.
void build_pages(engine::Control& root, const ArtSet& art, const Campaign& campaign, StarMapWidgets& w) {
    w.sign_group = root.add<engine::Control>("SignGroup", Vec2{750, sign_page_height});
    w.sign_group->position = {0, ML::page_top};
    for (int i = 0; i < star_sign_count; ++i) {
        const std::string name(star_sign_names[static_cast<std::size_t>(i)]);
        auto* page = w.sign_group->add<SignPage>(name, background(art, "sign_page" + std::to_string(i)));
        page->visible = false;
        w.pages[static_cast<std::size_t>(i)] = page;
        std::vector<int> ids;
        // A battle's id here is its index in `campaign.battles`. The same number becomes the
        // button's node name, so the battle can be found again from the button.
        for (std::size_t k = 0; k < campaign.battles.size(); ++k)
            if (campaign.playable[k] && campaign.battles[k].star_sign_id == name) ids.push_back(static_cast<int>(k));
        // The star positions depend on how many battles the page holds, so the ids are collected
        // before any button is placed.
        const auto points = sign_star_points(i, static_cast<int>(ids.size()));
        for (std::size_t k = 0; k < ids.size(); ++k) {
            auto* b = page->add<engine::Button>(std::to_string(ids[k]), "", ML::star_button);
            // The points are star centres while a position is the upper left corner, hence half a
            // button off each way: a star at (200, 300) puts the button at (148, 248).
            b->position = {points[k].x - ML::star_button.x / 2, points[k].y - ML::star_button.y / 2};
            b->skin.texture = art.ui.frame("sign_star", 0);
            b->skin.texture_pressed = art.ui.frame("sign_star", 1);
            b->skin.texture_disabled = art.ui.frame("sign_star", 2);
            b->toggle_mode = true;
            // The label is 184 wide and starts 40 left of the 104 wide button, so a long stage
            // name has room and stays centred under the star.
            K::label(*b, "StageName", battle_stage_name(campaign.battles[static_cast<std::size_t>(ids[k])].battle_name),
                     {-40, ML::star_button.y - 6, ML::star_button.x + 80, 36}, 24, palette::text);
        }
    }
}

void build_title(engine::Control& root, const ArtSet& art, StarMapWidgets& w) {
    auto* plate = root.add<engine::Panel>("SignPlate", Vec2{520, 84});
    style_panel(*plate);
    // Half the plate's height, which rounds its ends fully. It is set after style_panel so that
    // the style cannot replace it.
    plate->radius = 42;
    plate->position = {115, 108};
    w.sign_name = K::label(*plate, "SignName", "", {0, 0, 520, 84}, 40, palette::gold_light, true);

    // Frames of switch_arrow go in pairs, the pressed picture two after the normal one: left uses
    // 0 and 2, right uses 1 and 3. The 140 high button is centred on the page's height.
    auto arrow = [&](const char* name, int frame, double x) {
        auto* b = root.add<engine::Button>(name, "", Vec2{84, 140});
        b->position = {x, ML::page_top + sign_page_height / 2 - 70};
        b->skin.texture = art.ui.frame("switch_arrow", frame);
        b->skin.texture_pressed = art.ui.frame("switch_arrow", frame + 2);
        return b;
    };
    w.left = arrow("LeftSwitch", 0, 6);
    // The 84 wide button ends at 744, leaving the same margin of 6 as on the left.
    w.right = arrow("RightSwitch", 1, 750 - 90);
}

// The renew button and the over tip share the strip 16 below the pages and would overlap, so show
// only one of them at a time.
void build_controls(engine::Control& root, const ArtSet& art, StarMapWidgets& w) {
    w.renew = root.add<engine::Button>("ReNewButton", "回到当前星图", Vec2{260, 72});
    style_accent_button(*w.renew, art);
    w.renew->text_style.size = 28;
    w.renew->position = {245, ML::page_top + sign_page_height + 16};
    w.renew->visible = false;

    w.over_tip = root.add<engine::Panel>("OverTip", Vec2{560, 72});
    // StarMapWidgets keeps the tip as a plain Control, but style_panel wants a Panel. The cast
    // holds because the node was added as a Panel just above; change both together.
    style_panel(*static_cast<engine::Panel*>(w.over_tip));
    w.over_tip->position = {95, ML::page_top + sign_page_height + 16};
    K::label(*w.over_tip, "OverTipText", "所有星域已被虫巢征服", {0, 0, 560, 72}, 30, palette::gold_light, true);
    w.over_tip->visible = false;

    w.invade_panel = root.add<engine::Control>("Invade", Vec2{440, 170});
    // Starts at y 1400, below the 1334 high screen. Button and hint are children of this panel, so
    // moving the panel moves both.
    w.invade_panel->position = ML::invade_hidden;
    w.invade = w.invade_panel->add<engine::Button>("InvadeButton", "进 攻", Vec2{440, 130});
    w.invade->skin.texture = art.ui.frame("button_red", 0);
    w.invade->skin.texture_pressed = art.ui.frame("button_red", 1);
    w.invade->skin.texture_disabled = art.ui.frame("button_grey", 0);
    w.invade->text_style.size = 52;
    w.invade->text_style.bold = true;
    K::label(*w.invade_panel, "InvadeHint", "只可进攻标记的星域", {0, 134, 440, 34}, 22, palette::muted);

    w.return_mine = root.add<engine::Button>("ReturnMine", "返回矿场", Vec2{220, 80});
    style_plain_button(*w.return_mine, art);
    // At x -260 the 220 wide button ends 40 left of the screen.
    w.return_mine->position = ML::return_hidden;
}

void build_overlays(engine::Control& root, const ArtSet& art, StarMapWidgets& w) {
    w.float_mark = root.add<engine::AnimatedSprite>("FloatMark", &art.ui);
    w.float_mark->size = {64, 76};
    // With centring off, the position is the marker's upper left corner, which is what mark_offset
    // is measured for.
    w.float_mark->centered = false;
    w.float_mark->configure("float_mark", 10, engine::Playback::Loop);
    w.float_mark->play("float_mark");
    w.float_mark->visible = false;

    w.reward_card = root.add<engine::Panel>("RewardDialog", ML::card_size);
    style_panel(*w.reward_card);
    w.reward_card->fill = Color(14, 26, 58, 245);
    w.reward_card->visible = false;
    w.card_name = K::label(*w.reward_card, "CardName", "", {0, 10, ML::card_size.x, 44}, 28, palette::gold_light, true);
    K::label(*w.reward_card, "RewardTitle", "胜利奖励", {0, 54, ML::card_size.x, 28}, 20, palette::muted);
    // Slots are 100 apart, starting at 20. Icon and number share a centre line: in the first slot
    // the icon spans 33 to 97 and the number box 14 to 116, both centred on 65. The middle slot's
    // centre, 165, is also the card's.
    for (int s = 0; s < 3; ++s) {
        const double x = 20 + s * 100;
        const std::string n = std::to_string(s + 1);
        auto* icon = w.reward_card->add<engine::TextureRect>("RwardIcon" + n, nullptr, Vec2{64, 64});
        icon->position = {x + 13, 88};
        w.reward_icons[static_cast<std::size_t>(s)] = icon;
        w.reward_nums[static_cast<std::size_t>(s)] =
            K::label(*w.reward_card, ("RewardNum" + n).c_str(), "", {x - 6, 154, 102, 34}, 26, palette::text, true);
    }
}
}  // namespace

StarMapWidgets build_star_map_layout(engine::Control& root, const ArtSet& art, const Campaign& campaign) {
    StarMapWidgets w;
    build_sky(root, art, w);
    build_pages(root, art, campaign, w);
    build_title(root, art, w);
    build_controls(root, art, w);
    build_overlays(root, art, w);
    return w;
}

}  // namespace game
