/*
 * Lets the player set the effects and music volume and keeps both levels in the player record. The
 * constructor builds the rows and then restores the stored levels into slider, switch and mixer
 * bus. Afterwards the slider drives its bus directly, while the switch works by moving the slider.
 * The slider's value is therefore the one source for the bus and for what save_levels() writes.
 */
#include "shop/MusicSettings.h"

#include <algorithm>
#include <cmath>

#include "art/ArtSet.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "core/records/PlayerRecord.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
constexpr double main_x = 45, main_y = 470, main_w = 660;
constexpr double min_main_y = 250, title_gap = 140;
constexpr double rows_top = 36, rows_bottom = 36, row_gap = 10;
constexpr double row_w = main_w - 40;

// The height of 300 is just a start: fit_rows() replaces it as soon as the first row is added.
SlideInPanel::Layout layout() { return {330, 110, {main_x, main_y, main_w, 300}}; }
}  // namespace

MusicSettings::MusicSettings(HubEvents& events, engine::Signal<engine::AppNotice>& app_notice, Ledger& ledger,
                             SoundManager& sound, const ArtSet& art, engine::Log& log)
    : SlideInPanel(art, sound, {"MusicSettings", "MusicShadow", "MusicTitle", "MusicMainSection"}, layout()),
      m_ledger(ledger),
      m_sound(sound),
      m_art(art),
      m_log(log) {
    // The buses are set before build(), which copies them into the slider handlers, and restore()
    // comes after it because it needs the widgets.
    m_controls[0].bus = SoundManager::kEffectsBus;
    m_controls[1].bus = SoundManager::kMusicBus;
    build();
    const PlayerRecord player = ledger.player();
    restore(m_controls[0], player.music1_value);
    restore(m_controls[1], player.music2_value);
    app_notice.connect(life(), [this](engine::AppNotice n) {
        // Every notice but the return to the app saves, since the app may not get another chance.
        if (n != engine::AppNotice::Resume) save_levels();
    });
    events.exit_game.connect(life(), [this] { save_levels(); });
}

void MusicSettings::build() {
    const ArtSet& art = m_art;
    add_ribbon(art.ui.frame("speaker", 0), "设置");
    add_close_button("MusicCloseButton");

    m_rows = main_section()->add<engine::BoxContainer>("SettingsRows", engine::Vec2{row_w, 0});
    m_rows->position = {20, rows_top};
    m_rows->spacing = row_gap;
    add_control(0, "音效", m_controls[0].bus);
    add_control(1, "音乐", m_controls[1].bus);
}

engine::Control* MusicSettings::add_row(const std::string& name, const std::string& caption) {
    auto* row = m_rows->add<engine::Panel>(name, engine::Vec2{row_w, row_height}, engine::Color(24, 44, 92, 200));
    row->radius = 18;
    row->edge = palette::edge.with_alpha(70);
    auto* label = row->add<engine::Label>("Caption", caption, 32);
    label->set_rect({24, 0, row_content_x - 30, row_height});
    label->style.color = palette::text;
    label->style.bold = true;
    fit_rows();
    return row;
}

// Two rows need 36 + 2 * 112 + 10 + 36 = 306; the centred y would be 584, so the clamp holds the
// dialog at 470. Six rows need 794 and move it up to 340, with the title at 200. From eight rows
// on it stops at 250.
void MusicSettings::fit_rows() {
    m_rows->layout();
    const int rows = m_rows->child_count();
    const double height = rows_top + rows * row_height + std::max(0, rows - 1) * row_gap + rows_bottom;
    // A taller dialog moves up, so that title and rows stay on screen together.
    const double y = std::clamp((1334 - height) / 2 + title_gap / 2, min_main_y, main_y);
    set_main_rect({main_x, y, main_w, height});
    set_title_y(y - title_gap);
}

// The slider gets its start value before its handler is connected. The switch handler keeps a
// reference to `c`, which holds because m_controls is a fixed array inside this object.
void MusicSettings::add_control(int index, const char* caption, int bus) {
    Control& c = m_controls[index];
    const std::string n = std::to_string(index + 1);
    engine::Control* row = add_row("Music" + n + "Row", caption);
    c.bar = row->add<engine::Slider>("Music" + n + "Bar", engine::Vec2{290, 56});
    c.bar->position = {row_content_x - 20, (row_height - 56) / 2};
    c.bar->min_value = off_db;
    c.bar->max_value = on_db;
    c.bar->step = 1;
    c.bar->set_value_no_signal(on_db);
    c.toggle = row->add<engine::Switch>("Music" + n + "Switch", true, engine::Vec2{112, 60});
    c.toggle->position = {row_w - 112 - 24, (row_height - 60) / 2};
    c.bar->value_changed.connect(life(), [this, bus](double db) { m_sound.set_bus_volume_db(bus, db); });
    c.toggle->toggled.connect(life(), [this, &c](bool on) { on_toggled(c, on); });
}

// Exactly -60 means switched off with the slider hidden; -12 means on with the slider at -12. A
// value below -60 is logged and leaves the controls as built: on, at 0 dB. The setters raise no
// signal, so the bus is set once, at the end, from the slider.
void MusicSettings::restore(Control& c, double stored) {
    if (stored == off_db) {
        c.toggle->set_on_no_signal(false);
        c.bar->visible = false;
        c.bar->set_value_no_signal(off_db);
    } else if (stored > off_db) {
        c.toggle->set_on_no_signal(true);
        c.bar->visible = true;
        c.bar->set_value_no_signal(stored);
    } else {
        m_log.line("settings: a stored volume of " + std::to_string(stored) + " dB is kept as laid out");
    }
    m_sound.set_bus_volume_db(c.bus, c.bar->value());
}

// The earlier level is not remembered: with the slider at -12, switching off and on again gives 0
// dB.
void MusicSettings::on_toggled(Control& c, bool on) {
    c.bar->visible = on;
    c.bar->set_value(on ? on_db : off_db);
    // A slider already at the level raises nothing; the bus must still follow.
    m_sound.set_bus_volume_db(c.bus, c.bar->value());
}

double MusicSettings::level(int control) const { return m_controls[control].bar->value(); }

// Starts from the ledger's current record and changes two fields, so the rest of the record is
// written back as it was.
void MusicSettings::save_levels() {
    PlayerRecord player = m_ledger.player();
    player.music1_value = level(0);
    player.music2_value = level(1);
    m_ledger.save_player(player);
}

}  // namespace game
