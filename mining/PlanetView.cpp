/*
 * Runs one planet's mining screen and the pool of coins its mines fill. Ore events add to the pool
 * in memory; a repeating timer, leaving the app and quitting write it to the planet table, and a
 * harvest pays it into the ledger. The views are siblings in one scene, and the last of them not
 * being deleted is the one on show. Each view works that out for itself every frame, and drops its
 * background and hides while another is in front.
 */
#include "mining/PlanetView.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/records/IdList.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Planet.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "mining/CarrierField.h"
#include "mining/HarvestPanel.h"
#include "mining/MineSlot.h"
#include "mining/MineSlotFootprint.h"
#include "mining/OutputTip.h"

namespace game {

namespace {

constexpr int slot_count = 6;

}  // namespace

// The planet is kept as a constant copy, so its income stays what it was at the start; m_pool is
// the live amount. All children that show_planet() reorders or starts must exist before it is
// called at the end.
PlanetView::PlanetView(const MiningParts& parts, const Planet& planet)
    : engine::Control("PlanetView" + std::to_string(planet.planet_id), {750, 1334}), m_parts(parts), m_planet(planet) {
    // The view in front takes every press that nothing on it takes, so no press ever
    // reaches a planet behind it.
    mouse_filter = MouseFilter::Stop;

    m_background = add<engine::TextureRect>("Background", nullptr, size);
    m_background->stretch = engine::TextureRect::Stretch::Cover;

    m_harvest = add<HarvestPanel>(parts.events, parts.ledger, parts.art);
    m_harvest->harvest_button()->pressed.connect(life(), [this] { harvest(); });

    m_tip_layer = add<engine::Node>("ore_tip");

    m_harvest_animation = add<engine::AnimatedSprite>("HarvestAnimation", &parts.art.effects);
    m_harvest_animation->configure("harvest", 14, engine::Playback::Once);
    m_harvest_animation->position = HarvestPanel::home + engine::Vec2{HarvestPanel::panel_size.x / 2, 30};
    m_harvest_animation->size = {190, 190};
    m_harvest_animation->visible = false;
    m_harvest_animation->finished.connect(life(), [this] { m_harvest_animation->visible = false; });

    m_save_timer = add<engine::Timer>("PoolSaveTimer", pool_save_period, engine::Timer::Mode::Repeating);
    m_save_timer->timeout.connect(life(), [this] {
        // Writes only when the pool differs from the last committed amount, so a planet that
        // earned nothing costs no commit.
        if (m_pool != m_saved_pool) save_pool();
    });

    // The event hub is shared by all views, so events that carry a planet id are dropped here
    // unless the id is this planet's.
    parts.events.get_ore_value.connect(life(), [this](int planet_id, const MineKind&, double value) {
        if (planet_id == m_planet.planet_id) on_ore_delivered(value);
    });
    parts.events.alter_mineral_order.connect(life(), [this](int planet_id) {
        if (planet_id == m_planet.planet_id) bring_to_front();
    });
    // This event carries no planet id, so each connected view pays out its own pool.
    parts.events.on_click_harvest.connect(life(), [this] { harvest(); });
    parts.events.show_output_tip.connect(life(), [this](int planet_id, engine::Vec2 at, double value) {
        if (planet_id == m_planet.planet_id) show_output_tip(at, value);
    });
    parts.events.queue_mineral.connect(life(), [this](int planet_id) {
        if (planet_id == m_planet.planet_id) queue_free();
    });
    parts.events.exit_game.connect(life(), [this] { save_pool(); });
    parts.app_notice.connect(life(), [this](engine::AppNotice n) {
        if (n != engine::AppNotice::Resume) save_pool();
    });

    show_planet();
}

PlanetView::~PlanetView() = default;

void PlanetView::show_planet() {
    const Planet& planet = m_planet;
    m_background_strip = planet.background_texture;
    if (!m_parts.art.backgrounds.has_strip(m_background_strip)) {
        m_parts.log.line("planet " + std::to_string(planet.planet_id) + ": no background named \"" +
                         planet.background_texture + "\"");
        m_background_strip = "main";
    }
    // Which view is in front is not known yet, so the picture is taken now; update_on_show() lets
    // it go later if this view turns out to be behind.
    hold_background(true);

    // Both start equal, so the timer has nothing to write until ore arrives.
    m_pool = planet.income;
    m_saved_pool = planet.income;
    m_harvest->show_pool(m_pool);

    add_slots();
    add_carriers();

    // The slots were added after these three, so they are moved to the end again, in this order:
    // panel, then tips, then the harvest animation on top.
    move_child(m_harvest, -1);
    move_child(m_tip_layer, -1);
    move_child(m_harvest_animation, -1);
    m_save_timer->start();
}

// Slots are children in descending place, so the first hit is not the answer; the scan keeps the
// lowest place that has a picture. With mines built at places 4 and 1, it takes 4 first and then
// replaces it with 1. The limit starts at 6, above the highest place.
std::optional<engine::Rect> PlanetView::first_built_mine() const {
    std::optional<engine::Rect> found;
    int order = slot_count;
    for (const auto& c : children()) {
        auto* slot = dynamic_cast<const MineSlot*>(c.get());
        if (!slot || slot->order() >= order) continue;
        if (auto rect = slot->built_picture_rect()) {
            found = rect;
            order = slot->order();
        }
    }
    return found;
}

void PlanetView::add_slots() {
    const Planet& planet = m_planet;
    const auto ids = split_id_list(planet.bind_mine);
    if (ids.size() != slot_count)
        m_parts.log.line("planet " + std::to_string(planet.planet_id) + ": bind_mine holds " + std::to_string(ids.size()) +
                         " mine ids, not 6");
    // Goes from the last place to the first, so lower places become later children. A short list
    // leaves the high places empty: with 4 ids, places 5 and 4 are skipped. Ids past the sixth are
    // ignored.
    for (int i = slot_count - 1; i >= 0; --i) {
        if (i >= static_cast<int>(ids.size())) continue;
        const auto kinds = m_parts.tables.read<MineKind>();
        // An entry without a value becomes 0, which the range check below rejects along with ids
        // past the table's end.
        const int id = ids[static_cast<std::size_t>(i)].value_or(0);
        if (id < 1 || id > static_cast<int>(kinds.size())) {
            m_parts.log.line("planet " + std::to_string(planet.planet_id) + ": no mine kind for slot " + std::to_string(i));
            continue;
        }
        // Kinds are found by position, not by a search: id 3 reads row 2, so the table's rows must
        // stay in id order from 1.
        const MineKind& kind = kinds[static_cast<std::size_t>(id - 1)];
        // Announced before the slot is made, so its listeners hear it ahead of the slot's own events.
        m_parts.events.get_mine_index.emit(planet.planet_id, kind, i);
        add<MineSlot>(m_parts, MineSlotDef{planet.planet_id, planet.planet_lv, kind, i});
    }
}

void PlanetView::add_carriers() {
    std::vector<engine::Vec2> points;
    for (const MinePos& p : m_parts.tables.read<MinePos>()) points.push_back({p.pos_x, p.pos_y});
    // They walk around the slots' names and buttons, and under them where they leave their
    // own mine: every label stays readable and every button free.
    std::vector<engine::Rect> keep_out = mine_slot_keep_out(points);
    // The keep-out areas are worked out from the points first, because the points are moved away
    // here.
    auto field = std::make_unique<CarrierField>(m_parts.events, m_parts.art, m_parts.log, m_parts.random, m_planet.planet_id,
                                              std::move(points), std::move(keep_out));
    field->set_name("Carriers");
    m_carriers = field.get();
    add_child(std::move(field));
    // Puts the field at the first slot's index, under all the slots but over the background. With
    // no slot made it stays where it was added.
    for (int i = 0; i < child_count(); ++i)
        if (dynamic_cast<MineSlot*>(child(i))) {
            move_child(m_carriers, i);
            break;
        }
    if (m_on_show) m_carriers->set_on_show(*m_on_show);
}

// Changes memory only; the amount reaches the table with the next save or harvest.
void PlanetView::on_ore_delivered(double value) {
    m_pool += value;
    m_harvest->show_pool(m_pool);
}

// Does nothing while a popup holds the pointer guard or the pool is empty. If any step of the
// payment fails, the pool in memory is left as it was and can be harvested later.
void PlanetView::harvest() {
    if (m_parts.state.is_handle_mouse_action) return;
    if (!(m_pool > 0)) return;
    const double paid = m_pool;
    // The coins and the emptied pool reach the disk in one commit: a stop cannot pay twice.
    TableCommit tx(m_parts.tables);
    // The order matters: each step runs only if the one before it succeeded, so nothing is
    // committed unless both the payment and the emptied pool were staged.
    if (!m_parts.ledger.is_update_currency(star_coin_id, opt_add, paid, tx) || !stage_pool(tx, 0) || !tx.commit()) {
        m_parts.log.line("planet " + std::to_string(m_planet.planet_id) + ": the pool could not be paid");
        return;
    }
    // Cleared only after the commit, and before the harvest event goes out, so a listener that
    // asks for the pool or harvests again finds 0. The saved amount follows, so the timer does not
    // write the same zero again.
    m_pool = 0;
    m_saved_pool = 0;
    m_parts.sound.play_sfx("CoinDrop");
    m_harvest_animation->visible = true;
    m_harvest_animation->restart("harvest");
    m_parts.events.harvest.emit(paid);
    m_harvest->show_pool(m_pool);
}

void PlanetView::bring_to_front() {
    engine::Node* scene = parent();
    if (!scene) return;
    // Last of the views, which stand together under the menu and the panels after them.
    int last_view = index_in_parent();
    for (int i = 0; i < scene->child_count(); ++i)
        if (dynamic_cast<PlanetView*>(scene->child(i))) last_view = i;
    // With children A, B, C, menu, bringing A forward moves it to index 2, giving B, C, A, menu.
    scene->move_child(this, last_view);
    // All views are updated at once, so the old front one hides in the same step instead of at its
    // next frame.
    for (auto& c : scene->children())
        if (auto* view = dynamic_cast<PlanetView*>(c.get())) view->update_on_show();
}

void PlanetView::update_on_show() {
    engine::Node* scene = parent();
    bool front = true;
    if (scene) {
        for (int i = index_in_parent() + 1; i < scene->child_count(); ++i) {
            engine::Node* c = scene->child(i);
            // A view waiting for deletion no longer counts, so the one behind it can come up right
            // away.
            if (dynamic_cast<PlanetView*>(c) && !c->is_queued_for_deletion()) front = false;
        }
    }
    // m_on_show starts empty, which equals neither true nor false, so the first call always
    // applies its result; later calls act only on a change.
    if (m_on_show == front) return;
    m_on_show = front;
    // A view behind is covered whole by the one in front: not drawing it saves a frame's
    // worth of work per planet.
    visible = front;
    hold_background(front);
    if (m_carriers) m_carriers->set_on_show(front);
}

void PlanetView::hold_background(bool held) {
    // A view behind lets its picture go (a megabyte each), painted again when it comes forward.
    m_background->texture = held ? m_parts.art.backgrounds.frame(m_background_strip, 0) : nullptr;
}

// Asking every frame also catches changes nobody announces to this view, such as the front planet
// being removed.
void PlanetView::process(double) { update_on_show(); }

void PlanetView::show_output_tip(engine::Vec2 global, double value) {
    // Nobody sees the tips of a view behind; they would be gone before it could come up.
    if (!is_on_show()) return;
    const std::string text = m_parts.ledger.number_text(value);
    const engine::Vec2 at = m_tip_layer->to_local(global);
    // A tip that can take this one in is counted up instead of stacking a second over it.
    if (OutputTip* tip = OutputTip::joinable(*m_tip_layer, text, at)) tip->add_one();
    else m_tip_layer->add<OutputTip>(text, OutputTip::kept_on_screen(at));
}

void PlanetView::save_pool() {
    TableCommit tx(m_parts.tables);
    // The saved amount moves only on success, so after a failed write the timer still sees a
    // difference and tries again 30 seconds later.
    if (stage_pool(tx, m_pool) && tx.commit()) m_saved_pool = m_pool;
}

// Puts the given amount into this planet's row within the caller's transaction and does not
// commit. It returns false when the row is gone, and both callers then skip their commit.
bool PlanetView::stage_pool(TableCommit& tx, double pool) {
    const int id = m_planet.planet_id;
    const bool found = tx.change<Planet>([&](std::vector<Planet>& planets) {
        for (Planet& p : planets) {
            if (p.planet_id != id) continue;
            p.income = pool;
            return true;
        }
        return false;
    });
    if (!found) m_parts.log.line("planet.json has no planet " + std::to_string(id) + " to save the pool into");
    return found;
}

void PlanetView::draw(engine::Renderer& r) const {
    // Fills the view with a plain colour when there is no picture to cover it.
    if (!m_background->texture) r.fill_rect(global_rect(), engine::Color(8, 14, 36));
}

void PlanetView::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["planet_id"] = planet_id();
    out["value"] = m_pool;
    out["on_show"] = is_on_show();
}

}  // namespace game
