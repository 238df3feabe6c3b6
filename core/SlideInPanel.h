#pragma once
#include <string>

#include "engine/gfx/Image.h"
#include "engine/ui/Control.h"

namespace engine {
class Button;
}

namespace game {

class SoundManager;
struct ArtSet;

// A fixed panel of the main screen that opens over everything: "EnterScene" plays, a
// blocking shadow shows and a title and a main section slide in from above and below over
// 0.2 s; closing slides them out and hides the panel. Screens build their content into
// title() and main_section() and hook what opening and closing do beyond that.
class SlideInPanel : public engine::Control {
public:
    static constexpr double slide_seconds = 0.2;

    struct Names {
        const char* root;
        const char* shadow;
        const char* title;
        const char* main;
    };
    struct Layout {
        double title_y;            // where the title rests while open
        double title_height;
        engine::Rect main;         // where the main section rests while open
    };

    SlideInPanel(const ArtSet& art, SoundManager& sound, const Names& names, const Layout& layout);

    void open();
    void close();
    bool is_open() const { return m_open; }

    engine::Panel* shadow() const { return m_shadow; }
    engine::Control* title() const { return m_title; }
    engine::Panel* main_section() const { return m_main; }
    // Moves the main section's resting place (a section that grew with its content).
    void set_main_rect(engine::Rect rect);
    void set_title_y(double y);

    // The title most panels wear: `text` after `icon` on the accent ribbon.
    engine::Panel* add_ribbon(engine::ImagePtr icon, const std::string& text);
    // The close control, in the title unless `parent` is given; a press closes the panel. Top
    // left by default: the menu's shop button stands at the top right, under the shadow.
    engine::Button* add_close_button(const char* name, engine::Vec2 at = {28, 16}, engine::Node* parent = nullptr);

    // A primary press on the shadow dismisses the panel.
    bool closes_on_shadow = false;

    void on_enter_tree() override;
    void describe(nlohmann::json& out) const override;

protected:
    // Whether the panel may open or close now: one can refuse while a popup holds the pointer.
    virtual bool may_slide() const { return true; }
    // Run as the slide in begins, and as the slide out begins.
    virtual void on_opened() {}
    virtual void on_closing() {}
    // What a press on the shadow (where it closes the panel) and a back request do: close,
    // unless the panel has a choice to make first.
    virtual void dismiss() { close(); }
    const ArtSet& m_art;
    SoundManager& m_sound;

private:
    void slide(bool in);

    Layout m_layout;
    bool m_open = false;
    engine::Panel* m_shadow = nullptr;
    engine::Control* m_title = nullptr;
    engine::Panel* m_main = nullptr;
    engine::ScopedConnection m_press_connection;
};

}  // namespace game
