/*
 * Builds one prize card from child controls and runs its reveal. The constructor lays out a button
 * that serves as background and press target, then the icon, name, amount, quality mark and
 * opening effect. It then either starts the open() coroutine or marks the card opened at once.
 * After that the card only reacts: a press sends the tooltip event, a change of number display
 * rewrites the amount, and process() passes the hold state on to the list drag.
 */
#include "shop/PrizeCard.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/Preferences.h"
#include "core/QualityMark.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHold.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
constexpr double tooltip_drop = 55;
constexpr double icon_side = 80;
}

PrizeCard::PrizeCard(const ShopParts& parts, int n, const Prize& prize, bool animated)
    : engine::Control("Prize" + std::to_string(n), card_size),
      m_parts(parts),
      m_prize(prize),
      m_drag(parts.events, "gift") {
    parts.sound.play_sfx("GiftGet");
    m_back = add<engine::Button>("CardBack", "", card_size);
    m_back->skin.texture = parts.art.gift_resource.frame("gift_quality", prize.gift_quality);
    m_back->skin.texture_pressed = m_back->skin.texture;
    m_back->skin.edge = engine::Color(0, 0, 0, 0);
    m_back->button_down.connect(life(), [this] { show_tooltip(); });
    // The pointer arriving on a card puts away the tooltip of the one before.
    m_back->mouse_entered.connect(life(), [this] { m_parts.events.hide_gift_reward_desc.emit(); });

    // Gift ids count from 1 and frames from 0, so id 1 takes frame 0.
    auto* icon = add<engine::TextureRect>("PrizeIcon", parts.art.photo_frames.frame("currency_icon", prize.gift_id - 1),
                                          engine::Vec2{icon_side, icon_side});
    icon->position = {(card_size.x - icon_side) / 2, 14};
    // What the prize is, between its picture and its amount.
    auto* name = add<engine::Label>("PrizeName", currency_name(prize.gift_id), 20);
    name->set_rect({4, 96, card_size.x - 8, 26});
    name->style.align = engine::TextAlign::Center;
    name->style.bold = true;
    name->style.color = palette::text;
    name->style.outline = engine::Color(0, 0, 0, 220);
    auto* num = add<engine::Label>("PrizeNum", m_parts.ledger.number_text(prize.gift_num), 30);
    num->set_rect({6, card_size.y - 48, card_size.x - 12, 38});
    num->style.align = engine::TextAlign::Center;
    num->style.bold = true;
    num->style.outline = engine::Color(0, 0, 0, 200);
    // Reads the card's own copy m_prize, because the constructor's `prize` reference may be gone
    // when the display changes.
    parts.ledger.on_display_change(life(), [this, num] { num->text = m_parts.ledger.number_text(m_prize.gift_num); });
    add<QualityMark>(m_parts.preferences, "QualityMark", engine::Rect{card_size.x - 46, 6, 38, 34}, 28)
        ->set_quality(prize.gift_quality);

    m_anima = add<engine::AnimatedSprite>("OpenAnima", &parts.art.effects);
    m_anima->position = card_size / 2;
    m_anima->size = {200, 200};
    m_anima->configure("card_open", open_fps, engine::Playback::Once);
    m_anima->visible = false;
    // The skipped reveal raises no `single_reward_play_end`, so code that waits for that event
    // must also look at is_opened().
    if (animated) start(open());
    else m_opened = true;
}

PrizeCard::~PrizeCard() = default;

engine::Task PrizeCard::open() {
    m_anima->visible = true;
    m_anima->play("card_open");
    // The coroutine rests here until the effect has played through, which is why the animation is
    // configured to run once.
    co_await engine::next(m_anima->finished);
    m_anima->visible = false;
    // Set before the event goes out, so a listener that asks is_opened() already gets true.
    m_opened = true;
    m_parts.events.single_reward_play_end.emit();
}

void PrizeCard::show_tooltip() {
    // The event carries a global position, 55 below the card button's top left corner, since the
    // listener does not share the card's coordinates.
    const engine::Rect back = m_back->global_rect();
    m_parts.events.show_gift_reward_desc.emit(currency_name(m_prize.gift_id) + "x" +
                                                m_parts.ledger.number_text(m_prize.gift_num),
                                            engine::Vec2{back.x, back.y + tooltip_drop});
}

void PrizeCard::process(double) {
    m_drag.set_held(engine::pointer_holds(*this));
}

void PrizeCard::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["gift_id"] = m_prize.gift_id;
    out["gift_num"] = m_prize.gift_num;
    out["gift_quality"] = m_prize.gift_quality;
    out["opened"] = m_opened;
}

}  // namespace game
