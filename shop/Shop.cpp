/*
 * Runs the shop panel: the video tiers above, a grid of offer tiles below, and a button to the
 * exchange. build() makes the fixed parts once, while on_opened() creates the tiles afresh from
 * the offer records at each opening. In between, settled videos and the app's return to the front
 * refresh what is already there.
 */
#include "shop/Shop.h"

#include "art/ArtSet.h"
#include "core/AdService.h"
#include "core/AffordHint.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/VideoResults.h"
#include "core/VideoReward.h"
#include "engine/platform/Log.h"
#include "engine/sdk/StoreSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "shop/OfferTile.h"
#include "shop/ShopRules.h"
#include "shop/VideoTierPanel.h"

namespace game {

namespace {
constexpr double shop_w = 700, shop_x = 25, shop_y = 280;
constexpr double grid_y = 40 + VideoTierPanel::panel_size.y + 26;
constexpr double gap = 16;
// Room for two rows of tiles: 2 x 318, one gap of 16 and a lower margin of 36 below the grid's
// top.
constexpr double shop_h = grid_y + 2 * OfferTile::tile_size.y + gap + 36;

SlideInPanel::Layout shop_layout() { return {160, 110, {shop_x, shop_y, shop_w, shop_h}}; }
}  // namespace

Shop::Shop(const ShopParts& parts)
    : SlideInPanel(parts.art, parts.sound, {"Shop", "ShopShadow", "ShopTitle", "ShopMainSection"}, shop_layout()),
      m_parts(parts) {
    closes_on_shadow = true;
    build();
    parts.events.enter_shop.connect(life(), [this] { open(); });
    // Every watched video of every feature counts, whatever its tag, shop open or not.
    parts.videos.settled.connect(life(), [this](int code) {
        if (code == 205) m_tiers->refresh();
    });
    // A new day clears the counts while the shop may be on show.
    parts.app_notice.connect(life(), [this](engine::AppNotice n) {
        // A closed shop can skip this, because on_opened() refreshes the tiers and rebuilds the
        // tiles anyway.
        if (n == engine::AppNotice::Resume && is_open()) {
            m_tiers->refresh();
            // Tiles are refreshed in place, not rebuilt, so a video request held by a tile
            // outlives the resume.
            for (auto& c : m_grid->children())
                if (auto* tile = dynamic_cast<OfferTile*>(c.get())) tile->refresh();
        }
    });
}

void Shop::build() {
    add_title_ribbon(*title(), {{155, 4, 440, 100},
                                engine::Color(70, 16, 50, 240),
                                engine::Color(0xff, 0x8a, 0xc0, 210),
                                engine::Color(40, 6, 28, 255),
                                m_parts.art.photo_frames.frame("currency_icon", star_coin_id - 1),
                                {34, 18, 64, 64},
                                "商店",
                                {110, 0, 260, 100}});
    auto* exchange = title()->add<engine::Button>("ExchangeButton", "兑换", engine::Vec2{124, 76});
    exchange->position = {20, 16};  // left of the ribbon: the menu's shop button stands at the top right
    style_gold_button(*exchange, m_parts.art);
    exchange->text_style.size = 28;
    exchange->text_style.bold = true;
    exchange->pressed.connect(life(), [this] {
        // The callback may be unset, in which case the button does nothing.
        if (m_open_exchange) m_open_exchange();
    });
    m_tiers = main_section()->add<VideoTierPanel>(m_parts);
    m_tiers->position = {(shop_w - VideoTierPanel::panel_size.x) / 2, 40};
    m_grid = main_section()->add<engine::Grid>("ShopOffers", 3, OfferTile::tile_size);
    m_grid->spacing = gap;
    // Centres three columns: 3 x 206 + 2 x 16 = 650, leaving 25 on either side of the 700.
    m_grid->position = {(shop_w - 3 * OfferTile::tile_size.x - 2 * gap) / 2, grid_y};
    m_tiers->refresh();
}

void Shop::on_opened() {
    if (m_parts.os_name == "Android") m_parts.ads.init();
    m_tiers->refresh();
    rebuild_offers();
}

void Shop::rebuild_offers() {
    for (auto& c : m_grid->children()) {
        c->set_name("");  // a new tile of the same name is the one found by name
        c->queue_free();
    }
    const auto offers = m_parts.tables.read<Adv>();
    const double pay = video_coin_cap(m_parts.state, m_parts.ledger);
    // The last two records never become tiles. The size is cast to int before the subtraction, so
    // fewer than two records give a negative count and an empty grid, where an unsigned value
    // would wrap to a huge one.
    const int count = std::min<int>(shop_offer_count, static_cast<int>(offers.size()) - 2);
    for (int k = 1; k <= count; ++k) {
        const Adv& offer = offers[static_cast<std::size_t>(k - 1)];
        // A faulty offer is logged and skipped without renumbering the rest, so each tile's k
        // still points to its own record.
        if (const std::string fault = offer_fault(k, offer); !fault.empty()) {
            m_parts.log.line("shop: offer " + std::to_string(k) + " is left out: " + fault);
            continue;
        }
        // Output offers ignore the record's `get_num` and share the one figure worked out above.
        // It is fixed when the tile is built, so a later change in output shows at the next
        // opening.
        const double amount = is_output_offer(k) ? pay : offer.get_num;
        m_grid->add<OfferTile>(m_parts, k, offer, amount);
    }
}

}  // namespace game
