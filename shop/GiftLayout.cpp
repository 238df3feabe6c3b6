/*
 * Builds the widgets of the box screen: frame, score panel, main view, reward dialog and odds
 * dialog. Each builder adds its nodes under the given root and records in GiftWidgets the ones to
 * be reached later. Many start empty, with no text or texture, and both dialogs start invisible;
 * the holder of the widgets has to fill, move and show them. Positions are fixed numbers on a 750
 * x 1334 canvas, several of them derived from one another.
 */
#include "shop/GiftLayout.h"

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/LayoutKit.h"
#include "core/UiStyle.h"
#include "engine/ui/Grid.h"
#include "shop/BoxRules.h"
#include "shop/PrizeCard.h"

namespace game {

namespace {

using engine::Vec2;
using namespace gift_layout;

namespace K = layout_kit;

void build_frame(engine::Control& root, const ArtSet& art, GiftWidgets& w) {
    auto* back = root.add<engine::TextureRect>("GiftBack", art.backgrounds.frame("main", 0), Vec2{750, 1334});
    back->stretch = engine::TextureRect::Stretch::Cover;
    auto* dim = root.add<engine::Panel>("GiftDim", Vec2{750, 1334}, engine::Color(6, 10, 30, 120));
    dim->radius = 0;
    dim->edge = engine::Color(0, 0, 0, 0);
    dim->mouse_filter = engine::Control::MouseFilter::Stop;  // the mines below take no press

    w.title = root.add<engine::Control>("GiftTitle", Vec2{750, 104});
    // The title, the description button and the return button start at their hidden coordinates,
    // so they need moving before they are in place.
    w.title->position = {0, title_hidden_y};
    add_title_ribbon(*w.title, {{175, 2, 400, 96}, engine::Color(70, 44, 10, 240), palette::gold_light.with_alpha(220),
                                engine::Color(60, 30, 0, 255), art.photo_frames.frame("currency_icon", high_box_id - 1),
                                {30, 14, 68, 68}, "资源箱", {104, 0, 220, 96}});

    w.desc_button = root.add<engine::Button>("EnterDescButton", "?", Vec2{84, 84});
    // Only x is hidden here; y already follows the title's shown position, so the button needs
    // moving sideways alone.
    w.desc_button->position = {desc_hidden_x, title_shown_y + 8};
    style_accent_button(*w.desc_button, art);
    w.desc_button->text_style.size = 46;
    w.desc_button->text_style.bold = true;

    w.return_button = root.add<engine::Button>("GiftReturn", "返回", Vec2{200, 84});
    w.return_button->position = {return_hidden_x, 1228};
    style_plain_button(*w.return_button, art);
    w.return_button->text_style.size = 34;
    w.return_button->text_style.bold = true;
}

void build_score(engine::Control& root, const ArtSet& art, GiftWidgets& w) {
    auto* panel = root.add<engine::Panel>("ScorePanel", Vec2{694, 196});
    style_panel(*panel);
    panel->position = {28, 240};
    w.light = panel->add<engine::TextureRect>("Light", art.effects.frame("score_light", 0), Vec2{220, 220});
    // Light and icon share the centre (110, 98): 0 + 110 and -12 + 110 for the light, 58 + 52 and
    // 46 + 52 for the icon. Move them together.
    w.light->position = {0, -12};
    w.light->tint = palette::gold_light;
    w.bonus_icon = panel->add<engine::TextureRect>("BonusIcon", nullptr, Vec2{104, 104});
    w.bonus_icon->position = {58, 46};
    w.score_bar = panel->add<engine::ProgressBar>("ScoreBar", Vec2{300, 34});
    w.score_bar->position = {214, 36};
    w.score_bar->fill = palette::gold_light;
    w.score_text = K::label(*w.score_bar, "ScoreText", "", {0, 0, 300, 34}, 24, palette::text, true);
    w.score_tip = panel->add<engine::RichText>("ScoreTip", "", 25);
    w.score_tip->set_rect({214, 98, 460, 84});
    w.score_tip->style.color = palette::text;
    w.claim = panel->add<engine::Button>("MaxRewardButton", "领取", Vec2{150, 70});
    // The bar ends at 214 + 300 = 514, leaving 16 before this button, which itself ends at 680 in
    // a panel 694 wide.
    w.claim->position = {530, 18};
    style_gold_button(*w.claim, art);
    w.claim->text_style.size = 32;
    w.claim->text_style.bold = true;
}

void build_main_view(engine::Control& root, const ArtSet& art, GiftWidgets& w) {
    w.box_icon = root.add<engine::TextureRect>("BoxIcon", nullptr, Vec2{58, 58});
    // The icon ends at 198 + 58 = 256, past the start of the name's rect at 218. The four spaces
    // that begin each kind's name shift the text away from it.
    w.box_icon->position = {198, 464};
    w.box_name = root.add<engine::RichText>("BoxName", "", 40);
    w.box_name->set_rect({218, 466, 360, 60});
    w.box_name->style.bold = true;
    w.box_glow = root.add<engine::TextureRect>("BoxGlow", art.effects.frame("score_light", 0), Vec2{460, 460});
    // The glow's centre, 145 + 230 and 482 + 230, is the point (375, 712) at which the box sprite
    // is placed, so the two must move together.
    w.box_glow->position = {145, 482};
    w.box_anima = root.add<engine::AnimatedSprite>("BoxAnima", &art.effects);
    w.box_anima->position = {375, 712};
    w.box_anima->size = {380, 380};
    // Sets up every kind's animation in advance as one that plays once, so switching kinds needs
    // no further setup.
    for (int k = 1; k <= box_kind_count; ++k) w.box_anima->configure(box_kind(k).animation, 12, engine::Playback::Once);
    w.box_count = K::label(root, "BoxCount", "", {275, 892, 200, 50}, 40, palette::gold_light, true);
    auto* hint_back = root.add<engine::Panel>("RateHintBack", Vec2{360, 52}, engine::Color(20, 30, 70, 210));
    hint_back->position = {195, 948};
    hint_back->radius = 26;
    w.rate_hint = K::label(*hint_back, "RateHint", "", {0, 0, 360, 52}, 26, palette::accent, true);

    auto arrow = [&](const char* name, const char* strip, double x) {
        auto* b = root.add<engine::Button>(name, "", Vec2{96, 120});
        b->position = {x, 652};
        b->skin.flat = true;
        b->icon = art.ui.frame(strip, 0);
        return b;
    };
    w.left_arrow = arrow("LeftArrow", "arrow_left", 40);
    // Mirrors the left arrow: 750 - 40 - 96 = 614 leaves the same margin of 40 on the right.
    w.right_arrow = arrow("RightArrow", "arrow_right", 750 - 40 - 96);

    for (int k = 1; k <= box_kind_count; ++k) {
        const BoxKind& kind = box_kind(k);
        auto* b = root.add<engine::Button>("BoxButton" + std::to_string(k), "", Vec2{204, 96});
        // The buttons start at 30, 270 and 510, with 36 between them; a fourth kind would start at
        // 750, off the canvas.
        b->position = {30 + (k - 1) * 240.0, 1030};
        style_plain_button(*b, art);
        // Currency ids count from 1 and icon frames from 0.
        b->icon = art.photo_frames.frame("currency_icon", kind.currency - 1);
        b->icon_rect = {14, 12, 72, 72};
        b->text_style.size = 32;
        b->text_style.bold = true;
        b->text_style.align = engine::TextAlign::Right;
        // Kind k sits in slot k - 1 here and in `open_tips`, so both arrays need room for
        // `box_kind_count` entries.
        w.kind_buttons[static_cast<std::size_t>(k - 1)] = b;
        auto* tip = root.add<engine::AnimatedSprite>("OpenTipAnima" + std::to_string(k), &art.effects);
        // Placed from the button's own x, so the tip follows if the row of buttons is moved.
        tip->position = {b->position.x + 170, 1020};
        tip->size = {44, 44};
        tip->default_fps = 6;
        tip->rotation = 180;
        tip->play("hint");
        w.open_tips[static_cast<std::size_t>(k - 1)] = tip;
    }

    w.open = root.add<engine::Button>("OpenButton", "", Vec2{310, 96});
    w.open->position = {(750 - 310) / 2.0, 1140};
    style_gold_button(*w.open, art);
    w.open->text_style.size = 38;
    w.open->text_style.bold = true;
}

void build_reward(engine::Control& root, const ArtSet& art, GiftWidgets& w) {
    w.reward = root.add<engine::Control>("GiftRewardDiag", Vec2{750, 1334});
    w.reward->visible = false;
    w.reward_shadow = K::backdrop(*w.reward, "RewardShadow");
    // The title sits over the score bar and the panel over the bright box name: both need a
    // darker ground than the other dialogs' to stay readable.
    w.reward_shadow->fill = palette::backdrop.with_alpha(210);
    K::label(*w.reward, "RewardTitle", "获得奖励", {0, 250, 750, 70}, 48, palette::gold_light, true);
    auto* panel = w.reward->add<engine::Panel>("RewardPanel", Vec2{680, 690});
    style_panel(*panel);
    panel->fill = palette::panel.with_alpha(255);
    panel->position = {35, 330};
    // Takes presses on the panel itself, so that they do not reach the shadow behind it as a press
    // on the blank area would.
    panel->mouse_filter = engine::Control::MouseFilter::Stop;
    w.cards = panel->add<engine::ScrollList>("GridContain", Vec2{640, 650});
    w.cards->position = {20, 20};
    auto grid = std::make_unique<engine::Grid>("CardGrid", 4, PrizeCard::card_size);
    grid->spacing = 20;
    grid->padding = 6;
    // Only the width is fixed, matching the list's 640. All settings are made before the grid is
    // moved into the list, because `grid` is null afterwards.
    grid->size.x = 640;
    w.cards->set_content(std::move(grid));

    w.confirm = w.reward->add<engine::Button>("ConfirmButton", "确定", Vec2{240, 92});
    w.confirm->position = {110, 1050};
    style_accent_button(*w.confirm, art);
    w.confirm->text_style.size = 36;
    w.confirm->text_style.bold = true;
    w.again = w.reward->add<engine::Button>("AgainButton", "", Vec2{240, 92});
    // With the confirm button at 110..350 and this one at 400..640, the pair is centred with 110
    // free on each side.
    w.again->position = {400, 1050};
    style_gold_button(*w.again, art);
    w.again->text_style.size = 36;
    w.again->text_style.bold = true;
    w.close_hint = K::label(*w.reward, "CloseHint", "点击空白处关闭", {0, 1160, 750, 44}, 26, palette::muted);

    // Spans the whole dialog and is added after the cards and buttons. While visible it lies over
    // them, so it has to be hidden before they can be pressed.
    w.skip = w.reward->add<engine::Button>("QuikeShadow", "", Vec2{750, 1334});
    w.skip->skin.flat = true;
    // Keeps keyboard focus off a button that has no visible shape of its own.
    w.skip->focusable = false;
    K::label(*w.skip, "SkipHint", "点击跳过", {0, 1090, 750, 50}, 30, palette::text.with_alpha(200));
}

void build_desc(engine::Control& root, const ArtSet& art, GiftWidgets& w) {
    w.desc = root.add<engine::Control>("GiftDescDiag", Vec2{750, 1334});
    w.desc->visible = false;
    w.desc_shadow = K::backdrop(*w.desc, "DescShadow");
    auto* panel = w.desc->add<engine::Panel>("DescPanel", Vec2{680, 1020});
    style_panel(*panel);
    panel->fill = palette::panel.with_alpha(248);  // the lines stay readable over the box
    panel->position = {35, 190};
    // As in the reward dialog, presses on the panel stop here and do not fall through to the
    // shadow.
    panel->mouse_filter = engine::Control::MouseFilter::Stop;
    K::label(*panel, "DescTitle", "资源箱说明 · 奖励概率", {0, 16, 680, 64}, 38, palette::gold_light, true);
    w.desc_close = panel->add<engine::Button>("DescCloseButton", "", Vec2{72, 72});
    w.desc_close->position = {596, 12};
    w.desc_close->skin.flat = true;
    w.desc_close->icon = art.ui.frame("close", 0);
    w.odds = panel->add<engine::ScrollList>("OddsList", Vec2{640, 900});
    // The title ends at 80 and the list runs from 96 to 996, inside the panel's 1020; a taller
    // list would need a taller panel.
    w.odds->position = {20, 96};
}

}  // namespace

// The dialogs are built last, after the controls they are to cover. The returned struct holds
// plain pointers to nodes under `root`, so it must not be used once those nodes are gone.
GiftWidgets build_gift_layout(engine::Control& root, const ArtSet& art) {
    GiftWidgets w;
    build_frame(root, art, w);
    build_score(root, art, w);
    build_main_view(root, art, w);
    build_reward(root, art, w);
    build_desc(root, art, w);
    return w;
}

}  // namespace game
