#pragma once
#include "core/AffordHint.h"
#include "core/InputGuard.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichText.h"

namespace game {

class Ledger;
class SoundManager;
struct ArtSet;
struct RunState;

// A mine's upgrade popup (`UpLevelDialog`): level, output, interval and the price of the
// next level with its confirm button. While it is open it holds the pointer guard
// `is_handle_mouse_action`; a press anywhere outside it closes it, and the guard is let go
// once that press is over, so the press that closes the popup acts on nothing else. A popup
// that goes away while open lets the guard go too, so the guard is never left set.
class UpLevelDialog : public engine::Panel {
public:
    static constexpr engine::Vec2 dialog_size{440, 296};
    static constexpr double viewport_width = 750;
    static constexpr double side_margin = 16;
    static constexpr double below_gap = 96, above_gap = 112;
    // The planet bar and the dock start here.
    static constexpr double lowest_bottom = 1052;

    UpLevelDialog(Ledger& ledger, RunState& state, SoundManager& sound, const ArtSet& art);
    ~UpLevelDialog() override;
    const char* type_name() const override { return "UpLevelDialog"; }

    // Opens under `anchor` (global) or, low on the screen, over it, kept inside the screen
    // horizontally, unless a popup already holds the pointer. True when it opened.
    bool open(engine::Vec2 anchor);
    bool is_open() const { return visible; }
    // Closes at once and lets the guard go now (no press to wait for).
    void close();

    engine::Label* level_name() const { return m_level_name; }
    engine::ProgressBar* level_progress() const { return m_level_progress; }
    engine::RichText* output_value() const { return m_output_value; }
    engine::RichText* output_time() const { return m_output_time; }
    engine::Label* cost_num() const { return m_cost_num; }
    engine::Button* ensure_button() const { return m_ensure; }
    engine::Sprite* max_gift() const { return m_max_gift; }
    AffordHint* afford_time() const { return m_afford_time; }
    // At the top level the confirm button reads only "已满级": no caption, no coin, no wait.
    void show_top_level();

    void on_enter_tree() override;
    void on_exit_tree() override;
    void draw(engine::Renderer& r) const override;

private:
    void build_parts();
    void on_press_anywhere(engine::Vec2 global);

    Ledger& m_ledger;
    RunState& m_state;
    SoundManager& m_sound;
    const ArtSet& m_art;
    InputGuard::Hold m_guard;
    engine::Connection m_press_connection;

    engine::Label* m_level_name = nullptr;
    engine::ProgressBar* m_level_progress = nullptr;
    engine::RichText* m_output_value = nullptr;
    engine::RichText* m_output_time = nullptr;
    engine::Label* m_cost_num = nullptr;
    engine::Button* m_ensure = nullptr;
    engine::Sprite* m_max_gift = nullptr;
    engine::Label* m_ensure_caption = nullptr;
    engine::Sprite* m_cost_icon = nullptr;
    AffordHint* m_afford_time = nullptr;
};

}  // namespace game
