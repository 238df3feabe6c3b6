#pragma once
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

class Ledger;
class SoundManager;
struct ArtSet;
struct HubEvents;

// Slides in from the right with a currency icon and an amount, stays 2.5 s after it arrives,
// slides out. A newer message replaces icon and amount at once.
class RewardBanner : public engine::Control {
public:
    static constexpr double slide_seconds = 0.2;
    static constexpr double stay_seconds = 2.5;
    // A slim band under the currency bar's right half: clear of the currency counters above
    // and of every screen's title and buttons below.
    static constexpr engine::Rect shown_rect{482, 82, 260, 44};
    static constexpr double shown_x = shown_rect.x;

    RewardBanner(HubEvents& events, Ledger& ledger, SoundManager& sound, const ArtSet& art);
    const char* type_name() const override { return "RewardBanner"; }
    void show_reward(int currency_id, double currency_num);
    int icon_frame() const { return m_frame; }
    const std::string& amount_text() const { return m_amount->text; }
    void describe(nlohmann::json& out) const override;

private:
    engine::Task run();

    Ledger& m_ledger;
    SoundManager& m_sound;
    const ArtSet& m_art;
    engine::TextureRect* m_icon;
    engine::Label* m_amount;
    double m_shown_num = 0;
    int m_frame = -1;
};

}  // namespace game
