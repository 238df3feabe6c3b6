#pragma once
#include <array>
#include <string>

#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {
class Random;
}

namespace game {

class Ledger;
class SoundManager;
struct ArtSet;
struct HubEvents;
class CurrencyDesc;
class CurrencyItem;
class CurrencyTooltip;
struct MenuIcons;

// The currency bar at the top, drawn above every screen: star coins, gas, star dust and
// explore points with their descriptions, the output label `SOutputLabel`, the settings
// button and the shared tooltip. Star dust and harvest coins fly into its counters.
class CurrencyBar : public engine::Control {
public:
    static constexpr int layer = 20;
    static constexpr double bar_height = 110;

    CurrencyBar(HubEvents& events, Ledger& ledger, const ArtSet& art, SoundManager& sound, engine::Random& random,
                const MenuIcons& icons);
    const char* type_name() const override { return "CurrencyBar"; }

    CurrencyItem* item(int currency_id) const;
    // Where a drop of that currency lands, in screen space.
    engine::Vec2 counter_point(int currency_id) const;
    // The layer the drops fly in (at the screen origin, above the bar).
    engine::Node& drops() const { return *m_drops; }
    // The output label's text is kept by the offline income dialog.
    void set_output_text(const std::string& text);
    engine::Label* output_label() const { return m_output; }
    CurrencyDesc* description() const { return m_desc; }
    // `EnterMusicSettings`: the assembly opens the settings dialog on its press.
    engine::Button* settings_button() const { return m_settings; }

    // Five pieces of star dust from a screen point into the star-dust counter.
    engine::Task star_dust_drop(engine::Vec2 at);

    void draw(engine::Renderer& r) const override;

private:
    void add_items();
    void open_description(CurrencyItem* item);
    void close_description();
    void show_balances();
    void set_battle_mode(bool in_battle);

    Ledger& m_ledger;
    const ArtSet& m_art;
    SoundManager& m_sound;
    engine::Random& m_random;
    CurrencyItem* m_items[4] = {};
    // Paid by boxes whose cards have not shown them yet: kept off the balances on show.
    std::array<double, 4> m_unseen{};
    engine::Button* m_catcher = nullptr;
    CurrencyDesc* m_desc = nullptr;
    CurrencyTooltip* m_tooltip = nullptr;
    engine::Button* m_settings = nullptr;
    engine::Label* m_output = nullptr;
    engine::Node* m_drops = nullptr;
};

// "单位产出:" + the rate in the short format + "/s".
std::string output_rate_text(const std::string& per_second);

}  // namespace game
