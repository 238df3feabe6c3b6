/*
 * Shows the player's four currency balances, the output rate and the settings button, and keeps
 * them current through hub events. A counter shows the balance less m_unseen, the part of a prize
 * not yet revealed on screen, so show_balances() and the update_currency handler must both
 * subtract it. Pressing a counter opens its description along with a full-screen catcher whose
 * press closes it again. The bar also releases the star dust pieces that fall towards their
 * counter, and it hides its parts during battles and while other screens are open.
 */
#include "mining/CurrencyBar.h"

#include <algorithm>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "engine/platform/Random.h"
#include "core/NumberFormat.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "core/records/PlayerRecord.h"
#include "engine/gfx/AnimatedSprite.h"
#include "mining/CurrencyDesc.h"
#include "mining/CurrencyItem.h"
#include "mining/CurrencyTooltip.h"
#include "mining/Drop.h"
#include "mining/MenuIcons.h"

namespace game {

namespace {
constexpr double items_y = 20;
constexpr double items_x = 14;
constexpr double items_gap = 8;
constexpr int star_dust_pieces = 5;
constexpr double star_dust_pause = 0.1;

struct ItemLayout {
    const char* name;
    int id;
    const char* number;
    engine::Color colour;
};
// The order matters: add_items() stores the items by position here, while lookups use the currency
// id minus 1. Ids must therefore run 1 to 4 in this order.
constexpr ItemLayout item_layouts[4] = {
    {"StarCoin", star_coin_id, "CoinNum", engine::Color::hex(0xffd166)},
    {"Gas", gas_id, "GasNum", engine::Color::hex(0x9ff0a0)},
    {"StarDust", star_dust_id, "StarDustNum", engine::Color::hex(0xd9b8ff)},
    {"ExplorePoint", explore_point_id, "ExplorePointNum", engine::Color::hex(0x8fe3f5)},
};
}  // namespace

std::string output_rate_text(const std::string& per_second) { return "单位产出:" + per_second + "/s"; }

CurrencyBar::CurrencyBar(HubEvents& events, Ledger& ledger, const ArtSet& art, SoundManager& sound,
                         engine::Random& random, const MenuIcons& icons)
    : engine::Control("CurrencyBar", {750, bar_height}), m_ledger(ledger), m_art(art), m_sound(sound), m_random(random) {
    canvas_layer = layer;
    // Must come before show_balances() and the event handlers, which use the m_items pointers
    // without a null check.
    add_items();

    m_settings = add<engine::Button>("EnterMusicSettings", "", engine::Vec2{64, 64});
    m_settings->position = {750 - 64 - 8, items_y - 4};
    m_settings->icon = icons.settings;
    m_settings->icon_rect = {8, 6, 48, 48};
    m_settings->skin.radius = 32;
    m_settings->skin.fill = engine::Color(30, 48, 96);
    m_settings->skin.fill_pressed = engine::Color(20, 32, 70);
    m_settings->skin.edge = engine::Color(150, 200, 255, 160);

    // The rate is read from the ledger only here; later changes arrive through set_output_text().
    m_output = add<engine::Label>("SOutputLabel", output_rate_text(ledger.number_text(ledger.player().s_output_sum)), 24);
    m_output->position = {22, items_y + CurrencyItem::item_size.y + 4};
    m_output->size = {420, 30};
    m_output->style.color = palette::gold_light;
    m_output->style.outline = engine::Color(0, 0, 0, 170);

    // Hidden until a description opens. While visible it covers the full 750 by 1334 design area,
    // not just the bar, so a press well below the bar also closes the description.
    m_catcher = add<engine::Button>("VisibleButton", "", engine::Vec2{750, 1334});
    m_catcher->skin.flat = true;
    m_catcher->focusable = false;
    m_catcher->visible = false;
    m_catcher->pressed.connect(life(), [this] { close_description(); });
    m_desc = add<CurrencyDesc>();
    m_tooltip = add<CurrencyTooltip>();
    m_drops = add<engine::Node>("CurrencyDrops");

    show_balances();
    ledger.on_display_change(life(), [this] { show_balances(); });

    // Uses the total carried by the event rather than reading the ledger again. Ids outside the
    // four counters are ignored, which also keeps the array index in range.
    events.update_currency.connect(life(), [this](int type, double total) {
        if (type < star_coin_id || type > explore_point_id) return;
        m_items[type - 1]->number()->text = m_ledger.number_text(total - m_unseen[type - 1]);
    });
    // A positive amount holds back that much of the counter and a negative one reveals it: with a
    // balance of 500, +120 shows 380 and -120 brings back 500. The floor at 0 keeps a counter from
    // showing more than the balance when more is revealed than was held back.
    events.unseen_prize.connect(life(), [this](int type, double amount) {
        if (type < star_coin_id || type > explore_point_id) return;
        m_unseen[type - 1] = std::max(0.0, m_unseen[type - 1] + amount);
        show_balances();
    });
    // Whatever the box screen did not reveal is on show once it has gone.
    events.close_gift.connect(life(), [this] {
        m_unseen = {};
        show_balances();
    });
    events.play_star_dust.connect(life(), [this](engine::Vec2 at) { start(star_dust_drop(at)); });
    events.start_battle.connect(life(), [this] { set_battle_mode(true); });
    events.after_end_battle.connect(life(), [this] { set_battle_mode(false); });
    // The output label follows the opening and closing of these screens; set_battle_mode() handles
    // the counters and the settings button and leaves the label alone.
    for (auto* open : {&events.open_explore, &events.open_gift, &events.open_battle})
        open->connect(life(), [this] { m_output->visible = false; });
    for (auto* close : {&events.close_explore, &events.close_gift, &events.close_battle})
        close->connect(life(), [this] { m_output->visible = true; });
    events.show_gift_reward_desc.connect(life(), [this](const std::string& text, engine::Vec2 at) {
        m_tooltip->show_at(text, at);
    });
    events.hide_gift_reward_desc.connect(life(), [this] { m_tooltip->visible = false; });
}

void CurrencyBar::add_items() {
    const auto& photos = m_art.photo_frames;
    for (int i = 0; i < 4; ++i) {
        const ItemLayout& it = item_layouts[i];
        // Picture frames count from 0 and currency ids from 1.
        auto* item = add<CurrencyItem>(it.name, it.id, photos.frame("currency_icon", it.id - 1), it.number,
                                       it.colour);
        item->position = {items_x + i * (CurrencyItem::item_size.x + items_gap), items_y};
        item->pressed.connect(life(), [this, item] { open_description(item); });
        m_items[i] = item;
    }
}

// Rewrites all four counters from a single player record, so they agree with each other.
void CurrencyBar::show_balances() {
    const PlayerRecord p = m_ledger.player();
    for (CurrencyItem* item : m_items)
        item->number()->text = m_ledger.number_text(currency_balance(p, item->currency_id()) - m_unseen[item->currency_id() - 1]);
}

// Returns null for an id outside the four counters; callers have to check.
CurrencyItem* CurrencyBar::item(int currency_id) const {
    if (currency_id < star_coin_id || currency_id > explore_point_id) return nullptr;
    return m_items[currency_id - 1];
}

engine::Vec2 CurrencyBar::counter_point(int currency_id) const {
    CurrencyItem* it = item(currency_id);
    // An unknown id gives the point (0, 0).
    return it ? it->icon_center() : engine::Vec2{};
}

// Takes the finished text, so a caller that wants the usual prefix and "/s" builds it with
// output_rate_text() first.
void CurrencyBar::set_output_text(const std::string& text) { m_output->text = text; }

void CurrencyBar::open_description(CurrencyItem* item) {
    // One panel serves all the counters, so opening another description replaces the text and
    // place of the last.
    m_desc->open_under(item->global_rect(), currency_description(item->currency_id()));
    m_catcher->visible = true;
}

void CurrencyBar::close_description() {
    m_desc->visible = false;
    m_catcher->visible = false;
}

void CurrencyBar::set_battle_mode(bool in_battle) {
    for (CurrencyItem* item : m_items) item->visible = !in_battle;
    m_settings->visible = !in_battle;
    // A description left open would hang under a hidden counter, with the catcher still taking
    // presses. Leaving battle does not reopen it.
    if (in_battle) close_description();
}

// A coroutine that outlives the event that started it, which is why the point is taken by value.
// Five pieces with 0.1 seconds after each make it last about half a second.
engine::Task CurrencyBar::star_dust_drop(engine::Vec2 at) {
    // Both ends are converted to the drop layer's space once, before the first wait, so every
    // piece shares the same start and target.
    const engine::Vec2 target = m_drops->to_local(counter_point(star_dust_id));
    const engine::Vec2 from = m_drops->to_local(at);
    for (int i = 0; i < star_dust_pieces; ++i) {
        auto picture = std::make_unique<engine::AnimatedSprite>("StarDustPiece", &m_art.effects);
        picture->size = {40, 40};
        picture->default_fps = 10;
        picture->play("star_dust");
        auto* piece = m_drops->add<Drop>(m_random, target, std::move(picture));
        piece->drop(from);
        co_await wait(star_dust_pause);
        // Played after the pause, so each sound comes about 0.1 seconds behind its piece.
        m_sound.play_sfx("StarDustDrop");
    }
}

void CurrencyBar::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    // A dark band fading into the view below.
    r.fill_rect({g.x, g.y, g.w, 92}, engine::Color(4, 8, 24, 170));
    // The fade is a single step: 92 units at alpha 170, then 10 more at 90, with the line drawn on
    // the seam.
    r.fill_rect({g.x, g.y + 92, g.w, 10}, engine::Color(4, 8, 24, 90));
    r.line({g.x, g.y + 92}, {g.x + g.w, g.y + 92}, engine::Color(120, 190, 255, 70), 1.5);
}

}  // namespace game
