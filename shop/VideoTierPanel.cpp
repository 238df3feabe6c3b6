/*
 * Shows progress toward the current daily video tier and lets the player claim its prize. The
 * constructor lays out the children without contents; `refresh` works out the tier from the table
 * and the ledger and sets texts, icon and visibility. It runs on the ledger's display changes and
 * after each press of the claim button.
 */
#include "shop/VideoTierPanel.h"

#include <algorithm>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/Ledger.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "shop/ShopRules.h"

namespace game {

VideoTierPanel::VideoTierPanel(const ShopParts& parts)
    : engine::Panel("SumAdvPanel", panel_size, engine::Color(40, 28, 90, 230)), m_parts(parts) {
    // The handler writes to the children made below, so it must not run before the constructor has
    // finished.
    parts.ledger.on_display_change(life(), [this] { refresh(); });
    radius = 22;
    edge = engine::Color(0xc9, 0xa8, 0xff, 150);
    auto* icon = add<engine::TextureRect>("SumAdvIcon", parts.art.ui.frame("item_gg", 0), engine::Vec2{64, 64});
    icon->position = {20, (panel_size.y - 64) / 2};
    m_desc = add<engine::Label>("SumAdvDesc", "", 25);
    m_desc->set_rect({96, 0, 350, panel_size.y});
    m_desc->style.color = palette::text;
    m_desc->style.bold = true;

    m_button = add<engine::Button>("SumAdvButton", "", engine::Vec2{180, 84});
    m_button->position = {panel_size.x - 180 - 24, (panel_size.y - 84) / 2};
    style_gold_button(*m_button, parts.art);
    m_button_icon = m_button->add<engine::TextureRect>("SumAdvButtonIcon", nullptr, engine::Vec2{56, 56});
    m_button_icon->position = {16, 14};
    m_button_num = m_button->add<engine::Label>("SumAdvButtonNum", "", 30);
    m_button_num->set_rect({76, 0, 96, 84});
    m_button_num->style.bold = true;
    m_button_num->style.color = engine::Color(70, 36, 0);
    // The result of `claim_tier` is not needed: it checks the tier and the count again itself, and
    // `refresh` shows what the table holds afterwards, whether or not the claim went through.
    m_button->pressed.connect(life(), [this] {
        claim_tier(m_parts);
        refresh();
    });

    m_max = add<engine::Label>("MaxDesc", "今日奖励已领完", 28);
    m_max->set_rect({panel_size.x - 250, 0, 230, panel_size.y});
    m_max->style.align = engine::TextAlign::Center;
    m_max->style.color = palette::muted;
}

void VideoTierPanel::refresh() {
    const VideoTier tier = current_tier(m_parts.tables.read<Adv>());
    const int watched = m_parts.ledger.player().sum_adv_counts;
    // Videos past the tier's target count toward nothing more: the figure stops at it.
    m_desc->text = "每日累计观看广告数量: " + std::to_string(std::min(watched, tier.target)) + "/" + std::to_string(tier.target);
    // `current_tier` moves on as soon as the first tier is claimed, so this is true only for a
    // claimed second tier. If that record does not exist, neither the button nor the closing text
    // shows.
    const bool claimed = tier.exists && tier.adv.use_counts != 0;
    const bool usable = tier.exists && tier.adv.get_id >= 1 && tier.adv.get_id <= currency_count;
    m_button->visible = usable && !claimed;
    m_max->visible = claimed;
    if (!usable) return;
    // Currency ids start at 1 and frames at 0, hence the range check on `get_id` before this line.
    m_button_icon->texture = m_parts.art.photo_frames.frame("currency_icon", tier.adv.get_id - 1);
    m_button_num->text = m_parts.ledger.number_text(tier.adv.get_num);
    m_button->set_disabled(claimed || watched < tier.target);
}

}  // namespace game
